/*
 * Runs one store command: the words are parsed into an invocation and matched against a table, and
 * only then is the store opened, the command run and the store closed. A wrong option, command or
 * word count therefore ends with the usage before the store is opened, while set judges its TYPE
 * and VALUE afterwards. The handlers work on the global PreferenceStore, so they may run only
 * between opening and closing. Results go to out, messages to err.
 */
#include "app/StoreTool.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "app/WholeNumber.h"
#include "platform/store/DataPaths.h"
#include "platform/store/PreferenceStore.h"

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kWrongArguments = 2;

void PrintUsage(std::ostream& err) {
    err << "usage: brickhaul store COMMAND [--save PATH]\n"
           "  dump                list every key as key<TAB>type<TAB>value, sorted by key\n"
           "  get KEY             print the value of KEY (exit status 1 when it is missing)\n"
           "  set KEY TYPE VALUE  store VALUE under KEY; TYPE is int, float or string\n"
           "  delete KEY          remove KEY\n"
           "  --save PATH         the save file (default "
        << DataPaths::DefaultSavePath()
        << ")\n"
           "  --                  ends the options, for keys that start with --\n"
           "dump writes backslash, tab, newline and carriage return inside keys and values as \\\\, \\t, "
           "\\n, \\r.\n"
           "Edit a save only while the game is not running: the game keeps its own copy of every key.\n";
}

// Parse hands this on only with at least one word, a non-empty path and no empty words[1].
struct Invocation {
    std::string savePath = DataPaths::DefaultSavePath();
    std::vector<std::string> words;  // the command and its arguments
};

// Options may stand before, between or after the words, and a later --save replaces an earlier
// one. Nothing comes back for an unknown option or a --save at the very end.
std::optional<Invocation> Parse(const std::vector<std::string>& args) {
    Invocation invocation;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A value such as -5 has a single dash and passes as a word; a key like --x needs a --
        // before it.
        if (optionsEnded || !arg.starts_with("--")) {
            invocation.words.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--save" && i + 1 < args.size()) {
            invocation.savePath = args[++i];
        } else if (arg.starts_with("--save=")) {
            invocation.savePath = arg.substr(std::string("--save=").size());
        } else {
            return std::nullopt;
        }
    }
    // No key of a save is empty, so an empty KEY is a mistake in the command.
    const bool emptyKey = invocation.words.size() > 1 && invocation.words[1].empty();
    // Only words[1] is tested for emptiness, so set can still store an empty string as its VALUE.
    if (invocation.words.empty() || invocation.savePath.empty() || emptyKey) {
        return std::nullopt;
    }
    return invocation;
}

