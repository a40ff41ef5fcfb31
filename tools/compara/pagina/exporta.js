// The replay: pictures for slides, the tree or the state graph of a side as shown at the
// step, in SVG or PNG files that carry their styles, and the link of the step.

import { $, textoDe } from "./dados.js";
import { SVG, caixaDosNos, elementoSvg, vizinhancaDoPasso } from "./arvore.js";
import { embutida, lados, passo } from "./andamento.js";

const sobreAFigura = $("#sobre-a-figura");

// A name for a file: its words without accents, joined by hyphens.
const nomeDeArquivo = (texto) => texto.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase()
  .replace(/[^a-z0-9]+/g, "-").replace(/^-|-$/g, "");

// The pictures a reader can take, one item of `#figura` each: [side, "arvore" or "grafo"].
export function preparaFiguras() {
  const escolha = $("#figura");
  lados.forEach((lado) => {
    const nome = lados.length > 1 ? " (" + lado.dados.titulo + ")" : "";
    escolha.add(new Option(textoDe("replay.figura.arvore") + nome, lado.l + ",arvore"));
    if (lado.svgDoGrafo) {
      escolha.add(new Option(textoDe("replay.figura.grafo") + nome, lado.l + ",grafo"));
    }
  });
  $("#exportar-svg").addEventListener("click", () => exporta("svg"));
  $("#exportar-png").addEventListener("click", () => exporta("png"));
  const copiar = $("#copiar-link");
  if (embutida) {
    copiar.hidden = true;  // the page around it holds the link, with the whole configuration
  } else {
    copiar.addEventListener("click", () => copiaTexto(location.href, sobreAFigura, textoDe("replay.link_copiado")));
  }
}

// What each element of an exported picture looks like, written on the element itself: the file has
// none of the page's rules, nor the ancestors they are written against.
const kEstilosDaFigura = ["fill", "fill-opacity", "stroke", "stroke-width", "stroke-dasharray", "stroke-opacity",
  "opacity", "font-family", "font-size", "font-weight", "font-style", "text-anchor", "dominant-baseline",
  "display", "visibility"];
function resolveEstilos(original, copia) {
  const originais = [original, ...original.querySelectorAll("*")];
  const copias = [copia, ...copia.querySelectorAll("*")];
  originais.forEach((elemento, i) => {
    const estilo = getComputedStyle(elemento);
    copias[i].setAttribute("style", kEstilosDaFigura.map((p) => `${p}:${estilo.getPropertyValue(p)}`).join(";"));
  });
}

// A slide: 1920 by 1080, with bands for the title and the legend, and every label at least 18 px high.
const kSlide = { largura: 1920, altura: 1080, topo: 110, base: 90, margem: 40 };
const kMenorLetra = 11;  // px, the smallest label of the tree as drawn
const kMenorLetraNoSlide = 18;

// The legend of the colours a picture uses: the page's own legend items whose sample class is drawn.
function legendaDaFigura(copia) {
  const itens = [];
  for (const item of document.querySelectorAll("#legenda li")) {
    const amostra = item.querySelector(".amostra");
    const classe = amostra && [...amostra.classList].find((c) => c !== "amostra");
    if (!classe || getComputedStyle(item).display === "none") {
      continue;
    }
    if (!copia.querySelector(classe === "dobra" ? ".dobra" : `.node.${classe}`)) {
      continue;
    }
    const estilo = getComputedStyle(amostra);
    const borda = estilo.borderTopStyle;
    itens.push({
      texto: item.textContent.trim(), fundo: estilo.backgroundColor, contorno: estilo.borderTopColor,
      largura: parseFloat(estilo.borderTopWidth) || 1, tracejado: borda === "dashed" ? "6,4" : borda === "dotted" ? "2,3" : "none",
    });
  }
  return itens;
}

