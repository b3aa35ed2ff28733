#include "platform/render/GraphicsDriverPin.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string_view>

namespace {

// Marks every loaded library under a "dri" folder (Mesa's drivers) never to be unloaded.
int PinDriver(dl_phdr_info* info, size_t, void*) {
    const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
    if (path.find("/dri/") != std::string_view::npos)
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

}  // namespace

void GraphicsDriverPin::KeepLoaded() {
    dl_iterate_phdr(PinDriver, nullptr);
}
#else
void GraphicsDriverPin::KeepLoaded() {}
#endif
