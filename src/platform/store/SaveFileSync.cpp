/*
 * Notifies the page's save script in browser builds; elsewhere the call does nothing.
 */
#include "platform/store/SaveFileSync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

void SaveFileSync::Written() {
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.brickhaulSaves)
            Module.brickhaulSaves.written();
    });
#endif
}
