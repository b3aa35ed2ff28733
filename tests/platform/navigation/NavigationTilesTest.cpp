/*
 * Checks that a rebuild reuses the tiles whose triangles stayed the same and that the outcome
 * equals a build from nothing. Some tests call the builder directly with a tile cache of their own
 * and compare the tile sets it returns. Others rebuild through the surface and look at the mesh in
 * use, its polygon references and its paths. Moving or hiding the crate is what changes the
 * triangles of a tile.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavMeshGeometryCollector.h"
#include "platform/navigation/NavMeshTileCache.h"
#include "platform/navigation/NavMeshTileSet.h"
#include "platform/navigation/NavigationFixture.h"
#include "platform/navigation/NavigationWorld.h"

namespace {

// The fixture's floor spans four tiles; a crate stands in the north-east one, far from the south-west.
class NavigationTiles : public NavigationFixture {
  protected:
    static constexpr glm::vec3 kSouthWest{-7, 0, -7};
    static constexpr glm::vec3 kBesideTheCrate{7, 0, 5};

    void SetUp() override {
        NavigationFixture::SetUp();
        BuildWorld([this](Scene& s, GameObject& w) {
            crate = AddBox(s, &w, "crate", {7, 0.75f, 7}, {1.5f, 1.5f, 1.5f});
        });
        ASSERT_TRUE(Rebuild());
    }

    // Needs a mesh in use, which SetUp makes sure of by asserting its rebuild.
    const NavMeshData& Mesh() { return *scene->service<NavigationWorld>().mesh(); }
    // The point must lie on or near the mesh, since the result is used without a check.
    NavMeshData::PolygonRef PolygonAt(const glm::vec3& point) {
        return Mesh().FindNearestStanding(point)->polygon;
    }
    // Builds at once on the calling thread and hands the tiles back without putting them in use.
    // Tiles already in the given cache are taken from there, so the order of calls with one cache
    // matters.
    std::shared_ptr<const NavMeshTileSet> BuildNow(NavMeshTileCache& cache) {
        return NavMeshBuilder::Build(NavMeshGeometryCollector::Collect(*world, surface->layerMask),
                                     surface->settings, &cache);
    }

    GameObject* crate = nullptr;
};

TEST_F(NavigationTiles, ARebuildBuildsAgainOnlyTheTilesWhoseTrianglesChanged) {
    NavMeshTileCache cache(surface->settings);
    const auto before = BuildNow(cache);
    ASSERT_TRUE(before);
    // The crate's x range goes from 6.25–7.75 to 6.75–8.25, so it stays within its own tile.
    crate->transform.Translate({0.5f, 0, 0});
    const auto after = BuildNow(cache);
    ASSERT_TRUE(after);
    ASSERT_EQ(after->tiles().size(), before->tiles().size());
    // Tiles are compared by identity: a reused tile is the same object in both sets, while one
    // built again is a new object even at the same place.
    int rebuilt = 0;
    for (const auto& [at, tile] : after->tiles())
        rebuilt += tile != before->Find(at) ? 1 : 0;
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(after->Find({-1, -1}), before->Find({-1, -1}));
}

TEST_F(NavigationTiles, TilesBuiltAheadForGeometryToComeAreTakenReady) {
    NavMeshTileCache cache(surface->settings);
    ASSERT_TRUE(BuildNow(cache));
    crate->SetActive(false);
    const auto ahead = NavMeshBuilder::Build(NavMeshGeometryCollector::Collect(*world, surface->layerMask),
                                             surface->settings, &cache);
    ASSERT_TRUE(ahead);
    // The cache now holds the tiles with the crate and those without it. Building once more
    // without the crate must find all it needs there and add none.
    const size_t held = cache.size();
    const auto built = BuildNow(cache);
    ASSERT_TRUE(built);
    EXPECT_EQ(cache.size(), held) << "no tile built again";
    for (const auto& [at, tile] : built->tiles())
        EXPECT_EQ(tile, ahead->Find(at)) << at.first << ", " << at.second;
}

// The crate goes to another tile and comes back: the store then holds two tiles for each of the places
// it stood, and the mesh in use must take the one its triangles match.
TEST_F(NavigationTiles, AMeshRebuiltFromStoredTilesEqualsOneBuiltWhole) {
    // The moves add up: from (7, 7) the crate goes to (-5, -3), back to (7, 7), then to (-5, 7).
    for (const glm::vec3& move : {glm::vec3(-12, 0, -10), glm::vec3(12, 0, 10), glm::vec3(-12, 0, 0)}) {
        crate->transform.Translate(move);
        ASSERT_TRUE(Rebuild());
        // With no cache each tile is built anew, which gives the result to measure the stored
        // tiles against.
        const auto whole = NavMeshBuilder::Build(
            NavMeshGeometryCollector::Collect(*world, surface->layerMask), surface->settings, nullptr);
        ASSERT_TRUE(whole);
        const auto& inUse = Mesh().tiles()->tiles();
        ASSERT_EQ(inUse.size(), whole->tiles().size());
        for (const auto& [at, tile] : whole->tiles()) {
            const auto used = Mesh().tiles()->Find(at);
            ASSERT_TRUE(used);
            // The two sets come from separate builds, so the contents are compared and not the
            // identity of the tiles.
            EXPECT_EQ(used->triangles, tile->triangles);
            EXPECT_EQ(used->data, tile->data) << at.first << ", " << at.second;
        }
    }
}

TEST_F(NavigationTiles, TheMeshInUseChangesOnlyWhereTheTilesChanged) {
    const NavMeshData* inUse = &Mesh();
    const NavMeshData::PolygonRef farAway = PolygonAt(kSouthWest);
    // This point shares the crate's tile, so its reference must die with that tile. The ground
    // itself remains, and looking the point up again gives a valid polygon.
    const NavMeshData::PolygonRef nearby = PolygonAt(kBesideTheCrate);
    crate->transform.Translate({0.5f, 0, 0});
    ASSERT_TRUE(Rebuild());
    EXPECT_EQ(&Mesh(), inUse) << "updated in place";
    EXPECT_EQ(PolygonAt(kSouthWest), farAway);
    EXPECT_TRUE(Mesh().IsValidPolygon(farAway));
    EXPECT_FALSE(Mesh().IsValidPolygon(nearby));
    EXPECT_NE(PolygonAt(kBesideTheCrate), 0u);
}

TEST_F(NavigationTiles, AMeshUpdatedInPlaceAnswersAsOneBuiltWhole) {
    crate->transform.Translate({-2.0f, 0, -1.0f});
    ASSERT_TRUE(Rebuild());
    // Made from the very tiles the updated mesh uses, so a difference in the paths could only come
    // from updating in place.
    const auto whole = NavMeshData::Create(Mesh().tiles());
    ASSERT_TRUE(whole);
    for (const glm::vec3& to : {kBesideTheCrate, glm::vec3(8, 0, 8), glm::vec3(-8, 0, 8)}) {
        NavMeshPath updated, built;
        ASSERT_TRUE(Mesh().CalculatePath(kSouthWest, to, updated));
        ASSERT_TRUE(whole->CalculatePath(kSouthWest, to, built));
        EXPECT_EQ(updated.corners, built.corners);
        EXPECT_EQ(updated.status, built.status);
    }
}

TEST_F(NavigationTiles, ARebuildOfUnchangedGeometryLeavesEveryPolygon) {
    const NavMeshData::PolygonRef nearby = PolygonAt(kBesideTheCrate);
    ASSERT_TRUE(Rebuild());
    EXPECT_TRUE(Mesh().IsValidPolygon(nearby));
    // Agents and paths that hold polygon references can keep them over a rebuild that changes
    // nothing.
    EXPECT_EQ(PolygonAt(kBesideTheCrate), nearby);
}

}  // namespace
