#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

// Rich text as drawn: the text cut into runs of one size and colour, and inline pictures.
//
// Tags: <size=N> (reference units), <size=N%> (of the current size), </size>; <color=#rgb>,
// <color=#rrggbb>, <color=#rrggbbaa>, <color=NAME> (black, blue, green, grey, orange, purple, red, white,
// yellow; quotes allowed), </color>; <sprite=N> (picture N of the label's sheet), <sprite name=NAME>
// (quotes allowed). Closing tags pop back to the size or colour before; one with nothing to pop does
// nothing. A tag that is malformed or unknown, or names a missing picture, is kept as plain text.
struct RichTextRun {
    enum class Kind { Text, Sprite, LineBreak };

    Kind kind = Kind::Text;
    std::string text;    // for Text
    std::string sprite;  // the picture's name, for Sprite
    float size = 0.0f;
    glm::vec4 color{1.0f};

    bool operator==(const RichTextRun&) const = default;
};

class RichText {
  public:
    // Sizes from tags are kept within these bounds, so that no tag can make text vanish or explode.
    static constexpr float kMinimumSize = 1.0f;
    static constexpr float kMaximumSize = 1000.0f;

    struct Style {
        float size = 36.0f;
        glm::vec4 color{1.0f};
        std::vector<std::string> spriteSheet;
    };

    static std::vector<RichTextRun> Parse(std::string_view text, const Style& style);
    // The text without its tags (what a screen reader or a test would read).
    static std::string PlainText(const std::vector<RichTextRun>& runs);
};
