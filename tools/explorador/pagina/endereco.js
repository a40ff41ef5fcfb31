// The explorer's page: the address, which holds the configuration, the view and the step.

import { $, catalogos, idioma, t } from "./textos.js";
import { familiaEscolhida } from "./problema_escolhido.js";
import { grafoCabeNoEndereco, grafoNoEndereco } from "./texto_do_grafo.js";
import { poePadroesDoProblema } from "./padroes.js";
import {
  campo, campos, descricao, doProblema, estrategiaDoProblema, explicaEscolhas, mostraOpcoesDaFamilia, mostraTemposDoRemo, problemaLocal, rotulo,
  usaHeuristica, valor,
} from "./controles.js";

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
    if ((c.vista && c.vista !== vistaAtual) || !doProblema(c)) {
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
    // The problem's own strategies: the local ones on a local problem, those that build a path elsewhere.
    const doProblemaEscolhido = descricao.estrategias.filter(estrategiaDoProblema);
    const conhecida = (x) => doProblemaEscolhido.some((e) => e.id === x);
    if (letras.length > 2 || !letras.every(conhecida)) {
      return recusa(t("pagina.regra.estrategias", { letras: doProblemaEscolhido.map((e) => e.id).join(", ") }));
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
    // Up to 64 numbers: N queens' board has one a column.
    if (!(c.vazio ? /^(\d{1,4}(,\d{1,4}){0,63})?$/ : /^\d{1,4}(,\d{1,4}){0,63}$/).test(v)) {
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
  // A local problem's link with no board starts from a board drawn from the seed.
  if (problemaLocal() && !lidas.has(campo("tabuleiro").chave)) {
    $("#tabuleiro").value = "";
  }
  // A link of before each side had its own heuristic: its one heuristic is both sides'.
  if (lidas.has(campo("heuristica").chave) && !lidas.has(campo("heuristica-2").chave)) {
    $("#heuristica-2").value = $("#heuristica").value;
  }
  mostraOpcoesDaFamilia(false);
  return { passo };
}
