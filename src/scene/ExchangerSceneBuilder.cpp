/*
 * Builds a room's loot exchangers under its dynamic objects, in two forms. A standing exchanger is
 * a pad in front of a solid machine with a sign, where loot flies along curves from the pad to the
 * hopper and from the chute back to the player. A line exchanger is a cart on rails, whose steps
 * are paid for one after another and which leaves a gain at its last point. The builders copy
 * content into the components and join them by event listeners. Names and keys are made from the
 * room's name and the index in the content list, so reordering that list changes which key belongs
 * to which exchanger.
 */
#include "scene/ExchangerSceneBuilder.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "loot/Exchanger.h"
#include "loot/LineExchanger.h"
#include "loot/LootDropArea.h"
#include "loot/SingleLootSpawner.h"
#include "platform/math/MathUtil.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/TextLabel.h"
#include "scene/RoomSceneBuilder.h"
#include "scene/ShapeMeshes.h"
#include "scene/WorldContent.h"
#include "world/ActionArea.h"

namespace {

using MaterialPtr = std::shared_ptr<Material>;

// Full width, height and depth. The hopper, the chute and the ends of the flights are worked out
// from it, so a change here moves them too.
const glm::vec3 kMachineSize(2.2f, 1.7f, 1.6f);
const glm::vec3 kHopperSize(1.2f, 0.5f, 1.0f);
const glm::vec3 kChuteSize(0.5f, 0.35f, 0.6f);
const glm::vec3 kPadAreaSize(2.4f, 2.0f, 2.4f);
constexpr float kSignHeight = 3.1f;
constexpr float kSignSpacing = 1.3f;
const glm::vec3 kIconOffset(-0.6f, 0.0f, 0.0f);
// Where results land: beside the pad, towards the chute.
const glm::vec3 kResultLanding(1.8f, 0.3f, 0.4f);
const glm::vec3 kMachineColour(0.3f, 0.62f, 0.66f);
const glm::vec3 kHopperColour(0.95f, 0.72f, 0.3f);
const glm::vec3 kPadColour(0.55f, 0.9f, 0.8f);
const glm::vec3 kRailColour(0.45f, 0.45f, 0.5f);
const glm::vec3 kCartColour(0.95f, 0.55f, 0.25f);
const glm::vec3 kCartSize(0.9f, 0.6f, 0.9f);
constexpr float kRailWidth = 0.25f;
constexpr float kRailHeight = 0.06f;
// The usual outline width; the pad asks for a thinner one and the rails for none.
constexpr float kOutline = 2.4f;
// Flights arc up from their start and drop onto their end: handles this far above the anchors.
const glm::vec3 kRise(0.0f, 2.5f, 0.0f);
const glm::vec3 kFall(0.0f, 1.5f, 0.0f);

// Each call makes a new material. To share one between models, keep the pointer, as BuildSteps
// does for its rails.
MaterialPtr Paint(glm::vec3 colour, float outline = kOutline) {
    return std::make_shared<Material>(glm::vec4(colour, 1.0f), outline);
}

// Two anchors, each given as its point, the handle before it and the handle after it. The unused
// outer handles lie on the points themselves. From height 0 to a hopper top at 2.2 the inner
// handles are at 2.5 and 3.7, so the flight rises above both ends.
std::vector<BezierPath::Anchor> Arc(glm::vec3 from, glm::vec3 to) {
    return {{from, from, from + kRise}, {to, to + kFall, to}};
}

// One part of the sign: an amount with the kind's icon to its left, filled in by the exchanger.
void AddSignPart(Scene& scene, GameObject& sign, const char* name, float x, SpriteRenderer*& image,
                 TextLabel*& text) {
    GameObject* label = scene.CreateObject(name, &sign);
    label->transform.SetLocalPosition({x, 0.0f, 0.0f});
    // The image and text parameters are references to the exchanger's own fields, so assigning
    // them is what gives it the label and the icon to fill in.
    text = label->AddComponent<TextLabel>();
    text->outlineWidth = 2.0f;
    GameObject* icon = scene.CreateObject("Icon", label);
    icon->transform.SetLocalPosition(kIconOffset);
    image = icon->AddComponent<SpriteRenderer>();
    image->overlay = true;
}

// Source at -1.3, arrow in the middle, result at 1.3, read from left to right. The arrow never
// changes, so the exchanger gets no pointer to it.
void BuildSign(Scene& scene, GameObject& machine, Exchanger& exchanger) {
    GameObject* sign = scene.CreateObject("Sign", &machine);
    sign->transform.SetLocalPosition({0.0f, kSignHeight, 0.0f});
    AddSignPart(scene, *sign, "Source", -kSignSpacing, exchanger.sourceImage, exchanger.sourceText);
    AddSignPart(scene, *sign, "Result", kSignSpacing, exchanger.resultImage, exchanger.resultText);
    GameObject* arrow = scene.CreateObject("Arrow", sign);
    auto* arrowText = arrow->AddComponent<TextLabel>();
    arrowText->text = ">";
    arrowText->outlineWidth = 2.0f;
}

// The machine behind the pad; returns the hopper's top, where paid loot lands.
glm::vec3 BuildMachine(Scene& scene, GameObject& object, Exchanger& exchanger) {
    GameObject* machine = scene.CreateObject("Machine", &object);
    machine->transform.SetLocalPosition({0.0f, 0.0f, ExchangerSceneBuilder::kMachineDistance});
    // The machine is solid: it blocks walking and the navigation mesh goes round it.
    GameObject* body =
        ShapeMeshes::AddModel(scene, *machine, "Body", ShapeKind::Box, {0.0f, kMachineSize.y * 0.5f, 0.0f},
                              kMachineSize, Paint(kMachineColour));
    // The collider has an object of its own at the centre of the drawn body, so only this one is
    // put on the Obstacle layer.
    GameObject* solid = scene.CreateObject("Solid", machine);
    solid->transform.SetLocalPosition(body->transform.localPosition());
    solid->SetLayer(LayerMask::NameToLayer("Obstacle"));
    solid->AddComponent<BoxCollider>()->SetSize(kMachineSize);
    // Centre of the hopper, resting on the machine: 1.7 + 0.25 = 1.95. Its top, returned below, is
    // another 0.25 up, at 2.2.
    const glm::vec3 hopper(0.0f, kMachineSize.y + kHopperSize.y * 0.5f, 0.0f);
    ShapeMeshes::AddModel(scene, *machine, "Hopper", ShapeKind::Box, hopper, kHopperSize,
                          Paint(kHopperColour));
    // Centre of the chute, touching the machine's side: 1.1 + 0.25 = 1.35 along x. BuildExchanger
    // works out the chute's outer end from the same sizes, so the two must be changed together.
    const glm::vec3 chute(kMachineSize.x * 0.5f + kChuteSize.x * 0.5f, 0.9f, -kMachineSize.z * 0.3f);
    ShapeMeshes::AddModel(scene, *machine, "Chute", ShapeKind::Box, chute, kChuteSize, Paint(kHopperColour));
    BuildSign(scene, *machine, exchanger);
    // The result is a world position, so the exchanger's object has to be placed and turned before
    // this function is called.
    return machine->transform.TransformPoint(hopper + glm::vec3(0.0f, kHopperSize.y * 0.5f, 0.0f));
}

// The pad the player stands on: its action area tells the exchanger when the player comes and goes.
void BuildPad(Scene& scene, GameObject& object, Exchanger& exchanger) {
    GameObject* pad = scene.CreateObject("Pad", &object);
    ShapeMeshes::AddModel(scene, *pad, "Model", ShapeKind::Cylinder, {0.0f, 0.02f, 0.0f}, {2.2f, 0.04f, 2.2f},
                          Paint(kPadColour, 1.2f));
    GameObject* trigger = scene.CreateObject("Trigger", pad);
    trigger->tag = ActionArea::kTag;
    trigger->SetLayer(LayerMask::NameToLayer("Trigger"));
    // Raised by half its height, so that the area reaches from the floor up to 2.
    trigger->transform.SetLocalPosition({0.0f, kPadAreaSize.y * 0.5f, 0.0f});
    auto* box = trigger->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(kPadAreaSize);
    auto* area = pad->AddComponent<ActionArea>();
    // The filler and hiding are off, as the area is here only to report the player entering and
    // leaving, again and again.
    area->useFiller = false;
    area->hideOnComplete = false;
    area->colliderObj = trigger;
    // Both listeners refer to the exchanger directly. The pad is a child of the exchanger's
    // object, which ties their lifetimes together.
    area->onEnter.AddListener([&exchanger] { exchanger.OnPlayerEnter(); });
    area->onExit.AddListener([&exchanger] { exchanger.OnPlayerExit(); });
}

void BuildExchanger(Scene& scene, const RoomParts& room, size_t index, const ExchangerContent& content,
                    const QuestSceneBuilder::QuestsByKey& quests) {
    GameObject* object = scene.CreateObject("Exchanger_" + std::to_string(index), room.dynamicObjects);
    // Position and rotation are set before anything else is built, because the ends of the flights
    // below are turned into world positions through this transform.
    object->transform.SetPosition(content.position);
    object->transform.SetRotation(MathUtil::Euler({0.0f, content.rotationY, 0.0f}));
    auto* exchanger = object->AddComponent<Exchanger>();
    exchanger->sourceLootType = content.sourceLootType;
    exchanger->souceValuel = content.souceValuel;
    exchanger->resultLootType = content.resultLootType;
    exchanger->resultValuel = content.resultValuel;
    exchanger->preferDropAmount = content.preferDropAmount;
    exchanger->dropDelay = content.dropDelay;
    exchanger->collectAsQuestLoot = content.collectAsQuestLoot;
    exchanger->hasLimit = content.limitAmount.has_value();
    exchanger->limitAmount = content.limitAmount.value_or(0);
    // For a room named "Room_3" the first exchanger gets "Room_3_exchanger_0_limit".
    exchanger->limitKey = room.root->name + "_exchanger_" + std::to_string(index) + "_limit";
    const glm::vec3 hopper = BuildMachine(scene, *object, *exchanger);
    const glm::vec3 landing = object->transform.TransformPoint(kResultLanding);
    // Outer end of the chute seen from the exchanger instead of the machine: 1.1 + 0.5 = 1.6 along
    // x, with the machine's distance added along z.
    const glm::vec3 chute =
        object->transform.TransformPoint({kMachineSize.x * 0.5f + kChuteSize.x, 0.9f,
                                          ExchangerSceneBuilder::kMachineDistance - kMachineSize.z * 0.3f});
    // The three flights join up: payment goes from the pad's centre to the hopper, results from
    // the chute to the landing place, and collected results from there back to the pad's centre.
    exchanger->dropCurve.SetAnchors(Arc(content.position, hopper));
    exchanger->resultCurve.SetAnchors(Arc(chute, landing));
    exchanger->playerCollectCurve.SetAnchors(Arc(landing, content.position));
    BuildPad(scene, *object, *exchanger);
    QuestSceneBuilder::CompleteOn(exchanger->onEndWork, quests, content.completesQuest);
}

// A thin rail from `from` to `to`, lying on the floor.
void BuildRail(Scene& scene, GameObject& parent, glm::vec3 from, glm::vec3 to, const MaterialPtr& material) {
    const glm::vec3 along = to - from;
    // Measured on the floor plane, so a difference in height does not lengthen the rail. Points
    // with no floor distance between them get no rail, as it would have neither length nor
    // direction.
    const float length = std::sqrt(along.x * along.x + along.z * along.z);
    if (length <= 0.0f)
        return;
    GameObject* rail = ShapeMeshes::AddModel(scene, parent, "Rail", ShapeKind::Box, (from + to) * 0.5f,
                                             {kRailWidth, kRailHeight, length}, material);
    // The box is long along z, so the angle is measured from that axis, with x as the first
    // argument. From (0, 0, 0) to (3, 0, 4) the rail is 5 long and turned by about 36.9 degrees.
    rail->transform.SetLocalRotation(
        MathUtil::Euler({0.0f, glm::degrees(std::atan2(along.x, along.z)), 0.0f}));
}

// A bare object that marks a place. The position is a world position, whatever the parent's own
// transform.
GameObject* Point(Scene& scene, GameObject& parent, const char* name, glm::vec3 position) {
    GameObject* point = scene.CreateObject(name, &parent);
    point->transform.SetPosition(position);
    return point;
}

void BuildSteps(Scene& scene, GameObject& object, LineExchanger& line, const LineExchangerContent& content) {
    const MaterialPtr rails = Paint(kRailColour, 0.0f);
    glm::vec3 previous = content.start;
    // Sized once before the loop, so the references to its elements stay valid while the steps are
    // filled in.
    line.lineExchangeStedDatas.resize(content.steps.size());
    for (size_t index = 0; index < content.steps.size(); ++index) {
        const LineStepContent& step = content.steps[index];
        LineExchangeStedData& data = line.lineExchangeStedDatas[index];
        data.linePointTransform = &Point(scene, object, "Point", step.linePoint)->transform;
        BuildRail(scene, object, previous, step.linePoint, rails);
        // Chains the rails: the first runs from the start to the first point, each later one from
        // the point before.
        previous = step.linePoint;
        data.lootDropArea = RoomSceneBuilder::BuildLootDropArea(
            scene, object, "Step_" + std::to_string(index), step.position, step.requirements);
        data.lootDropArea->customInit = false;
        // The line's key must be set by now and already ends in an underscore, giving for example
        // "Room_3_lineExchanger_0_area_1".
        data.lootDropArea->key = line.key + "area_" + std::to_string(index);
        // Every area starts hidden, the first included; the listeners added below show only the
        // ones after it.
        data.lootDropArea->gameObject->SetActive(false);
        // Steps are counted from 1 when paid, so the area at index 0 completes step 1. The lambda
        // copies the number, as index goes on changing.
        const auto paidStep = static_cast<int32_t>(index) + 1;
        data.lootDropArea->onComplete.AddListener([&line, paidStep] { line.CompleteStep(paidStep); });
    }
    // Once the cart is at a step's point, the next step's area shows.
    for (size_t index = 0; index + 1 < content.steps.size(); ++index) {
        // The loop stops one short because the last step has no next area. Writing the bound as
        // index + 1 also keeps it correct for an empty list, where size - 1 would wrap round.
        LootDropArea* next = line.lineExchangeStedDatas[index + 1].lootDropArea;
        // The limit is tested when the cart arrives, not while building, so a line that has
        // reached its limit by then shows no further area.
        line.lineExchangeStedDatas[index].onEndLine.AddListener([next, &line] {
            if (!line.isOnLimit)
                next->SetActive(true);
        });
    }
}

// The gain lies at the last point once the line is finished; collecting it starts the line again.
void BuildGain(Scene& scene, GameObject& object, LineExchanger& line, const LineExchangerContent& content) {
    // Needs at least one step, since back() on an empty list is undefined.
    auto* gain =
        Point(scene, object, "Gain", content.steps.back().linePoint)->AddComponent<SingleLootSpawner>();
    gain->lootType = content.gain.lootType;
    gain->amount = content.gain.amount;
    line.onFinished.AddListener([gain] { gain->SpawnLoot(); });
    gain->onLootCollected.AddListener([&line] { line.OnLootCollected(); });
}

void BuildLineExchanger(Scene& scene, const RoomParts& room, size_t index,
                        const LineExchangerContent& content, const QuestSceneBuilder::QuestsByKey& quests) {
    GameObject* object = scene.CreateObject("LineExchanger_" + std::to_string(index), room.dynamicObjects);
    auto* line = object->AddComponent<LineExchanger>();
    // Set before BuildSteps, which puts it in front of the key of each step's area.
    line->key = room.root->name + "_lineExchanger_" + std::to_string(index) + "_";
    line->lineSpeed = content.lineSpeed;
    line->hasLimit = content.limitAmount.has_value();
    // Without a limit the amount is the largest int32_t, a count that is out of reach in practice,
    // and hasLimit is false as well.
    line->limitAmount = content.limitAmount.value_or(std::numeric_limits<int32_t>::max());
    line->startLinePointTransform = &Point(scene, *object, "Start", content.start)->transform;
    line->lineObj = ShapeMeshes::AddModel(scene, *object, "Cart", ShapeKind::Box, content.start, kCartSize,
                                          Paint(kCartColour));
    BuildSteps(scene, *object, *line, content);
    BuildGain(scene, *object, *line, content);
    // Uses the same event as the gain, so finishing the line both lays out the loot and completes
    // the quest.
    QuestSceneBuilder::CompleteOn(line->onFinished, quests, content.completesQuest);
}

}  // namespace

// The two lists are numbered separately, each from 0; the different prefixes keep their names and
// keys apart.
void ExchangerSceneBuilder::BuildRoomExchangers(Scene& scene, const RoomParts& room,
                                                const QuestSceneBuilder::QuestsByKey& quests) {
    const RoomContent& content = room.content();
    for (size_t index = 0; index < content.exchangers.size(); ++index)
        BuildExchanger(scene, room, index, content.exchangers[index], quests);
    for (size_t index = 0; index < content.lineExchangers.size(); ++index)
        BuildLineExchanger(scene, room, index, content.lineExchangers[index], quests);
}
