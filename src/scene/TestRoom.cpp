/*
 * Builds a self-contained showcase room out of fixed numbers: floor, walls, props, a figure, loot,
 * a drop area, light, camera and a small interface. Build makes one palette of shared materials
 * and passes it to the functions that place models. These work through three helpers: Place makes
 * an object, Model adds a mesh to it, and SolidBox adds a collider. Amounts and progress on screen
 * are fixed texts; the code that runs later is the Orbiter, which circles a coin, and the pause
 * button's listener, which toggles the hint.
 */
#include "scene/TestRoom.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <memory>
#include <string>

#include "platform/BoxCollider.h"
#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"
#include "platform/Time.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/FloatingBar.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/Shapes.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

namespace {

using MeshPtr = std::shared_ptr<const Mesh>;
using MaterialPtr = std::shared_ptr<Material>;

// Passed as the material's second argument. The floor tiles, the grass and the eyes leave it out
// and take the default.
constexpr float kOutline = 2.6f;

// One material object per colour, shared by the models that use it, so changing one at run time
// would change them together. Build keeps the palette as a local; the shared pointers let a
// material live on after it ends.
struct Palette {
    MaterialPtr floorLight = std::make_shared<Material>(glm::vec4(0.98f, 0.93f, 0.84f, 1.0f));
    MaterialPtr floorDark = std::make_shared<Material>(glm::vec4(0.94f, 0.87f, 0.77f, 1.0f));
    MaterialPtr grass = std::make_shared<Material>(glm::vec4(0.62f, 0.85f, 0.6f, 1.0f));
    MaterialPtr wall = std::make_shared<Material>(glm::vec4(0.74f, 0.7f, 0.96f, 1.0f), kOutline);
    MaterialPtr wallTop = std::make_shared<Material>(glm::vec4(0.86f, 0.83f, 1.0f, 1.0f), kOutline);
    MaterialPtr crate = std::make_shared<Material>(glm::vec4(1.0f, 0.76f, 0.5f, 1.0f), kOutline);
    MaterialPtr crateBand = std::make_shared<Material>(glm::vec4(0.9f, 0.6f, 0.38f, 1.0f), kOutline);
    MaterialPtr trunk = std::make_shared<Material>(glm::vec4(0.78f, 0.56f, 0.42f, 1.0f), kOutline);
    MaterialPtr leaves = std::make_shared<Material>(glm::vec4(0.45f, 0.8f, 0.5f, 1.0f), kOutline);
    MaterialPtr body = std::make_shared<Material>(glm::vec4(0.34f, 0.62f, 1.0f, 1.0f), kOutline);
    MaterialPtr skin = std::make_shared<Material>(glm::vec4(1.0f, 0.85f, 0.72f, 1.0f), kOutline);
    MaterialPtr eye = std::make_shared<Material>(glm::vec4(0.18f, 0.14f, 0.24f, 1.0f));
    MaterialPtr cap = std::make_shared<Material>(glm::vec4(1.0f, 0.42f, 0.45f, 1.0f), kOutline);
    MaterialPtr coin = std::make_shared<Material>(glm::vec4(1.0f, 0.8f, 0.24f, 1.0f), kOutline);
    MaterialPtr brick = std::make_shared<Material>(glm::vec4(0.98f, 0.45f, 0.34f, 1.0f), kOutline);
    MaterialPtr gem = std::make_shared<Material>(glm::vec4(0.55f, 0.88f, 1.0f, 1.0f), kOutline);
};

const glm::vec4 kInk(0.27f, 0.2f, 0.36f, 1.0f);
const glm::vec4 kCream(1.0f, 0.98f, 0.93f, 1.0f);

// Position, scale and rotation are local to the parent, so a scaled parent also scales the offsets
// of its children.
GameObject* Place(Scene& scene, GameObject* parent, const std::string& name, glm::vec3 position,
                  glm::vec3 scale = glm::vec3(1.0f), glm::vec3 degrees = glm::vec3(0.0f)) {
    GameObject* object = scene.CreateObject(name, parent);
    object->transform.SetLocalPosition(position);
    object->transform.SetLocalScale(scale);
    object->transform.SetLocalEulerAngles(degrees);
    return object;
}

GameObject* Model(Scene& scene, GameObject* parent, const std::string& name, const MeshPtr& mesh,
                  const MaterialPtr& material, glm::vec3 position, glm::vec3 scale,
                  glm::vec3 degrees = glm::vec3(0.0f)) {
    GameObject* object = Place(scene, parent, name, position, scale, degrees);
    object->AddComponent<MeshRenderer>(mesh, material);
    return object;
}

// A solid box: the collider sits on an unscaled object and the drawn box is its scaled child, so the
// collider's size reads the same whether or not physics applies the object's scale.
GameObject* SolidBox(Scene& scene, GameObject* parent, const std::string& name, const MaterialPtr& material,
                     glm::vec3 centre, glm::vec3 size, float yawDegrees = 0.0f) {
    GameObject* solid = Place(scene, parent, name, centre, glm::vec3(1.0f), {0.0f, yawDegrees, 0.0f});
    solid->AddComponent<BoxCollider>()->size = size;
    Model(scene, solid, "Model", Shapes::Box(), material, glm::vec3(0.0f), size);
    // The caller gets the unscaled object. Tiles, crate bands and wall tops hung on it therefore
    // keep the sizes they are given.
    return solid;
}

void BuildFloor(Scene& scene, GameObject* room, const Palette& palette) {
    // The slab measures 6 by 9 tiles of 1.5. Its top lies at -0.15 + 0.14 = -0.01, just under the
    // walking level of 0.
    GameObject* floor =
        SolidBox(scene, room, "Floor", palette.floorDark, {0.0f, -0.15f, 2.25f}, {9.0f, 0.28f, 13.5f});
    constexpr float tile = 1.5f;
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 9; ++row) {
            // Skips the odd squares, so 27 of the 54 get a light tile and the slab serves as the
            // dark ones.
            if ((column + row) % 2)
                continue;
            // Light tiles on the dark slab make the checker; the slab shows through any seam.
            const glm::vec3 at(-3.75f + column * tile, 0.1f, -6.0f + row * tile);
            // Placed from the slab's centre: the first tile lies at x -3.75 and z -6, half a tile
            // in from the corner. In height a tile is centred at -0.15 + 0.1 = -0.05 and is 0.1
            // thick, so its top is at 0, which is 0.01 above the slab.
            Model(scene, floor, "Tile", Shapes::Box(), palette.floorLight, at, {tile, 0.1f, tile});
        }
    }
    // Lies between the slab's top at -0.01 and its underside at -0.29, so the floor rises out of
    // the lawn.
    Model(scene, room, "Grass", Shapes::Plane(), palette.grass, {0.0f, -0.2f, 4.0f}, glm::vec3(8.0f));
}