// The legend of the state graph: its shades, from the darkest state drawn, and the outline of the
// state of the node taken at the step.
function legendaDoGrafo(original) {
  const luz = (cor) => (cor.match(/\d+(\.\d+)?/g) ?? [255, 255, 255]).slice(0, 3).reduce((soma, x) => soma + Number(x), 0);
  const formas = [...original.querySelectorAll("g.node path, g.node polygon, g.node ellipse")].map((f) => getComputedStyle(f))
    .filter((estilo) => estilo.fill.startsWith("rgb"));
  // A state's own outline, not the one of the state outlined, which the next item tells.
  const comum = original.querySelector("g.node:not(.estado-atual) path, g.node:not(.estado-atual) polygon, g.node:not(.estado-atual) ellipse");
  const itens = [];
  if (formas.length > 0) {
    const escura = formas.reduce((a, b) => (luz(b.fill) < luz(a.fill) ? b : a));
    itens.push({ texto: textoDe("replay.figura.grafo_tons"), fundo: escura.fill, contorno: comum ? getComputedStyle(comum).stroke : escura.stroke,
      largura: 1, tracejado: "none" });
  }
  const atual = original.querySelector("g.node.estado-atual path, g.node.estado-atual polygon, g.node.estado-atual ellipse");
  if (atual) {
    const estilo = getComputedStyle(atual);
    itens.push({ texto: textoDe("replay.figura.grafo_atual"), fundo: "#fff", contorno: estilo.stroke,
      largura: parseFloat(estilo.strokeWidth) || 3, tracejado: "none" });
  }
  return itens;
}

// Writes, over the drawing, a band on top with the title and a band at the foot with the legend, its
// items in rows as wide as the picture.
function poeTituloELegenda(copia, largura, altura, linhas, itens, base) {
  const texto = (x, y, conteudo, tamanho, peso = "normal") => {
    elementoSvg("text", { x, y, style: `fill:#111;font-family:sans-serif;font-size:${tamanho}px;font-weight:${peso}` }, copia)
      .textContent = conteudo;
  };
  elementoSvg("rect", { x: 0, y: 0, width: largura, height: base.topo, fill: "white" }, copia);
  texto(base.margem, base.margem + 10, linhas[0], 30, "bold");
  texto(base.margem, base.margem + 50, linhas[1], 22);
  if (itens.length === 0) {
    return;
  }
  elementoSvg("rect", { x: 0, y: altura - base.base, width: largura, height: base.base, fill: "white" }, copia);
  let x = base.margem;
  let y = altura - base.base + 30;
  for (const item of itens) {
    const larguraDoItem = 46 + item.texto.length * 9.5 + 36;  // the sample, its text, and a gap
    if (x + larguraDoItem > largura - base.margem && x > base.margem) {
      x = base.margem;
      y += 34;
    }
    elementoSvg("rect", { x, y: y - 16, width: 36, height: 22, rx: 4,
      style: `fill:${item.fundo};stroke:${item.contorno};stroke-width:${item.largura};stroke-dasharray:${item.tracejado}` }, copia);
    texto(x + 46, y, item.texto, 18);
    x += larguraDoItem;
  }
}

