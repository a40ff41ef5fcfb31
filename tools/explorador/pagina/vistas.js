// The explorer's page: the five views, each drawn from what the engine answers.

import { $, elemento, formatoDeNumero, t } from "./textos.js";
import { familiaEscolhida } from "./problema_escolhido.js";
import { leGrade } from "./grade.js";
import { guardaFolha } from "./folha_do_replay.js";
import { BuscaCancelada, comProgresso, executa, trabalhando } from "./execucao.js";
import { descricao, letraDoCsv, linhaDeComando, nomeDaHeuristica, opcoesDaPagina, valor } from "./controles.js";
import { comPergunta, embutida, escrevePasso, modoExercicio, mudaPassoAtual } from "./endereco.js";
import { mostraErro, textoDaFalha } from "./recusas.js";

function celula(linha, texto, tag = "td") {
  return linha.appendChild(elemento(tag, { textContent: texto }));
}

// The engine's names of columns and words of cells, as a person reads them in the language chosen;
// heuristics by their names; counts written as the rest of the page writes them.
export const tituloDaColuna = (nome) => descricao.colunas[nome] ?? nome;
export const celulaNaPagina = (nome, texto) => {
  if (nome === "heuristica") {
    return nomeDaHeuristica(texto);
  }
  if (nome === "estrategia") {
    // "limitada(11)[fechados]": the strategy's name in the language chosen, its limit and check as they are.
    const fim = [texto.indexOf("("), texto.indexOf("["), texto.length].filter((i) => i >= 0)[0];
    const estrategia = descricao.estrategias.find((e) => e.csv === texto.slice(0, fim));
    return estrategia ? estrategia.nome + texto.slice(fim) : texto;
  }
  if (/^\d+$/.test(texto) && nome !== "limite" && nome !== "n") {
    return formatoDeNumero.format(Number(texto));
  }
  // A decimal keeps its places, with the language's marks: "1.796,20" and "0,400", "1,796.20" and "0.400".
  if (/^\d+\.\d+$/.test(texto)) {
    const casas = texto.length - texto.indexOf(".") - 1;
    return new Intl.NumberFormat(formatoDeNumero.resolvedOptions().locale,
      { minimumFractionDigits: casas, maximumFractionDigits: casas }).format(Number(texto));
  }
  return descricao.celulas[texto] ?? texto;
};

const solucaoNoGancho = (texto) => (texto === "sem memoria" ? "memoria" : texto);

// A table of the engine's grid (its --json, or the grid read already); `marca` gives each row its hooks.
export function tabelaDaGrade(grade, marca) {
  const { colunas, linhas } = typeof grade === "string" ? leGrade(grade) : grade;
  const tabela = document.createElement("table");
  const cabeca = tabela.createTHead().insertRow();
  colunas.forEach((nome) => celula(cabeca, tituloDaColuna(nome), "th"));
  const corpo = tabela.createTBody();
  for (const registro of linhas) {
    const linha = corpo.insertRow();
    colunas.forEach((nome) => celula(linha, celulaNaPagina(nome, registro[nome])));
    if (marca) {
      marca(linha, registro);
    }
  }
  return { tabela, colunas, linhas };
}

function marcaFiguras(linha, registro) {
  linha.dataset.solucao = solucaoNoGancho(registro.solucao);
  linha.dataset.profundidade = registro.profundidade;
  linha.dataset.visitados = registro.visitados;
  linha.dataset.gerados = registro.gerados;
}

export function mostraNaVista(id, ...elementos) {
  const lugar = $("#" + id);
  lugar.replaceChildren(...elementos);
  // A wide table scrolls sideways in its box, which the keyboard reaches too.
  if (lugar.classList.contains("resultado")) {
    const comTabela = lugar.querySelector("table") !== null;
    lugar.toggleAttribute("tabindex", comTabela);
    if (comTabela) {
      lugar.tabIndex = 0;
      lugar.setAttribute("role", "region");
      lugar.setAttribute("aria-label", $("#" + id.replace("resultado-", "titulo-")).textContent);
    } else {
      lugar.removeAttribute("role");
      lugar.removeAttribute("aria-label");
    }
  }
}

export function titulo(texto) {
  const h = document.createElement("h3");
  h.textContent = texto;
  return h;
}

export function aviso(texto) {
  const p = document.createElement("p");
  p.className = "aviso";
  p.textContent = texto;
  return p;
}

// What the engine wrote to its standard error, in the language chosen, without its name before each line.
export function textoDoMotor(erros) {
  const programa = "travessia-compara: ";
  return erros.split("\n").filter((linha) => linha !== "")
    .map((linha) => (linha.startsWith(programa) ? linha.slice(programa.length) : linha)).join(" ");
}

