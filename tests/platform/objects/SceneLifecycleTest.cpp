/*
 * Drives a Scene frame by frame and checks when its components receive their steps, from Awake to
 * OnDestroy. RecordingComponents append "label.Step" entries to the journal they are given, and
 * the tests compare whole journals or the positions of entries in them. Build fills the scene
 * before the first frame and RunFrames then moves it on. Tests that look at one phase clear the
 * journal first, because entries otherwise pile up across frames. The later tests cover deferred
 * destruction, prefabs, reloading and per-scene services.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/objects/GameObject.h"
#include "platform/objects/Prefab.h"
#include "support/RecordingComponent.h"
#include "support/SceneFixture.h"

namespace {

using Journal = std::vector<std::string>;

// A missing entry is reported without stopping the test; the result is then journal.size(), one
// past the last entry.
size_t IndexOf(const Journal& journal, const std::string& entry) {
    auto found = std::find(journal.begin(), journal.end(), entry);
    EXPECT_NE(found, journal.end()) << entry << " missing";
    return static_cast<size_t>(found - journal.begin());
}

size_t LastIndexOfStep(const Journal& journal, const std::string& step) {
    size_t last = 0;
    for (size_t i = 0; i < journal.size(); ++i) {
        if (journal[i].ends_with(step))
            last = i;
    }
    return last;
}

// Returns journal.size() when the step is absent, which the first test uses to show that no Start
// has run yet.
size_t FirstIndexOfStep(const Journal& journal, const std::string& step) {
    for (size_t i = 0; i < journal.size(); ++i) {
        if (journal[i].ends_with(step))
            return i;
    }
    return journal.size();
}

class SceneLifecycle : public SceneFixture {
  protected:
    Journal journal;
};

TEST_F(SceneLifecycle, EveryAwakeRunsBeforeAnyStartAndTheWorldSetupStartsFirst) {
    Build([&](Scene& s) {
        for (int i = 0; i < 3; ++i) {
            GameObject* object = s.CreateObject("object" + std::to_string(i));
            object->AddComponent<RecordingComponent>(journal, "plain" + std::to_string(i));
        }
        // Added last, yet its Start must come first: it sets the world up for everyone else.
        s.CreateObject("levels")->AddComponent<RecordingComponent>(journal, "levels", -100);
    });
    EXPECT_EQ(FirstIndexOfStep(journal, ".Start"), journal.size()) << "no Start before the first frame";
    RunFrames(1);
    // Comparing the last entry of one step with the first entry of the next proves the order for
    // the whole group, whichever components wrote them.
    EXPECT_LT(LastIndexOfStep(journal, ".Awake"), FirstIndexOfStep(journal, ".Start"));
    EXPECT_EQ(journal[FirstIndexOfStep(journal, ".Start")], "levels.Start");
    EXPECT_LT(LastIndexOfStep(journal, ".Start"), FirstIndexOfStep(journal, ".Update"));
    EXPECT_LT(IndexOf(journal, "plain0.Update"), IndexOf(journal, "plain0.LateUpdate"));
}

// The per-frame order of one frame's Updates, e.g. "a b c".
std::string UpdateOrder(const Journal& journal) {
    std::string order;
    for (const std::string& entry : journal) {
        // The leading dot keeps "a.LateUpdate" out, since that does not end with ".Update". The
        // suffix is 7 characters long, so "late.Update" is cut to "late".
        if (entry.ends_with(".Update"))
            order += (order.empty() ? "" : " ") + entry.substr(0, entry.size() - 7);
    }
    return order;
}

// Components shown later take their place by ExecutionOrder, after the ones of equal order already
// there, however the list has been shuffled by components coming and going; components without a
// per-frame step of their own take no part in the passes but still start.
TEST_F(SceneLifecycle, UpdatesFollowExecutionOrderThenTheOrderComponentsWereShown) {
    struct Quiet : Component {
        bool started = false;
        void Start() override { started = true; }
    };
    std::map<std::string, GameObject*> objects;
    Quiet* quiet = nullptr;
    Build([&](Scene& s) {
        for (const auto& [label, order] : {std::pair{"a", 0}, std::pair{"late", 5}, std::pair{"b", 0}}) {
            objects[label] = s.CreateObject(label);
            objects[label]->AddComponent<RecordingComponent>(journal, label, order);
        }
        quiet = s.CreateObject("quiet")->AddComponent<Quiet>();
        for (const auto& [label, order] : {std::pair{"c", 0}, std::pair{"first", -3}, std::pair{"d", 5}}) {
            objects[label] = s.CreateObject(label);
            // Hidden before the component is added, so these three take their place in the order
            // when they are shown, not when they are created.
            objects[label]->SetActive(false);
            objects[label]->AddComponent<RecordingComponent>(journal, label, order);
        }
    });
    RunFrames(1);
    EXPECT_EQ(UpdateOrder(journal), "a b late");
    EXPECT_TRUE(quiet->started);

    // Hiding `a` leaves "b late". Then `d` joins behind `late` (both 5), `c` behind `b` (both 0),
    // `first` goes to the front (-3), and `a`, shown again last, falls in behind `c`, which gives
    // "first b c a late d".
    objects["a"]->SetActive(false);
    objects["d"]->SetActive(true);
    objects["c"]->SetActive(true);
    objects["first"]->SetActive(true);
    objects["a"]->SetActive(true);
    journal.clear();
    RunFrames(1);
    EXPECT_EQ(UpdateOrder(journal), "first b c a late d");
}

// Many components of few orders shown and hidden over many frames, a few at a time as bullets and loot
// are: each frame's Updates still follow ExecutionOrder, then the order the components were last shown.
TEST_F(SceneLifecycle, UpdatesKeepTheirOrderWhileManyComponentsComeAndGo) {
    struct Member {
        GameObject* object = nullptr;
        int order = 0;
        int shownAt = 0;  // when last shown: later shows run later among equal orders
        bool shown = true;
    };
    std::vector<Member> members(40);
    int shows = 0;
    Build([&](Scene& s) {
        for (size_t i = 0; i < members.size(); ++i) {
            Member& member = members[i];
            // For i from 0 to 4 this gives -2, 0, 2, -1, 1 and then repeats, so eight members
            // share each of the five orders and ties are plentiful.
            member.order = static_cast<int>(i * 7 % 5) - 2;
            member.shownAt = shows++;
            member.object = s.CreateObject("m" + std::to_string(i));
            member.object->AddComponent<RecordingComponent>(journal, "m" + std::to_string(i), member.order);
        }
    });
    RunFrames(1);
    // A fixed seed gives the same sequence of changes on each run, so the frame number in a
    // failure message can be reproduced.
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        // The unsigned arithmetic above wraps modulo 2^32; the shift drops the lowest bits, whose
        // patterns repeat soonest in such a generator.
        return (seed >> 8) % below;
    };
    for (int frame = 0; frame < 60; ++frame) {
        // Makes 0 to 5 changes. The same member may be drawn twice in one frame: hidden and shown
        // again, it gets a new shownAt and moves behind its equals, although no frame ran in
        // between.
        for (uint32_t change = next(6); change > 0; --change) {
            Member& member = members[next(static_cast<uint32_t>(members.size()))];
            member.shown = !member.shown;
            if (member.shown)
                member.shownAt = shows++;
            member.object->SetActive(member.shown);
        }
        std::vector<const Member*> expected;
        for (const Member& member : members)
            if (member.shown)
                expected.push_back(&member);
        // No two members share a shownAt, so the pair never ties and the unstable std::sort has
        // only one possible result.
        std::sort(expected.begin(), expected.end(), [](const Member* a, const Member* b) {
            return std::pair(a->order, a->shownAt) < std::pair(b->order, b->shownAt);
        });
        std::string expectedOrder;
        for (const Member* member : expected)
            expectedOrder += (expectedOrder.empty() ? "" : " ") + member->object->name;
        journal.clear();
        RunFrames(1);
        ASSERT_EQ(UpdateOrder(journal), expectedOrder) << "frame " << frame;
    }
}

TEST_F(SceneLifecycle, HiddenObjectsWakeOnFirstShowAndDisableWithTheirAncestor) {
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    Build([&](Scene& s) {
        parent = s.CreateObject("parent");
        child = s.CreateObject("child", parent);
        child->AddComponent<RecordingComponent>(journal, "child");
        // Hidden inside the build, before the child has woken, so even Awake is held back until
        // the first show.
        parent->SetActive(false);
    });
    RunFrames(1);
    EXPECT_TRUE(journal.empty()) << "a hidden object takes no steps";

    parent->SetActive(true);
    // Awake and OnEnable run inside SetActive itself; Start waits for the next frame and so lands
    // at index 2.
    EXPECT_EQ(journal, (Journal{"child.Awake", "child.OnEnable"}));
    RunFrames(1);
    EXPECT_EQ(IndexOf(journal, "child.Start"), 2u);

    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (Journal{"child.OnDisable"}));
    // The child keeps its own flag and only its state in the hierarchy follows the ancestor, which
    // is why showing the parent alone brings it back.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    RunFrames(2);
    EXPECT_EQ(journal.size(), 1u) << "no Update while hidden";

    parent->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"child.OnDisable", "child.OnEnable", "child.Update", "child.LateUpdate"}))
        << "Awake and Start run once only";
}

TEST_F(SceneLifecycle, DisabledComponentWakesButTakesNoOtherStep) {
    RecordingComponent* component = nullptr;
    Build([&](Scene& s) {
        component = s.CreateObject("object")->AddComponent<RecordingComponent>(journal, "c");
        component->SetEnabled(false);
    });
    RunFrames(2);
    EXPECT_EQ(journal, (Journal{"c.Awake"}));
    // The two frames run while disabled did not use up Start: it comes now, after the first
    // OnEnable and before the first Update.
    component->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(SceneLifecycle, DestructionIsDeferredToTheEndOfTheFrameAndEmptiesWeakReferences) {
    GameObject* object = nullptr;
    Build([&](Scene& s) {
        object = s.CreateObject("object");
        object->AddComponent<RecordingComponent>(journal, "c");
        s.CreateObject("child", object)->AddComponent<RecordingComponent>(journal, "child");
    });
    RunFrames(1);
    WeakRef<GameObject> weak(object);
    WeakRef<RecordingComponent> weakComponent(object->GetComponent<RecordingComponent>());
    journal.clear();

    // Destroy only marks the object. RunFrame and EndFrame are called separately below so that the
    // test can see it still updating before it goes.
    scene->Destroy(object);
    EXPECT_TRUE(weak) << "still there until the frame ends";
    EXPECT_TRUE(object->isDestroyed());
    scene->RunFrame();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "c.Update"), journal.end());
    scene->EndFrame();
    EXPECT_FALSE(weak);
    EXPECT_FALSE(weakComponent);
    // The child was never passed to Destroy itself; it goes with its parent.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "child.OnDestroy"), journal.end());
    EXPECT_LT(IndexOf(journal, "c.OnDisable"), IndexOf(journal, "c.OnDestroy"));
    EXPECT_EQ(scene->Find("child"), nullptr);
    RunFrames(1);
}

TEST_F(SceneLifecycle, PrefabInstancesWakeTogetherBeforeInstantiateReturns) {
    Prefab prefab([&](Scene& s, GameObject* parent) {
        GameObject* root = s.CreateObject("made", parent);
        root->AddComponent<RecordingComponent>(journal, "a");
        root->AddComponent<RecordingComponent>(journal, "b");
        return root;
    });
    Build([](Scene&) {});
    // glm::quat takes w first, so this is the identity rotation.
    GameObject* made = prefab.Instantiate(*scene, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    // One component finishes both Awake and OnEnable before the next one wakes, rather than the
    // Awakes running as a group.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    EXPECT_EQ(made->transform.position(), glm::vec3(1, 2, 3));
    RunFrames(1);
    EXPECT_EQ(IndexOf(journal, "a.Start"), 4u);
}

TEST_F(SceneLifecycle, ReloadTearsTheSceneDownAndBuildsItAgain) {
    int builds = 0;
    Build([&](Scene& s) {
        ++builds;
        // The label carries the build number, so entries of the torn-down scene (c1) can be told
        // from those of the rebuilt one (c2).
        s.CreateObject("object")->AddComponent<RecordingComponent>(journal, "c" + std::to_string(builds));
    });
    RunFrames(1);
    scene->Load();
    RunFrames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_LT(IndexOf(journal, "c1.OnDestroy"), IndexOf(journal, "c2.Awake"));
    EXPECT_EQ(scene->roots().size(), 1u);

    scene->LoadAsync();
    RunFrames(1);
    EXPECT_EQ(builds, 2) << "an asynchronous load completes a frame later";
    RunFrames(1);
    EXPECT_EQ(builds, 3);
}

TEST_F(SceneLifecycle, ReparentingUnderAHiddenObjectDisables) {
    GameObject* hidden = nullptr;
    GameObject* moving = nullptr;
    Build([&](Scene& s) {
        hidden = s.CreateObject("hidden");
        hidden->SetActive(false);
        moving = s.CreateObject("moving");
        moving->AddComponent<RecordingComponent>(journal, "m");
    });
    RunFrames(1);
    journal.clear();
    moving->transform.SetParent(&hidden->transform);
    // Moving under a hidden object has the same effect as hiding an ancestor: the component is
    // disabled at once but not destroyed.
    EXPECT_EQ(journal, (Journal{"m.OnDisable"}));
    EXPECT_EQ(hidden->transform.childCount(), 1);
    EXPECT_EQ(scene->roots().size(), 1u);
}

}  // namespace

namespace {

struct CounterService {
    int count = 0;
};
struct NameService {
    std::string name;
};

}  // namespace

// A service is made once per scene and per type, whatever order the types are first asked for in, and
// lives on across reloads.
TEST_F(SceneLifecycle, EachSceneHasOneServiceOfEachType) {
    Build([](Scene&) {});
    // This scene asks for NameService first and the main one for CounterService first, so a lookup
    // that relied on the order of requests within a scene would mix the two types up.
    Scene other;
    other.service<NameService>().name = "other";
    scene->service<CounterService>().count = 3;
    scene->service<NameService>().name = "main";
    ++scene->service<CounterService>().count;
    EXPECT_EQ(scene->service<CounterService>().count, 4);
    EXPECT_EQ(other.service<CounterService>().count, 0);
    EXPECT_EQ(other.service<NameService>().name, "other");
    EXPECT_EQ(scene->service<NameService>().name, "main");
    EXPECT_NE(static_cast<void*>(&scene->service<CounterService>()),
              static_cast<void*>(&scene->service<NameService>()));
    scene->Load();
    RunFrames(1);
    EXPECT_EQ(scene->service<CounterService>().count, 4);
}
