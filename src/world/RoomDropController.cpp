/*
 * Animates a list of pieces into place in one coroutine per call. It first records every piece's
 * resting height and scale, then hides them all, then releases them in list order as time passes.
 * A released piece slides to its height and then runs through its scale phase; the callback fires
 * after the loop, at once for an empty list.
 */
#include "world/RoomDropController.h"

#include <algorithm>
#include <utility>

#include "platform/time/Time.h"
#include "world/Room.h"

namespace {

// What one drop keeps per piece.
struct PieceDrop {
    float fallTime = 0.0f;
    // Counts up towards the controller's duration of the same name.
    float scaleTime = 0.0f;
    float startScaleZ = 1.0f;
    float targetHeight = 0.0f;
    float startHeight = 0.0f;
};

void SetHeight(Transform& piece, float height) {
    glm::vec3 position = piece.position();
    position.y = height;
    piece.SetPosition(position);
}

}  // namespace

void RoomDropController::Awake() {
    RegisterInstance();
}

void RoomDropController::DropRoom(std::vector<Transform*> transforms, Room& room,
                                  std::function<void()> onFinishDrop) {
    StartCoroutine(DropRoutine(std::move(transforms), &room, std::move(onFinishDrop)));
}

// The routine owns its copy of the list, so Room::RemoveFromRoomDrop does not change a drop under
// way. The room is read only before the first wait.
Routine RoomDropController::DropRoutine(std::vector<Transform*> transforms, WeakRef<Room> room,
                                        std::function<void()> onFinishDrop) {
    const size_t count = transforms.size();
    const int32_t bottomDrops = room ? room->bottomDropsCount : 0;
    std::vector<PieceDrop> pieces(count);
    for (size_t i = 0; i < count; ++i) {
        PieceDrop& piece = pieces[i];
        piece.targetHeight = transforms[i]->position().y;
        // The first `bottomDropsCount` pieces rise from below and the rest fall: with a resting
        // height of 2 and a start height of 6, they begin at -4 or at 8. If the room is gone the
        // count is 0 and all fall.
        bool fromBelow = static_cast<int64_t>(i) < bottomDrops;
        piece.startHeight = piece.targetHeight + (fromBelow ? -dropStartHeight : dropStartHeight);
        piece.startScaleZ = transforms[i]->localScale().z;
    }
    for (Transform* piece : transforms)
        piece->gameObject->SetActive(false);

    float elapsed = 0.0f;
    size_t finished = 0;
    while (finished < count) {
        const float deltaTime = Time::deltaTime();
        elapsed += deltaTime;
        // Pieces are released by total time, not one per frame, so a slow frame releases several:
        // at 0.11 s with a delay of 0.025, four are out.
        const size_t released =
            std::min(static_cast<size_t>(elapsed / std::max(dropItemsAddDelay, kShortestAddDelay)), count);
        const size_t firstUnfinished = finished;
        for (size_t i = firstUnfinished; i < released; ++i) {
            PieceDrop& piece = pieces[i];
            Transform& pieceTransform = *transforms[i];
            if (piece.fallTime < dropTime) {
                piece.fallTime += deltaTime;
                pieceTransform.gameObject->SetActive(true);
                // The clamp keeps a long frame from carrying the piece past its place.
                float t = std::clamp(piece.fallTime / dropTime, 0.0f, 1.0f);
                SetHeight(pieceTransform, piece.startHeight + (piece.targetHeight - piece.startHeight) * t);
                if (piece.fallTime >= dropTime)
                    piece.scaleTime += piece.fallTime - dropTime;
            }
            // Tested again rather than as an else, so a piece starts its scale phase in the frame
            // it lands.
            if (piece.fallTime >= dropTime) {
                piece.scaleTime += deltaTime;
                // Pieces from below keep their scale but still wait out the phase before they
                // count as finished.
                if (piece.startHeight > piece.targetHeight) {
                    glm::vec3 scale = pieceTransform.localScale();
                    // The curve's value is added on top of the original scale: at the default
                    // curve's middle key, value 1, z is 1.3 times its start, and at value 0 it is
                    // back to it.
                    scale.z = piece.startScaleZ *
                              (scalePower * scaleCurve.Evaluate(piece.scaleTime / scaleTime) + 1.0f);
                    pieceTransform.SetLocalScale(scale);
                }
                if (piece.scaleTime >= scaleTime)
                    ++finished;
            }
        }
        co_await NextFrame();
    }
    if (onFinishDrop)
        onFinishDrop();
}
