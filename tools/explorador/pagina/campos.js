// The explorer's page: the controls, the messages of the engine about their values, and the address,
// which holds the configuration, the view and the step.

import { $, catalogos, elemento, idioma, t } from "./textos.js";
import { familiaEscolhida, opcoesDoGrafo } from "./problema_escolhido.js";
import { grafoCabeNoEndereco, grafoNoEndereco, montaGrafo, mostraOGrafo } from "./texto_do_grafo.js";
import { camposDaDescricao, eLista, ordemNoEndereco } from "./descricao.js";
import { escreveTetoDaPagina, poePadroesDoProblema } from "./padroes.js";

// The engine's description of itself (travessia-compara --descreve), in each language: its
// strategies, heuristics, checks, views and options. The controls and the tabs are built from it.
let descricoes = null;
export let descricao = null;

// Each control: the option of travessia-compara it gives, its key in the address, and the view it
// belongs to when it is one view's alone.
export const campos = [];
const campo = (id) => campos.find((c) => c.id === id);
// The strategies chosen, as the engine and the address take them: "A", or "A,L" for two side by side.
const estrategiasEscolhidas = () => [$("#estrategia").value, $("#estrategia-2").value].filter((x) => x !== "").join(",");
// Whether the strategy of letter `id` takes a heuristic.
const usaHeuristica = (id) => Boolean(descricao.estrategias.find((e) => e.id === id)?.opcoes.includes("--heuristica"));
// The strategies as the step-by-step view takes them, the second with its own heuristic where it takes
// one: "A,A/manhattan"; the first runs with --heuristica.
const estrategiasDaPagina = () => {
  const segunda = $("#estrategia-2").value;
  return segunda === "" ? $("#estrategia").value
    : `${$("#estrategia").value},${segunda}${usaHeuristica(segunda) ? "/" + $("#heuristica-2").value : ""}`;
};
export const valor = (id) => (id === "estrategia" ? estrategiasEscolhidas() : id === "custo" ? custoEscolhido()
  : $("#" + id).value.trim());
// The slowest rower's cost takes each rower's time: "remo" for the default times, "remo:M:C" otherwise.
const kRemoPadrao = ["2", "1"];
function custoEscolhido() {
  const nome = $("#custo").value;
  if (nome !== "remo") {
    return nome;
  }
  const tempos = ["#custo-m", "#custo-c"].map((id) => $(id).value.trim());
  return tempos.every((x, i) => x === kRemoPadrao[i]) ? "remo" : `remo:${tempos.join(":")}`;
}
function mostraTemposDoRemo() {
  $("#custo-remo").hidden = $("#custo").value !== "remo" || !daFamilia(["travessia"]);
}
export const letraDoCsv = {};
export const nomeDaHeuristica = (id) => descricao.heuristicas.find((h) => h.id === id)?.nome ?? id;

// The name a person reads for a control, in the language chosen.
function rotulo(c) {
  if (c.id === "estrategia") {
    return t("pagina.estrategia");
  }
  if (c.id === "heuristica-2") {
    return t("pagina.heuristica_2");
  }
  if (c.vista) {
    const faixa = descricao.vistas.find((v) => v.aba === c.vista).faixa;
    return c.opcao === "--de" ? faixa.rotulo_de : faixa.rotulo_ate;
  }
  return descricao.opcoes.find((o) => o.nome === c.opcao).rotulo;
}

// A control with its label; `nota`, when given, is the id of the note under the group that tells
// more of it.
function controleRotulado(c, controle, nota = null) {
  controle.id = c.id;
  if (nota) {
    controle.setAttribute("aria-describedby", nota);
  }
  const texto = elemento("span", { className: "rotulo" });
  texto.dataset.campo = c.id;
  campos.push(c);
  return elemento("label", {}, texto, " ", controle);
}

function caixaDeTexto(opcao) {
  const largura = eLista(opcao) ? Math.max(12, String(opcao.padrao ?? "").length + 2) : opcao.maior > 100000 ? 10 : 4;
  const caixa = elemento("input", { type: "text", size: largura });
  caixa.inputMode = eLista(opcao) ? "text" : opcao.decimais > 0 ? "decimal" : "numeric";
  caixa.defaultValue = caixa.value = opcao.padrao ?? "";
  return caixa;
}

