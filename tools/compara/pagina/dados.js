// The replay, first part after its words (palavras.js): what the program wrote about each search, read once into arrays indexed by
// a node's position (its place among the nodes the page carries, a parent always before its children).
// The parts of the replay share one scope (the program puts them together in this order).

const $ = (seletor) => document.querySelector(seletor);
const dados = JSON.parse($("#dados").textContent);
const ultimo = dados.passos;
const formatoDeNumero = new Intl.NumberFormat(document.documentElement.lang);
const numero = (valor) => formatoDeNumero.format(valor);

// The page's words, from the catalogue the program wrote into its data: the text of `chave` with each
// {nome} replaced by valores[nome].
function textoDe(chave, valores = {}) {
  const texto = dados.textos[chave];
  if (texto === undefined) {
    throw new Error(`the page's words have no key '${chave}'`);
  }
  return preencheTexto(texto, valores);
}
// "3 nós": a count and its noun, from the keys `chave`.1 and `chave`.n.
const plural = (quantos, chave) => textoDe(chave + (quantos === 1 ? ".1" : ".n"), { n: numero(quantos) });

escrevePalavras(document.documentElement, textoDe);

// One side: its nodes (`i` the record's index, which names a node in the page; `pai` and `filhos` as
// positions; `gerado` the step at which it entered the frontier or was turned away; `rodada` its run),
// its runs as ranges of positions with their roots, and its steps. Bidirectional search has one run
// and two roots: the start, and the goal, where its search back (`volta`) begins.
function leLado(lado, l) {
  const nos = lado.nos;
  const n = nos.i.length;
  const posicao = new Map();
  for (let j = 0; j < n; j += 1) {
    posicao.set(nos.i[j], j);
  }
  const pai = new Int32Array(n);
  const gerado = new Int32Array(n);
  const rodada = new Int32Array(n);
  const filhos = new Array(n);
  const faixas = [];
  const raizes = [];
  const volta = nos.v ? Uint8Array.from(nos.v) : new Uint8Array(n);
  let r = -1;
  for (let j = 0; j < n; j += 1) {
    filhos[j] = [];
    pai[j] = nos.pai[j] < 0 ? -1 : posicao.get(nos.pai[j]);
    if (pai[j] < 0) {
      if (!volta[j]) {
        r += 1;
        faixas.push([j, n]);
        raizes.push([]);
        if (r > 0) {
          faixas[r - 1][1] = j;
        }
      }
      raizes[r].push(j);
      gerado[j] = lado.rodadas[r].inicio;
    } else {
      // A node waiting again (recursive best-first search) appears when its call returns.
      gerado[j] = nos.s && nos.s[j] >= 0 ? nos.s[j] : nos.t[pai[j]];
      filhos[pai[j]].push(j);
    }
    rodada[j] = r;
  }
  const profundidade = new Int32Array(n);
  for (let j = 0; j < n; j += 1) {
    profundidade[j] = pai[j] < 0 ? 0 : profundidade[pai[j]] + 1;
  }
  const daPosicao = (indice) => (posicao.has(indice) ? posicao.get(indice) : -1);
  // Recursive best-first search: by position, the return of its call ([step, f]: a node's call returns
  // once, for the node then waits again as a new node); by step, the positions whose calls returned
  // after it.
  const recuoDoNo = new Map();
  const recuosDoPasso = new Map();
  for (const [k, indice, f] of lado.recuos || []) {
    const j = daPosicao(indice);
    recuoDoNo.set(j, [k, f]);
    recuosDoPasso.set(k, [...(recuosDoPasso.get(k) || []), [j, f]]);
  }
  return {
    l,
    dados: lado,
    n,
    indice: nos.i,
    estado: nos.e,
    tomadoNoPasso: nos.t,
    descarte: nos.d,
    chave: nos.k || null,
    g: nos.g || null,
    h: nos.h || null,
    numeros: lado.numeros ? lado.numeros.split(",") : [],
    pai,
    profundidade: (j) => profundidade[j],
    gerado,
    rodada,
    filhos,
    faixas,
    raizes,
    recursiva: Boolean(lado.recuos),
    recuoDoNo,
    recuosDoPasso,
    bidirecional: Boolean(nos.v),
    volta,
    encontro: lado.encontro ? new Set([daPosicao(lado.encontro.ida), daPosicao(lado.encontro.volta)]) : new Set(),
    posicao: daPosicao,
    cortados: new Set(lado.cortados.map(daPosicao)),
    caminho: new Set(lado.caminho.map(daPosicao)),
    estadosTomados: new Set(nos.e.filter((_, j) => nos.t[j] > 0)),
    conta: new Int32Array(n),
  };
}

// The run that step k of a side (clamped to its steps) belongs to: a run starts with the step after
// the steps of the runs before it.
function rodadaDoPasso(lado, k) {
  let indice = 0;
  lado.dados.rodadas.forEach((rodada, r) => {
    if (k > rodada.inicio) {
      indice = r;
    }
  });
  return indice;
}

// A node's step of taking counted within its run, as the tree shows it.
function ordemNaRodada(lado, j) {
  return lado.tomadoNoPasso[j] - lado.dados.rodadas[lado.rodada[j]].inicio;
}

// Recursive best-first search: the f node j keeps at step k since its call returned (null for
// infinite), or undefined while it has not returned.
function valorGuardado(lado, j, k) {
  const recuo = lado.recuoDoNo.get(j);
  return recuo && recuo[0] <= k ? recuo[1] : undefined;
}
const escreveF = (f) => (f === null ? "∞" : numero(f));

// Whether node j lies below a node whose call had returned by step k: the search has forgotten it.
function esquecido(lado, j, k) {
  for (let acima = lado.pai[j]; acima >= 0; acima = lado.pai[acima]) {
    if (valorGuardado(lado, acima, k) !== undefined) {
      return true;
    }
  }
  return false;
}

// A state as the tree and the words write it: on the crossing, "(3, 3, 1)" from the data's "3,3,1";
// on the other problems, the data's own text.
const naTravessia = (dados.lados[0].problema.familia ?? "travessia") === "travessia";
const estadoEscrito = (estado) => (naTravessia ? "(" + estado.replace(/,/g, ", ") + ")" : estado);
