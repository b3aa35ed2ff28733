#pragma once

#include <future>
#include <type_traits>
#include <utility>

// Work that runs beside the frames: on a thread of its own where there are threads, and where there
// are none (the browser build runs on the page's one thread) at once, on the caller's.
class BackgroundWork {
  public:
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr bool kThreadsAvailable = false;
#else
    static constexpr bool kThreadsAvailable = true;
#endif

    // Starts `work`; the future holds its result (already, without threads).
    template <class Work>
    static auto Start(Work work) -> std::future<decltype(work())> {
        if constexpr (kThreadsAvailable) {
            return std::async(std::launch::async, std::move(work));
        } else {
            std::promise<decltype(work())> result;
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                result.set_value();
            } else {
                result.set_value(work());
            }
            return result.get_future();
        }
    }
};
