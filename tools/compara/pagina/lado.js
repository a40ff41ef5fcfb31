// The replay: one side of the page's data, read once into arrays indexed by a node's position (its
// place among the nodes the page carries, a parent always before its children). Nothing here touches
// the page.

// One side: its nodes (`i` the record's index, which names a node in the page; `pai` and `filhos` as
// positions; `gerado` the step at which it entered the frontier or was turned away; `rodada` its run),
// its runs as ranges of positions with their roots, and its steps. Bidirectional search has one run
// and two roots: the start, and the goal, where its search back (`volta`) begins.
export function leLado(lado, l) {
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
