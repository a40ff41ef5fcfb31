// The explorer on a problem that local search climbs (N queens): each strategy's run step by step, its
// board with the h of every neighbour, the facts of the step, a chart of h over the steps and, for the
// genetic algorithm, the generation with its fitness; the table and the trials; and the step's exercises.

import { $, elemento, formatoDeNumero, t } from "./textos.js";
import { BuscaCancelada, comProgresso, executa, trabalhando } from "./execucao.js";
import { descricao, letraDoCsv, linhaDeComando, valor } from "./controles.js";
import { escrevePasso, modoExercicio, mudaPassoAtual } from "./endereco.js";
import { leCsv } from "./grade.js";
import { aptidao, confereResposta, exerciciosDoPasso, kToleranciaDaProbabilidade, linhasDoEstado, melhoresCasas } from "./rainhas.js";
import { aviso, carregaGraficos, falhou, mostraNaVista, tabelaDaGrade, textoDoMotor } from "./vistas.js";

// The most steps of each run the page takes: the whole climb of every strategy with its defaults, and
// of annealing, which takes thousands, the first part, a few MB of JSON at most.
const kPassosDaPagina = 2000;
// The board is drawn in squares of this many units, with the columns' and rows' numbers in a margin.
const kCasa = 40;
const kMargem = 22;

let corridas = [];  // each side: {letra, titulo, genetico, dados}, dados the engine's JSON
let passo = 0;
let ultimo = 0;
const graficos = [];

const numeroComCasas = (x, casas) => new Intl.NumberFormat(formatoDeNumero.resolvedOptions().locale,
  { maximumFractionDigits: casas }).format(x);
const nomeDaCasa = ({ coluna, linha }) => t("pagina.local.casa", { coluna, linha });
const emPassos = (n, genetico) => t(`pagina.local.${genetico ? "geracoes" : "passos"}.${n === 1 ? "1" : "n"}`, { n: formatoDeNumero.format(n) });

export function apagaLocal() {
  $("#local").hidden = true;
  corridas = [];
  for (const grafico of graficos.splice(0)) {
    grafico.destroy();
  }
  $("#lados-locais").replaceChildren();
}

// The figures of a run, above the steps, as the other problems' summaries.
function resumoLocal(lado, corrida) {
  const { dados, titulo, genetico } = corrida;
  const valores = { titulo, passos: emPassos(dados.passos_feitos, genetico), h: dados.h, avaliacoes: formatoDeNumero.format(dados.avaliacoes) };
  let texto = t(dados.resolvido ? "pagina.local.resumo.sim" : "pagina.local.resumo.nao", valores);
  if (dados.reinicios > 0) {
    texto = t(`pagina.local.resumo.reinicios.${dados.reinicios === 1 ? "1" : "n"}`, { resumo: texto, n: formatoDeNumero.format(dados.reinicios) });
  }
  const resumo = elemento("p", { id: `resumo-${lado}`, className: "resumo", textContent: texto });
  Object.assign(resumo.dataset, {
    estrategia: corrida.letra, solucao: dados.resolvido ? "sim" : "nao", passos: dados.passos_feitos, h: dados.h,
    avaliacoes: dados.avaliacoes, reinicios: dados.reinicios,
  });
  return resumo;
}

// The step-by-step view on a local problem: one run of each strategy chosen, from the same start.
export async function vistaLocal(passoPedido) {
  apagaLocal();
  const novas = [];
  for (const letra of valor("estrategia").split(",")) {
    const resposta = await executa([...linhaDeComando("passos", { valor: letra, letras: letra }), "--json",
      "--max-passos", String(kPassosDaPagina)]);
    if (resposta.status !== 0) {
      return falhou("resumos", resposta);
    }
    const estrategia = descricao.estrategias.find((e) => e.id === letra);
    novas.push({ letra, titulo: estrategia.titulo, genetico: estrategia.opcoes.includes("--populacao"), dados: JSON.parse(resposta.saida) });
  }
  corridas = novas;
  mostraNaVista("resumos", ...corridas.map((corrida, lado) => resumoLocal(lado, corrida)));
  const cortadas = corridas.filter(({ dados }) => dados.passos.length < dados.passos_feitos + 1);
  $("#aviso-passos").hidden = cortadas.length === 0;
  $("#aviso-passos").textContent = cortadas.map(({ titulo, dados }) => t("pagina.local.cortado", {
    titulo, mostrados: formatoDeNumero.format(dados.passos.length), total: formatoDeNumero.format(dados.passos_feitos + 1),
  })).join(" ");
  ultimo = Math.max(...corridas.map(({ dados }) => dados.passos.length - 1));
  $("#lados-locais").replaceChildren(...corridas.map((corrida, lado) => montaLado(corrida, lado)));
  $("#lados-locais").classList.toggle("dois", corridas.length === 2);
  $("#local").hidden = false;
  $("#dica-passo").hidden = true;
  corridas.forEach(desenhaGraficoDoLado);
  if (modoExercicio) {
    $("#exercicio-local").open = true;
  }
  mostraPasso(Math.min(passoPedido, ultimo));
}

