#include "core/SpentTime.h"

#include "platform/store/PreferenceStore.h"
#include "platform/time/RoundTripDate.h"

// A clock set back since the moment was stored gives a negative span, passed on as it is.
WallClock::Duration SpentTime::GetSpentTime(const std::string& key) {
    const WallClock::Duration spent = ReadSpentTime(key);
    SaveSpentTime(key);
    return spent;
}

WallClock::Duration SpentTime::ReadSpentTime(const std::string& key) {
    if (!PreferenceStore::HasKey(key))
        return WallClock::Duration::zero();
    const auto stored = RoundTripDate::Parse(PreferenceStore::GetString(key));
    return stored ? WallClock::Now() - *stored : WallClock::Duration::zero();
}

void SpentTime::SaveSpentTime(const std::string& key) {
    PreferenceStore::SetString(key, RoundTripDate::Format(WallClock::Now()));
}

void SpentTime::Reset(const std::string& key) {
    SaveSpentTime(key);
}

void SpentTime::Delete(const std::string& key) {
    PreferenceStore::DeleteKey(key);
}
