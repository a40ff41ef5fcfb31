// The explorer's entry module: the tabs, running the chosen view, the keys, the language, and the
// start, where the engine loads and the address, if it holds a configuration, runs.

import { $, elemento, idioma, mudaIdioma, t } from "./textos.js";
import { familiaEscolhida } from "./problema_escolhido.js";
import { BuscaCancelada, anuncia, botaoCancelar, cancela, comProgresso, executa, iniciaTrabalhador, trabalhadorPronto, trabalhando } from "./execucao.js";
import { descricao, escreveDescricao, explicaEscolhas, linhaDeComando, montaControles, mostraOpcoesDaFamilia, opcoesDaPagina, problemaLocal, valor } from "./controles.js";
import { escreveEndereco, leEndereco, mudaVistaAtual, passoAtual, pedeIdiomaNoLink, poeModoExercicio, tarefa, vistaAtual } from "./endereco.js";
import { limpaErro, mostraErro } from "./recusas.js";
import { confereGrafo, grafoComErros, guardaGrafoNoEndereco, leGrafoDoEndereco } from "./texto_do_grafo.js";
import { guardaFolha } from "./folha_do_replay.js";
import {
  aviso, falhou, mostraNaVista, quadro, resumoDoLado, rolaParaAArvore, tabelaDaGrade, telaEstreita, vistaCurva, vistaEscala, vistaHeuristicas,
  vistaPassos, vistaTabela,
} from "./vistas.js";
import { apagaLocal, escondeEnsaios, ligaLocal, vistaLocal, vistaTabelaLocal } from "./busca_local.js";

// The views the page draws in a way of its own; any other tab the engine offers shows its grid as a table.
const vistas = { passos: vistaPassos, tabela: vistaTabela, heuristicas: vistaHeuristicas, escala: vistaEscala, curva: vistaCurva };
let abas = [];
const feitas = new Set();  // the views already drawn for the configuration on screen

// A view the page has no drawing of its own for: the engine's grid of it, with the options of the form
// that it takes.
function vistaComoTabela(vista) {
  return async () => {
    const resposta = await executa([...linhaDeComando(vista.id), "--json"]);
    if (resposta.status !== 0) {
      return falhou("resultado-" + vista.aba, resposta);
    }
    mostraNaVista("resultado-" + vista.aba, tabelaDaGrade(resposta.saida).tabela);
  };
}

// A problem that local search climbs has views of its own for the steps and the table; a tab of a view
// the problem refuses says so in a sentence, instead of drawing it.
const vistaDaAba = (aba) => descricao.vistas.find((v) => v.aba === aba);
function recusadaNoProblema(aba) {
  const problema = descricao.problemas.find((p) => p.id === $("#problema").value);
  return problema.recusas.some((r) => r.vista === vistaDaAba(aba).id && r.quando === "sempre");
}
async function desenhaVista(vista, passo) {
  const local = problemaLocal();
  const painel = $("#vista-" + vista);
  if (vista === "passos") {
    painel.querySelector(".sobre").textContent = local ? t("pagina.local.sobre") : vistaDaAba("passos").sobre;
  }
  painel.querySelector(".grafico")?.toggleAttribute("hidden", local);
  if (vista === "tabela" && !local) {
    escondeEnsaios();
  }
  if (!local) {
    return vistas[vista](passo);
  }
  if (vista === "passos") {
    return vistaLocal(passo);
  }
  if (vista === "tabela") {
    return vistaTabelaLocal();
  }
  if (recusadaNoProblema(vista)) {
    const problema = descricao.problemas.find((p) => p.id === $("#problema").value);
    return mostraNaVista("resultado-" + vista, aviso(t("pagina.local.nao_se_aplica", {
      vista: vistaDaAba(vista).titulo, problema: problema.nome, passos: vistaDaAba("passos").titulo, tabela: vistaDaAba("tabela").titulo,
    })));
  }
  return vistas[vista](passo);
}

