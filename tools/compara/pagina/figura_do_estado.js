// The replay: a picture of the state each side took at the step shown, beside its tree, in the
// problem's own terms: the crossing as two banks and the boat, the board as a grid of tiles, the jugs
// as vessels with their levels, a graph's node by its name. The picture is an image to a screen reader,
// which reads the state in words.

import { textoDe } from "./dados.js";

export const kSvg = "http://www.w3.org/2000/svg";

function elementoDaFigura(tag, atributos = {}, texto = null) {
  const novo = document.createElementNS(kSvg, tag);
  for (const [nome, valor] of Object.entries(atributos)) {
    novo.setAttribute(nome, String(valor));
  }
  if (texto !== null) {
    novo.textContent = texto;
  }
  return novo;
}

// The crossing: m missionaries (dark) and c cannibals (orange) on the starting bank, on the left, the
// rest on the other; the boat at the bank it is on.
function figuraDaTravessia(problema, numeros) {
  const [m, c, barco] = numeros;
  const pessoas = Math.max(problema.missionarios, problema.canibais, 1);
  const raio = 7;
  const largura = 2 * (pessoas * 2 * raio + 2 * raio) + 60;
  const margem = (largura - 60) / 2;
  const partes = [
    elementoDaFigura("rect", { x: 0, y: 0, width: margem, height: 56, fill: "#cfe8c4" }),
    elementoDaFigura("rect", { x: margem, y: 0, width: 60, height: 56, fill: "#9cc7ea" }),
    elementoDaFigura("rect", { x: margem + 60, y: 0, width: margem, height: 56, fill: "#cfe8c4" }),
  ];
  const fila = (quantos, x0, y, cor) => {
    for (let i = 0; i < quantos; i += 1) {
      partes.push(elementoDaFigura("circle", { cx: x0 + raio + 2 + i * 2 * raio, cy: y, r: raio - 1, fill: cor }));
    }
  };
  fila(m, 4, 16, "#333333");
  fila(c, 4, 40, "#e07b00");
  fila(problema.missionarios - m, margem + 64, 16, "#333333");
  fila(problema.canibais - c, margem + 64, 40, "#e07b00");
  const xDoBarco = barco === 1 ? margem + 4 : margem + 30;
  partes.push(elementoDaFigura("path", { d: `M${xDoBarco} 24 h26 l-5 10 h-16 z`, fill: "#8a5a2b" }));
  const rotulo = textoDe("replay.estado.travessia", {
    m, c, m_outra: problema.missionarios - m, c_outra: problema.canibais - c,
    barco: textoDe(barco === 1 ? "replay.estado.barco_inicial" : "replay.estado.barco_outra"),
  });
  return { largura, altura: 56, partes, rotulo };
}

// The board: "1 2 5/3 4 _/6 7 8", a row by slash, the blank as _.
const linhasDoTabuleiro = (texto) => texto.split("/").map((linha) => linha.trim().split(/\s+/));

// The board's tiles, `lado` pixels wide, their numbers `letra` pixels high.
function pecasDoTabuleiro(linhas, lado, letra) {
  const partes = [];
  linhas.forEach((linha, i) => linha.forEach((peca, j) => {
    const vazia = peca === "_";
    partes.push(elementoDaFigura("rect", { x: j * lado + 1, y: i * lado + 1, width: lado - 2, height: lado - 2, rx: lado / 10,
      fill: vazia ? "#eeeeee" : "#f3d9a4", stroke: "#7a5c1e", "stroke-width": vazia ? 0 : 1 }));
    if (!vazia) {
      partes.push(elementoDaFigura("text", { x: j * lado + lado / 2, y: i * lado + (lado + letra * 5 / 7) / 2, "text-anchor": "middle",
        "font-size": letra, "font-family": "sans-serif", fill: "#222222" }, peca));
    }
  }));
  return { largura: linhas[0].length * lado, altura: linhas.length * lado, partes };
}

