#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

// What a component's Inspect hook talks to: one call per field to show it and let a developer edit it
// in place. Each call returns true when the value was changed this frame.
class FieldPanel {
  public:
    virtual ~FieldPanel() = default;

    virtual bool Bool(const char* label, bool& value) = 0;
    virtual bool Int(const char* label, int& value) = 0;
    virtual bool Float(const char* label, float& value) = 0;
    virtual bool Vec2(const char* label, glm::vec2& value) = 0;
    virtual bool Vec3(const char* label, glm::vec3& value) = 0;
    virtual bool Color(const char* label, glm::vec4& value) = 0;
    virtual bool Text(const char* label, std::string& value) = 0;
    // A read-only line.
    virtual void Note(const char* label, std::string_view value) = 0;
    // A push button; true in the frame it was pressed.
    virtual bool Button(const char* label) = 0;
};
