/*
 * Declares the field panel that DeveloperPanel creates for each drawing of the selection and
 * passes to every component's Inspect; it has no fields of its own.
 */
#pragma once

#include "platform/ui/FieldPanel.h"

// FieldPanel on ImGui widgets, for the developer inspector window.
class ImGuiFieldPanel : public FieldPanel {
  public:
    // Labels also serve as ImGui ids, so they must differ within one id scope.
    bool Bool(const char* label, bool& value) override;
    bool Int(const char* label, int& value) override;
    bool Float(const char* label, float& value) override;
    bool Vec2(const char* label, glm::vec2& value) override;
    bool Vec3(const char* label, glm::vec3& value) override;
    bool Color(const char* label, glm::vec4& value) override;
    bool Text(const char* label, std::string& value) override;
    void Note(const char* label, std::string_view value) override;
    bool Button(const char* label) override;
};
