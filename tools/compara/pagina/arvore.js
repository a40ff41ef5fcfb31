// The replay: a side's tree as it stands at a step, laid out as a tidy tree by
// d3-hierarchy. It always shows the node just taken with its path to the root, its children and what
// became of them, the head of the frontier and the quiz's candidate; then, shallowest first, as many
// more nodes as the budget allows. The rest folds into counted stubs ("+312 nós") under their nearest
// drawn ancestor; a stub opens on a click. The view pans by dragging, zooms by the wheel, a pinch or
// the + and - keys, and keeps the node that matters in sight.

import { dados, escreveF, esquecido, estadoEscrito, ordemNaRodada, plural, textoDe, valorGuardado } from "./dados.js";
import { passo } from "./andamento.js";
import { escolheNos } from "./escolha_dos_nos.js";
import { tabuleiroPequeno } from "./figura_do_estado.js";

export const SVG = "http://www.w3.org/2000/svg";
// Each box is as wide as its widest line, and the boxes of a side as tall as its fullest label: its
// state (on the sliding puzzle, its board), its order of taking, and the numbers its strategy's rule
// weighs, f on a line of its own and g and h on the next.
const entreLinhas = 14;
const folgaDoTexto = 6;
const folgaDaDobra = 10;
const menorLargura = 40;
const entreIrmaos = 10;
const entrePrimos = 22;
const entreNiveis = 30;
const margemDaVista = 24;
const comTabuleiros = dados.lados[0].problema.familia === "deslizante";
// The position of the root, not drawn, that two trees hang from.
const semNo = -2;

export function elementoSvg(nome, atributos = {}, pai = null) {
  const elemento = document.createElementNS(SVG, nome);
  for (const [chave, valor] of Object.entries(atributos)) {
    elemento.setAttribute(chave, String(valor));
  }
  if (pai) {
    pai.appendChild(elemento);
  }
  return elemento;
}

// The drawn tree as d3-hierarchy takes it: each drawn node with its drawn children in the order they
// were generated, and after them one stub for the children folded away. Two trees (bidirectional
// search) hang from a root that is not drawn.
function hierarquia(lado, k, visiveis) {
  const ordenados = [...visiveis].sort((a, b) => a - b);
  const porPosicao = new Map();
  for (const j of ordenados) {
    const no = { j, filhos: [], linhas: linhasDoNo(lado, j, k) };
    porPosicao.set(j, no);
    if (lado.pai[j] >= 0) {
      porPosicao.get(lado.pai[j]).filhos.push(no);
    }
    let dobrados = 0;
    for (const c of lado.filhos[j]) {
      if (lado.gerado[c] <= k && !visiveis.has(c)) {
        dobrados += lado.conta[c];
      }
    }
    if (dobrados > 0) {
      no.dobra = { j: -1, dono: j, dobrados, linhas: [{ texto: "+" + plural(dobrados, "replay.no"), classe: "dobra" }] };
    }
  }
  for (const no of porPosicao.values()) {
    if (no.dobra) {
      no.filhos.push(no.dobra);
    }
  }
  const raizes = ordenados.filter((j) => lado.pai[j] < 0).map((j) => porPosicao.get(j));
  return raizes.length === 1 ? raizes[0] : { j: semNo, filhos: raizes };
}

// Whether a side's search ended with the plan found, and step k is its last: what the path and the
// meeting are shown at.
export const noFim = (lado, k) => k === lado.dados.passos && lado.dados.achou;

// What a node is at step k, as a class: turned away, on the path to the goal (at the last step), just
// taken, taken before, or waiting in the frontier.
export function classeDoNo(lado, j, k, r) {
  if (lado.descarte[j] > 0) {
    return "descartado";
  }
  if (noFim(lado, k) && lado.caminho.has(j) && r === lado.dados.rodadas.length - 1) {
    return "caminho";
  }
  if (k > 0 && lado.dados.etapas[k].a === lado.indice[j]) {
    return "atual";
  }
  const t = lado.tomadoNoPasso[j];
  return t > 0 && t <= k ? "tomado" : "fronteira";
}

