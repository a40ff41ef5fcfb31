// The replay's entry module: one slider drives every side; a side whose search has ended stays at its last
// step. The buttons, the keys, playing, the runs of iterative deepening, and the step in the address
// (or, embedded in another page, told to that page: docs/replay-mensagens.md).

import { $, escreveF, estadoEscrito, numero, plural, rodadaDoPasso, textoDe, ultimo } from "./dados.js";
import { embutida, fazAsAcoes, lados, passo, poePasso } from "./andamento.js";
import { ajusta, amplia, caixaDosNos, desenhaArvore, enquadra, noFim, preparaDesenho } from "./arvore.js";
import { mostraEstados, preparaGrafoDeEstados } from "./grafo_de_estados.js";
import { atualizaPergunta, avanca, caixaPergunta, chuta, escolhe, ladoDoTeclado, perguntando, preparaPergunta } from "./pergunta.js";
import { preparaFiguras } from "./exporta.js";
import { desenhaFiguraDoEstado } from "./figura_do_estado.js";
import { atualizaExercicio, entraNoModoExercicio, liberado, modoExercicio, passoPermitido, preparaExercicios } from "./exercicios.js";
import { preparaFolha } from "./folha.js";
import { escreveParadas } from "./parada.js";

const barra = $("#barra");
const botaoTocar = $("#tocar");
const intervaloMs = 700;
let relogio = null;

if (lados.length > 1) {
  document.body.classList.add("dois-lados");
  document.body.dataset.ladoVisivel = "0";
}
if (lados.some((lado) => lado.bidirecional)) {
  document.body.classList.add("bidirecional");
}
if (lados.some((lado) => lado.recursiva)) {
  document.body.classList.add("recursiva");
}
if (embutida) {
  document.body.classList.add("embutida");
}

// The nodes a side must draw at step k: the one taken with its children, the head of the frontier,
// the quiz's candidate and, at the end, the path to the goal.
function obrigatorios(lado, k) {
  const etapa = lado.dados.etapas[k];
  const nos = etapa.f.map(lado.posicao);
  if (k > 0) {
    const atual = lado.posicao(etapa.a);
    nos.push(atual, ...lado.filhos[atual]);
  }
  if (lado.candidato >= 0) {
    nos.push(lado.candidato);
  }
  if (k === lado.dados.passos) {
    nos.push(...lado.caminho);
  }
  return nos;
}

function desenhaLado(lado) {
  const k = Math.min(passo, lado.dados.passos);
  const r = rodadaDoPasso(lado, k);
  const atual = k > 0 ? lado.posicao(lado.dados.etapas[k].a) : lado.faixas[r][0];
  const foco = lado.candidato >= 0 ? lado.candidato : atual;
  desenhaArvore(lado, k, r, obrigatorios(lado, k), foco);
  // Bidirectional search ends where its two trees meet: on arriving at that step, both roots and the
  // meeting are framed together.
  if (lado.bidirecional && noFim(lado, k) && lado.passoDesenhado !== k) {
    const caixa = caixaDosNos(lado, [...lado.raizes[r], ...lado.encontro]);
    if (caixa) {
      enquadra(lado, caixa);
    }
  }
  lado.passoDesenhado = k;
}