// Each rower's time for the slowest rower's cost, shown while that cost is chosen.
function temposDoRemo() {
  const tempos = elemento("span", { id: "custo-remo", hidden: true });
  for (const [id, padrao, chave] of [["custo-m", kRemoPadrao[0], "pagina.custo.tempo_m"],
    ["custo-c", kRemoPadrao[1], "pagina.custo.tempo_c"]]) {
    const caixa = caixaDeTexto({ padrao, maior: 100 });
    caixa.id = id;
    caixa.setAttribute("aria-describedby", "sobre-custo");
    const texto = elemento("span");
    texto.dataset.texto = chave;
    tempos.append(" ", elemento("label", {}, texto, " ", caixa));
  }
  return tempos;
}

// The controls, the language switch and the ranges of the views, built once from the description;
// their words are written by escreveDescricao, in whatever language is chosen.
export function montaControles(todas) {
  descricoes = todas;
  descricao = todas[idioma];
  for (const i of descricao.idiomas) {
    const item = new Option(i.nome, i.id);
    item.lang = i.id;
    $("#idioma").add(item);
  }
  const busca = $("#grupo-busca");
  const escolha = elemento("select");
  const comparacao = elemento("select", { id: "estrategia-2" });
  comparacao.setAttribute("aria-describedby", "sobre-estrategias");
  comparacao.add(new Option("", ""));
  for (const estrategia of descricao.estrategias) {
    letraDoCsv[estrategia.csv] = estrategia.id;
    const padrao = estrategia.id === descricao.padrao.estrategia;
    escolha.add(new Option("", estrategia.id, padrao, padrao));
    comparacao.add(new Option("", estrategia.id));
  }
  const rotuloDaComparacao = elemento("span", {}, "");
  rotuloDaComparacao.dataset.texto = "pagina.comparar_com";
  busca.append(controleRotulado({ id: "estrategia", opcao: "--html", chave: "x" }, escolha, "sobre-estrategias"),
    elemento("label", {}, rotuloDaComparacao, " ", comparacao));
  const notas = { problema: [], busca: ["sobre-estrategias"] };
  for (const c of camposDaDescricao(descricao)) {
    const { id, nota } = c;
    let controle;
    if (c.escolhas) {
      controle = elemento("select");
      if (c.padrao === null) {
        controle.add(new Option("", "", true, true));
      }
      for (const escolha of c.escolhas) {
        controle.add(new Option("", escolha, escolha === c.padrao, escolha === c.padrao));
      }
    } else {
      controle = caixaDeTexto(descricao.opcoes.find((o) => o.nome === c.opcao));
      if (c.vazio) {
        controle.dataset.textoPlaceholder = c.lista ? "pagina.objetivo_padrao" : "pagina.sem_corte";
      }
    }
    if (nota) {
      notas[c.grupo].push(nota);
    }
    const rotulado = controleRotulado(c, controle, nota);
    // The problem comes first in its group, and each problem's own controls after it.
    if (id === "problema") {
      $("#grupo-problema").prepend(rotulado);
    } else {
      $("#grupo-" + c.grupo).append(rotulado);
    }
    // The second side's own heuristic, of the same choices.
    if (id === "heuristica") {
      const segunda = controle.cloneNode(true);
      $("#grupo-" + c.grupo).append(controleRotulado({ ...c, id: "heuristica-2", chave: "h2" }, segunda, nota));
    }
    if (id === "custo") {
      $("#grupo-problema").append(temposDoRemo());
      controle.addEventListener("change", mostraTemposDoRemo);
    }
  }
  // A problem picked runs what it runs when no strategy is named.
  $("#problema").addEventListener("change", () => {
    mostraOpcoesDaFamilia(true);
    poePadroesDoProblema(descricao, familiaEscolhida());
    explicaEscolhas();
  });
  montaGrafo();
  campos.sort((a, b) => ordemNoEndereco(a) - ordemNoEndereco(b));
  notas.busca.unshift("sobre-desativados");
  for (const [grupo, ids] of Object.entries(notas)) {
    for (const id of ids) {
      $("#grupo-" + grupo).append(elemento("p", { id, className: "dica" }));
    }
  }
  // A view over a range has its ends in a form of its own, in its tab.
  for (const vista of descricao.vistas.filter((v) => v.faixa && v.aba)) {
    const faixa = elemento("form", { className: "faixa", id: `faixa-${vista.aba}`, noValidate: true, autocomplete: "off" });
    for (const [ponta, chave] of [["de", vista.faixa.chave_de], ["ate", vista.faixa.chave_ate]]) {
      const caixa = caixaDeTexto({ padrao: vista.faixa[ponta], maior: vista.faixa.maior });
      faixa.append(controleRotulado({ id: `${vista.aba}-${ponta}`, opcao: "--" + ponta, chave, vista: vista.aba }, caixa));
    }
    const mostrar = elemento("button", { type: "submit" });
    mostrar.dataset.texto = "pagina.mostrar";
    faixa.append(mostrar);
    $("#vista-" + vista.aba).querySelector(".sobre").after(faixa);
  }
  for (const id of ["estrategia", "estrategia-2", "heuristica", "heuristica-2"]) {
    $("#" + id).addEventListener("change", explicaEscolhas);
  }
}

