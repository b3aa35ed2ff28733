/*
 * Tallies requests in a static array indexed by the kind's numeric value.
 */
#include "platform/services/Haptics.h"

#include <cstddef>

namespace {

// A negative value wraps to a huge index, so the callers' upper-bound check rejects it too.
size_t IndexOf(Haptics::HapticTypes type) {
    return static_cast<size_t>(type);
}

}  // namespace

void Haptics::Trigger(HapticTypes type) {
    if (IndexOf(type) < kTypeCount)
        ++requests_[IndexOf(type)];
}

int64_t Haptics::RequestCount(HapticTypes type) {
    return IndexOf(type) < kTypeCount ? requests_[IndexOf(type)] : 0;
}

void Haptics::ResetRecord() {
    requests_.fill(0);
}
