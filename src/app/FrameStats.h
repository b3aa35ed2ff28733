#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Wall-clock cost of each frame, summarised at exit as one line that tools parse.
class FrameStats {
  public:
    void Record(double frameMicroseconds) { frameMicroseconds_.push_back(frameMicroseconds); }
    size_t frameCount() const { return frameMicroseconds_.size(); }
    // The value below which `fraction` of the frames fall (0.5: the median).
    double Percentile(double fraction) const;
    // stats: frames=N sim_s=X wall_s=Y frame_p50_us=A frame_p99_us=B peak_rss_mb=M
    std::string Summary(double simulatedSeconds, double wallSeconds) const;
    static double PeakResidentMegabytes();

  private:
    std::vector<double> frameMicroseconds_;
};
