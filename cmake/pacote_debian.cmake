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

# The manual pages: Portuguese in man1, the comparison tool's in English too, under man/en.
set(paginas_comprimidas ${pasta_do_pacote}/changelog.gz)
foreach(pagina travessia.1 travessia-compara.1 en/travessia-compara.1)
    get_filename_component(idioma_da_pagina ${pagina} DIRECTORY)
    file(MAKE_DIRECTORY ${pasta_do_pacote}/${idioma_da_pagina})
    add_custom_command(
        OUTPUT ${pasta_do_pacote}/${pagina}.gz
        COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${PROJECT_SOURCE_DIR}/docs/man/${pagina}
            ${pasta_do_pacote}/${pagina}.gz
        DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/${pagina}
        COMMENT "Compressing the manual page ${pagina}"
        VERBATIM)
    list(APPEND paginas_comprimidas ${pasta_do_pacote}/${pagina}.gz)
    if(idioma_da_pagina)
        install(FILES ${pasta_do_pacote}/${pagina}.gz DESTINATION share/man/${idioma_da_pagina}/man1)
    else()
        install(FILES ${pasta_do_pacote}/${pagina}.gz DESTINATION share/man/man1)
    endif()
endforeach()
add_custom_target(pacote_debian ALL DEPENDS ${paginas_comprimidas})

include(${PROJECT_SOURCE_DIR}/cmake/terceiros.cmake)
escreve_copyright_debian(${pasta_do_pacote}/copyright)

install(FILES ${pasta_do_pacote}/copyright ${pasta_do_pacote}/changelog.gz DESTINATION share/doc/travessia)
