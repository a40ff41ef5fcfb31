# The pages' scripts are ES modules; esbuild (Debian's esbuild) bundles each page's modules, from its
# entry module, into one script the page carries inline.
find_program(TRAVESSIA_ESBUILD esbuild PATHS /usr/bin NO_CMAKE_FIND_ROOT_PATH
    DOC "esbuild, which bundles each page's ES modules into one script")

# Without esbuild, everything but the pages still builds (the interactive program needs none of it), and
# building a page says what to install.
if(NOT TRAVESSIA_ESBUILD)
    message(WARNING "esbuild not found: travessia-compara and the explorer will not build until Debian's "
        "esbuild is installed (apt-get install esbuild)")
endif()

# travessia_empacota(SAIDA ENTRADA MODULOS...): a command that writes the bundle SAIDA from the entry
# module ENTRADA, again whenever any of MODULOS changes.
function(travessia_empacota saida entrada)
    if(NOT TRAVESSIA_ESBUILD)
        add_custom_command(
            OUTPUT ${saida}
            COMMAND ${CMAKE_COMMAND} -E echo "esbuild not found: install Debian's esbuild (apt-get install esbuild)"
            COMMAND ${CMAKE_COMMAND} -E false
            VERBATIM)
        return()
    endif()
    add_custom_command(
        OUTPUT ${saida}
        COMMAND ${TRAVESSIA_ESBUILD} ${entrada} --bundle --format=iife --target=es2022 --charset=utf8
            --log-level=warning --outfile=${saida}
        DEPENDS ${entrada} ${ARGN}
        COMMENT "Bundling the page's modules from ${entrada}"
        VERBATIM)
endfunction()