// Tabs and line breaks would split a dump line, so they and the backslash are written as escapes.
std::string Escaped(const std::string& text) {
    // Doubling the backslash keeps the output unambiguous: a real tab becomes \t, while a
    // backslash followed by the letter t becomes \\t.
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::optional<StoreEntry> FindEntry(const std::string& key) {
    std::vector<StoreEntry> entries = PreferenceStore::Entries();
    auto found =
        std::find_if(entries.begin(), entries.end(), [&](const StoreEntry& e) { return e.key == key; });
    // The entry is copied into the result, since the local list is gone after the return.
    return found == entries.end() ? std::nullopt : std::optional(*found);
}

// Set and Delete finish here, so they report success only once the change has been saved.
int SaveChanges(const Invocation& invocation, std::ostream& err) {
    if (PreferenceStore::Save()) {
        return kDone;
    }
    err << "could not write the save file " << invocation.savePath << "\n";
    return kFailed;
}

int Dump(const Invocation&, std::ostream& out, std::ostream&) {
    for (const StoreEntry& entry : PreferenceStore::Entries()) {
        out << Escaped(entry.key) << '\t' << entry.type << '\t' << Escaped(entry.value) << '\n';
    }
    return kDone;
}

// Prints the value raw, unlike Dump, so tabs and line breaks in it come out as they are.
int Get(const Invocation& invocation, std::ostream& out, std::ostream& err) {
    const std::string& key = invocation.words[1];
    std::optional<StoreEntry> entry = FindEntry(key);
    if (!entry) {
        err << "no key \"" << key << "\" in " << invocation.savePath << "\n";
        return kFailed;
    }
    out << entry->value << '\n';
    return kDone;
}

// Each refusal returns before anything is put in the store, so a bad type or value leaves the key
// as it was.
int Set(const Invocation& invocation, std::ostream&, std::ostream& err) {
    const std::string& key = invocation.words[1];
    const std::string& type = invocation.words[2];
    const std::string& text = invocation.words[3];
    if (type == "string") {
        PreferenceStore::SetString(key, text);
    } else if (type == "int") {
        // The whole text must be a number in range: 12x, 1.5 and 2147483648 are all refused.
        std::optional<int32_t> number = WholeNumber<int32_t>(text);
        if (!number) {
            err << "\"" << text << "\" is not a 32-bit integer\n";
            return kWrongArguments;
        }
        PreferenceStore::SetInt(key, *number);
    } else if (type == "float") {
        std::optional<float> number = WholeNumber<float>(text);
        // Parsing alone accepts inf and nan, which is why finiteness is tested as well.
        if (!number || !std::isfinite(*number)) {
            err << "\"" << text << "\" is not a finite 32-bit float\n";
            return kWrongArguments;
        }
        PreferenceStore::SetFloat(key, *number);
    } else {
        err << "unknown type \"" << type << "\": use int, float or string\n";
        return kWrongArguments;
    }
    return SaveChanges(invocation, err);
}

int Delete(const Invocation& invocation, std::ostream&, std::ostream& err) {
    const std::string& key = invocation.words[1];
    // Asked first so that a missing key gives status 1 and no save is made.
    if (!PreferenceStore::HasKey(key)) {
        err << "no key \"" << key << "\" in " << invocation.savePath << "\n";
        return kFailed;
    }
    PreferenceStore::DeleteKey(key);
    return SaveChanges(invocation, err);
}

// What a command does to the save file: reading works on a read-only file, and only set creates one.
enum class FileUse { Reads, Changes, Creates };

struct Command {
    const char* name;
    size_t argumentCount;
    FileUse fileUse;
    int (*run)(const Invocation&, std::ostream& out, std::ostream& err);
};

constexpr Command kCommands[] = {
    {"dump", 0, FileUse::Reads, Dump},
    {"get", 1, FileUse::Reads, Get},
    {"set", 3, FileUse::Creates, Set},
    {"delete", 1, FileUse::Changes, Delete},
};

// The word count must match as well as the name, so get without a KEY finds nothing. The handlers
// rely on this when they index their words without a check.
const Command* FindCommand(const Invocation& invocation) {
    for (const Command& command : kCommands) {
        if (invocation.words[0] == command.name && invocation.words.size() == command.argumentCount + 1) {
            return &command;
        }
    }
    return nullptr;
}

// Reading leaves the file untouched, so that a save in a read-only folder can be looked at; only a file
// that cannot be read that way is opened as the game opens it, which moves a damaged file aside.
bool OpenStore(const Command& command, const Invocation& invocation) {
    if (command.fileUse == FileUse::Reads && PreferenceStore::OpenReadOnly(invocation.savePath))
        return true;
    PreferenceStore::Open(invocation.savePath);
    // Right after opening nothing is pending, so a failed save means the file could not be used.
    return PreferenceStore::Save();
}

int RunOnStore(const Command& command, const Invocation& invocation, std::ostream& out, std::ostream& err) {
    std::error_code error;
    // Commands that do not create a save stop here, so a mistyped path is reported instead of
    // opened. The path :memory: is let through without looking for a file. With the error argument
    // exists does not throw; a path it cannot examine counts as missing.
    if (command.fileUse != FileUse::Creates && invocation.savePath != ":memory:" &&
        !std::filesystem::exists(invocation.savePath, error)) {
        err << "no save file at " << invocation.savePath << "\n";
        return kFailed;
    }
    int status = kFailed;
    if (OpenStore(command, invocation)) {
        status = command.run(invocation, out, err);
    } else {
        err << "could not open the save file " << invocation.savePath << "\n";
    }
    // Reached after a failed opening or a failed command too, so the store is closed on each path
    // that tried to open it.
    PreferenceStore::Close();
    return status;
}

}  // namespace

int StoreTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::optional<Invocation> invocation = Parse(args);
    // A null command stands for both arguments that did not parse and words that match no command;
    // either way the usage is printed.
    const Command* command = invocation ? FindCommand(*invocation) : nullptr;
    if (!command) {
        PrintUsage(err);
        return kWrongArguments;
    }
    return RunOnStore(*command, *invocation, out, err);
}
