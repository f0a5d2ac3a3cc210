# Writes the compiled translations into a C++ source as byte arrays, so that
# the programs carry them without Qt's resource system (the command line
# links no Qt).
#   cmake "-DLANGUAGES=de;fr" "-DQM_FILES=a.qm;b.qm" -DOUT=file.cpp -P embed_translations.cmake
set(text "// Made by embed_translations.cmake from the .qm files; do not edit.\n")
string(APPEND text "#include \"translations/compiled_translations.h\"\n\n")
string(APPEND text "namespace vorn::translations {\nnamespace {\n")
set(table "")
foreach(language qm IN ZIP_LISTS LANGUAGES QM_FILES)
    file(READ ${qm} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
    string(APPEND text "const unsigned char k_${language}[] = {\n${bytes}};\n")
    string(APPEND table "    {\"${language}\", k_${language}},\n")
endforeach()
string(APPEND text "} // namespace\n\nconst EmbeddedTranslation kEmbedded[] = {\n${table}};\n")
string(APPEND text "const std::size_t kEmbeddedCount = std::size(kEmbedded);\n\n} // namespace vorn::translations\n")
file(WRITE ${OUT}.new "${text}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