// Writes the description's words, in the language chosen, into the controls and their notes.
export function escreveDescricao() {
  descricao = descricoes[idioma];
  $("#idioma").value = idioma;
  for (const texto of document.querySelectorAll(".rotulo[data-campo]")) {
    texto.textContent = rotulo(campo(texto.dataset.campo));
  }
  for (const id of ["estrategia", "estrategia-2"]) {
    for (const item of $("#" + id).options) {
      const estrategia = descricao.estrategias.find((e) => e.id === item.value);
      item.textContent = estrategia ? t("pagina.estrategia_escolhida", { titulo: estrategia.titulo, letra: estrategia.id })
        : t("pagina.nenhuma");
    }
  }
  for (const opcao of descricao.opcoes.filter((o) => o.grupo)) {
    const controle = $("#" + opcao.nome.slice(2));
    const comOsDoSegundo = opcao.nome === "--heuristica" ? [controle, $("#heuristica-2")] : [controle];
    for (const lista of opcao.escolhas ? comOsDoSegundo : []) {
      for (const item of lista.options) {
        item.textContent = item.value === "" ? t("repetidos.proprios") : descricao[opcao.escolhas].find((x) => x.id === item.value).nome;
      }
    }
    if (opcao.nota) {
      $(`#sobre-${opcao.nome.slice(2)}`).textContent = opcao.nota;
    }
  }
  escreveTetoDaPagina(descricao);
  escreveOProblema();
  explicaEscolhas();
}

// The subtitle's first sentence: the problem chosen, by its name and what it is, in the engine's words.
function escreveOProblema() {
  const problema = descricao.problemas.find((p) => p.id === familiaEscolhida());
  $("#sobre-o-problema").textContent = t("pagina.subtitulo_problema", problema);
}

// Under the choices, what the strategies chosen do and what the heuristic is.
export function explicaEscolhas() {
  const escolhidas = estrategiasEscolhidas().split(",").map((id) => descricao.estrategias.find((e) => e.id === id));
  $("#sobre-estrategias").replaceChildren(...escolhidas.flatMap((e, i) =>
    [...(i > 0 ? [" "] : []), elemento("span", { textContent: t("pagina.sobre_estrategia", e) })]));
  const heuristica = descricao.heuristicas.find((h) => h.id === $("#heuristica").value);
  $("#sobre-heuristica").textContent = heuristica ? t("pagina.sobre_heuristica", heuristica) : "";
  desativaOsSemUso(escolhidas);
  // The second side's heuristic, where its strategy takes one.
  $("#heuristica-2").disabled = !usaHeuristica($("#estrategia-2").value);
  $("#heuristica-2").closest("label").hidden = $("#estrategia-2").value === "";
}

// A search's control that none of the strategies chosen uses is disabled, and a note says why.
function desativaOsSemUso(escolhidas) {
  const dasEstrategias = descricao.opcoes.filter((o) => o.grupo === "busca"
    && descricao.estrategias.some((e) => e.opcoes.includes(o.nome)));
  const semUso = dasEstrategias.filter((o) => !escolhidas.some((e) => e.opcoes.includes(o.nome)));
  for (const opcao of dasEstrategias) {
    $("#" + opcao.nome.slice(2)).disabled = semUso.includes(opcao);
  }
  const nota = $("#sobre-desativados");
  nota.hidden = semUso.length === 0;
  nota.textContent = semUso.length === 0 ? "" : t("pagina.desativados", {
    campos: semUso.map((o) => `«${o.rotulo}»`).join(", "),
    estrategias: escolhidas.length === 2 ? t("lista.e", { a: escolhidas[0].titulo, b: escolhidas[1].titulo }) : escolhidas[0].titulo,
  });
}

