#pragma once

#include <string>

// Where the game keeps its files on this machine.
class DataPaths {
  public:
    // $XDG_DATA_HOME/brickhaul, or $HOME/.local/share/brickhaul when XDG_DATA_HOME is unset, empty or
    // relative.
    static std::string DataDirectory();
    // The save file used when no other is named.
    static std::string DefaultSavePath();
};
