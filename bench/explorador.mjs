// See explorador.sh.
import { execFileSync } from "node:child_process";
import { statSync } from "node:fs";
import { abreNavegador, novaPagina } from "../tests/navegador/navegador.mjs";

const [compara, pagina] = process.argv.slice(2);
const mediana = (valores) => [...valores].sort((a, b) => a - b)[Math.floor(valores.length / 2)];

// Each row's strategy and time, in the table's order (the same on both: the page names a strategy as
// people read it, the CSV as data).
function tempos(csv) {
  const [cabecalho, ...linhas] = csv.trim().split("\n").map((l) => l.split(","));
  const nome = cabecalho.indexOf("estrategia");
  const tempo = cabecalho.indexOf("tempo_ms");
  return linhas.map((l) => [l[nome], Number(l[tempo])]);
}

const navegador = await abreNavegador();
console.log("tempo de cada estrategia na tabela (mediana de 5 execucoes, ms)");
console.log("problema  estrategia     nativo     pagina    razao");
for (const [m, c, k] of [[3, 3, 2], [5, 5, 3]]) {
  const nativo = tempos(execFileSync(compara, ["--csv", "--missionarios", m, "--canibais", c, "--barco", k].map(String), { encoding: "utf8" }));
  const { page } = await novaPagina(navegador);
  await page.goto(`file://${pagina}#m=${m}&c=${c}&k=${k}&x=A&vista=tabela`);
  // The last row of the table: every strategy has run.
  await page.waitForSelector('#resultado-tabela tr[data-estrategia="D"]', { timeout: 120000 });
  const naPagina = tempos(await page.evaluate(() => {
    const tabela = document.querySelector("#resultado-tabela table");
    const cabecalho = [...tabela.tHead.rows[0].cells].map((c) => c.textContent);
    const colunas = { "estratégia": "estrategia", "tempo (ms)": "tempo_ms" };
    return [cabecalho.map((t) => colunas[t] ?? t).join(","),
      ...[...tabela.tBodies[0].rows].map((r) => [...r.cells].map((c) => c.textContent).join(","))].join("\n");
  }));
  await page.close();
  nativo.forEach(([nome, tempo], i) => {
    const [, daPagina] = naPagina[i];
    const razao = tempo > 0 ? (daPagina / tempo).toFixed(2) : "-";
    console.log(`${m}/${c}/${k}`.padEnd(10) + nome.padEnd(13) + tempo.toFixed(3).padStart(9) +
      daPagina.toFixed(3).padStart(11) + razao.padStart(9));
  });
}

// A step of the replay, forward and back, on breadth-first search's whole tree (3/3/2, no cut): the
// time to redraw both the tree and the state graph, from the slider's event to the end of the redraw.
{
  const { page } = await novaPagina(navegador);
  await page.goto(`file://${pagina}#x=L&passo=0`);
  const quadro = page.frameLocator("#replay");
  await quadro.locator("#contadores[data-passo='0']").waitFor({ timeout: 120000 });
  const medidas = await quadro.locator("#barra").evaluate((barra) => {
    const vai = (k) => {
      const inicio = performance.now();
      barra.value = String(k);
      barra.dispatchEvent(new Event("input"));
      return performance.now() - inicio;
    };
    const ultimo = Number(barra.max);
    const tempos = [];
    for (let k = 1; k <= 300; k += 1) tempos.push(vai(k));
    for (let k = 299; k >= 0; k -= 1) tempos.push(vai(k));
    for (let k = ultimo - 300; k <= ultimo; k += 1) tempos.push(vai(k));
    return tempos.sort((a, b) => a - b);
  });
  const p95 = medidas[Math.floor(medidas.length * 0.95)];
  console.log(`\npasso a passo da largura em 3/3/2, sem corte: ${medidas.length} passos, mediana ` +
    `${mediana(medidas).toFixed(1)} ms, 95o percentil ${p95.toFixed(1)} ms, maximo ${medidas[medidas.length - 1].toFixed(1)} ms`);
  await page.close();
}

// A step of the replay on each other problem: the redraw of the tree, the state graph and the picture of
// the state, at the 95th percentile of its first 100 steps forward and back.
for (const [nome, fragmento] of [["deslizante 3x3", "#p=deslizante&x=A&passo=0"], ["jarros 3,5", "#p=jarros&x=L&passo=0"],
  ["grafo Romenia", "#p=grafo&x=U&passo=0"]]) {
  const { page } = await novaPagina(navegador);
  await page.goto(`file://${pagina}${fragmento}`);
  const quadro = page.frameLocator("#replay");
  await quadro.locator("#contadores[data-passo='0']").waitFor({ timeout: 120000 });
  const medidas = await quadro.locator("#barra").evaluate((barra) => {
    const tempos = [];
    const ultimo = Math.min(100, Number(barra.max));
    for (const k of [...Array.from({ length: ultimo }, (_, i) => i + 1), ...Array.from({ length: ultimo }, (_, i) => ultimo - 1 - i)]) {
      const inicio = performance.now();
      barra.value = String(k);
      barra.dispatchEvent(new Event("input"));
      tempos.push(performance.now() - inicio);
    }
    return tempos.sort((a, b) => a - b);
  });
  console.log(`passo a passo em ${nome}: ${medidas.length} passos, 95o percentil ${medidas[Math.floor(medidas.length * 0.95)].toFixed(1)} ms`);
  await page.close();
}

// A typed graph of 200 nodes: from the last key to its drawing (checked, then laid out by Graphviz),
// the page's wait for more keys included; median of 3.
{
  const { page } = await novaPagina(navegador);
  await page.goto(`file://${pagina}#p=grafo`);
  await page.waitForSelector("#grafo-desenho svg", { timeout: 60000 });
  const tempos = [];
  for (let vez = 0; vez < 3; vez += 1) {
    const anel = ["inicio v0", "objetivo v100",
      ...Array.from({ length: 200 }, (_, i) => `v${i} v${(i + 1) % 200} ${1 + ((i + vez) % 7)}`)].join("\n");
    const inicio = Date.now();
    await page.fill("#grafo-texto", anel);
    await page.waitForFunction((v) => document.querySelector("#grafo-desenho svg")
      && document.querySelector("#grafo-texto").value.endsWith(`${1 + ((199 + v) % 7)}`)
      && document.querySelector("#grafo-desenho").dataset.nos === "200"
      && document.querySelector("#grafo-desenho").dataset.desenhado === document.querySelector("#grafo-texto").value.length.toString(),
    vez, { timeout: 60000 });
    tempos.push(Date.now() - inicio);
  }
  console.log(`grafo digitado de 200 nos desenhado em ${mediana(tempos)} ms depois da ultima tecla (mediana de 3: ${tempos.join(", ")})`);
  await page.close();
}

const prontos = [];
for (let i = 0; i < 5; ++i) {
  const contexto = await navegador.newContext();
  const page = await contexto.newPage();
  const inicio = Date.now();
  await page.goto(`file://${pagina}`);
  await page.waitForFunction(() => document.body.dataset.pronto === "sim", null, { timeout: 30000 });
  prontos.push(Date.now() - inicio);
  await contexto.close();
}
await navegador.close();
console.log(`\npronta (data-pronto) em ${mediana(prontos)} ms, mediana de 5 cargas: ${prontos.join(", ")}`);
console.log(`tamanho: ${(statSync(pagina).size / 1048576).toFixed(2)} MiB`);
