/*
 * Opens SDL on the first lookup and finds its functions by name. A failure in either step prints
 * the loader's reason and exits the process, so callers get a usable pointer and need no check.
 */
#include "platform/application/SdlLibrary.h"

#if !defined(__EMSCRIPTEN__)

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kLibrary = "libSDL2-2.0.so.0";
constexpr int kCannotLoad = 127;

[[noreturn]] void CannotLoad(const char* what) {
    // dlerror describes the latest loader failure, so no other loader call may come between the
    // failure and this line.
    std::fprintf(stderr, "brickhaul: cannot load %s: %s\n", what, dlerror());
    std::exit(kCannotLoad);
}

void* OpenLibrary() {
    // RTLD_NOW binds the library's symbols while opening it, so an unresolved function shows up
    // here and not in the middle of a frame. RTLD_LOCAL keeps its symbols out of the lookups of
    // libraries loaded later.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        CannotLoad(kLibrary);
    return library;
}

}  // namespace

void* SdlLibrary::Function(const char* name) {
    // Opened once, even if threads race to make the first call, and never closed, so function
    // pointers kept by callers stay valid.
    static void* const library = OpenLibrary();
    // Searching through the handle finds SDL's own function and not this program's forwarding
    // function of the same name, which would end up calling itself.
    void* function = dlsym(library, name);
    if (!function)
        CannotLoad(name);
    return function;
}

#endif
