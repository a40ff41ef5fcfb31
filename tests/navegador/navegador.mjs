// What the browser tests share: headless Chromium from Debian, driven by playwright-core, with a page
// that records console errors and every request that is not for a local file.
import { existsSync } from "node:fs";

export async function abreNavegador() {
  const navegador = process.env.CHROMIUM ?? "/usr/bin/chromium";
  if (!existsSync(navegador)) {
    console.log(`no browser at ${navegador}: install Debian's chromium (or set CHROMIUM) to run this test`);
    process.exit(77);
  }
  let chromium;
  try {
    ({ chromium } = await import("playwright-core"));
  } catch {
    console.log("playwright-core is not installed: run 'npm ci' in tests/navegador to run this test");
    process.exit(77);
  }
  return chromium.launch({
    executablePath: navegador,
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
}

// A page that keeps what went wrong: errors on its console and requests to the network.
export async function novaPagina(browser, largura = 1400) {
  const page = await browser.newPage({ viewport: { width: largura, height: 1000 } });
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
