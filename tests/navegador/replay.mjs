// The A* replay page in a real browser: usage `node replay.mjs PAGE.html [SCREENSHOT.png]`.
// Opens the page from a file in headless Chromium and steps through it with the fragment, the
// keyboard and the buttons, checking the figures, the highlighted nodes and the browser's console.
// Exits 0 when all holds, 1 on the first failure, 77 when no browser can be had.
import { pathToFileURL } from "node:url";
import { abreNavegador, novaPagina, verificador } from "./navegador.mjs";

const [pagina, retrato] = process.argv.slice(2);
const { confere, falhas } = verificador();
const browser = await abreNavegador();
try {
  const { page, erros, pedidos } = await novaPagina(browser);
  const endereco = pathToFileURL(pagina).href;

  const figuras = () => page.$eval("#contadores", (e) => [Number(e.dataset.visitados), Number(e.dataset.gerados)]);
  const contagem = (seletor) => page.$$eval(seletor, (nos) => nos.length);
  const textoDoAtual = () => page.$eval("g.node.atual text", (t) => t.textContent);
  const abre = async (fragmento) => {
    await page.goto("about:blank");
    await page.goto(endereco + fragmento);
    await page.waitForSelector("#contadores[data-passo]");
  };

  // Opened at a step by its fragment: A* takes 18 nodes and 19 enter its open list.
  for (const [passo, visitados, gerados] of [[0, 0, 1], [1, 1, 4], [5, 5, 7], [18, 18, 19]]) {
    await abre(`#passo=${passo}`);
    confere(JSON.stringify(await figuras()) === JSON.stringify([visitados, gerados]),
      `#passo=${passo}: visitados/gerados ${await figuras()}, esperados ${visitados}/${gerados}`);
  }

  // With the keyboard from the start: the node taken at each step is the one emphasised, and the
  // frontier holds the nodes that entered and were not taken yet.
  await abre("");
  confere(JSON.stringify(await figuras()) === "[0,1]", "sem fragmento, o passo 0");
  confere(await contagem("g.node.fronteira") === 1, "no passo 0 a fronteira e a raiz");
  for (let i = 0; i < 5; i += 1) await page.keyboard.press("ArrowRight");
  confere(JSON.stringify(await figuras()) === "[5,7]", `cinco setas: ${await figuras()}`);
  confere(await contagem("g.node.atual") === 1, "um so no destacado como o do passo");
  confere(await textoDoAtual() === "(3, 2, 1)", `o quinto tomado e (3, 2, 1), nao ${await textoDoAtual()}`);
  confere(await contagem("g.node.fronteira") === 2, "depois do passo 5, dois nos na fronteira");
  confere(await contagem("g.node.tomado") === 4, "os quatro tomados antes dele");
  confere(await page.evaluate(() => window.location.hash) === "#passo=5", "o endereco segue o passo");
  await page.keyboard.press("ArrowLeft");
  confere(JSON.stringify(await figuras()) === "[4,6]", `seta para a esquerda: ${await figuras()}`);
  await page.keyboard.press("End");
  confere(JSON.stringify(await figuras()) === "[18,19]", "End leva ao fim");
  confere(await contagem("g.node.caminho") === 12, "no fim, os doze estados do caminho destacados");
  await page.keyboard.press("Home");
  confere(JSON.stringify(await figuras()) === "[0,1]", "Home volta ao comeco");
  confere(await contagem("g.node.caminho") === 0, "o caminho so aparece no fim");

  // With the buttons and the slider.
  await page.click("#ultimo");
  confere(JSON.stringify(await figuras()) === "[18,19]", "botao ultimo");
  await page.click("#anterior");
  confere(JSON.stringify(await figuras()) === "[17,19]", "botao anterior");
  await page.click("#primeiro");
  await page.click("#proximo");
  confere(JSON.stringify(await figuras()) === "[1,4]", "botoes primeiro e proximo");
  await page.$eval("#barra", (barra) => { barra.value = "9"; barra.dispatchEvent(new Event("input")); });
  confere(JSON.stringify(await figuras()) === "[9,11]" || (await figuras())[0] === 9, "a barra leva ao passo 9");
  if (retrato) {
    await page.screenshot({ path: retrato });
  }

  // Space plays and pauses.
  await page.click("#primeiro");
  await page.$eval("#primeiro", (botao) => botao.blur());  // space on a focused button is the button's
  await page.keyboard.press(" ");
  await page.waitForTimeout(1600);
  await page.keyboard.press(" ");
  const tocado = (await figuras())[0];
  await page.waitForTimeout(900);
  confere(tocado >= 1 && (await figuras())[0] === tocado, `espaco toca e pausa (parou em ${tocado})`);

  // The quiz: a step come back to is asked again, and its answer counts again.
  await abre("#passo=1");
  await page.check("#modo-pergunta");
  const proximoNo = () => page.evaluate(() => {
    const dados = JSON.parse(document.querySelector("#dados").textContent);
    return dados.lados[0].etapas[Number(document.querySelector("#contadores").dataset.passo) + 1].no;
  });
  const perguntando = () => page.evaluate(() => document.body.classList.contains("perguntando"));
  const pontos = () => page.$eval("#pontuacao", (e) => [Number(e.dataset.acertos), Number(e.dataset.tentativas)]);
  await page.click(`.arvore g.node[data-no="${await proximoNo()}"]`);
  confere((await figuras())[0] === 2, `respondido, o passo 2: ${await figuras()}`);
  await page.click("#anterior");
  confere((await figuras())[0] === 1 && await perguntando(), "de volta ao passo 1, a pergunta volta");
  await page.click(`.arvore g.node[data-no="${await proximoNo()}"]`);
  confere((await figuras())[0] === 2 && JSON.stringify(await pontos()) === "[2,2]", `a resposta conta de novo: ${await pontos()}`);

  // A wrong guess shows the f of the node taken and of the node chosen, as their labels on the tree.
  await abre("#passo=3");
  await page.check("#modo-pergunta");
  const tomado = await proximoNo();
  const noDaFronteira = await page.$$eval(".arvore g.node.fronteira", (nos) => nos.map((g) => Number(g.dataset.no)));
  const escolhido = noDaFronteira.find((no) => no !== tomado);
  const rotulo = (no) => page.$eval(`.arvore g.node[data-no="${no}"]`, (g) => [...g.querySelectorAll("text")].map((t) => t.textContent));
  const [rotuloTomado, rotuloEscolhido] = [await rotulo(tomado), await rotulo(escolhido)];
  await page.$eval(`.arvore g.node[data-no="${escolhido}"]`, (g) => g.dispatchEvent(new MouseEvent("click", { bubbles: true })));
  const dito = await page.textContent("#resposta");
  const comF = ([estado, ...linhas]) => `${estado} = ${/\bf (\S+)/.exec(linhas.join(" "))?.[1]}`;
  confere(dito.includes("Na fronteira, f de cada nó: ") && dito.includes(comF(rotuloTomado)) && dito.includes(comF(rotuloEscolhido)),
    `o erro mostra o f do tomado e do escolhido (${comF(rotuloTomado)}, ${comF(rotuloEscolhido)}): ${dito}`);

  confere(erros.length === 0, `erros no console: ${erros.join(" | ")}`);
  confere(pedidos.length === 0, `pedidos a rede: ${pedidos.join(" ")}`);
} finally {
  await browser.close();
}
console.log(falhas() === 0 ? "the replay page behaves" : `${falhas()} checks failed`);
process.exit(falhas() === 0 ? 0 : 1);
