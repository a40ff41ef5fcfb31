// The replay: exercises on the first side, posed at the step shown. Four kinds: the order of
// the next k nodes taken, the frontier after the next step, a node's g, h or f, and the plan returned.
// Each is graded against the record (correcao.js); the first wrong answer gets a hint that names the
// rule deciding it, the second a hint that says more, the third gets the answer. In the lecturer's
// mode (modo=exercicio) the replay goes no further than what has been answered, and the state's
// picture and the state graph wait for the answer.

import { $, estadoEscrito, numero, plural, textoDe, ultimo } from "./dados.js";
import { caixaPergunta } from "./pergunta.js";
import { corrigeLista, corrigeNumero } from "./correcao.js";
import { lados, mostra, para, passo } from "./andamento.js";

const caixaExercicios = $("#caixa-exercicio");
const secaoExercicio = $("#exercicio");
const tipoExercicio = $("#exercicio-tipo");
const quantosExercicio = $("#exercicio-k");
const valorExercicio = $("#exercicio-valor");
const perguntaExercicio = $("#exercicio-pergunta");
const formatoExercicio = $("#exercicio-formato");
const respostaExercicio = $("#exercicio-resposta");
const conferirExercicio = $("#exercicio-conferir");
const retornoExercicio = $("#exercicio-retorno");
const seguirExercicio = $("#exercicio-seguir");
const placarExercicio = $("#exercicio-placar");
const kMaisQuantos = 10;
const kErradasAteAResposta = 3;
const kNosDaFronteiraNoRegistro = 8;

export let exercicio = null;
export let modoExercicio = false;
// The lecturer's mode: the last step the replay may show, moved on by each exercise answered.
export let liberado = Infinity;
// Whether commas separate the items of a list typed, as semicolons do: only where no state of the
// first side, as the tree writes it, holds a comma of its own.
let virgulaSepara = false;

// g, h or f of node j of a side, or null where the side has none.
function valorDoNo(lado, j, valor) {
  if (valor === "g") {
    return lado.g ? lado.g[j] : null;
  }
  if (valor === "h") {
    return lado.h ? lado.h[j] : null;
  }
  if (lado.chave && lado.chave[j] !== null) {
    return lado.chave[j];
  }
  return lado.g && lado.h ? lado.g[j] + lado.h[j] : null;
}

// The values a side's nodes carry that an exercise may ask for: those its tree shows, or g alone.
export function valoresDoLado(lado) {
  const mostrados = lado.numeros.filter((v) => ["g", "h", "f"].includes(v));
  return mostrados.length > 0 ? mostrados : lado.g ? ["g"] : [];
}

// The rule that decides the order of the nodes, in words, with the depth limit where there is one, and
// the runs that start within steps de..ate.
function dicaDaOrdem(lado, de, ate) {
  const frases = [textoDe("replay.exercicio.dica.regra", { busca: lado.dados.titulo, regra: lado.dados.regra })];
  if (lado.dados.limite !== undefined) {
    frases.push(textoDe("replay.exercicio.dica.limite", { limite: lado.dados.limite }));
  }
  for (const rodada of lado.dados.rodadas) {
    if (rodada.limite !== null && rodada.inicio + 1 >= de && rodada.inicio + 1 <= ate) {
      frases.push(textoDe(lado.numeros.includes("limite") ? "replay.exercicio.dica.rodada_f" : "replay.exercicio.dica.rodada",
        { k: rodada.inicio + 1, limite: rodada.limite }));
    }
  }
  return frases.join(" ");
}

// The plan a side returns, from the start to the goal: bidirectional search's two halves joined at the
// state where they met.
function planoDoLado(lado) {
  const nos = lado.dados.caminho.map(lado.posicao).filter((j) => j >= 0);
  const ida = nos.filter((j) => !lado.volta[j]).map((j) => estadoEscrito(lado.estado[j]));
  const volta = nos.filter((j) => lado.volta[j]).map((j) => estadoEscrito(lado.estado[j])).reverse();
  if (ida.length > 0 && volta.length > 0 && ida[ida.length - 1] === volta[0]) {
    volta.shift();
  }
  return [...ida, ...volta];
}

