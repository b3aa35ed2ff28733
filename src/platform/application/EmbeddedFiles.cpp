/*
 * Looks files up in a sorted map from path to bytes that is defined elsewhere. The results of Find
 * are views into the table's bytes, while List returns copies of the paths.
 */
#include "platform/application/EmbeddedFiles.h"

#include <map>

namespace EmbeddedFilesTable {
const std::map<std::string, std::string_view, std::less<>>& Files();
}

std::optional<std::string_view> EmbeddedFiles::Find(std::string_view path) {
    const auto& files = EmbeddedFilesTable::Files();
    // The map's transparent comparison accepts a string_view, so no temporary string is built for
    // the lookup.
    auto found = files.find(path);
    if (found == files.end())
        return std::nullopt;
    return found->second;
}

std::vector<std::string> EmbeddedFiles::List(std::string_view prefix) {
    std::vector<std::string> paths;
    // The map iterates in key order, which is what makes the list sorted. Every path is tested,
    // and an empty prefix matches them all.
    for (const auto& [path, bytes] : EmbeddedFilesTable::Files()) {
        if (path.starts_with(prefix))
            paths.push_back(path);
    }
    return paths;
}
