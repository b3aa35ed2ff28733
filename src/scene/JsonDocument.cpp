#include "scene/JsonDocument.h"

#include <utility>

#include "scene/JsonReader.h"

namespace {

using Json = nlohmann::json;

// Builds the document from the parser's events and notes repeated keys as they come. Paths are made
// only for a repeated key, from the open containers, so that a clean file costs no path text.
class DocumentBuilder : public nlohmann::json_sax<Json> {
  public:
    explicit DocumentBuilder(JsonDocument& document) : document_(document) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(Json::value_t::object); }
    bool key(string_t& key) override;
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::value_t::array); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override;

  private:
    // An open object or array, with the member of an object that the next value fills.
    struct Level {
        Json* container = nullptr;
        Json* member = nullptr;
        const std::string* key = nullptr;
    };

    template <class Value>
    bool Put(Value&& value) {
        Place(Json(std::forward<Value>(value)));
        return true;
    }
    Json& Place(Json&& value);
    bool Open(Json::value_t kind) {
        levels_.push_back({&Place(Json(kind))});
        return true;
    }
    bool Close() {
        levels_.pop_back();
        return true;
    }
    std::string PathOf(const std::string& key) const;

    JsonDocument& document_;
    std::vector<Level> levels_;
};

Json& DocumentBuilder::Place(Json&& value) {
    if (levels_.empty()) {
        document_.value = std::move(value);
        return document_.value;
    }
    Level& level = levels_.back();
    if (level.container->is_array()) {
        auto& array = level.container->get_ref<Json::array_t&>();
        array.push_back(std::move(value));
        return array.back();
    }
    *level.member = std::move(value);
    return *level.member;
}

// Of two equal keys the later value stays, as in a document parsed without this builder.
bool DocumentBuilder::key(string_t& key) {
    Level& level = levels_.back();
    auto [member, isNew] = level.container->get_ref<Json::object_t&>().try_emplace(std::move(key));
    if (!isNew)
        document_.duplicateKeys.push_back(PathOf(member->first));
    level.member = &member->second;
    level.key = &member->first;
    return true;
}

// An open container is the last element of an enclosing array, or the member being read of an
// enclosing object.
std::string DocumentBuilder::PathOf(const std::string& key) const {
    std::string path = "$";
    for (size_t index = 0; index + 1 < levels_.size(); ++index) {
        const Level& outer = levels_[index];
        if (outer.container->is_array())
            path += "[" + std::to_string(outer.container->size() - 1) + "]";
        else
            path += JsonReader::MemberStep(*outer.key);
    }
    return path + JsonReader::MemberStep(key);
}

// The parser's explanation without its exception tag: "parse error at line 3, column 5: ...".
bool DocumentBuilder::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    const std::string message = error.what();
    const size_t tagEnd = message.find("] ");
    document_.error = tagEnd == std::string::npos ? message : message.substr(tagEnd + 2);
    return false;
}

}  // namespace

JsonDocument JsonDocument::Parse(std::string_view text) {
    JsonDocument document;
    DocumentBuilder builder(document);
    Json::sax_parse(text.begin(), text.end(), &builder);
    return document;
}