// The tabs, in the engine's order, each with its panel: the page's own where it has one, a heading, a
// paragraph and a place for a table otherwise.
function montaAbas() {
  for (const id of descricao.abas) {
    const vista = descricao.vistas.find((v) => v.id === id);
    const aba = elemento("button", { type: "button", id: `aba-${vista.aba}` });
    aba.setAttribute("role", "tab");
    aba.dataset.vista = vista.aba;
    aba.setAttribute("aria-controls", `vista-${vista.aba}`);
    $(".abas").append(aba);
    if (!$(`#vista-${vista.aba}`)) {
      const painel = elemento("section", { id: `vista-${vista.aba}`, className: "vista", hidden: true },
        elemento("h2", { id: `titulo-${vista.aba}`, tabIndex: -1 }), elemento("p", { className: "sobre" }),
        elemento("div", { className: "resultado", id: `resultado-${vista.aba}` }));
      painel.setAttribute("role", "tabpanel");
      painel.setAttribute("aria-labelledby", `titulo-${vista.aba}`);
      $("main").append(painel);
    }
    vistas[vista.aba] ??= vistaComoTabela(vista);
  }
  // The replay's panel stays first, and the others follow the tabs' order.
  for (const id of descricao.abas) {
    $("main").append($(`#vista-${descricao.vistas.find((v) => v.id === id).aba}`));
  }
  abas = [...document.querySelectorAll('[role="tab"]')];
}

// The tabs' titles and the paragraphs under them, in the language chosen.
function escreveAbas() {
  for (const vista of descricao.vistas.filter((v) => v.aba)) {
    $(`#aba-${vista.aba}`).textContent = vista.titulo;
    $(`#titulo-${vista.aba}`).textContent = vista.titulo;
    $(`#vista-${vista.aba}`).querySelector(".sobre").textContent = vista.sobre;
  }
}

// Another language: every word of the page, and the views, drawn again in it.
function trocaIdioma(novo) {
  mudaIdioma(novo);
  escreveDescricao();
  escreveAbas();
  limpaErro();
  feitas.clear();
  // The graph's bad lines, in the engine's words of the new language.
  if (familiaEscolhida() === "grafo") {
    confereGrafo().catch(() => {});
  }
}

function escolheVista(nome, focar) {
  mudaVistaAtual(nome);
  for (const aba of abas) {
    const escolhida = aba.dataset.vista === nome;
    aba.setAttribute("aria-selected", String(escolhida));
    aba.tabIndex = escolhida ? 0 : -1;
    $("#vista-" + aba.dataset.vista).hidden = !escolhida;
    if (escolhida && focar) {
      aba.focus();
    }
  }
}

// Checks the whole configuration with the engine, then draws the current view. A new search (the
// button, a link) redraws every view as it is chosen; a tab chosen draws only what is not drawn yet.
// A new search (`substitui`) ends the one under way first, so that what is shown, and the address,
// are always of the configuration last asked for; a tab chosen during a search is drawn after it.
// `empilha`: the configuration is one the user chose, and gets an entry of its own in the history.
let geracao = 0;
let buscaEmCurso = Promise.resolve();
export async function busca(passo = 0, nova = true, { substitui = false, empilha = false } = {}) {
  if (trabalhando) {
    if (!substitui) {
      return;
    }
    cancela();
    await buscaEmCurso;
  }
  const minha = ++geracao;
  buscaEmCurso = buscaDaGeracao(minha, passo, nova, empilha);
  await buscaEmCurso;
}