void BuildWalls(Scene& scene, GameObject* room, const Palette& palette) {
    GameObject* walls = Place(scene, room, "Walls", glm::vec3(0.0f));
    struct Wall {
        glm::vec3 centre;
        glm::vec3 size;
    };
    // Each centre is half the wall's height, so the walls stand on 0. The side walls' inner faces
    // lie at x -4.5 and 4.5, flush with the floor's edge. The two low pieces at z -4.8 end at x
    // -1.6 and 1.6 and leave an opening 3.2 wide between them.
    const Wall pieces[] = {
        {{0.0f, 0.65f, 9.3f}, {10.2f, 1.3f, 0.6f}},  {{-4.8f, 0.65f, 2.4f}, {0.6f, 1.3f, 14.4f}},
        {{4.8f, 0.65f, 2.4f}, {0.6f, 1.3f, 14.4f}},  {{-3.05f, 0.35f, -4.8f}, {2.9f, 0.7f, 0.6f}},
        {{3.05f, 0.35f, -4.8f}, {2.9f, 0.7f, 0.6f}},
    };
    for (const Wall& piece : pieces) {
        GameObject* wall = SolidBox(scene, walls, "Wall", palette.wall, piece.centre, piece.size);
        // The cap rests on the wall and sticks out by 0.05 on each side. For a wall of 1.3 it
        // covers the heights 1.3 to 1.4. It is a plain model, so the collider ends at the wall
        // itself.
        Model(scene, wall, "Top", Shapes::Box(), palette.wallTop, {0.0f, piece.size.y * 0.5f + 0.05f, 0.0f},
              {piece.size.x + 0.1f, 0.1f, piece.size.z + 0.1f});
    }
}

