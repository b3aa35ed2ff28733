#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

// Finds keys given twice in one object of a JSON text, which a parsed document cannot show: its
// object keeps only the last. Each is listed by its JSON path ("$.rooms[0].floors").
class DuplicateKeyFinder : public nlohmann::json_sax<nlohmann::json> {
  public:
    // The paths of every repeated key of `text`, in text order; the text must be valid JSON.
    static std::vector<std::string> Find(const std::string& text);

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Enter(false); }
    bool key(string_t& key) override;
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(true); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    // One open object or array. Only its own step of the path is kept, so that deep nesting costs
    // memory in proportion to its depth.
    struct Level {
        std::string step;  // ".key", "[\"odd key\"]" or "[3]"; empty for the top level
        bool isArray = false;
        size_t nextIndex = 0;
        std::string currentKey;
        std::set<std::string> keys;
    };

    bool Value();
    bool Enter(bool isArray);
    bool Leave();
    // The path step of the value that starts now inside the innermost level.
    std::string NextStep();
    std::string PathTo(const std::string& lastStep) const;

    std::vector<Level> levels_;
    std::vector<std::string> duplicates_;
};
