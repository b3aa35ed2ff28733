/*
 * Tests the preference store from both sides: through its own calls, and through a second SQLite
 * connection or raw bytes that show what is on disk. The store is one process-wide instance, so
 * the fixture closes it around each test, and Reopen forces values to come back from the file
 * rather than from memory. Later tests hand it damaged, locked and read-only files and check that
 * no data is lost or overwritten. The last one kills a child process in the middle of its writing
 * and checks which frames survived.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include "platform/store/PreferenceStore.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A direct connection to a store file, to look at what is really on disk.
class RawDatabase {
  public:
    explicit RawDatabase(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~RawDatabase() { sqlite3_close(db_); }
    // The destructor closes the handle, so a copy would close the same connection twice.
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // The first column of the first row, or "<error: ...>".
    std::string Text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string text = "<no row>";
        // A statement that fails to compile leaves the pointer null, so this early return has
        // nothing to finalize.
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            return std::string("<error: ") + sqlite3_errmsg(db_) + ">";
        }
        int code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            // SQLite owns this text and frees it when the statement is finalized, so it is copied
            // into the string first. SQL NULL comes back as a null pointer and gets its own
            // marker.
            const unsigned char* value = sqlite3_column_text(statement, 0);
            text = value ? reinterpret_cast<const char*>(value) : "<null>";
        } else if (code != SQLITE_DONE) {
            text = std::string("<error: ") + sqlite3_errmsg(db_) + ">";
        }
        sqlite3_finalize(statement);
        return text;
    }

    // Runs several statements separated by semicolons and drops any rows they give. A failed
    // assertion leaves only this helper; the calling test is marked as failed but goes on.
    void Exec(const std::string& sql) {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
    }

  private:
    sqlite3* db_ = nullptr;
};

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the caller's next step.
    std::ofstream(path, std::ios::binary) << bytes;
}

class PreferenceStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { PreferenceStore::Close(); }
    void TearDown() override { PreferenceStore::Close(); }

    // Changes need no commit before this call, because closing the store writes the pending ones.
    // The path is read afresh, so a test may change it before its first Open.
    void Reopen() {
        PreferenceStore::Close();
        PreferenceStore::Open(path_);
    }

    // Names of the files moved aside as damaged, without their journals.
    std::vector<std::string> DamagedFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_.path())) {
            std::string name = entry.path().filename();
            if (name.starts_with("save.db.damaged-") && !name.ends_with("-wal")) {
                // The match is on the bare file name, but the full path is kept so that a test can
                // pass it straight to ReadFile.
                names.push_back(entry.path());
            }
        }
        return names;
    }

    // The directory must stay declared before the path, whose initialiser uses it.
    TempDir dir_;
    std::string path_ = dir_.File("save.db");
};

TEST_F(PreferenceStoreTest, EveryTypeRoundTripsThroughTheFile) {
    // The explicit length keeps the zero byte and the b after it; without it the string would end
    // at "a".
    const std::string withNul("a\0b", 3);
    const std::string longText(100000, 'x');
    PreferenceStore::Open(path_);
    PreferenceStore::SetInt("int max", std::numeric_limits<int32_t>::max());
    PreferenceStore::SetInt("int min", std::numeric_limits<int32_t>::min());
    PreferenceStore::SetInt("int zero", 0);
    PreferenceStore::SetFloat("float tenth", 0.1f);
    PreferenceStore::SetFloat("float tiny", std::numeric_limits<float>::denorm_min());
    PreferenceStore::SetFloat("float max", -std::numeric_limits<float>::max());
    PreferenceStore::SetFloat("float infinite", std::numeric_limits<float>::infinity());
    PreferenceStore::SetString("string empty", "");
    PreferenceStore::SetString("string utf8", "Grüße 🧱 -4.25|7 13");
    PreferenceStore::SetString("string nul", withNul);
    PreferenceStore::SetString("string long", longText);
    Reopen();

    EXPECT_EQ(PreferenceStore::GetInt("int max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(PreferenceStore::GetInt("int min"), std::numeric_limits<int32_t>::min());
    // The default differs from the stored zero, so a lost key would read as 5 and fail. The empty
    // string below is checked the same way.
    EXPECT_EQ(PreferenceStore::GetInt("int zero", 5), 0);
    EXPECT_EQ(PreferenceStore::GetFloat("float tenth"), 0.1f);
    EXPECT_EQ(PreferenceStore::GetFloat("float tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(PreferenceStore::GetFloat("float max"), -std::numeric_limits<float>::max());
    EXPECT_EQ(PreferenceStore::GetFloat("float infinite"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(PreferenceStore::GetString("string empty", "default"), "");
    EXPECT_EQ(PreferenceStore::GetString("string utf8"), "Grüße 🧱 -4.25|7 13");
    EXPECT_EQ(PreferenceStore::GetString("string nul"), withNul);
    EXPECT_EQ(PreferenceStore::GetString("string long"), longText);
    EXPECT_TRUE(DamagedFiles().empty());
}

TEST_F(PreferenceStoreTest, OverwrittenValuesKeepTheLastOneAndItsType) {
    PreferenceStore::Open(path_);
    PreferenceStore::SetInt("key", 1);
    PreferenceStore::CommitFrame();
    PreferenceStore::SetInt("key", 2);
    // The new type replaces the old one along with the value, so after reopening GetInt finds a
    // string and gives its default.
    PreferenceStore::SetString("key", "three");
    Reopen();
    EXPECT_EQ(PreferenceStore::GetString("key"), "three");
    EXPECT_EQ(PreferenceStore::GetInt("key", -1), -1);
}

TEST_F(PreferenceStoreTest, MissingKeysReadAsTheirDefaults) {
    PreferenceStore::Open(path_);
    EXPECT_FALSE(PreferenceStore::HasKey("absent"));
    EXPECT_EQ(PreferenceStore::GetInt("absent"), 0);
    EXPECT_EQ(PreferenceStore::GetInt("absent", -7), -7);
    EXPECT_EQ(PreferenceStore::GetFloat("absent"), 0.0f);
    EXPECT_EQ(PreferenceStore::GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(PreferenceStore::GetString("absent"), "");
    EXPECT_EQ(PreferenceStore::GetString("absent", "fallback"), "fallback");
    // Asked again after the reads, because a read with a default must not create the key.
    EXPECT_FALSE(PreferenceStore::HasKey("absent"));
}

TEST_F(PreferenceStoreTest, AValueOfAnotherTypeReadsAsTheDefault) {
    PreferenceStore::Open(path_);
    PreferenceStore::SetInt("int", 12);
    PreferenceStore::SetFloat("float", 1.5f);
    // The text looks like a number on purpose: GetInt must still give its default instead of
    // converting it.
    PreferenceStore::SetString("string", "12");
    // The first pass reads values still held from the setters, and the reopen at its end makes the
    // second pass read them from the file.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reopening");
        EXPECT_EQ(PreferenceStore::GetFloat("int", -1.0f), -1.0f);
        EXPECT_EQ(PreferenceStore::GetString("int", "d"), "d");
        EXPECT_EQ(PreferenceStore::GetInt("float", -1), -1);
        EXPECT_EQ(PreferenceStore::GetString("float", "d"), "d");
        EXPECT_EQ(PreferenceStore::GetInt("string", -1), -1);
        EXPECT_EQ(PreferenceStore::GetFloat("string", -1.0f), -1.0f);
        EXPECT_TRUE(PreferenceStore::HasKey("string"));
        Reopen();
    }
}

TEST_F(PreferenceStoreTest, DeleteKeyRemovesOneKeyInMemoryAndOnDisk) {
    PreferenceStore::Open(path_);
    PreferenceStore::SetInt("gone", 1);
    PreferenceStore::SetInt("kept", 2);
    PreferenceStore::SetInt("deleted then set", 3);
    // The commit puts rows on disk first, so the deletes below have something to remove there and
    // not just in memory.
    PreferenceStore::CommitFrame();
    PreferenceStore::DeleteKey("gone");
    PreferenceStore::DeleteKey("deleted then set");
    // Delete and set of one key fall into the same commit, and the later one must win. If the
    // delete were applied last, the value 4 would be lost.
    PreferenceStore::SetInt("deleted then set", 4);
    PreferenceStore::DeleteKey("never there");
    EXPECT_FALSE(PreferenceStore::HasKey("gone"));
    Reopen();
    EXPECT_FALSE(PreferenceStore::HasKey("gone"));
    EXPECT_EQ(PreferenceStore::GetInt("kept"), 2);
    EXPECT_EQ(PreferenceStore::GetInt("deleted then set"), 4);
    EXPECT_EQ(RawDatabase(path_).Text("SELECT count(*) FROM preferences"), "2");
}

TEST_F(PreferenceStoreTest, DeleteAllEmptiesTheStoreInMemoryAndOnDisk) {
    PreferenceStore::Open(path_);
    PreferenceStore::SetInt("a", 1);
    PreferenceStore::SetString("b", "two");
    PreferenceStore::CommitFrame();
    // This value is still pending when everything is deleted, so the deletion has to drop waiting
    // changes as well as stored rows.
    PreferenceStore::SetFloat("uncommitted", 3.0f);
    PreferenceStore::DeleteAll();
    EXPECT_TRUE(PreferenceStore::Entries().empty());
    // A change made after the deletion belongs to the same commit and must survive it, which
    // leaves exactly one row.
    PreferenceStore::SetInt("Ver_1.0.0", 1);
    Reopen();
    EXPECT_EQ(PreferenceStore::Entries(), (std::vector<StoreEntry>{{"Ver_1.0.0", "int", "1"}}));
    EXPECT_EQ(RawDatabase(path_).Text("SELECT count(*) FROM preferences"), "1");
}

TEST_F(PreferenceStoreTest, KeysWithQuotesAndOddCharactersAreStoredAsGiven) {
    // These keys would break SQL built by joining strings, matching by pattern, or code that stops
    // at a zero byte. The last key needs its length of 7 to keep the part behind the zero.
    const std::vector<std::string> keys = {
        "it's",   "\"quoted\"",   "'); DROP TABLE preferences; --", "tab\tand\nnewline", "", "ünïcødé 🎮",
        "a b  c", "100%_like_?1", std::string("nul\0key", 7),
    };
    PreferenceStore::Open(path_);
    for (size_t i = 0; i < keys.size(); ++i) {
        // The value contains its key, so two keys mixed up or cut to the same text would show as a
        // wrong value.
        PreferenceStore::SetString(keys[i], keys[i] + " value");
    }
    Reopen();
    for (const std::string& key : keys) {
        EXPECT_EQ(PreferenceStore::GetString(key, "missing"), key + " value") << key;
    }
    EXPECT_EQ(PreferenceStore::Entries().size(), keys.size());
    EXPECT_EQ(RawDatabase(path_).Text("SELECT count(*) FROM preferences"), std::to_string(keys.size()));
}

TEST_F(PreferenceStoreTest, EntriesAreSortedByKeyWithTypeWordsAndRoundTrippingText) {
    PreferenceStore::Open(":memory:");
    PreferenceStore::SetString("c", "text");
    PreferenceStore::SetFloat("b", 0.1f);
    PreferenceStore::SetInt("a", -3);
    // The text must be the short form that reads back as the same float: 0.1 rather than
    // 0.100000001, and 16777216 without an exponent or a decimal point.
    PreferenceStore::SetFloat("d", 16777216.0f);
    EXPECT_EQ(
        PreferenceStore::Entries(),
        (std::vector<StoreEntry>{
            {"a", "int", "-3"}, {"b", "float", "0.1"}, {"c", "string", "text"}, {"d", "float", "16777216"}}));
}

TEST_F(PreferenceStoreTest, ChangesReachTheFileOnlyAtACommitAndAllAtOnce) {
    PreferenceStore::Open(path_);
    // This second connection sees only committed data. In WAL mode it can read while the store has
    // the file open for writing.
    RawDatabase raw(path_);
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    PreferenceStore::SetInt("first", 1);
    PreferenceStore::SetInt("second", 2);
    // A count of 0 instead of an error text shows that opening has already created the table,
    // while the two values are not yet visible outside the store.
    EXPECT_EQ(raw.Text("SELECT count(*) FROM preferences"), "0");
    EXPECT_TRUE(PreferenceStore::CommitFrame());
    EXPECT_EQ(raw.Text("SELECT group_concat(key || '=' || value) FROM preferences"), "first=1,second=2");
    PreferenceStore::SetInt("third", 3);
    EXPECT_TRUE(PreferenceStore::Save());
    EXPECT_EQ(raw.Text("SELECT value FROM preferences WHERE key = 'third'"), "3");
}

TEST_F(PreferenceStoreTest, OpeningAnotherStoreCommitsTheFirst) {
    const std::string other = dir_.File("other.db");
    PreferenceStore::Open(path_);
    PreferenceStore::SetInt("first store", 1);
    // Opening a second path has to commit and close the first store on its own, and none of the
    // first store's values may show up in the second.
    PreferenceStore::Open(other);
    EXPECT_FALSE(PreferenceStore::HasKey("first store"));
    PreferenceStore::SetInt("second store", 2);
    PreferenceStore::Open(path_);
    EXPECT_EQ(PreferenceStore::GetInt("first store"), 1);
    EXPECT_FALSE(PreferenceStore::HasKey("second store"));
    PreferenceStore::Open(other);
    EXPECT_EQ(PreferenceStore::GetInt("second store"), 2);
}

TEST_F(PreferenceStoreTest, MemoryStoreKeepsNothing) {
    PreferenceStore::Open(":memory:");
    PreferenceStore::SetInt("key", 1);
    // Saving succeeds although there is no file, so callers need no special case for a store in
    // memory.
    EXPECT_TRUE(PreferenceStore::Save());
    EXPECT_EQ(PreferenceStore::GetInt("key"), 1);
    PreferenceStore::Open(":memory:");
    EXPECT_FALSE(PreferenceStore::HasKey("key"));
    // The name is special to SQLite; treated as a path, it would leave a file of that name in the
    // working directory.
    EXPECT_FALSE(fs::exists(":memory:"));
}

TEST_F(PreferenceStoreTest, MissingDirectoriesOfThePathAreCreated) {
    path_ = dir_.File("nested/deeper/save.db");
    PreferenceStore::Open(path_);
    PreferenceStore::SetInt("key", 9);
    Reopen();
    EXPECT_EQ(PreferenceStore::GetInt("key"), 9);
    EXPECT_TRUE(fs::is_regular_file(path_));
}

// The function leaves a file at the path that Open must treat as damaged. The name becomes part of
// the test's name, so it has to be unique and made of letters, digits or underscores.
struct DamagedCase {
    const char* name;
    void (*make)(const std::string& path);
};

void MakeGarbage(const std::string& path) {
    std::string bytes(8192, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The bytes are the same on every run and begin 13, 151, 38, which is not how an SQLite
        // file starts.
        bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
    }
    WriteFile(path, bytes);
}

void MakeShortText(const std::string& path) {
    WriteFile(path, "not a save\n");
}

// A sound database whose table has the right name but other columns, so the store has to check the
// layout and not only the file format.
void MakeWrongColumns(const std::string& path) {
    RawDatabase(path).Exec(
        "CREATE TABLE preferences(name TEXT, amount INTEGER); INSERT INTO preferences VALUES('a', 1)");
}

// Also a sound database, but without the preferences table. The store must move it aside rather
// than add its own table to it.
void MakeOtherTables(const std::string& path) {
    RawDatabase(path).Exec("CREATE TABLE scores(player TEXT, points INTEGER)");
}

// A real store whose pages after the first are overwritten, so its tree no longer holds together.
void MakeBrokenPages(const std::string& path) {
    PreferenceStore::Open(path);
    for (int i = 0; i < 500; ++i) {
        PreferenceStore::SetString("key " + std::to_string(i), std::string(100, 'v'));
    }
    // Closing brings the rows out of the log and into the main file, whose bytes are read next.
    PreferenceStore::Close();
    std::string bytes = ReadFile(path);
    // 500 values of 100 characters take more than 50000 bytes, so a smaller file would mean the
    // rows are not in it and there is too little to damage.
    ASSERT_GT(bytes.size(), 16384u);
    // The first 4096 bytes stay intact, so the header still looks valid and the damage shows only
    // when the pages behind it are checked.
    for (size_t i = 4096; i < bytes.size(); i += 3) {
        bytes[i] = static_cast<char>(0xA5);
    }
    WriteFile(path, bytes);
}

class DamagedStoreTest : public PreferenceStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStoreTest, IsMovedAsideAndAFreshStoreWorks) {
    GetParam().make(path_);
    // Taken before Open, because afterwards a fresh store stands at this path.
    const std::string original = ReadFile(path_);
    ::testing::internal::CaptureStderr();
    PreferenceStore::Open(path_);
    const std::string message = ::testing::internal::GetCapturedStderr();

    const std::vector<std::string> damaged = DamagedFiles();
    ASSERT_EQ(damaged.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing kilobytes of binary data.
    EXPECT_TRUE(ReadFile(damaged[0]) == original) << "the damaged file was changed";
    EXPECT_NE(message.find(damaged[0]), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_TRUE(PreferenceStore::Entries().empty());

    PreferenceStore::SetInt("fresh", 1);
    Reopen();
    EXPECT_EQ(PreferenceStore::GetInt("fresh"), 1);
    // Still one: the fresh store must not be taken for damaged when it is opened again.
    EXPECT_EQ(DamagedFiles().size(), 1u);
    EXPECT_EQ(RawDatabase(path_).Text("PRAGMA integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest,
                         ::testing::Values(DamagedCase{"GarbageBytes", MakeGarbage},
                                           DamagedCase{"ShortText", MakeShortText},
                                           DamagedCase{"WrongColumns", MakeWrongColumns},
                                           DamagedCase{"OtherTables", MakeOtherTables},
                                           DamagedCase{"BrokenPages", MakeBrokenPages}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, TwoDamagedFilesInTheSameSecondGetTheirOwnNames) {
    for (int i = 0; i < 2; ++i) {
        // The store opened in the previous round still holds this path, so it is closed before the
        // file is overwritten.
        PreferenceStore::Close();
        MakeShortText(path_);
        ::testing::internal::CaptureStderr();
        PreferenceStore::Open(path_);
        ::testing::internal::GetCapturedStderr();
    }
    // Both rounds usually fall into one second, so names built from the time alone could collide
    // and the second file could replace the first.
    EXPECT_EQ(DamagedFiles().size(), 2u);
}

TEST_F(PreferenceStoreTest, DamagedValuesReadAsDefaultsAndTheFileIsKept) {
    PreferenceStore::Open(path_);
    PreferenceStore::SetInt("good", 5);
    PreferenceStore::Close();
    // Six rows that fit neither their type nor its range: 1099511627776 is 2^40 and too big for 32
    // bits, and 1e300 is beyond the largest float. The message must count exactly these six.
    RawDatabase(path_).Exec(
        "INSERT INTO preferences VALUES('text as int', 'int', 'abc'), ('too big', 'int', 1099511627776),"
        "('unknown type', 'bool', 1), ('null float', 'float', NULL), ('huge float', 'float', 1e300),"
        "('blob string', 'string', x'00ff')");
    ::testing::internal::CaptureStderr();
    PreferenceStore::Open(path_);
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("ignored 6 "), std::string::npos) << message;
    // Bad rows in a sound table do not condemn the file: they are skipped, and the good row stays
    // readable.
    EXPECT_TRUE(DamagedFiles().empty());
    EXPECT_EQ(PreferenceStore::Entries(), (std::vector<StoreEntry>{{"good", "int", "5"}}));
    EXPECT_EQ(PreferenceStore::GetInt("text as int", -1), -1);
    EXPECT_EQ(PreferenceStore::GetFloat("huge float", -1.0f), -1.0f);
}

TEST_F(PreferenceStoreTest, AFileInUseIsLeftAloneAndTheSessionRunsInMemory) {
    RawDatabase holder(path_);
    // The open exclusive transaction keeps other connections from reading the file. The store must
    // see this as a file in use and not as damage, or it would move away progress that another
    // program is using.
    holder.Exec(
        "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
        "INSERT INTO preferences VALUES('progress', 'int', 42);"
        "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    ::testing::internal::CaptureStderr();
    PreferenceStore::Open(path_);
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("will not be saved"), std::string::npos) << message;
    EXPECT_TRUE(DamagedFiles().empty());
    PreferenceStore::SetInt("session only", 1);
    EXPECT_EQ(PreferenceStore::GetInt("session only"), 1);
    EXPECT_FALSE(PreferenceStore::Save());
    // SQLite gives up an exclusive lock only at the next access after the mode goes back to
    // normal, which is why a SELECT follows.
    holder.Exec("COMMIT; PRAGMA locking_mode = NORMAL; SELECT 1 FROM preferences");
    PreferenceStore::Close();
    // The lock is gone by the time the store closes, yet the session's key must not slip into the
    // file.
    EXPECT_EQ(holder.Text("SELECT group_concat(key) FROM preferences"), "progress");
}

TEST_F(PreferenceStoreTest, AFailedCommitKeepsItsChangesForTheNextOne) {
    PreferenceStore::Open(path_);
    PreferenceStore::SetInt("before", 1);
    PreferenceStore::CommitFrame();
    RawDatabase writer(path_);
    // This takes the write lock without changing anything, so the store's next commit fails.
    writer.Exec("BEGIN IMMEDIATE");
    PreferenceStore::SetInt("held back", 2);
    PreferenceStore::DeleteKey("before");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(PreferenceStore::CommitFrame());
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("will retry"), std::string::npos) << message;
    writer.Exec("COMMIT");
    // The retry has to carry both the set and the delete; if either had been dropped at the
    // failure, the entries below would differ.
    EXPECT_TRUE(PreferenceStore::CommitFrame());
    Reopen();
    EXPECT_EQ(PreferenceStore::Entries(), (std::vector<StoreEntry>{{"held back", "int", "2"}}));
}

// The failing statement's error is what a player needs to hear; the rollback after it has its own.
TEST_F(PreferenceStoreTest, AFailedCommitReportsTheFailingStatementsError) {
    PreferenceStore::Open(path_);
    PreferenceStore::SetInt("before", 1);
    PreferenceStore::CommitFrame();
    // The trigger makes any insert fail with a known text, which stands in for a real full disk.
    RawDatabase(path_).Exec(
        "CREATE TRIGGER full BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    PreferenceStore::SetInt("after", 2);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(PreferenceStore::CommitFrame());
    const std::string message = ::testing::internal::GetCapturedStderr();
    // SQLite reports the error of the latest call on a connection, so the text has to be taken
    // before the rollback runs.
    EXPECT_NE(message.find("(disk is full)"), std::string::npos) << message;
}

TEST_F(PreferenceStoreTest, ReadingOnlyLeavesTheFileAsItWas) {
    {
        // The inner scope closes this connection, so the file is complete before its bytes are
        // recorded.
        RawDatabase db(path_);
        // A normal Open would switch the file to WAL, which changes its header. Starting from
        // DELETE mode makes such a switch visible in the byte comparison.
        db.Exec(
            "PRAGMA journal_mode = DELETE;"
            "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT "
            "ROWID;"
            "INSERT INTO preferences VALUES('worldNum', 'int', 2), ('damaged', 'int', 'abc')");
    }
    const std::string before = ReadFile(path_);
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(PreferenceStore::OpenReadOnly(path_));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(PreferenceStore::GetInt("worldNum"), 2);
    EXPECT_TRUE(PreferenceStore::HasKey("damaged"));
    PreferenceStore::SetInt("worldNum", 3);
    EXPECT_FALSE(PreferenceStore::Save()) << "changes of a read-only store cannot reach the file";
    PreferenceStore::Close();
    EXPECT_EQ(ReadFile(path_), before) << "not even the journal mode changes";
    // The only entry in the directory is the store itself, so no log or journal was left next to
    // it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1)
        << "and nothing is written beside it";
}

TEST_F(PreferenceStoreTest, AnUnreadableValueKeepsItsKeyUntilItIsWrittenOrDeleted) {
    PreferenceStore::Open(path_);
    PreferenceStore::SetInt("kept", 1);
    PreferenceStore::Close();
    RawDatabase(path_).Exec("INSERT INTO preferences VALUES('text as int', 'int', 'abc')");
    ::testing::internal::CaptureStderr();
    PreferenceStore::Open(path_);
    ::testing::internal::GetCapturedStderr();
    // An unreadable value is left out of Entries, but its key still counts as present while reads
    // give the default.
    EXPECT_TRUE(PreferenceStore::HasKey("text as int"));
    EXPECT_EQ(PreferenceStore::GetInt("text as int", 7), 7);
    // The store has no usable value for this key, yet the delete must still reach the row on disk,
    // or the key would return after reopening.
    PreferenceStore::DeleteKey("text as int");
    EXPECT_FALSE(PreferenceStore::HasKey("text as int"));
    Reopen();
    EXPECT_FALSE(PreferenceStore::HasKey("text as int")) << "the delete reached the file";
    EXPECT_EQ(PreferenceStore::GetInt("kept"), 1);
}

TEST_F(PreferenceStoreTest, ALongSessionsLogIsCopiedIntoTheFileWhileItRuns) {
    // Every frame adds a new key of 900 characters: the log passes the 1000 pages that call for a copy.
    constexpr int kFrames = 1500;
    // Half of the 1350000 value bytes, that is 675000. A copy may stop short of the newest frames,
    // so the full size is not demanded.
    constexpr uintmax_t kCopiedBytes = kFrames * 900 / 2;
    PreferenceStore::Open(path_);
    for (int frame = 0; frame < kFrames; ++frame) {
        PreferenceStore::SetString("frame " + std::to_string(frame), std::string(900, 'a' + frame % 26));
        ASSERT_TRUE(PreferenceStore::CommitFrame());
    }
    // The copy runs beside the commits; a working one reaches the file within moments.
    for (int wait = 0; wait < 500 && fs::file_size(path_) < kCopiedBytes; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(fs::file_size(path_), kCopiedBytes) << "the log was never copied back";
    PreferenceStore::SetInt("after", 1);
    Reopen();
    EXPECT_EQ(PreferenceStore::GetInt("after"), 1);
    // An early, a later and the last frame are read back. Frame 999 holds the letter l, since 999
    // % 26 is 11.
    for (int frame : {0, 999, kFrames - 1})
        EXPECT_EQ(PreferenceStore::GetString("frame " + std::to_string(frame)),
                  std::string(900, 'a' + frame % 26));
}

// The keys one frame of the durability child writes, with the values it gives them.
constexpr int kKeysPerFrame = 4;

std::string FrameKey(int frame, int index) {
    return "frame " + std::to_string(frame) + " key " + std::to_string(index);
}

// The values follow from the frame number alone, so the parent process can work them out again:
// frame 27 gives 189, 27.25, its text and 600 times b. Nothing is committed here; the caller
// commits all five changes together. The key "last frame" is overwritten by each frame and is not
// among the four counted keys.
void WriteFrame(int frame) {
    PreferenceStore::SetInt(FrameKey(frame, 0), frame * 7);
    PreferenceStore::SetFloat(FrameKey(frame, 1), static_cast<float>(frame) + 0.25f);
    PreferenceStore::SetString(FrameKey(frame, 2), "value of frame " + std::to_string(frame));
    PreferenceStore::SetString(FrameKey(frame, 3), std::string(600, static_cast<char>('a' + frame % 26)));
    PreferenceStore::SetInt("last frame", frame);
}

// Gives 4 for a whole frame and 0 for an absent one; a number in between would mean that a commit
// was split.
int FrameKeysPresent(int frame) {
    int present = 0;
    for (int index = 0; index < kKeysPerFrame; ++index) {
        present += PreferenceStore::HasKey(FrameKey(frame, index)) ? 1 : 0;
    }
    return present;
}

// Mirrors WriteFrame, so a change to the values there has to be made here too. The default of -1
// is never written by a frame, which makes a missing number fail.
void ExpectFrameStored(int frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_EQ(PreferenceStore::GetInt(FrameKey(frame, 0), -1), frame * 7);
    EXPECT_EQ(PreferenceStore::GetFloat(FrameKey(frame, 1), -1.0f), static_cast<float>(frame) + 0.25f);
    EXPECT_EQ(PreferenceStore::GetString(FrameKey(frame, 2)), "value of frame " + std::to_string(frame));
    EXPECT_EQ(PreferenceStore::GetString(FrameKey(frame, 3)),
              std::string(600, static_cast<char>('a' + frame % 26)));
}

[[noreturn]] void RunFramesUntilKilled(const std::string& path, int reportFd) {
    PreferenceStore::Open(path);
    for (int32_t frame = 0;; ++frame) {
        WriteFrame(frame);
        PreferenceStore::CommitFrame();
        // The frame is reported only after CommitFrame has returned, so the parent never hears of
        // one whose commit is still running.
        if (write(reportFd, &frame, sizeof frame) != sizeof frame) {
            // Leaves at once, without running the exit handlers and destructors the child
            // inherited from the test process.
            _exit(1);
        }
    }
}

TEST_F(PreferenceStoreTest, AKilledProcessKeepsEveryCommittedFrameAndASoundFile) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The store is still closed at this point, because an SQLite connection must not be carried
    // across a fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        RunFramesUntilKilled(path_, fds[1]);
    }
    // Without this the parent would hold a write end itself, and the second read loop would never
    // reach the end of the pipe.
    close(fds[1]);
    int32_t frame = -1;
    int32_t lastReported = -1;
    while (lastReported < 150 && read(fds[0], &frame, sizeof frame) == sizeof frame) {
        lastReported = frame;
    }
    kill(child, SIGKILL);
    // Frames reported between the last read and the kill are still in the pipe. They count as
    // committed too, so they are read before anything is checked.
    while (read(fds[0], &frame, sizeof frame) == sizeof frame) {
        lastReported = frame;
    }
    close(fds[0]);
    int status = 0;
    // Waiting ensures that the child is gone, and its file locks with it, before the store is
    // opened here.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";
    ASSERT_GE(lastReported, 150);

    EXPECT_EQ(RawDatabase(path_).Text("PRAGMA integrity_check"), "ok");
    PreferenceStore::Open(path_);
    EXPECT_TRUE(DamagedFiles().empty());
    for (int32_t stored = 0; stored <= lastReported; ++stored) {
        ExpectFrameStored(stored);
    }
    // The frame being written when the kill came is there entirely or not at all.
    const int32_t lastStored = PreferenceStore::GetInt("last frame", -1);
    // The kill can fall between a commit and its report, so the file may be one frame ahead. If
    // 163 was reported last, 163 or 164 is stored; with 164 all four of its keys exist, otherwise
    // none, and frame 165 has left nothing.
    EXPECT_GE(lastStored, lastReported);
    EXPECT_LE(lastStored, lastReported + 1);
    EXPECT_EQ(FrameKeysPresent(lastReported + 1), lastStored > lastReported ? kKeysPerFrame : 0);
    EXPECT_EQ(FrameKeysPresent(lastReported + 2), 0);
}

}  // namespace