// The second line of a node's label: its order of taking, or why it was turned away.
function segundaLinha(lado, j, k) {
  if (lado.descarte[j] > 0) {
    return dados.motivos[lado.descarte[j] - 1];
  }
  const t = lado.tomadoNoPasso[j];
  const guardado = lado.recursiva ? valorGuardado(lado, j, k) : undefined;
  const ordem = t > 0 && t <= k ? "#" + ordemNaRodada(lado, j) : "";
  return guardado === undefined ? ordem : textoDe("replay.linha_guardada", { ordem, f: escreveF(guardado) });
}

// The numbers of a node its strategy's rule weighs ({g, h, f}, those that apply), and the bound of the
// run where f is held against one.
function numerosDoNo(lado, j) {
  const quais = lado.numeros;
  if (quais.length === 0 || lado.descarte[j] > 0) {
    return null;
  }
  const numeros = {};
  if (quais.includes("g")) {
    numeros.g = lado.g[j];
  }
  if (quais.includes("h") && lado.h) {
    numeros.h = lado.h[j];
  }
  if (quais.includes("f") && lado.chave && lado.chave[j] !== null) {
    numeros.f = lado.chave[j];
  }
  if (quais.includes("limite")) {
    const limite = lado.dados.rodadas[lado.rodada[j]].limite;
    if (limite !== null) {
      numeros.limite = limite;
    }
  }
  return Object.keys(numeros).length > 0 ? numeros : null;
}

// "f 5" (or "f 5 ≤ 7" against a bound), then "g 3 · h 2": a node's lines of numbers.
function linhasDosNumeros(numeros) {
  const linhas = [];
  if (numeros.f !== undefined) {
    linhas.push(numeros.limite !== undefined
      ? `f ${escreveF(numeros.f)} ${numeros.f <= numeros.limite ? "≤" : ">"} ${numeros.limite}` : `f ${escreveF(numeros.f)}`);
  }
  const partes = ["g", "h"].filter((nome) => numeros[nome] !== undefined).map((nome) => `${nome} ${escreveF(numeros[nome])}`);
  if (partes.length > 0) {
    linhas.push(partes.join(" · "));
  }
  return linhas;
}

// The lines of node j's label at step k, each with the class that sets its font.
function linhasDoNo(lado, j, k) {
  const numeros = numerosDoNo(lado, j);
  return [
    ...(comTabuleiros ? [] : [{ texto: estadoEscrito(lado.estado[j]), classe: "rotulo" }]),
    { texto: segundaLinha(lado, j, k), classe: "linha2" },
    ...(numeros ? linhasDosNumeros(numeros).map((texto) => ({ texto, classe: "numeros" })) : []),
  ].filter((linha) => linha.texto);
}

// The size of a side's boards, all alike, and the room a board takes above the lines of its node.
function tamanhoDoTabuleiro(lado) {
  if (!lado.tamanhoDoTabuleiro) {
    const { largura, altura } = comTabuleiros ? tabuleiroPequeno(lado.estado[0]) : { largura: 0, altura: -4 };
    lado.tamanhoDoTabuleiro = { largura, acima: altura + 4 };
  }
  return lado.tamanhoDoTabuleiro;
}

// How tall a side's boxes are: as its fullest label, with the board above it.
function alturaDoNo(lado) {
  const quais = lado.numeros;
  const linhas = (comTabuleiros ? 1 : 2) + (quais.includes("f") ? 1 : 0) + (quais.includes("g") || quais.includes("h") ? 1 : 0);
  return linhas * entreLinhas + 8 + tamanhoDoTabuleiro(lado).acima;
}

