#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A content file's text parsed in one pass: the document, every key given twice in one object (which a
// parsed document cannot show: its object keeps only the last) and, for a text that is not JSON, the
// parser's explanation.
struct JsonDocument {
    nlohmann::json value;
    // The paths of the repeated keys, in text order ("$.rooms[0].floors").
    std::vector<std::string> duplicateKeys;
    // "parse error at line 3, column 5: ..."; set, the value is incomplete.
    std::optional<std::string> error;

    static JsonDocument Parse(std::string_view text);
};