function figuraDoTabuleiro(texto) {
  const linhas = linhasDoTabuleiro(texto);
  const rotulo = textoDe("replay.estado.deslizante", {
    linhas: linhas.map((linha) => linha.map((p) => (p === "_" ? textoDe("replay.estado.vazio") : p)).join(" ")).join("; "),
  });
  return { ...pecasDoTabuleiro(linhas, 30, 14), rotulo };
}

// The board small, as a node of the tree draws it: its tiles 14 pixels wide, their numbers as high as
// the tree's smaller labels.
export const tabuleiroPequeno = (texto) => pecasDoTabuleiro(linhasDoTabuleiro(texto), 14, 11);

// The jugs: each a vessel as tall as its capacity, filled to its level, with its litres under it.
function figuraDosJarros(problema, niveis) {
  const maior = Math.max(...problema.jarros);
  const alturaMaxima = 60;
  const partes = [];
  problema.jarros.forEach((capacidade, i) => {
    const x = 6 + i * 46;
    const altura = Math.max(8, (alturaMaxima * capacidade) / maior);
    const topo = alturaMaxima - altura + 2;
    const nivel = (altura * niveis[i]) / capacidade;
    partes.push(elementoDaFigura("rect", { x, y: topo + altura - nivel, width: 30, height: nivel, fill: "#6fb0e6" }));
    partes.push(elementoDaFigura("rect", { x, y: topo, width: 30, height: altura, fill: "none", stroke: "#333333", "stroke-width": 1.5 }));
    partes.push(elementoDaFigura("text", { x: x + 15, y: alturaMaxima + 16, "text-anchor": "middle", "font-size": 11,
      "font-family": "sans-serif", fill: "#222222" }, `${niveis[i]}/${capacidade}`));
  });
  const rotulo = textoDe("replay.estado.jarros", {
    jarros: problema.jarros.map((capacidade, i) => textoDe("replay.estado.jarro", { litros: niveis[i], capacidade })).join(", "),
  });
  return { largura: 6 + problema.jarros.length * 46, altura: alturaMaxima + 20, partes, rotulo };
}

// A graph's node: its name in a ring.
function figuraDoNo(nome) {
  const largura = Math.max(60, 9 * nome.length + 24);
  const partes = [
    elementoDaFigura("ellipse", { cx: largura / 2, cy: 20, rx: largura / 2 - 2, ry: 17, fill: "#fff6d6", stroke: "#7a5c1e" }),
    elementoDaFigura("text", { x: largura / 2, y: 25, "text-anchor": "middle", "font-size": 14, "font-family": "sans-serif",
      fill: "#222222" }, nome),
  ];
  return { largura, altura: 40, partes, rotulo: textoDe("replay.estado.grafo", { no: nome }) };
}

// The picture of `estado`, the state as the program writes it, in `problema`'s terms, drawn into `svg`.
export function poeFiguraDoEstado(svg, problema, estado) {
  const numeros = (estado.match(/\d+/g) || []).map(Number);
  const familia = problema.familia ?? "travessia";
  // A problem with no picture of its own is drawn by its state's text, as a graph's node is.
  const figura = familia === "travessia" ? figuraDaTravessia(problema, numeros)
    : familia === "deslizante" ? figuraDoTabuleiro(estado)
      : familia === "jarros" ? figuraDosJarros(problema, numeros)
        : figuraDoNo(estado);
  svg.setAttribute("viewBox", `0 0 ${figura.largura} ${figura.altura}`);
  svg.setAttribute("width", figura.largura);
  svg.setAttribute("height", figura.altura);
  svg.setAttribute("role", "img");
  svg.setAttribute("aria-label", figura.rotulo);
  svg.dataset.familia = familia;
  svg.dataset.estado = estado;
  svg.replaceChildren(...figura.partes);
  return svg;
}

// Draws side `lado`'s picture of `estado` beside its tree.
export function desenhaFiguraDoEstado(lado, estado) {
  poeFiguraDoEstado(lado.secao.querySelector(".figura-estado"), lado.dados.problema, estado);
}