// The exercise of kind `tipo` on `lado` at step s (the replay showing the state after step s), with
// `opcoes` {k, valor}: its question, the answer expected (a list of states or a number), its hint, and
// how many steps the replay may go on once it is answered. An exercise that cannot be posed there says
// why in `indisponivel`.
export function montaExercicio(lado, tipo, s, opcoes) {
  const total = lado.dados.passos;
  const etapas = lado.dados.etapas;
  const base = { tipo, passo: s, valor: opcoes.valor, certas: 0, erradas: 0, respondido: false };
  const indisponivel = (chave, valores = {}) => ({ ...base, indisponivel: textoDe(chave, { passos: total, ...valores }) });
  if (tipo === "plano") {
    if (lado.dados.total > total) {
      return indisponivel("replay.exercicio.sem.plano", { total: lado.dados.total });
    }
    const esperado = lado.dados.achou ? planoDoLado(lado) : [textoDe("replay.exercicio.nenhum")];
    return {
      ...base, lista: true, esperado, avanco: total - s,
      pergunta: textoDe("replay.exercicio.pergunta.plano", { nenhum: textoDe("replay.exercicio.nenhum") }),
      dica: textoDe("replay.exercicio.dica.plano", { regra: dicaDaOrdem(lado, 1, total) }),
    };
  }
  if (s >= total) {
    return indisponivel("replay.exercicio.sem.fim");
  }
  const k = s + 1;
  if (tipo === "proximos") {
    const ate = Math.min(s + opcoes.k, total);
    const esperado = etapas.slice(k, ate + 1).map((f) => f.e);
    const pergunta = textoDe(ate === k ? "replay.exercicio.pergunta.proximos.1" : "replay.exercicio.pergunta.proximos.n", { de: k, ate })
      + (ate < s + opcoes.k ? " " + textoDe("replay.exercicio.termina", { passos: total }) : "");
    return { ...base, lista: true, esperado, avanco: ate - s, pergunta, dica: dicaDaOrdem(lado, k, ate) };
  }
  if (tipo === "fronteira") {
    const ids = etapas[k].f;
    const esperado = [];
    for (const id of ids) {
      const j = lado.posicao(id);
      if (j < 0) {
        break;
      }
      esperado.push(estadoEscrito(lado.estado[j]));
    }
    if (ids.length > 0 && esperado.length === 0) {
      return indisponivel("replay.exercicio.sem.cortado", { k });
    }
    // The record keeps the frontier's first 8 nodes: a longer frontier is asked for by its head.
    const inteira = ids.length < kNosDaFronteiraNoRegistro && esperado.length === ids.length;
    const pergunta = textoDe(inteira ? "replay.exercicio.pergunta.fronteira" : "replay.exercicio.pergunta.fronteira_primeiros",
      { k, n: esperado.length, vazia: textoDe("replay.exercicio.vazia") });
    return {
      ...base, lista: true, esperado: ids.length === 0 ? [textoDe("replay.exercicio.vazia")] : esperado, avanco: 1, pergunta,
      dica: dicaDaOrdem(lado, k, k + 1),
    };
  }
  // A value: of the first child the node taken at step k put on the frontier, or of that node itself.
  const tomado = lado.posicao(etapas[k].no);
  const filho = tomado < 0 ? undefined : lado.filhos[tomado].find((c) => lado.descarte[c] === 0);
  const no = filho ?? tomado;
  const esperado = no >= 0 ? valorDoNo(lado, no, opcoes.valor)
    : opcoes.valor === "g" ? etapas[k].c : opcoes.valor === "f" ? etapas[k].k : null;
  if (esperado === null || esperado === undefined) {
    return indisponivel("replay.exercicio.sem.valor", { valor: opcoes.valor });
  }
  const pergunta = filho !== undefined
    ? textoDe("replay.exercicio.pergunta.numero", { k, pai: etapas[k].e, estado: estadoEscrito(lado.estado[filho]), valor: opcoes.valor })
    : textoDe("replay.exercicio.pergunta.numero_tomado", { k, estado: etapas[k].e, valor: opcoes.valor });
  return {
    ...base, lista: false, esperado, avanco: 1, pergunta,
    dica: textoDe(`replay.exercicio.dica.${opcoes.valor}`, { regra: lado.dados.regra }),
    maisDica: no >= 0 ? maisDoValor(lado, no, opcoes.valor) : "",
  };
}

