// The replay: the quiz, on every tree shown. The node a side takes at the next step is not shown until
// the learner picks, from that side's frontier drawn, the node they think comes next: by a click, or
// with the up and down arrows and Enter. With two sides, the step comes once each side that can be
// asked has been answered; each side keeps its own score, and #pontuacao the two together.

import { $, escreveF, estadoEscrito, plural, rodadaDoPasso, textoDe } from "./dados.js";
import { classeDoNo, mantemEmVista } from "./arvore.js";
import { lados, mostra, para, passo } from "./andamento.js";

export const caixaPergunta = $("#modo-pergunta");
const pontuacao = $("#pontuacao");
const resposta = $("#resposta");

export function perguntando() {
  return caixaPergunta.checked && lados.some((lado) => passo < lado.dados.passos);
}

// The position of the node side `lado` takes at the next step, when the quiz can ask for it: one drawn,
// and so in the frontier on screen. The root of the next run of iterative deepening, a node below the
// tree's cut, and the step of a side whose search has ended are not, and the quiz steps over them
// without asking.
function proximoPerguntavel(lado = lados[0]) {
  if (!caixaPergunta.checked || passo >= lado.dados.passos) {
    return null;
  }
  const proximo = lado.dados.etapas[passo + 1];
  if (proximo.a !== proximo.no || rodadaDoPasso(lado, passo + 1) !== rodadaDoPasso(lado, passo)) {
    return null;
  }
  const j = lado.posicao(proximo.no);
  return j >= 0 && lado.lugares.has(j) && classeDoNo(lado, j, passo, lado.rodada[j]) === "fronteira" ? j : null;
}

// The sides still waiting for a guess at this step.
const ladosEsperando = () => (perguntando() ? lados.filter((lado) => lado.respondidoNoPasso !== passo && proximoPerguntavel(lado) !== null) : []);

// Why the quiz does not ask for the node of the next step on the first side, in words.
function semPergunta() {
  const perguntado = lados[0];
  const k = passo + 1;
  const proximo = perguntado.dados.etapas[k];
  const rodada = rodadaDoPasso(perguntado, k);
  if (rodada !== rodadaDoPasso(perguntado, passo)) {
    return textoDe("replay.pergunta.rodada", { k, rodada: rodada + 1, limite: perguntado.dados.rodadas[rodada].limite });
  }
  return textoDe("replay.pergunta.cortado", { k, estado: proximo.e });
}

// The frontier's nodes drawn on a side, left to right.
function nosDaFronteira(lado) {
  return [...lado.lugares.keys()]
    .filter((j) => classeDoNo(lado, j, passo, lado.rodada[j]) === "fronteira")
    .sort((a, b) => lado.lugares.get(a).x - lado.lugares.get(b).x);
}

const kNosComValor = 8;

// The value that orders a side's frontier, by position, as the tree shows it: f (the key), g or h, and
// the depth where the tree shows none.
function valorQueOrdena(lado) {
  const { chave, g, h, numeros } = lado;
  if (numeros.includes("f") && chave) {
    return { nome: "f", de: (j) => chave[j] ?? (g && h ? g[j] + h[j] : null) };
  }
  if (numeros.includes("g") && g) {
    return { nome: "g", de: (j) => g[j] };
  }
  if (numeros.includes("h") && h) {
    return { nome: "h", de: (j) => h[j] };
  }
  return { nome: textoDe("replay.pergunta.nome.profundidade"), de: lado.profundidade };
}

// After a wrong guess: the value that orders the frontier, on the node taken, the node chosen and the
// others drawn, lowest first, up to 8 nodes.
function valoresDaFronteira(lado, tomado, escolhido) {
  const fronteira = nosDaFronteira(lado);
  const { nome, de } = valorQueOrdena(lado);
  const outros = fronteira.filter((j) => j !== tomado && j !== escolhido).slice(0, kNosComValor - 2);
  const nos = [...new Set([tomado, escolhido, ...outros])].filter((j) => fronteira.includes(j))
    .sort((a, b) => (de(a) ?? Infinity) - (de(b) ?? Infinity));
  const valores = nos.map((j) => `${estadoEscrito(lado.estado[j])} = ${escreveF(de(j))}`).join("; ");
  return textoDe("replay.pergunta.valores", { nome, valores });
}

const pontosDoLado = (lado) => ({ acertos: lado.acertos ?? 0, tentativas: lado.tentativas ?? 0 });

function escrevePontos(elemento, { acertos, tentativas }) {
  elemento.dataset.acertos = String(acertos);
  elemento.dataset.tentativas = String(tentativas);
  elemento.textContent = textoDe("replay.pontuacao", { acertos: plural(acertos, "replay.acertos"), tentativas: plural(tentativas, "replay.tentativas") });
}

