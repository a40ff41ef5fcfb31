// The replay: a side's tree as it stands at a step, laid out as a tidy tree by
// d3-hierarchy. It always shows the node just taken with its path to the root, its children and what
// became of them, the head of the frontier and the quiz's candidate; then, shallowest first, as many
// more nodes as the budget allows. The rest folds into counted stubs ("+312 nós") under their nearest
// drawn ancestor; a stub opens on a click. The view pans by dragging, zooms by the wheel, a pinch or
// the + and - keys, and keeps the node that matters in sight.

import { dados, escreveF, esquecido, estadoEscrito, ordemNaRodada, plural, textoDe, valorGuardado } from "./dados.js";
import { passo } from "./andamento.js";
import { escolheNos } from "./escolha_dos_nos.js";

export const SVG = "http://www.w3.org/2000/svg";
const larguraDoNo = 86;
// A node shows its state and its order of taking; a third line holds the numbers its strategy's rule
// weighs (g, h, f), on a page where a side has them.
const comNumeros = dados.lados.some((lado) => lado.numeros);
const alturaDoNo = comNumeros ? 48 : 34;
const entreNiveis = comNumeros ? 78 : 64;
const margemDaVista = 24;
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
    const no = { j, filhos: [] };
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
      no.dobra = { j: -1, dono: j, dobrados };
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