// The width of each label's text as the page's rules draw it, measured on a canvas: the drawing may be
// hidden (another tab, or a phone's other side), where SVG text has no length. The fonts are read
// once, from a label of each class put in the drawing for a moment.
function medeTextos(lado) {
  if (!lado.desenho.medida) {
    const molde = elementoSvg("g", { class: "node" }, lado.desenho.vista);
    const dobra = elementoSvg("g", { class: "dobra" }, lado.desenho.vista);
    const fontes = {};
    for (const classe of ["rotulo", "linha2", "numeros", "dobra"]) {
      const estilo = getComputedStyle(elementoSvg("text", { class: classe }, classe === "dobra" ? dobra : molde));
      fontes[classe] = `${estilo.fontStyle} ${estilo.fontWeight} ${estilo.fontSize} ${estilo.fontFamily}`;
    }
    molde.remove();
    dobra.remove();
    const contexto = document.createElement("canvas").getContext("2d");
    const medidas = new Map();
    lado.desenho.medida = ({ texto, classe }) => {
      const chave = classe + "\n" + texto;
      if (!medidas.has(chave)) {
        contexto.font = fontes[classe];
        medidas.set(chave, Math.ceil(contexto.measureText(texto).width));
      }
      return medidas.get(chave);
    };
  }
  return lado.desenho.medida;
}

// The same numbers in words, for the node's tooltip and a screen reader.
function numerosEmPalavras(numeros) {
  const frases = [];
  for (const nome of ["g", "h", "f"]) {
    if (numeros[nome] !== undefined) {
      frases.push(textoDe(nome === "f" && numeros.limite !== undefined ? "replay.numero.f_limite" : "replay.numero." + nome,
        { v: escreveF(numeros[nome]), limite: numeros.limite }));
    }
  }
  return frases.join("; ");
}

function descricaoDoNo(lado, j, k) {
  // The key is said once: as f among the node's numbers, where its rule shows them.
  const comChave = lado.chave && lado.chave[j] !== null && !lado.numeros.includes("f");
  const texto = textoDe(comChave ? "replay.no_com_chave" : "replay.no_descrito",
    { estado: estadoEscrito(lado.estado[j]), profundidade: lado.profundidade(j), chave: comChave ? lado.chave[j] : "" });
  const classe = classeDoNo(lado, j, k, lado.rodada[j]);
  const dito = classe === "descartado" ? textoDe("replay.no.descartado", { motivo: dados.motivos[lado.descarte[j] - 1] })
    : textoDe("replay.no." + classe, { n: classe === "tomado" ? ordemNaRodada(lado, j) : "" });
  const frases = [texto, dito];
  if (lado.bidirecional) {
    frases.push(textoDe(lado.volta[j] ? "replay.no.da_volta" : "replay.no.da_ida"));
  }
  if (noFim(lado, k) && lado.encontro.has(j)) {
    frases.push(textoDe("replay.no.encontro"));
  }
  const numeros = numerosDoNo(lado, j);
  if (numeros) {
    frases.push(numerosEmPalavras(numeros));
  }
  if (lado.recursiva) {
    const guardado = valorGuardado(lado, j, k);
    if (guardado !== undefined) {
      frases.push(textoDe("replay.no.guardado", { f: escreveF(guardado) }));
    }
    if (esquecido(lado, j, k)) {
      frases.push(textoDe("replay.no.esquecido"));
    }
  }
  return frases.join("; ");
}

