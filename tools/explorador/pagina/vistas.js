// The explorer's page: the five views, each drawn from what the engine answers.

function celula(linha, texto, tag = "td") {
  const elemento = document.createElement(tag);
  elemento.textContent = texto;
  linha.appendChild(elemento);
  return elemento;
}

function leCsv(texto) {
  const linhas = texto.trim().split("\n").filter((l) => l !== "");
  const cabecalho = linhas.shift().split(",");
  return { cabecalho, linhas: linhas.map((l) => l.split(",")) };
}

const titulosDasColunas = {
  estrategia: "estratégia", solucao: "solução", profundidade: "profundidade", caminho: "caminho",
  visitados: "visitados", gerados: "gerados", max_nos_memoria: "máx. nós em memória",
  nos_na_arvore: "nós na árvore", memoria_maxima_bytes: "memória máxima (bytes)",
  memoria_solucao_bytes: "memória da solução (bytes)", tempo_ms: "tempo (ms)", fator_ramificacao: "b*",
  penetrancia: "penetrância", estados_distintos: "estados distintos", nos_por_estado: "nós por estado",
  estados: "estados", travessias_minimas: "travessias mínimas", heuristica: "heurística",
  admissivel: "admissível", superestimados: "superestimados", consistente: "consistente",
  arestas_inconsistentes: "arestas inconsistentes", limite: "limite", otima: "ótima",
  visitados_iterativa: "iterativa: visitados", gerados_iterativa: "iterativa: gerados",
};
const tituloDaColuna = (nome) => {
  const gulosa = /^gulosa_(.*)$/.exec(nome);
  return gulosa ? `gulosa: ${tituloDaColuna(gulosa[1])}` : titulosDasColunas[nome] ?? nome.replace(/_/g, " ");
};
// The engine's words in a cell, as a page writes them: accents, the heuristics' names, and counts
// written as the rest of the page writes them.
const palavrasDasCelulas = { nao: "não", "sem memoria": "sem memória" };
const celulaNaPagina = (nome, texto) => {
  if (nome === "heuristica") {
    return nomeDaHeuristica[texto] ?? texto;
  }
  if (/^\d+$/.test(texto) && nome !== "limite" && nome !== "n") {
    return formatoDeNumero.format(Number(texto));
  }
  return palavrasDasCelulas[texto] ?? texto;
};

const solucaoNoGancho = (texto) => (texto === "sem memoria" ? "memoria" : texto);

// A table of the engine's CSV; `marca` gives each row its hooks.
function tabelaDoCsv(csv, marca) {
  const { cabecalho, linhas } = leCsv(csv);
  const tabela = document.createElement("table");
  const cabeca = tabela.createTHead().insertRow();
  cabecalho.forEach((nome) => celula(cabeca, tituloDaColuna(nome), "th"));
  const corpo = tabela.createTBody();
  for (const campos of linhas) {
    const linha = corpo.insertRow();
    campos.forEach((texto, i) => celula(linha, celulaNaPagina(cabecalho[i], texto)));
    if (marca) {
      marca(linha, Object.fromEntries(cabecalho.map((nome, i) => [nome, campos[i]])));
    }
  }
  return { tabela, cabecalho, linhas };
}

function marcaFiguras(linha, registro) {
  linha.dataset.solucao = solucaoNoGancho(registro.solucao);
  linha.dataset.profundidade = registro.profundidade;
  linha.dataset.visitados = registro.visitados;
  linha.dataset.gerados = registro.gerados;
}

function mostraNaVista(id, ...elementos) {
  const lugar = $("#" + id);
  lugar.replaceChildren(...elementos);
  // A wide table scrolls sideways in its box, which the keyboard reaches too.
  if (lugar.classList.contains("resultado")) {
    const comTabela = lugar.querySelector("table") !== null;
    lugar.toggleAttribute("tabindex", comTabela);
    if (comTabela) {
      lugar.tabIndex = 0;
      lugar.setAttribute("role", "region");
      lugar.setAttribute("aria-label", $("#" + id.replace("resultado-", "titulo-")).textContent);
    } else {
      lugar.removeAttribute("role");
      lugar.removeAttribute("aria-label");
    }
  }
}

