#pragma once

// Under the address sanitizer, keeps the system's OpenGL drivers loaded until the process ends. Mesa
// unloads its driver at exit, before the leak check runs, so the few allocations the driver keeps for the
// process's life would show as leaks without a readable stack; kept loaded, they stay reachable and only
// the game's own leaks are reported. Without the sanitizer it does nothing.
class GraphicsDriverPin {
  public:
    // Call once a context exists, so that its driver has been loaded.
    static void KeepLoaded();
};
