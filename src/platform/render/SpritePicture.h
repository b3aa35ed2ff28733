#pragma once

#include <functional>
#include <string>

#include "platform/render/SpriteBrush.h"

// One named picture of the sprite atlas and the code that paints it, pixel by pixel.
struct SpritePicture {
    std::string name;
    std::function<void(SpriteBrush&)> paint;
};
