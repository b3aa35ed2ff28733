#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

// Copies a save's write-ahead log back into the database file on a thread of its own. SQLite would
// otherwise do it inside the commit that fills the log, with a sync of the disk: a frame of 10 ms or more
// on the main thread every few minutes of play. The main connection's commits only append to the log.
class PreferenceCheckpointer {
  public:
    // Takes over the checkpoints of `db` (open on `path`); nullptr when a second connection to the file
    // cannot be opened or there are no threads, and SQLite keeps checkpointing inside commits.
    static std::unique_ptr<PreferenceCheckpointer> Attach(sqlite3* db, const std::string& path);
    // Lets a checkpoint under way finish, then stops; `db` checkpoints inside its commits again.
    ~PreferenceCheckpointer();
    PreferenceCheckpointer(const PreferenceCheckpointer&) = delete;
    PreferenceCheckpointer& operator=(const PreferenceCheckpointer&) = delete;

  private:
    PreferenceCheckpointer(sqlite3* db, sqlite3* own);
    // SQLite's commit hook: asks for a checkpoint once the log holds enough pages.
    static int OnCommit(void* self, sqlite3* db, const char* schema, int logPages);
    void Request();
    void Run();
    // Copies the log until it is all in the database file.
    void CatchUp();

    sqlite3* db_;
    sqlite3* own_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};