function montaLado(corrida, lado) {
  const titulo = elemento("h3", { id: `titulo-local-${lado}`, textContent: corrida.titulo });
  const canvas = elemento("canvas", { id: `grafico-local-${lado}` });
  canvas.setAttribute("role", "img");
  canvas.setAttribute("aria-label", t("pagina.local.grafico_rotulo", { titulo: corrida.titulo }));
  const secao = elemento("section", { id: `lado-local-${lado}`, className: "lado-local" }, titulo,
    elemento("p", { className: "fatos" }),
    elemento("div", { className: "tabuleiro-local" }),
    elemento("div", { className: "grafico grafico-local" }, canvas),
    elemento("div", { className: "populacao" }));
  secao.setAttribute("aria-labelledby", titulo.id);
  secao.dataset.estrategia = corrida.letra;
  return secao;
}

// h over the steps, one point a step, and the step shown marked on it.
function desenhaGraficoDoLado(corrida, lado) {
  carregaGraficos();
  const valores = corrida.dados.passos.map((p) => p.h);
  graficos[lado] = new Chart($(`#grafico-local-${lado}`), {
    type: "line",
    data: {
      labels: valores.map((_h, k) => k),
      datasets: [
        { label: "h", data: valores, borderColor: "#1f77b4", backgroundColor: "#1f77b4", pointRadius: valores.length > 60 ? 0 : 2, tension: 0, borderWidth: 2 },
        { label: t("pagina.local.serie_atual"), data: [], borderColor: "#d62728", backgroundColor: "#d62728", pointRadius: 6, showLine: false },
      ],
    },
    options: {
      animation: false,
      responsive: true,
      maintainAspectRatio: false,
      plugins: { title: { display: true, text: t("pagina.local.grafico", { titulo: corrida.titulo }) } },
      scales: {
        x: { title: { display: true, text: t(corrida.genetico ? "pagina.local.eixo_geracao" : "pagina.local.eixo_passo") },
          ticks: { maxTicksLimit: 12 } },
        y: { min: 0, title: { display: true, text: t("pagina.local.eixo_h") }, ticks: { precision: 0 } },
      },
    },
  });
}

// The step `k` of every side (a side that ended before it shows its last), in the address too.
export function mostraPasso(k) {
  passo = Math.max(0, Math.min(k, ultimo));
  $("#local-passo").textContent = t("pagina.local.passo", { k: formatoDeNumero.format(passo), de: formatoDeNumero.format(ultimo) });
  $("#local").dataset.passo = String(passo);
  for (const [id, desativado] of [["#local-primeiro", passo === 0], ["#local-anterior", passo === 0],
    ["#local-proximo", passo === ultimo], ["#local-ultimo", passo === ultimo]]) {
    $(id).disabled = desativado;
  }
  corridas.forEach((corrida, lado) => desenhaPassoDoLado(corrida, lado));
  escreveExercicio();
  mudaPassoAtual(passo);
  if (!trabalhando) {
    escrevePasso();
  }
}

