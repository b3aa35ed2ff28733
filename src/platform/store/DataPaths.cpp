#include "platform/store/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// An environment variable's value, or the empty string when it is unset.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// $HOME, or the account's home directory when HOME is unset.
std::string HomeDirectory() {
    std::string home = Environment("HOME");
    if (home.empty()) {
        const passwd* account = getpwuid(getuid());
        home = account && account->pw_dir ? account->pw_dir : ".";
    }
    return home;
}

}  // namespace

std::string DataPaths::DataDirectory() {
    // Only an absolute XDG_DATA_HOME counts; a relative one is ignored, as the XDG base directory rules say.
    std::string dataHome = Environment("XDG_DATA_HOME");
    if (dataHome.empty() || dataHome.front() != '/') {
        dataHome = HomeDirectory() + "/.local/share";
    }
    return dataHome + "/brickhaul";
}

std::string DataPaths::DefaultSavePath() {
    return DataDirectory() + "/save.db";
}
