// The replay: the quiz, on the first side. The node it takes at the next step is not shown
// until the learner picks, from the frontier drawn, the node they think comes next: by a click, or with
// the up and down arrows and Enter.

import { $, estadoEscrito, plural, rodadaDoPasso, textoDe } from "./dados.js";
import { classeDoNo, mantemEmVista } from "./arvore.js";
import { lados, mostra, para, passo } from "./replay.js";

export const caixaPergunta = $("#modo-pergunta");
const pontuacao = $("#pontuacao");
const resposta = $("#resposta");
let acertos = 0;
let tentativas = 0;

export function perguntando() {
  return caixaPergunta.checked && passo < lados[0].dados.passos;
}

// The position of the node the first side takes at the next step, when the quiz can ask for it: one
// drawn, and so in the frontier on screen. The root of the next run of iterative deepening and a node
// below the tree's cut are not, and the quiz steps over them without asking.
export function proximoPerguntavel() {
  if (!perguntando()) {
    return null;
  }
  const perguntado = lados[0];
  const proximo = perguntado.dados.figuras[passo + 1];
  if (proximo.a !== proximo.no || rodadaDoPasso(perguntado, passo + 1) !== rodadaDoPasso(perguntado, passo)) {
    return null;
  }
  const j = perguntado.posicao(proximo.no);
  return j >= 0 && perguntado.lugares.has(j) && classeDoNo(perguntado, j, passo, perguntado.rodada[j]) === "fronteira" ? j : null;
}

// Why the quiz does not ask for the node of the next step, in words.
function semPergunta() {
  const perguntado = lados[0];
  const k = passo + 1;
  const proximo = perguntado.dados.figuras[k];
  const rodada = rodadaDoPasso(perguntado, k);
  if (rodada !== rodadaDoPasso(perguntado, passo)) {
    return textoDe("replay.pergunta.rodada", { k, rodada: rodada + 1, limite: perguntado.dados.rodadas[rodada].limite });
  }
  return textoDe("replay.pergunta.cortado", { k, estado: proximo.e });
}

// The frontier's nodes drawn on the first side, left to right.
function nosDaFronteira() {
  const perguntado = lados[0];
  return [...perguntado.lugares.keys()]
    .filter((j) => classeDoNo(perguntado, j, passo, perguntado.rodada[j]) === "fronteira")
    .sort((a, b) => perguntado.lugares.get(a).x - perguntado.lugares.get(b).x);
}

export function atualizaPergunta() {
  document.body.classList.toggle("perguntando", proximoPerguntavel() !== null);
  const perguntado = lados[0];
  perguntado.desenho.vista.querySelectorAll("g.node").forEach((grupo) => {
    grupo.classList.toggle("candidato", perguntado.posicao(Number(grupo.dataset.no)) === perguntado.candidato);
  });
  pontuacao.dataset.acertos = String(acertos);
  pontuacao.dataset.tentativas = String(tentativas);
  pontuacao.textContent = textoDe("replay.pontuacao", { acertos: plural(acertos, "replay.acertos"), tentativas: plural(tentativas, "replay.tentativas") });
}

export function chuta(j) {
  const perguntado = lados[0];
  const proximo = perguntado.dados.figuras[passo + 1];
  const certo = perguntado.indice[j] === proximo.no;
  tentativas += 1;
  acertos += certo ? 1 : 0;
  resposta.className = certo ? "certo" : "errado";
  // Nodes are named as the tree draws them: the one taken by its order (#n), the other by its state.
  const ordem = passo + 1 - perguntado.dados.rodadas[rodadaDoPasso(perguntado, passo + 1)].inicio;
  resposta.textContent = textoDe(certo ? "replay.pergunta.certo" : "replay.pergunta.errado", {
    k: passo + 1, estado: proximo.e, ordem, escolhido: estadoEscrito(perguntado.estado[j]),
  });
  mostra(passo + 1);
}

// The next step, unless the quiz waits for an answer.
export function avanca() {
  if (perguntando() && proximoPerguntavel() === null) {
    resposta.className = "";
    resposta.textContent = semPergunta();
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

// The arrows move the candidate along the frontier drawn, and the view follows it.
export function escolhe(sentido) {
  const perguntado = lados[0];
  const fronteira = nosDaFronteira();
  if (proximoPerguntavel() === null || fronteira.length === 0) {
    return;
  }
  const atual = fronteira.indexOf(perguntado.candidato);
  perguntado.candidato = atual < 0 && sentido < 0 ? fronteira[fronteira.length - 1]
    : fronteira[(atual + sentido + fronteira.length) % fronteira.length];
  atualizaPergunta();
  mantemEmVista(perguntado, perguntado.candidato);
}

export function preparaPergunta() {
  $("#regra").textContent = textoDe("replay.regra", { busca: lados[0].dados.titulo, regra: lados[0].dados.regra });
  caixaPergunta.addEventListener("change", () => {
    para();
    resposta.className = "";
    resposta.textContent = !perguntando() ? ""
      : proximoPerguntavel() === null ? semPergunta() + " " + textoDe("replay.pergunta.avance")
      : textoDe("replay.pergunta.qual", { k: passo + 1 });
    atualizaPergunta();
  });
  lados[0].desenho.svg.addEventListener("click", (evento) => {
    const grupo = evento.target instanceof Element ? evento.target.closest("g.node") : null;
    const j = grupo ? lados[0].posicao(Number(grupo.dataset.no)) : -1;
    if (j >= 0 && proximoPerguntavel() !== null && grupo.classList.contains("fronteira")) {
      chuta(j);
    }
  });
}
