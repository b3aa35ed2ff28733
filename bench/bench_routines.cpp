// Cost of one frame of the routine scheduler with many routines waiting, as pooled loot and enemies
// keep them: each is checked once per frame and none is due.
#include <benchmark/benchmark.h>

#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/time/Time.h"

namespace {

class Waiter : public Component {
  public:
    Routine WaitLong() { co_await WaitForSeconds(1e9); }
    Routine WaitForFlag() {
        co_await WaitUntil([this] { return flag; });
    }
    bool flag = false;
};

template <Routine (Waiter::*Kind)()>
void BM_WaitingRoutinesPerFrame(benchmark::State& state) {
    const int routines = static_cast<int>(state.range(0));
    Time::Reset();
    Scene scene([&](Scene& s) {
        for (int i = 0; i < routines / 10; ++i)
            s.CreateObject("waiter")->AddComponent<Waiter>();
    });
    for (const auto& root : scene.roots()) {
        auto* waiter = root->GetComponent<Waiter>();
        for (int i = 0; i < 10; ++i)
            waiter->StartCoroutine((waiter->*Kind)());
    }
    for (auto _ : state) {
        Time::Advance(1.0 / 60.0);
        scene.routines().ResumeFrame();
    }
    state.counters["routines"] = static_cast<double>(scene.routines().runningCount());
}

BENCHMARK(BM_WaitingRoutinesPerFrame<&Waiter::WaitLong>)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaitingRoutinesPerFrame<&Waiter::WaitForFlag>)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