// Whether an option (by the problems it belongs to, null for all) is of the problem chosen.
export const daFamilia = (familias) => !familias || familias.includes(familiaEscolhida());

// Only the chosen problem's controls show, and only the choices of it (heuristics, costs, orders); a
// choice of another problem gives way to the problem's own default. `novo`: the problem was just
// chosen, and its heuristic becomes its default.
export function mostraOpcoesDaFamilia(novo) {
  for (const c of campos) {
    if (c.familias) {
      $("#" + c.id).closest("label").hidden = !daFamilia(c.familias);
      // Its note goes with it.
      const nota = $(`#sobre-${c.id}`);
      if (nota) {
        nota.hidden = !daFamilia(c.familias);
      }
    }
  }
  const problema = descricao.problemas.find((p) => p.id === familiaEscolhida());
  for (const [id, lista] of [["heuristica", "heuristicas"], ["heuristica-2", "heuristicas"], ["custo", "custos"],
    ["ordem", "ordens"]]) {
    const controle = $("#" + id);
    for (const item of controle.options) {
      const escolha = descricao[lista].find((x) => x.id === item.value);
      item.hidden = item.disabled = Boolean(escolha?.familias) && !daFamilia(escolha.familias);
    }
    const visiveis = [...controle.options].filter((o) => !o.hidden);
    const semEscolha = !controle.selectedOptions[0] || controle.selectedOptions[0].hidden;
    if (semEscolha || (novo && lista === "heuristicas")) {
      controle.value = lista === "heuristicas" ? problema.heuristica : visiveis[0]?.value ?? "";
    }
  }
  $("#grupo-grafo").hidden = familiaEscolhida() !== "grafo";
  escreveOProblema();
  mostraOGrafo();
  mostraTemposDoRemo();
  explicaEscolhas();
}

// A value of a fault as the page names it: an option by its control's label, in the view on screen; a
// view by its tab's title; a list item by item.
function naPagina(valor) {
  return valor.split(", ").map((item) => {
    const controle = campos.find((c) => c.opcao === item && (!c.vista || c.vista === vistaAtual));
    if (controle) {
      return `«${rotulo(controle)}»`;
    }
    const vista = descricao.vistas.find((v) => (v.opcao ?? v.id) === item && v.aba);
    return vista ? `«${vista.titulo}»` : item;
  }).join(", ");
}

// What the engine refused, as data, in the page's words: the text, and the controls it is about.
export function textoDaFalha(falha) {
  const valores = Object.fromEntries(Object.entries(falha.valores).map(([nome, v]) => [nome, naPagina(v)]));
  if (falha.codigo.startsWith("grafo.")) {
    valores.arquivo = t("pagina.grafo.no_erro");
  }
  let texto = t("erro." + falha.codigo, valores);
  // A graph with more than one bad line: the first is told, and how many more there are.
  if (valores.outras && valores.outras !== "0") {
    texto += t(valores.outras === "1" ? "erro.outras_linhas.1" : "erro.outras_linhas.n", { outras: valores.outras });
  }
  return texto.charAt(0).toUpperCase() + texto.slice(1);
}

// A refused control is marked invalid and described by the message too, so that a screen reader
// reads the message on reaching it.
export function limpaErro() {
  $("#erro").textContent = "";
  // The graph's text stays invalid while it has bad lines of its own.
  if ($("#grafo-erro")?.childElementCount > 0) {
    $("#grafo-texto").setAttribute("aria-invalid", "true");
  } else {
    $("#grafo-texto")?.removeAttribute("aria-invalid");
  }
  for (const c of campos) {
    const controle = $("#" + c.id);
    controle.removeAttribute("aria-invalid");
    const descrito = (controle.getAttribute("aria-describedby") ?? "").split(" ").filter((id) => id !== "" && id !== "erro");
    if (descrito.length > 0) {
      controle.setAttribute("aria-describedby", descrito.join(" "));
    } else {
      controle.removeAttribute("aria-describedby");
    }
  }
}

