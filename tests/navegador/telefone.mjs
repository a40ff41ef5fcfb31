// The explorer and the replay on the first screen and on a phone: a page opened with no link stays where
// it opens, and a link with a step opens at the trees; every control is at least 24 × 24 px at 390 px;
// on a touch screen no word of the command line or of a mouse shows, and numbers are written as the
// page's language writes them; the subtitle names the problem chosen, and a graph's state graph does
// not speak of crossings.
//   node telefone.mjs PATH/TO/travessia-compara PATH/TO/explorador.html
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { abreNavegador, encerra, novaPagina, programaNativo, terminaOExplorador as termina, verificador } from "./navegador.mjs";

const [compara, explorador] = process.argv.slice(2);
const { confere, falhas } = verificador();
const navegador = await abreNavegador();
const paginas = [];
const nativo = programaNativo(compara);
const pasta = mkdtempSync(join(tmpdir(), "telefone-"));

// A phone: 390 × 844, a touch screen (a coarse pointer), its browser speaking `idioma`.
const telefone = { largura: 390, altura: 844, toque: true };
async function abrePagina(endereco, { largura = 1366, altura = 768, toque = false } = {}, idioma = "pt-BR") {
  const aberta = await novaPagina(navegador, largura, idioma, { toque });
  await aberta.page.setViewportSize({ width: largura, height: altura });
  paginas.push(aberta);
  await aberta.page.goto(endereco);
  return aberta.page;
}
async function abreOExplorador(fragmento, tela, idioma) {
  const page = await abrePagina(`file://${explorador}${fragmento}`, tela, idioma);
  await page.waitForFunction(() => document.body.dataset.pronto === "sim", null, { timeout: 30000 });
  return page;
}
// The explorer once its search has ended and its replay shows its first step.
async function esperaOReplay(page) {
  await page.frameLocator("#replay").locator("#contadores[data-passo]").waitFor({ timeout: 60000 });
  await termina(page);
}
// A replay page the native tool writes, opened from disk.
function paginaDoReplay(nome, opcoes) {
  const caminho = join(pasta, nome);
  writeFileSync(caminho, nativo(["--html", ...opcoes]).saida);
  return `file://${caminho}`;
}
const quadroDoReplay = (page) => page.frames().find((f) => f !== page.mainFrame() && f.url() !== "about:blank") ?? page.frames()[1];
const documentos = (page) => page.frames().filter((f) => f === page.mainFrame() || f.parentFrame() === page.mainFrame());

// A page opened with no link stays where it opens, on a laptop and on a phone, after its first search
// and its replay have come; a link with a step opens at the trees.
{
  const casos = [
    ["", {}, false],
    ["", telefone, false],
    ["#m=3&c=3&k=2&x=A", telefone, false],
    ["#m=3&c=3&k=2&x=A&passo=3", telefone, true],
  ];
  for (const [fragmento, tela, rola] of casos) {
    const page = await abreOExplorador(fragmento, tela);
    await esperaOReplay(page);
    // The replay tells its height as it lays itself out, and the frame grows: time for the page to move, if
    // it would.
    await page.waitForTimeout(1500);
    const rolagem = await page.evaluate(() => window.scrollY);
    const onde = `${fragmento || "sem link"} a ${tela.largura ?? 1366} px`;
    if (rola) {
      const topoDoQuadro = await page.$eval("#replay", (q) => q.getBoundingClientRect().top);
      confere(rolagem > 0 && topoDoQuadro < 844, `${onde}: abre nas arvores (rolagem ${rolagem}, quadro em ${topoDoQuadro})`);
    } else {
      confere(rolagem === 0, `${onde}: a pagina fica onde abriu (rolagem ${rolagem})`);
    }
    await page.close();
  }
}

