// The replay, fifth part: pictures for slides, the tree or the state graph of a side as shown at the
// step, in SVG or PNG files that carry their styles, and the link of the step.

const sobreAFigura = $("#sobre-a-figura");

// A name for a file: its words without accents, joined by hyphens.
const nomeDeArquivo = (texto) => texto.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase()
  .replace(/[^a-z0-9]+/g, "-").replace(/^-|-$/g, "");

// The pictures a reader can take, one item of `#figura` each: [side, "arvore" or "grafo"].
function preparaFiguras() {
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
    copiar.hidden = true;  // the explorer copies its own link, which holds the whole configuration
  } else {
    copiar.addEventListener("click", () => copiaTexto(location.href, sobreAFigura, textoDe("replay.link_copiado")));
  }
}

// The picture chosen, as a standalone SVG document: the page's styles inside it, and its size that of
// the whole drawing.
function svgDaFigura() {
  const [l, qual] = $("#figura").value.split(",");
  const lado = lados[Number(l)];
  const original = qual === "arvore" ? lado.desenho.svg : lado.svgDoGrafo;
  const copia = original.cloneNode(true);
  copia.setAttribute("xmlns", SVG);
  copia.removeAttribute("class");
  copia.removeAttribute("aria-labelledby");
  copia.removeAttribute("aria-describedby");
  if (qual === "arvore") {
    const folga = 16;
    const { x0, x1, y0, y1 } = lado.limites;
    const largura = Math.ceil(x1 - x0 + 2 * folga);
    const altura = Math.ceil(y1 - y0 + 2 * folga);
    copia.setAttribute("width", largura);
    copia.setAttribute("height", altura);
    copia.setAttribute("viewBox", `0 0 ${largura} ${altura}`);
    copia.querySelector(".vista").setAttribute("transform", `translate(${folga - x0},${folga - y0})`);
    copia.querySelectorAll("[tabindex]").forEach((e) => e.removeAttribute("tabindex"));
  }
  const fundo = document.createElementNS(SVG, "rect");
  Object.entries({ width: "100%", height: "100%", fill: "white" }).forEach(([a, v]) => fundo.setAttribute(a, v));
  copia.insertBefore(fundo, copia.querySelector("g"));
  const nome = nomeDeArquivo(textoDe("replay.arquivo." + qual) + " " + lado.dados.titulo + " " + textoDe("replay.arquivo.passo") + " " +
    Math.min(passo, lado.dados.passos));
  // The styles go in as character data, so that the file stays well-formed XML whatever they hold.
  const estilo = "<style><![CDATA[\n" + $("style").textContent.replaceAll("]]>", "]]]]><![CDATA[>") + "\n]]></style>";
  const svg = new XMLSerializer().serializeToString(copia).replace(/^<svg[^>]*>/, (abertura) => abertura + estilo);
  return { texto: '<?xml version="1.0" encoding="UTF-8"?>\n' + svg, nome };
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

// The PNG is drawn at twice the screen's pixels, so that it stays sharp on a projector.
async function exporta(formato) {
  const { texto, nome } = svgDaFigura();
  if (formato === "svg") {
    baixa(new Blob([texto], { type: "image/svg+xml" }), nome + ".svg");
    sobreAFigura.textContent = textoDe("replay.figura_salva", { arquivo: nome + ".svg" });
    return;
  }
  const imagem = new Image();
  imagem.src = "data:image/svg+xml;charset=utf-8," + encodeURIComponent(texto);
  await imagem.decode();
  const escala = 2 * (window.devicePixelRatio || 1);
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
