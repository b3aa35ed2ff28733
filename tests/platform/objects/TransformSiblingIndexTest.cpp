/*
 * Checks the order of siblings after one of them is moved, both among the children of a parent and
 * among the roots of a scene. The children have one-letter names, so ChildNames turns their order
 * into a short string such as "adbc" that the tests can state directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"

namespace {

std::string ChildNames(const GameObject& parent) {
    std::string names;
    for (const auto& child : parent.children())
        names += child->name;
    return names;
}

struct MoveCase {
    const char* name;
    int from;
    int to;
    const char* order;
};

class SiblingIndexMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(SiblingIndexMoves, KeepTheOthersInOrder) {
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    for (const char* name : {"a", "b", "c", "d"})
        scene.CreateObject(name, parent);
    // The reference is to the object's own transform, so it stays with that object while the list
    // around it is reordered.
    Transform& moved = parent->children()[static_cast<size_t>(GetParam().from)]->transform;
    moved.SetSiblingIndex(GetParam().to);
    EXPECT_EQ(ChildNames(*parent), GetParam().order);
    EXPECT_EQ(moved.parent(), &parent->transform);
}

// The target index counts positions after the moved child is taken out: in "Backward", removing
// `a` leaves "bcd" and inserting at 2 gives "bcad". Targets out of range go to the nearest end, so
// 9 lands last and -3 first.
INSTANTIATE_TEST_SUITE_P(Cases, SiblingIndexMoves,
                         ::testing::Values(MoveCase{"Forward", 3, 1, "adbc"},
                                           MoveCase{"Backward", 0, 2, "bcad"},
                                           MoveCase{"InPlace", 2, 2, "abcd"},
                                           MoveCase{"BeyondTheEnd", 1, 9, "acdb"},
                                           MoveCase{"BeforeTheStart", 2, -3, "cabd"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SiblingIndex, CountsFromZeroAndMovesToEitherEnd) {
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    GameObject* a = scene.CreateObject("a", parent);
    GameObject* b = scene.CreateObject("b", parent);
    GameObject* c = scene.CreateObject("c", parent);
    EXPECT_EQ(b->transform.GetSiblingIndex(), 1);
    a->transform.SetAsLastSibling();
    EXPECT_EQ(ChildNames(*parent), "bca");
    c->transform.SetAsFirstSibling();
    EXPECT_EQ(ChildNames(*parent), "cba");
    // `a` went last in the first move and keeps index 2 when `c` jumps from the middle to the
    // front.
    EXPECT_EQ(a->transform.GetSiblingIndex(), 2);
}

TEST(SiblingIndex, RootsAreOrderedAmongTheScenesRoots) {
    Scene scene;
    GameObject* first = scene.CreateObject("first");
    scene.CreateObject("second");
    first->transform.SetAsLastSibling();
    ASSERT_EQ(scene.roots().size(), 2u);
    EXPECT_EQ(scene.roots().front()->name, "second");
    EXPECT_EQ(first->transform.GetSiblingIndex(), 1);
}

}  // namespace
