// The explorer's page: the graph a student types, or loads from an example, checked line by line as it
// is typed and carried in the link compressed.

// The text a command line of the graph family reads as its standard input, and the option that says so.
const textoDoGrafo = () => (familiaEscolhida() === "grafo" ? $("#grafo-texto").value : "");
const opcoesDoGrafo = () => (familiaEscolhida() === "grafo" ? ["--arquivo", "-"] : []);

// The text in the link: deflated, then base64url, under g=. Compressed as it is typed, so that the link
// is ready when a search ends.
const grafoNoEndereco = { texto: null, codigo: "" };

async function comprime(texto) {
  const fluxo = new Blob([texto]).stream().pipeThrough(new CompressionStream("deflate-raw"));
  const bytes = new Uint8Array(await new Response(fluxo).arrayBuffer());
  let binario = "";
  for (const byte of bytes) {
    binario += String.fromCharCode(byte);
  }
  return btoa(binario).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

async function descomprime(codigo) {
  const base64 = codigo.replace(/-/g, "+").replace(/_/g, "/");
  const binario = atob(base64 + "===".slice((base64.length + 3) % 4));
  const bytes = Uint8Array.from(binario, (c) => c.charCodeAt(0));
  const fluxo = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
  return new Response(fluxo).text();
}

async function guardaGrafoNoEndereco() {
  const texto = $("#grafo-texto").value;
  if (grafoNoEndereco.texto !== texto) {
    const codigo = await comprime(texto);
    if ($("#grafo-texto").value === texto) {
      Object.assign(grafoNoEndereco, { texto, codigo });
    }
  }
}

// The graph a link carries (g=) into the text area, before the rest of the link is read: a message
// when it cannot be read, or nothing.
async function leGrafoDoEndereco() {
  const achado = /(?:^#|&)g=([^&]*)/.exec(location.hash);
  if (!achado) {
    return null;
  }
  try {
    const texto = await descomprime(achado[1]);
    $("#grafo-texto").value = texto;
    Object.assign(grafoNoEndereco, { texto, codigo: achado[1] });
    await confereGrafo();
    return null;
  } catch {
    return t("pagina.endereco.grafo");
  }
}

// The bad lines of the text, each with its number and the engine's message, in the language chosen;
// the text area is marked invalid while there are any.
let conferencia = 0;
async function confereGrafo() {
  const minha = ++conferencia;
  const resposta = await executa([t("pagina.grafo.no_erro")], "falhasDoGrafo");
  if (minha !== conferencia) {
    return;
  }
  const falhas = JSON.parse(resposta.saida);
  $("#grafo-erro").replaceChildren(...falhas.map((falha) => {
    const item = elemento("li", { textContent: falha.texto.charAt(0).toUpperCase() + falha.texto.slice(1) });
    item.dataset.linha = falha.linha;
    return item;
  }));
  $("#grafo-texto").toggleAttribute("aria-invalid", falhas.length > 0);
  if (falhas.length > 0) {
    $("#grafo-texto").setAttribute("aria-invalid", "true");
  }
}

// The examples, the text area's checks, and the start: the textbook's map of Romania.
function montaGrafo() {
  const exemplos = [...document.querySelectorAll(".exemplo-grafo")];
  for (const exemplo of exemplos) {
    const item = new Option("", exemplo.dataset.nome);
    item.dataset.texto = `pagina.grafo.exemplo.${exemplo.dataset.nome}`;
    $("#grafo-exemplo").add(item);
  }
  const carrega = () => {
    const escolhido = exemplos.find((e) => e.dataset.nome === $("#grafo-exemplo").value);
    $("#grafo-texto").value = escolhido.textContent.replace(/^\n/, "");
    aoDigitar();
  };
  let espera = null;
  const aoDigitar = () => {
    clearTimeout(espera);
    espera = setTimeout(() => {
      confereGrafo().catch(() => {});
      guardaGrafoNoEndereco();
    }, 250);
  };
  $("#grafo-carregar").addEventListener("click", carrega);
  $("#grafo-texto").addEventListener("input", aoDigitar);
  $("#grafo-texto").value = exemplos[0].textContent.replace(/^\n/, "");
  guardaGrafoNoEndereco();
}
