# Runs PROGRAMA (through EMULADOR, when given) with ARGUMENTOS (separated by spaces), and ENTRADA on
# standard input when given, and compares its output with ESPERADO, byte for byte; it must exit with
# status 0 and write nothing to standard error. The elapsed time differs from run to run: its digits
# are replaced by '#', and a time that is not a whole number of milliseconds is left unmasked so that
# the comparison shows it. MASCARA, when given, is a column's title in a text table: each figure under
# it (a time) is replaced by one '#'. With FIM_DE_LINHA_CRLF (a Windows program, whose console output ends
# lines with CR LF) each CR LF is compared as LF.
separate_arguments(argumentos UNIX_COMMAND "${ARGUMENTOS}")
if(ENTRADA)
    set(entrada INPUT_FILE ${ENTRADA})
endif()
execute_process(
    COMMAND ${EMULADOR} ${PROGRAMA} ${argumentos}
    ${entrada}
    OUTPUT_VARIABLE saida
    ERROR_VARIABLE erros
    RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "exit status ${status}, expected 0\n${erros}")
endif()
if(EMULADOR)
    # Lines of wine's own about its configuration folder are not the program's.
    string(REGEX REPLACE "(^|\n)wine: [^\n]*" "" erros "${erros}")
    string(STRIP "${erros}" erros)
endif()
if(NOT erros STREQUAL "")
    message(FATAL_ERROR "unexpected standard error:\n${erros}")
endif()
if(FIM_DE_LINHA_CRLF)
    string(REPLACE "\r\n" "\n" saida "${saida}")
endif()
string(REGEX REPLACE "(O tempo de execucao foi              : )[0-9]+( milisegundos\n)" "\\1#\\2"
    saida "${saida}")
if(MASCARA)
    # The figures are right-aligned under their title, in the columns it takes (counted in bytes: the
    # tables masked are plain ASCII up to that column).
    string(REPLACE "\n" ";" linhas "${saida}")
    set(mascarada "")
    set(fim -1)
    foreach(linha IN LISTS linhas)
        string(FIND "${linha}" "${MASCARA}" onde)
        if(onde GREATER -1 AND fim EQUAL -1)
            string(SUBSTRING "${linha}" 0 ${onde} antes)
            string(LENGTH "${antes}" inicio)
            string(LENGTH "${MASCARA}" largura)
            math(EXPR fim "${inicio} + ${largura}")
        elseif(fim GREATER -1)
            string(LENGTH "${linha}" tamanho)
            if(tamanho GREATER_EQUAL fim)
                string(SUBSTRING "${linha}" 0 ${inicio} antes)
                string(SUBSTRING "${linha}" ${inicio} ${largura} figura)
                string(SUBSTRING "${linha}" ${fim} -1 depois)
                # The figure as one '#', right-aligned: a slow machine's time has more digits.
                string(REGEX REPLACE "[0-9.]+" "#" figura "${figura}")
                string(STRIP "${figura}" figura)
                string(LENGTH "${figura}" ocupa)
                math(EXPR folga "${largura} - ${ocupa}")
                string(REPEAT " " ${folga} espacos)
                set(figura "${espacos}${figura}")
                set(linha "${antes}${figura}${depois}")
            endif()
        endif()
        string(APPEND mascarada "${linha}\n")
    endforeach()
    string(REGEX REPLACE "\n$" "" saida "${mascarada}")
endif()
file(READ ${ESPERADO} esperado)
if(NOT saida STREQUAL esperado)
    get_filename_component(nome ${ESPERADO} NAME)
    set(obtido ${CMAKE_CURRENT_BINARY_DIR}/${nome}.obtido)
    file(WRITE ${obtido} "${saida}")
    execute_process(COMMAND diff -u ${ESPERADO} ${obtido})
    message(FATAL_ERROR "output differs from ${ESPERADO} (got ${obtido})")
endif()
