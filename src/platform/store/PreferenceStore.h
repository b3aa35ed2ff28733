#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One stored key as text, for tools that list the store.
struct StoreEntry {
    std::string key;
    std::string type;   // "int", "float" or "string"
    std::string value;  // decimal text; floats with enough digits to read back exactly

    bool operator==(const StoreEntry&) const = default;
};

// The persistent key-value store of saved progress.
//
// Every key lives in memory, so reads never touch the disk. Changes are collected and written to an
// SQLite file in one transaction per CommitFrame (also on Save and Close), in WAL mode, so a killed
// process loses at most the changes since the last commit and the file stays intact. A file that
// cannot be read as a store is moved aside to "<path>.damaged-<timestamp>" and a fresh store is used.
// A value of another type than asked reads as the default; so does a stored value that cannot be read,
// whose key still counts as present. Main thread only.
class PreferenceStore {
  public:
    // Commits and closes any open store, then opens the store at `path` (":memory:" keeps nothing).
    static void Open(const std::string& path);
    // Closes any open store and reads the store at `path` without writing to the file or beside it (a
    // damaged file stays where it is); changes stay in memory. False, saying nothing, when the file
    // cannot be read.
    static bool OpenReadOnly(const std::string& path);
    // Commits and closes the store; an empty in-memory store remains.
    static void Close();

    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, std::string defaultValue = "");
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes every change since the last commit in one transaction. Returns false when the changes
    // could not reach the file; they stay pending and the next commit tries again.
    static bool CommitFrame();
    static bool Save();
    // Forgets the changes since the last commit, so that the file keeps what it holds: for a run that
    // stops before it plays. The keys in memory stay as they were changed.
    static void DiscardChanges();

    // Every key with its type and value as text, sorted by key.
    static std::vector<StoreEntry> Entries();

  private:
    struct State;
    static State& state();
};
