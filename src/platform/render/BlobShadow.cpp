/*
 * Turns an object's height above a set ground level into at most one flat shadow in the render
 * list.
 */
#include "platform/render/BlobShadow.h"

#include <algorithm>

#include "platform/render/RenderList.h"
#include "platform/ui/FieldPanel.h"

namespace {
// Keeps the disc just above the floor so that it never flickers into it.
constexpr float kLift = 0.015f;
}  // namespace

void BlobShadow::CollectInto(RenderList& list) const {
    const glm::vec3 position = transform().position();
    const float height = position.y - groundHeight;
    // 1 at or below the ground, 0 from fadeHeight up; a non-positive fadeHeight turns fading off
    // and avoids the division.
    const float nearness = fadeHeight > 0.0f ? std::clamp(1.0f - height / fadeHeight, 0.0f, 1.0f) : 1.0f;
    if (nearness <= 0.0f || radius <= 0.0f)
        return;
    // With the default fields, a height of 1.5 gives nearness 0.5, size 0.5 * 0.8 = 0.4 and alpha
    // 0.42 * 0.5 = 0.21.
    const float size = radius * (0.6f + 0.4f * nearness);
    list.AddShadow({{position.x, groundHeight + kLift, position.z},
                    {size, 0.0f, 0.0f},
                    {0.0f, 0.0f, size},
                    {color, std::clamp(opacity, 0.0f, 1.0f) * nearness}});
}

void BlobShadow::Inspect(FieldPanel& inspector) {
    inspector.Float("radius", radius);
    inspector.Float("opacity", opacity);
    inspector.Float("ground height", groundHeight);
}
