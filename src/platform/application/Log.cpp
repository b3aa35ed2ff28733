/*
 * Writes a message and a line end to std::clog, or nothing while the switch is off.
 */
#include "platform/application/Log.h"

#include <iostream>

void Log::Info(std::string_view message) {
    if (enabled)
        std::clog << message << '\n';
}
