// The words of a page, from one of the program's catalogues (idiomas/pt.txt, idiomas/en.txt): shared
// by every page that shows the program's words, each of which says where its catalogue is.

// `texto` with each {nome} replaced by valores[nome]; a blank without a value stays as it is.
export function preencheTexto(texto, valores = {}) {
  return texto.split(/(\{[a-z_]+\})/).map((parte) => {
    const nome = parte.startsWith("{") ? parte.slice(1, -1) : null;
    return nome !== null && Object.hasOwn(valores, nome) ? String(valores[nome]) : parte;
  }).join("");
}

// Writes, with `palavra(chave)`, the words of every element under `raiz` (itself included) that names
// one: data-texto for its text, data-texto-<atributo> for an attribute.
export function escrevePalavras(raiz, palavra) {
  for (const elemento of [raiz, ...raiz.querySelectorAll("*")]) {
    for (const [nome, chave] of Object.entries(elemento.dataset ?? {})) {
      if (nome === "texto") {
        elemento.textContent = palavra(chave);
      } else if (nome.startsWith("texto")) {
        elemento.setAttribute(nome.slice(5).replace(/[A-Z]/g, (letra) => "-" + letra.toLowerCase()).replace(/^-/, ""),
          palavra(chave));
      }
    }
  }
}
