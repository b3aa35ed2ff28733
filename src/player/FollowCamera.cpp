/*
 * Keeps a current framing of angles, distance and aim offset, and LateUpdate turns it into the
 * virtual camera's offsets. Start sets that framing directly, while SetFollowCameraSettings starts
 * a coroutine that moves it to a new one. The two sides meet only in the target fields, so the
 * camera shows whatever was written there last.
 */
#include "player/FollowCamera.h"

#include <algorithm>
#include <string>

#include "platform/camera/VirtualCamera.h"
#include "platform/math/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/FieldPanel.h"

namespace {

const glm::vec3 kBackward(0.0f, 0.0f, -1.0f);

// Share of the blend one frame adds; a framing that takes no time (or a bad time) is reached at once.
float BlendStep(float changeTime) {
    return changeTime > 0.0f ? Time::deltaTime() / changeTime : 1.0f;
}

}  // namespace

void FollowCamera::SetFollowCameraSettings(const FollowCameraSettings& roomFollowCameraSettings) {
    // A blend still running has to stop first, or two coroutines would write the same target
    // fields. The new one starts from the values reached so far, so an interrupted blend does not
    // jump.
    StopAllCoroutines();
    lastFollowCameraSettings.angle = targetFollowOffset;
    lastFollowCameraSettings.distance = targetDist;
    lastFollowCameraSettings.targetTrackedObjectOffset = targetTrackedObjectOffset;
    StartCoroutine(TransitionRoutine(lastFollowCameraSettings, roomFollowCameraSettings));
    currFollowCameraSettings = roomFollowCameraSettings;
}

void FollowCamera::SetActiveFollower(bool value) {
    stoped = value;
    if (virtualCamera)
        virtualCamera->SetEnabled(value);
}

void FollowCamera::Awake() {
    RegisterInstance();
}

void FollowCamera::Start() {
    camera = Camera::main();
    virtualCamera = GetComponent<VirtualCamera>();
    lastFollowCameraSettings = followCameraSettings;
    currFollowCameraSettings = followCameraSettings;
    HoldFraming(followCameraSettings);
}

void FollowCamera::LateUpdate() {
    if (!virtualCamera)
        return;
    // Turns a backward vector by the viewing angles and stretches it: angles of (50, 0, 0) at
    // distance 14 put the camera about 10.7 above and 9.0 behind.
    virtualCamera->followOffset = MathUtil::Euler(targetFollowOffset) * kBackward * targetDist;
    virtualCamera->aimOffset = targetTrackedObjectOffset;
}

Routine FollowCamera::TransitionRoutine(FollowCameraSettings from, FollowCameraSettings to) {
    isInTransition = true;
    transitionTime = 0.0f;
    while (transitionTime < 1.0f) {
        // A change time of 0.5 with frames of 0.1 seconds adds 0.2 per frame. The cap makes the
        // last pass evaluate the curve at exactly 1.
        transitionTime = std::min(transitionTime + BlendStep(to.changeTime), 1.0f);
        const float eased = MathUtil::Clamp01(to.changeCurve.Evaluate(transitionTime));
        targetFollowOffset = MathUtil::LerpUnclamped(from.angle, to.angle, eased);
        targetDist = MathUtil::LerpUnclamped(from.distance, to.distance, eased);
        targetTrackedObjectOffset =
            MathUtil::LerpUnclamped(from.targetTrackedObjectOffset, to.targetTrackedObjectOffset, eased);
        co_await NextFrame();
    }
    isInTransition = false;
}

void FollowCamera::HoldFraming(const FollowCameraSettings& settings) {
    targetFollowOffset = settings.angle;
    targetDist = settings.distance;
    targetTrackedObjectOffset = settings.targetTrackedObjectOffset;
}

void FollowCamera::Inspect(FieldPanel& inspector) {
    inspector.Vec3("angles", targetFollowOffset);
    inspector.Float("distance", targetDist);
    inspector.Vec3("aim offset", targetTrackedObjectOffset);
    inspector.Note("blend", isInTransition ? std::to_string(transitionTime) : "holding");
}