function titulo(texto) {
  const h = document.createElement("h3");
  h.textContent = texto;
  return h;
}

function aviso(texto) {
  const p = document.createElement("p");
  p.className = "aviso";
  p.textContent = texto;
  return p;
}

// What the engine said when a view could not be drawn: refused options go to the form.
function falhou(id, resposta) {
  if (resposta.status === 2 && !/arvore teria|grafo de estados teria/.test(resposta.erros)) {
    mostraErro(resposta.erros);
    mostraNaVista(id);
  } else {
    mostraNaVista(id, aviso(naPagina(resposta.erros).texto));
  }
}

async function vistaTabela() {
  const resposta = await executa(["--csv", ...opcoesDoProblema(), ...opcoesDasBuscas()]);
  if (resposta.status !== 0) {
    return falhou("resultado-tabela", resposta);
  }
  const { tabela } = tabelaDoCsv(resposta.saida, (linha, registro) => {
    const nome = registro.estrategia.replace(/[[(].*$/, "");
    linha.dataset.estrategia = letraDoNome[nome] ?? nome;
    marcaFiguras(linha, registro);
  });
  mostraNaVista("resultado-tabela", tabela);
}

async function vistaHeuristicas() {
  const resposta = await executa(["--heuristicas", "--csv", ...opcoesDoProblema()]);
  if (resposta.status !== 0) {
    return falhou("resultado-heuristicas", resposta);
  }
  const { tabela, cabecalho } = tabelaDoCsv(resposta.saida, (linha, registro) => {
    linha.dataset.heuristica = registro.heuristica;
  });
  // Over the columns: what they tell of the heuristic, of A* with it, and of greedy search with it.
  const grupos = tabela.tHead.insertRow(0);
  const primeiraDaGulosa = cabecalho.findIndex((nome) => nome.startsWith("gulosa_"));
  celula(grupos, "", "td");
  for (const [titulo, largura] of [["a heurística", 4], ["A* com ela", primeiraDaGulosa - 5],
    ["busca gulosa com ela", cabecalho.length - primeiraDaGulosa]]) {
    const grupo = celula(grupos, titulo, "th");
    grupo.colSpan = largura;
    grupo.scope = "colgroup";
  }
  // The text form of the lab adds, for each heuristic that fails a test, the first state that shows it.
  const texto = await executa(["--heuristicas", ...opcoesDoProblema()]);
  const contraExemplos = texto.saida.split("\n").slice(texto.saida.split("\n").indexOf("Primeiros contraexemplos:") + 1)
    .filter((linha) => linha.trim() !== "");
  const lista = document.createElement("ul");
  lista.className = "contraexemplos";
  for (const linha of texto.saida.includes("Primeiros contraexemplos:") ? contraExemplos : []) {
    const item = document.createElement("li");
    item.textContent = acentua(linha.trim());
    lista.appendChild(item);
  }
  mostraNaVista("resultado-heuristicas", tabela, ...(lista.children.length ? [titulo("Primeiros contraexemplos"), lista] : []));
}

const cores = ["#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e", "#8c564b", "#17becf"];
const graficos = {};

// A chart of the generated nodes, on a logarithmic scale; a run that did not conclude leaves a gap.
function desenhaGrafico(id, titulo, rotulos, series, eixoX) {
  if (typeof Chart === "undefined") {
    const script = document.createElement("script");
    script.textContent = $("#graficos").textContent;
    document.head.appendChild(script);
  }
  graficos[id]?.destroy();
  graficos[id] = new Chart($("#" + id), {
    type: "line",
    data: {
      labels: rotulos,
      datasets: series.map((serie, i) => ({
        label: serie.nome, data: serie.valores, borderColor: cores[i % cores.length],
        backgroundColor: cores[i % cores.length], spanGaps: false, tension: 0,
      })),
    },
    options: {
      animation: false,
      responsive: true,
      maintainAspectRatio: false,
      plugins: { title: { display: true, text: titulo } },
      scales: {
        x: { title: { display: true, text: eixoX } },
        y: {
          type: "logarithmic",
          min: 1,
          title: { display: true, text: "nós gerados (escala logarítmica)" },
          // Only 1, 2 and 5 times a power of ten, written as numbers are here.
          ticks: { callback: (v) => (/^[125]0*$/.test(String(v)) ? formatoDeNumero.format(v) : "") },
        },
      },
    },
  });
}

const numeroOuNulo = (texto) => (/^\d+(\.\d+)?$/.test(texto) ? Number(texto) : null);

async function vistaEscala() {
  const opcoes = ["--escala", "--csv", "--barco", valor("barco"), "--max-nos", valor("max-nos"),
    ...opcoesDasBuscas(), "--de", valor("escala-de"), "--ate", valor("escala-ate")];
  const resposta = await executa(opcoes);
  if (resposta.status !== 0) {
    return falhou("resultado-escala", resposta);
  }
  const { tabela, cabecalho, linhas } = tabelaDoCsv(resposta.saida, (linha, registro) => {
    linha.dataset.n = registro.n;
    linha.dataset.estrategia = letraDoNome[registro.estrategia.replace(/[[(].*$/, "")] ?? registro.estrategia;
    marcaFiguras(linha, registro);
  });
  const coluna = (nome) => cabecalho.indexOf(nome);
  const ns = [...new Set(linhas.map((l) => l[coluna("n")]))];
  const nomes = [...new Set(linhas.map((l) => l[coluna("estrategia")]))];
  const series = nomes.map((nome) => ({
    nome,
    valores: ns.map((n) => {
      const linha = linhas.find((l) => l[coluna("n")] === n && l[coluna("estrategia")] === nome);
      return linha ? numeroOuNulo(linha[coluna("gerados")]) : null;
    }),
  }));
  desenhaGrafico("grafico-escala", `Nós gerados por n (barco para ${valor("barco")})`, ns, series, "n");
  mostraNaVista("resultado-escala", tabela);
}

async function vistaCurva() {
  const opcoes = ["--curva", "--csv", ...opcoesDoProblema(), "--de", valor("curva-de"), "--ate", valor("curva-ate")];
  if (valor("repetidos") !== "") {
    opcoes.push("--repetidos", valor("repetidos"));
  }
  const resposta = await executa(opcoes);
  if (resposta.status !== 0) {
    return falhou("resultado-curva", resposta);
  }
  const { tabela, cabecalho, linhas } = tabelaDoCsv(resposta.saida, (linha, registro) => {
    linha.dataset.limite = registro.limite;
    marcaFiguras(linha, registro);
  });
  const coluna = (nome) => cabecalho.indexOf(nome);
  const series = [{ nome: "limitada: gerados", valores: linhas.map((l) => numeroOuNulo(l[coluna("gerados")])) }];
  const totais = cabecalho.find((nome) => /iterativa.*gerados|gerados.*iterativa/.test(nome));
  if (totais) {
    series.push({ nome: "iterativa até o limite: gerados", valores: linhas.map((l) => numeroOuNulo(l[coluna(totais)])) });
  }
  desenhaGrafico("grafico-curva", "Nós gerados por limite", linhas.map((l) => l[coluna("limite")]), series, "limite");
  mostraNaVista("resultado-curva", tabela);
}

// The step-by-step view: the figures of each search, then the replay page the engine writes.
let quadro = $("#replay");

function resumoDoLado(lado, letra, solucao, profundidade, visitados, gerados) {
  const resumo = document.createElement("p");
  resumo.id = `resumo-${lado}`;
  resumo.className = "resumo";
  Object.assign(resumo.dataset, { solucao, profundidade, visitados, gerados });
  const palavras = {
    sim: `achou a solução com ${profundidade} travessias`, nao: "não achou a solução",
    interrompida: `interrompida: passou do máximo de ${valor("max-nos")} nós`,
    memoria: "interrompida: faltou memória (o orçamento de 1 GiB da página)", cancelada: "cancelada",
  };
  resumo.textContent = `${letra}: ${palavras[solucao] ?? solucao}` +
    (visitados !== "-" ? `; ${formatoDeNumero.format(visitados)} nós visitados, ${formatoDeNumero.format(gerados)} gerados.` : ".");
  return resumo;
}

async function vistaPassos(passo) {
  $("#traco-0").textContent = "";
  const opcoes = opcoesDaPagina();
  const figuras = await executa(opcoes, "resume");
  if (figuras.status !== 0) {
    return falhou("resumos", figuras);
  }
  const lados = figuras.saida.trim().split("\n").map((linha) => {
    const [letra, solucao, ...numeros] = linha.split(",");
    return [letra, solucaoNoGancho(solucao), ...numeros];
  });
  mostraNaVista("resumos", ...lados.map((campos, lado) => resumoDoLado(lado, ...campos)));
  const avisoDosPassos = $("#aviso-passos");
  const naoTerminaram = lados.map(([, solucao]) => solucao).filter((s) => s === "interrompida" || s === "memoria");
  if (naoTerminaram.length > 0) {
    // Replaying a search needs the whole of it; running it again would only stop at the same place.
    avisoDosPassos.textContent = naoTerminaram.includes("memoria")
      ? "O passo a passo precisa de buscas que terminem, e esta não coube na memória da página: diminua o " +
        "problema, ou escolha a checagem de estados repetidos «recusar os já gerados», com que cada estado " +
        "entra na fronteira uma vez no máximo."
      : "O passo a passo precisa de buscas que terminem: aumente o máximo de nós, diminua o problema ou " +
        "escolha outra estratégia.";
    avisoDosPassos.hidden = false;
    quadro.hidden = true;
    return;
  }
  const pagina = await executa(opcoes);
  if (pagina.status !== 0) {
    avisoDosPassos.textContent = naPagina(pagina.erros).texto;
    avisoDosPassos.hidden = false;
    quadro.hidden = true;
    return;
  }
  avisoDosPassos.hidden = true;
  quadro.hidden = false;
  passoAtual = passo;
  // A new frame for each page: loading another page into the same frame would add an entry to the
  // browser's history, and Back would step through the frames instead of the configurations.
  const novo = quadro.cloneNode(false);
  novo.removeAttribute("style");
  await new Promise((resolve) => {
    novo.onload = resolve;
    novo.srcdoc = pagina.saida;
    quadro.replaceWith(novo);
    quadro = novo;
  });
  quadro.contentWindow.postMessage({ passo }, "*");
}

// The replay tells the step it shows, and its height, so that the frame grows to it and the page
// keeps one scroll bar.
window.addEventListener("message", (evento) => {
  if (evento.source !== quadro.contentWindow) {
    return;
  }
  if (Number.isInteger(evento.data?.passo)) {
    passoAtual = evento.data.passo;
    // A search under way writes the address when it ends.
    if (!trabalhando) {
      escreveEndereco();
    }
  }
  if (Number.isFinite(evento.data?.altura)) {
    quadro.style.height = Math.ceil(evento.data.altura) + 2 + "px";
  }
});

$("#mostrar-traco").addEventListener("click", async () => {
  const x = valor("estrategia").split(",")[0];
  const opcoes = ["--passos", x, "--json", ...opcoesDoProblema(), ...opcoesDasBuscas(x)];
  try {
    const resposta = await comProgresso(() => executa(opcoes));
    $("#traco-0").textContent = resposta.status === 0 ? resposta.saida : naPagina(resposta.erros).texto;
  } catch (erro) {
    $("#traco-0").textContent = erro instanceof BuscaCancelada ? "Cancelado." : erro.message;
  }
});
