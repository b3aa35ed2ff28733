# cmake -DINPUT=file -DOUTPUT=source.cpp -DNAME=symbol -P EmbedFileAsArray.cmake
# Writes INPUT as a C++ byte array NAME (with a zero byte after it) and its size NAME_size.
file(READ ${INPUT} hex HEX)
file(SIZE ${INPUT} size)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE ${OUTPUT}
    "#include <cstddef>\nextern \"C\" const char ${NAME}[] = {${bytes}0};\n"
    "extern \"C\" const size_t ${NAME}_size = ${size};\n")
