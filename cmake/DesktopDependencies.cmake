# The libraries a desktop build links, as Debian's packages install them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(glm REQUIRED)
find_package(Threads REQUIRED)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
# SDL is opened when the game first calls it (src/platform/application/SdlLibrary.h), so that headless runs
# never load it and the libraries it needs: the build takes its headers only.
add_library(brickhaul_sdl_headers INTERFACE)
target_include_directories(brickhaul_sdl_headers INTERFACE ${SDL2_INCLUDE_DIRS})
target_compile_options(brickhaul_sdl_headers INTERFACE ${SDL2_CFLAGS_OTHER})
set(BRICKHAUL_PLATFORM_LIBRARIES brickhaul_sdl_headers ${CMAKE_DL_LIBS} PkgConfig::EPOXY PkgConfig::BULLET PkgConfig::IMGUI SQLite::SQLite3
    CLI11::CLI11 ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY} Threads::Threads)
