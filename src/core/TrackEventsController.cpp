/*
 * Turns game events into ordered lists of named values. Level and building events also go through
 * LogEvent, which writes the list as one log entry; the video ad and rating events only return
 * theirs. The methods keep no state between calls, so the returned list is the whole result and
 * the caller decides what becomes of it. Awake settles which instance stays registered.
 */
#include "core/TrackEventsController.h"

#include "platform/application/Log.h"
#include "platform/objects/Scene.h"

namespace {

// Tries the alternatives of Value one by one; get_if yields null when the value holds another
// type. A flag is written as a word, so a true connection reads "true" and not "1".
std::string Text(const TrackEventsController::Value& value) {
    if (const auto* number = std::get_if<int32_t>(&value))
        return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    // Text is the one alternative left here; a type added to Value needs its own branch above, or
    // std::get throws.
    return std::get<std::string>(value);
}

}  // namespace

void TrackEventsController::Awake() {
    // A later instance destroys its whole object, including the other components on it, and
    // returns before registering, so the first one remains the instance. Comparing with this lets
    // the registered instance itself pass.
    if (instance && instance != this) {
        gameObject->scene().Destroy(gameObject);
        return;
    }
    RegisterInstance();
}

TrackEventsController::Properties TrackEventsController::TrackLevelStart(int32_t lvl, const std::string& name,
                                                                         int32_t lvlCount, int32_t lvlLoop) {
    Properties properties = LevelProperties(lvl, name, lvlCount, lvlLoop);
    LogEvent("level_start", properties);
    return properties;
}

TrackEventsController::Properties TrackEventsController::TrackLevelEnd(int32_t lvl, const std::string& name,
                                                                       int32_t lvlCount, int32_t lvlLoop,
                                                                       const std::string& results,
                                                                       int32_t progress, int32_t secs) {
    Properties properties = LevelProperties(lvl, name, lvlCount, lvlLoop);
    // The results of the level follow the seven shared properties, so a finish entry starts with
    // the same lines as a start entry.
    properties.emplace_back("result", results);
    properties.emplace_back("time", secs);
    properties.emplace_back("progress", progress);
    properties.emplace_back("continue", 0);
    LogEvent("level_finish", properties);
    return properties;
}

TrackEventsController::Properties TrackEventsController::TrackBuildingUpgrade(
    const std::string& building_name, int32_t lvl) {
    Properties properties{{"building_name", building_name}, {"lvl", lvl}};
    // For building "Forge" at level 3 the entry reads "TRACK EVENT - building_upgrade", then
    // "building_name Forge", then "lvl 3".
    LogEvent("building_upgrade", properties);
    return properties;
}

TrackEventsController::Properties TrackEventsController::Track_video_ads_available(
    const std::string& ad_type, const std::string& placement, const std::string& result, bool connection) {
    // The three video ad methods return the same four properties, and the list does not say which
    // state it describes; the caller has to know that from the method it called.
    return VideoAdProperties(ad_type, placement, result, connection);
}

TrackEventsController::Properties TrackEventsController::Track_video_ads_started(const std::string& ad_type,
                                                                                 const std::string& placement,
                                                                                 const std::string& result,
                                                                                 bool connection) {
    return VideoAdProperties(ad_type, placement, result, connection);
}

TrackEventsController::Properties TrackEventsController::Track_video_ads_watch(const std::string& ad_type,
                                                                               const std::string& placement,
                                                                               const std::string& result,
                                                                               bool connection) {
    return VideoAdProperties(ad_type, placement, result, connection);
}

TrackEventsController::Properties TrackEventsController::Track_rate_us(int32_t stars) {
    // The reason is fixed; only the star count varies, and it is passed on without a range check.
    return {{"show_reason", std::string("new_player")}, {"rate_result", stars}};
}

TrackEventsController::Properties TrackEventsController::LevelProperties(int32_t lvl, const std::string& name,
                                                                         int32_t lvlCount, int32_t lvlLoop) {
    // Shared by level start and finish so that both describe a level alike. Difficulty, random
    // flag and type are constants here, whatever the level.
    return {
        {"level_number", lvl},
        {"level_name", name},
        {"level_count", lvlCount},
        {"level_diff", std::string("simple")},
        {"level_loop", lvlLoop},
        {"level_random", 0},
        {"level_type", std::string("normal")},
    };
}

TrackEventsController::Properties TrackEventsController::VideoAdProperties(const std::string& ad_type,
                                                                           const std::string& placement,
                                                                           const std::string& result,
                                                                           bool connection) {
    return {{"ad_type", ad_type}, {"placement", placement}, {"result", result}, {"connection", connection}};
}

void TrackEventsController::LogEvent(const std::string& event, const Properties& properties) {
    std::string line = "TRACK EVENT - " + event;
    // Each line break goes before its property, so the entry has no trailing one, and an empty
    // list leaves just the heading.
    for (const auto& [key, value] : properties)
        line += "\n" + key + " " + Text(value);
    Log::Info(line);
}
