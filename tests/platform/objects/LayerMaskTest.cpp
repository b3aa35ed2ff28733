/*
 * Checks the fixed table of eight named layers, the bit masks built from them and the layer pairs
 * that Physics is told to ignore. The mask tests work on local values, while the collision test
 * changes state that outlives it, so it compares version numbers around its calls and puts the
 * changed pair back. Layer numbers outside 0 to 31 are tried in every test and must name nothing
 * and leave masks and matrix as they were.
 */
#include <gtest/gtest.h>

#include "platform/objects/LayerMask.h"
#include "platform/physics/Physics.h"

namespace {

TEST(LayerMask, NamesMapToTheFixedTableBothWays) {
    const char* names[] = {"Default", "Player", "Enemy",   "Obstacle",
                           "Loot",    "Ground", "Trigger", "EnemySpawn"};
    for (int32_t layer = 0; layer < 8; ++layer) {
        EXPECT_EQ(LayerMask::NameToLayer(names[layer]), layer);
        EXPECT_EQ(LayerMask::LayerToName(layer), names[layer]);
    }
    EXPECT_EQ(LayerMask::NameToLayer("player"), -1) << "names are case-sensitive";
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(8), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
}

TEST(LayerMask, MasksSetOneBitPerNamedLayer) {
    EXPECT_EQ(LayerMask::GetMask({"Default"}), 1);
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "Obstacle"}), (1 << 2) | (1 << 3));
    // Bits are combined rather than summed: naming Enemy twice still gives 4, not 8, and the
    // unknown name adds nothing.
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "Enemy", "Nowhere"}), 1 << 2);
    EXPECT_EQ(LayerMask::GetMask({}), 0);
    const LayerMask mask = LayerMask::GetMask({"Player", "Loot"});
    EXPECT_TRUE(mask.Contains(1));
    EXPECT_TRUE(mask.Contains(4));
    EXPECT_FALSE(mask.Contains(0));
    EXPECT_FALSE(mask.Contains(-1));
    EXPECT_FALSE(mask.Contains(32));
    EXPECT_TRUE(LayerMask(LayerMask::Everything).Contains(31));
}

TEST(LayerMask, AddingAndRemovingLayersChangesOnlyThoseOfZeroToThirtyOne) {
    LayerMask mask;
    mask.Add(31);
    mask.Add(3);
    // On hardware that takes shift counts modulo 32, an unguarded Add(32) would set bit 0, which
    // the exact comparison below would show.
    mask.Add(32);
    mask.Add(-1);
    EXPECT_EQ(static_cast<uint32_t>(mask.value), (1u << 31) | (1u << 3));
    EXPECT_TRUE(mask.Intersects(LayerMask(1 << 3)));
    EXPECT_FALSE(mask.Intersects(LayerMask(1 << 4)));
    mask.Remove(31);
    mask.Remove(40);
    EXPECT_EQ(mask.value, 1 << 3);
    LayerMask everything = LayerMask::Everything;
    everything.Remove(0);
    EXPECT_FALSE(everything.Contains(0));
    EXPECT_TRUE(everything.Contains(31));
}

TEST(LayerCollisionMatrix, IgnoringIsSymmetricPerPairAndInvalidLayersAreRefused) {
    const uint64_t before = Physics::layerCollisionVersion();
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(2, 5));
    Physics::IgnoreLayerCollision(2, 5);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(5, 2));
    EXPECT_FALSE(Physics::LayersCollide(2, 5));
    EXPECT_TRUE(Physics::LayersCollide(2, 2));
    EXPECT_TRUE(Physics::LayersCollide(2, 31));
    EXPECT_GT(Physics::layerCollisionVersion(), before);
    // Puts the pair back, named in the other order, so that other tests in the process find the
    // two layers colliding.
    Physics::IgnoreLayerCollision(5, 2, false);
    EXPECT_TRUE(Physics::LayersCollide(2, 5));

    const uint64_t settled = Physics::layerCollisionVersion();
    Physics::IgnoreLayerCollision(-1, 3);
    Physics::IgnoreLayerCollision(3, 32);
    EXPECT_EQ(Physics::layerCollisionVersion(), settled);
    // With an invalid layer both queries answer false, so neither is simply the negation of the
    // other.
    EXPECT_FALSE(Physics::LayersCollide(-1, 3));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(40, 3));
}

}  // namespace
