/*
 * Converts events to single JSON lines and back. Both directions share one table of kind names, so
 * a kind written can be read again. Writing leaves out an empty name and a zero amount or level,
 * and reading restores them as the struct's defaults. Reading either yields a whole event or
 * nothing.
 */
#include "app/AutoplayEvent.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

namespace {

using Kind = AutoplayEvent::Kind;

// A new kind needs an entry here and a larger array size; without one NameOf writes an empty name,
// which KindNamed then rejects.
constexpr std::array<std::pair<Kind, const char*>, 7> kKindNames = {{
    {Kind::World, "world"},
    {Kind::Room, "room"},
    {Kind::Death, "death"},
    {Kind::Earn, "earn"},
    {Kind::Spend, "spend"},
    {Kind::Upgrade, "upgrade"},
    {Kind::Hat, "hat"},
}};

const char* NameOf(Kind kind) {
    for (const auto& [each, name] : kKindNames)
        if (each == kind)
            return name;
    return "";
}

std::optional<Kind> KindNamed(const std::string& name) {
    for (const auto& [kind, each] : kKindNames)
        if (name == each)
            return kind;
    return std::nullopt;
}

// Seconds to the millisecond keep the lines short and the same on every machine.
double Milliseconds(double seconds) {
    // For example, 6.30049 becomes 6.3, so an event read back can differ from the original in its
    // time.
    return std::round(seconds * 1000.0) / 1000.0;
}

// Reads an optional field into `into`; false when it is there with the wrong type.
template <class T>
bool ReadField(const nlohmann::json& object, const char* key,
               bool (nlohmann::json::*hasType)() const noexcept, T& into) {
    const auto field = object.find(key);
    if (field == object.end())
        return true;
    // A missing key leaves the default in place and counts as success; only a wrong type fails.
    if (!((*field).*hasType)())
        return false;
    into = field->get<T>();
    return true;
}

}  // namespace

std::string AutoplayEvent::ToJsonLine() const {
    // The ordered JSON type keeps the keys as inserted, where the plain one would sort them.
    nlohmann::ordered_json line = {{"t", Milliseconds(time)}, {"event", NameOf(kind)}, {"world", world}};
    if (!name.empty())
        line["name"] = name;
    if (amount != 0)
        line["amount"] = amount;
    if (level != 0)
        line["level"] = level;
    return line.dump();
}

std::optional<AutoplayEvent> AutoplayEvent::FromJsonLine(const std::string& line) {
    // With exceptions turned off, broken text gives a discarded value, which is not an object and
    // so ends at the next check.
    const nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    const auto time = object.find("t");
    const auto kindName = object.find("event");
    if (time == object.end() || !time->is_number() || kindName == object.end() || !kindName->is_string())
        return std::nullopt;
    const std::optional<Kind> kind = KindNamed(kindName->get<std::string>());
    if (!kind || !std::isfinite(time->get<double>()))
        return std::nullopt;
    AutoplayEvent event{.time = time->get<double>(), .kind = *kind};
    // The unsigned test on amount turns away negative and fractional numbers, and one bad field
    // rejects the line.
    const bool fieldsRead = ReadField(object, "world", &nlohmann::json::is_number_integer, event.world) &&
                            ReadField(object, "name", &nlohmann::json::is_string, event.name) &&
                            ReadField(object, "amount", &nlohmann::json::is_number_unsigned, event.amount) &&
                            ReadField(object, "level", &nlohmann::json::is_number_integer, event.level);
    return fieldsRead ? std::optional(event) : std::nullopt;
}
