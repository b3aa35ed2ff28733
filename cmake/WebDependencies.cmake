# The libraries a WebAssembly build links: built once by scripts/web/build-deps into BRICKHAUL_WEB_PREFIX
# (outside the build tree), with WebGL 2 and the browser's file systems from emscripten itself.
set(BRICKHAUL_WEB_PREFIX "" CACHE PATH "Where scripts/web/build-deps installed the libraries")
if(NOT EXISTS "${BRICKHAUL_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "no web libraries in '${BRICKHAUL_WEB_PREFIX}': run `make web`, which builds them first")
endif()
set(web_include "${BRICKHAUL_WEB_PREFIX}/include")
set(web_lib "${BRICKHAUL_WEB_PREFIX}/lib")

# Exceptions for CLI11 and the game's own error handling; tail calls for the routines' symmetric
# transfer; the older libc++'s missing floating-point charconv filled in.
add_compile_options(-fexceptions -mtail-call
    "SHELL:-include ${CMAKE_SOURCE_DIR}/src/platform/compat/FloatCharconv.h")
add_link_options(-fexceptions -mtail-call)

add_library(brickhaul_headers INTERFACE)
target_include_directories(brickhaul_headers SYSTEM INTERFACE ${web_include})
add_library(glm::glm ALIAS brickhaul_headers)
add_library(nlohmann_json::nlohmann_json ALIAS brickhaul_headers)
add_library(CLI11::CLI11 ALIAS brickhaul_headers)

add_library(brickhaul_web_libraries INTERFACE)
target_include_directories(brickhaul_web_libraries SYSTEM INTERFACE
    ${web_include}/SDL2 ${web_include}/bullet ${web_include}/imgui)
target_link_libraries(brickhaul_web_libraries INTERFACE
    ${web_lib}/libimgui.a ${web_lib}/libSDL2.a
    ${web_lib}/libBulletDynamics.a ${web_lib}/libBulletCollision.a ${web_lib}/libLinearMath.a
    ${web_lib}/libsqlite3.a ${web_lib}/libDetourCrowd.a ${web_lib}/libDetour.a ${web_lib}/libRecast.a
    ${web_lib}/libstb.a)
add_library(SQLite::SQLite3 ALIAS brickhaul_web_libraries)
set(RECAST_INCLUDE_DIR ${web_include}/recastnavigation)
set(BRICKHAUL_PLATFORM_LIBRARIES brickhaul_web_libraries brickhaul_headers)
