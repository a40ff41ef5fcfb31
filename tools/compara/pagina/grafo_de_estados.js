// The replay: the state graph under a side's tree, laid out by Graphviz when the page was
// written. Each state is shaded by how many of the search's nodes stood on it up to the step, and the
// state of the node taken is outlined.

import { estadoEscrito, numero, plural, textoDe } from "./dados.js";
import { elementoSvg, noFim } from "./arvore.js";

// The tone of a state on which `gerados` nodes stood, on the scale the engine gives each side: its
// colours, and the least count of each colour after the first, up to the most any state holds by the
// side's last step, so that a tone means the same at every step.
function tom(gerados, limiares) {
  return gerados === 0 ? 0 : limiares.filter((menor) => gerados >= menor).length;
}

// How many of the ascending `passos` are at most k.
function ateOPasso(passos, k) {
  let baixo = 0;
  let alto = passos.length;
  while (baixo < alto) {
    const meio = (baixo + alto) >> 1;
    if (passos[meio] <= k) {
      baixo = meio + 1;
    } else {
      alto = meio;
    }
  }
  return baixo;
}

// A graph's states are its nodes: its state graph is the graph as its text gives it (each edge's cost,
// each node's h, the one-way edges with their arrows), on screen and in the pictures exported, instead of
// the map of states every problem has. Each node keeps what that map wrote under it (its cost to the
// goal), for its title. Returns the drawing, and the words of each state's node by its id.
function grafoDoProblema(lado, svg) {
  const desenho = document.querySelector("#desenho-do-problema")?.content.querySelector("svg");
  if (!svg || !desenho || lado.dados.problema?.familia !== "grafo") {
    return { svg, falta: new Map() };
  }
  const copia = document.importNode(desenho, true);
  [copia, ...copia.querySelectorAll("[id]")].forEach((elemento) => elemento.removeAttribute("id"));
  const noDoEstado = new Map([...copia.querySelectorAll("g.node")].map((grupo) => [grupo.querySelector("text")?.textContent, grupo]));
  const falta = new Map();
  for (const estado of lado.dados.estados || []) {
    const grupo = noDoEstado.get(estadoEscrito(estado.e));
    if (grupo) {
      falta.set(estado.id, [...(document.getElementById(estado.id)?.querySelectorAll("text") ?? [])].slice(1)
        .map((texto) => texto.textContent).join(" "));
      grupo.id = estado.id;
    }
  }
  svg.replaceWith(copia);
  return { svg: copia, falta };
}

// Each state's element of a side's graph, marked with its state for the tests and the reader.
export function preparaGrafoDeEstados(lado) {
  const { svg, falta } = grafoDoProblema(lado, lado.secao.querySelector(".grafo svg"));
  if (svg) {
    svg.setAttribute("role", "img");
    const titulo = svg.querySelector("title") || elementoSvg("title");
    svg.prepend(titulo);
    lado.tituloDoGrafo = titulo;
  }
  lado.svgDoGrafo = svg;
  lado.estados = (lado.dados.estados || []).map((estado) => {
    const grupo = document.getElementById(estado.id);
    if (grupo) {
      grupo.dataset.estado = estado.e;
    }
    // Only the words inside the shape follow its tone: a graph's h stands beside it.
    const textos = grupo ? [...grupo.querySelectorAll("text")] : [];
    return {
      dados: estado,
      grupo,
      forma: grupo ? grupo.querySelector("path, polygon, ellipse") : null,
      textos: falta.has(estado.id) ? textos.slice(0, 1) : textos,
      titulo: grupo ? grupo.querySelector("title") : null,
      falta: falta.get(estado.id) || null,
    };
  });
}

export function mostraEstados(lado, k) {
  const etapa = lado.dados.etapas[k];
  const atual = k > 0 ? etapa.e : null;
  let alcancados = 0;
  for (const estado of lado.estados) {
    if (!estado.grupo) {
      continue;
    }
    const gerados = ateOPasso(estado.dados.g, k);
    const tomados = ateOPasso(estado.dados.t, k);
    alcancados += gerados > 0 ? 1 : 0;
    estado.grupo.dataset.gerados = String(gerados);
    estado.grupo.dataset.tomados = String(tomados);
    estado.grupo.classList.toggle("estado-atual", estadoEscrito(estado.dados.e) === atual);
    // Bidirectional search: a state one side has reached and not yet expanded is on that side's
    // frontier (each side expands a state once at most, and drops its later nodes there).
    let frentes = [];
    if (estado.dados.gv) {
      const geradosNaVolta = ateOPasso(estado.dados.gv, k);
      const tomadosNaVolta = ateOPasso(estado.dados.tv, k);
      const naIda = gerados - geradosNaVolta > 0 && tomados - tomadosNaVolta === 0;
      const naVolta = geradosNaVolta > 0 && tomadosNaVolta === 0;
      estado.grupo.classList.toggle("fronteira-ida", naIda);
      estado.grupo.classList.toggle("fronteira-volta", naVolta);
      estado.grupo.classList.toggle("encontro", noFim(lado, k) && lado.dados.encontro && estadoEscrito(estado.dados.e) === lado.dados.encontro.e);
      frentes = [naIda && textoDe("replay.na_fronteira_da_ida"), naVolta && textoDe("replay.na_fronteira_da_volta")].filter(Boolean);
    }
    const { cores, limiares } = lado.dados.tons;
    const t = tom(gerados, limiares);
    if (estado.forma) {
      estado.forma.setAttribute("fill", cores[t]);
    }
    estado.textos.forEach((texto) => texto.setAttribute("fill", t === cores.length - 1 ? "white" : "black"));
    if (estado.titulo) {
      estado.titulo.textContent = [textoDe("replay.estado_no_grafo", {
        estado: estadoEscrito(estado.dados.e), gerados: plural(gerados, "replay.gerados"), tomados: plural(tomados, "replay.tomados"),
      }), ...(estado.falta ? [estado.falta] : []), ...frentes].join("; ");
    }
  }
  if (lado.tituloDoGrafo) {
    lado.tituloDoGrafo.textContent = textoDe("replay.titulo_do_grafo", {
      k, busca: lado.dados.titulo, estados: plural(lado.estados.length, "replay.alcancaveis"), alcancados: numero(alcancados),
    });
  }
}
