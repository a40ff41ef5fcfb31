# Runs PROGRAMA with ARGUMENTOS (may be empty), ENTRADA on standard input and standard output into
# SAIDA: with input that cannot be read or output that cannot be written, it must exit with status 1
# and say why in one line on standard error that matches MENSAGEM.
separate_arguments(argumentos UNIX_COMMAND "${ARGUMENTOS}")
execute_process(
    COMMAND ${PROGRAMA} ${argumentos}
    INPUT_FILE ${ENTRADA}
    OUTPUT_FILE ${SAIDA}
    ERROR_VARIABLE erros
    RESULT_VARIABLE status)
if(NOT status STREQUAL "1")
    message(FATAL_ERROR "exit status ${status}, expected 1\n${erros}")
endif()
if(NOT erros MATCHES "^[a-z-]+: ${MENSAGEM}[^\n]*\n$")
    message(FATAL_ERROR "expected one line on standard error, got:\n${erros}")
endif()
