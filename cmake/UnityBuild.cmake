# Unity builds for the game's library and the tests (BRICKHAUL_UNITY_BUILD, on in the ci, asan and web
# presets): a cold build spends most of its time reading the same headers, once per source; compiling sixteen
# sources as one reads them once. Two sources that each define a helper of the same name for their own
# use would clash in one compile, so scripts/unity-alone-sources picks out, at configure time, the
# sources that compile alone. A clash it misses shows as a "redefinition" or "ambiguous" error in these
# presets only: give one of the two helpers its own name.
option(BRICKHAUL_UNITY_BUILD "Compile the game's library and the tests as unity sources" OFF)

# brickhaul_unity_build(TARGET [FOLDER]) joins the target's sources under FOLDER (default src); their
# helpers may also clash with the types of the headers under src and under FOLDER.
function(brickhaul_unity_build target)
    if(NOT BRICKHAUL_UNITY_BUILD)
        return()
    endif()
    set(folder ${ARGV1})
    if(NOT folder)
        set(folder src)
    endif()
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${folder}/")
    execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/unity-alone-sources
        ${CMAKE_SOURCE_DIR}/src:${CMAKE_SOURCE_DIR}/${folder} ${sources}
        OUTPUT_VARIABLE alone OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" alone "${alone}")
    set_source_files_properties(${alone} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    # GCC takes the unity source for the main file and warns about the joined sources' own types in
    # coroutine frames as if a header used them.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