async function buscaDaGeracao(minha, passo, nova, empilha) {
  limpaErro();
  if (nova) {
    feitas.clear();
  }
  const vista = vistaAtual;
  apagaResultados(vista);
  let recusada = false;
  try {
    await comProgresso(async () => {
      const conferida = await executa(opcoesDaPagina(), "confere");
      if (conferida.status !== 0) {
        recusada = true;
        mostraErro(conferida.falha);
        anuncia($("#erro").textContent, true);
        return;
      }
      await desenhaVista(vista, passo);
      feitas.add(vista);
      mostraResultados(vista);
    });
  } catch (erro) {
    if (minha !== geracao) {
      return;  // a newer search took its place
    }
    if (erro instanceof BuscaCancelada) {
      marcaCancelada(vista);
    } else {
      $("#erro").textContent = erro.message;
    }
  }
  await guardaGrafoNoEndereco();
  if (minha !== geracao) {
    return;
  }
  // The graph's text went wrong while this ran: what it drew is of a graph no longer there.
  if (grafoComErros()) {
    apagaTodos();
  }
  // A refused value stays out of the address, which keeps describing what last ran.
  if (!recusada) {
    escreveEndereco(empilha);
  }
  // A view chosen while this one was being drawn is drawn next, unless this one was refused.
  if (vistaAtual !== vista && !feitas.has(vistaAtual) && feitas.has(vista)) {
    busca(0, false);
  }
}

// The results of a search that asked for them: scrolled into view, the focus on their heading, and
// their end told to a screen reader once.
let mostrarResultados = false;
let rolarParaAsArvores = false;
function mostraResultados(vista) {
  const aArvore = vista === "passos" && !quadro.hidden && telaEstreita();
  if (rolarParaAsArvores && vista === "passos" && !quadro.hidden) {
    rolarParaAsArvores = false;
    rolaParaAArvore();
  }
  const cabecalho = $("#titulo-" + vista);
  const aviso = $(vista === "passos" ? "#resumos" : "#resultado-" + vista).textContent.trim();
  anuncia(t("pagina.pronto", { vista: cabecalho.textContent }) + (vista === "passos" && aviso ? " " + aviso : ""), true);
  if (mostrarResultados) {
    mostrarResultados = false;
    cabecalho.focus({ preventScroll: true });
    // On a phone, the tree: the view's heading and summaries are a scroll up.
    if (aArvore) {
      rolaParaAArvore();
    } else {
      cabecalho.scrollIntoView({ block: "start" });
    }
  }
}

// What a view showed of another configuration goes before it runs for this one.
function apagaResultados(vista) {
  if (vista === "passos") {
    mostraNaVista("resumos");
    $("#aviso-passos").hidden = true;
    quadro.hidden = true;
    apagaLocal();
    guardaFolha(null);
    $("#traco-0").textContent = "";
  } else {
    mostraNaVista("resultado-" + vista);
  }
}

function apagaTodos() {
  feitas.clear();
  for (const aba of abas) {
    apagaResultados(aba.dataset.vista);
  }
  $("#dica-passo").hidden = true;
}

function marcaCancelada(vista) {
  $("#erro").textContent = t("pagina.busca_cancelada");
  if (vista === "passos") {
    const lados = valor("estrategia").split(",");
    mostraNaVista("resumos", ...lados.map((letra, lado) => resumoDoLado(lado, letra, "cancelada", "-", "-", "-")));
    quadro.hidden = true;
  }
}

