/*
 * Stores named float properties and derives the drawn colour from them.
 */
#include "platform/render/Material.h"

#include "platform/math/MathUtil.h"

void Material::SetFloat(std::string_view name, float value) {
    // The map's std::less<> accepts the view directly; a string is built just for a new name.
    auto found = floats_.find(name);
    if (found != floats_.end()) {
        found->second = value;
    } else {
        floats_.emplace(std::string(name), value);
    }
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto found = floats_.find(name);
    return found == floats_.end() ? fallback : found->second;
}

bool Material::HasProperty(std::string_view name) const {
    return floats_.find(name) != floats_.end();
}

glm::vec4 Material::shadedColor() const {
    glm::vec4 shaded = color;
    // Alpha 0.8 with "_Alpha" 0.5 gives 0.4.
    shaded.a = MathUtil::Clamp01(shaded.a * GetFloat(kAlpha, 1.0f));
    return shaded;
}
