#pragma once

#include <glm/vec3.hpp>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "scene/ContentErrors.h"

// The bounds of a number in content, both ends included.
struct NumberLimits {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();

    static NumberLimits AtLeast(double min) { return {min, std::numeric_limits<double>::infinity()}; }
    static NumberLimits Between(double min, double max) { return {min, max}; }
};

// The names an enumeration has in content; specialised per enumeration.
template <class E>
struct ContentEnum;

// One value of a parsed content file with its JSON path ("$.loot.catalogue[2].look"). Whatever does not
// fit is reported to ContentErrors and reading goes on, so that every problem of a file shows at once.
// Values are read by the ReadValue overloads: the basic ones below, and those of the content records.
class JsonReader {
  public:
    JsonReader(const nlohmann::json& root, std::string file, ContentErrors& errors);

    const nlohmann::json& json() const { return *value_; }
    const std::string& file() const { return *file_; }
    const std::string& path() const { return path_; }
    ContentErrors& errors() const { return *errors_; }

    // The member `key` of this object, or element `index` of this array; both must exist.
    JsonReader Member(std::string_view key) const;
    JsonReader Element(size_t index) const;
    // The step a member adds to a path: ".key", or ["odd key"] for a key that is not a plain name.
    static std::string MemberStep(std::string_view key);

    // Reports that this value is not what was expected; `got` describes the value unless given.
    void Expected(std::string_view expected) const;
    void Expected(std::string_view expected, std::string_view got) const;

    // The fields of one object. Every key read is remembered; the others are reported as unknown.
    class Fields {
      public:
        explicit Fields(const JsonReader& object) : object_(object) {}

        bool Has(std::string_view key) const { return object_.json().contains(key); }
        const JsonReader& object() const { return object_; }

        // Reads the member into `target` when present; `target` keeps its default otherwise.
        template <class T, class... Extra>
        void Optional(std::string_view key, T& target, const Extra&... extra) {
            asked_.emplace_back(key);
            const auto member = object_.json().find(key);
            if (member != object_.json().end())
                ReadValue(object_.Child(*member, object_.MemberPath(key)), target, extra...);
        }

        template <class T, class... Extra>
        void Required(std::string_view key, T& target, const Extra&... extra) {
            if (!Has(key))
                object_.Expected("a key \"" + std::string(key) + "\"", "an object without it");
            Optional(key, target, extra...);
        }

        void ReportUnknownKeys() const;

      private:
        const JsonReader& object_;
        std::vector<std::string> asked_;
    };

    // Reads an object field by field with `fill(Fields&)`.
    template <class Fill>
    void ReadObject(Fill&& fill) const {
        if (!json().is_object())
            return Expected("an object");
        Fields fields(*this);
        fill(fields);
        fields.ReportUnknownKeys();
    }

    // Calls `each(JsonReader)` for every element of an array.
    template <class Each>
    void ReadArray(Each&& each) const {
        if (!json().is_array())
            return Expected("an array");
        for (size_t index = 0; index < json().size(); ++index)
            each(Element(index));
    }

    // Calls `each(key, JsonReader)` for every member of an object whose keys are names chosen by content.
    template <class Each>
    void ReadMembers(Each&& each) const {
        if (!json().is_object())
            return Expected("an object");
        for (const auto& member : json().items())
            each(member.key(), Member(member.key()));
    }

    // How a value reads in a message: true, 12.5, "text", an array of 3 values, an object.
    static std::string Describe(const nlohmann::json& value);

  private:
    JsonReader Child(const nlohmann::json& value, std::string path) const;
    std::string MemberPath(std::string_view key) const;

    const nlohmann::json* value_;
    // Shared by every reader of the file: readers are made for each value read.
    std::shared_ptr<const std::string> file_;
    std::string path_;
    ContentErrors* errors_;
};

void ReadValue(const JsonReader& at, bool& target);
// Content texts are names and keys, so an empty text is an error.
void ReadValue(const JsonReader& at, std::string& target);
void ReadValue(const JsonReader& at, int32_t& target, const NumberLimits& limits = {});
void ReadValue(const JsonReader& at, float& target, const NumberLimits& limits = {});
// [x, y, z], each within `limits`.
void ReadValue(const JsonReader& at, glm::vec3& target, const NumberLimits& limits = {});

// A name listed by ContentEnum<E>.
template <class E>
requires std::is_enum_v<E>
void ReadValue(const JsonReader& at, E& target) {
    if (at.json().is_string()) {
        if (auto value = ContentEnum<E>::FromName(at.json().template get_ref<const std::string&>())) {
            target = *value;
            return;
        }
    }
    at.Expected(ContentEnum<E>::Expected());
}

template <class T, class... Extra>
void ReadValue(const JsonReader& at, std::vector<T>& target, const Extra&... extra) {
    target.clear();
    at.ReadArray([&](const JsonReader& element) { ReadValue(element, target.emplace_back(), extra...); });
}

template <class T, class... Extra>
void ReadValue(const JsonReader& at, std::map<std::string, T>& target, const Extra&... extra) {
    target.clear();
    at.ReadMembers(
        [&](const std::string& key, const JsonReader& member) { ReadValue(member, target[key], extra...); });
}

template <class T, class... Extra>
void ReadValue(const JsonReader& at, std::optional<T>& target, const Extra&... extra) {
    ReadValue(at, target.emplace(), extra...);
}