export function mostraErro(falha) {
  $("#erro").textContent = textoDaFalha(falha);
  if (falha.campos.includes("--arquivo")) {
    $("#grafo-texto").setAttribute("aria-invalid", "true");
  }
  for (const opcao of falha.campos) {
    const c = campos.find((x) => x.opcao === opcao && (!x.vista || x.vista === vistaAtual));
    if (c) {
      const controle = $("#" + c.id);
      controle.setAttribute("aria-invalid", "true");
      controle.setAttribute("aria-describedby", ((controle.getAttribute("aria-describedby") ?? "") + " erro").trim());
    }
  }
}

// The options of the puzzle (those the view takes, all of them by default), then those of the searches.
// Those of another problem stay out, and so does an option left empty that has no default.
export function opcoesDoProblema(vista = null) {
  const aceitas = vista ? descricao.vistas.find((v) => v.id === vista).opcoes : null;
  return [...descricao.opcoes.filter((o) => o.grupo === "problema" && (!aceitas || aceitas.includes(o.nome)))
    .filter((o) => daFamilia(o.familias) && !(o.padrao === null && valor(o.nome.slice(2)) === ""))
    .flatMap((o) => [o.nome, valor(o.nome.slice(2))]), ...(!aceitas || aceitas.includes("--arquivo") ? opcoesDoGrafo() : [])];
}
// A search's option goes only to views that run a strategy that takes it (every strategy when none
// are named), and that take it themselves (a view named by `vista`), and only when it has a value.
export function opcoesDasBuscas(letras = null, vista = null) {
  const nomeadas = letras === null ? descricao.estrategias
    : descricao.estrategias.filter((e) => letras.split(",").includes(e.id));
  const aceitas = vista ? descricao.vistas.find((v) => v.id === vista).opcoes : null;
  return descricao.opcoes.filter((o) => o.grupo === "busca" && nomeadas.some((e) => e.opcoes.includes(o.nome)))
    .filter((o) => !aceitas || aceitas.includes(o.nome))
    .filter((o) => valor(o.nome.slice(2)) !== "")
    .flatMap((o) => [o.nome, valor(o.nome.slice(2))]);
}
export function opcoesDaPagina() {
  const opcoes = ["--html", estrategiasDaPagina(), ...opcoesDoProblema(), ...opcoesDasBuscas(valor("estrategia"))];
  if (valor("profundidade") !== "") {
    opcoes.push("--profundidade", valor("profundidade"));
  }
  return opcoes;
}

// The address: the configuration, the view and the step, so that a link opens the same moment.
export let passoAtual = 0;
export let embutida = false;  // embutir=1: the replay alone, for a frame in another page
export let modoExercicio = false;  // modo=exercicio: the replay as exercises, its answers hidden until given
// Homework: a link with modo=exercicio, which the student cannot undo: no form, no box and no search.
export let tarefa = false;
export let comPergunta = false;  // pergunta=1: the replay opens with its quiz on
// Whether the link carries the language: only once one has been asked for, by the switch or by the link
// that opened the page; otherwise whoever opens it reads the page in their browser's language.
let idiomaNoLink = false;
export const pedeIdiomaNoLink = () => { idiomaNoLink = true; };
export let vistaAtual = "passos";
// The step and the view the address writes, as the replay and the tabs move them.
export const mudaPassoAtual = (k) => { passoAtual = k; };
export const mudaVistaAtual = (nome) => { vistaAtual = nome; };
let enderecoEscrito = "";
const semPasso = (endereco) => endereco.replace(/&passo=\d+$/, "");

// The lecturer's mode: its box, and the results that would give the answers away, hidden.
export function poeModoExercicio(ligado) {
  modoExercicio = ligado;
  $("#modo-exercicio").checked = ligado;
  document.body.classList.toggle("modo-exercicio", ligado);
}

// Homework from a link: the form, the box of the mode and the search hidden, and the form's controls
// disabled, so that nothing the student can reach takes the exercises away.
function poeTarefa(ligada) {
  tarefa = ligada;
  document.body.classList.toggle("tarefa", ligada);
  for (const controle of document.querySelectorAll("#configuracao fieldset, #buscar, #modo-exercicio")) {
    controle.disabled = ligada;
  }
}

