import { abreNavegador, novaPagina } from "/work/main/tests/navegador/navegador.mjs";
const [url, out, w, h, lang] = process.argv.slice(2);
const b = await abreNavegador();
const { page } = await novaPagina(b, Number(w), lang || "en-US");
await page.setViewportSize({ width: Number(w), height: Number(h) });
await page.goto(url);
await page.waitForTimeout(Number(process.env.ESPERA || 4000));
await page.screenshot({ path: out, fullPage: process.env.FULL === "1" });
await b.close();