function desenhaPassoDoLado(corrida, lado) {
  const secao = $(`#lado-local-${lado}`);
  const k = Math.min(passo, corrida.dados.passos.length - 1);
  const dados = corrida.dados.passos[k];
  secao.dataset.passo = String(k);
  secao.dataset.h = String(dados.h);
  secao.querySelector(".fatos").textContent = fatosDoPasso(corrida, k, dados);
  secao.querySelector(".tabuleiro-local").replaceChildren(...desenhoDoTabuleiro(dados, k, corrida.dados.rainhas));
  const marcador = graficos[lado].data.datasets[1];
  marcador.data = corrida.dados.passos.map((_p, i) => (i === k ? dados.h : null));
  graficos[lado].update("none");
  secao.querySelector(".populacao").replaceChildren(...(dados.populacao ? populacao(dados.populacao, k, corrida.dados.rainhas, lado) : []));
}

// The step's facts in one line: h, the best neighbour, the move (made, or drawn and weighed), the
// temperature and the probability for annealing, the climb it belongs to.
function fatosDoPasso(corrida, k, dados) {
  const partes = [t("pagina.local.fato.h", { h: dados.h })];
  if (dados.melhor_vizinho !== null) {
    partes.push(t("pagina.local.fato.melhor", { h: dados.melhor_vizinho }));
  }
  if (dados.movimento && dados.sorteado !== null) {
    partes.push(t("pagina.local.fato.pesado", { ...dados.movimento, sorteado: dados.sorteado }));
    if (dados.temperatura !== null) {
      partes.push(t("pagina.local.fato.temperatura", { t: numeroComCasas(dados.temperatura, 3), p: numeroComCasas(dados.probabilidade, 4) }));
    }
    partes.push(t(dados.aceito ? "pagina.local.fato.aceito" : "pagina.local.fato.recusado"));
  } else if (dados.movimento) {
    partes.push(t("pagina.local.fato.movimento", dados.movimento));
  } else if (dados.populacao) {
    partes.push(t("pagina.local.fato.geracao"));
  } else {
    partes.push(t("pagina.local.fato.fim"));
  }
  if (dados.lateral) {
    partes.push(t("pagina.local.fato.lateral"));
  }
  if (corrida.dados.reinicios > 0) {
    partes.push(t("pagina.local.fato.reinicio", { n: dados.reinicio + 1 }));
  }
  if (k < passo) {
    partes.push(t("pagina.local.fato.terminou", { k }));
  }
  return partes.join("; ");
}

const svg = (tag, atributos = {}, texto = null) => {
  const novo = document.createElementNS("http://www.w3.org/2000/svg", tag);
  for (const [nome, v] of Object.entries(atributos)) {
    novo.setAttribute(nome, String(v));
  }
  if (texto !== null) {
    novo.textContent = texto;
  }
  return novo;
};

// The board of a step, as the textbook draws it: the queens, and on each other square the h of moving
// its column's queen there; the squares of lowest h in yellow, the move made outlined. Under it, on
// boards above 16 queens, why the squares carry no numbers.
function desenhoDoTabuleiro(dados, k, n) {
  const linhas = linhasDoEstado(dados.estado);
  const melhores = melhoresCasas(dados.vizinhos);
  const lado = kMargem + n * kCasa;
  const desenho = svg("svg", { viewBox: `0 0 ${lado} ${lado}`, role: "img", class: "tabuleiro" });
  const rotulo = [t("pagina.local.tabuleiro_rotulo", { k, linhas: linhas.join(" "), h: dados.h })];
  if (melhores) {
    rotulo.push(t("pagina.local.tabuleiro_melhores", { h: melhores.h, casas: melhores.casas.map(nomeDaCasa).join("; ") }));
  }
  if (dados.movimento) {
    rotulo.push(t("pagina.local.tabuleiro_movimento", dados.movimento));
  }
  desenho.setAttribute("aria-label", rotulo.join(" "));
  const tamanho = n > 16 ? 0 : n > 10 ? 15 : 17;
  for (let i = 1; i <= n; i++) {
    const centro = kMargem + (i - 0.5) * kCasa;
    desenho.append(svg("text", { x: centro, y: kMargem - 6, class: "numero", "text-anchor": "middle" }, String(i)),
      svg("text", { x: kMargem - 6, y: centro + 5, class: "numero", "text-anchor": "end" }, String(i)));
  }
  for (let coluna = 1; coluna <= n; coluna++) {
    for (let linha = 1; linha <= n; linha++) {
      const x = kMargem + (coluna - 1) * kCasa;
      const y = kMargem + (linha - 1) * kCasa;
      const rainha = linhas[coluna - 1] === linha;
      const h = dados.vizinhos?.[coluna - 1][linha - 1] ?? null;
      const melhor = !rainha && h !== null && h === melhores?.h;
      const movida = dados.movimento?.coluna === coluna && dados.movimento?.linha === linha;
      const casa = svg("g", { class: ["casa", (coluna + linha) % 2 ? "escura" : "clara", melhor ? "melhor" : "", movida ? "movimento" : ""].join(" ").trim() });
      Object.assign(casa.dataset, { coluna, linha, ...(rainha ? { rainha: "sim" } : h !== null ? { h } : {}) });
      casa.append(svg("rect", { x, y, width: kCasa, height: kCasa }));
      if (rainha) {
        casa.append(svg("text", { x: x + kCasa / 2, y: y + kCasa * 0.78, class: "rainha", "text-anchor": "middle" }, "♛"));
      } else if (h !== null && tamanho > 0) {
        casa.append(svg("text", { x: x + kCasa / 2, y: y + kCasa / 2 + tamanho * 0.36, class: "h", "text-anchor": "middle", "font-size": tamanho }, String(h)));
      }
      desenho.append(casa);
    }
  }
  // The move's outline over the squares around it.
  if (dados.movimento) {
    const { coluna, linha } = dados.movimento;
    desenho.append(svg("rect", { x: kMargem + (coluna - 1) * kCasa + 2, y: kMargem + (linha - 1) * kCasa + 2, width: kCasa - 4,
      height: kCasa - 4, class: "contorno" }));
  }
  return dados.vizinhos || n <= 16 ? [desenho] : [desenho, elemento("p", { className: "dica", textContent: t("pagina.local.sem_vizinhos") })];
}

