# The pages' scripts are ES modules; esbuild (Debian's esbuild) bundles each page's modules, from its
# entry module, into one script the page carries inline.
find_program(TRAVESSIA_ESBUILD esbuild PATHS /usr/bin NO_CMAKE_FIND_ROOT_PATH
    DOC "esbuild, which bundles each page's ES modules into one script")

# travessia_empacota(SAIDA ENTRADA MODULOS...): a command that writes the bundle SAIDA from the entry
# module ENTRADA, again whenever any of MODULOS changes.
function(travessia_empacota saida entrada)
    if(NOT TRAVESSIA_ESBUILD)
        message(FATAL_ERROR "esbuild not found: the pages' scripts are bundled by it "
            "(apt-get install esbuild)")
    endif()
    add_custom_command(
        OUTPUT ${saida}
        COMMAND ${TRAVESSIA_ESBUILD} ${entrada} --bundle --format=iife --target=es2022 --charset=utf8
            --log-level=warning --outfile=${saida}
        DEPENDS ${entrada} ${ARGN}
        COMMENT "Bundling the page's modules from ${entrada}"
        VERBATIM)
endfunction()
