/*
 * Owns the Dear ImGui context with its SDL and OpenGL backends and draws the interface through
 * them. Each Draw opens an ImGui frame, has Gui rebuild the layout and paint it, adds the
 * inspector when shown, and renders the result. ProcessEvent feeds window events to the same
 * context between frames.
 */
#include "platform/ui/InterfaceRenderer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/objects/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/FloatingBar.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/gl/GlApi.h"
#include "platform/ui/InterfaceLayout.h"
#include "platform/ui/imgui/InterfaceFonts.h"
#include "platform/ui/imgui/InterfacePainter.h"

namespace {

ImGuiContext* MakeContext() {
    IMGUI_CHECKVERSION();
    ImGuiContext* context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui saves no window layout between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    return context;
}

int CountDrawCommands(const ImDrawData* data) {
    int count = 0;
    for (int i = 0; data && i < data->CmdListsCount; ++i)
        count += data->CmdLists[i]->CmdBuffer.Size;
    return count;
}

}  // namespace

// Member order matters: the context must exist before `fonts`, which takes the atlas from the
// current context.
struct InterfaceRenderer::Gui {
    ImGuiContext* context = MakeContext();
    InterfaceFonts fonts{*ImGui::GetIO().Fonts};
    InterfaceLayout layout;
    DeveloperPanel inspector;

    explicit Gui(RenderWindow& window) {
        ImGui::GetIO().FontDefault = fonts.inspector();
        ImGui_ImplSDL2_InitForOpenGL(window.sdlWindow(), window.glContext());
        ImGui_ImplOpenGL3_Init(GlApi::kVersionLine);
        // The atlas's pixels live on in the texture; ImGui's copies of them are dropped.
        ImGui_ImplOpenGL3_CreateDeviceObjects();
        ImGui::GetIO().Fonts->ClearTexData();
    }

    ~Gui() {
        // The backends go first, as they still need the context that is destroyed last.
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(context);
    }

    void DrawInterface(Scene& scene) {
        layout.Build(scene);
        const ImGuiIO& io = ImGui::GetIO();
        // Converts framebuffer pixels to ImGui units: a scale of 2 gives 0.5. A scale of 0 falls
        // back to 1 instead of dividing by zero.
        const float imguiPerPixel =
            io.DisplayFramebufferScale.y > 0.0f ? 1.0f / io.DisplayFramebufferScale.y : 1.0f;
        // The background list lies behind all ImGui windows, so the inspector stays on top of the
        // game's interface.
        InterfacePainter painter(*ImGui::GetBackgroundDrawList(), fonts, imguiPerPixel);
        const Camera* camera = Camera::main();
        // The main camera may belong to another scene; then bars and world labels are skipped, and
        // canvases, which need no camera, are still drawn.
        if (camera && &camera->gameObject->scene() == &scene) {
            for (const FloatingBar* bar : layout.floatingBars())
                painter.Draw(*bar, *camera);
            for (const TextLabel* label : layout.worldLabels())
                painter.DrawWorldLabel(*label, *camera);
        }
        for (const UIElement& element : layout.elements())
            painter.Draw(element);
    }
};

InterfaceRenderer::InterfaceRenderer(RenderWindow& window) : gui_(std::make_unique<Gui>(window)) {}

InterfaceRenderer::~InterfaceRenderer() = default;

bool InterfaceRenderer::ProcessEvent(const SDL_Event& event) {
    // ImGui gets events even while the inspector is hidden, so its mouse and key state is current
    // when it opens.
    ImGui_ImplSDL2_ProcessEvent(&event);
    if (!inspectorShown_)
        return false;
    const ImGuiIO& io = ImGui::GetIO();
    const bool pointer = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                         event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
    const bool keys = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
    return (pointer && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
}

int InterfaceRenderer::Draw(Scene& scene, const FrameFigures& figures) {
    // Both backends must start their frame before ImGui::NewFrame, which uses the display size and
    // input they set.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    gui_->DrawInterface(scene);
    if (inspectorShown_)
        gui_->inspector.Draw(scene, figures);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    return CountDrawCommands(ImGui::GetDrawData());
}
