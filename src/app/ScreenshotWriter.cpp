/*
 * Checks the buffer's size, then has stb_image_write, whose implementation is compiled here,
 * encode it.
 */
#include "app/ScreenshotWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

bool ScreenshotWriter::WritePng(const std::string& path, int width, int height,
                                const std::vector<uint8_t>& rgba) {
    // The cast makes the whole product size_t, not int; 540 x 960 needs 2,073,600 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
        return false;
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}
