// The explorer's page: the controls, built from the engine's description of itself, and the command
// lines they give.

import { $, elemento, idioma, t } from "./textos.js";
import { familiaEscolhida, opcoesDoGrafo } from "./problema_escolhido.js";
import { montaGrafo, mostraOGrafo } from "./texto_do_grafo.js";
import { camposDaDescricao, eLista, ordemNoEndereco } from "./descricao.js";
import { escreveTetoDaPagina, poePadroesDoProblema } from "./padroes.js";

// The engine's description of itself (travessia-compara --descreve), in each language: its
// strategies, heuristics, checks, views and options. The controls and the tabs are built from it.
let descricoes = null;
export let descricao = null;

// Each control: the option of travessia-compara it gives, its key in the address, and the view it
// belongs to when it is one view's alone.
export const campos = [];
export const campo = (id) => campos.find((c) => c.id === id);
// The strategies chosen, as the engine and the address take them: "A", or "A,L" for two side by side.
const estrategiasEscolhidas = () => [$("#estrategia").value, $("#estrategia-2").value].filter((x) => x !== "").join(",");
// Whether the strategy of letter `id` takes a heuristic.
export const usaHeuristica = (id) => Boolean(descricao.estrategias.find((e) => e.id === id)?.opcoes.includes("--heuristica"));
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
export function mostraTemposDoRemo() {
  $("#custo-remo").hidden = $("#custo").value !== "remo" || !daFamilia(["travessia"]);
}
export const letraDoCsv = {};
// Whether the problem chosen is one that the local strategies climb (N queens): its views are the table
// and the steps of one strategy, and its strategies are the local ones alone.
export const problemaLocal = () => Boolean(descricao.problemas.find((p) => p.id === familiaEscolhida())?.local);
export const estrategiaDoProblema = (e) => (e.tipo === "local") === problemaLocal();
// Whether a control shows for the problem chosen: on a local problem, the problem and the options of that
// problem alone (an option of every problem is of the searches that build a path); on any other, the
// options of the problem that its step-by-step view takes, and the ranges of the views.
export function doProblema(c) {
  if (c.id === "estrategia") {
    return true;
  }
  if (problemaLocal()) {
    return c.id === "problema" || Boolean(c.familias?.includes(familiaEscolhida()));
  }
  return Boolean(c.vista) || (daFamilia(c.familias) && descricao.vistas.find((v) => v.id === "html").opcoes.includes(c.opcao));
}
// A local problem's board may be left empty: its start is then drawn from the seed.
const vazioNoProblema = (o) => o.nome === "--tabuleiro" && problemaLocal();
export const nomeDaHeuristica = (id) => descricao.heuristicas.find((h) => h.id === id)?.nome ?? id;

