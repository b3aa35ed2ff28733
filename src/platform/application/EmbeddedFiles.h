#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files compiled into the binary: the default content folder and the interface fonts.
class EmbeddedFiles {
  public:
    // The bytes of the file at `path` (relative to the content folder), or nothing.
    static std::optional<std::string_view> Find(std::string_view path);
    // Every embedded path that starts with `prefix`, sorted.
    static std::vector<std::string> List(std::string_view prefix);
};