function mostraLado(lado) {
  const k = Math.min(passo, lado.dados.passos);
  const r = rodadaDoPasso(lado, k);
  if (lado.rodadaMostrada !== r) {
    lado.rodadaMostrada = r;
    lado.abertos.clear();
  }
  lado.desenho.caixa.dataset.rodada = String(r);
  desenhaLado(lado);
  mostraEstados(lado, k);
  const etapa = lado.dados.etapas[k];
  lado.contadores.dataset.passo = String(k);
  lado.contadores.dataset.visitados = String(etapa.v);
  lado.contadores.dataset.gerados = String(etapa.g);
  const deQuantos = lado.dados.total > lado.dados.passos
    ? textoDe("replay.de_quantos", { passos: numero(lado.dados.passos), total: numero(lado.dados.total) }) : numero(lado.dados.passos);
  lado.contadores.textContent = textoDe("replay.contadores", {
    k: numero(k), de: deQuantos, visitados: numero(etapa.v), gerados: numero(etapa.g), memoria: plural(etapa.m, "replay.no"),
  });
  const limite = lado.dados.rodadas[r].limite;
  lado.textoDaRodada.textContent = limite !== null && lado.dados.rodadas.length > 1
    ? textoDe(lado.numeros.includes("limite") ? "replay.rodada_f" : "replay.rodada", { r: r + 1, rodadas: lado.dados.rodadas.length, limite }) : "";
  let dito;
  if (k === 0) {
    dito = textoDe("replay.antes");
  } else {
    // g beside the depth only where crossings cost other than 1.
    const modelo = (etapa.k !== null ? "replay.no_com_chave" : "replay.no_descrito") + (lado.dados.custos ? "_custo" : "");
    const no = textoDe(modelo, { estado: etapa.e, profundidade: etapa.p, custo: etapa.c, chave: etapa.k });
    // Bidirectional search says which of its two searches took the node.
    const tomado = !lado.bidirecional ? "replay.tomado" : etapa.l ? "replay.tomado_na_volta" : "replay.tomado_na_ida";
    // Recursive best-first search says the f-limit of the call on the node.
    const daChamada = lado.recursiva ? ", " + textoDe("replay.limite_da_chamada", { f: escreveF(etapa.lf) }) : "";
    const frases = [textoDe(tomado, { no }) + daChamada + (etapa.a !== etapa.no ? " " + textoDe("replay.abaixo_do_corte") : "")];
    if (k === lado.dados.passos && lado.dados.total > lado.dados.passos) {
      frases.push(textoDe("replay.so_os_primeiros", { passos: numero(lado.dados.passos), total: numero(lado.dados.total) }));
    } else if (k === lado.dados.passos && lado.dados.parada) {
      frases.push(textoDe("replay.parou_aqui"));
    } else if (k === lado.dados.passos) {
      // Bidirectional search ends on whichever node proved no cheaper plan is left, the goal or not.
      const encontro = lado.dados.achou ? lado.dados.encontro : null;
      frases.push(encontro ? textoDe("replay.encontro", {
        estado: encontro.e, visitados_ida: numero(encontro.vi), gerados_ida: numero(encontro.gi),
        visitados_volta: numero(encontro.vv), gerados_volta: numero(encontro.gv),
      }) : textoDe(lado.dados.achou ? "replay.objetivo" : "replay.sem_solucao"));
    }
    // Recursive best-first search: the calls that returned after the step, each value carried up.
    const recuos = lado.recursiva ? lado.recuosDoPasso.get(k) || [] : [];
    if (recuos.length > 0) {
      frases.push(textoDe("replay.recuos", {
        lista: recuos.map(([j, f]) => textoDe("replay.recuo", { estado: estadoEscrito(lado.estado[j]), f: escreveF(f) })).join(", "),
      }));
    }
    dito = frases.join(". ") + ".";
  }
  if (passo > lado.dados.passos) {
    const ficou = lado.dados.total > lado.dados.passos ? "replay.acaba_no_passo"
      : lado.dados.parada ? "replay.parou_no_passo" : "replay.terminou_no_passo";
    dito += " " + textoDe(ficou, { passos: lado.dados.passos });
  }
  lado.tomado.textContent = dito;
  // At step 0, the start: the state the first step takes.
  const doPasso = lado.dados.etapas[Math.min(Math.max(k, 1), lado.dados.passos)];
  if (doPasso?.e !== undefined) {
    desenhaFiguraDoEstado(lado, doPasso.e);
  }
}

function mostra(k) {
  const antes = passo;
  poePasso(Math.max(0, Math.min(ultimo, passoPermitido(k))));
  // A step come back to is asked again, however it was answered before.
  lados.forEach((lado) => {
    lado.candidato = -1;
    if (passo !== antes) {
      lado.respondidoNoPasso = -1;
    }
  });
  lados.forEach(mostraLado);
  barra.value = String(passo);
  barra.setAttribute("aria-valuetext", textoDe("replay.valor_da_barra", { k: passo, ultimo }));
  atualizaPergunta();
  atualizaExercicio();
  const fragmento = "#passo=" + passo + (modoExercicio ? "&modo=exercicio" : "");
  if (embutida) {
    window.parent.postMessage({ passo }, "*");
  } else if (location.hash !== fragmento) {
    history.replaceState(null, "", fragmento);
  }
}

