#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <string_view>

// How a mesh is painted: a base colour (alpha below 1 draws it see-through), an outline and named float
// properties. The standard toon shader reads these properties:
//   "_FillAmount" 0..1: hides the part of the mesh beyond that fraction of its local x range -0.5..0.5
//                 (a quad then works as a fill bar); 1 when unset.
//   "_Emission"   0..1: blends the shaded colour towards the flat, unlit colour; 0 when unset.
//   "_Alpha"      multiplies the colour's alpha; 1 when unset.
// Other names are kept for game code (a shader value that a component fades, say) and ignored by drawing.
class Material {
  public:
    static constexpr const char* kFillAmount = "_FillAmount";
    static constexpr const char* kEmission = "_Emission";
    static constexpr const char* kAlpha = "_Alpha";

    Material() = default;
    explicit Material(glm::vec4 color, float outlineWidth = 0.0f)
        : color(color), outlineWidth(outlineWidth) {}

    glm::vec4 color{1.0f};
    // Outline thickness in reference pixels (a 960-pixel-high screen); 0 draws no outline.
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{0.2f, 0.17f, 0.27f, 1.0f};

    void SetFloat(std::string_view name, float value);
    // The property's value, or `fallback` when it was never set.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    bool HasProperty(std::string_view name) const;
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

    // The colour drawing uses: `color` with "_Alpha" applied.
    glm::vec4 shadedColor() const;
    bool isTransparent() const { return shadedColor().a < 1.0f; }

  private:
    std::map<std::string, float, std::less<>> floats_;
};