void BuildCrate(Scene& scene, GameObject* parent, const Palette& palette, glm::vec3 base, float size,
                float yaw) {
    // The base is the point where the crate stands, so the box is raised by half its size.
    GameObject* crate = SolidBox(scene, parent, "Crate", palette.crate, base + glm::vec3(0, size * 0.5f, 0),
                                 glm::vec3(size), yaw);
    // Slightly wider than the crate, because faces in the same plane would flicker against each
    // other.
    Model(scene, crate, "Band", Shapes::Box(), palette.crateBand, glm::vec3(0.0f),
          {size * 1.04f, size * 0.22f, size * 1.04f});
}

void BuildTree(Scene& scene, GameObject* parent, const Palette& palette, glm::vec3 base, float size) {
    // The scale sits on the parent, so trunk and crowns are written for a tree of size 1 and grow
    // together. No collider is added.
    GameObject* tree = Place(scene, parent, "Tree", base, glm::vec3(size));
    Model(scene, tree, "Trunk", Shapes::Cylinder(), palette.trunk, {0.0f, 0.5f, 0.0f}, {0.35f, 0.5f, 0.35f});
    Model(scene, tree, "Crown", Shapes::Sphere(), palette.leaves, {0.0f, 1.5f, 0.0f}, {1.5f, 1.35f, 1.5f});
    Model(scene, tree, "CrownTop", Shapes::Sphere(), palette.leaves, {0.2f, 2.2f, 0.1f}, glm::vec3(0.9f));
}

void BuildProps(Scene& scene, GameObject* room, const Palette& palette) {
    GameObject* props = Place(scene, room, "Props", glm::vec3(0.0f));
    BuildCrate(scene, props, palette, {-3.4f, 0.0f, -2.6f}, 1.0f, 8.0f);
    BuildCrate(scene, props, palette, {-2.3f, 0.0f, -3.3f}, 0.8f, -12.0f);
    // Stacked: it has the x and z of the first crate, and its base of 1.0 is that crate's height.
    // Moving or resizing the first one means changing this line too.
    BuildCrate(scene, props, palette, {-3.4f, 1.0f, -2.6f}, 0.7f, 20.0f);
    BuildCrate(scene, props, palette, {3.6f, 0.0f, 3.4f}, 0.9f, 30.0f);
    BuildCrate(scene, props, palette, {-3.5f, 0.0f, 7.6f}, 1.1f, -5.0f);
    // The trees stand outside the walls, and their base of -0.2 is the height of the grass, not of
    // the floor.
    for (glm::vec3 base :
         {glm::vec3(-6.6f, -0.2f, 6.0f), glm::vec3(6.7f, -0.2f, 8.5f), glm::vec3(-6.2f, -0.2f, 11.5f),
          glm::vec3(2.5f, -0.2f, 12.0f), glm::vec3(6.5f, -0.2f, 0.5f), glm::vec3(-6.8f, -0.2f, -2.0f)})
        BuildTree(scene, props, palette, base, 1.1f);
}

// Shadow and floating bar go on the unscaled root, and the body parts are children with their own
// scales.
void BuildCharacter(Scene& scene, GameObject* room, const Palette& palette) {
    GameObject* character =
        Place(scene, room, "Character", {0.0f, 0.0f, 1.4f}, glm::vec3(1.0f), {0.0f, 200.0f, 0.0f});
    auto* shadow = character->AddComponent<BlobShadow>();
    shadow->radius = 0.85f;
    auto* bar = character->AddComponent<FloatingBar>();
    bar->fillAmount = 0.72f;
    bar->showSecondFill = true;
    // Larger than fillAmount, so the two fills of the bar differ by 0.14.
    bar->secondFillAmount = 0.86f;
    Model(scene, character, "Body", Shapes::Capsule(), palette.body, {0.0f, 0.62f, 0.0f},
          {0.82f, 0.5f, 0.72f});
    GameObject* head =
        Model(scene, character, "Head", Shapes::Sphere(), palette.skin, {0.0f, 1.4f, 0.0f}, glm::vec3(0.8f));
    // Children of the head shrink with its scale of 0.8: the cap's offset of 0.3 becomes 0.24, and
    // its width of 0.9 becomes 0.72.
    Model(scene, head, "Cap", Shapes::Sphere(), palette.cap, {0.0f, 0.3f, -0.06f}, {0.9f, 0.5f, 0.9f});
    Model(scene, head, "Visor", Shapes::Cylinder(), palette.cap, {0.0f, 0.26f, -0.4f}, {0.62f, 0.03f, 0.4f});
    // The two eyes mirror each other across the middle of the head.
    for (float side : {-0.17f, 0.17f})
        Model(scene, head, "Eye", Shapes::Sphere(), palette.eye, {side, 0.06f, 0.44f}, {0.13f, 0.19f, 0.1f});
}