// Lays out and draws the tree of `lado` at step k. `foco` is the position the view keeps in sight.
export function desenhaArvore(lado, k, r, obrigatorios, foco) {
  const visiveis = escolheNos(lado, k, r, obrigatorios);
  const mede = medeTextos(lado);
  const altura = alturaDoNo(lado);
  lado.alturaDoNo = altura;
  const raiz = d3.hierarchy(hierarquia(lado, k, visiveis), (no) => no.filhos);
  const tabuleiro = tamanhoDoTabuleiro(lado);
  for (const { data: dado } of raiz.descendants()) {
    if (dado.j >= 0) {
      dado.largura = Math.max(menorLargura, Math.max(...dado.linhas.map(mede), tabuleiro.largura) + 2 * folgaDoTexto);
    } else if (dado.j !== semNo) {
      dado.largura = Math.max(menorLargura, mede(dado.linhas[0]) + 2 * folgaDaDobra);
    }
  }
  d3.tree().nodeSize([1, altura + entreNiveis])
    .separation((a, b) => (a.data.largura + b.data.largura) / 2 + (a.parent === b.parent ? entreIrmaos : entrePrimos))(raiz);
  const vista = lado.desenho.vista;
  vista.replaceChildren();
  const arestas = elementoSvg("g", { class: "arestas" }, vista);
  const grupos = elementoSvg("g", { class: "nos" }, vista);
  lado.lugares = new Map();
  lado.limites = { x0: Infinity, x1: -Infinity, y0: Infinity, y1: -Infinity };
  let desenhados = 0;
  for (const no of raiz.descendants()) {
    if (no.data.j === semNo) {
      continue;
    }
    const { x, y } = no;
    const dado = no.data;
    const largura = dado.largura;
    lado.limites.x0 = Math.min(lado.limites.x0, x - largura / 2);
    lado.limites.x1 = Math.max(lado.limites.x1, x + largura / 2);
    lado.limites.y0 = Math.min(lado.limites.y0, y - altura / 2);
    lado.limites.y1 = Math.max(lado.limites.y1, y + altura / 2);
    if (no.parent && no.parent.data.j !== semNo) {
      const classeDaAresta = dado.j < 0 ? "dobrada" : classeDoNo(lado, dado.j, k, r);
      elementoSvg("path", {
        class: "aresta " + (classeDaAresta === "atual" || classeDaAresta === "fronteira" ? "tomado" : classeDaAresta),
        d: `M${no.parent.x},${no.parent.y + altura / 2}V${(no.parent.y + y) / 2}H${x}V${y - altura / 2}`,
      }, arestas);
      // Where crossings cost other than 1, each edge says what its crossing costs.
      if (lado.dados.custos && dado.j >= 0 && lado.g) {
        elementoSvg("text", { class: "custo-da-aresta", x: x + 4, y: y - altura / 2 - 6 }, arestas).textContent =
          String(lado.g[dado.j] - lado.g[no.parent.data.j]);
      }
    }
    if (dado.j < 0) {
      const dobra = elementoSvg("g", {
        class: "dobra", transform: `translate(${x},${y})`, "data-dobrados": dado.dobrados,
        "data-de": lado.indice[dado.dono], tabindex: 0, role: "button",
        "aria-label": textoDe("replay.abrir_dobra", { nos: plural(dado.dobrados, "replay.dobrados"), estado: estadoEscrito(lado.estado[dado.dono]) }),
      }, grupos);
      const alturaDaDobra = Math.min(altura - 8, 26);
      elementoSvg("rect", { x: -largura / 2, y: -alturaDaDobra / 2, width: largura, height: alturaDaDobra, rx: 12 }, dobra);
      elementoSvg("text", { y: 4 }, dobra).textContent = dado.linhas[0].texto;
      continue;
    }
    const j = dado.j;
    desenhados += 1;
    lado.lugares.set(j, { x, y, largura });
    const classe = classeDoNo(lado, j, k, r);
    const grupo = elementoSvg("g", { class: "node " + classe, transform: `translate(${x},${y})`, "data-no": lado.indice[j] }, grupos);
    if (lado.outro && lado.tomadoNoPasso[j] > 0 && lado.tomadoNoPasso[j] <= k && !lado.outro.estadosTomados.has(lado.estado[j])) {
      grupo.classList.add("exclusivo");
    }
    if (lado.cortados.has(j)) {
      grupo.classList.add("cortado");
    }
    if (lado.volta[j]) {
      grupo.classList.add("volta");
    }
    if (lado.recursiva && esquecido(lado, j, k)) {
      grupo.classList.add("esquecido");
    }
    if (lado.recursiva && (lado.recuosDoPasso.get(k) || []).some(([recuado]) => recuado === j)) {
      grupo.classList.add("recuado");
    }
    if (noFim(lado, k) && lado.encontro.has(j)) {
      grupo.classList.add("encontro");
    }
    if (j === lado.candidato) {
      grupo.classList.add("candidato");
    }
    elementoSvg("title", {}, grupo).textContent = descricaoDoNo(lado, j, k);
    elementoSvg("rect", { x: -largura / 2, y: -altura / 2, width: largura, height: altura, rx: 6 }, grupo);
    // The board and the lines under it, centred in the box.
    const topo = -(tabuleiro.acima + dado.linhas.length * entreLinhas) / 2;
    dado.linhas.forEach(({ texto, classe }, i) => {
      elementoSvg("text", { y: topo + tabuleiro.acima + entreLinhas * (i + 0.5) + 4, class: classe }, grupo).textContent = texto;
    });
    if (comTabuleiros) {
      elementoSvg("g", { class: "tabuleiro", transform: `translate(${-tabuleiro.largura / 2},${topo})`, "aria-hidden": "true" }, grupo)
        .append(...tabuleiroPequeno(lado.estado[j]).partes);
    }
    const numeros = numerosDoNo(lado, j);
    if (numeros) {
      for (const nome of ["g", "h", "f"]) {
        if (numeros[nome] !== undefined) {
          grupo.dataset[nome] = String(numeros[nome]);
        }
      }
    }
  }
  lado.desenhados = desenhados;
  lado.desenho.titulo.textContent = textoDe("replay.titulo_da_arvore", {
    k, busca: lado.dados.titulo, desenhados: plural(desenhados, "replay.desenhados"),
    nos: plural(lado.raizes[r].reduce((soma, j) => soma + lado.conta[j], 0), "replay.no"),
  });
  lado.desenho.descricao.textContent = textoDe("replay.descricao_da_arvore");
  mantemEmVista(lado, foco);
}

