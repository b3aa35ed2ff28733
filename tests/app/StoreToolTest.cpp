/*
 * Drives the store command in process through StoreTool::Run, with string streams in place of the
 * terminal, and checks its exit status, output and messages. The fixture gives each test its own
 * save path, and the tests move between the tool and PreferenceStore to confirm what one wrote
 * with the other. PreferenceStore is shared by the whole process, so it has to be closed before
 * the tool is run on the file. The last tests cover where the default save lives, which depends on
 * environment variables.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/StoreTool.h"
#include "platform/store/DataPaths.h"
#include "platform/store/PreferenceStore.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

struct ToolResult {
    int status;
    std::string out;
    std::string err;
};

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = getenv(name)) {
            // Copied into a string because the pointer from getenv may not survive the setenv or
            // unsetenv that follows.
            old_ = old;
        }
        Apply(value);
    }
    // A variable that was not set before has no old value, so it is unset again rather than left
    // empty.
    ~ScopedEnvironment() { Apply(old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

class StoreToolTest : public ::testing::Test {
  protected:
    // Closing on both sides keeps a store that one test left open, as the set test does, from
    // reaching the next.
    void SetUp() override { PreferenceStore::Close(); }
    void TearDown() override { PreferenceStore::Close(); }

    // Passes the words exactly as given, for tests that place --save themselves or leave it out.
    static ToolResult RunWords(const std::vector<std::string>& args) {
        std::ostringstream out;
        std::ostringstream err;
        int status = StoreTool::Run(args, out, err);
        return {status, out.str(), err.str()};
    }

    // Runs the tool on this test's save file.
    ToolResult Run(std::vector<std::string> args) const {
        args.insert(args.end(), {"--save", path_});
        return RunWords(args);
    }

    // Takes a plain function pointer, so the lambdas passed in cannot capture anything.
    void Seed(void (*fill)()) const {
        PreferenceStore::Open(path_);
        fill();
        PreferenceStore::Close();
    }

    // Must stay declared before path_, whose initializer uses it.
    TempDir dir_;
    std::string path_ = dir_.File("save.db");
};

TEST_F(StoreToolTest, DumpPrintsOneEscapedLinePerKeySortedByKey) {
    Seed([] {
        PreferenceStore::SetString("c", "two words");
        PreferenceStore::SetFloat("b", 0.1f);
        PreferenceStore::SetInt("a", -3);
        PreferenceStore::SetString("d\tkey", "line\nbreak\\tab\there");
    });
    ToolResult result = Run({"dump"});
    EXPECT_EQ(result.status, 0);
    // A tab, newline or backslash inside a key or value comes out as two characters, so the only
    // real tabs in a line are the two between key, type and value.
    EXPECT_EQ(result.out,
              "a\tint\t-3\n"
              "b\tfloat\t0.1\n"
              "c\tstring\ttwo words\n"
              "d\\tkey\tstring\tline\\nbreak\\\\tab\\there\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(StoreToolTest, DumpOfAnEmptyStorePrintsNothing) {
    // Even with nothing to fill in, the store is opened once so that the file exists; dumping a
    // missing file exits with 1 instead.
    Seed([] {});
    ToolResult result = Run({"dump"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
}

struct SetCase {
    const char* type;
    const char* value;
    const char* printed;
};

// Adds the parameter to the existing fixture, so that these tests can use Run and path_.
class StoreToolSetTest : public StoreToolTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(StoreToolSetTest, SetStoresTheTypedValueThatGetPrints) {
    const SetCase& c = GetParam();
    ToolResult set = Run({"set", "the key", c.type, c.value});
    ASSERT_EQ(set.status, 0) << set.err;
    ToolResult get = Run({"get", "the key"});
    EXPECT_EQ(get.status, 0);
    EXPECT_EQ(get.out, std::string(c.printed) + "\n");
    PreferenceStore::Open(path_);
    // Reads past the tool to check that the type was stored as well as the text.
    EXPECT_EQ(PreferenceStore::Entries(), (std::vector<StoreEntry>{{"the key", c.type, c.printed}}));
}

// The printed text may differ from the text given: 1e-7 comes back as 1e-07. The int cases include
// both ends of the 32-bit range.
INSTANTIATE_TEST_SUITE_P(
    Values, StoreToolSetTest,
    ::testing::Values(SetCase{"int", "-2147483648", "-2147483648"},
                      SetCase{"int", "2147483647", "2147483647"}, SetCase{"int", "-5", "-5"},
                      SetCase{"float", "0.1", "0.1"}, SetCase{"float", "-4.25", "-4.25"},
                      SetCase{"float", "1e-7", "1e-07"}, SetCase{"float", "3.4028235e38", "3.4028235e+38"},
                      SetCase{"string", "3 2 1.5 0 -4.25|7 13 10 0.5 2", "3 2 1.5 0 -4.25|7 13 10 0.5 2"},
                      SetCase{"string", "", ""}));

TEST_F(StoreToolTest, PrintedFloatsReadBackToTheSameFloat) {
    // Values such as 0.1 and a third have no exact binary form, so printing too few digits would
    // read back as a neighbouring float.
    for (float value : {0.1f, 1.0f / 3.0f, 123456.789f, 1e-30f, -2.5e12f}) {
        PreferenceStore::Open(path_);
        PreferenceStore::SetFloat("f", value);
        PreferenceStore::Close();
        ToolResult get = Run({"get", "f"});
        ASSERT_EQ(get.status, 0);
        // Drops the newline that get adds, since a number followed by anything else is refused.
        ToolResult set = Run({"set", "f", "float", get.out.substr(0, get.out.size() - 1)});
        ASSERT_EQ(set.status, 0) << set.err;
        PreferenceStore::Open(path_);
        EXPECT_EQ(PreferenceStore::GetFloat("f"), value) << get.out;
        PreferenceStore::Close();
    }
}

TEST_F(StoreToolTest, SetReplacesAValueOfAnotherType) {
    ASSERT_EQ(Run({"set", "k", "string", "12"}).status, 0);
    // The key has one entry whatever its type, so the dump below shows a single line with the new
    // type.
    ASSERT_EQ(Run({"set", "k", "int", "12"}).status, 0);
    EXPECT_EQ(Run({"dump"}).out, "k\tint\t12\n");
}

TEST_F(StoreToolTest, BadValuesAreRejectedAndNothingIsStored) {
    // 2147483648 is one more than the largest int, and 1e39 is beyond the largest float, about
    // 3.4e38. The last case has a good value but an unknown type.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"int", "abc"},    {"int", "12x"},     {"int", "2147483648"}, {"int", ""},
        {"int", "1.5"},    {"int", " 1"},      {"float", "nan"},      {"float", "inf"},
        {"float", "1e39"}, {"float", "1.5.2"}, {"float", ""},         {"bool", "1"},
    };
    for (const auto& [type, value] : cases) {
        ToolResult result = Run({"set", "k", type, value});
        EXPECT_EQ(result.status, 2) << type << " " << value;
        // The message has to name the culprit: the type for bool, the value for the others.
        EXPECT_NE(result.err.find(type == std::string("bool") ? type : value), std::string::npos)
            << result.err;
    }
    EXPECT_EQ(Run({"dump"}).out, "");
}

TEST_F(StoreToolTest, GetAndDeleteOfAMissingKeyExitWithOne) {
    ASSERT_EQ(Run({"set", "present", "int", "1"}).status, 0);
    ToolResult get = Run({"get", "absent"});
    // Status 1 means the command was well formed but found nothing; 2 is kept for wrong usage and
    // bad values.
    EXPECT_EQ(get.status, 1);
    EXPECT_EQ(get.out, "");
    EXPECT_NE(get.err.find("absent"), std::string::npos);
    EXPECT_EQ(Run({"delete", "absent"}).status, 1);
}

TEST_F(StoreToolTest, DeleteRemovesOnlyThatKey) {
    ASSERT_EQ(Run({"set", "gone", "int", "1"}).status, 0);
    ASSERT_EQ(Run({"set", "kept", "string", "yes"}).status, 0);
    EXPECT_EQ(Run({"delete", "gone"}).status, 0);
    EXPECT_EQ(Run({"get", "gone"}).status, 1);
    EXPECT_EQ(Run({"dump"}).out, "kept\tstring\tyes\n");
}

TEST_F(StoreToolTest, ReadingCommandsOnAMissingFileFailWithoutCreatingIt) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"dump"}, {"get", "k"}, {"delete", "k"}}) {
        ToolResult result = Run(args);
        EXPECT_EQ(result.status, 1) << args[0];
        EXPECT_NE(result.err.find(path_), std::string::npos) << result.err;
    }
    // Opening a store for writing could create the file, so delete must find it missing first,
    // just as dump and get do.
    EXPECT_FALSE(fs::exists(path_));
}

TEST_F(StoreToolTest, WrongArgumentsPrintTheUsageAndExitWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"get"},
        {"get", "a", "b"},
        {"set", "k", "int"},
        {"dump", "extra"},
        {"delete"},
        {"dump", "--save"},
        {"dump", "--verbose"},
        {"dump", "--save", ""},
        {"set", "", "int", "1"},
        {"get", ""},
        {"delete", ""},
    };
    for (const auto& args : cases) {
        // Run would append --save and a path, which would give the case ending in a bare --save
        // something to follow it.
        ToolResult result = RunWords(args);
        EXPECT_EQ(result.status, 2) << ::testing::PrintToString(args);
        EXPECT_NE(result.err.find("usage: brickhaul store"), std::string::npos)
            << ::testing::PrintToString(args);
        EXPECT_EQ(result.out, "");
    }
    EXPECT_TRUE(fs::is_empty(dir_.path()));
}

TEST_F(StoreToolTest, SaveOptionMayComeFirstOrJoinedAndDashDashEndsOptions) {
    EXPECT_EQ(RunWords({"--save", path_, "set", "a", "int", "1"}).status, 0);
    EXPECT_EQ(RunWords({"set", "--save=" + path_, "b", "int", "2"}).status, 0);
    // After -- the words are taken literally, so "--odd key" is the key and "--save" the value. In
    // the dump it comes first because '-' sorts before letters.
    EXPECT_EQ(RunWords({"set", "--save", path_, "--", "--odd key", "string", "--save"}).status, 0);
    EXPECT_EQ(Run({"dump"}).out, "--odd key\tstring\t--save\na\tint\t1\nb\tint\t2\n");
}

TEST_F(StoreToolTest, WithoutSaveOptionTheDefaultSaveFileIsUsed) {
    ScopedEnvironment dataHome("XDG_DATA_HOME", dir_.path().string());
    ASSERT_EQ(DataPaths::DefaultSavePath(), dir_.File("brickhaul/save.db"));
    EXPECT_EQ(RunWords({"set", "worldNum", "int", "3"}).status, 0);
    // Points Run at the default file, so the get below names it outright and shows that the set
    // without --save wrote there.
    path_ = DataPaths::DefaultSavePath();
    EXPECT_EQ(Run({"get", "worldNum"}).out, "3\n");
}

// Looking at a save must work where it cannot be written (a read-only folder, another user's save), so
// reading changes nothing, not even the journal mode of a file written by another program.
TEST_F(StoreToolTest, ReadingCommandsLeaveTheFileUnchanged) {
    // The file is made with SQLite directly, so that its journal mode is not one chosen by
    // PreferenceStore.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode = DELETE; CREATE TABLE preferences(key TEXT PRIMARY KEY NOT "
                           "NULL, type TEXT NOT NULL, value) WITHOUT ROWID; INSERT INTO preferences "
                           "VALUES('worldNum', 'int', 2)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    std::ifstream file(path_, std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(Run({"dump"}).out, "worldNum\tint\t2\n");
    EXPECT_EQ(Run({"get", "worldNum"}).out, "2\n");
    std::ifstream again(path_, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), before);
    // The save must be the only entry in the folder: no journal or other side file may be left
    // next to it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1);
}

TEST_F(StoreToolTest, ADamagedSaveIsMovedAsideAndReportedEmpty) {
    { std::ofstream(path_) << "this is not a database"; }
    ::testing::internal::CaptureStderr();
    // The notice about the moved file goes to the process's own stderr, not to the stream given to
    // the tool, hence the capture around this call.
    ToolResult result = Run({"dump"});
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(message.find(path_ + ".damaged-"), std::string::npos) << message;
}

// An absent value means the variable is unset, which is tried separately from one that is set but
// empty.
struct DataDirectoryCase {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::string expected;
};

TEST(DataPaths, FollowTheXdgDataHomeRules) {
    // Only an absolute XDG_DATA_HOME is followed; when it is unset, empty or relative, the folder
    // falls back to .local/share under HOME.
    const std::vector<DataDirectoryCase> cases = {
        {"/data/home", "/home/player", "/data/home/brickhaul"},
        {std::nullopt, "/home/player", "/home/player/.local/share/brickhaul"},
        {"", "/home/player", "/home/player/.local/share/brickhaul"},
        {"relative/dir", "/home/player", "/home/player/.local/share/brickhaul"},
    };
    for (const DataDirectoryCase& c : cases) {
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(DataPaths::DataDirectory(), c.expected);
        EXPECT_EQ(DataPaths::DefaultSavePath(), c.expected + "/save.db");
    }
}

TEST(DataPaths, WithoutHomeTheAccountsHomeDirectoryIsUsed) {
    ScopedEnvironment xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnvironment home("HOME", std::nullopt);
    // The account's home differs between machines, so only the shape of the path is checked:
    // absolute, with the usual ending.
    const std::string directory = DataPaths::DataDirectory();
    EXPECT_TRUE(directory.starts_with("/")) << directory;
    EXPECT_TRUE(directory.ends_with("/.local/share/brickhaul")) << directory;
}

}  // namespace
