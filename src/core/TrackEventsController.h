#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

// The event vocabulary of the publisher's tracking: level start and finish, building upgrades,
// rewarded-video states and the rating prompt. Each operation builds the event's properties in their
// order, writes the event's diagnostic line where it has one, and returns the properties; nothing is
// sent anywhere. The first instance stays; a later one destroys its own object.
class TrackEventsController : public Component, public SingleInstance<TrackEventsController> {
  public:
    using Value = std::variant<int32_t, bool, std::string>;
    using Properties = std::vector<std::pair<std::string, Value>>;

    void Awake() override;

    Properties TrackLevelStart(int32_t lvl, const std::string& name, int32_t lvlCount, int32_t lvlLoop);
    Properties TrackLevelEnd(int32_t lvl, const std::string& name, int32_t lvlCount, int32_t lvlLoop,
                             const std::string& results, int32_t progress, int32_t secs);
    Properties TrackBuildingUpgrade(const std::string& building_name, int32_t lvl);
    Properties Track_video_ads_available(const std::string& ad_type, const std::string& placement,
                                         const std::string& result, bool connection);
    Properties Track_video_ads_started(const std::string& ad_type, const std::string& placement,
                                       const std::string& result, bool connection);
    Properties Track_video_ads_watch(const std::string& ad_type, const std::string& placement,
                                     const std::string& result, bool connection);
    Properties Track_rate_us(int32_t stars);

  private:
    static Properties LevelProperties(int32_t lvl, const std::string& name, int32_t lvlCount,
                                      int32_t lvlLoop);
    static Properties VideoAdProperties(const std::string& ad_type, const std::string& placement,
                                        const std::string& result, bool connection);
    // "TRACK EVENT - " + event, then one line of "key value" per property, in order.
    static void LogEvent(const std::string& event, const Properties& properties);
};