// What the second hint on a node's value adds to the first: the parts the value is made of, or, for h,
// another state's h to compare with; nothing where the side lacks them.
function maisDoValor(lado, j, valor) {
  const estado = estadoEscrito(lado.estado[j]);
  const pai = lado.pai[j];
  if (valor === "g" && lado.g && pai >= 0) {
    return textoDe("replay.exercicio.mais.g", {
      pai: estadoEscrito(lado.estado[pai]), estado, g: numero(lado.g[pai]), custo: numero(lado.g[j] - lado.g[pai]),
    });
  }
  if (valor === "h" && lado.h && pai >= 0) {
    return textoDe("replay.exercicio.mais.h", { pai: estadoEscrito(lado.estado[pai]), h: numero(lado.h[pai]) });
  }
  if (valor === "f" && lado.g && lado.h) {
    return textoDe("replay.exercicio.mais.f", { estado, g: numero(lado.g[j]), h: numero(lado.h[j]) });
  }
  return "";
}

// What the second hint on a list adds to the first: the item expected where the answer went wrong.
const maisDaLista = (ex, posicao) => (posicao < ex.esperado.length
  ? textoDe("replay.exercicio.mais.item", { n: posicao + 1, estado: ex.esperado[posicao] }) : "");

// The answer of an exercise as the key writes it.
export function respostaEscrita(ex) {
  return ex.lista ? ex.esperado.join("; ") : numero(ex.esperado);
}

// The score of the exercise posed: each new one starts at none right and none wrong.
function mostraPlacar() {
  const placar = { certas: exercicio?.certas ?? 0, erradas: exercicio?.erradas ?? 0 };
  secaoExercicio.dataset.certas = String(placar.certas);
  secaoExercicio.dataset.erradas = String(placar.erradas);
  placarExercicio.textContent = textoDe("replay.exercicio.placar", {
    certas: plural(placar.certas, "replay.exercicio.certas"), erradas: plural(placar.erradas, "replay.exercicio.erradas"),
  });
}

// Whether the state's picture and what lies beyond the step wait for an answer.
function exercicioPendente() {
  return modoExercicio && exercicio !== null && !exercicio.respondido && exercicio.indisponivel === undefined;
}

function mostraEstadoDoExercicio() {
  document.body.classList.toggle("exercicio-pendente", exercicioPendente());
  const pode = exercicio !== null && exercicio.indisponivel === undefined && !exercicio.respondido;
  respostaExercicio.disabled = !pode;
  conferirExercicio.disabled = !pode;
  const seguirAte = exercicio && exercicio.respondido ? Math.min(exercicio.passo + exercicio.avanco, ultimo) : passo;
  seguirExercicio.hidden = seguirAte <= passo;
  seguirExercicio.textContent = textoDe("replay.exercicio.seguir", { k: seguirAte });
  mostraPlacar();
}

// The k asked for, or null with the field marked when it is no whole number from 1 to 10.
function quantosPedidos() {
  const k = Number(quantosExercicio.value);
  const valido = /^\d{1,2}$/.test(quantosExercicio.value.trim()) && k >= 1 && k <= kMaisQuantos;
  quantosExercicio.setAttribute("aria-invalid", String(!valido));
  return valido ? k : null;
}

// Poses the exercise chosen at the step shown.
function poeExercicio() {
  const tipo = tipoExercicio.value;
  $("#rotulo-exercicio-k").hidden = tipo !== "proximos";
  $("#rotulo-exercicio-valor").hidden = tipo !== "numero";
  retornoExercicio.textContent = "";
  retornoExercicio.className = "";
  respostaExercicio.value = "";
  const k = quantosPedidos();
  if (tipo === "proximos" && k === null) {
    exercicio = { tipo, passo, indisponivel: textoDe("replay.exercicio.quantos_invalido", { max: kMaisQuantos }) };
  } else if (tipo === "numero" && valorExercicio.options.length === 0) {
    exercicio = { tipo, passo, indisponivel: textoDe("replay.exercicio.sem.numeros") };
  } else {
    exercicio = montaExercicio(lados[0], tipo, passo, { k, valor: valorExercicio.value });
  }
  perguntaExercicio.textContent = exercicio.indisponivel ?? exercicio.pergunta;
  formatoExercicio.textContent = exercicio.indisponivel !== undefined ? ""
    : exercicio.lista ? textoDe(virgulaSepara ? "replay.exercicio.formato.lista_virgula" : "replay.exercicio.formato.lista", { exemplo: exemploDeLista() })
      : textoDe("replay.exercicio.formato.numero");
  mostraEstadoDoExercicio();
}

// Two states of the side, as an answer would list them.
function exemploDeLista() {
  const estados = lados[0].dados.etapas.slice(1, 3).map((f) => f.e);
  return estados.join("; ");
}

