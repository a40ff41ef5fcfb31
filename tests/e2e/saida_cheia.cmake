# Runs PROGRAMA with ARGUMENTOS (a ;-list, may be empty) and ENTRADA on standard input, writing its
# standard output to /dev/full: it must exit with status 1 and say why in one line on standard error.
separate_arguments(argumentos UNIX_COMMAND "${ARGUMENTOS}")
execute_process(
    COMMAND ${PROGRAMA} ${argumentos}
    INPUT_FILE ${ENTRADA}
    OUTPUT_FILE /dev/full
    ERROR_VARIABLE erros
    RESULT_VARIABLE status)
if(NOT status STREQUAL "1")
    message(FATAL_ERROR "exit status ${status}, expected 1\n${erros}")
endif()
if(NOT erros MATCHES "^[a-z-]+: nao foi possivel escrever na saida padrao[^\n]*\n$")
    message(FATAL_ERROR "expected one line on standard error, got:\n${erros}")
endif()