function passoDoEndereco() {
  const achado = /^#passo=(\d+)(&modo=exercicio)?$/.exec(location.hash);
  return achado ? Number(achado[1]) : 0;
}

// The lecturer's mode asked for in the address: #passo=k&modo=exercicio, or ?modo=exercicio.
const modoNoEndereco = () => /(^|[?&#])modo=exercicio(&|$)/.test(location.search + location.hash);

function para() {
  if (relogio !== null) {
    clearInterval(relogio);
    relogio = null;
  }
  botaoTocar.textContent = textoDe("replay.tocar");
}

function tocaOuPara() {
  if (relogio !== null || perguntando()) {
    para();
    return;
  }
  if (passo === ultimo) {
    mostra(0);
  }
  botaoTocar.textContent = textoDe("replay.pausar");
  relogio = setInterval(() => {
    if (passo >= Math.min(ultimo, liberado)) {
      para();
    } else {
      mostra(passo + 1);
    }
  }, intervaloMs);
}

// On a phone, the switch between two sides' trees: the side shown is drawn and framed again, at the step
// the other was at.
function preparaTrocaDeLado() {
  if (lados.length < 2) {
    return;
  }
  const troca = $("#troca-de-lado");
  const botoes = lados.map((lado) => {
    const botao = document.createElement("button");
    botao.type = "button";
    botao.textContent = lado.dados.titulo;
    botao.setAttribute("aria-pressed", String(lado.l === 0));
    botao.addEventListener("click", () => {
      document.body.dataset.ladoVisivel = String(lado.l);
      botoes.forEach((outro, l) => outro.setAttribute("aria-pressed", String(l === lado.l)));
      desenhaLado(lado);
      ajusta(lado);
    });
    troca.append(botao);
    return botao;
  });
}

// Where each run starts, on the slider and as buttons.
function preparaRodadas() {
  const comRodadas = lados.filter((lado) => lado.dados.rodadas.length > 1);
  if (comRodadas.length === 0) {
    return;
  }
  const marcas = $("#marcas");
  const rodadas = $("#rodadas");
  rodadas.hidden = false;
  rodadas.append(textoDe("replay.rodadas") + " ");
  for (const lado of comRodadas) {
    for (const rodada of lado.dados.rodadas) {
      marcas.append(new Option("", String(rodada.inicio + 1)));
      const botao = document.createElement("button");
      botao.type = "button";
      botao.className = "rodada-botao";
      botao.textContent = textoDe("replay.botao_rodada", { limite: rodada.limite, passo: rodada.inicio + 1 });
      botao.addEventListener("click", () => {
        para();
        mostra(rodada.inicio + 1);
      });
      rodadas.append(botao);
    }
  }
}

// Whether a focused control handles `tecla` itself: a button (or link) its Enter and space, a
// checkbox its space, the slider its arrows, Home, End and page keys, a field every key.
function teclaDoControle(alvo, tecla) {
  if (!(alvo instanceof Element)) {
    return false;
  }
  if (alvo.matches("button, a[href], summary, [role=button]")) {
    return tecla === "Enter" || tecla === " ";
  }
  if (alvo.matches("input[type=checkbox], input[type=radio]")) {
    return tecla === " ";
  }
  if (alvo.matches("input[type=range]")) {
    return ["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "Home", "End", "PageUp", "PageDown"].includes(tecla);
  }
  return alvo.matches("input, select, textarea, [contenteditable]");
}

const teclas = {
  ArrowLeft: () => { para(); mostra(passo - 1); },
  ArrowRight: () => { para(); avanca(); },
  ArrowDown: () => escolhe(1),
  ArrowUp: () => escolhe(-1),
  Enter: () => {
    const lado = ladoDoTeclado();
    if (lado && lado.candidato >= 0) {
      chuta(lado, lado.candidato);
    }
  },
  Home: () => { para(); mostra(0); },
  End: () => { para(); mostra(ultimo); },
  " ": tocaOuPara,
  "+": () => lados.forEach((lado) => amplia(lado, 1.25)),
  "=": () => lados.forEach((lado) => amplia(lado, 1.25)),
  "-": () => lados.forEach((lado) => amplia(lado, 0.8)),
};

function preparaControles() {
  $("#primeiro").addEventListener("click", () => { para(); mostra(0); });
  $("#anterior").addEventListener("click", () => { para(); mostra(passo - 1); });
  $("#proximo").addEventListener("click", () => { para(); avanca(); });
  $("#ultimo").addEventListener("click", () => { para(); mostra(ultimo); });
  $("#ampliar").addEventListener("click", teclas["+"]);
  $("#reduzir").addEventListener("click", teclas["-"]);
  $("#ajustar").addEventListener("click", () => lados.forEach(ajusta));
  botaoTocar.addEventListener("click", tocaOuPara);
  barra.max = String(ultimo);
  barra.addEventListener("input", () => { para(); mostra(Number(barra.value)); });
  document.addEventListener("keydown", (evento) => {
    if (evento.ctrlKey || evento.metaKey || evento.altKey || teclaDoControle(evento.target, evento.key)) {
      return;
    }
    if (teclas[evento.key]) {
      evento.preventDefault();
      teclas[evento.key]();
    }
  });
  window.addEventListener("hashchange", () => mostra(passoDoEndereco()));
  if (embutida) {
    window.addEventListener("message", (evento) => {
      if (evento.source !== window.parent || !evento.data) {
        return;
      }
      if (evento.data.modo === "exercicio") {
        entraNoModoExercicio(Number.isInteger(evento.data.passo) ? evento.data.passo : passo);
      } else if (evento.data.modo === "so-a-arvore") {
        // A slide or a course page: the step controls and the trees alone, filling the frame, drawn
        // again to its size.
        document.body.classList.add("so-a-arvore");
        mostra(passo);
      } else if (evento.data.modo === "pergunta") {
        document.body.classList.add("com-pergunta");
        caixaPergunta.checked = true;
        caixaPergunta.dispatchEvent(new Event("change"));
      } else if (Number.isInteger(evento.data.passo)) {
        para();
        mostra(evento.data.passo);
      }
    });
  }
}

// The legend opens over the tree from its toolbar, and closes with its button or Escape.
function preparaLegenda() {
  const legenda = $("#legenda");
  const abrir = $("#mostrar-legenda");
  const poe = (aberta) => {
    document.body.classList.toggle("legenda-aberta", aberta);
    abrir.setAttribute("aria-expanded", String(aberta));
    if (aberta && embutida) {
      // In a frame as tall as the page, the legend opens just under the toolbar, over the trees.
      const barra = $("#vista-da-arvore").getBoundingClientRect();
      legenda.style.top = `${barra.bottom + window.scrollY + 8}px`;
    }
  };
  abrir.addEventListener("click", () => poe(!document.body.classList.contains("legenda-aberta")));
  $("#fechar-legenda").addEventListener("click", () => {
    poe(false);
    abrir.focus();
  });
  document.addEventListener("keydown", (evento) => {
    if (evento.key === "Escape" && document.body.classList.contains("legenda-aberta")) {
      poe(false);
      abrir.focus();
    }
  });
}

fazAsAcoes(mostra, para);
escreveParadas(lados);
lados.forEach((lado) => {
  preparaDesenho(lado, (aberto) => desenhaLado(aberto));
  preparaGrafoDeEstados(lado);
});
preparaPergunta();
preparaExercicios();
preparaFolha();
preparaRodadas();
preparaTrocaDeLado();
preparaControles();
preparaFiguras();
preparaLegenda();
if (modoNoEndereco()) {
  entraNoModoExercicio(passoDoEndereco());
} else {
  mostra(passoDoEndereco());
}
// Embedded, the page tells the page around it its height, so that its frame can grow to it and keep one
// scroll bar.
if (embutida) {
  new ResizeObserver(() => {
    window.parent.postMessage({ altura: document.documentElement.scrollHeight, controles: $("#controles").offsetTop }, "*");
  }).observe(document.body);
}