function confereExercicio() {
  if (exercicio === null || exercicio.indisponivel !== undefined || exercicio.respondido) {
    return;
  }
  const nota = exercicio.lista ? corrigeLista(respostaExercicio.value, exercicio.esperado, virgulaSepara)
    : corrigeNumero(respostaExercicio.value, exercicio.esperado);
  if (nota.vazia || nota.ilegivel) {
    retornoExercicio.className = "errado";
    retornoExercicio.textContent = textoDe(nota.vazia ? "replay.exercicio.vazio" : "replay.exercicio.ilegivel", { texto: respostaExercicio.value.trim() });
    respostaExercicio.focus();
    return;
  }
  if (nota.certo) {
    exercicio.certas += 1;
    exercicio.respondido = true;
    retornoExercicio.className = "certo";
    retornoExercicio.textContent = textoDe("replay.exercicio.certo");
  } else {
    exercicio.erradas += 1;
    const erro = !exercicio.lista ? textoDe("replay.exercicio.errado.numero")
      : nota.posicao < Math.min(nota.escritos, exercicio.esperado.length) ? textoDe("replay.exercicio.errado.lista", { n: nota.posicao + 1 })
        : textoDe("replay.exercicio.errado.tamanho", {
          esperados: plural(exercicio.esperado.length, "replay.exercicio.itens"), escritos: plural(nota.escritos, "replay.exercicio.itens"),
        });
    const mais = exercicio.lista ? maisDaLista(exercicio, nota.posicao) : exercicio.maisDica;
    const depois = exercicio.erradas >= kErradasAteAResposta ? [textoDe("replay.exercicio.resposta_mostrada", { resposta: respostaEscrita(exercicio) })]
      : exercicio.erradas === 1 ? [textoDe("replay.exercicio.dica", { dica: exercicio.dica })]
        : [textoDe("replay.exercicio.de_novo", { dica: exercicio.dica }), mais];
    exercicio.respondido = exercicio.erradas >= kErradasAteAResposta;
    retornoExercicio.className = "errado";
    retornoExercicio.textContent = [erro, ...depois].filter(Boolean).join(" ");
  }
  if (exercicio.respondido && modoExercicio) {
    liberado = Math.max(liberado, Math.min(exercicio.passo + exercicio.avanco, ultimo));
  }
  mostraEstadoDoExercicio();
  (exercicio.respondido ? seguirExercicio.hidden ? respostaExercicio : seguirExercicio : respostaExercicio).focus();
}

// The step the replay may show when asked for step k: in the lecturer's mode, none past what has been
// answered; the refusal is said where the exercise is.
export function passoPermitido(k) {
  if (!modoExercicio || k <= liberado) {
    return k;
  }
  retornoExercicio.className = "errado";
  retornoExercicio.textContent = textoDe("replay.exercicio.bloqueado", { k: liberado });
  return liberado;
}

// After each step shown: the exercise follows the step.
export function atualizaExercicio() {
  if (exercicio === null || exercicio.passo !== passo) {
    poeExercicio();
  }
}

// The lecturer's mode, from the address or from the page around the replay; `inicio` is the step the
// exercises start at.
export function entraNoModoExercicio(inicio) {
  modoExercicio = true;
  liberado = Math.max(0, Math.min(ultimo, inicio));
  document.body.classList.add("modo-exercicio");
  caixaExercicios.open = true;
  caixaPergunta.checked = false;
  para();
  exercicio = null;
  mostra(liberado);
}

export function preparaExercicios() {
  // f first where there is one: the value the rule orders by.
  for (const valor of valoresDoLado(lados[0])) {
    valorExercicio.append(new Option(textoDe(`replay.exercicio.valor.${valor}`), valor, false, valor === "f"));
  }
  const estados = $("#exercicio-estados");
  const conhecidos = new Set([...lados[0].estado].map(estadoEscrito));
  virgulaSepara = ![...conhecidos].some((estado) => estado.includes(","));
  [...conhecidos].slice(0, 500).forEach((estado) => estados.append(new Option(estado)));
  quantosExercicio.max = String(kMaisQuantos);
  for (const controle of [tipoExercicio, quantosExercicio, valorExercicio]) {
    controle.addEventListener("change", poeExercicio);
  }
  conferirExercicio.addEventListener("click", confereExercicio);
  respostaExercicio.addEventListener("keydown", (evento) => {
    if (evento.key === "Enter") {
      evento.preventDefault();
      confereExercicio();
    }
  });
  seguirExercicio.addEventListener("click", () => {
    para();
    mostra(exercicio.passo + exercicio.avanco);
    respostaExercicio.focus();
  });
}
