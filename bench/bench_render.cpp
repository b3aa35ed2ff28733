// Frames per second and draw calls per frame of the renderer and the interface at 540 x 960 in software
// GL (SDL's offscreen driver, Mesa's llvmpipe): 2,000 loot objects (coins, bricks, gems, each with an
// outline and a blob shadow) and 100 placeholder characters (five outlined parts, a blob shadow and a
// floating health bar each) on a tiled floor, seen by the game's camera, with a small top bar over them.
// Each frame runs the scene's steps, draws the world and the interface and presents, as the window's loop
// does; presenting waits while more than two frames are left to draw (FrameFence), so every frame is
// drawn and the rate is the steady frame throughput.
// Counters: fps, draw calls per frame (world and interface), mesh instances drawn, and the calling
// thread's processor time per frame: the software driver shades vertices and sets up and bins triangles
// on that thread, so it caps the frame rate whatever its drawing threads do.
// The CPU time is the whole process's, the driver's drawing threads included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "FramePercentiles.h"

#include "platform/application/Screen.h"
#include "platform/math/MathUtil.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/FloatingBar.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InterfaceRenderer.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

namespace {

constexpr int kLoot = 2000;
constexpr int kCharacters = 100;
constexpr float kFrameStep = 1.0f / 60.0f;

using MaterialPtr = std::shared_ptr<Material>;

MaterialPtr Paint(glm::vec4 color, float outline = 2.6f) {
    return std::make_shared<Material>(color, outline);
}

GameObject* Part(Scene& scene, GameObject* parent, const std::shared_ptr<const Mesh>& mesh,
                 const MaterialPtr& material, glm::vec3 position, glm::vec3 scale) {
    GameObject* part = scene.CreateObject("Part", parent);
    part->transform.SetLocalPosition(position);
    part->transform.SetLocalScale(scale);
    part->AddComponent<MeshRenderer>(mesh, material);
    return part;
}

// Spreads index i of n over the visible floor (about 9 x 14 units) on a jittered grid.
glm::vec3 Spot(int i, int n, float height) {
    const int columns = static_cast<int>(std::sqrt(n * 9.0f / 14.0f)) + 1;
    const float column = static_cast<float>(i % columns);
    const float row = static_cast<float>(i / columns);
    const float rows = std::ceil(static_cast<float>(n) / columns);
    return {-4.3f + 8.6f * (column + 0.5f) / columns + 0.1f * std::sin(i * 1.7f), height,
            -4.5f + 13.5f * (row + 0.5f) / rows};
}

void BuildCrowd(Scene& scene) {
    GameObject* eye = scene.CreateObject("Camera");
    eye->tag = "MainCamera";
    const glm::quat pitch = MathUtil::Euler({56.0f, 0.0f, 0.0f});
    eye->transform.SetPositionAndRotation(glm::vec3(0.0f, 0.0f, 2.3f) - pitch * glm::vec3(0.0f, 0.0f, 21.5f),
                                          pitch);
    eye->AddComponent<Camera>()->fieldOfView = 40.0f;
    GameObject* sun = scene.CreateObject("Sun");
    sun->transform.SetRotation(MathUtil::LookRotation({0.6f, -1.0f, 0.3f}));
    sun->AddComponent<DirectionalLight>();

    const MaterialPtr floorTone[] = {Paint({0.98f, 0.93f, 0.84f, 1.0f}, 0.0f),
                                     Paint({0.94f, 0.87f, 0.77f, 1.0f}, 0.0f)};
    for (int i = 0; i < 54; ++i)
        Part(scene, nullptr, Shapes::Box(), floorTone[(i % 6 + i / 6) % 2], Spot(i, 54, -0.1f),
             {1.5f, 0.2f, 1.5f});

    const MaterialPtr lootPaint[] = {Paint({1.0f, 0.8f, 0.24f, 1.0f}), Paint({0.98f, 0.45f, 0.34f, 1.0f}),
                                     Paint({0.55f, 0.88f, 1.0f, 1.0f})};
    const std::shared_ptr<const Mesh> lootShape[] = {Shapes::Cylinder(), Shapes::Box(), Shapes::Sphere()};
    const glm::vec3 lootSize[] = {{0.4f, 0.04f, 0.4f}, {0.45f, 0.22f, 0.28f}, glm::vec3(0.32f)};
    for (int i = 0; i < kLoot; ++i) {
        GameObject* loot = scene.CreateObject("Loot");
        loot->transform.SetLocalPosition(Spot(i, kLoot, 0.3f));
        loot->transform.SetLocalEulerAngles({i % 3 == 0 ? 75.0f : 0.0f, i * 37.0f, 0.0f});
        loot->AddComponent<BlobShadow>()->radius = 0.24f;
        const int kind = i % 3;
        Part(scene, loot, lootShape[kind], lootPaint[kind], glm::vec3(0.0f), lootSize[kind]);
    }

    const MaterialPtr body = Paint({0.34f, 0.62f, 1.0f, 1.0f});
    const MaterialPtr skin = Paint({1.0f, 0.85f, 0.72f, 1.0f});
    const MaterialPtr cap = Paint({1.0f, 0.42f, 0.45f, 1.0f});
    const MaterialPtr ink = Paint({0.18f, 0.14f, 0.24f, 1.0f}, 0.0f);
    for (int i = 0; i < kCharacters; ++i) {
        GameObject* character = scene.CreateObject("Character");
        character->transform.SetLocalPosition(Spot(i, kCharacters, 0.0f) + glm::vec3(0.3f, 0.0f, 0.0f));
        character->transform.SetLocalEulerAngles({0.0f, 180.0f + i * 11.0f, 0.0f});
        character->AddComponent<BlobShadow>()->radius = 0.7f;
        character->AddComponent<FloatingBar>()->fillAmount = 0.3f + 0.007f * i;
        Part(scene, character, Shapes::Capsule(), body, {0.0f, 0.5f, 0.0f}, {0.6f, 0.4f, 0.55f});
        Part(scene, character, Shapes::Sphere(), skin, {0.0f, 1.1f, 0.0f}, glm::vec3(0.6f));
        Part(scene, character, Shapes::Sphere(), cap, {0.0f, 1.28f, -0.04f}, {0.55f, 0.3f, 0.55f});
        for (float side : {-0.1f, 0.1f})
            Part(scene, character, Shapes::Sphere(), ink, {side, 1.14f, 0.26f}, {0.08f, 0.11f, 0.06f});
    }

    GameObject* canvas = scene.CreateObject("Hud");
    canvas->AddComponent<Canvas>();
    GameObject* pill = scene.CreateObject("Coins", canvas);
    pill->AddComponent<UIRect>()->Anchor({0.0f, 0.0f}, {190.0f, 56.0f}, {120.0f, 50.0f});
    auto* back = pill->AddComponent<UIImage>();
    back->shape = UIImage::Shape::RoundedRectangle;
    back->cornerRadius = 28.0f;
    back->outlineWidth = 3.0f;
    auto* label = pill->AddComponent<TextLabel>();
    label->text = "<sprite name=coin> 12 345";
    label->color = {0.27f, 0.2f, 0.36f, 1.0f};
}

void BM_RenderLootAndCharacters(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    RenderWindow window;
    RenderWindow::Options options;
    options.multisampleInSoftware = state.range(0) != 0;
    if (!window.Open(options)) {
        state.SkipWithError(("no window: " + window.error()).c_str());
        return;
    }
    const glm::ivec2 size = window.drawableSize();
    Screen::width = size.x;
    Screen::height = size.y;
    Time::Reset();
    Scene scene(BuildCrowd);
    Renderer world;
    InterfaceRenderer interface(window);
    FrameFigures figures;
    const double threadStart = FramePercentiles::ThreadMicroseconds();
    for (auto _ : state) {
        Time::Advance(kFrameStep);
        scene.RunFrame();
        figures.world = world.Draw(scene, size);
        figures.interfaceDrawCalls = interface.Draw(scene, figures);
        window.Present();
        scene.EndFrame();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    const double frames = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["main_thread_ms"] = 1e-3 * (FramePercentiles::ThreadMicroseconds() - threadStart) / frames;
    state.counters["draw_calls"] = figures.world.drawCalls + figures.interfaceDrawCalls;
    state.counters["world_draw_calls"] = figures.world.drawCalls;
    state.counters["interface_draw_calls"] = figures.interfaceDrawCalls;
    state.counters["mesh_instances"] = static_cast<double>(figures.world.meshInstances);
}

// The argument: 0 draws as the game's window does (it asks for 4x multisampling, which a software
// driver goes without); 1 keeps the 4x multisampling in software too.
BENCHMARK(BM_RenderLootAndCharacters)
    ->ArgName("msaa_in_software")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(3.0);

}  // namespace
