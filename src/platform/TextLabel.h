#pragma once

#include <string>

#include "platform/Component.h"

// A rich-text interface label: its text may hold size, colour and inline icon tags.
class TextLabel : public Component {
  public:
    std::string text;
};