// Every control shown, of either page, at least 24 × 24 px at 390 px: buttons, fields, lists, the tabs,
// the replay's slider and switches, the exercises' controls, the graph's links; with the exercises and the
// legend open. A link inside a sentence is the sentence's, and not counted.
const controlesPequenos = (frame) => frame.evaluate(() => {
  const seletor = "button, input:not([type='hidden']), select, textarea, summary, a[href]";
  return [...document.querySelectorAll(seletor)]
    .filter((e) => !e.matches("p a, li a, td a") && e.checkVisibility({ visibilityProperty: true }))
    .map((e) => ({ e, caixa: e.getBoundingClientRect() }))
    .filter(({ caixa }) => caixa.width < 24 - 0.01 || caixa.height < 24 - 0.01)
    .map(({ e, caixa }) => `${e.id ? "#" + e.id : e.tagName.toLowerCase()} ${Math.round(caixa.width)}×${Math.round(caixa.height)}`);
});
async function abreOQueSeEsconde(frame) {
  await frame.evaluate(() => {
    const exercicio = document.querySelector("#caixa-exercicio");
    if (exercicio) {
      exercicio.open = true;
    }
    document.querySelector("#mostrar-legenda")?.click();
  });
}
async function confereControles(page, onde) {
  for (const frame of documentos(page)) {
    if (frame !== page.mainFrame()) {
      await abreOQueSeEsconde(frame);
    }
    const pequenos = await controlesPequenos(frame);
    confere(pequenos.length === 0, `${onde}${frame === page.mainFrame() ? "" : ", no replay"}: controles menores que 24 × 24 px: ${pequenos.join(", ")}`);
  }
}
{
  const page = await abreOExplorador("", telefone);
  await esperaOReplay(page);
  await confereControles(page, "explorador");
  for (const vista of ["tabela", "heuristicas", "escala", "curva"]) {
    await page.click(`#aba-${vista}`);
    await page.waitForSelector(`#resultado-${vista} tbody tr`, { timeout: 120000 });
    await termina(page);
    await confereControles(page, `explorador, ${vista}`);
  }
  await page.click("#aba-passos");
  await page.selectOption("#problema", "grafo");
  await page.waitForSelector("#grafo-baixar", { state: "visible" });
  await confereControles(page, "explorador, grafo");
  await page.close();
  for (const [nome, opcoes] of [["l-p.html", ["L,P"]], ["a-jarros.html", ["A", "--problema", "jarros"]]]) {
    const replay = await abrePagina(paginaDoReplay(nome, opcoes), telefone);
    await replay.waitForSelector("#contadores[data-passo]");
    await abreOQueSeEsconde(replay.mainFrame());
    await confereControles(replay, `replay ${opcoes.join(" ")}`);
    await replay.close();
  }
}