// The view of a side: a translation and a scale, applied to the drawing.
function aplicaVista(lado) {
  const { x, y, s } = lado.olhar;
  lado.desenho.vista.setAttribute("transform", `translate(${x},${y}) scale(${s})`);
}

function tamanhoDaCaixa(lado) {
  const caixa = lado.desenho.svg.getBoundingClientRect();
  return { largura: caixa.width || 600, altura: caixa.height || 400 };
}

// The translation on one axis that brings the span [a0, a1] of the tree, at scale s, into a box
// `comprimento` long (with a margin, where there is room for one), moved as little as it can be from
// `atual`; null where the span does not fit.
function trazParaDentro(atual, s, a0, a1, comprimento) {
  const inicio = a0 * s + atual;
  const fim = a1 * s + atual;
  const margem = Math.min(margemDaVista, (comprimento - (fim - inicio)) / 2);
  if (margem < -0.25) {
    return null;
  }
  return atual + Math.max(0, margem - inicio) - Math.max(0, fim - (comprimento - margem));
}

// Where the view stands on one axis to show node j with what its step did: the whole tree as `inteira`
// places it, where it fits; otherwise moved the least that shows the widest of `emVolta` (spans, the
// node's own first) that fits, so that nothing in sight leaves it for a node already in sight.
function posicaoNoEixo(atual, s, [t0, t1], inteira, emVolta, comprimento) {
  const comATodaEmVista = trazParaDentro(atual, s, t0, t1, comprimento);
  if (comATodaEmVista !== null) {
    return comATodaEmVista === atual ? atual : inteira;
  }
  for (const [a0, a1] of [...emVolta].reverse()) {
    const posicao = trazParaDentro(atual, s, a0, a1, comprimento);
    if (posicao !== null) {
      return posicao;
    }
  }
  return comprimento / 2 - ((emVolta[0][0] + emVolta[0][1]) / 2) * s;
}

// Keeps position j in the box with its children, its parent and its siblings. A tree that fits whole
// is shown whole, centred, from the top.
export function mantemEmVista(lado, j) {
  if (!lado.lugares.has(j)) {
    aplicaVista(lado);
    return;
  }
  const { largura, altura } = tamanhoDaCaixa(lado);
  const { x0, x1, y0, y1 } = lado.limites;
  const { s } = lado.olhar;
  const pai = lado.pai[j];
  const filhos = lado.filhos[j] ?? [];
  const emVolta = [[j], [j, ...filhos], [j, ...filhos, ...(pai >= 0 ? [pai, ...lado.filhos[pai]] : [])]].map((nos) => caixaDosNos(lado, nos));
  const doTopo = Math.min(margemDaVista, (altura - (y1 - y0) * s) / 2);
  lado.olhar.x = posicaoNoEixo(lado.olhar.x, s, [x0, x1], (largura - (x1 - x0) * s) / 2 - x0 * s,
    emVolta.map((caixa) => [caixa.x0, caixa.x1]), largura);
  lado.olhar.y = posicaoNoEixo(lado.olhar.y, s, [y0, y1], doTopo - y0 * s, emVolta.map((caixa) => [caixa.y0, caixa.y1]), altura);
  aplicaVista(lado);
}