export function atualizaPergunta() {
  const esperando = ladosEsperando();
  document.body.classList.toggle("perguntando", esperando.length > 0);
  for (const lado of lados) {
    lado.secao.classList.toggle("perguntando", esperando.includes(lado));
    lado.desenho.vista.querySelectorAll("g.node").forEach((grupo) => {
      grupo.classList.toggle("candidato", lado.posicao(Number(grupo.dataset.no)) === lado.candidato);
    });
  }
  const total = lados.map(pontosDoLado).reduce((a, b) => ({ acertos: a.acertos + b.acertos, tentativas: a.tentativas + b.tentativas }));
  escrevePontos(pontuacao, total);
  if (lados.length > 1) {
    for (const lado of lados) {
      const pontos = lado.secao.querySelector(".pontuacao-do-lado");
      escrevePontos(pontos, pontosDoLado(lado));
      pontos.hidden = !caixaPergunta.checked;
    }
  }
}

// A guess of node j on side `lado`. Nodes are named as the tree draws them: the one taken by its order
// (#n), the other by its state.
export function chuta(lado, j) {
  const proximo = lado.dados.etapas[passo + 1];
  const certo = lado.indice[j] === proximo.no;
  lado.tentativas = (lado.tentativas ?? 0) + 1;
  lado.acertos = (lado.acertos ?? 0) + (certo ? 1 : 0);
  lado.respondidoNoPasso = passo;
  const ordem = passo + 1 - lado.dados.rodadas[rodadaDoPasso(lado, passo + 1)].inicio;
  const dito = textoDe(certo ? "replay.pergunta.certo" : "replay.pergunta.errado", {
    k: passo + 1, estado: proximo.e, ordem, escolhido: estadoEscrito(lado.estado[j]),
  }) + (certo ? "" : " " + valoresDaFronteira(lado, lado.posicao(proximo.no), j));
  resposta.className = certo ? "certo" : "errado";
  resposta.textContent = lados.length > 1 ? textoDe("replay.pergunta.do_lado", { busca: lado.dados.titulo, resposta: dito }) : dito;
  if (ladosEsperando().length === 0) {
    mostra(passo + 1);
  } else {
    lado.candidato = -1;
    resposta.textContent += " " + textoDe("replay.pergunta.outro_lado", { busca: ladosEsperando()[0].dados.titulo });
    atualizaPergunta();
  }
}

// The next step, unless the quiz waits for an answer.
export function avanca() {
  if (perguntando() && ladosEsperando().length === 0) {
    if (lados.every((lado) => lado.respondidoNoPasso !== passo)) {
      resposta.className = "";
      resposta.textContent = semPergunta();
    }
    mostra(passo + 1);
    return;
  }
  if (perguntando()) {
    resposta.className = "";
    resposta.textContent = textoDe("replay.pergunta.espera", { k: passo + 1 });
    return;
  }
  mostra(passo + 1);
}

// The side the arrows and Enter answer for: the first still waiting.
export const ladoDoTeclado = () => ladosEsperando()[0] ?? null;

// The arrows move the candidate along the frontier drawn, and the view follows it.
export function escolhe(sentido) {
  const lado = ladoDoTeclado();
  const fronteira = lado ? nosDaFronteira(lado) : [];
  if (fronteira.length === 0) {
    return;
  }
  const atual = fronteira.indexOf(lado.candidato);
  lado.candidato = atual < 0 && sentido < 0 ? fronteira[fronteira.length - 1]
    : fronteira[(atual + sentido + fronteira.length) % fronteira.length];
  atualizaPergunta();
  mantemEmVista(lado, lado.candidato);
}

export function preparaPergunta() {
  $("#regra").textContent = lados.map((lado) => textoDe("replay.regra", { busca: lado.dados.titulo, regra: lado.dados.regra })).join(" ");
  caixaPergunta.addEventListener("change", () => {
    para();
    resposta.className = "";
    resposta.textContent = !perguntando() ? ""
      : ladosEsperando().length === 0 ? semPergunta() + " " + textoDe("replay.pergunta.avance")
      : textoDe("replay.pergunta.qual", { k: passo + 1 });
    atualizaPergunta();
  });
  for (const lado of lados) {
    if (lados.length > 1) {
      const pontos = document.createElement("p");
      pontos.className = "pontuacao-do-lado";
      lado.contadores.after(pontos);
    }
    lado.desenho.svg.addEventListener("click", (evento) => {
      const grupo = evento.target instanceof Element ? evento.target.closest("g.node") : null;
      const j = grupo ? lado.posicao(Number(grupo.dataset.no)) : -1;
      if (j >= 0 && ladosEsperando().includes(lado) && grupo.classList.contains("fronteira")) {
        chuta(lado, j);
      }
    });
  }
}