// The words a page shows, in each of its documents: the text of what is rendered, the lists' choices and
// the fields' placeholders, without tooltips, the drawings' titles or what a person typed.
const textoVisto = (frame) => frame.evaluate(() => {
  const partes = [];
  const caminho = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let no = caminho.nextNode(); no; no = caminho.nextNode()) {
    const pai = no.parentElement;
    if (!pai || pai.closest("script, style, title, desc, datalist, textarea")) {
      continue;
    }
    if ((pai.closest("select") ?? pai).checkVisibility({ visibilityProperty: true, opacityProperty: true })) {
      partes.push(no.textContent);
    }
  }
  for (const campo of document.querySelectorAll("input[placeholder]")) {
    if (campo.checkVisibility()) {
      partes.push(campo.placeholder);
    }
  }
  return partes.join(" ").replace(/\s+/g, " ");
});
const proibidas = [
  [/(^|[\s(])--[a-z]/, "uma opcao da linha de comando"],
  [/\bcli(que|car|ca)|\bclick/i, "um clique"],
  [/\bmouse\b|ponteiro|\bpointer\b|\bhover/i, "o mouse"],
];
// Four or more digits in a row that are no part of a grouped number, a decimal, a name or a size in
// pixels (1920 × 1080).
const naoAgrupado = /(?<![\d.,\w])\d{4,}(?![\d\w]| × \d)(?<!\d{4,} × \d+)/;
async function confereTexto(page, onde) {
  for (const frame of documentos(page)) {
    const texto = await textoVisto(frame);
    const lugar = `${onde}${frame === page.mainFrame() ? "" : ", no replay"}`;
    for (const [padrao, oQue] of proibidas) {
      const achado = padrao.exec(texto);
      confere(!achado, `${lugar}: ${oQue}: ...${achado ? texto.slice(Math.max(0, achado.index - 80), achado.index + 80) : ""}...`);
    }
    const numero = naoAgrupado.exec(texto);
    confere(!numero, `${lugar}: um numero sem os milhares separados: ...${numero ? texto.slice(Math.max(0, numero.index - 80), numero.index + 40) : ""}...`);
  }
}
{
  for (const idioma of ["pt-BR", "en-US"]) {
    const page = await abreOExplorador("", telefone, idioma);
    await esperaOReplay(page);
    await abreOQueSeEsconde(quadroDoReplay(page));
    await confereTexto(page, `explorador ${idioma}`);
    for (const vista of ["tabela", "heuristicas", "escala", "curva"]) {
      await page.click(`#aba-${vista}`);
      await page.waitForSelector(`#resultado-${vista} tbody tr`, { timeout: 120000 });
      await termina(page);
      await confereTexto(page, `explorador ${idioma}, ${vista}`);
    }
    await page.close();
    // The sliding puzzle's state graph is too big to draw: the page says so in its own words.
    const deslizante = await abreOExplorador("#p=deslizante&x=A&h=manhattan", telefone, idioma);
    await esperaOReplay(deslizante);
    await confereTexto(deslizante, `explorador ${idioma}, deslizante`);
    await deslizante.close();
  }
  for (const [nome, opcoes] of [["l-p-pt.html", ["L,P"]], ["l-p-en.html", ["L,P", "--idioma", "en"]],
    ["a-deslizante-en.html", ["A", "--problema", "deslizante", "--idioma", "en"]],
    ["a-deslizante-pt.html", ["A", "--problema", "deslizante"]]]) {
    const replay = await abrePagina(paginaDoReplay(nome, opcoes), telefone);
    await replay.waitForSelector("#contadores[data-passo]");
    await abreOQueSeEsconde(replay.mainFrame());
    await confereTexto(replay, `replay ${opcoes.join(" ")}`);
    await replay.close();
  }
}

// The subtitle names the problem chosen, in the language chosen; only the crossing's speaks of
// missionaries. A graph's state graph, on the page and in the replay, speaks of no crossing.
{
  const page = await abreOExplorador("", {}, "pt-BR");
  await esperaOReplay(page);
  const problemas = await page.$$eval("#problema option", (os) => os.map((o) => [o.value, o.textContent]));
  confere(problemas.length >= 4, `os problemas: ${JSON.stringify(problemas)}`);
  for (const idioma of ["pt", "en"]) {
    await page.selectOption("#idioma", idioma);
    await termina(page);
    for (const [valor] of problemas) {
      await page.selectOption("#problema", valor);
      const nome = await page.$eval("#problema", (s) => s.selectedOptions[0].textContent);
      const subtitulo = await page.textContent(".subtitulo");
      confere(subtitulo.toLowerCase().includes(nome.toLowerCase()), `${idioma}, ${valor}: o subtitulo nomeia o problema (${nome}): ${subtitulo}`);
      confere((valor === "travessia") === /mission/i.test(subtitulo), `${idioma}, ${valor}: so a travessia fala de missionarios: ${subtitulo}`);
    }
  }
  await page.close();
  // A graph where every edge costs 1, so that the state graph counts steps: its words speak of edges.
  const exame = "inicio S\nobjetivo G\nS A\nA G\nS B\nB C\nC G\n";
  for (const [idioma, travessia] of [["pt-BR", /travessia/i], ["en-US", /crossing/i]]) {
    const grafo = await abreOExplorador("#p=grafo", {}, idioma);
    await grafo.fill("#grafo-texto", exame);
    await grafo.waitForFunction(() => document.querySelectorAll("#grafo-erro li").length === 0);
    await grafo.selectOption("#estrategia", "L");
    await grafo.selectOption("#estrategia-2", "");
    await grafo.click("#buscar");
    await esperaOReplay(grafo);
    const quadro = quadroDoReplay(grafo);
    await abreOQueSeEsconde(quadro);
    const noReplay = await textoVisto(quadro);
    const titulos = await quadro.evaluate(() => [...document.querySelectorAll(".grafo title")].map((t) => t.textContent).join(" "));
    for (const [oQue, texto] of [["o texto do replay", noReplay], ["os titulos do grafo de estados", titulos]]) {
      const achado = travessia.exec(texto);
      confere(!achado, `grafo, ${idioma}: ${oQue} fala de travessias: ...${achado ? texto.slice(Math.max(0, achado.index - 80), achado.index + 60) : ""}...`);
    }
    await grafo.close();
  }
  // The state graph the native tool writes for a graph counts edges too.
  const dot = nativo(["--grafo", "L", "--problema", "grafo", "--arquivo", "-"], exame).saida;
  confere(dot.includes("aresta") && !/travessia/.test(dot), `--grafo num grafo: ${dot.slice(0, 400)}`);
}

await encerra(navegador, paginas, { confere, falhas }, "telefone: ok");