// The holder stays unscaled and upright and carries the shadow. Scale and tilt go to the child
// alone, so a flattened or tilted coin does not distort what sits on the holder.
GameObject* Pickup(Scene& scene, GameObject* parent, const MeshPtr& mesh, const MaterialPtr& material,
                   glm::vec3 at, glm::vec3 scale, glm::vec3 degrees) {
    GameObject* pickup = Place(scene, parent, "Loot", at, glm::vec3(1.0f));
    pickup->AddComponent<BlobShadow>()->radius = 0.42f;
    Model(scene, pickup, "Model", mesh, material, glm::vec3(0.0f), scale, degrees);
    return pickup;
}

void BuildLoot(Scene& scene, GameObject* room, const Palette& palette) {
    GameObject* loot = Place(scene, room, "Loot", glm::vec3(0.0f));
    const glm::vec3 coinScale(0.48f, 0.05f, 0.48f);
    for (int i = 0; i < 9; ++i) {
        // A spiral: 2.4 radians, about 137.5 degrees, between neighbours keeps the coins from
        // lining up in spokes, while the reach grows from 0.3 to 1.74. Coin 0 lands at x 3.0, z
        // 6.6. The largest x possible is 2.7 + 1.74 = 4.44, still inside the wall at 4.5.
        const float angle = static_cast<float>(i) * 2.4f;
        const float reach = 0.3f + 0.18f * static_cast<float>(i);
        const glm::vec3 at(2.7f + std::cos(angle) * reach, 0.32f, 6.6f + std::sin(angle) * reach);
        Pickup(scene, loot, Shapes::Cylinder(), palette.coin, at, coinScale, {75.0f, i * 40.0f, 0.0f});
    }
    for (int i = 0; i < 6; ++i) {
        // Three columns and two rows from one index: i % 3 picks the column and the integer
        // division i / 3 the row. Brick 4 gets column 1, row 1, which is x -1.45, z 5.4.
        const glm::vec3 at(-2.2f + (i % 3) * 0.75f, 0.22f, 4.6f + (i / 3) * 0.8f);
        Pickup(scene, loot, Shapes::Box(), palette.brick, at, {0.55f, 0.28f, 0.34f}, {0.0f, i * 23.0f, 0.0f});
    }
    Pickup(scene, loot, Shapes::Sphere(), palette.gem, {1.6f, 0.35f, 3.4f}, glm::vec3(0.42f),
           glm::vec3(0.0f));
    // The half turn about x sets the cone upside down.
    Pickup(scene, loot, Shapes::Cone(), palette.gem, {-1.3f, 0.3f, 2.6f}, glm::vec3(0.45f),
           {180.0f, 0.0f, 0.0f});

    // Shares x and z with the centre of the coin spiral, so both have to move together.
    GameObject* sparkles = Place(scene, loot, "Sparkles", {2.7f, 0.5f, 6.6f});
    auto* burst = sparkles->AddComponent<ParticleBurst>();
    burst->sprite = "star";
    burst->count = 8;
    burst->emissionRate = 9.0f;
    burst->speed = 2.2f;
    burst->coneAngle = 35.0f;
    burst->gravity = 1.5f;
    burst->lifetime = 1.3f;
    burst->size = 0.5f;
    burst->startColor = {1.0f, 0.97f, 0.7f, 1.0f};
    // Alpha 0 at the end lets a particle fade out instead of vanishing at once.
    burst->endColor = {1.0f, 0.78f, 0.25f, 0.0f};
    // Nothing here starts the burst by hand, so it has to begin when it is enabled.
    burst->playOnEnable = true;
}

