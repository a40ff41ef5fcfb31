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

# The licences in Debian's machine-readable copyright format: each text indented by one space, each
# blank line a lone dot.
function(texto_de_licenca arquivo variavel)
    file(READ ${arquivo} texto)
    string(REPLACE "\n\n" "\n.\n" texto "${texto}")
    string(REPLACE "\n\n" "\n.\n" texto "${texto}")  # a blank line right after another
    string(REGEX REPLACE "([^\n]*)\n" " \\1\n" texto "${texto}")
    set(${variavel} "${texto}" PARENT_SCOPE)
endfunction()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE
    ${PROJECT_SOURCE_DIR}/cmake/licencas/EPL-1.0.txt)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licenca)
# The title and the copyright line have fields of their own: the text starts after them.
string(REGEX REPLACE "^[^\n]*\n\n[^\n]*\n\n" "" licenca "${licenca}")
file(WRITE ${pasta_do_pacote}/licenca-expat.txt "${licenca}")
texto_de_licenca(${pasta_do_pacote}/licenca-expat.txt texto_da_licenca)
texto_de_licenca(${PROJECT_SOURCE_DIR}/cmake/licencas/EPL-1.0.txt texto_da_epl)
# The replay page in travessia-compara carries d3-hierarchy; the explorer carries it too, with Chart.js
# and its @kurkle/color for the charts, and Viz.js for the graphs: Graphviz and Expat compiled to
# WebAssembly.
file(WRITE ${pasta_do_pacote}/copyright
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
    "Upstream-Name: travessia\n"
    "\n"
    "Files: *\n"
    "Copyright: 2026 The travessia authors\n"
    "License: Expat\n"
    "\n"
    "Files: usr/bin/travessia-compara\n"
    "Comment: the replay page carries d3-hierarchy, which lays out its trees\n"
    "Copyright: 2010-2016 Mike Bostock\n"
    "License: BSD-3-Clause\n"
    "\n"
    "Files: usr/share/travessia/explorador.html\n"
    "Comment: the explorer carries d3-hierarchy, which lays out its trees; Chart.js\n"
    " with @kurkle/color, which draw its charts; and Viz.js, which draws its graphs\n"
    " with Graphviz and Expat compiled to WebAssembly\n"
    "Copyright: 2010-2016 Mike Bostock\n"
    " 2014-2024 Chart.js Contributors\n"
    " 2018-2024 Jukka Kurkela\n"
    " Michael Daines\n"
    " 1994- AT&T Corp. and the Graphviz authors\n"
    " 1998-2000 Thai Open Source Software Center Ltd and Clark Cooper\n"
    " 2001- Expat maintainers\n"
    "License: BSD-3-Clause and Expat and EPL-1.0\n"
    "\n"
    "License: Expat\n"
    "${texto_da_licenca}"
    "\n"
    "License: BSD-3-Clause\n"
    " Redistribution and use in source and binary forms, with or without\n"
    " modification, are permitted provided that the following conditions\n"
    " are met:\n"
    " 1. Redistributions of source code must retain the above copyright\n"
    "    notice, this list of conditions and the following disclaimer.\n"
    " 2. Redistributions in binary form must reproduce the above copyright\n"
    "    notice, this list of conditions and the following disclaimer in the\n"
    "    documentation and/or other materials provided with the distribution.\n"
    " 3. Neither the name of the copyright holder nor the names of its\n"
    "    contributors may be used to endorse or promote products derived from\n"
    "    this software without specific prior written permission.\n"
    " .\n"
    " THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS\n"
    " \"AS IS\" AND ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT\n"
    " LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR\n"
    " A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT\n"
    " HOLDER OR CONTRIBUTORS BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL,\n"
    " SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED\n"
    " TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR\n"
    " PROFITS; OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF\n"
    " LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING\n"
    " NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS\n"
    " SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.\n"
    "\n"
    "License: EPL-1.0\n"
    "${texto_da_epl}")

install(FILES ${pasta_do_pacote}/copyright ${pasta_do_pacote}/changelog.gz DESTINATION share/doc/travessia)
