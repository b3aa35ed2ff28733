/*
 * Maps each kind of field to one ImGui widget that edits the caller's value in place and returns
 * whether it changed; notes are only shown, and a button reports a press.
 */
#include "platform/ui/imgui/ImGuiFieldInspector.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>

namespace {
constexpr float kDragSpeed = 0.05f;
}  // namespace

bool ImGuiFieldInspector::Bool(const char* label, bool& value) {
    return ImGui::Checkbox(label, &value);
}

bool ImGuiFieldInspector::Int(const char* label, int& value) {
    return ImGui::DragInt(label, &value);
}

bool ImGuiFieldInspector::Float(const char* label, float& value) {
    return ImGui::DragFloat(label, &value, kDragSpeed);
}

bool ImGuiFieldInspector::Vec2(const char* label, glm::vec2& value) {
    // ImGui reads the components as consecutive floats starting at x.
    return ImGui::DragFloat2(label, &value.x, kDragSpeed);
}

bool ImGuiFieldInspector::Vec3(const char* label, glm::vec3& value) {
    return ImGui::DragFloat3(label, &value.x, kDragSpeed);
}

bool ImGuiFieldInspector::Color(const char* label, glm::vec4& value) {
    return ImGui::ColorEdit4(label, &value.x, ImGuiColorEditFlags_NoInputs);
}

bool ImGuiFieldInspector::Text(const char* label, std::string& value) {
    return ImGui::InputText(label, &value);
}

void ImGuiFieldInspector::Note(const char* label, std::string_view value) {
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    ImGui::Text("%s: %.*s", label, static_cast<int>(value.size()), value.data());
}

bool ImGuiFieldInspector::Button(const char* label) {
    return ImGui::Button(label);
}