// The genetic algorithm's generation: each board with its h and its fitness.
function populacao(membros, k, rainhas, lado) {
  const tabela = elemento("table");
  const cabeca = tabela.createTHead().insertRow();
  for (const chave of ["pagina.local.populacao.numero", "pagina.local.populacao.tabuleiro", null, "pagina.local.populacao.aptidao"]) {
    cabeca.append(elemento("th", { scope: "col", textContent: chave ? t(chave) : "h" }));
  }
  const corpo = tabela.createTBody();
  membros.forEach((membro, i) => {
    const linha = corpo.insertRow();
    linha.dataset.h = membro.h;
    for (const texto of [String(i + 1), membro.estado.replaceAll(",", " "), String(membro.h), String(aptidao(membro.h, rainhas))]) {
      linha.append(elemento("td", { textContent: texto }));
    }
  });
  const legenda = elemento("p", { id: `sobre-populacao-${lado}`, className: "dica", textContent: t("pagina.local.populacao", {
    k, n: formatoDeNumero.format(membros.length), rainhas, maximo: aptidao(0, rainhas),
  }) });
  const caixa = elemento("div", { className: "lista-da-populacao", tabIndex: 0 }, tabela);
  caixa.setAttribute("role", "region");
  caixa.setAttribute("aria-labelledby", legenda.id);
  return [legenda, caixa];
}

// The exercises, on the first side's step: steepest ascent's move, the board's h, and annealing's
// probability (on the first side that weighs a move at that step). Three wrong answers give it.
let erradas = 0;
function perguntaDoPasso() {
  const tipo = $("#exercicio-local-tipo").value;
  const lado = tipo === "tempera" ? corridas.findIndex((c) => exerciciosDoPasso(passoDoLado(c)).tempera) : 0;
  const corrida = corridas[lado];
  return { tipo, lado, corrida, exercicio: corrida ? exerciciosDoPasso(passoDoLado(corrida))[tipo] : null };
}
const passoDoLado = (corrida) => corrida.dados.passos[Math.min(passo, corrida.dados.passos.length - 1)];

