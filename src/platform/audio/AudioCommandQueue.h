#pragma once

#include <array>
#include <atomic>
#include <cstddef>

#include "platform/audio/AudioCommand.h"

// A fixed ring of commands from one producer thread (the game) to one consumer thread (the audio
// callback). Neither side locks or allocates; a full ring refuses new commands.
class AudioCommandQueue {
  public:
    static constexpr size_t kCapacity = 256;

    // Producer side; false when the ring is full.
    bool Push(const AudioCommand& command);
    // Consumer side; false when the ring is empty.
    bool Pop(AudioCommand& command);

  private:
    // One slot stays empty, so that a full ring and an empty ring look different.
    std::array<AudioCommand, kCapacity + 1> slots_{};
    std::atomic<size_t> head_{0};  // next slot to read, written by the consumer
    std::atomic<size_t> tail_{0};  // next slot to write, written by the producer
};