void BuildDropArea(Scene& scene, GameObject* room, const Palette& palette) {
    const glm::vec3 centre(2.4f, 0.0f, -2.2f);
    GameObject* area = Place(scene, room, "DropArea", centre);
    // Turned by 90 degrees about x to lie on the floor, with faceCamera off because a sprite
    // facing the camera would stand up again. Patch and rim lie at 0.02 and 0.03, clear of the
    // tile tops at 0 and of each other, so that they do not flicker.
    GameObject* patch =
        Place(scene, area, "Patch", {0.0f, 0.02f, 0.0f}, glm::vec3(1.0f), {90.0f, 0.0f, 0.0f});
    auto* fill = patch->AddComponent<SpriteRenderer>();
    fill->sprite = "square";
    fill->faceCamera = false;
    fill->size = glm::vec2(2.3f);
    fill->color = {0.55f, 0.84f, 1.0f, 0.35f};
    GameObject* rim = Place(scene, area, "Rim", {0.0f, 0.03f, 0.0f}, glm::vec3(1.0f), {90.0f, 0.0f, 0.0f});
    auto* frame = rim->AddComponent<SpriteRenderer>();
    frame->sprite = "frame";
    frame->faceCamera = false;
    frame->size = glm::vec2(2.5f);
    frame->color = {0.4f, 0.72f, 1.0f, 1.0f};
    GameObject* sign = Place(scene, area, "Label", {0.0f, 0.3f, -0.2f});
    auto* label = sign->AddComponent<TextLabel>();
    // A fixed text with an inline coin picture; nothing in this room counts it up.
    label->text = "<sprite name=coin> 0/50";
    label->fontSize = 34.0f;
    label->outlineWidth = 3.0f;

    GameObject* flyer = Place(scene, area, "FlyingCoin", {1.2f, 1.3f, 0.0f}, glm::vec3(1.0f));
    auto* orbit = flyer->AddComponent<TestRoom::Orbiter>();
    // The orbit's centre is a world position, since Orbiter::Update sets the position in world
    // space. That works out as the area's centre raised by 1.3. The first update overwrites the
    // place given to the flyer above.
    orbit->centre = centre + glm::vec3(0.0f, 1.3f, 0.0f);
    orbit->radius = 1.3f;
    auto* trail = flyer->AddComponent<TrailRenderer>();
    trail->time = 0.55f;
    trail->startWidth = 0.5f;
    trail->startColor = {1.0f, 0.88f, 0.35f, 1.0f};
    // The tail fades to alpha 0, so the trail has no hard end.
    trail->endColor = {1.0f, 0.7f, 0.4f, 0.0f};
    flyer->AddComponent<BlobShadow>()->radius = 0.3f;
    Model(scene, flyer, "Model", Shapes::Cylinder(), palette.coin, glm::vec3(0.0f), {0.5f, 0.05f, 0.5f},
          {80.0f, 0.0f, 0.0f});

    // Hung on the room and not on the drop area: its x and z are those of the second crate, and it
    // floats 0.8 above that crate's top.
    GameObject* hit = Place(scene, room, "DamageNumber", {-2.3f, 1.6f, -3.3f});
    auto* number = hit->AddComponent<TextLabel>();
    number->text = "<color=#ff6b6b>-25";
    number->fontSize = 40.0f;
    number->outlineWidth = 3.0f;
}

void BuildLightAndCamera(Scene& scene, GameObject* room) {
    GameObject* sun = Place(scene, room, "Sun", glm::vec3(0.0f));
    // The light's direction is given as a vector: mostly downwards, leaning towards positive x and
    // z.
    sun->transform.SetRotation(MathUtil::LookRotation({0.6f, -1.0f, 0.3f}));
    sun->AddComponent<DirectionalLight>();
    const glm::vec3 target(0.0f, 0.0f, 2.3f);
    const glm::quat pitch = MathUtil::Euler({56.0f, 0.0f, 0.0f});
    // Created without the room as parent, so it is not removed or moved together with the room.
    GameObject* eye = scene.CreateObject("Main Camera");
    eye->tag = "MainCamera";
    // Steps back 21.5 from the target along the camera's own forward axis, so the target stays in
    // the middle of the view whatever the pitch is.
    eye->transform.SetPositionAndRotation(target - pitch * glm::vec3(0.0f, 0.0f, 21.5f), pitch);
    auto* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 40.0f;
    // The same colour as the grass material, so the area past the edge of the lawn does not stand
    // out.
    camera->backgroundColor = {0.62f, 0.85f, 0.6f, 1.0f};
}

