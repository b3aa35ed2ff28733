#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scene/JsonReader.h"
#include "scene/WorldContent.h"

// Behaviours are named "spin", "bob", "pulse", "fadeNear", "move", "show" and "hide" in content.
template <>
struct ContentEnum<PropBehaviourContent::Kind> {
    static std::optional<PropBehaviourContent::Kind> FromName(std::string_view name);
    static std::string Expected();
};

// One behaviour of a prop: its "kind" and the keys that kind takes.
void ReadValue(const JsonReader& at, PropBehaviourContent& target);
// A prop's behaviours; those that move or hide its shape need a prop that is not solid, whose collider
// would otherwise stay behind where the shape was.
void ReadPropBehaviours(JsonReader::Fields& in, PropContent& target);
