# What the .deb carries beside the programs, as Debian asks: the manual pages compressed, the
# changelog made from CHANGELOG.md, and the licence as a machine-readable copyright file.

# Who maintains the package: the Maintainer field and the changelog's trailers. Set it when packaging:
#   cmake --preset default -DTRAVESSIA_MANTENEDOR="Nome <nome@dominio.org>"
set(TRAVESSIA_MANTENEDOR "travessia <travessia@localhost>" CACHE STRING
    "The package's maintainer, as \"Name <mail>\"")

set(pasta_do_pacote ${CMAKE_BINARY_DIR}/pacote)
file(MAKE_DIRECTORY ${pasta_do_pacote})

add_custom_command(
    OUTPUT ${pasta_do_pacote}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -DENTRADA=${PROJECT_SOURCE_DIR}/CHANGELOG.md
        -DSAIDA=${pasta_do_pacote}/changelog.gz "-DMANTENEDOR=${TRAVESSIA_MANTENEDOR}"
        -P ${PROJECT_SOURCE_DIR}/cmake/changelog_debian.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/cmake/changelog_debian.cmake
    COMMENT "Making the Debian changelog from CHANGELOG.md"
    VERBATIM)

set(paginas_comprimidas ${pasta_do_pacote}/changelog.gz)
foreach(pagina travessia.1 travessia-compara.1)
    add_custom_command(
        OUTPUT ${pasta_do_pacote}/${pagina}.gz
        COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${PROJECT_SOURCE_DIR}/docs/man/${pagina}
            ${pasta_do_pacote}/${pagina}.gz
        DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/${pagina}
        COMMENT "Compressing the manual page ${pagina}"
        VERBATIM)
    list(APPEND paginas_comprimidas ${pasta_do_pacote}/${pagina}.gz)
    install(FILES ${pasta_do_pacote}/${pagina}.gz DESTINATION share/man/man1)
endforeach()
add_custom_target(pacote_debian ALL DEPENDS ${paginas_comprimidas})

# The licence in Debian's machine-readable copyright format: its text indented by one space, each
# blank line a lone dot.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licenca)
# The title and the copyright line have fields of their own: the text starts after them.
string(REGEX REPLACE "^[^\n]*\n\n[^\n]*\n\n" "" licenca "${licenca}")
string(REPLACE "\n\n" "\n.\n" licenca "${licenca}")
string(REGEX REPLACE "([^\n]*)\n" " \\1\n" texto_da_licenca "${licenca}")
file(WRITE ${pasta_do_pacote}/copyright
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
    "Upstream-Name: travessia\n"
    "\n"
    "Files: *\n"
    "Copyright: 2026 The travessia authors\n"
    "License: Expat\n"
    "${texto_da_licenca}")

install(FILES ${pasta_do_pacote}/copyright ${pasta_do_pacote}/changelog.gz DESTINATION share/doc/travessia)
