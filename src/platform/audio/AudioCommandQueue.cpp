/*
 * Passes commands between two threads through a ring in which each side stores only its own index.
 */
#include "platform/audio/AudioCommandQueue.h"

namespace {
size_t NextSlot(size_t slot, size_t slotCount) {
    return (slot + 1) % slotCount;
}
}  // namespace

bool AudioCommandQueue::Push(const AudioCommand& command) {
    const size_t tail = tail_.load(std::memory_order_relaxed);
    const size_t next = NextSlot(tail, slots_.size());
    if (next == head_.load(std::memory_order_acquire))
        return false;
    slots_[tail] = command;
    // The release store comes after the slot is written, so a consumer that sees the new tail also
    // sees the whole command.
    tail_.store(next, std::memory_order_release);
    return true;
}

bool AudioCommandQueue::Pop(AudioCommand& command) {
    const size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire))
        return false;
    command = slots_[head];
    head_.store(NextSlot(head, slots_.size()), std::memory_order_release);
    return true;
}
