# The browser build's page: brickhaul.html (src/platform/web/shell.html) with brickhaul.js and
# brickhaul.wasm beside it. The same .js also runs under node, for headless runs. SDL's audio calls two
# of emscripten's JavaScript helpers (sdl-helpers.json) that only its own port of SDL asks to be linked in.
set(web_sources ${CMAKE_SOURCE_DIR}/src/platform/web)
set_target_properties(brickhaul PROPERTIES SUFFIX ".html")
target_link_options(brickhaul PRIVATE
    -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sFORCE_FILESYSTEM=1 -lidbfs.js -lnodefs.js
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_sources}/sdl-helpers.json
    -sMINIFY_HTML=0 "SHELL:--shell-file ${web_sources}/shell.html"
    "SHELL:--pre-js ${web_sources}/node.js" "SHELL:--pre-js ${web_sources}/saves.js"
    "SHELL:--pre-js ${web_sources}/audio.js")
set_property(TARGET brickhaul APPEND PROPERTY LINK_DEPENDS
    ${web_sources}/shell.html ${web_sources}/node.js ${web_sources}/saves.js ${web_sources}/audio.js
    ${web_sources}/sdl-helpers.json)
