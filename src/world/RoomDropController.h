#pragma once

#include <functional>
#include <vector>

#include "platform/math/AnimationCurve.h"
#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"
#include "platform/objects/WeakRef.h"

class Room;
class Transform;

// Brings an opened room's fixed pieces in one after another: each is hidden, then released at a steady
// rhythm, slides vertically into its place within dropTime and, if it came from above, squashes along
// its local z. Several rooms may drop at once, each in its own routine.
class RoomDropController : public Component, public SingleInstance<RoomDropController> {
  public:
    // A shorter release interval counts as this one, so that a zero in content releases all at once.
    static constexpr float kShortestAddDelay = 0.0001f;

    float dropStartHeight = 6.0f;
    float dropTime = 0.35f;
    float dropItemsAddDelay = 0.025f;  // greater than 0; quick, so that a large room is in within seconds
    float scalePower = 0.3f;
    float scaleTime = 0.25f;
    AnimationCurve scaleCurve{
        {{0.0f, 0.0f, 0.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, 0.0f}}};

    void Awake() override;

    void DropRoom(std::vector<Transform*> transforms, Room& room, std::function<void()> onFinishDrop);
    Routine DropRoutine(std::vector<Transform*> transforms, WeakRef<Room> room,
                        std::function<void()> onFinishDrop);
};
