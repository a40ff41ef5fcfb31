// The explorer's worker: runs travessia-compara's engine, compiled to WebAssembly, away from the page,
// so that a long search never freezes it. Graphviz, loaded beside the engine, lays out the trees the
// engine writes. Messages in: {graphviz: script}, then {id, opcoes: [...], modo: "executa" | "resume" |
// "confere" | "falhasDoGrafo" | "desenhoDoGrafo", grafo: the text a graph's command line reads as its standard input}; out: {tipo: "pronto", descricoes: {pt, en}}, {tipo: "progresso", id, gerados}, {tipo: "etapa", id, texto,
// estrategia}, {tipo: "fim", id, status, saida, erros, falha}, {tipo: "quebrou", id, mensagem} when the
// engine broke off a run (the worker then ends), and {tipo: "falha", mensagem} when it could not load.
"use strict";

let emCurso = null;

// Progress is of what the page asked for; the run that warms the engine up says nothing.
globalThis.travessiaProgresso = (gerados) => {
  if (emCurso !== null) {
    postMessage({ tipo: "progresso", id: emCurso, gerados });
  }
};
globalThis.travessiaEtapa = (texto, estrategia) => {
  if (emCurso !== null) {
    postMessage({ tipo: "etapa", id: emCurso, texto, estrategia });
  }
};

let graphviz = null;
globalThis.travessiaDesenha = (dot) => {
  try {
    return graphviz.renderString(dot, { format: "svg", engine: "dot" });
  } catch {
    return null;
  }
};

// Graphviz comes from the page once the engine is ready ({graphviz: its script}): only pages need
// it, and the page takes input sooner without waiting for it.
let recebeGraphviz;
const graphvizPronto = new Promise((resolve) => {
  recebeGraphviz = (script) => {
    importScripts(URL.createObjectURL(new Blob([script], { type: "text/javascript" })));
    resolve(Viz.instance().then((viz) => {
      graphviz = viz;
    }));
  };
});

// The engine's WebAssembly, gzip-compressed, in base64: monta.cmake writes it in. The browser
// decompresses it as it compiles it, and Emscripten is handed the instance: it loads nothing.
const motorComprimido = "/*MOTOR_COMPRIMIDO*/";
function instanciaOMotor(importacoes) {
  const texto = atob(motorComprimido);
  const bytes = new Uint8Array(texto.length);
  for (let i = 0; i < texto.length; i += 1) {
    bytes[i] = texto.charCodeAt(i);
  }
  const wasm = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
  return WebAssembly.instantiateStreaming(new Response(wasm, { headers: { "Content-Type": "application/wasm" } }), importacoes);
}
// A failure to instantiate it ends here too, as one of the engine's own.
const motorCriado = new Promise((resolve, reject) => {
  CriaMotor({
    instantiateWasm: (importacoes, recebe) => {
      instanciaOMotor(importacoes).then(({ instance, module }) => recebe(instance, module), reject);
      return {};
    },
  }).then(resolve, reject);
});

motorCriado
  .then((motor) => {
    let fila = Promise.resolve();
    onmessage = ({ data }) => {
      if (data.graphviz) {
        recebeGraphviz(data.graphviz);
        return;
      }
      fila = fila.then(async () => {
        if (data.opcoes.includes("--html") || data.modo === "desenhoDoGrafo") {
          await graphvizPronto;
        }
        emCurso = data.id;
        // Each option one argument, as a command line's: no value can turn into two.
        const argumentos = new motor.Argumentos();
        data.opcoes.forEach((opcao) => argumentos.push_back(String(opcao)));
        let resposta;
        try {
          motor.defineGrafo(data.grafo ?? "");
          if (data.modo === "falhasDoGrafo") {
            resposta = { status: 0, saida: motor.falhasDoGrafo(data.grafo, data.opcoes[2], data.opcoes[0]), erros: "", falha: "" };
          } else if (data.modo === "desenhoDoGrafo") {
            // The typed graph laid out by Graphviz: {svg, nos, arestas}, or nothing for a text at fault.
            const desenho = motor.desenhoDoGrafo(data.grafo, data.opcoes[1]);
            const lido = desenho === "" ? null : JSON.parse(desenho);
            const svg = lido ? globalThis.travessiaDesenha(lido.dot) : null;
            resposta = { status: 0, saida: lido && svg ? JSON.stringify({ svg, nos: lido.nos, arestas: lido.arestas }) : "", erros: "", falha: "" };
          } else {
            resposta = motor[data.modo](argumentos);
          }
        } catch (erro) {
          // The engine broke off (its stack or its memory ran out): its state cannot be trusted, so the
          // page is told, and replaces this worker.
          postMessage({ tipo: "quebrou", id: data.id, mensagem: String(erro?.message ?? erro) });
          close();
          return;
        }
        argumentos.delete();
        emCurso = null;
        const { status, saida, erros, falha } = resposta;
        postMessage({ tipo: "fim", id: data.id, status, saida, erros, falha });
      });
    };
    // What the engine offers, in each language it speaks, comes with the news that it is ready: the
    // page builds its controls and tabs from it.
    const descricoes = {};
    for (const idioma of ["pt", "en"]) {
      const argumentos = new motor.Argumentos();
      ["--descreve", "--idioma", idioma].forEach((x) => argumentos.push_back(x));
      descricoes[idioma] = motor.executa(argumentos).saida;
      argumentos.delete();
    }
    postMessage({ tipo: "pronto", descricoes });
    // The browser compiles the engine quickly first and well only once its code runs hot: a table
    // nobody sees, right after loading, gets the searches compiled well before the first one counts.
    // Each search stops early, so that what the page asks for first waits little behind it.
    fila = fila.then(() => {
      const argumentos = new motor.Argumentos();
      ["--json", "--max-nos", "5000"].forEach((x) => argumentos.push_back(x));
      motor.executa(argumentos);
      argumentos.delete();
    });
  })
  .catch((erro) => postMessage({ tipo: "falha", mensagem: String(erro) }));
