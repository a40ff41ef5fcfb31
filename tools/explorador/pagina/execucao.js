// The explorer's page: the worker that runs the engine, and the progress and the cancelling of what it
// runs.

import { $, formatoDeNumero, idioma, t } from "./textos.js";
import { textoDoGrafo } from "./problema_escolhido.js";

// The page carries its scripts as text: the worker's and Graphviz's run in the worker (Graphviz
// handed over once the engine is ready); the charting library runs in the page the first time a
// chart is drawn.
const fonteDoTrabalhador = URL.createObjectURL(new Blob([$("#trabalhador").textContent], { type: "text/javascript" }));
let trabalhador = null;
export let trabalhadorPronto = null;
let proximoId = 1;
const esperando = new Map();  // id -> {resolve, reject}

export class BuscaCancelada extends Error {}

// Gives up waiting for a worker that is being replaced before it was ready: what waited for it is
// cancelled too, instead of waiting forever.
let desisteDoTrabalhador = () => {};

export function iniciaTrabalhador() {
  const este = new Worker(fonteDoTrabalhador);
  trabalhador = este;
  let pronto = false;
  // What a worker already replaced still says (an error raised as it was ended) is of no one's concern.
  const substituido = () => este !== trabalhador;
  trabalhadorPronto = new Promise((resolve, reject) => {
    desisteDoTrabalhador = () => reject(new BuscaCancelada());
    // A worker that fails once it has loaded is replaced, so that the page goes on; one that fails
    // while loading would fail again, and the page says so instead. Whatever was asked of it fails
    // with the message, and the controls come back.
    const falhou = (erro) => {
      if (substituido()) {
        return;
      }
      const mensagem = t("pagina.motor_falhou", { erro: erro || t("pagina.erro_desconhecido") });
      for (const pedido of esperando.values()) {
        pedido.reject(new Error(mensagem));
      }
      esperando.clear();
      reject(new Error(mensagem));
      if (pronto) {
        este.terminate();
        iniciaTrabalhador();
      }
    };
    este.onmessage = ({ data }) => {
      if (substituido()) {
        return;
      }
      if (data.tipo === "pronto") {
        pronto = true;
        este.postMessage({ graphviz: $("#graphviz").textContent });
        resolve(data.descricoes);
      } else if (data.tipo === "falha") {
        reject(new Error(data.mensagem));
      } else if (data.tipo === "progresso") {
        mostraProgresso(data.gerados);
      } else if (data.tipo === "etapa") {
        mostraEtapa(data.texto, data.estrategia);
      } else if (data.tipo === "quebrou") {
        falhou(data.mensagem);
      } else if (data.tipo === "fim") {
        const pedido = esperando.get(data.id);
        esperando.delete(data.id);
        if (pedido) {
          pedido.resolve(data);
        }
      }
    };
    este.onerror = (evento) => {
      evento.preventDefault();
      falhou(evento.message);
    };
  });
  // Nobody may be waiting when a worker is given up on.
  trabalhadorPronto.catch(() => {});
}

// Runs a command line of travessia-compara in the worker, in the page's language: {status, saida,
// erros, falha}, where `falha`, for options it could not use, is the fault as data (its code, the
// options it is about and its values). With `modo` "resume", the figures of the searches a page's
// options name; with "confere", only the check of the options; with "falhasDoGrafo", the bad lines of
// the graph's text, as a JSON list, in `saida` (`opcoes` then holds the name the messages give it).
// The graph's text goes with every command line, which reads it as its standard input.
export async function executa(opcoes, modo = "executa") {
  const deQuem = trabalhador;
  await trabalhadorPronto;
  // A worker replaced while this waited (a search cancelled or taken over) would never answer: a new
  // one is not listening yet, and what is sent to it before then is lost.
  if (trabalhador !== deQuem) {
    throw new BuscaCancelada();
  }
  const id = proximoId++;
  return new Promise((resolve, reject) => {
    esperando.set(id, {
      resolve: (resposta) => resolve({ ...resposta, falha: resposta.falha ? JSON.parse(resposta.falha) : null }),
      reject,
    });
    trabalhador.postMessage({ id, opcoes: [...opcoes, "--idioma", idioma], modo, grafo: textoDoGrafo() });
  });
}

// Stops whatever the worker is doing: a new worker takes its place.
export function cancela() {
  desisteDoTrabalhador();
  trabalhador.terminate();
  for (const pedido of esperando.values()) {
    pedido.reject(new BuscaCancelada());
  }
  esperando.clear();
  iniciaTrabalhador();
}

// Progress and cancelling. The progress line says what runs and how far it has gone; a screen reader
// hears it at most once every two seconds (from #anuncio), and the end of the work once.

const progresso = $("#progresso");
const anuncio = $("#anuncio");
export const botaoCancelar = $("#cancelar");
let relogioDoProgresso = null;
export let trabalhando = false;
let etapa = "";
let ultimoAnuncio = 0;

export function anuncia(texto, sempre = false) {
  const agora = performance.now();
  if (sempre || agora - ultimoAnuncio >= 2000) {
    ultimoAnuncio = agora;
    anuncio.textContent = texto;
  }
}

function escreveProgresso() {
  const gerados = Number(progresso.dataset.gerados ?? 0);
  const valores = { etapa, gerados: formatoDeNumero.format(gerados) };
  const texto = t(etapa ? "pagina.progresso_etapa" : "pagina.progresso", valores);
  progresso.textContent = texto;
  if (!progresso.hidden) {
    anuncia(texto);
  }
}

function mostraProgresso(gerados) {
  progresso.dataset.gerados = String(gerados);
  escreveProgresso();
}

// The engine's words for what runs ("tabela: largura, medição 3 de até 5"), and the letter of the
// strategy that runs.
function mostraEtapa(texto, estrategia) {
  etapa = texto;
  progresso.dataset.estrategia = estrategia;
  escreveProgresso();
}

// Runs `trabalho` with the page's progress shown from half a second on, and a way to cancel it.
export async function comProgresso(trabalho) {
  trabalhando = true;
  // Marked, not disabled: a disabled button would drop the keyboard's focus to the page's body.
  $("#buscar").setAttribute("aria-disabled", "true");
  progresso.dataset.gerados = "0";
  etapa = "";
  progresso.textContent = t("pagina.buscando");
  relogioDoProgresso = setTimeout(() => {
    progresso.hidden = false;
    botaoCancelar.hidden = false;
    anuncia(progresso.textContent, true);
  }, 500);
  try {
    return await trabalho();
  } finally {
    clearTimeout(relogioDoProgresso);
    trabalhando = false;
    $("#buscar").removeAttribute("aria-disabled");
    progresso.hidden = true;
    botaoCancelar.hidden = true;
    delete progresso.dataset.gerados;
    delete progresso.dataset.estrategia;
  }
}
