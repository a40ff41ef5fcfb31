#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "idiomas/catalogo.h"
#include "nucleo/falhas.h"
#include "search/controle_busca.h"

// The whole of travessia-compara: reads the options, writes the view they ask for to `saida` and any
// complaint to `erros`, and the progress of a long view to `terminal` when it is given (standard error
// when it is a terminal), from `espera` on. Returns the exit status: 0; 1 when the output could not be
// written, memory ran out, or a search of a tree, a trace or a page did not conclude or could not be drawn; 2
// for options it cannot use or a tree too large to draw. `seguidor`, when given, is told the nodes each
// search has generated so far while it runs. Its words are in `idioma`, unless --idioma says otherwise.
// The words of travessia-compara's messages about its standard streams and memory, in the catalogue's
// language. Those about memory ask for none.
TPalavrasDasFalhas PalavrasDasFalhas(const TCatalogo& textos);
std::string_view PalavrasDaMemoria(TIdioma idioma) noexcept;

int ExecutaCompara(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erros,
                   std::ostream* terminal = nullptr,
                   std::chrono::milliseconds espera = std::chrono::milliseconds(500),
                   TAcompanhamento* seguidor = nullptr, TIdioma idioma = TIdioma::Portugues);
