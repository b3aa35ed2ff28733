#pragma once

// libSDL2, opened the first time the game calls one of its functions: SdlFunctions.cpp defines each SDL
// function the game uses as a call through here. A headless run calls none, so it never maps SDL and the
// forty-odd libraries SDL needs (audio servers, X11, Wayland, D-Bus, codecs), whose loading and symbol
// binding were most of such a run's process start.
class SdlLibrary {
  public:
    // SDL's function `name`. A missing library or function ends the program with status 127 and a
    // message, as the dynamic loader did when SDL was linked.
    static void* Function(const char* name);
};
