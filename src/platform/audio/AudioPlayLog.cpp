/*
 * Drops the oldest entry before adding one to a full log.
 */
#include "platform/audio/AudioPlayLog.h"

void AudioPlayLog::Add(Entry entry) {
    if (entries_.size() == kCapacity)
        entries_.pop_front();
    entries_.push_back(std::move(entry));
}
