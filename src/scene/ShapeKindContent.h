#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scene/JsonReader.h"
#include "scene/ShapeKind.h"

// Shapes are named "box", "sphere", "capsule", "cylinder" and "cone" in content.
template <>
struct ContentEnum<ShapeKind> {
    static std::optional<ShapeKind> FromName(std::string_view name);
    static std::string Expected();
};
