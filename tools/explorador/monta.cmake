# Puts the explorer's page together in one HTML file: its layout, its styles and its script, and, as
# text that the script runs when it needs it, the charting library, Graphviz and the worker's script
# with the engine, whose WebAssembly goes in gzip-compressed, in base64, in the worker's script.
# The catalogues of words go in as text too, for the page's script to read.
# The example graphs go in as text, each in a script block of its own named by its file.
#   cmake -DMODELO= -DESTILO= -DCATALOGOS=pt.txt|en.txt -DEXEMPLOS=a.txt|b.txt -DSCRIPT=bundle.js
#         -DTRABALHADOR= -DMOTOR=motor.js -DMOTOR_WASM=motor.wasm -DGZIP= -DBASE64= -DVIZ= -DGRAFICOS=
#         -DSAIDA= -P monta.cmake
cmake_minimum_required(VERSION 3.25)

# A script inside <script> must not hold "</script"; "<\/script" reads the same in JavaScript.
function(le_script arquivo variavel)
    file(READ ${arquivo} conteudo)
    string(REPLACE "</script" "<\\/script" conteudo "${conteudo}")
    set(${variavel} "${conteudo}" PARENT_SCOPE)
endfunction()

file(READ ${MODELO} pagina)
file(READ ${ESTILO} texto_ESTILO)
string(REPLACE "|" ";" catalogos "${CATALOGOS}")
list(GET catalogos 0 catalogo_pt)
list(GET catalogos 1 catalogo_en)
le_script(${catalogo_pt} texto_CATALOGO_PT)
le_script(${catalogo_en} texto_CATALOGO_EN)
set(texto_EXEMPLOS "")
string(REPLACE "|" ";" exemplos "${EXEMPLOS}")
foreach(exemplo ${exemplos})
    get_filename_component(nome ${exemplo} NAME_WE)
    le_script(${exemplo} texto_do_exemplo)
    string(APPEND texto_EXEMPLOS "<script type=\"text/plain\" class=\"exemplo-grafo\" data-nome=\"${nome}\">\n${texto_do_exemplo}</script>\n")
endforeach()
le_script(${GRAFICOS} texto_GRAFICOS)
le_script(${VIZ} texto_GRAPHVIZ)
le_script(${MOTOR} motor)
le_script(${TRABALHADOR} trabalhador)
execute_process(COMMAND ${GZIP} -9 -n -c ${MOTOR_WASM} COMMAND ${BASE64} -w 0
    OUTPUT_VARIABLE motor_comprimido COMMAND_ERROR_IS_FATAL ANY)
string(FIND "${trabalhador}" "/*MOTOR_COMPRIMIDO*/" marcador)
if(marcador EQUAL -1)
    message(FATAL_ERROR "the worker's script has no /*MOTOR_COMPRIMIDO*/")
endif()
string(REPLACE "/*MOTOR_COMPRIMIDO*/" "${motor_comprimido}" trabalhador "${trabalhador}")
set(texto_TRABALHADOR "${motor}\n${trabalhador}")
# The page's script: its modules, bundled by esbuild.
le_script(${SCRIPT} texto_SCRIPT)

# Each marker replaced once, in the order they stand, each looked for only in what follows the last:
# no script is searched for the markers after it.
set(feito "")
set(resto "${pagina}")
foreach(parte ESTILO CATALOGO_PT CATALOGO_EN EXEMPLOS GRAFICOS GRAPHVIZ TRABALHADOR SCRIPT)
    string(FIND "${resto}" "/*${parte}*/" inicio)
    if(inicio EQUAL -1)
        message(FATAL_ERROR "the page's layout has no /*${parte}*/")
    endif()
    string(LENGTH "/*${parte}*/" tamanho)
    string(SUBSTRING "${resto}" 0 ${inicio} antes)
    math(EXPR depois "${inicio} + ${tamanho}")
    string(SUBSTRING "${resto}" ${depois} -1 resto)
    string(APPEND feito "${antes}${texto_${parte}}")
endforeach()
file(WRITE ${SAIDA} "${feito}${resto}")
