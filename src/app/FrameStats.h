#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Main-thread cost of each frame, summarised at exit as one line that tools parse. Kept apart: the
// start-up before the first frame (opening the save, reading the content, building the scene), frames
// that build a scene or run its first Start steps (the first frame, a world change) as loads, and the
// time a fixed-clock run spent idle waiting for the navigation worker.
class FrameStats {
  public:
    void Record(double frameMicroseconds) { frameMicroseconds_.push_back(frameMicroseconds); }
    void RecordLoad(double frameMicroseconds) { loadMicroseconds_.push_back(frameMicroseconds); }
    void RecordStartup(double microseconds) { startupMicroseconds_ = microseconds; }
    void AddNavigationWait(double microseconds) { navigationWaitMicroseconds_ += microseconds; }
    // Every frame, loads included.
    size_t frameCount() const { return frameMicroseconds_.size() + loadMicroseconds_.size(); }
    // The value below which `fraction` of the frames that are not loads fall (0.5: the median).
    double Percentile(double fraction) const;
    // stats: frames=N sim_s=X wall_s=Y frame_p50_us=A frame_p99_us=B frame_max_us=C load_frames=L
    // load_max_us=D startup_us=S nav_wait_s=W peak_rss_mb=M
    std::string Summary(double simulatedSeconds, double wallSeconds) const;
    static double PeakResidentMegabytes();

  private:
    std::vector<double> frameMicroseconds_;
    std::vector<double> loadMicroseconds_;
    double startupMicroseconds_ = 0.0;
    double navigationWaitMicroseconds_ = 0.0;
};
