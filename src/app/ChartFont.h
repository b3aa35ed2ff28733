#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The interface's embedded sans-serif font, rasterised glyph by glyph for the balance charts.
class ChartFont {
  public:
    // Called for each covered pixel of a text with its coverage from 0 to 255.
    using Plot = std::function<void(int x, int y, uint8_t coverage)>;

    explicit ChartFont(float pixelHeight);
    ~ChartFont();
    ChartFont(const ChartFont&) = delete;
    ChartFont& operator=(const ChartFont&) = delete;
    ChartFont(ChartFont&&) noexcept;
    ChartFont& operator=(ChartFont&&) noexcept;

    bool loaded() const { return loaded_; }
    // The width in pixels that `text` (ASCII) takes.
    int Width(const std::string& text) const;
    int height() const { return static_cast<int>(pixelHeight_); }
    // Plots `text` with its top left corner at (left, top).
    void Draw(const std::string& text, int left, int top, const Plot& plot) const;

  private:
    struct Face;
    std::unique_ptr<Face> face_;
    float pixelHeight_;
    bool loaded_ = false;
};
