#include "platform/store/PreferenceStore.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <variant>

#include "platform/store/PreferenceCheckpointer.h"
#include "platform/store/SaveFileSync.h"

namespace fs = std::filesystem;

namespace {

using Value = std::variant<int32_t, float, std::string>;
using ValueMap = std::map<std::string, Value, std::less<>>;
using KeySet = std::set<std::string, std::less<>>;
using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr std::string_view kMemoryPath = ":memory:";
// How long to wait for another process's write to the file (a store tool, a second copy of the game).
constexpr int kBusyTimeoutMs = 200;
constexpr const char* kLogMode = "PRAGMA journal_mode = WAL";
constexpr const char* kLogSync = "PRAGMA synchronous = NORMAL";
constexpr const char* kCreateTable =
    "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";
// What a sound file holds: sqlite_schema rows as "type:name", and the table's columns as "name:pk".
const std::vector<std::string> kSchemaObjects = {"table:preferences"};
const std::vector<std::string> kTableColumns = {"key:1", "type:0", "value:0"};

constexpr const char* kTypeNames[] = {"int", "float", "string"};

// Result codes that say the file is in use or the disk misbehaves, not that the file is damaged:
// the file is left alone and the session runs in memory.
bool IsUnavailable(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
            return true;
        default:
            return false;
    }
}

std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string ValueText(const Value& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* number = std::get_if<float>(&value)) {
        return FloatText(*number);
    }
    return std::get<std::string>(value);
}

std::string_view ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string_view(text, sqlite3_column_bytes(row, column)) : std::string_view();
}

// A stored row as a value, or nothing when its type word and storage do not agree.
std::optional<Value> ReadValue(sqlite3_stmt* row) {
    std::string_view type = ColumnText(row, 1);
    int storage = sqlite3_column_type(row, 2);
    if (type == "int" && storage == SQLITE_INTEGER) {
        int64_t number = sqlite3_column_int64(row, 2);
        if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max()) {
            return static_cast<int32_t>(number);
        }
    } else if (type == "float" && storage == SQLITE_FLOAT) {
        double number = sqlite3_column_double(row, 2);
        if (!std::isfinite(number) || std::abs(number) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(number);
        }
    } else if (type == "string" && storage == SQLITE_TEXT) {
        return std::string(ColumnText(row, 2));
    }
    return std::nullopt;
}

int Prepare(sqlite3* db, const char* sql, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    return code;
}