// The name a person reads for a control, in the language chosen.
export function rotulo(c) {
  if (c.id === "estrategia") {
    return t("pagina.estrategia");
  }
  if (c.id === "heuristica-2") {
    return t("pagina.heuristica_2");
  }
  if (c.id === "tabuleiro" && problemaLocal()) {
    return t("pagina.local.tabuleiro");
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
  escreveOTabuleiro();
  explicaEscolhas();
}

// The board's label, and on a local problem, where it may be left empty, what an empty board means.
function escreveOTabuleiro() {
  $("#tabuleiro").placeholder = problemaLocal() ? t("pagina.local.tabuleiro_sorteado") : "";
  $('.rotulo[data-campo="tabuleiro"]').textContent = rotulo(campo("tabuleiro"));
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
  $("#heuristica-2").closest("label").hidden = $("#estrategia-2").value === "" || !doProblema(campo("heuristica-2"));
}

// A search's control that none of the strategies chosen uses is disabled, and a note says why.
function desativaOsSemUso(escolhidas) {
  const dasEstrategias = descricao.opcoes.filter((o) => o.grupo === "busca" && doProblema(campo(o.nome.slice(2)))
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
let familiaMostrada = null;
export function mostraOpcoesDaFamilia(novo) {
  for (const c of campos.filter((x) => !x.vista)) {
    $("#" + c.id).closest("label").hidden = !doProblema(c);
    // Its note goes with it.
    const nota = $(`#sobre-${c.id}`);
    if (nota) {
      nota.hidden = !doProblema(c);
    }
  }
  for (const faixa of document.querySelectorAll(".faixa")) {
    faixa.hidden = problemaLocal();
  }
  $("#teto-da-pagina").hidden = problemaLocal();
  // Only the problem's own strategies; a problem picked sets its own (poePadroesDoProblema).
  for (const id of ["estrategia", "estrategia-2"]) {
    for (const item of $("#" + id).options) {
      const estrategia = descricao.estrategias.find((e) => e.id === item.value);
      item.hidden = item.disabled = Boolean(estrategia) && !estrategiaDoProblema(estrategia);
    }
  }
  // The board of a local problem is of another kind than the sliding puzzle's: going from one to the
  // other, it takes the new problem's default (for N queens, none: a board drawn from the seed).
  const eraLocal = familiaMostrada !== null && Boolean(descricao.problemas.find((p) => p.id === familiaMostrada)?.local);
  if (novo && eraLocal !== problemaLocal()) {
    $("#tabuleiro").value = problemaLocal() ? "" : $("#tabuleiro").defaultValue;
  }
  familiaMostrada = familiaEscolhida();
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
  escreveOTabuleiro();
  mostraOGrafo();
  mostraTemposDoRemo();
  explicaEscolhas();
}

// The command line of the view `id` of the description, from the controls: the view's own option (with
// `valor`, where it takes one), then each option of the form the view takes. A problem's option goes
// when it is of the problem chosen and has a value or a default; a search's option goes when it has a
// value and one of the strategies run takes it (`letras`; every strategy when none are named), or no
// strategy does (the view's own, as the depth of the step-by-step view's tree); the ends of the view's
// range, from its tab; the graph's text, as standard input, where the view reads a file.
export function linhaDeComando(id, { valor: valorDaVista = null, letras = null } = {}) {
  const vista = descricao.vistas.find((v) => v.id === id);
  const aceita = (o) => vista.opcoes.includes(o.nome);
  const nomeadas = letras === null ? descricao.estrategias
    : descricao.estrategias.filter((e) => letras.split(",").includes(e.id));
  const dasEstrategias = (o) => descricao.estrategias.some((e) => e.opcoes.includes(o.nome));
  const naForma = (o) => o.grupo && doProblema(campo(o.nome.slice(2)));
  const vai = (o) => (o.grupo === "problema"
    ? naForma(o) && !(valor(o.nome.slice(2)) === "" && (o.padrao === null || vazioNoProblema(o)))
    : o.grupo === "busca" && naForma(o) && valor(o.nome.slice(2)) !== ""
      && (!dasEstrategias(o) || nomeadas.some((e) => e.opcoes.includes(o.nome))));
  const opcoes = [...(vista.opcao ? [vista.opcao] : []), ...(valorDaVista !== null ? [valorDaVista] : []),
    ...descricao.opcoes.filter((o) => aceita(o) && vai(o)).flatMap((o) => [o.nome, valor(o.nome.slice(2))])];
  if (vista.faixa && vista.aba) {
    opcoes.push("--de", valor(`${vista.aba}-de`), "--ate", valor(`${vista.aba}-ate`));
  }
  if (vista.opcoes.includes("--arquivo")) {
    opcoes.push(...opcoesDoGrafo());
  }
  return opcoes;
}
// The step-by-step view's command line, which every search checks its options with first; on a local
// problem, whose steps are of one strategy at a time, the table's of the strategies chosen.
export const opcoesDaPagina = () => (problemaLocal()
  ? [...linhaDeComando("tabela", { letras: valor("estrategia") }), "--estrategias", valor("estrategia")]
  : linhaDeComando("html", { valor: estrategiasDaPagina(), letras: valor("estrategia") }));

