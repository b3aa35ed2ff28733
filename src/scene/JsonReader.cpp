/*
 * Reads typed values out of a parsed JSON document and turns misfits into messages with file,
 * path, expectation and actual value. A reader is a light cursor: it points into the document and
 * shares the file name and the error list with the readers made from it, so the document and the
 * list must outlive them all. The ReadValue functions check kind and range before they write, and
 * a scalar that fails leaves its target as it was.
 */
#include "scene/JsonReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace {

constexpr size_t kQuotedTextLimit = 40;

// Decides whether a key can stand bare in a path: "floor_2" can, while "2nd", "odd key" and an
// empty key cannot. The casts matter because the character functions are undefined for negative
// char values.
bool IsIdentifier(std::string_view key) {
    if (key.empty() || std::isdigit(static_cast<unsigned char>(key.front())))
        return false;
    return std::all_of(key.begin(), key.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// A long text is cut at a character boundary, so that the message stays readable UTF-8.
std::string QuotedText(const std::string& text) {
    if (text.size() <= kQuotedTextLimit)
        return nlohmann::json(text).dump();
    size_t cut = kQuotedTextLimit;
    // UTF-8 continuation bytes have the form 10xxxxxx. If byte 40 is the second byte of a
    // character, the cut moves back to 39 and drops that character whole; dump() throws on a text
    // that ends in half a character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return nlohmann::json(text.substr(0, cut)).dump() + "...";
}

std::string Count(size_t count, std::string_view noun) {
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

std::string FormatNumber(double value) {
    // Whole values print without exponent or decimals, so 2147483647 stays exact where the
    // stream's six digits would give 2.14748e+09. The size bound keeps the cast within int64_t and
    // sends infinities to the stream.
    if (std::abs(value) < 1e15 && value == std::floor(value))
        return std::to_string(static_cast<int64_t>(value));
    std::ostringstream text;
    text << value;
    return text.str();
}

// Reads a number within both the content's limits and the range of the C++ type.
template <class Number>
void ReadNumber(const JsonReader& at, Number& target, const NumberLimits& limits) {
    constexpr bool integral = std::is_integral_v<Number>;
    // Narrows open limits to what the type can hold: an int32_t with no limits gets -2147483648 to
    // 2147483647 instead of the infinities, and the message then shows those bounds.
    const double min = std::max(limits.min, static_cast<double>(std::numeric_limits<Number>::lowest()));
    const double max = std::min(limits.max, static_cast<double>(std::numeric_limits<Number>::max()));
    const nlohmann::json& value = at.json();
    // An integer target rejects 3.0, because the parser stores it as a float; a float target
    // accepts both 3 and 3.0.
    const bool rightKind = integral ? value.is_number_integer() : value.is_number();
    if (rightKind) {
        const double number = value.get<double>();
        // The range is checked on the double before any narrowing, so the casts below cannot
        // overflow.
        if (number >= min && number <= max) {
            target = integral ? static_cast<Number>(value.get<int64_t>()) : static_cast<Number>(number);
            return;
        }
    }
    const std::string_view kind = integral ? "an integer" : "a number";
    at.Expected(std::string(kind)
                    .append(" from ")
                    .append(FormatNumber(min))
                    .append(" to ")
                    .append(FormatNumber(max)));
}

}  // namespace

JsonReader::JsonReader(const nlohmann::json& root, std::string file, ContentErrors& errors)
    : value_(&root),
      file_(std::make_shared<const std::string>(std::move(file))),
      path_("$"),
      errors_(&errors) {}

// Copying this reader carries over the shared file name and the error list; only the value pointer
// and the path change.
JsonReader JsonReader::Child(const nlohmann::json& value, std::string path) const {
    JsonReader child(*this);
    child.value_ = &value;
    child.path_ = std::move(path);
    return child;
}

JsonReader JsonReader::Member(std::string_view key) const {
    return Child(json().at(key), MemberPath(key));
}

std::string JsonReader::MemberPath(std::string_view key) const {
    if (!IsIdentifier(key))
        return path_ + MemberStep(key);
    // Plain names are the usual case, so their path is built in a single reserved string without
    // the temporaries of MemberStep.
    std::string path;
    path.reserve(path_.size() + 1 + key.size());
    return path.append(path_).append(1, '.').append(key);
}

std::string JsonReader::MemberStep(std::string_view key) {
    if (IsIdentifier(key))
        return "." + std::string(key);
    // dump() adds the quotes and escapes those inside the key, so "2nd" becomes ["2nd"].
    return "[" + nlohmann::json(std::string(key)).dump() + "]";
}

JsonReader JsonReader::Element(size_t index) const {
    const std::string number = std::to_string(index);
    std::string path;
    path.reserve(path_.size() + number.size() + 2);
    return Child(json().at(index), path.append(path_).append(1, '[').append(number).append(1, ']'));
}

void JsonReader::Expected(std::string_view expected) const {
    Expected(expected, Describe(json()));
}

void JsonReader::Expected(std::string_view expected, std::string_view got) const {
    errors_->Add(*file_, path_, expected, got);
}

// Must run after the fields have been read, as a key counts as known only once it was asked for.
// Optional keys absent from the object are in the list too, so the message names them as choices.
void JsonReader::Fields::ReportUnknownKeys() const {
    for (const auto& member : object_.json().items()) {
        if (std::find(asked_.begin(), asked_.end(), member.key()) != asked_.end())
            continue;
        std::string known;
        for (const auto& key : asked_)
            known += (known.empty() ? "" : ", ") + key;
        // The key itself is passed as what was found, since the fault lies in the name and not in
        // its value.
        object_.Member(member.key()).Expected("a known key (" + known + ")", QuotedText(member.key()));
    }
}

std::string JsonReader::Describe(const nlohmann::json& value) {
    if (value.is_string())
        return QuotedText(value.get_ref<const std::string&>());
    if (value.is_array())
        return value.empty() ? "an empty array" : "an array of " + Count(value.size(), "value");
    if (value.is_object())
        return value.empty() ? "an empty object" : "an object";
    // Only numbers, booleans and null normally get here, so a large container is not dumped into a
    // message.
    return value.dump();
}

void ReadValue(const JsonReader& at, bool& target) {
    if (at.json().is_boolean())
        target = at.json().get<bool>();
    else
        at.Expected("true or false");
}

void ReadValue(const JsonReader& at, std::string& target) {
    const nlohmann::json& value = at.json();
    if (value.is_string() && !value.get_ref<const std::string&>().empty())
        target = value.get<std::string>();
    else
        at.Expected("a non-empty string");
}

void ReadValue(const JsonReader& at, int32_t& target, const NumberLimits& limits) {
    ReadNumber(at, target, limits);
}

void ReadValue(const JsonReader& at, float& target, const NumberLimits& limits) {
    ReadNumber(at, target, limits);
}

void ReadValue(const JsonReader& at, glm::vec3& target, const NumberLimits& limits) {
    const nlohmann::json& value = at.json();
    // A wrong shape gives one error for the whole vector. With three elements, a bad one is
    // reported under its own path, such as "$.position[1]", and the other axes are still stored.
    if (!value.is_array() || value.size() != 3)
        return at.Expected("an array of 3 numbers");
    for (int axis = 0; axis < 3; ++axis)
        ReadValue(at.Element(static_cast<size_t>(axis)), target[axis], limits);
}
