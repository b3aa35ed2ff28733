/*
 * Hands back a value only when there is one to apply, remembering in `outOfDist` and
 * `latchedEdge_` which edge's value was given last.
 */
#include "components/DistanceFade.h"

std::optional<float> DistanceFade::Follow(float distance, float nearEdge, float farEdge, float nearValue,
                                          float farValue) {
    if (distance > farEdge)
        return Latch(Edge::Far, farValue);
    if (distance < nearEdge)
        return Latch(Edge::Near, nearValue);
    // Exactly on an edge an existing latch stands; without one the fraction below comes out as 0
    // or 1.
    if (nearEdge < distance && distance < farEdge)
        outOfDist = false;
    // An empty range has no inside: only its edges apply.
    if (outOfDist || !(farEdge > nearEdge))
        return std::nullopt;
    // With edges 2 and 10, a distance of 4 gives 0.25.
    return (distance - nearEdge) / (farEdge - nearEdge);
}

std::optional<float> DistanceFade::Latch(Edge edge, float value) {
    if (outOfDist && latchedEdge_ == edge)
        return std::nullopt;
    outOfDist = true;
    latchedEdge_ = edge;
    return value;
}