// A white rounded pill with a picture overlapping its left end and an amount in it.
void AmountPill(Scene& scene, GameObject* bar, const std::string& picture, const std::string& amount,
                float left) {
    GameObject* pill = scene.CreateObject("Amount", bar);
    auto* rect = pill->AddComponent<UIRect>();
    // Anchor and pivot are at the left middle, so left is measured from the bar's left edge. The
    // extra 26 makes room for the picture that sticks out. The first pill runs from 48 to 198 and
    // the second from 238 to 388.
    rect->anchorMin = rect->anchorMax = {0.0f, 0.5f};
    rect->pivot = {0.0f, 0.5f};
    rect->anchoredPosition = {left + 26.0f, 0.0f};
    rect->sizeDelta = {150.0f, 52.0f};
    auto* back = pill->AddComponent<UIImage>();
    back->shape = UIImage::Shape::RoundedRectangle;
    // Half the height of 52, which rounds the ends fully.
    back->cornerRadius = 26.0f;
    back->color = kCream;
    back->outlineWidth = 3.5f;
    back->outlineColor = kInk;
    back->shadowOffset = {0.0f, 5.0f};

    GameObject* icon = scene.CreateObject("Icon", pill);
    auto* iconRect = icon->AddComponent<UIRect>();
    iconRect->Anchor({0.0f, 0.5f}, {66.0f, 66.0f}, {-4.0f, 0.0f});
    auto* image = icon->AddComponent<UIImage>();
    image->shape = UIImage::Shape::Sprite;
    image->sprite = picture;

    GameObject* text = scene.CreateObject("AmountText", pill);
    auto* textRect = text->AddComponent<UIRect>();
    textRect->Stretch();
    textRect->anchorMin.x = 0.0f;
    // After Stretch this makes the label 46 narrower than the pill, and the shift of 20 to the
    // right keeps the text clear of the picture.
    textRect->sizeDelta = {-46.0f, 0.0f};
    textRect->anchoredPosition = {20.0f, 0.0f};
    auto* label = text->AddComponent<TextLabel>();
    label->text = amount;
    label->fontSize = 32.0f;
    label->color = kInk;
}

GameObject* StretchedChild(Scene& scene, GameObject* parent, const std::string& name, float inset) {
    GameObject* child = scene.CreateObject(name, parent);
    child->AddComponent<UIRect>()->Stretch(inset);
    return child;
}

void RoomProgress(Scene& scene, GameObject* canvas) {
    GameObject* progress = scene.CreateObject("RoomProgress", canvas);
    progress->AddComponent<UIRect>()->Anchor({0.5f, 0.0f}, {250.0f, 30.0f}, {0.0f, 132.0f});
    auto* back = progress->AddComponent<UIImage>();
    back->shape = UIImage::Shape::RoundedRectangle;
    back->cornerRadius = 15.0f;
    back->color = {0.27f, 0.2f, 0.36f, 0.85f};
    back->outlineWidth = 3.0f;
    back->outlineColor = kCream;
    GameObject* fill = StretchedChild(scene, progress, "Fill", 4.0f);
    auto* bar = fill->AddComponent<UIImage>();
    bar->shape = UIImage::Shape::RoundedRectangle;
    // The track's radius of 15 less the inset of 4, so the fill's corners run parallel to the
    // track's.
    bar->cornerRadius = 11.0f;
    bar->color = {0.5f, 0.9f, 0.42f, 1.0f};
    // The caption below repeats this as 62%. The two are not linked, so they have to be changed
    // together.
    bar->fillAmount = 0.62f;
    GameObject* caption = StretchedChild(scene, progress, "Caption", 0.0f);
    auto* text = caption->AddComponent<TextLabel>();
    text->text = "ROOM 1  <size=80%>62%";
    text->fontSize = 22.0f;
    text->outlineWidth = 2.0f;
}

