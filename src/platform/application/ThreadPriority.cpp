/*
 * Raises the calling thread's nice value on Linux and does nothing on other platforms.
 */
#include "platform/application/ThreadPriority.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

void LowerThisThreadsPriority() {
#if defined(__linux__)
    // Passing the thread's own id limits the change to this thread. The value 10 is set, not
    // added, so calling this twice changes nothing more; the result is ignored, and on failure the
    // thread keeps its priority.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
}
