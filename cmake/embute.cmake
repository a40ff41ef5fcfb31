# Writes SAIDA, a C++ source that holds each of ARQUIVOS (a ;-list) as a NUL-terminated character
# array named after the file: pagina/replay.js becomes kReplayJs, pt.txt kPtTxt. The page's files and
# the catalogues of words stay real files that can be read and linted, and the program carries them.
set(conteudo "// Made by embute.cmake; do not edit.\n\n")
foreach(arquivo IN LISTS ARQUIVOS)
    if(NOT EXISTS ${arquivo})
        message(FATAL_ERROR "${arquivo} is missing: the program carries it (for d3-hierarchy, install "
            "Debian's node-d3-hierarchy: apt-get install node-d3-hierarchy)")
    endif()
    get_filename_component(nome ${arquivo} NAME)
    string(REGEX REPLACE "[^A-Za-z0-9]+" ";" partes "${nome}")
    set(simbolo "k")
    foreach(parte IN LISTS partes)
        string(SUBSTRING "${parte}" 0 1 inicial)
        string(SUBSTRING "${parte}" 1 -1 resto)
        string(TOUPPER "${inicial}" inicial)
        string(APPEND simbolo "${inicial}${resto}")
    endforeach()
    file(READ ${arquivo} bytes HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
    string(APPEND conteudo "extern const char ${simbolo}[] = {${bytes}'\\0'};\n")
endforeach()
file(WRITE ${SAIDA}.novo "${conteudo}")
file(COPY_FILE ${SAIDA}.novo ${SAIDA} ONLY_IF_DIFFERENT)
