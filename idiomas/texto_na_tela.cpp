/*
 * Measures, pads and wraps UTF-8 text by counting characters rather than bytes. Alinhado and
 * Quebrado both take their widths from LarguraNaTela, and nothing is kept between calls.
 */
#include "idiomas/texto_na_tela.h"

#include <algorithm>

std::size_t LarguraNaTela(std::string_view texto) {
    return static_cast<std::size_t>(std::count_if(texto.begin(), texto.end(), [](char byte) {
        // Continuation bytes have the form 10xxxxxx, so only the first byte of each character
        // counts: "não" has 4 bytes, one of them a continuation, and gives 3.
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

std::string Alinhado(std::string_view texto, std::size_t largura, bool aDireita) {
    const std::size_t ocupa = LarguraNaTela(texto);
    // Compared before subtracting, as the unsigned difference would wrap; a text already too wide
    // comes back whole.
    const std::string espaco(largura > ocupa ? largura - ocupa : 0, ' ');
    return aDireita ? espaco + std::string(texto) : std::string(texto) + espaco;
}

std::string Quebrado(std::string_view texto, std::size_t largura, std::size_t recuo) {
    std::string quebrado;
    std::size_t coluna = recuo;
    bool comecoDaLinha = true;
    while (!texto.empty()) {
        if (texto.front() == '\n') {
            quebrado += '\n';
            quebrado.append(recuo, ' ');
            coluna = recuo;
            comecoDaLinha = true;
            texto.remove_prefix(1);
            continue;
        }
        // A word and the spaces before it, which stay as they are unless the line breaks there: they
        // indent a list's items and line up its columns.
        const std::size_t comeca = std::min(texto.find_first_not_of(' '), texto.size());
        const std::size_t acaba = std::min(texto.find_first_of(" \n", comeca), texto.size());
        const std::string_view espacos = texto.substr(0, comeca);
        const std::string_view palavra = texto.substr(comeca, acaba - comeca);
        if (palavra.empty()) {  // spaces at the end of a line
            texto.remove_prefix(comeca);
            continue;
        }
        // The first word of a line stays on it even when too wide, so no empty line is made. With
        // `largura` 10 and `coluna` 7, one space and a 3-column word reach 11: the line breaks and
        // the space is dropped.
        if (!comecoDaLinha && coluna + espacos.size() + LarguraNaTela(palavra) > largura) {
            quebrado += '\n';
            quebrado.append(recuo, ' ');
            coluna = recuo;
        } else {
            quebrado += espacos;
            coluna += espacos.size();
        }
        quebrado += palavra;
        coluna += LarguraNaTela(palavra);
        comecoDaLinha = false;
        texto.remove_prefix(acaba);
    }
    return quebrado;
}