// "g 3 · h 2 · f 5", or "f 5 ≤ 7" against a bound: the third line of a node.
function linhaDosNumeros(numeros) {
  const partes = [];
  for (const nome of ["g", "h", "f"]) {
    if (numeros[nome] !== undefined) {
      partes.push(nome === "f" && numeros.limite !== undefined
        ? `f ${escreveF(numeros.f)} ${numeros.f <= numeros.limite ? "≤" : ">"} ${numeros.limite}`
        : `${nome} ${escreveF(numeros[nome])}`);
    }
  }
  return partes.join(" · ");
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
  const raiz = d3.hierarchy(hierarquia(lado, k, visiveis), (no) => no.filhos);
  d3.tree().nodeSize([larguraDoNo + 12, entreNiveis]).separation((a, b) => (a.parent === b.parent ? 1 : 1.25))(raiz);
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
    lado.limites.x0 = Math.min(lado.limites.x0, x - larguraDoNo / 2);
    lado.limites.x1 = Math.max(lado.limites.x1, x + larguraDoNo / 2);
    lado.limites.y0 = Math.min(lado.limites.y0, y - alturaDoNo / 2);
    lado.limites.y1 = Math.max(lado.limites.y1, y + alturaDoNo / 2);
    const dado = no.data;
    if (no.parent && no.parent.data.j !== semNo) {
      const classeDaAresta = dado.j < 0 ? "dobrada" : classeDoNo(lado, dado.j, k, r);
      elementoSvg("path", {
        class: "aresta " + (classeDaAresta === "atual" || classeDaAresta === "fronteira" ? "tomado" : classeDaAresta),
        d: `M${no.parent.x},${no.parent.y + alturaDoNo / 2}V${(no.parent.y + y) / 2}H${x}V${y - alturaDoNo / 2}`,
      }, arestas);
      // Where crossings cost other than 1, each edge says what its crossing costs.
      if (lado.dados.custos && dado.j >= 0 && lado.g) {
        elementoSvg("text", { class: "custo-da-aresta", x: x + 4, y: y - alturaDoNo / 2 - 6 }, arestas).textContent =
          String(lado.g[dado.j] - lado.g[no.parent.data.j]);
      }
    }
    if (dado.j < 0) {
      const dobra = elementoSvg("g", {
        class: "dobra", transform: `translate(${x},${y})`, "data-dobrados": dado.dobrados,
        "data-de": lado.indice[dado.dono], tabindex: 0, role: "button",
        "aria-label": textoDe("replay.abrir_dobra", { nos: plural(dado.dobrados, "replay.dobrados"), estado: estadoEscrito(lado.estado[dado.dono]) }),
      }, grupos);
      elementoSvg("rect", { x: -larguraDoNo / 2, y: -alturaDoNo / 2 + 4, width: larguraDoNo, height: alturaDoNo - 8, rx: 12 }, dobra);
      elementoSvg("text", { y: 4 }, dobra).textContent = "+" + plural(dado.dobrados, "replay.no");
      continue;
    }
    const j = dado.j;
    desenhados += 1;
    lado.lugares.set(j, { x, y });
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
    elementoSvg("rect", { x: -larguraDoNo / 2, y: -alturaDoNo / 2, width: larguraDoNo, height: alturaDoNo, rx: 6 }, grupo);
    const segunda = segundaLinha(lado, j, k);
    const numeros = numerosDoNo(lado, j);
    const linhas = [estadoEscrito(lado.estado[j]), segunda, numeros && linhaDosNumeros(numeros)].filter((x) => x);
    linhas.forEach((linha, i) => {
      elementoSvg("text", { y: 4 + 14 * (i - (linhas.length - 1) / 2), class: ["rotulo", "linha2", "numeros"][i] }, grupo)
        .textContent = linha;
    });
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

// Brings position j into the box, centred, if it is not in it already.
export function mantemEmVista(lado, j) {
  const lugar = lado.lugares.get(j);
  if (!lugar) {
    aplicaVista(lado);
    return;
  }
  const { largura, altura } = tamanhoDaCaixa(lado);
  const { x, y, s } = lado.olhar;
  const naTela = { x: lugar.x * s + x, y: lugar.y * s + y };
  const dentro = naTela.x > margemDaVista + larguraDoNo * s / 2 && naTela.x < largura - margemDaVista - larguraDoNo * s / 2 &&
    naTela.y > margemDaVista + alturaDoNo * s / 2 && naTela.y < altura - margemDaVista - alturaDoNo * s / 2;
  if (!dentro) {
    // Centred on the node, or on the whole tree where it fits; from the top where the tree's height
    // fits, and otherwise low enough for the way up to show.
    const { x0, x1, y0, y1 } = lado.limites;
    lado.olhar.x = (x1 - x0) * s + 2 * margemDaVista <= largura ? (largura - (x1 - x0) * s) / 2 - x0 * s
      : largura / 2 - lugar.x * s;
    lado.olhar.y = (y1 - y0) * s + 2 * margemDaVista <= altura ? margemDaVista - y0 * s
      : altura * 0.6 - lugar.y * s;
  }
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
      const { x, y } = lugar;
      caixa = { x0: Math.min(caixa?.x0 ?? Infinity, x - larguraDoNo / 2), x1: Math.max(caixa?.x1 ?? -Infinity, x + larguraDoNo / 2),
        y0: Math.min(caixa?.y0 ?? Infinity, y - alturaDoNo / 2), y1: Math.max(caixa?.y1 ?? -Infinity, y + alturaDoNo / 2) };
    }
  }
  return caixa;
}

// Frames `caixa` (tree coordinates) in the side's box, centred, never so small that a label falls
// below 8 px: what is still too large stays centred, to be moved about.
const menorEscala = 8 / 11;
export function enquadra(lado, caixa) {
  const { largura, altura } = tamanhoDaCaixa(lado);
  const { x0, x1, y0, y1 } = caixa;
  const s = Math.max(menorEscala,
    Math.min(1.5, (largura - 2 * margemDaVista) / (x1 - x0), (altura - 2 * margemDaVista) / (y1 - y0)));
  lado.olhar = { s, x: (largura - (x1 - x0) * s) / 2 - x0 * s, y: (altura - (y1 - y0) * s) / 2 - y0 * s };
  aplicaVista(lado);
}

// Fitting frames the step's neighbourhood (the node taken, its path up and its children, the head of
// the frontier) and, pressed again at the same step, the whole tree drawn.
export function ajusta(lado) {
  const k = Math.min(passo, lado.dados.passos);
  const inteira = lado.ajustadoNoPasso === k && !lado.ajusteInteiro;
  lado.ajustadoNoPasso = k;
  lado.ajusteInteiro = inteira;
  enquadra(lado, (!inteira && caixaDosNos(lado, vizinhancaDoPasso(lado, k))) || lado.limites);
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
