# Puts the explorer's page together: its layout, its styles and its script, and the worker's script
# with what it runs on (the engine and Graphviz), all in one HTML file.
#   cmake -DMODELO= -DESTILO= -DSCRIPT= -DTRABALHADOR= -DMOTOR= -DVIZ= -DGRAFICOS= -DSAIDA= -P monta.cmake

# A script inside <script> must not hold "</script"; "<\/script" reads the same in JavaScript.
function(le_script arquivo variavel)
    file(READ ${arquivo} conteudo)
    string(REPLACE "</script" "<\\/script" conteudo "${conteudo}")
    set(${variavel} "${conteudo}" PARENT_SCOPE)
endfunction()

file(READ ${MODELO} pagina)
file(READ ${ESTILO} estilo)
le_script(${SCRIPT} script)
le_script(${TRABALHADOR} trabalhador)
le_script(${MOTOR} motor)
le_script(${VIZ} viz)
le_script(${GRAFICOS} graficos)

string(REPLACE "/*ESTILO*/" "${estilo}" pagina "${pagina}")
string(REPLACE "/*GRAFICOS*/" "${graficos}" pagina "${pagina}")
string(REPLACE "/*SCRIPT*/" "${script}" pagina "${pagina}")
# The worker's script last: the others hold none of the markers it might.
string(REPLACE "/*TRABALHADOR*/" "${viz}\n${motor}\n${trabalhador}" pagina "${pagina}")
file(WRITE ${SAIDA} "${pagina}")