// Zooms by `fator` about the point (px, py) of the box.
export function amplia(lado, fator, px, py) {
  const { largura, altura } = tamanhoDaCaixa(lado);
  const cx = px ?? largura / 2;
  const cy = py ?? altura / 2;
  const s = Math.min(4, Math.max(0.05, lado.olhar.s * fator));
  const real = s / lado.olhar.s;
  lado.olhar.x = cx - (cx - lado.olhar.x) * real;
  lado.olhar.y = cy - (cy - lado.olhar.y) * real;
  lado.olhar.s = s;
  aplicaVista(lado);
}

// The nodes that tell what happens at step k: the node taken and the path up to the root, its
// children, and the head of the frontier (the roots, before the first take). Positions drawn.
export function vizinhancaDoPasso(lado, k) {
  const etapa = lado.dados.etapas[k];
  const nos = new Set();
  const poe = (j) => j >= 0 && lado.lugares.has(j) && nos.add(j);
  if (k > 0) {
    const tomado = lado.posicao(etapa.a);
    for (let j = tomado; j >= 0; j = lado.pai[j]) {
      poe(j);
    }
    lado.filhos[tomado]?.forEach(poe);
  }
  etapa.f.slice(0, 6).forEach((indice) => poe(lado.posicao(indice)));
  if (nos.size === 0) {
    lado.lugares.forEach((_, j) => lado.pai[j] < 0 && poe(j));
  }
  return nos;
}

// The box around the drawn nodes `nos` (positions), or null when none of them is drawn.
export function caixaDosNos(lado, nos) {
  let caixa = null;
  for (const j of nos) {
    const lugar = lado.lugares.get(j);
    if (lugar) {
      const { x, y, largura } = lugar;
      const altura = lado.alturaDoNo;
      caixa = { x0: Math.min(caixa?.x0 ?? Infinity, x - largura / 2), x1: Math.max(caixa?.x1 ?? -Infinity, x + largura / 2),
        y0: Math.min(caixa?.y0 ?? Infinity, y - altura / 2), y1: Math.max(caixa?.y1 ?? -Infinity, y + altura / 2) };
    }
  }
  return caixa;
}

// Frames `caixa` (tree coordinates) in the side's box, centred, never so small that a label falls
// below 8 px: what is still too large stays centred, to be moved about, as far as the box `nucleo`
// in it stays in view.
const menorEscala = 8 / 11;
export function enquadra(lado, caixa, nucleo = null) {
  const { largura, altura } = tamanhoDaCaixa(lado);
  const { x0, x1, y0, y1 } = caixa;
  const s = Math.max(menorEscala,
    Math.min(1.5, (largura - 2 * margemDaVista) / (x1 - x0), (altura - 2 * margemDaVista) / (y1 - y0)));
  const x = (largura - (x1 - x0) * s) / 2 - x0 * s;
  const y = (altura - (y1 - y0) * s) / 2 - y0 * s;
  const cabe = (a0, a1, comprimento) => (a1 - a0) * s <= comprimento;
  lado.olhar = {
    s,
    x: nucleo && !cabe(x0, x1, largura) ? trazParaDentro(x, s, nucleo.x0, nucleo.x1, largura) ?? x : x,
    y: nucleo && !cabe(y0, y1, altura) ? trazParaDentro(y, s, nucleo.y0, nucleo.y1, altura) ?? y : y,
  };
  aplicaVista(lado);
}

