/*
 * Cuts tagged text into runs in one pass from left to right. Parser holds a stack of sizes and a
 * stack of colours, and their tops style the next run: opening tags push, closing tags pop, and
 * the entries taken from the Style stay at the bottom. The small parsers above it return nullopt
 * for bad input, which makes ApplyTag refuse the tag, and Run then adds its characters as text.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/render/SpriteAtlas.h"

namespace {

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    // The characters pass through unsigned char because std::tolower is undefined for negative
    // values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Removes one pair of matching quotes; a lone or mismatched quote stays part of the value.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so 40px is refused. The isfinite check is needed because
    // from_chars accepts inf and nan.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> ParseIndex(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<glm::vec4> ParseHexColor(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    // Checked up front because std::stoi throws on a pair with no hex digits and stops early at a
    // bad second one.
    if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c); }))
        return std::nullopt;
    std::string full;
    // The short form doubles each digit: fc0 becomes ffcc00, then ffcc00ff with full alpha, which
    // gives 1, 0.8, 0, 1.
    if (digits.size() == 3) {
        for (char c : digits)
            full += std::string(2, c);
    } else {
        full = digits;
    }
    if (full.size() == 6)
        full += "ff";
    glm::vec4 color;
    for (int channel = 0; channel < 4; ++channel)
        color[channel] = static_cast<float>(std::stoi(full.substr(channel * 2, 2), nullptr, 16)) / 255.0f;
    return color;
}

std::optional<glm::vec4> ParseNamedColor(std::string_view name) {
    struct Named {
        const char* name;
        glm::vec4 color;
    };
    static const Named colors[] = {
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"green", {0, 1, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"red", {1, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
    };
    const std::string lower = Lowercase(name);
    for (const Named& named : colors) {
        if (lower == named.name)
            return named.color;
    }
    return std::nullopt;
}

std::optional<glm::vec4> ParseColor(std::string_view value) {
    value = Unquoted(value);
    if (!value.empty() && value.front() == '#')
        return ParseHexColor(value.substr(1));
    return ParseNamedColor(value);
}

// Meant for a single Run, which moves the runs out. It keeps a reference to the Style, so the
// Style must outlive it.
class Parser {
  public:
    explicit Parser(const RichText::Style& style) : style_(style), sizes_{style.size}, colors_{style.color} {}

    // With a base size of 36, a<size=50%>b</size>c gives a at 36, b at 18 and c at 36.
    std::vector<RichTextRun> Run(std::string_view text) {
        size_t at = 0;
        while (at < text.size()) {
            const size_t tagEnd = TagEndAt(text, at);
            if (tagEnd != std::string_view::npos && ApplyTag(text.substr(at + 1, tagEnd - at - 1))) {
                at = tagEnd + 1;
                continue;
            }
            // The search starts one past `at`, so a '<' that opened no valid tag is taken as text
            // and the loop moves on. In 1 < 2 the text is added as two pieces, which
            // AddSameLineText joins again.
            const size_t nextTag = text.find('<', at + 1);
            const size_t textEnd = nextTag == std::string_view::npos ? text.size() : nextTag;
            AddText(text.substr(at, textEnd - at));
            at = textEnd;
        }
        return std::move(runs_);
    }

  private:
    // Where the tag that starts at `at` closes, or npos when `at` starts no tag.
    static size_t TagEndAt(std::string_view text, size_t at) {
        if (text[at] != '<')
            return std::string_view::npos;
        const size_t close = text.find('>', at + 1);
        const size_t reopen = text.find('<', at + 1);
        // A second '<' before the '>' makes the first one plain text: in a<b<size=20> only the
        // later one opens a tag.
        if (close == std::string_view::npos || (reopen != std::string_view::npos && reopen < close))
            return std::string_view::npos;
        return close;
    }

    bool ApplyTag(std::string_view body) {
        const size_t equals = body.find('=');
        // Without an equals sign substr takes the whole body, so a closing tag is its own name.
        const std::string name = Lowercase(body.substr(0, equals));
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : body.substr(equals + 1);
        if (name == "/size")
            return Pop(sizes_, value);
        if (name == "/color")
            return Pop(colors_, value);
        // Closing tags are handled before this check, since they carry no value; every tag below
        // needs one.
        if (equals == std::string_view::npos)
            return false;
        if (name == "size")
            return PushSize(value);
        if (name == "color")
            return PushColor(value);
        if (name == "sprite")
            return AddSpriteByIndex(value);
        // The name is everything before the equals sign, so exactly one space is accepted between
        // the two words.
        if (name == "sprite name")
            return AddSprite(std::string(Unquoted(value)));
        return false;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack, std::string_view value) {
        if (!value.empty())
            return false;
        // The bottom entry stays, so back() is valid throughout. A surplus closing tag still
        // returns true and vanishes from the text.
        if (stack.size() > 1)
            stack.pop_back();
        return true;
    }

    bool PushSize(std::string_view value) {
        value = Unquoted(value);
        const bool percent = !value.empty() && value.back() == '%';
        const std::optional<float> number = ParseNumber(percent ? value.substr(0, value.size() - 1) : value);
        if (!number || *number <= 0.0f)
            return false;
        // Percentages compound: from 36, 50% gives 18, and another 50% inside it gives 9. The
        // clamped size is what gets pushed, so a nested percentage starts from the clamped value.
        const float size = percent ? sizes_.back() * *number / 100.0f : *number;
        sizes_.push_back(std::clamp(size, RichText::kMinimumSize, RichText::kMaximumSize));
        return true;
    }

    bool PushColor(std::string_view value) {
        const std::optional<glm::vec4> color = ParseColor(value);
        if (!color)
            return false;
        colors_.push_back(*color);
        return true;
    }

    bool AddSpriteByIndex(std::string_view value) {
        const std::optional<int> index = ParseIndex(Unquoted(value));
        // The index is checked against this label's sheet; AddSprite then checks that the atlas
        // has the picture.
        if (!index || *index < 0 || *index >= static_cast<int>(style_.spriteSheet.size()))
            return false;
        return AddSprite(style_.spriteSheet[*index]);
    }

    bool AddSprite(const std::string& picture) {
        if (SpriteAtlas::Find(picture) < 0)
            return false;
        runs_.push_back({RichTextRun::Kind::Sprite, "", picture, sizes_.back(), colors_.back()});
        return true;
    }

    void AddText(std::string_view text) {
        size_t start = 0;
        // The bound includes text.size() so that text ending in a newline gets one last, empty
        // pass. Two newlines in a row give two LineBreak runs with no empty Text run between them.
        while (start <= text.size()) {
            const size_t lineEnd = text.find('\n', start);
            const size_t end = lineEnd == std::string_view::npos ? text.size() : lineEnd;
            AddSameLineText(text.substr(start, end - start));
            if (lineEnd == std::string_view::npos)
                break;
            runs_.push_back({RichTextRun::Kind::LineBreak, "", "", sizes_.back(), colors_.back()});
            start = lineEnd + 1;
        }
    }

    void AddSameLineText(std::string_view text) {
        if (text.empty())
            return;
        if (!runs_.empty()) {
            RichTextRun& last = runs_.back();
            // Text in an unchanged style extends the last run, so a refused tag does not split its
            // surroundings. Exact float comparison works because equal sizes are normally copies
            // of one stack entry.
            if (last.kind == RichTextRun::Kind::Text && last.size == sizes_.back() &&
                last.color == colors_.back()) {
                last.text += text;
                return;
            }
        }
        runs_.push_back({RichTextRun::Kind::Text, std::string(text), "", sizes_.back(), colors_.back()});
    }

    const RichText::Style& style_;
    std::vector<float> sizes_;
    std::vector<glm::vec4> colors_;
    std::vector<RichTextRun> runs_;
};

}  // namespace

std::vector<RichTextRun> RichText::Parse(std::string_view text, const Style& style) {
    return Parser(style).Run(text);
}

// Sprites add nothing to the result, while line breaks come back as newlines.
std::string RichText::PlainText(const std::vector<RichTextRun>& runs) {
    std::string plain;
    for (const RichTextRun& run : runs) {
        if (run.kind == RichTextRun::Kind::Text)
            plain += run.text;
        if (run.kind == RichTextRun::Kind::LineBreak)
            plain += '\n';
    }
    return plain;
}
