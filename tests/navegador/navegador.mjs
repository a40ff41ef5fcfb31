// What the browser tests share: headless Chromium from Debian, driven by playwright-core, with a page
// that records console errors and every request that is not for a local file.
import { spawnSync } from "node:child_process";
import { existsSync } from "node:fs";

export async function abreNavegador() {
  const navegador = process.env.CHROMIUM ?? "/usr/bin/chromium";
  if (!existsSync(navegador)) {
    console.log(`no browser at ${navegador}: install Debian's chromium (bash tools/prepara.sh), or set CHROMIUM`);
    process.exit(1);
  }
  let chromium;
  try {
    ({ chromium } = await import("playwright-core"));
  } catch {
    console.log("playwright-core is not installed: run 'bash tools/prepara.sh' (npm ci in tests/navegador)");
    process.exit(1);
  }
  return chromium.launch({
    executablePath: navegador,
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
}

// A page that keeps what went wrong: errors on its console and requests to the network. Its browser
// speaks `idioma` (navigator.language), Brazilian Portuguese unless told; `toque`: a phone's touch screen
// (a coarse pointer).
export async function novaPagina(browser, largura = 1400, idioma = "pt-BR", { toque = false } = {}) {
  const page = await browser.newPage({ viewport: { width: largura, height: 1000 }, locale: idioma, hasTouch: toque, isMobile: toque });
  const erros = [];
  const pedidos = [];
  page.on("console", (mensagem) => { if (mensagem.type() === "error") erros.push(mensagem.text()); });
  page.on("pageerror", (erro) => erros.push(String(erro)));
  page.on("request", (pedido) => { if (!pedido.url().startsWith("file:")) pedidos.push(pedido.url()); });
  return { page, erros, pedidos };
}

export function verificador() {
  let falhas = 0;
  return {
    confere(condicao, mensagem) {
      if (!condicao) {
        console.error(`FALHOU: ${mensagem}`);
        falhas += 1;
      }
    },
    falhas: () => falhas,
  };
}

// The accessibility checker axe-core, run in the page and in each of its frames (each on its own
// document): the violations of any impact, as "rule (impact) in frame: target" lines.
export async function violacoesDeAcessibilidade(page, onde = "") {
  const { readFileSync } = await import("node:fs");
  const { createRequire } = await import("node:module");
  const fonte = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
  const violacoes = [];
  for (const frame of page.frames()) {
    if (frame.url() === "about:blank" && frame !== page.mainFrame()) {
      continue;
    }
    await frame.evaluate(fonte);
    const resultado = await frame.evaluate(() => window.axe.run(document, { iframes: false, resultTypes: ["violations"] }));
    const qual = frame === page.mainFrame() ? "pagina" : "quadro";
    for (const v of resultado.violations) {
      violacoes.push(`${onde} ${v.id} (${v.impact}) no ${qual}: ${v.nodes.slice(0, 3).map((n) => n.target.join(" ")).join(" | ")}`);
    }
  }
  return violacoes;
}

// The native travessia-compara at `compara`, as a function of its options (and its standard input):
// {status, saida, erros}.
export function programaNativo(compara) {
  return (opcoes, entrada = undefined) => {
    const feito = spawnSync(compara, opcoes, { encoding: "utf8", input: entrada, maxBuffer: 1 << 28 });
    return { status: feito.status, saida: feito.stdout, erros: feito.stderr };
  };
}

// The text of each page of a PDF, as pdftotext reads it, its blanks squeezed to one space.
export function paginasDoPdf(pdf) {
  const paginas = [];
  for (let i = 1; ; i += 1) {
    const lido = spawnSync("pdftotext", ["-f", String(i), "-l", String(i), pdf, "-"], { encoding: "utf8" });
    if (lido.status !== 0 || lido.stdout.trim() === "") {
      return paginas;
    }
    paginas.push(lido.stdout.replace(/\s+/g, " ").trim());
  }
}

// The page of `paginas` each question starts on, by the first words of its text, its number first (-1
// where none has it).
export const paginaDeCadaPergunta = (paginas, perguntas) => perguntas.map((pergunta) => {
  const inicio = pergunta.replace(/\s+/g, " ").trim().slice(0, 40);
  return paginas.findIndex((texto) => texto.includes(inicio));
});

// The explorer has finished what it was doing: its search button is enabled again.
export const terminaOExplorador = (page) => page.waitForFunction(
  () => document.querySelector("#buscar").getAttribute("aria-disabled") !== "true", null, { timeout: 120000 });

// The end of a test: no page logged an error or asked for anything but local files, the browser closes,
// and the process fails if any check did, or says `sucesso`.
export async function encerra(navegador, paginas, { confere, falhas }, sucesso) {
  for (const { erros, pedidos } of paginas) {
    confere(erros.length === 0, `erros na pagina: ${erros.join(" | ")}`);
    const paraFora = pedidos.filter((url) => !url.startsWith("blob:") && !url.startsWith("data:"));
    confere(paraFora.length === 0, `pedidos para fora da pagina: ${paraFora.join(" ")}`);
  }
  await navegador.close();
  if (falhas() > 0) {
    console.error(`${falhas()} verificacao(oes) falharam`);
    process.exit(1);
  }
  console.log(sucesso);
}
