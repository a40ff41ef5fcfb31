# The code of others that the programs and the explorer carry, who holds it and under which licence.
# The .deb's copyright file and the Windows .zip's TERCEIROS.txt are both written from this table.
#   terceiro(NAME FAZ "what it does here" EM carriers... DETENTORES holders... LICENCA id)
# Carriers: compara (travessia-compara, for its replay page), explorador (the explorer's page), windows
# (each Windows .exe, linked statically). Licences: Expat, BSD-3-Clause or EPL-1.0.
function(terceiro nome)
    cmake_parse_arguments(PARSE_ARGV 1 t "" "FAZ;LICENCA" "EM;DETENTORES")
    set_property(GLOBAL APPEND PROPERTY TERCEIROS ${nome})
    foreach(campo FAZ LICENCA EM DETENTORES)
        set_property(GLOBAL PROPERTY TERCEIRO_${nome}_${campo} "${t_${campo}}")
    endforeach()
endfunction()

terceiro(d3-hierarchy FAZ "lays out the trees" EM compara explorador
    DETENTORES "2010-2016 Mike Bostock" LICENCA BSD-3-Clause)
terceiro(Chart.js FAZ "draws the charts" EM explorador
    DETENTORES "2014-2024 Chart.js Contributors" LICENCA Expat)
terceiro(@kurkle/color FAZ "gives Chart.js its colours" EM explorador
    DETENTORES "2018-2024 Jukka Kurkela" LICENCA Expat)
terceiro(Viz.js FAZ "draws the graphs, with Graphviz and Expat compiled to WebAssembly" EM explorador
    DETENTORES "Michael Daines" LICENCA Expat)
terceiro(Graphviz FAZ "lays out the graphs, inside Viz.js" EM explorador
    DETENTORES "1994- AT&T Corp. and the Graphviz authors" LICENCA EPL-1.0)
terceiro(Expat FAZ "reads Graphviz's labels, inside Viz.js" EM explorador
    DETENTORES "1998-2000 Thai Open Source Software Center Ltd and Clark Cooper" "2001- Expat maintainers"
    LICENCA Expat)
terceiro(winpthreads FAZ "gives the C++ runtime its threads and locks" EM windows
    DETENTORES "2011-2016 mingw-w64 project" LICENCA Expat)

# The licences' texts: Expat is this project's own LICENSE, after its title and copyright line.
function(texto_da_licenca id variavel)
    if(id STREQUAL "Expat")
        file(READ ${PROJECT_SOURCE_DIR}/LICENSE texto)
        string(REGEX REPLACE "^[^\n]*\n\n[^\n]*\n\n" "" texto "${texto}")
    else()
        file(READ ${PROJECT_SOURCE_DIR}/cmake/licencas/${id}.txt texto)
    endif()
    set(${variavel} "${texto}" PARENT_SCOPE)
endfunction()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE
    ${PROJECT_SOURCE_DIR}/cmake/licencas/BSD-3-Clause.txt ${PROJECT_SOURCE_DIR}/cmake/licencas/EPL-1.0.txt)

# One row of the table, read into `faz`, `detentores` and `licenca`.
macro(le_terceiro nome)
    get_property(faz GLOBAL PROPERTY TERCEIRO_${nome}_FAZ)
    get_property(detentores GLOBAL PROPERTY TERCEIRO_${nome}_DETENTORES)
    get_property(licenca GLOBAL PROPERTY TERCEIRO_${nome}_LICENCA)
endmacro()

# The rows `portador` carries, and their licences, each once.
function(terceiros_em portador nomes_var licencas_var)
    get_property(todos GLOBAL PROPERTY TERCEIROS)
    set(nomes)
    set(licencas)
    foreach(nome ${todos})
        get_property(em GLOBAL PROPERTY TERCEIRO_${nome}_EM)
        if(portador IN_LIST em)
            le_terceiro(${nome})
            list(APPEND nomes ${nome})
            list(APPEND licencas ${licenca})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES licencas)
    set(${nomes_var} "${nomes}" PARENT_SCOPE)
    set(${licencas_var} "${licencas}" PARENT_SCOPE)
endfunction()

# Debian's machine-readable copyright file: this project's licence for everything, a paragraph for
# each installed file that carries code of others, and each licence's text, indented by one space,
# each blank line a lone dot.
function(escreve_copyright_debian arquivo)
    string(CONCAT texto "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
        "Upstream-Name: travessia\n\nFiles: *\nCopyright: 2026 The travessia authors\nLicense: Expat\n")
    set(todas Expat)
    foreach(par "compara;usr/bin/travessia-compara" "explorador;usr/share/travessia/explorador.html")
        list(GET par 0 portador)
        list(GET par 1 caminho)
        terceiros_em(${portador} nomes licencas)
        set(frases)
        set(todos_os_detentores)
        foreach(nome ${nomes})
            le_terceiro(${nome})
            list(APPEND frases "${nome}, which ${faz}")
            list(APPEND todos_os_detentores ${detentores})
        endforeach()
        list(JOIN frases ";\n " comentario)
        list(JOIN todos_os_detentores "\n " copyright)
        list(JOIN licencas " and " licenca)
        string(APPEND texto "\nFiles: ${caminho}\nComment: carries ${comentario}\nCopyright: ${copyright}\n"
            "License: ${licenca}\n")
        list(APPEND todas ${licencas})
    endforeach()
    list(REMOVE_DUPLICATES todas)
    foreach(id ${todas})
        texto_da_licenca(${id} corpo)
        string(REPLACE "\n\n" "\n.\n" corpo "${corpo}")
        string(REPLACE "\n\n" "\n.\n" corpo "${corpo}")  # a blank line right after another
        string(REGEX REPLACE "([^\n]*)\n" " \\1\n" corpo "${corpo}")
        string(APPEND texto "\nLicense: ${id}\n${corpo}")
    endforeach()
    file(WRITE ${arquivo} "${texto}")
endfunction()

# The Windows .zip's notices, in plain text: what each file carries, its holders and licence, then
# each licence's text.
function(escreve_terceiros_windows arquivo)
    string(CONCAT texto "Codigo de terceiros nestes programas, e as suas licencas (no ingles dos seus autores)\n"
        "====================================================================================\n")
    set(todas)
    foreach(par "compara;travessia-compara.exe carries" "explorador;explorador.html carries"
            "windows;travessia.exe and travessia-compara.exe, linked statically, carry")
        list(GET par 0 portador)
        list(GET par 1 quem_leva)
        terceiros_em(${portador} nomes licencas)
        string(APPEND texto "\n${quem_leva}:\n")
        foreach(nome ${nomes})
            le_terceiro(${nome})
            list(JOIN detentores ", " detentores)
            string(APPEND texto "  ${nome}, which ${faz}\n    Copyright (c) ${detentores}\n    Licence: ${licenca}\n")
        endforeach()
        list(APPEND todas ${licencas})
    endforeach()
    list(REMOVE_DUPLICATES todas)
    foreach(id ${todas})
        texto_da_licenca(${id} corpo)
        string(APPEND texto "\n\n${id}\n--------------------------------\n\n${corpo}")
    endforeach()
    file(WRITE ${arquivo} "${texto}")
endfunction()
