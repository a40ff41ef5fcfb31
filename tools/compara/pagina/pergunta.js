// The replay, fourth part: the quiz, on the first side. The node it takes at the next step is not shown
// until the learner picks, from the frontier drawn, the node they think comes next: by a click, or with
// the up and down arrows and Enter.

const caixaPergunta = $("#modo-pergunta");
const pontuacao = $("#pontuacao");
const resposta = $("#resposta");
let acertos = 0;
let tentativas = 0;

function perguntando() {
  return caixaPergunta.checked && passo < lados[0].dados.passos;
}

// The position of the node the first side takes at the next step, when the quiz can ask for it: one
// drawn, and so in the frontier on screen. The root of the next run of iterative deepening and a node
// below the tree's cut are not, and the quiz steps over them without asking.
function proximoPerguntavel() {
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
    return "O passo " + k + " começa a rodada " + (rodada + 1) + ", com limite de profundidade " +
      perguntado.dados.rodadas[rodada].limite + ": a raiz sai primeiro, sem pergunta.";
  }
  return "O nó que sai no passo " + k + ", " + proximo.e + ", está abaixo do corte da árvore e não foi " +
    "desenhado: o passo é dado sem pergunta.";
}

// The frontier's nodes drawn on the first side, left to right.
function nosDaFronteira() {
  const perguntado = lados[0];
  return [...perguntado.lugares.keys()]
    .filter((j) => classeDoNo(perguntado, j, passo, perguntado.rodada[j]) === "fronteira")
    .sort((a, b) => perguntado.lugares.get(a).x - perguntado.lugares.get(b).x);
}

function atualizaPergunta() {
  document.body.classList.toggle("perguntando", proximoPerguntavel() !== null);
  const perguntado = lados[0];
  perguntado.desenho.vista.querySelectorAll("g.node").forEach((grupo) => {
    grupo.classList.toggle("candidato", perguntado.posicao(Number(grupo.dataset.no)) === perguntado.candidato);
  });
  pontuacao.dataset.acertos = String(acertos);
  pontuacao.dataset.tentativas = String(tentativas);
  pontuacao.textContent = plural(acertos, "acerto", "acertos") + " em " + plural(tentativas, "tentativa", "tentativas");
}

function chuta(j) {
  const perguntado = lados[0];
  const proximo = perguntado.dados.figuras[passo + 1];
  const certo = perguntado.indice[j] === proximo.no;
  tentativas += 1;
  acertos += certo ? 1 : 0;
  resposta.className = certo ? "certo" : "errado";
  resposta.textContent = (certo ? "Certo: " : "Não: ") + "no passo " + (passo + 1) + " sai " + proximo.e +
    " (nó " + proximo.no + ")" + (certo ? "." : "; você escolheu " + estadoEscrito(perguntado.estado[j]) +
    " (nó " + perguntado.indice[j] + ").");
  mostra(passo + 1);
}

// The next step, unless the quiz waits for an answer.
function avanca() {
  if (perguntando() && proximoPerguntavel() === null) {
    resposta.className = "";
    resposta.textContent = semPergunta();
    mostra(passo + 1);
    return;
  }
  if (perguntando()) {
    resposta.className = "";
    resposta.textContent = "Modo pergunta: clique no nó da fronteira que sai no passo " + (passo + 1) +
      ", ou escolha-o com as setas para cima e para baixo e confirme com Enter.";
    return;
  }
  mostra(passo + 1);
}

// The arrows move the candidate along the frontier drawn, and the view follows it.
function escolhe(sentido) {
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

function preparaPergunta() {
  $("#regra").textContent = "Regra de " + lados[0].dados.titulo + ": " + lados[0].dados.regra + ".";
  caixaPergunta.addEventListener("change", () => {
    para();
    resposta.className = "";
    resposta.textContent = !perguntando() ? ""
      : proximoPerguntavel() === null ? semPergunta() + " Avance com a seta para a direita ou com próximo."
      : "Qual nó sai da fronteira no passo " + (passo + 1) + "? Clique nele, ou use as setas para cima e para baixo e Enter.";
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
