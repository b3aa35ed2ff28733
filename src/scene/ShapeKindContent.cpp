/*
 * Translates shape names in content to ShapeKind values through one small table, and supplies the
 * wording that describes the accepted names.
 */
#include "scene/ShapeKindContent.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, ShapeKind>, 5> kNames = {{
    {"box", ShapeKind::Box},
    {"sphere", ShapeKind::Sphere},
    {"capsule", ShapeKind::Capsule},
    {"cylinder", ShapeKind::Cylinder},
    {"cone", ShapeKind::Cone},
}};

}  // namespace

// The match is exact and case-sensitive: "box" is found, "Box" gives nullopt.
std::optional<ShapeKind> ContentEnum<ShapeKind>::FromName(std::string_view name) {
    for (const auto& [shapeName, shape] : kNames) {
        if (shapeName == name)
            return shape;
    }
    return std::nullopt;
}

// Written out by hand, so a name added to the table must be added here too.
std::string ContentEnum<ShapeKind>::Expected() {
    return "a shape name (box, sphere, capsule, cylinder, cone)";
}