function escreveExercicio() {
  erradas = 0;
  $("#exercicio-local-retorno").textContent = "";
  $("#exercicio-local-resposta").value = "";
  const { tipo, corrida, exercicio } = perguntaDoPasso();
  const semPergunta = !exercicio;
  $("#exercicio-local-resposta").disabled = $("#exercicio-local-conferir").disabled = semPergunta;
  const nenhum = t("pagina.local.exercicio.nenhum");
  if (semPergunta) {
    $("#exercicio-local-pergunta").textContent = tipo === "tempera"
      ? t("pagina.local.exercicio.sem.tempera", { tempera: descricao.estrategias.find((e) => e.opcoes.includes("--temperatura")).titulo })
      : t("pagina.local.exercicio.sem.vizinhos");
    return;
  }
  const k = Math.min(passo, corrida.dados.passos.length - 1);
  $("#exercicio-local-pergunta").textContent = tipo === "tempera"
    ? t("pagina.local.exercicio.pergunta.tempera", { k, t: numeroComCasas(exercicio.t, 3), coluna: exercicio.coluna, linha: exercicio.linha,
      h: passoDoLado(corrida).h, sorteado: exercicio.sorteado })
    : t(`pagina.local.exercicio.pergunta.${tipo}`, { k, nenhum });
}

function respostaCerta(tipo, exercicio) {
  const nenhum = t("pagina.local.exercicio.nenhum");
  if (tipo === "movimento") {
    return exercicio.parar ? t("pagina.local.exercicio.resposta.parar", { nenhum, h: exercicio.menor })
      : exercicio.casas.map(nomeDaCasa).join("; ");
  }
  if (tipo === "h") {
    return String(exercicio.h);
  }
  const p = exercicio.probabilidade;
  return t("pagina.local.exercicio.resposta.tolerancia", { p: numeroComCasas(p, 4),
    de: numeroComCasas(Math.max(0, p - kToleranciaDaProbabilidade), 4), ate: numeroComCasas(Math.min(1, p + kToleranciaDaProbabilidade), 4) });
}

function confereExercicio() {
  const { tipo, exercicio } = perguntaDoPasso();
  if (!exercicio) {
    return;
  }
  const resposta = $("#exercicio-local-resposta").value;
  const retorno = $("#exercicio-local-retorno");
  const nenhum = t("pagina.local.exercicio.nenhum");
  if (resposta.trim() === "") {
    retorno.textContent = t("replay.exercicio.vazio");
    return;
  }
  const conferida = confereResposta(tipo, exercicio, resposta, nenhum);
  retorno.dataset.certo = String(Boolean(conferida.certo));
  if (conferida.ilegivel) {
    retorno.textContent = tipo === "movimento" ? t("pagina.local.exercicio.ilegivel", { texto: resposta.trim(), nenhum })
      : t("replay.exercicio.ilegivel", { texto: resposta.trim() });
    return;
  }
  if (conferida.certo) {
    retorno.textContent = t("replay.exercicio.certo");
    return;
  }
  erradas += 1;
  const dica = t(`pagina.local.exercicio.dica.${tipo}`);
  retorno.textContent = erradas >= 3
    ? `${t("replay.exercicio.errado.numero")} ${t("replay.exercicio.resposta_mostrada", { resposta: respostaCerta(tipo, exercicio) })}`
    : `${t("replay.exercicio.errado.numero")} ${t("replay.exercicio.dica", { dica: dica.charAt(0).toUpperCase() + dica.slice(1) })}`;
}

// The table of a local problem, from its CSV, and under it the trials of every strategy.
export async function vistaTabelaLocal() {
  const resposta = await executa([...linhaDeComando("tabela"), "--csv"]);
  if (resposta.status !== 0) {
    return falhou("resultado-tabela", resposta);
  }
  const { tabela } = tabelaDaGrade(leCsv(resposta.saida), (linha, registro) => {
    linha.dataset.estrategia = letraDoCsv[registro.estrategia] ?? registro.estrategia;
    Object.assign(linha.dataset, { solucao: registro.resolvido, passos: registro.passos, h: registro.h, estado: registro.estado });
  });
  mostraNaVista("resultado-tabela", tabela);
  formularioDosEnsaios().hidden = false;
  mostraNaVista("resultado-ensaios");
}

