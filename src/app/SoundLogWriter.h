#pragma once

#include <fstream>
#include <string>

class AudioPlayLog;

// --sound-log FILE: every sound that starts, one line each as "seconds clip volume=V pitch=P", the
// seconds counted on the game's unscaled clock. Fed once per frame with the sounds of that frame.
class SoundLogWriter {
  public:
    explicit SoundLogWriter(const std::string& path);

    bool isOpen() const { return out_.is_open(); }
    void WriteFrame(const AudioPlayLog& log);

  private:
    std::ofstream out_;
};