void PauseButton(Scene& scene, GameObject* bar, GameObject* hint) {
    GameObject* button = scene.CreateObject("PauseButton", bar);
    auto* rect = button->AddComponent<UIRect>();
    // Fixed to the bar's right middle, so it keeps its 22 from the edge at any screen width.
    rect->anchorMin = rect->anchorMax = {1.0f, 0.5f};
    rect->pivot = {1.0f, 0.5f};
    rect->anchoredPosition = {-22.0f, 0.0f};
    rect->sizeDelta = {62.0f, 62.0f};
    auto* face = button->AddComponent<UIImage>();
    face->shape = UIImage::Shape::Circle;
    face->color = {1.0f, 0.62f, 0.5f, 1.0f};
    face->outlineWidth = 3.5f;
    face->outlineColor = kInk;
    face->shadowOffset = {0.0f, 5.0f};
    // The button does not pause anything here: each press shows or hides the hint. The WeakRef
    // turns the press into a no-op once the hint is gone.
    WeakRef<GameObject> shown(hint);
    button->AddComponent<UIButton>()->onClick.AddListener([shown] {
        if (GameObject* target = shown.get())
            target->SetActive(!target->activeSelf());
    });
    // Two bars of width 10 centred at -9 and 9 leave a gap of 8. They take no raycasts, so a press
    // on them still reaches the button below.
    for (float x : {-9.0f, 9.0f}) {
        GameObject* stripe = scene.CreateObject("Stripe", button);
        stripe->AddComponent<UIRect>()->Anchor({0.5f, 0.5f}, {10.0f, 26.0f}, {x, 0.0f});
        auto* image = stripe->AddComponent<UIImage>();
        image->shape = UIImage::Shape::RoundedRectangle;
        image->cornerRadius = 4.0f;
        image->color = kCream;
        image->raycastTarget = false;
    }
}

GameObject* Hint(Scene& scene, GameObject* canvas) {
    GameObject* hint = scene.CreateObject("Hint", canvas);
    // Anchored to the bottom centre. Since y grows downwards, -110 lifts the hint above the lower
    // edge.
    hint->AddComponent<UIRect>()->Anchor({0.5f, 1.0f}, {480.0f, 60.0f}, {0.0f, -110.0f});
    hint->AddComponent<CanvasGroup>()->alpha = 0.92f;
    auto* label = hint->AddComponent<TextLabel>();
    label->text = "Drag anywhere to move";
    label->fontSize = 30.0f;
    label->outlineWidth = 3.0f;
    return hint;
}

void BuildInterface(Scene& scene) {
    GameObject* canvas = scene.CreateObject("Hud");
    canvas->AddComponent<Canvas>();
    GameObject* bar = scene.CreateObject("TopBar", canvas);
    auto* rect = bar->AddComponent<UIRect>();
    // The anchors span the full width, so a sizeDelta of 0 in x means as wide as the canvas; in y
    // the bar is 100 high and hangs from the top.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 0.0f};
    rect->pivot = {0.5f, 0.0f};
    rect->sizeDelta = {0.0f, 100.0f};
    AmountPill(scene, bar, "coin", "1 250", 22.0f);
    AmountPill(scene, bar, "brick", "38", 212.0f);
    RoomProgress(scene, canvas);
    // The hint is created first, as an argument, because the button's listener needs it.
    PauseButton(scene, bar, Hint(scene, canvas));
}

}  // namespace

void TestRoom::Orbiter::Update() {
    // The angle comes from the total time and is not summed up per frame, so the speed does not
    // depend on the frame rate and no error builds up. At angle 0 the object is at the centre plus
    // radius along x, and its height stays that of the centre.
    const float angle = glm::two_pi<float>() * turnsPerSecond * Time::time();
    transform().SetPosition(centre + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * radius);
}

void TestRoom::Build(Scene& scene) {
    const Palette palette;
    // Stands at the scene's root and holds the objects of the first six functions and the sun. The
    // camera and the interface canvas are roots of their own.
    GameObject* room = scene.CreateObject("TestRoom");
    BuildFloor(scene, room, palette);
    BuildWalls(scene, room, palette);
    BuildProps(scene, room, palette);
    BuildCharacter(scene, room, palette);
    BuildLoot(scene, room, palette);
    BuildDropArea(scene, room, palette);
    BuildLightAndCamera(scene, room);
    BuildInterface(scene);
}
