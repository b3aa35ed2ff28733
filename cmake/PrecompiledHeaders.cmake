# The standard and glm headers that most sources include, compiled once per target instead of once per
# source. Only stable library headers belong here: a project header would rebuild every source on change.
set(BRICKHAUL_PRECOMPILED_HEADERS
    <algorithm>
    <array>
    <cmath>
    <cstdint>
    <functional>
    <limits>
    <map>
    <memory>
    <optional>
    <string>
    <string_view>
    <unordered_map>
    <utility>
    <vector>
    <glm/geometric.hpp>
    <glm/gtc/quaternion.hpp>
    <glm/mat4x4.hpp>
    <glm/vec2.hpp>
    <glm/vec3.hpp>
    <glm/vec4.hpp>)