// Fitting frames the whole tree drawn where it fits with labels of 8 px, and otherwise the step's
// neighbourhood (the node taken, its path up and its children, the head of the frontier), the node
// taken and its children kept in view where that is still too large; pressed again at the same step,
// the whole tree drawn.
export function ajusta(lado) {
  const k = Math.min(passo, lado.dados.passos);
  const inteira = lado.ajustadoNoPasso === k && !lado.ajusteInteiro;
  lado.ajustadoNoPasso = k;
  lado.ajusteInteiro = inteira;
  const { largura, altura } = tamanhoDaCaixa(lado);
  const { x0, x1, y0, y1 } = lado.limites;
  const cabeInteira = (x1 - x0) * menorEscala <= largura && (y1 - y0) * menorEscala <= altura;
  const tomado = k > 0 ? lado.posicao(lado.dados.etapas[k].a) : -1;
  const vizinhanca = !inteira && !cabeInteira && caixaDosNos(lado, vizinhancaDoPasso(lado, k));
  enquadra(lado, vizinhanca || lado.limites, vizinhanca && tomado >= 0 ? caixaDosNos(lado, [tomado, ...lado.filhos[tomado]]) : null);
}

// The drawing of a side: an SVG that fills its box, with a title and a description that say what it
// shows, and the pointer and wheel to move about in it.
export function preparaDesenho(lado, aoAbrir) {
  const caixa = lado.secao.querySelector(".arvore");
  const svg = elementoSvg("svg", { class: "desenho-arvore", role: "group", "aria-labelledby": `arvore-titulo-${lado.l}`, "aria-describedby": `arvore-desc-${lado.l}` }, caixa);
  const titulo = elementoSvg("title", { id: `arvore-titulo-${lado.l}` }, svg);
  const descricao = elementoSvg("desc", { id: `arvore-desc-${lado.l}` }, svg);
  const vista = elementoSvg("g", { class: "vista" }, svg);
  lado.desenho = { caixa, svg, titulo, descricao, vista };
  lado.olhar = { x: 0, y: 0, s: 1 };
  lado.abertos = new Set();
  lado.lugares = new Map();
  lado.candidato = -1;

  const ponteiros = new Map();
  let arrastou = false;
  svg.addEventListener("pointerdown", (evento) => {
    ponteiros.set(evento.pointerId, { x: evento.clientX, y: evento.clientY });
    arrastou = false;
  });
  svg.addEventListener("pointermove", (evento) => {
    const antes = ponteiros.get(evento.pointerId);
    if (!antes) {
      return;
    }
    const agora = { x: evento.clientX, y: evento.clientY };
    if (ponteiros.size === 1) {
      if (Math.abs(agora.x - antes.x) + Math.abs(agora.y - antes.y) > 2) {
        arrastou = true;
      }
      lado.olhar.x += agora.x - antes.x;
      lado.olhar.y += agora.y - antes.y;
      aplicaVista(lado);
    } else if (ponteiros.size === 2) {
      const outro = [...ponteiros.entries()].find(([id]) => id !== evento.pointerId)[1];
      const distancia = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);
      const caixaNaTela = svg.getBoundingClientRect();
      arrastou = true;
      amplia(lado, distancia(agora, outro) / Math.max(1, distancia(antes, outro)),
        (agora.x + outro.x) / 2 - caixaNaTela.left, (agora.y + outro.y) / 2 - caixaNaTela.top);
    }
    ponteiros.set(evento.pointerId, agora);
  });
  for (const fim of ["pointerup", "pointercancel", "pointerleave"]) {
    svg.addEventListener(fim, (evento) => ponteiros.delete(evento.pointerId));
  }
  svg.addEventListener("wheel", (evento) => {
    evento.preventDefault();
    const caixaNaTela = svg.getBoundingClientRect();
    amplia(lado, Math.exp(-evento.deltaY * 0.0015), evento.clientX - caixaNaTela.left, evento.clientY - caixaNaTela.top);
  }, { passive: false });
  // A stub opens on a click, or on Enter or space when it has the focus.
  const abre = (alvo) => {
    const dobra = alvo instanceof Element ? alvo.closest(".dobra") : null;
    if (dobra) {
      lado.abertos.add(lado.posicao(Number(dobra.dataset.de)));
      aoAbrir(lado);
      return true;
    }
    return false;
  };
  svg.addEventListener("click", (evento) => {
    if (!arrastou) {
      abre(evento.target);
    }
  });
  svg.addEventListener("keydown", (evento) => {
    if ((evento.key === "Enter" || evento.key === " ") && abre(evento.target)) {
      evento.preventDefault();
      evento.stopPropagation();
    }
  });
}
