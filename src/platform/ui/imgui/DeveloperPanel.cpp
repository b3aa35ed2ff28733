/*
 * Draws the inspector window anew each frame: timing figures on top, the object tree in a
 * scrolling child window, and the selected object's fields below. A click in the tree sets the
 * selection that the lower part reads, so it shows in the same frame. Edits go straight to the
 * live scene, through setters for the transform and flags and through Inspect for component
 * fields. The selection and the frame-time history are the only state kept between frames.
 */
#include "platform/ui/imgui/DeveloperPanel.h"

#include <cxxabi.h>
#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/ui/imgui/ImGuiFieldPanel.h"

namespace {

// At 60 frames a second this covers the last four seconds.
constexpr size_t kHistoryFrames = 240;

std::string TypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the mangled name is shown instead.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

int CountObjects(const Scene& scene) {
    // Held in a std::function because a lambda assigned to auto could not name itself for the
    // recursion.
    std::function<int(const GameObject&)> count = [&](const GameObject& object) {
        int total = 1;
        for (const auto& child : object.children())
            total += count(*child);
        return total;
    };
    int total = 0;
    for (const auto& root : scene.roots())
        total += count(*root);
    return total;
}

void InspectTransform(Transform& transform, FieldPanel& fields) {
    glm::vec3 position = transform.localPosition();
    // The panel edits a local copy, and the setter runs only when a widget reports a change, so an
    // untouched transform is not rewritten every frame.
    if (fields.Vec3("position", position))
        transform.SetLocalPosition(position);
    glm::vec3 angles = transform.localEulerAngles();
    if (fields.Vec3("rotation", angles))
        transform.SetLocalEulerAngles(angles);
    glm::vec3 scale = transform.localScale();
    if (fields.Vec3("scale", scale))
        transform.SetLocalScale(scale);
}

}  // namespace

void DeveloperPanel::Draw(Scene& scene, const FrameFigures& figures) {
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(380, 560), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.88f);
    if (ImGui::Begin("Inspector (F1)")) {
        DrawFigures(scene, figures);
        ImGui::Separator();
        ImGui::BeginChild("tree", ImVec2(0, ImGui::GetContentRegionAvail().y * 0.45f), true);
        for (const auto& root : scene.roots())
            DrawTree(*root);
        ImGui::EndChild();
        DrawSelection();
    }
    // ImGui requires End even when Begin returns false for a collapsed window, so it stays outside
    // the condition. While collapsed, no frame times are recorded either.
    ImGui::End();
}

void DeveloperPanel::DrawFigures(const Scene& scene, const FrameFigures& figures) {
    // Pushing first means the history is never empty below, which the division by its size and the
    // dereferenced max_element rely on.
    frameMilliseconds_.push_back(static_cast<float>(figures.frameMilliseconds));
    while (frameMilliseconds_.size() > kHistoryFrames)
        frameMilliseconds_.pop_front();
    const std::vector<float> history(frameMilliseconds_.begin(), frameMilliseconds_.end());
    const float average =
        std::accumulate(history.begin(), history.end(), 0.0f) / static_cast<float>(history.size());
    const float worst = *std::max_element(history.begin(), history.end());
    // The rate comes from the average time, not from an average of rates: 20 ms gives 1000 / 20 =
    // 50 fps.
    ImGui::Text("frame %.2f ms (%.0f fps), worst %.2f ms", average, average > 0.0f ? 1000.0f / average : 0.0f,
                worst);
    ImGui::PlotLines("##frames", history.data(), static_cast<int>(history.size()), 0, nullptr, 0.0f, 33.3f,
                     ImVec2(-1, 40));
    ImGui::Text("draw calls: world %d, interface %d", figures.world.drawCalls, figures.interfaceDrawCalls);
    ImGui::Text("meshes: %zu in %d batches; sprites %zu", figures.world.meshInstances,
                figures.world.meshBatches, figures.world.sprites);
    ImGui::Text("objects: %d", CountObjects(scene));
}

void DeveloperPanel::DrawTree(GameObject& object) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (object.children().empty())
        flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected_ == &object)
        flags |= ImGuiTreeNodeFlags_Selected;
    if (!object.activeInHierarchy())
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    // The object's address serves as the widget id, so objects that share a name still open and
    // close separately.
    const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.name.c_str());
    if (!object.activeInHierarchy())
        ImGui::PopStyleColor();
    // IsItemClicked refers to the last item submitted, so this must come before the children are
    // drawn, and before the early return so that closed nodes can be selected.
    if (ImGui::IsItemClicked())
        selected_ = &object;
    if (!open)
        return;
    for (const auto& child : object.children())
        DrawTree(*child);
    // Only an open node has pushed a level, so only that path pops one.
    ImGui::TreePop();
}

void DeveloperPanel::DrawSelection() {
    // Fetched through the weak reference each frame rather than kept as a raw pointer; with no
    // object to show, the hint is drawn instead.
    GameObject* object = selected_.get();
    if (!object) {
        ImGui::TextDisabled("select an object above");
        return;
    }
    ImGui::BeginChild("selection");
    bool active = object->activeSelf();
    if (ImGui::Checkbox(object->name.c_str(), &active))
        object->SetActive(active);
    ImGui::Text("tag %s, layer %d", object->tag.c_str(), object->layer());
    ImGuiFieldPanel fields;
    if (ImGui::CollapsingHeader("Transform", ImGuiTreeNodeFlags_DefaultOpen))
        InspectTransform(object->transform, fields);
    for (const auto& component : object->components()) {
        // Components repeat labels such as "enabled"; the pointer in the id stack keeps their
        // widgets apart, even for two components of one type.
        ImGui::PushID(component.get());
        if (ImGui::CollapsingHeader(TypeName(*component).c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            bool enabled = component->enabled();
            if (ImGui::Checkbox("enabled", &enabled))
                component->SetEnabled(enabled);
            component->Inspect(fields);
        }
        ImGui::PopID();
    }
    ImGui::EndChild();
}
