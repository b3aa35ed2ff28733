#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Puts the process in the time zone `zone` (a TZ name such as "Asia/Kolkata") while it lives, and back
// in the zone it was in afterwards.
class TimeZoneScope {
  public:
    explicit TimeZoneScope(const std::string& zone) {
        if (const char* before = std::getenv("TZ"))
            before_ = before;
        Apply(zone);
    }
    ~TimeZoneScope() {
        if (before_)
            Apply(*before_);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;

    // The zones every test of local time runs in: one without an offset and one with a half-hour one.
    static constexpr const char* kZones[] = {"UTC", "Asia/Kolkata"};

  private:
    static void Apply(const std::string& zone) {
        ::setenv("TZ", zone.c_str(), 1);
        ::tzset();
    }

    std::optional<std::string> before_;
};