// The trials' form, in the table's tab, built the first time a local table is drawn.
function formularioDosEnsaios() {
  let formulario = $("#ensaios-local");
  if (formulario) {
    return formulario;
  }
  const quantos = elemento("input", { type: "text", id: "ensaios-quantos", size: 6, value: "20", defaultValue: "20", inputMode: "numeric" });
  const rotulo = elemento("span");
  rotulo.dataset.texto = "pagina.local.ensaios.quantos";
  const rodar = elemento("button", { type: "submit" });
  rodar.dataset.texto = "pagina.local.ensaios.rodar";
  // Its heading names the trials' table too (mostraNaVista).
  const titulo = elemento("h3", { id: "titulo-ensaios" });
  titulo.dataset.texto = "pagina.local.ensaios.titulo";
  const sobre = elemento("p", { className: "dica" });
  sobre.dataset.texto = "pagina.local.ensaios.sobre";
  formulario = elemento("form", { id: "ensaios-local", className: "faixa-local", noValidate: true, autocomplete: "off" },
    titulo, sobre, elemento("div", { className: "linha-dos-ensaios" }, elemento("label", {}, rotulo, " ", quantos), rodar),
    elemento("div", { className: "resultado", id: "resultado-ensaios" }));
  $("#resultado-tabela").after(formulario);
  for (const texto of formulario.querySelectorAll("[data-texto]")) {
    texto.textContent = t(texto.dataset.texto);
  }
  formulario.addEventListener("submit", (evento) => {
    evento.preventDefault();
    if (!trabalhando) {
      rodaEnsaios();
    }
  });
  return formulario;
}

export function escondeEnsaios() {
  const formulario = $("#ensaios-local");
  if (formulario) {
    formulario.hidden = true;
    mostraNaVista("resultado-ensaios");
  }
}

async function rodaEnsaios() {
  const quantos = $("#ensaios-quantos").value.trim();
  try {
    const resposta = await comProgresso(() => executa([...linhaDeComando("ensaios", { valor: quantos }), "--csv"]));
    if (resposta.status !== 0) {
      const texto = resposta.falha ? null : textoDoMotor(resposta.erros);
      return texto ? mostraNaVista("resultado-ensaios", aviso(texto)) : falhou("resultado-ensaios", resposta);
    }
    const { tabela } = tabelaDaGrade(leCsv(resposta.saida), (linha, registro) => {
      linha.dataset.estrategia = letraDoCsv[registro.estrategia] ?? registro.estrategia;
      linha.dataset.resolvidos = registro.resolvidos;
    });
    mostraNaVista("resultado-ensaios", tabela);
  } catch (erro) {
    mostraNaVista("resultado-ensaios", aviso(erro instanceof BuscaCancelada ? t("pagina.busca_cancelada") : erro.message));
  }
}

// A key of a control keeps its own meaning there: Enter on a button, arrows in a field or a list.
function teclaDoControle(alvo, tecla) {
  if (!(alvo instanceof Element)) {
    return false;
  }
  if (alvo.matches("button, a[href], summary")) {
    return tecla === "Enter" || tecla === " ";
  }
  return alvo.matches("input, select, textarea, [contenteditable]");
}

export function ligaLocal() {
  $("#local-primeiro").addEventListener("click", () => mostraPasso(0));
  $("#local-anterior").addEventListener("click", () => mostraPasso(passo - 1));
  $("#local-proximo").addEventListener("click", () => mostraPasso(passo + 1));
  $("#local-ultimo").addEventListener("click", () => mostraPasso(ultimo));
  const teclas = { ArrowLeft: () => mostraPasso(passo - 1), ArrowRight: () => mostraPasso(passo + 1), Home: () => mostraPasso(0),
    End: () => mostraPasso(ultimo) };
  document.addEventListener("keydown", (evento) => {
    if ($("#local").hidden || $("#vista-passos").hidden || evento.ctrlKey || evento.metaKey || evento.altKey
      || teclaDoControle(evento.target, evento.key) || !teclas[evento.key]) {
      return;
    }
    evento.preventDefault();
    teclas[evento.key]();
  });
  $("#exercicio-local-tipo").addEventListener("change", escreveExercicio);
  $("#exercicio-local-conferir").addEventListener("click", confereExercicio);
  $("#exercicio-local-resposta").addEventListener("keydown", (evento) => {
    if (evento.key === "Enter") {
      evento.preventDefault();
      confereExercicio();
    }
  });
  $("#exercicio-local").addEventListener("toggle", () => {
    $("#local").classList.toggle("com-exercicio", $("#exercicio-local").open);
  });
}