// Runs a constant statement and collects the first column of every row it returns.
int Query(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    Statement statement(nullptr, sqlite3_finalize);
    int code = Prepare(db, sql, statement);
    while (code == SQLITE_OK && (code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        rows.emplace_back(ColumnText(statement.get(), 0));
        code = SQLITE_OK;
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int Execute(sqlite3* db, const char* sql) {
    std::vector<std::string> ignored;
    return Query(db, sql, ignored);
}

// Steps a prepared statement to its end and readies it for the next use (every use binds all parameters).
bool Run(sqlite3_stmt* statement) {
    int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code == SQLITE_DONE;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

// The files SQLite keeps beside a database, which belong to it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-journal"};

std::string FreeAsideName(const std::string& path) {
    const std::string base = path + ".damaged-" + Timestamp();
    std::string name = base;
    std::error_code error;
    for (int attempt = 2; fs::exists(name, error) || fs::exists(name + "-wal", error); ++attempt) {
        name = base + "-" + std::to_string(attempt);
    }
    return name;
}

// Renames a damaged file (and its journals) aside; nothing when there is no such file or it stays.
std::optional<std::string> MoveAside(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::string aside = FreeAsideName(path);
    fs::rename(path, aside, error);
    if (error) {
        return std::nullopt;
    }
    for (const char* suffix : kCompanionSuffixes) {
        fs::rename(path + suffix, aside + suffix, error);
    }
    fs::remove(path + "-shm", error);
    return aside;
}

// An open store file with the statements that write changes to it.
struct Connection {
    Database db{nullptr, sqlite3_close_v2};
    Statement begin{nullptr, sqlite3_finalize};
    Statement commit{nullptr, sqlite3_finalize};
    Statement rollback{nullptr, sqlite3_finalize};
    Statement upsert{nullptr, sqlite3_finalize};
    Statement remove{nullptr, sqlite3_finalize};
    Statement clear{nullptr, sqlite3_finalize};
    // Last, so that it stops before the statements and the database go.
    std::unique_ptr<PreferenceCheckpointer> checkpointer;
};

struct OpenOutcome {
    std::optional<Connection> connection;
    ValueMap values;
    KeySet unreadableKeys;
    int code = SQLITE_OK;
    std::string reason;
};

int CheckIntegrity(sqlite3* db, std::string& reason) {
    std::vector<std::string> rows;
    int code = Query(db, "PRAGMA integrity_check", rows);
    if (code == SQLITE_OK && (rows.empty() || rows.front() != "ok")) {
        reason = "integrity check failed: " + (rows.empty() ? std::string("no answer") : rows.front());
        return SQLITE_CORRUPT;
    }
    return code;
}

// Creates the table in an empty file, or confirms that the file holds exactly that table. An empty file
// holds nothing to lose, so it is made without waiting for the disk: switched to the log and given its
// table with syncs off (the caller sets them for the game's commits). On a busy disk the syncs of a
// fresh save's making took tens of milliseconds before the first frame; a crash midway leaves a file
// that the next start finds empty or damaged and makes again.
int EnsureTable(sqlite3* db, std::string& reason) {
    std::vector<std::string> objects;
    std::vector<std::string> columns;
    int code = Query(db, "SELECT type || ':' || name FROM sqlite_schema", objects);
    if (code == SQLITE_OK && objects.empty()) {
        for (const char* step : {"PRAGMA synchronous = OFF", kLogMode, kCreateTable}) {
            if (code == SQLITE_OK)
                code = Execute(db, step);
        }
        return code;
    }
    if (code == SQLITE_OK) {
        code = Query(db, "SELECT name || ':' || pk FROM pragma_table_info('preferences')", columns);
    }
    if (code == SQLITE_OK && (objects != kSchemaObjects || columns != kTableColumns)) {
        reason = "it holds other tables than a save";
        return SQLITE_CORRUPT;
    }
    return code;
}

int PrepareWriters(Connection& connection) {
    sqlite3* db = connection.db.get();
    int code = SQLITE_OK;
    const std::pair<Statement*, const char*> statements[] = {
        {&connection.begin, "BEGIN IMMEDIATE"},
        {&connection.commit, "COMMIT"},
        {&connection.rollback, "ROLLBACK"},
        {&connection.upsert, "INSERT OR REPLACE INTO preferences(key, type, value) VALUES(?1, ?2, ?3)"},
        {&connection.remove, "DELETE FROM preferences WHERE key = ?1"},
        {&connection.clear, "DELETE FROM preferences"},
    };
    for (const auto& [statement, sql] : statements) {
        if (code == SQLITE_OK) {
            code = Prepare(db, sql, *statement);
        }
    }
    return code;
}

int LoadValues(sqlite3* db, OpenOutcome& outcome) {
    Statement select(nullptr, sqlite3_finalize);
    int code = Prepare(db, "SELECT key, type, value FROM preferences", select);
    while (code == SQLITE_OK && (code = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (auto value = ReadValue(select.get())) {
            outcome.values.emplace(ColumnText(select.get(), 0), std::move(*value));
        } else {
            outcome.unreadableKeys.emplace(ColumnText(select.get(), 0));
        }
        code = SQLITE_OK;
    }
    if (!outcome.unreadableKeys.empty()) {
        std::cerr << "brickhaul: ignored " << outcome.unreadableKeys.size()
                  << " damaged saved value(s); they read as defaults\n";
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

OpenOutcome OpenStoreFile(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);

    OpenOutcome outcome;
    Connection connection;
    sqlite3* raw = nullptr;
    outcome.code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection.db.reset(raw);
    sqlite3* db = connection.db.get();
    if (outcome.code == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        outcome.code = CheckIntegrity(db, outcome.reason);
    }
    if (outcome.code == SQLITE_OK) {
        outcome.code = EnsureTable(db, outcome.reason);
    }
    for (const char* pragma : {kLogMode, kLogSync}) {
        if (outcome.code == SQLITE_OK) {
            outcome.code = Execute(db, pragma);
        }
    }
    if (outcome.code == SQLITE_OK) {
        outcome.code = PrepareWriters(connection);
    }
    if (outcome.code == SQLITE_OK) {
        outcome.code = LoadValues(db, outcome);
    }
    if (outcome.code == SQLITE_OK) {
        connection.checkpointer = PreferenceCheckpointer::Attach(db, path);
        outcome.connection = std::move(connection);
    } else if (outcome.reason.empty()) {
        outcome.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(outcome.code);
    }
    return outcome;
}

// The path as an SQLite URI naming the file as immutable: nothing is written beside it, not even the
// shared-memory index that a log-mode file otherwise needs, so that it reads in a read-only folder.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr const char* kHex = "0123456789ABCDEF";
            uri += {'%', kHex[(c >> 4) & 0xf], kHex[c & 0xf]};
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Reads every value of the file without writing to it. A file whose log cannot be opened read-only
// (a read-only folder without the log's index) is read as it stands, without the log.
OpenOutcome ReadStoreFile(const std::string& path) {
    OpenOutcome outcome;
    for (const std::string& name : {path, ImmutableUri(path)}) {
        outcome = OpenOutcome();
        sqlite3* raw = nullptr;
        outcome.code = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        Database db(raw, sqlite3_close_v2);
        if (outcome.code == SQLITE_OK) {
            sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
            outcome.code = CheckIntegrity(db.get(), outcome.reason);
        }
        if (outcome.code == SQLITE_OK) {
            outcome.code = LoadValues(db.get(), outcome);
        }
        if (outcome.code == SQLITE_OK) {
            return outcome;
        }
        outcome.reason = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(outcome.code);
    }
    return outcome;
}

void BindValue(sqlite3_stmt* statement, int index, const Value& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(statement, index, *number);
    } else if (const auto* number = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, index, *number);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
}

void BindKey(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

}  // namespace

struct PreferenceStore::State {
    std::string path{kMemoryPath};
    ValueMap values;
    // Keys whose stored value could not be read: they read as defaults but are still there.
    KeySet unreadableKeys;
    // Changes since the last commit: keys set or deleted, and whether every key was deleted first.
    std::set<std::string, std::less<>> dirtyKeys;
    bool clearPending = false;
    // False when the file at `path` could not be used, so changes live in memory only.
    bool persistent = true;
    bool reportedCommitFailure = false;
    std::optional<Connection> connection;

    ~State() { Close(); }

    void Open(const std::string& newPath) {
        Close();
        path = newPath;
        if (path == kMemoryPath) {
            return;
        }
        OpenOutcome outcome = OpenStoreFile(path);
        if (!outcome.connection && !IsUnavailable(outcome.code)) {
            outcome = ReplaceDamagedFile(outcome.reason);
        }
        if (!outcome.connection) {
            std::cerr << "brickhaul: cannot use the save file " << path << " (" << outcome.reason
                      << "); progress will not be saved this session\n";
            persistent = false;
            return;
        }
        connection = std::move(outcome.connection);
        TakeValues(outcome);
    }

    bool OpenReadOnly(const std::string& newPath) {
        Close();
        path = newPath;
        persistent = false;
        OpenOutcome outcome = ReadStoreFile(path);
        if (outcome.code != SQLITE_OK) {
            return false;
        }
        TakeValues(outcome);
        return true;
    }

    void TakeValues(OpenOutcome& outcome) {
        values = std::move(outcome.values);
        unreadableKeys = std::move(outcome.unreadableKeys);
    }

    OpenOutcome ReplaceDamagedFile(const std::string& reason) {
        std::optional<std::string> aside = MoveAside(path);
        if (!aside) {
            OpenOutcome failure;
            failure.code = SQLITE_CANTOPEN;
            failure.reason = reason;
            return failure;
        }
        std::cerr << "brickhaul: the save file " << path << " is damaged (" << reason << "); moved it to "
                  << *aside << " and started a fresh save\n";
        return OpenStoreFile(path);
    }

    void Close() {
        Commit();
        connection.reset();
        values.clear();
        unreadableKeys.clear();
        path = kMemoryPath;
        persistent = true;
    }

    void Set(const std::string& key, Value value) {
        unreadableKeys.erase(key);
        auto found = values.find(key);
        if (found == values.end()) {
            values.emplace(key, std::move(value));
        } else if (found->second != value) {
            found->second = std::move(value);
        } else {
            return;
        }
        dirtyKeys.insert(key);
    }

    template <typename T>
    T Get(const std::string& key, T defaultValue) const {
        auto found = values.find(key);
        if (found == values.end()) {
            return defaultValue;
        }
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    }

    bool Has(const std::string& key) const { return values.contains(key) || unreadableKeys.contains(key); }

    void Delete(const std::string& key) {
        if (values.erase(key) + unreadableKeys.erase(key) > 0) {
            dirtyKeys.insert(key);
        }
    }

    void DeleteAll() {
        values.clear();
        unreadableKeys.clear();
        dirtyKeys.clear();
        clearPending = true;
    }

    void DiscardChanges() {
        dirtyKeys.clear();
        clearPending = false;
    }

    bool Commit() {
        if (dirtyKeys.empty() && !clearPending) {
            return persistent;
        }
        if (connection) {
            if (std::optional<std::string> failure = WriteChanges()) {
                ReportCommitFailure(*failure);
                return false;
            }
        }
        if (connection)
            SaveFileSync::Written();
        dirtyKeys.clear();
        clearPending = false;
        reportedCommitFailure = false;
        return persistent;
    }

    // Writes the changes in one transaction; on failure, the failing statement's own error, taken
    // before the rollback replaces it.
    std::optional<std::string> WriteChanges() {
        Connection& c = *connection;
        if (!Run(c.begin.get())) {
            return sqlite3_errmsg(c.db.get());
        }
        bool written = !clearPending || Run(c.clear.get());
        for (auto key = dirtyKeys.begin(); written && key != dirtyKeys.end(); ++key) {
            written = WriteKey(*key);
        }
        if (written && Run(c.commit.get())) {
            return std::nullopt;
        }
        std::string failure = sqlite3_errmsg(c.db.get());
        Run(c.rollback.get());
        return failure;
    }

    bool WriteKey(const std::string& key) {
        auto found = values.find(key);
        sqlite3_stmt* statement = found == values.end() ? connection->remove.get() : connection->upsert.get();
        BindKey(statement, key);
        if (found != values.end()) {
            sqlite3_bind_text(statement, 2, kTypeNames[found->second.index()], -1, SQLITE_STATIC);
            BindValue(statement, 3, found->second);
        }
        return Run(statement);
    }

    // Says once per run of failures that changes are held back; they are retried at every commit.
    void ReportCommitFailure(const std::string& failure) {
        if (!reportedCommitFailure) {
            std::cerr << "brickhaul: could not write the save file " << path << " (" << failure
                      << "); will retry\n";
            reportedCommitFailure = true;
        }
    }
};

PreferenceStore::State& PreferenceStore::state() {
    static State instance;
    return instance;
}

void PreferenceStore::Open(const std::string& path) {
    state().Open(path);
}

void PreferenceStore::Close() {
    state().Close();
}

int32_t PreferenceStore::GetInt(const std::string& key, int32_t defaultValue) {
    return state().Get(key, defaultValue);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) {
    return state().Get(key, defaultValue);
}

std::string PreferenceStore::GetString(const std::string& key, std::string defaultValue) {
    return state().Get(key, std::move(defaultValue));
}

void PreferenceStore::SetInt(const std::string& key, int32_t value) {
    state().Set(key, value);
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    state().Set(key, value);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    state().Set(key, value);
}

bool PreferenceStore::OpenReadOnly(const std::string& path) {
    return state().OpenReadOnly(path);
}

bool PreferenceStore::HasKey(const std::string& key) {
    return state().Has(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    state().Delete(key);
}

void PreferenceStore::DeleteAll() {
    state().DeleteAll();
}

void PreferenceStore::DiscardChanges() {
    state().DiscardChanges();
}

bool PreferenceStore::CommitFrame() {
    return state().Commit();
}

bool PreferenceStore::Save() {
    return state().Commit();
}

std::vector<StoreEntry> PreferenceStore::Entries() {
    std::vector<StoreEntry> entries;
    for (const auto& [key, value] : state().values) {
        entries.push_back({key, kTypeNames[value.index()], ValueText(value)});
    }
    return entries;
}
