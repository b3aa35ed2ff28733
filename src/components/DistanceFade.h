#pragma once

#include <optional>

// Fades a value with a distance: inside (near, far) the value is the distance's fraction of the range;
// beyond either edge the edge's value is applied once and then held (latched) until the distance comes
// back inside. A jump from one side of the range to the other within a frame applies the other edge's
// value, so a latched value never stays stuck at the wrong end.
class DistanceFade {
  public:
    bool outOfDist = false;

    // The value to apply at `distance`, or nothing when the latched value stands.
    std::optional<float> Follow(float distance, float nearEdge, float farEdge, float nearValue,
                                float farValue);
    void Unlatch() { outOfDist = false; }

  private:
    enum class Edge { Near, Far };
    std::optional<float> Latch(Edge edge, float value);
    Edge latchedEdge_ = Edge::Near;
};
