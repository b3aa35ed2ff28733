// The SDL functions the game calls, each defined here as a call to the function of the same name in
// libSDL2, which SdlLibrary opens the first time one is called; each looks its function up once. The
// signatures are checked against SDL's own declarations. A new SDL call in the game needs its line here
// (the link names the function otherwise).
#if !defined(__EMSCRIPTEN__)

#include <SDL.h>

#include "platform/application/SdlLibrary.h"

// Defines one forwarding function. For SDL_GetMouseState, `#name` gives the string
// "SDL_GetMouseState" to look up, and `decltype(&name)` gives the pointer type to cast to; `name`
// is the function being defined, but only its type is used there, so it does not call itself. The
// static pointer is set on the first call, once even when several threads make that call together,
// and later calls go straight through it. `parameters` and `arguments` come with their own
// parentheses, so their commas do not split the macro's arguments, and both must list the same
// values in the same order. `return` also works for void functions.
#define BRICKHAUL_SDL_FUNCTION(Result, name, parameters, arguments)                                  \
    extern "C" Result SDLCALL name parameters {                                                      \
        static const auto function = reinterpret_cast<decltype(&name)>(SdlLibrary::Function(#name)); \
        return function arguments;                                                                   \
    }

// clang-format off
BRICKHAUL_SDL_FUNCTION(int, SDL_CaptureMouse, (SDL_bool enabled), (enabled))
BRICKHAUL_SDL_FUNCTION(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))
BRICKHAUL_SDL_FUNCTION(SDL_Cursor *, SDL_CreateSystemCursor, (SDL_SystemCursor id), (id))
BRICKHAUL_SDL_FUNCTION(SDL_Window *, SDL_CreateWindow, (const char *title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags))
BRICKHAUL_SDL_FUNCTION(void, SDL_DestroyWindow, (SDL_Window * window), (window))
BRICKHAUL_SDL_FUNCTION(void, SDL_FreeCursor, (SDL_Cursor * cursor), (cursor))
BRICKHAUL_SDL_FUNCTION(SDL_GLContext, SDL_GL_CreateContext, (SDL_Window * window), (window))
BRICKHAUL_SDL_FUNCTION(void, SDL_GL_DeleteContext, (SDL_GLContext context), (context))
BRICKHAUL_SDL_FUNCTION(int, SDL_GL_GetAttribute, (SDL_GLattr attr, int *value), (attr, value))
BRICKHAUL_SDL_FUNCTION(void, SDL_GL_GetDrawableSize, (SDL_Window * window, int *w, int *h), (window, w, h))
BRICKHAUL_SDL_FUNCTION(int, SDL_GL_MakeCurrent, (SDL_Window * window, SDL_GLContext context), (window, context))
BRICKHAUL_SDL_FUNCTION(int, SDL_GL_SetAttribute, (SDL_GLattr attr, int value), (attr, value))
BRICKHAUL_SDL_FUNCTION(int, SDL_GL_SetSwapInterval, (int interval), (interval))
BRICKHAUL_SDL_FUNCTION(void, SDL_GL_SwapWindow, (SDL_Window * window), (window))
BRICKHAUL_SDL_FUNCTION(void, SDL_GameControllerClose, (SDL_GameController *gamecontroller), (gamecontroller))
BRICKHAUL_SDL_FUNCTION(Sint16, SDL_GameControllerGetAxis, (SDL_GameController *gamecontroller, SDL_GameControllerAxis axis), (gamecontroller, axis))
BRICKHAUL_SDL_FUNCTION(Uint8, SDL_GameControllerGetButton, (SDL_GameController *gamecontroller, SDL_GameControllerButton button), (gamecontroller, button))
BRICKHAUL_SDL_FUNCTION(SDL_bool, SDL_GameControllerHasRumble, (SDL_GameController *gamecontroller), (gamecontroller))
BRICKHAUL_SDL_FUNCTION(SDL_GameController *, SDL_GameControllerOpen, (int joystick_index), (joystick_index))
BRICKHAUL_SDL_FUNCTION(int, SDL_GameControllerRumble, (SDL_GameController *gamecontroller, Uint16 low_frequency_rumble, Uint16 high_frequency_rumble, Uint32 duration_ms), (gamecontroller, low_frequency_rumble, high_frequency_rumble, duration_ms))
BRICKHAUL_SDL_FUNCTION(char *, SDL_GetClipboardText, (void), ())
BRICKHAUL_SDL_FUNCTION(const char *, SDL_GetCurrentVideoDriver, (void), ())
BRICKHAUL_SDL_FUNCTION(const char *, SDL_GetError, (void), ())
BRICKHAUL_SDL_FUNCTION(Uint32, SDL_GetGlobalMouseState, (int *x, int *y), (x, y))
BRICKHAUL_SDL_FUNCTION(SDL_Window *, SDL_GetKeyboardFocus, (void), ())
BRICKHAUL_SDL_FUNCTION(const Uint8 *, SDL_GetKeyboardState, (int *numkeys), (numkeys))
BRICKHAUL_SDL_FUNCTION(SDL_Keymod, SDL_GetModState, (void), ())
BRICKHAUL_SDL_FUNCTION(SDL_Window *, SDL_GetMouseFocus, (void), ())
BRICKHAUL_SDL_FUNCTION(Uint32, SDL_GetMouseState, (int *x, int *y), (x, y))
BRICKHAUL_SDL_FUNCTION(int, SDL_GetNumTouchDevices, (void), ())
BRICKHAUL_SDL_FUNCTION(int, SDL_GetNumTouchFingers, (SDL_TouchID touchID), (touchID))
BRICKHAUL_SDL_FUNCTION(Uint64, SDL_GetPerformanceCounter, (void), ())
BRICKHAUL_SDL_FUNCTION(Uint64, SDL_GetPerformanceFrequency, (void), ())
BRICKHAUL_SDL_FUNCTION(SDL_TouchID, SDL_GetTouchDevice, (int index), (index))
BRICKHAUL_SDL_FUNCTION(Uint32, SDL_GetWindowFlags, (SDL_Window * window), (window))
BRICKHAUL_SDL_FUNCTION(void, SDL_GetWindowPosition, (SDL_Window * window, int *x, int *y), (window, x, y))
BRICKHAUL_SDL_FUNCTION(void, SDL_GetWindowSize, (SDL_Window * window, int *w, int *h), (window, w, h))
BRICKHAUL_SDL_FUNCTION(void, SDL_HapticClose, (SDL_Haptic * haptic), (haptic))
BRICKHAUL_SDL_FUNCTION(SDL_Haptic *, SDL_HapticOpen, (int device_index), (device_index))
BRICKHAUL_SDL_FUNCTION(int, SDL_HapticRumbleInit, (SDL_Haptic * haptic), (haptic))
BRICKHAUL_SDL_FUNCTION(int, SDL_HapticRumblePlay, (SDL_Haptic * haptic, float strength, Uint32 length), (haptic, strength, length))
BRICKHAUL_SDL_FUNCTION(int, SDL_HapticRumbleStop, (SDL_Haptic * haptic), (haptic))
BRICKHAUL_SDL_FUNCTION(int, SDL_HapticRumbleSupported, (SDL_Haptic * haptic), (haptic))
BRICKHAUL_SDL_FUNCTION(int, SDL_InitSubSystem, (Uint32 flags), (flags))
BRICKHAUL_SDL_FUNCTION(SDL_bool, SDL_IsGameController, (int joystick_index), (joystick_index))
BRICKHAUL_SDL_FUNCTION(int, SDL_NumHaptics, (void), ())
BRICKHAUL_SDL_FUNCTION(int, SDL_NumJoysticks, (void), ())
BRICKHAUL_SDL_FUNCTION(SDL_AudioDeviceID, SDL_OpenAudioDevice, (const char *device, int iscapture, const SDL_AudioSpec *desired, SDL_AudioSpec *obtained, int allowed_changes), (device, iscapture, desired, obtained, allowed_changes))
BRICKHAUL_SDL_FUNCTION(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on))
BRICKHAUL_SDL_FUNCTION(int, SDL_PollEvent, (SDL_Event * event), (event))
BRICKHAUL_SDL_FUNCTION(void, SDL_QuitSubSystem, (Uint32 flags), (flags))
BRICKHAUL_SDL_FUNCTION(int, SDL_SetClipboardText, (const char *text), (text))
BRICKHAUL_SDL_FUNCTION(void, SDL_SetCursor, (SDL_Cursor * cursor), (cursor))
BRICKHAUL_SDL_FUNCTION(SDL_bool, SDL_SetHint, (const char *name, const char *value), (name, value))
BRICKHAUL_SDL_FUNCTION(int, SDL_ShowCursor, (int toggle), (toggle))
BRICKHAUL_SDL_FUNCTION(void, SDL_WarpMouseInWindow, (SDL_Window * window, int x, int y), (window, x, y))
BRICKHAUL_SDL_FUNCTION(void, SDL_free, (void *mem), (mem))
BRICKHAUL_SDL_FUNCTION(char *, SDL_getenv, (const char *name), (name))
// clang-format on

#endif