// The picture chosen, as a standalone SVG document: every element carrying its own look, a title (the
// search, the puzzle and the step) and a legend of the colours it uses. The tree is framed for a slide
// by default: the step's neighbourhood at 1920 by 1080; or whole, at the size it is drawn, as the state
// graph is, never narrower than its title.
function svgDaFigura() {
  const [l, qual] = $("#figura").value.split(",");
  const lado = lados[Number(l)];
  const original = qual === "arvore" ? lado.desenho.svg : lado.svgDoGrafo;
  const copia = original.cloneNode(true);
  resolveEstilos(original, copia);
  copia.setAttribute("xmlns", SVG);
  copia.removeAttribute("class");
  copia.removeAttribute("aria-labelledby");
  copia.removeAttribute("aria-describedby");
  const k = Math.min(passo, lado.dados.passos);
  const slide = qual === "arvore" && $("#enquadramento").value === "vizinhanca";
  const base = slide ? kSlide : { topo: 100, base: 80, margem: 24 };
  const subtitulo = $(".subtitulo")?.textContent.trim() ?? "";
  const linhas = [lado.dados.titulo, [subtitulo, `${textoDe("replay.arquivo.passo")} ${k}`].filter((x) => x).join(" · ")];
  // Wide enough for the title, at about half an em a character.
  const larguraMinima = Math.max(960, Math.ceil(Math.max(linhas[0].length * 17, linhas[1].length * 12) + 2 * base.margem));
  let largura;
  let altura;
  if (slide) {
    ({ largura, altura } = kSlide);
    const caixa = caixaDosNos(lado, vizinhancaDoPasso(lado, k)) ?? lado.limites;
    const area = { largura: largura - 2 * kSlide.margem, altura: altura - kSlide.topo - kSlide.base - 2 * kSlide.margem };
    const escala = Math.min(3, Math.max(kMenorLetraNoSlide / kMenorLetra,
      Math.min(area.largura / (caixa.x1 - caixa.x0), area.altura / (caixa.y1 - caixa.y0))));
    // The neighbourhood's centre at the centre of the area; what does not fit is cropped.
    const cx = (caixa.x0 + caixa.x1) / 2;
    const cy = (caixa.y0 + caixa.y1) / 2;
    const ay = kSlide.topo + kSlide.margem + area.altura / 2;
    copia.querySelector(".vista").setAttribute("transform", `translate(${largura / 2 - cx * escala},${ay - cy * escala}) scale(${escala})`);
  } else if (qual === "arvore") {
    const { x0, x1, y0, y1 } = lado.limites;
    const folga = 16;
    largura = Math.max(Math.ceil(x1 - x0 + 2 * folga), larguraMinima);
    altura = Math.ceil(y1 - y0 + 2 * folga) + base.topo + base.base;
    copia.querySelector(".vista").setAttribute("transform", `translate(${(largura - (x1 - x0)) / 2 - x0},${base.topo + folga - y0})`);
  } else {
    // The state graph as Graphviz drew it, under the title, centred in a box of its viewBox.
    const desenho = original.getBoundingClientRect();
    largura = Math.max(Math.ceil(Number.parseFloat(original.getAttribute("width")) || desenho.width || 800), larguraMinima);
    const alturaDoGrafo = Math.ceil(Number.parseFloat(original.getAttribute("height")) || desenho.height || 600);
    altura = alturaDoGrafo + base.topo + base.base;
    const conteudo = elementoSvg("svg", { y: base.topo, width: largura, height: alturaDoGrafo });
    if (original.getAttribute("viewBox")) {
      conteudo.setAttribute("viewBox", original.getAttribute("viewBox"));
    }
    conteudo.append(...copia.childNodes);
    copia.replaceChildren(conteudo);
  }
  copia.querySelectorAll("[tabindex]").forEach((e) => e.removeAttribute("tabindex"));
  copia.setAttribute("width", largura);
  copia.setAttribute("height", altura);
  copia.setAttribute("viewBox", `0 0 ${largura} ${altura}`);
  copia.prepend(elementoSvg("rect", { width: "100%", height: "100%", fill: "white" }));
  poeTituloELegenda(copia, largura, altura, linhas, qual === "arvore" ? legendaDaFigura(copia) : legendaDoGrafo(original), base);
  // The slide and the whole tree of the same step are files of their own.
  const figura = qual === "grafo" ? textoDe("replay.arquivo.grafo")
    : textoDe("replay.arquivo.arvore") + " " + textoDe(slide ? "replay.arquivo.slide" : "replay.arquivo.inteira");
  const nome = nomeDeArquivo(figura + " " + lado.dados.titulo + " " + textoDe("replay.arquivo.passo") + " " + k);
  const svg = new XMLSerializer().serializeToString(copia);
  return { texto: '<?xml version="1.0" encoding="UTF-8"?>\n' + svg, nome, slide };
}

function baixa(blob, nome) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = nome;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

async function exporta(formato) {
  const { texto, nome, slide } = svgDaFigura();
  if (formato === "svg") {
    baixa(new Blob([texto], { type: "image/svg+xml" }), nome + ".svg");
    sobreAFigura.textContent = textoDe("replay.figura_salva", { arquivo: nome + ".svg" });
    return;
  }
  const imagem = new Image();
  imagem.src = "data:image/svg+xml;charset=utf-8," + encodeURIComponent(texto);
  await imagem.decode();
  // A slide comes out at its own pixels; a whole picture at twice the screen's, to stay sharp.
  const escala = slide ? 1 : 2 * (window.devicePixelRatio || 1);
  const tela = document.createElement("canvas");
  tela.width = Math.ceil(imagem.naturalWidth * escala);
  tela.height = Math.ceil(imagem.naturalHeight * escala);
  const contexto = tela.getContext("2d");
  contexto.scale(escala, escala);
  contexto.drawImage(imagem, 0, 0);
  tela.toBlob((blob) => {
    baixa(blob, nome + ".png");
    sobreAFigura.textContent = textoDe("replay.figura_salva", { arquivo: nome + ".png" });
  }, "image/png");
}

// Copies `texto`, and says so in `onde`; where the browser refuses the clipboard, a field with the text
// selected lets the reader copy it.
async function copiaTexto(texto, onde, dito) {
  try {
    await navigator.clipboard.writeText(texto);
  } catch {
    const campo = document.createElement("textarea");
    campo.value = texto;
    document.body.appendChild(campo);
    campo.select();
    const copiou = document.execCommand("copy");
    campo.remove();
    if (!copiou) {
      onde.textContent = textoDe("replay.copia_recusada", { link: texto });
      return;
    }
  }
  onde.textContent = dito;
}