export function escreveEndereco(empilha = false) {
  const partes = [];
  for (const c of campos) {
    if ((c.vista && c.vista !== vistaAtual) || !daFamilia(c.familias)) {
      continue;
    }
    const v = valor(c.id);
    // The second side's heuristic, where it has one.
    if (c.id === "heuristica-2" && !usaHeuristica($("#estrategia-2").value)) {
      continue;
    }
    // The crossing needs no key: a link of before there were other problems reads the same.
    if (c.id === "problema" && v === "travessia") {
      continue;
    }
    if (v !== "" || c.id === "estrategia") {
      partes.push(`${c.chave}=${encodeURIComponent(v).replace(/%2C/g, ",").replace(/%3A/g, ":")}`);
    }
  }
  if (familiaEscolhida() === "grafo" && grafoNoEndereco.texto === $("#grafo-texto").value && grafoCabeNoEndereco()) {
    partes.push(`g=${grafoNoEndereco.codigo}`);
  }
  if (idiomaNoLink) {
    partes.push(`lang=${idioma}`);
  }
  if (embutida) {
    partes.push("embutir=1");
  }
  if (modoExercicio) {
    partes.push("modo=exercicio");
  }
  if (comPergunta) {
    partes.push("pergunta=1");
  }
  if (vistaAtual !== "passos") {
    partes.push(`vista=${vistaAtual}`);
  } else {
    partes.push(`passo=${passoAtual}`);
  }
  const fragmento = "#" + partes.join("&");
  // A configuration the user chose gets its own entry in the history; anything else replaces the entry
  // it is on.
  if (empilha && semPasso(location.hash) !== semPasso(fragmento)) {
    history.pushState(null, "", fragmento);
  } else if (location.hash !== fragmento) {
    history.replaceState(null, "", fragmento);
  }
  enderecoEscrito = location.hash;
}

// A step taken in the replay moves the step of the address, and nothing else: the controls may hold
// values not run yet. An address that is no longer the one written (Back, Forward, a link pasted) is of
// a configuration about to run, and is left to it.
export function escrevePasso() {
  if (location.hash !== enderecoEscrito || semPasso(enderecoEscrito) === enderecoEscrito) {
    return;
  }
  history.replaceState(null, "", `${semPasso(enderecoEscrito)}&passo=${passoAtual}`);
  enderecoEscrito = location.hash;
}

// The rule each field's value in an address must follow before it reaches the engine: a whole number
// (negative only for the limit), one of the field's choices, or one or two strategies. The engine checks
// the ranges, as it does for the form.
function poeNoCampo(c, v) {
  const recusa = (regra) => t("pagina.endereco.valor_invalido", { campo: rotulo(c), valor: v, regra });
  if (c.id === "estrategia") {
    const letras = v.split(",").map((x) => x.trim().toUpperCase());
    const conhecida = (x) => descricao.estrategias.some((e) => e.id === x);
    if (letras.length > 2 || !letras.every(conhecida)) {
      return recusa(t("pagina.regra.estrategias", { letras: descricao.estrategias.map((e) => e.id).join(", ") }));
    }
    $("#estrategia").value = letras[0];
    $("#estrategia-2").value = letras[1] ?? "";
    explicaEscolhas();
    return null;
  }
  const controle = $("#" + c.id);
  const remo = c.id === "custo" ? /^remo:(\d{1,11}):(\d{1,11})$/.exec(v) : null;
  if (remo) {
    controle.value = "remo";
    $("#custo-m").value = remo[1];
    $("#custo-c").value = remo[2];
    mostraTemposDoRemo();
    return null;
  }
  if (controle.tagName === "SELECT") {
    if (![...controle.options].some((o) => o.value === v)) {
      return recusa(t("pagina.regra.escolha", { validas: [...controle.options].map((o) => o.value).filter((x) => x !== "").join(", ") }));
    }
  } else if (c.lista) {
    if (!(c.vazio ? /^(\d{1,4}(,\d{1,4}){0,24})?$/ : /^\d{1,4}(,\d{1,4}){0,24}$/).test(v)) {
      return recusa(t("pagina.regra.lista"));
    }
  } else if (c.decimais > 0) {
    if (!new RegExp(`^\\d{1,11}(\\.\\d{1,${c.decimais}})?$`).test(v)) {
      return recusa(t("pagina.regra.decimal", { decimais: c.decimais }));
    }
  } else if (!(c.id === "limite" ? /^-?\d{1,11}$/ : c.id === "profundidade" ? /^(\d{1,11})?$/ : /^\d{1,11}$/).test(v)) {
    return recusa(t(c.id === "limite" ? "pagina.regra.inteiro" : "pagina.regra.natural"));
  }
  controle.value = v;
  if (c.id === "custo") {
    mostraTemposDoRemo();
  }
  explicaEscolhas();
  return null;
}

