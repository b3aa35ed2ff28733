/*
 * Turns field calls into ImGui widgets, one per call, in the order a component's Inspect makes
 * them. Values are edited in place, and the result tells the caller whether to act on a change.
 */
#include "platform/ui/imgui/ImGuiFieldPanel.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>

namespace {
// Value change per pixel of mouse drag: 20 pixels move a float by 1.
constexpr float kDragSpeed = 0.05f;
}  // namespace

bool ImGuiFieldPanel::Bool(const char* label, bool& value) {
    return ImGui::Checkbox(label, &value);
}

bool ImGuiFieldPanel::Int(const char* label, int& value) {
    return ImGui::DragInt(label, &value);
}

bool ImGuiFieldPanel::Float(const char* label, float& value) {
    return ImGui::DragFloat(label, &value, kDragSpeed);
}

bool ImGuiFieldPanel::Vec2(const char* label, glm::vec2& value) {
    return ImGui::DragFloat2(label, &value.x, kDragSpeed);
}

bool ImGuiFieldPanel::Vec3(const char* label, glm::vec3& value) {
    return ImGui::DragFloat3(label, &value.x, kDragSpeed);
}

bool ImGuiFieldPanel::Color(const char* label, glm::vec4& value) {
    return ImGui::ColorEdit4(label, &value.x, ImGuiColorEditFlags_NoInputs);
}

bool ImGuiFieldPanel::Text(const char* label, std::string& value) {
    return ImGui::InputText(label, &value);
}

void ImGuiFieldPanel::Note(const char* label, std::string_view value) {
    // The precision bounds the read, since the view's data may lack a terminator.
    ImGui::Text("%s: %.*s", label, static_cast<int>(value.size()), value.data());
}

bool ImGuiFieldPanel::Button(const char* label) {
    return ImGui::Button(label);
}
