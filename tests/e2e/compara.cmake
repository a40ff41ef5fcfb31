# Runs PROGRAMA (through EMULADOR, when given) with ENTRADA on standard input and compares its output
# with ESPERADO. The elapsed time differs from run to run: its digits are replaced by '#', and a time
# that is not a whole number of milliseconds is left unmasked so that the comparison shows it. With
# FIM_DE_LINHA_CRLF (a Windows program, whose console output ends lines with CR LF) each CR LF is
# compared as LF.
execute_process(
    COMMAND ${EMULADOR} ${PROGRAMA}
    INPUT_FILE ${ENTRADA}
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
file(READ ${ESPERADO} esperado)
if(NOT saida STREQUAL esperado)
    get_filename_component(nome ${ESPERADO} NAME_WE)
    set(obtido ${CMAKE_CURRENT_BINARY_DIR}/${nome}.obtido)
    file(WRITE ${obtido} "${saida}")
    execute_process(COMMAND diff -u ${ESPERADO} ${obtido})
    message(FATAL_ERROR "output differs from ${ESPERADO} (got ${obtido})")
endif()
