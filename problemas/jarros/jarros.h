#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/estado.h"
#include "problemas/conceito.h"

// Water jugs: one to five jugs of 1 to 1000 litres, all empty at the start; the goal is any jug
// holding the target. A step fills a jug from the tap, empties one on the ground, or pours one into
// another until the first is empty or the second full. A step costs 1, or the litres it moves.
class TJarros {
public:
    using Estado = TEstado;
    using Movimento = int;  // the step's place in the order of the children
    using HashDoEstado = THashDoEstado;
    static constexpr int kMaisJarros = 5;
    static constexpr int kMaiorJarro = 1000;

    TJarros(std::vector<int> capacidades, int alvo, bool custoEmLitros);

    // False when no jug can ever hold `alvo`: it does not fit in the largest jug, or it is not a
    // multiple of the greatest common divisor of the jugs, which every fill, empty and pour keeps
    // dividing each level. True says only that these two tests pass.
    static bool AlvoPossivel(const std::vector<int>& capacidades, int alvo);

    const std::vector<int>& Capacidades() const { return capacidades; }
    int Alvo() const { return alvo; }
    bool CustoEmLitros() const { return custoEmLitros; }

    TEstado Inicial() const { return TEstado(0, 0, 0); }
    bool Objetivo(TEstado estado) const {
        const std::uint64_t codigo = Codigo(estado);
        for (std::size_t i = 0; i < capacidades.size(); ++i) {
            if (Nivel(codigo, i) == alvo) {
                return true;
            }
        }
        return false;
    }

    // The children of `estado` in a fixed order: fill jug 1, 2, ...; empty jug 1, 2, ...; pour 1 into
    // 2, 1 into 3, ..., 2 into 1, 2 into 3, ...; a step that would change nothing is left out.
    template <typename Filho>
    void Filhos(TEstado estado, Filho&& filho) const {
        const std::uint64_t codigo = Codigo(estado);
        const std::size_t n = capacidades.size();
        int passo = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const int nivel = Nivel(codigo, i);
            if (nivel < capacidades[i]) {
                EntregaFilho(filho, DoCodigo(ComNivel(codigo, i, capacidades[i])),
                             Custo(capacidades[i] - nivel), passo);
            }
            ++passo;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const int nivel = Nivel(codigo, i);
            if (nivel > 0) {
                EntregaFilho(filho, DoCodigo(ComNivel(codigo, i, 0)), Custo(nivel), passo);
            }
            ++passo;
        }
        for (std::size_t de = 0; de < n; ++de) {
            for (std::size_t para = 0; para < n; ++para) {
                const int origem = Nivel(codigo, de);
                const int destino = Nivel(codigo, para);
                if (de == para || origem == 0 || destino == capacidades[para]) {
                    ++passo;
                    continue;
                }
                const int litros = std::min(origem, capacidades[para] - destino);
                EntregaFilho(
                    filho, DoCodigo(ComNivel(ComNivel(codigo, de, origem - litros), para, destino + litros)),
                    Custo(litros), passo++);
            }
        }
    }

    // The levels numbered in mixed radix when there are at most kMaisNumerados combinations; 0 beyond.
    std::size_t EstadosNumerados() const { return numerados; }
    std::size_t NumeroDoEstado(TEstado estado) const;

    // The levels, "(0, 3)".
    std::string Texto(TEstado estado) const;
    int Nivel(TEstado estado, std::size_t jarro) const { return Nivel(Codigo(estado), jarro); }

    static constexpr std::size_t kMaisNumerados = std::size_t{1} << 22;

private:
    // Ten bits a jug, jug 1 lowest, in the state's first two fields.
    static std::uint64_t Codigo(TEstado estado) {
        return static_cast<std::uint32_t>(estado.Missionarios()) |
               (static_cast<std::uint64_t>(static_cast<std::uint32_t>(estado.Canibais())) << 32);
    }
    static TEstado DoCodigo(std::uint64_t codigo) {
        return TEstado(static_cast<int>(static_cast<std::uint32_t>(codigo)),
                       static_cast<int>(static_cast<std::uint32_t>(codigo >> 32)), 0);
    }
    static int Nivel(std::uint64_t codigo, std::size_t jarro) {
        return static_cast<int>((codigo >> (10 * jarro)) & 0x3FF);
    }
    static std::uint64_t ComNivel(std::uint64_t codigo, std::size_t jarro, int nivel) {
        return (codigo & ~(std::uint64_t{0x3FF} << (10 * jarro))) |
               (static_cast<std::uint64_t>(nivel) << (10 * jarro));
    }
    int Custo(int litros) const { return custoEmLitros ? litros : 1; }

    std::vector<int> capacidades;
    int alvo;
    bool custoEmLitros;
    std::size_t numerados = 0;
};
