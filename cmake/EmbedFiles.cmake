# Embeds the default content folder and the interface fonts into a target. Each file is pulled in with the
# assembler's .incbin, so a large font costs no build-time conversion; EmbeddedFiles::Find reads them back
# by their path relative to the content folder ("game.json", "worlds/1.json", "fonts/DejaVuSans-Bold.ttf").
function(brickhaul_embed_files target)
    file(GLOB_RECURSE content_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content
        ${CMAKE_SOURCE_DIR}/content/*)
    set(entries "")
    set(blobs "")
    set(depends "")
    set(index 0)
    set(font_dir /usr/share/fonts/truetype/dejavu)
    set(all_files "")
    foreach(relative ${content_files})
        list(APPEND all_files "${relative}|${CMAKE_SOURCE_DIR}/content/${relative}")
    endforeach()
    foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
        list(APPEND all_files "fonts/${font}|${font_dir}/${font}")
    endforeach()
    foreach(pair ${all_files})
        string(REPLACE "|" ";" parts "${pair}")
        list(GET parts 0 relative)
        list(GET parts 1 absolute)
        string(APPEND blobs
            "asm(\".section .rodata\\n.balign 16\\n.global brickhaul_blob_${index}\\nbrickhaul_blob_${index}:\\n"
            ".incbin \\\"${absolute}\\\"\\n.global brickhaul_blob_${index}_end\\nbrickhaul_blob_${index}_end:\\n"
            ".byte 0\\n.previous\\n\");\n"
            "extern \"C\" const char brickhaul_blob_${index}[];\nextern \"C\" const char brickhaul_blob_${index}_end[];\n")
        string(APPEND entries
            "    {\"${relative}\", {brickhaul_blob_${index}, size_t(brickhaul_blob_${index}_end - brickhaul_blob_${index})}},\n")
        list(APPEND depends ${absolute})
        math(EXPR index "${index} + 1")
    endforeach()
    set(generated ${CMAKE_BINARY_DIR}/generated/EmbeddedFilesTable.cpp)
    file(CONFIGURE OUTPUT ${generated} CONTENT
"// Generated at configure time: the files embedded into the binary.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

${blobs}
namespace EmbeddedFilesTable {
const std::map<std::string, std::string_view, std::less<>>& Files() {
    static const std::map<std::string, std::string_view, std::less<>> files = {
${entries}    };
    return files;
}
}  // namespace EmbeddedFilesTable
")
    set_source_files_properties(${generated} PROPERTIES OBJECT_DEPENDS "${depends}")
    target_sources(${target} PRIVATE ${generated})
endfunction()