// The form, the ranges, the tabs and the keys, once the controls are built.
function ligaControles() {
$("#configuracao").addEventListener("submit", (evento) => {
  evento.preventDefault();
  // Homework runs what its link says, and nothing else.
  if (tarefa) {
    return;
  }
  mostrarResultados = true;
  busca(0, true, { substitui: true, empilha: true });
});
// The ranges of the scale and the curve: Enter or their button draws the view again with them.
for (const faixa of document.querySelectorAll(".faixa")) {
  faixa.addEventListener("submit", (evento) => {
    evento.preventDefault();
    feitas.delete(vistaAtual);
    mostrarResultados = true;
    busca(0, false);
  });
}
// The lecturer's mode changes what the replay shows: it runs again, at the same step.
$("#modo-exercicio").addEventListener("change", () => {
  if (tarefa) {
    $("#modo-exercicio").checked = true;
    return;
  }
  poeModoExercicio($("#modo-exercicio").checked);
  // Exercises are posed in the step-by-step view: the others give the answers.
  if ($("#modo-exercicio").checked && vistaAtual !== "passos") {
    escolheVista("passos", false);
  }
  busca(passoAtual, false, { substitui: true, empilha: true });
});
$("#copiar-link").addEventListener("click", () => {
  escreveEndereco();
  copiaLink(location.href);
});
botaoCancelar.addEventListener("click", cancela);
// While the graph's text has bad lines, no result of another graph, or of another problem, stays under it.
$("#grafo-texto").addEventListener("invalido", apagaTodos);
document.addEventListener("keydown", (evento) => {
  if (evento.key === "Escape" && trabalhando) {
    cancela();
  }
});
for (const controle of document.querySelectorAll("#configuracao select, #configuracao input, .faixa input")) {
  controle.addEventListener("change", () => {
    feitas.clear();
    // A search under way was asked for with the old value: the new one takes its place. Otherwise the
    // address keeps describing what ran, until the new value runs.
    if (trabalhando) {
      busca(0, true, { substitui: true, empilha: true });
    }
  });
}

for (const aba of abas) {
  aba.addEventListener("click", () => {
    escolheVista(aba.dataset.vista, false);
    escreveEndereco();
    if (!feitas.has(vistaAtual)) {
      busca(0, false);
    }
  });
  aba.addEventListener("keydown", (evento) => {
    const i = abas.indexOf(aba);
    const proxima = { ArrowRight: i + 1, ArrowLeft: i - 1, Home: 0, End: abas.length - 1 }[evento.key];
    if (proxima !== undefined) {
      evento.preventDefault();
      abas[(proxima + abas.length) % abas.length].click();
      abas[(proxima + abas.length) % abas.length].focus();
    }
  });
}
$("#idioma").addEventListener("change", () => {
  trocaIdioma($("#idioma").value);
  // A language chosen goes into the link; one never chosen is left to the browser of whoever opens it.
  pedeIdiomaNoLink();
  escreveEndereco(true);
  if (!trabalhando) {
    busca(passoAtual, true);
  }
});
}

// Start: the engine loads, and the address, if it holds a configuration, runs.

iniciaTrabalhador();

// Copies the link, and says so beside the button.
async function copiaLink(link) {
  try {
    await navigator.clipboard.writeText(link);
    anuncia(t("pagina.link_copiado"), true);
  } catch {
    $("#erro").textContent = t("pagina.copia_recusada", { link });
  }
}
// A page opened with no link shows something at once: breadth-first against depth-first search on the
// classic puzzle, drawn below the form, the page staying where it opened.
let primeiraAbertura = true;
// A link opened here, or pasted into the address bar of this tab, runs its configuration.
async function abreEndereco() {
  limpaErro();
  const recusado = await leGrafoDoEndereco();
  if (recusado) {
    $("#erro").textContent = recusado;
    return;
  }
  const lido = leEndereco({ abas, escolheVista, trocaIdioma });
  if (lido.erro) {
    $("#erro").textContent = lido.erro;
    lido.campo?.id && $("#" + lido.campo.id).setAttribute("aria-invalid", "true");
    return;
  }
  const primeira = primeiraAbertura;
  primeiraAbertura = false;
  if (location.hash !== "") {
    // A shared link with a step opens at the trees.
    rolarParaAsArvores = lido.passo > 0;
    busca(lido.passo, true, { substitui: true });
  } else if (primeira) {
    $("#estrategia").value = "L";
    $("#estrategia-2").value = "P";
    explicaEscolhas();
    busca(0, true, { substitui: true });
  } else if (trabalhando) {
    cancela();
  }
}
trabalhadorPronto.then((descritas) => {
  montaControles(Object.fromEntries(Object.entries(descritas).map(([codigo, json]) => [codigo, JSON.parse(json)])));
  montaAbas();
  mudaIdioma(idioma);
  escreveDescricao();
  escreveAbas();
  mostraOpcoesDaFamilia(false);
  ligaControles();
  ligaLocal();
  escolheVista("passos", false);
  document.body.dataset.pronto = "sim";
  window.addEventListener("hashchange", abreEndereco);
  abreEndereco();
}, (erro) => {
  $("#erro").textContent = t("pagina.motor_nao_carregou", { erro: erro.message });
});
