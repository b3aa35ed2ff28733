/*
 * Gives one way to read and list content whether it is embedded in the binary or lies in a folder
 * on disk. An empty folder_ selects the embedded files in each method. Failures come back as
 * nothing or an empty list, so callers need no handling of filesystem exceptions for missing
 * files.
 */
#include "scene/ContentSource.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/application/EmbeddedFiles.h"

namespace {
// With prefix "worlds/" and extension ".json", "worlds/1.json" passes, "worlds/old/1.json" fails
// on the second slash, and "worlds/.json" fails because nothing stands before the extension.
bool IsDirectlyInside(std::string_view relative, std::string_view prefix, std::string_view extension) {
    if (!relative.starts_with(prefix))
        return false;
    const std::string_view name = relative.substr(prefix.size());
    return name.find('/') == std::string_view::npos && name.size() > extension.size() &&
           name.ends_with(extension);
}
}  // namespace

ContentSource ContentSource::Embedded() {
    return ContentSource(std::nullopt);
}

ContentSource ContentSource::Folder(std::filesystem::path folder) {
    return ContentSource(std::move(folder));
}

std::optional<std::string> ContentSource::Read(const std::string& relative) const {
    if (!folder_) {
        if (auto bytes = EmbeddedFiles::Find(relative))
            return std::string(*bytes);
        return std::nullopt;
    }
    const std::filesystem::path path = *folder_ / relative;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // An empty file sets the fail bit on bytes, not on file, so it is returned as an empty string
    // rather than as nothing.
    if (!file)
        return std::nullopt;
    return bytes.str();
}

std::vector<std::string> ContentSource::List(const std::string& folder, std::string_view extension) const {
    const std::string prefix = folder + "/";
    std::vector<std::string> found;
    if (!folder_) {
        for (const std::string& path : EmbeddedFiles::List(prefix)) {
            if (IsDirectlyInside(path, prefix, extension))
                found.push_back(path);
        }
        return found;
    }
    // A folder that cannot be opened sets error, so the loop never starts and the list is empty.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(*folder_ / folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string relative = prefix + entry->path().filename().string();
        // Kept apart from error, so an entry whose type cannot be read is skipped without ending
        // the walk.
        std::error_code typeError;
        if (entry->is_regular_file(typeError) && IsDirectlyInside(relative, prefix, extension))
            found.push_back(relative);
    }
    // Directory iteration has no specified order.
    std::sort(found.begin(), found.end());
    return found;
}

std::string ContentSource::DisplayName(const std::string& relative) const {
    return ((folder_ ? *folder_ : std::filesystem::path("content")) / relative).string();
}
