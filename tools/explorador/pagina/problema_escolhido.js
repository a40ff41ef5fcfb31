// The explorer's page: the problem chosen, and for a graph the text typed, as the controls hold them
// now. The controls, the graph's box and the worker's messages read them here.

import { $ } from "./textos.js";

export const familiaEscolhida = () => $("#problema")?.value ?? "travessia";

// The text a command line of the graph family reads as its standard input, and the option that says so.
export const textoDoGrafo = () => (familiaEscolhida() === "grafo" ? $("#grafo-texto").value : "");
export const opcoesDoGrafo = () => (familiaEscolhida() === "grafo" ? ["--arquivo", "-"] : []);
