/*
 * Turns the behaviours in a prop's content into components and starts them when the prop's room
 * has dropped in. BuildProp puts a motion object between the prop and its model, and the
 * behaviours act on that object, except the fade, which acts on the model. AddBehaviour returns a
 * starter for whatever must wait, and a listener on onRoomSpawned runs the collected starters. The
 * starters hold weak references, so one whose target has gone does nothing.
 */
#include "scene/PropBehavioursBuilder.h"

#include <functional>
#include <optional>

#include "components/ActionListInvoker.h"
#include "components/MaterialValueByPlayerDistance.h"
#include "components/Rotator.h"
#include "components/SinMovement.h"
#include "components/SinScaler.h"
#include "components/TransformChangeWithTimeAction.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/objects/WeakRef.h"
#include "platform/render/Material.h"
#include "scene/WorldContent.h"
#include "world/Room.h"

namespace {

using Kind = PropBehaviourContent::Kind;

// What starts once the room has dropped in.
using Starter = std::function<void()>;

// A behaviour switched off until its room has dropped in.
Starter HeldBack(Component& behaviour) {
    behaviour.SetEnabled(false);
    return [held = WeakRef<Component>(&behaviour)] {
        if (held)
            held->SetEnabled(true);
    };
}

// `action` fired `delay` seconds after the room has dropped in, by an invoker on the prop, which stays
// shown whatever the behaviours do to its shape.
Starter Delayed(GameObject& prop, float delay, std::function<void()> action) {
    // Each delayed behaviour adds an invoker of its own with a single entry, so their delays run
    // independently. Putting it on the motion object would not do, since that may be inactive when
    // the delay has to run.
    auto* invoker = prop.AddComponent<ActionListInvoker>();
    ActionListInvoker::ActionToInvoke& entry = invoker->actionToInvokes.emplace_back();
    entry.delay = delay;
    entry.action.AddListener(std::move(action));
    return [invoker = WeakRef<ActionListInvoker>(invoker)] {
        if (invoker)
            invoker->BeginActions();
    };
}

// With a delay of 3, a shape to be shown is hidden from building until 3 seconds after the drop,
// and a shape to be hidden stays visible until then. Switching the motion object takes the model
// below it along.
Starter ShownLater(GameObject& prop, GameObject& motion, float delay, bool shown) {
    if (shown)
        motion.SetActive(false);
    return Delayed(prop, delay, [motion = WeakRef<GameObject>(&motion), shown] {
        if (motion)
            motion->SetActive(shown);
    });
}

Starter MovedLater(GameObject& prop, GameObject& motion, const PropBehaviourContent& behaviour) {
    auto* move = motion.AddComponent<TransformChangeWithTimeAction>();
    move->updatePosition = true;
    // The vector is an offset added to the position, not a place to go to, so the same content
    // works wherever the prop stands.
    move->additivePositionValue = behaviour.vector;
    move->posChangeTime = behaviour.time;
    move->posChangeCurve = AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});  // eased
    // The delay comes before the motion time: with a delay of 2 and a time of 3, the move ends 5
    // seconds after the drop.
    return Delayed(prop, behaviour.delay, [move = WeakRef<TransformChangeWithTimeAction>(move)] {
        if (move)
            move->BeginChangeTransform();
    });
}

// The shape's fade needs no holding back: it changes only the shape's colour, which the drop leaves be.
void FadeNear(const PropParts& prop, const PropBehaviourContent& behaviour) {
    auto* fade = prop.model->AddComponent<MaterialValueByPlayerDistance>();
    fade->propertyName = Material::kAlpha;
    fade->myTargetTransform = prop.object;  // the prop stands still while its shape drops
    fade->distanceRange = behaviour.distanceRange;
    fade->valueRange = {0.0f, 1.0f};
}

// Adds the component for one behaviour and returns what starts it, or nullopt when it runs from
// the outset and nothing has to wait.
std::optional<Starter> AddBehaviour(const PropParts& prop, GameObject& motion,
                                    const PropBehaviourContent& behaviour) {
    switch (behaviour.kind) {
        case Kind::Spin: {
            auto* spin = motion.AddComponent<Rotator>();
            spin->dir = behaviour.vector;
            return HeldBack(*spin);
        }
        case Kind::Bob: {
            auto* bob = motion.AddComponent<SinMovement>();
            bob->amplitude = behaviour.vector;
            bob->speed = behaviour.speed;
            return HeldBack(*bob);
        }
        case Kind::Pulse: {
            auto* pulse = motion.AddComponent<SinScaler>();
            pulse->targetScale = behaviour.vector;
            pulse->speed = behaviour.speed;
            return HeldBack(*pulse);
        }
        case Kind::FadeNear:
            FadeNear(prop, behaviour);
            return std::nullopt;
        case Kind::Move:
            return MovedLater(*prop.object, motion, behaviour);
        case Kind::Show:
        case Kind::Hide:
            return ShownLater(*prop.object, motion, behaviour.delay, behaviour.kind == Kind::Show);
    }
    // Each case above returns, so only a kind without a case gets here, and it is ignored.
    return std::nullopt;
}

}  // namespace

// Props are paired with their content by index, so parts.props must keep the order of the
// content's list and be no longer than it. A prop without behaviours, or in a part without a room,
// keeps its model where it was.
void PropBehavioursBuilder::Build(Scene& scene, const BuiltRooms& rooms) {
    for (const RoomParts& parts : rooms) {
        const std::vector<PropContent>& props = parts.content().props;
        for (size_t index = 0; index < parts.props.size(); ++index) {
            if (!props[index].behaviours.empty() && parts.room != nullptr)
                BuildProp(scene, parts.props[index], props[index].behaviours, *parts.room);
        }
    }
}

void PropBehavioursBuilder::BuildProp(Scene& scene, const PropParts& prop,
                                      const std::vector<PropBehaviourContent>& behaviours, Room& room) {
    GameObject* motion = scene.CreateObject(kMotion, prop.object);
    // Passing false keeps the model's local position, rotation and scale as they are instead of
    // recomputing them to hold its place in the world.
    prop.model->transform.SetParent(&motion->transform, false);
    std::vector<Starter> starters;
    for (const PropBehaviourContent& behaviour : behaviours) {
        // The fade yields no starter and is left out of the list; the others are kept in content
        // order and started in that order.
        if (std::optional<Starter> starter = AddBehaviour(prop, *motion, behaviour))
            starters.push_back(std::move(*starter));
    }
    // The list moves into the listener, which then owns it, because the local vector is gone by
    // the time the room drops in.
    room.onRoomSpawned.AddListener([starters = std::move(starters)] {
        for (const Starter& start : starters)
            start();
    });
}
