#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes RGBA pixels (the top row first) as a PNG file.
class ScreenshotWriter {
  public:
    // Returns false when the pixels do not match the size or the file cannot be written.
    static bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
};