// Fills the controls from the address; returns the step it asks for, or a message for what it
// cannot take (then nothing runs). The views' tabs and the choice of a view and of a language are the
// page's own (explorador.js), which hands them in.
export function leEndereco({ abas, escolheVista, trocaIdioma }) {
  const texto = location.hash.replace(/^#/, "");
  if (texto === "") {
    return { passo: 0 };
  }
  // What the link leaves out takes its default value.
  for (const controle of document.querySelectorAll("#configuracao select:not(#idioma), #configuracao input, .faixa input")) {
    if (controle.tagName === "SELECT") {
      controle.value = ([...controle.options].find((o) => o.defaultSelected) ?? controle.options[0]).value;
    } else {
      controle.value = controle.defaultValue;
    }
  }
  escolheVista("passos", false);
  mostraTemposDoRemo();
  poeModoExercicio(false);
  poeTarefa(false);
  comPergunta = false;
  idiomaNoLink = false;
  let passo = 0;
  const lidas = new Set();
  for (const parte of texto.split("&")) {
    const igual = parte.indexOf("=");
    const chave = igual < 0 ? parte : parte.slice(0, igual);
    // A key given twice has no one meaning: the link is refused rather than one value taken silently.
    if (lidas.has(chave)) {
      return { erro: t("pagina.endereco.repetida", { chave }) };
    }
    lidas.add(chave);
    let v;
    try {
      v = igual < 0 ? "" : decodeURIComponent(parte.slice(igual + 1));
    } catch {
      return { erro: t("pagina.endereco.mal_escrito", { chave }) };
    }
    if (chave === "g") {
      continue;  // the graph's text, read before
    }
    // Embedded in a slide or a course page: the replay and its steps alone.
    if (chave === "embutir") {
      if (v !== "1") {
        return { erro: t("pagina.endereco.embutir", { valor: v }) };
      }
      embutida = true;
      document.body.classList.add("embutido");
      continue;
    }
    // A lecturer's link: the replay poses exercises and shows no answer before it is given.
    if (chave === "modo") {
      if (v !== "exercicio") {
        return { erro: t("pagina.endereco.modo", { valor: v }) };
      }
      poeModoExercicio(true);
      poeTarefa(true);
      continue;
    }
    // The quiz on from the start: embedded, the replay shows it only when asked for.
    if (chave === "pergunta") {
      if (v !== "1") {
        return { erro: t("pagina.endereco.pergunta", { valor: v }) };
      }
      comPergunta = true;
      continue;
    }
    if (chave === "passo") {
      if (!/^\d{1,9}$/.test(v)) {
        return { erro: t("pagina.endereco.passo", { valor: v }) };
      }
      passo = Number(v);
    } else if (chave === "vista") {
      if (!abas.some((aba) => aba.dataset.vista === v)) {
        return { erro: t("pagina.endereco.vista", { valor: v, validas: abas.map((aba) => aba.dataset.vista).join(", ") }) };
      }
      escolheVista(v, false);
    } else if (chave === "lang") {
      if (!(v in catalogos)) {
        return { erro: t("pagina.endereco.idioma", { valor: v, validas: Object.keys(catalogos).join(", ") }) };
      }
      if (v !== idioma) {
        trocaIdioma(v);
      }
      idiomaNoLink = true;
    } else {
      const c = campos.find((x) => x.chave === chave);
      if (!c) {
        return { erro: t("pagina.endereco.campo", { chave }) };
      }
      const recusa = poeNoCampo(c, v);
      if (recusa) {
        return { erro: recusa, campo: c };
      }
    }
  }
  // Exercises are posed in the step-by-step view alone: the other views, with their tabs, would give
  // the answers away.
  if (modoExercicio) {
    escolheVista("passos", false);
  }
  // A link that names no strategy runs what its problem runs when none is named.
  if (!lidas.has(campo("estrategia").chave)) {
    poePadroesDoProblema(descricao, familiaEscolhida(), !lidas.has(campo("heuristica").chave),
      !lidas.has(campo("heuristica-2").chave));
  }
  // A link of before each side had its own heuristic: its one heuristic is both sides'.
  if (lidas.has(campo("heuristica").chave) && !lidas.has(campo("heuristica-2").chave)) {
    $("#heuristica-2").value = $("#heuristica").value;
  }
  mostraOpcoesDaFamilia(false);
  return { passo };
}
