/*
 * Checks a bounded queue that passes audio commands from one thread to another: first full and
 * empty on one thread, then under load on two. Push and Pop report failure instead of blocking, so
 * the callers retry.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/audio/AudioCommandQueue.h"

namespace {

// The source id serves as a serial number that shows order and loss.
AudioCommand Numbered(uint32_t number) {
    return {.sourceId = number};
}

TEST(AudioCommandQueue, HandsCommandsOverInOrderAndRefusesWhenFull) {
    AudioCommandQueue queue;
    for (uint32_t i = 0; i < AudioCommandQueue::kCapacity; ++i)
        ASSERT_TRUE(queue.Push(Numbered(i)));
    EXPECT_FALSE(queue.Push(Numbered(999)));

    AudioCommand popped;
    for (uint32_t i = 0; i < AudioCommandQueue::kCapacity; ++i) {
        ASSERT_TRUE(queue.Pop(popped));
        EXPECT_EQ(popped.sourceId, i);
    }
    EXPECT_FALSE(queue.Pop(popped));
    EXPECT_TRUE(queue.Push(Numbered(5))) << "room again once read";
}

// A game thread and an audio thread at once: every command arrives once, in order.
TEST(AudioCommandQueue, OneProducerAndOneConsumerThreadLoseNothing) {
    constexpr uint32_t kCommands = 200000;
    AudioCommandQueue queue;
    std::thread producer([&] {
        // The number moves on only after a successful push, so a full queue causes a retry and not
        // a gap.
        for (uint32_t i = 0; i < kCommands;) {
            if (queue.Push(Numbered(i)))
                ++i;
            else
                std::this_thread::yield();
        }
    });
    uint32_t expected = 0;
    bool inOrder = true;
    AudioCommand popped;
    while (expected < kCommands) {
        if (!queue.Pop(popped)) {
            std::this_thread::yield();
            continue;
        }
        // Remembers a mismatch instead of stopping, as the producer must still be drained and
        // joined.
        inOrder = inOrder && popped.sourceId == expected;
        ++expected;
    }
    producer.join();
    EXPECT_TRUE(inOrder);
    // Nothing is left over, which rules out duplicates.
    EXPECT_FALSE(queue.Pop(popped));
}

}  // namespace