// What the engine said when a view could not be drawn: refused options go to the form.
export function falhou(id, resposta) {
  if (resposta.falha) {
    mostraErro(resposta.falha);
    mostraNaVista(id);
  } else {
    mostraNaVista(id, aviso(textoDoMotor(resposta.erros)));
  }
}

export async function vistaTabela() {
  const resposta = await executa([...linhaDeComando("tabela"), "--json"]);
  if (resposta.status !== 0) {
    return falhou("resultado-tabela", resposta);
  }
  const { tabela } = tabelaDaGrade(resposta.saida, (linha, registro) => {
    const nome = registro.estrategia.split(/[[(]/)[0];
    linha.dataset.estrategia = letraDoCsv[nome] ?? nome;
    marcaFiguras(linha, registro);
  });
  mostraNaVista("resultado-tabela", tabela);
}

export async function vistaHeuristicas() {
  const resposta = await executa([...linhaDeComando("heuristicas"), "--json"]);
  if (resposta.status !== 0) {
    return falhou("resultado-heuristicas", resposta);
  }
  const { tabela, colunas } = tabelaDaGrade(resposta.saida, (linha, registro) => {
    linha.dataset.heuristica = registro.heuristica;
  });
  // Over the columns: what they tell of the heuristic, of A* with it, and of greedy search with it.
  const grupos = tabela.tHead.insertRow(0);
  const primeiraDaGulosa = colunas.findIndex((nome) => nome.startsWith("gulosa_"));
  celula(grupos, "", "td");
  for (const [titulo, largura] of [[t("pagina.lab.heuristica"), 4], [t("pagina.lab.a_estrela"), primeiraDaGulosa - 5],
    [t("pagina.lab.gulosa"), colunas.length - primeiraDaGulosa]]) {
    const grupo = celula(grupos, titulo, "th");
    grupo.colSpan = largura;
    grupo.scope = "colgroup";
  }
  // The text form of the lab adds, under its heading, for each heuristic that fails a test, the first
  // state that shows it.
  const texto = await executa(linhaDeComando("heuristicas"));
  const linhas = texto.saida.split("\n");
  const cabecalhoDosExemplos = linhas.indexOf(t("laboratorio.contraexemplos"));
  const lista = document.createElement("ul");
  lista.className = "contraexemplos";
  for (const linha of cabecalhoDosExemplos < 0 ? [] : linhas.slice(cabecalhoDosExemplos + 1)) {
    if (linha.trim() !== "") {
      lista.appendChild(elemento("li", { textContent: linha.trim() }));
    }
  }
  const comExemplos = lista.children.length ? [titulo(t("pagina.lab.contraexemplos")), lista] : [];
  // Why A*'s counts here and in the step-by-step view may differ: the check against repeated states.
  const checagens = elemento("p", { className: "dica", textContent: t("laboratorio.checagens_do_passo_a_passo") });
  mostraNaVista("resultado-heuristicas", tabela, checagens, ...comExemplos);
}

// Each line its own style, colour and dash together, for the scale's eleven strategies and more.
const cores = ["#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e", "#8c564b", "#17becf"];
const tracos = [[], [8, 4], [2, 3]];
const graficos = {};

// The charting library, run in the page the first time a chart is drawn.
export function carregaGraficos() {
  if (typeof Chart === "undefined") {
    const script = document.createElement("script");
    script.textContent = $("#graficos").textContent;
    document.head.appendChild(script);
  }
}

// A chart of the generated nodes, on a logarithmic scale; a run that did not conclude leaves a gap.
function desenhaGrafico(id, titulo, rotulos, series, eixoX) {
  carregaGraficos();
  $("#" + id).dataset.series = JSON.stringify(series.map((serie) => serie.nome));
  graficos[id]?.destroy();
  graficos[id] = new Chart($("#" + id), {
    type: "line",
    data: {
      labels: rotulos,
      datasets: series.map((serie, i) => ({
        label: serie.nome, data: serie.valores, borderColor: cores[i % cores.length],
        backgroundColor: cores[i % cores.length], borderDash: tracos[Math.floor(i / cores.length) % tracos.length],
        spanGaps: false, tension: 0,
      })),
    },
    options: {
      animation: false,
      responsive: true,
      maintainAspectRatio: false,
      // Chart.js's legend names each line; a click on a name hides or shows its line.
      plugins: { title: { display: true, text: titulo } },
      scales: {
        x: { title: { display: true, text: eixoX } },
        y: {
          type: "logarithmic",
          min: 1,
          title: { display: true, text: t("pagina.grafico.eixo_y") },
          // Only 1, 2 and 5 times a power of ten, written as numbers are here.
          ticks: { callback: (v) => (/^[125]0*$/.test(String(v)) ? formatoDeNumero.format(v) : "") },
        },
      },
    },
  });
}

const numeroOuNulo = (texto) => (/^\d+(\.\d+)?$/.test(texto) ? Number(texto) : null);

export async function vistaEscala() {
  const resposta = await executa([...linhaDeComando("escala"), "--json"]);
  if (resposta.status !== 0) {
    return falhou("resultado-escala", resposta);
  }
  const { tabela, linhas } = tabelaDaGrade(resposta.saida, (linha, registro) => {
    linha.dataset.n = registro.n;
    linha.dataset.estrategia = letraDoCsv[registro.estrategia.split(/[[(]/)[0]] ?? registro.estrategia;
    marcaFiguras(linha, registro);
  });
  const ns = [...new Set(linhas.map((l) => l.n))];
  const nomes = [...new Set(linhas.map((l) => l.estrategia))];
  const series = nomes.map((nome) => ({
    nome: celulaNaPagina("estrategia", nome),
    valores: ns.map((n) => {
      const linha = linhas.find((l) => l.n === n && l.estrategia === nome);
      return linha ? numeroOuNulo(linha.gerados) : null;
    }),
  }));
  desenhaGrafico("grafico-escala", t("pagina.grafico.escala", { barco: valor("barco") }), ns, series, tituloDaColuna("n"));
  mostraNaVista("resultado-escala", tabela);
}

export async function vistaCurva() {
  const resposta = await executa([...linhaDeComando("curva"), "--json"]);
  if (resposta.status !== 0) {
    return falhou("resultado-curva", resposta);
  }
  const { tabela, colunas, linhas } = tabelaDaGrade(resposta.saida, (linha, registro) => {
    linha.dataset.limite = registro.limite;
    marcaFiguras(linha, registro);
  });
  const series = [{ nome: t("pagina.grafico.limitada"), valores: linhas.map((l) => numeroOuNulo(l.gerados)) }];
  if (colunas.includes("gerados_iterativa")) {
    series.push({ nome: t("pagina.grafico.iterativa"), valores: linhas.map((l) => numeroOuNulo(l.gerados_iterativa)) });
  }
  if (colunas.includes("gerados_ida_estrela")) {
    series.push({ nome: t("pagina.grafico.ida_estrela"), valores: linhas.map((l) => numeroOuNulo(l.gerados_ida_estrela)) });
  }
  desenhaGrafico("grafico-curva", t("pagina.grafico.curva"), linhas.map((l) => l.limite), series,
    tituloDaColuna("limite"));
  mostraNaVista("resultado-curva", tabela);
}

// The step-by-step view: the figures of each search, then the replay page the engine writes.
export let quadro = $("#replay");
// Where the replay's step controls stand in its frame, as it says: on a phone the page scrolls there,
// so that the first screen holds the controls and the tree under them.
// A new frame has not said it yet: the scroll waits for it.
let topoDosControles = null;
let rolagemEsperando = false;
// A phone's screen: the width at which the replay shows one tree at a time (replay.css).
export const telaEstreita = () => window.matchMedia("(max-width: 40rem)").matches;
export function rolaParaAArvore() {
  if (telaEstreita()) {
    rolagemEsperando = topoDosControles === null;
    window.scrollTo({ top: quadro.getBoundingClientRect().top + window.scrollY + (topoDosControles ?? 0) });
  } else {
    $("#resumos").scrollIntoView({ block: "start" });
  }
}

export function resumoDoLado(lado, letra, solucao, profundidade, custo, visitados, gerados) {
  const resumo = document.createElement("p");
  resumo.id = `resumo-${lado}`;
  resumo.className = "resumo";
  Object.assign(resumo.dataset, { estrategia: letra, solucao, profundidade, custo, visitados, gerados });
  const titulo = descricao.estrategias.find((e) => e.id === letra)?.titulo ?? letra;
  // The step-by-step view's searches stop at its own cap, when that is below the most nodes asked for.
  const naPagina = solucao === "interrompida" && Number(valor("max-nos")) >= descricao.nos_da_pagina;
  // A plan's steps are named as the problem names them: crossings, moves, actions, edges.
  const chave = solucao === "sim" ? `pagina.resumo.sim.${familiaEscolhida()}`
    : "pagina.resumo." + solucao + (naPagina ? "_na_pagina" : "");
  const max = Math.min(Number(valor("max-nos")), descricao.nos_da_pagina);
  const desfecho = t(chave, { profundidade, custo, max: formatoDeNumero.format(max) });
  resumo.textContent = visitados !== "-"
    ? t("pagina.resumo.com_numeros", { titulo, desfecho, visitados: formatoDeNumero.format(visitados), gerados: formatoDeNumero.format(gerados) })
    : t("pagina.resumo.sem_numeros", { titulo, desfecho });
  return resumo;
}

export async function vistaPassos(passo) {
  $("#traco-0").textContent = "";
  const opcoes = opcoesDaPagina();
  const figuras = await executa(opcoes, "resume");
  if (figuras.status !== 0) {
    return falhou("resumos", figuras);
  }
  const lados = figuras.saida.trim().split("\n").map((linha) => {
    const [letra, solucao, ...numeros] = linha.split(",");
    return [letra, solucaoNoGancho(solucao), ...numeros];
  });
  mostraNaVista("resumos", ...lados.map((campos, lado) => resumoDoLado(lado, ...campos)));
  const avisoDosPassos = $("#aviso-passos");
  // A search stopped by its cap is replayed as it stood there; one that ran out of memory is not.
  if (lados.some(([, solucao]) => solucao === "memoria")) {
    avisoDosPassos.textContent = t("pagina.aviso.memoria", { checagem: descricao.repetidos.find((r) => r.id === "fechados").nome });
    avisoDosPassos.hidden = false;
    quadro.hidden = true;
    $("#dica-passo").hidden = true;
    return;
  }
  const pagina = await executa(opcoes);
  if (pagina.status !== 0) {
    avisoDosPassos.textContent = textoDoMotor(pagina.erros);
    avisoDosPassos.hidden = false;
    quadro.hidden = true;
    $("#dica-passo").hidden = true;
    return;
  }
  avisoDosPassos.hidden = true;
  quadro.hidden = false;
  $("#dica-passo").hidden = false;
  mudaPassoAtual(passo);
  // A new frame for each page: loading another page into the same frame would add an entry to the
  // browser's history, and Back would step through the frames instead of the configurations.
  const novo = quadro.cloneNode(false);
  topoDosControles = null;
  guardaFolha(null);  // the sheet of the frame that goes
  novo.removeAttribute("style");
  await new Promise((resolve) => {
    novo.onload = resolve;
    novo.srcdoc = pagina.saida;
    quadro.replaceWith(novo);
    quadro = novo;
  });
  // Embedded, the replay shows its trees and step controls alone, and the quiz when the link asks for it.
  if (embutida) {
    quadro.contentWindow.postMessage({ modo: "so-a-arvore" }, "*");
  }
  if (comPergunta) {
    quadro.contentWindow.postMessage({ modo: "pergunta" }, "*");
  }
  // The replay opens at its first step. Another is sent to it only when asked for: sent anyway, it could
  // come after a step the user has already taken, and take the replay back.
  if (modoExercicio) {
    quadro.contentWindow.postMessage({ modo: "exercicio", passo }, "*");
  } else if (passo !== 0) {
    quadro.contentWindow.postMessage({ passo }, "*");
  }
}

// The replay tells the step it shows, and its height, so that the frame grows to it and the page
// keeps one scroll bar.
window.addEventListener("message", (evento) => {
  if (evento.source !== quadro.contentWindow) {
    return;
  }
  if (evento.data && Object.hasOwn(evento.data, "folha")) {
    guardaFolha(evento.data.folha);
  }
  if (Number.isInteger(evento.data?.passo)) {
    mudaPassoAtual(evento.data.passo);
    // A search under way writes the address when it ends.
    if (!trabalhando) {
      escrevePasso();
    }
  }
  // Embedded, the frame fills its window, and the replay scrolls inside it.
  if (Number.isFinite(evento.data?.altura) && !embutida) {
    quadro.style.height = Math.ceil(evento.data.altura) + 2 + "px";
  }
  // After the frame has grown: a scroll to the controls must find the page long enough.
  if (Number.isFinite(evento.data?.controles)) {
    topoDosControles = evento.data.controles;
    if (rolagemEsperando) {
      rolaParaAArvore();
    }
  }
});

$("#mostrar-traco").addEventListener("click", async () => {
  const x = valor("estrategia").split(",")[0];
  const opcoes = [...linhaDeComando("passos", { valor: x, letras: x }), "--json"];
  try {
    const resposta = await comProgresso(() => executa(opcoes));
    $("#traco-0").textContent = resposta.status !== 0 ? (resposta.falha ? textoDaFalha(resposta.falha) : textoDoMotor(resposta.erros))
      : resposta.saida;
  } catch (erro) {
    $("#traco-0").textContent = erro instanceof BuscaCancelada ? t("pagina.cancelado") : erro.message;
  }
});
