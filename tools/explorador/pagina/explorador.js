// The explorer's page: reads the controls and the address, asks the worker (travessia-compara's engine)
// for each view, and draws what it answers.
"use strict";

(function () {
  const $ = (seletor) => document.querySelector(seletor);

  // ---- The worker: the engine away from the page ----------------------------------------------

  // The page carries its scripts as text: the worker's and Graphviz's run in the worker (Graphviz
  // handed over once the engine is ready); the charting library runs in the page the first time a
  // chart is drawn.
  const fonteDoTrabalhador = URL.createObjectURL(new Blob([$("#trabalhador").textContent], { type: "text/javascript" }));
  let trabalhador = null;
  let trabalhadorPronto = null;
  let proximoId = 1;
  const esperando = new Map();  // id -> {resolve, reject}

  class BuscaCancelada extends Error {}

  function iniciaTrabalhador() {
    trabalhador = new Worker(fonteDoTrabalhador);
    let pronto = false;
    trabalhadorPronto = new Promise((resolve, reject) => {
      trabalhador.onmessage = ({ data }) => {
        if (data.tipo === "pronto") {
          pronto = true;
          trabalhador.postMessage({ graphviz: $("#graphviz").textContent });
          resolve();
        } else if (data.tipo === "falha") {
          reject(new Error(data.mensagem));
        } else if (data.tipo === "progresso") {
          mostraProgresso(data.gerados);
        } else if (data.tipo === "fim") {
          const pedido = esperando.get(data.id);
          esperando.delete(data.id);
          if (pedido) {
            pedido.resolve(data);
          }
        }
      };
      // A worker that fails once it has loaded is replaced, so that the page goes on; one that fails
      // while loading would fail again, and the page says so instead.
      trabalhador.onerror = (evento) => {
        evento.preventDefault();
        const mensagem = "O motor da página falhou: " + (evento.message || "erro desconhecido") + ".";
        for (const pedido of esperando.values()) {
          pedido.reject(new Error(mensagem));
        }
        esperando.clear();
        reject(new Error(mensagem));
        if (pronto) {
          iniciaTrabalhador();
        }
      };
    });
  }

  // Runs a command line of travessia-compara in the worker: {status, saida, erros}. With `modo`
  // "resume", the figures of the searches a page's options name; with "confere", only the check of
  // the options.
  async function executa(opcoes, modo = "executa") {
    await trabalhadorPronto;
    const id = proximoId++;
    return new Promise((resolve, reject) => {
      esperando.set(id, { resolve, reject });
      trabalhador.postMessage({ id, opcoes, modo });
    });
  }

  // Stops whatever the worker is doing: a new worker takes its place.
  function cancela() {
    trabalhador.terminate();
    for (const pedido of esperando.values()) {
      pedido.reject(new BuscaCancelada());
    }
    esperando.clear();
    iniciaTrabalhador();
  }

  // ---- Progress and cancelling ----------------------------------------------------------------

  const progresso = $("#progresso");
  const botaoCancelar = $("#cancelar");
  let relogioDoProgresso = null;
  let trabalhando = false;
  const formatoDeNumero = new Intl.NumberFormat("pt-BR");

  function mostraProgresso(gerados) {
    progresso.dataset.gerados = String(gerados);
    progresso.textContent = `Buscando… ${formatoDeNumero.format(gerados)} nós gerados até agora.`;
  }

  // Runs `trabalho` with the page's progress shown from half a second on, and a way to cancel it.
  async function comProgresso(trabalho) {
    trabalhando = true;
    $("#buscar").disabled = true;
    progresso.dataset.gerados = "0";
    progresso.textContent = "Buscando…";
    relogioDoProgresso = setTimeout(() => {
      progresso.hidden = false;
      botaoCancelar.hidden = false;
    }, 500);
    try {
      return await trabalho();
    } finally {
      clearTimeout(relogioDoProgresso);
      trabalhando = false;
      $("#buscar").disabled = false;
      progresso.hidden = true;
      botaoCancelar.hidden = true;
      delete progresso.dataset.gerados;
    }
  }

  // ---- The controls, the address, and the engine's messages -----------------------------------

  // Each control, the option of travessia-compara it gives, and its key in the address.
  const campos = [
    { id: "missionarios", opcao: "--missionarios", chave: "m", rotulo: "Missionários" },
    { id: "canibais", opcao: "--canibais", chave: "c", rotulo: "Canibais" },
    { id: "barco", opcao: "--barco", chave: "k", rotulo: "Lugares no barco" },
    { id: "max-nos", opcao: "--max-nos", chave: "max", rotulo: "Máximo de nós" },
    { id: "estrategia", opcao: "--html", chave: "x", rotulo: "Estratégias" },
    { id: "limite", opcao: "--limite", chave: "limite", rotulo: "Limite da limitada" },
    { id: "heuristica", opcao: "--heuristica", chave: "h", rotulo: "Heurística" },
    { id: "repetidos", opcao: "--repetidos", chave: "r", rotulo: "Estados repetidos" },
    { id: "profundidade", opcao: "--profundidade", chave: "corte", rotulo: "Cortar a árvore abaixo da profundidade" },
    { id: "escala-de", opcao: "--de", chave: "escala_de", rotulo: "n de", vista: "escala" },
    { id: "escala-ate", opcao: "--ate", chave: "escala_ate", rotulo: "n até", vista: "escala" },
    { id: "curva-de", opcao: "--de", chave: "curva_de", rotulo: "limite de", vista: "curva" },
    { id: "curva-ate", opcao: "--ate", chave: "curva_ate", rotulo: "limite até", vista: "curva" },
  ];
  const campo = (id) => campos.find((c) => c.id === id);
  const valor = (id) => $("#" + id).value.trim();

  // The engine writes its messages for a terminal, without accents, naming its options; the page
  // names its controls instead, and puts the accents back.
  const acentos = {
    numero: "número", numeros: "números", invalido: "inválido", invalida: "inválida", invalidos: "inválidos",
    estrategia: "estratégia", estrategias: "estratégias", heuristica: "heurística", heuristicas: "heurísticas",
    comeca: "começa", nao: "não", maximo: "máximo", ate: "até", missionario: "missionário",
    missionarios: "missionários", arvore: "árvore", nos: "nós", memoria: "memória", solucao: "solução",
    ja: "já", so: "só", alem: "além", opcao: "opção", opcoes: "opções", padrao: "padrão", pagina: "página",
    possivel: "possível", alcancaveis: "alcançáveis", distancia: "distância", execucao: "execução",
    ultima: "última", ultimo: "último", endereco: "endereço", diretorio: "diretório", permissao: "permissão",
    propria: "própria", secao: "seção", admissivel: "admissível",
  };
  function acentua(texto) {
    return texto.replace(/\bnao e\b/g, "não é").replace(/\besta a\b/g, "está a")
      .replace(/[A-Za-z]+/g, (palavra) => acentos[palavra] ?? palavra);
  }

  function naPagina(mensagem) {
    let texto = mensagem.replace(/^travessia-compara: /gm, "").replace(/\nUse 'travessia-compara --help'.*$/s, "")
      .replace(/ \(ou force-[ao] com --forca\)/, "");
    const nomeados = [];
    texto = texto.replace(/--[a-z-]+/g, (opcao) => {
      const nomeado = campos.find((c) => c.opcao === opcao && (!c.vista || c.vista === vistaAtual));
      if (!nomeado) {
        return opcao;
      }
      nomeados.push(nomeado);
      return `«${nomeado.rotulo}»`;
    });
    // Messages about a value by name, which name no option, are about the control that holds it.
    for (const [comeco, id] of [[/^heuristica desconhecida/, "heuristica"], [/^checagem de repetidos/, "repetidos"]]) {
      if (nomeados.length === 0 && comeco.test(texto)) {
        nomeados.push(campo(id));
        texto = `«${campo(id).rotulo}»: ${texto}`;
      }
    }
    texto = acentua(texto).trim();
    return { texto: texto.charAt(0).toUpperCase() + texto.slice(1), campos: nomeados };
  }

  function limpaErro() {
    $("#erro").textContent = "";
    for (const c of campos) {
      $("#" + c.id).removeAttribute("aria-invalid");
    }
  }

  function mostraErro(mensagem) {
    const { texto, campos: nomeados } = naPagina(mensagem);
    $("#erro").textContent = texto;
    const marcados = nomeados.length ? nomeados : /problema/.test(texto) ? [campo("missionarios"), campo("canibais")] : [];
    for (const c of marcados) {
      $("#" + c.id).setAttribute("aria-invalid", "true");
    }
  }

  // The options of the puzzle and of the searches, as the view takes them.
  function opcoesDoProblema() {
    return ["--missionarios", valor("missionarios"), "--canibais", valor("canibais"), "--barco", valor("barco"),
      "--max-nos", valor("max-nos")];
  }
  // The limit and the heuristic go only to views that run a strategy that takes them.
  function opcoesDasBuscas(letras = "LPBIAG") {
    const opcoes = [];
    if (/B/i.test(letras)) {
      opcoes.push("--limite", valor("limite"));
    }
    if (/[AG]/i.test(letras)) {
      opcoes.push("--heuristica", valor("heuristica"));
    }
    if (valor("repetidos") !== "") {
      opcoes.push("--repetidos", valor("repetidos"));
    }
    return opcoes;
  }
  function opcoesDaPagina() {
    const opcoes = ["--html", valor("estrategia"), ...opcoesDoProblema(), ...opcoesDasBuscas(valor("estrategia"))];
    if (valor("profundidade") !== "") {
      opcoes.push("--profundidade", valor("profundidade"));
    }
    return opcoes;
  }

  // The address: the configuration, the view and the step, so that a link opens the same moment.
  let passoAtual = 0;
  let vistaAtual = "passos";

  function escreveEndereco() {
    const partes = [];
    for (const c of campos) {
      if (c.vista && c.vista !== vistaAtual) {
        continue;
      }
      const v = valor(c.id);
      if (v !== "" || c.id === "estrategia") {
        partes.push(`${c.chave}=${encodeURIComponent(v).replace(/%2C/g, ",")}`);
      }
    }
    if (vistaAtual !== "passos") {
      partes.push(`vista=${vistaAtual}`);
    } else {
      partes.push(`passo=${passoAtual}`);
    }
    const fragmento = "#" + partes.join("&");
    if (location.hash !== fragmento) {
      history.replaceState(null, "", fragmento);
    }
  }

  // Fills the controls from the address; returns the step it asks for, or a message for what it
  // cannot take (then nothing runs).
  function leEndereco() {
    const texto = location.hash.replace(/^#/, "");
    if (texto === "") {
      return { passo: 0 };
    }
    // What the link leaves out takes its default value.
    for (const c of campos) {
      const controle = $("#" + c.id);
      if (controle.tagName === "SELECT") {
        controle.value = [...controle.options].find((o) => o.defaultSelected).value;
      } else {
        controle.value = controle.defaultValue;
      }
    }
    escolheVista("passos", false);
    let passo = 0;
    for (const parte of texto.split("&")) {
      const igual = parte.indexOf("=");
      const chave = igual < 0 ? parte : parte.slice(0, igual);
      let v;
      try {
        v = igual < 0 ? "" : decodeURIComponent(parte.slice(igual + 1));
      } catch {
        return { erro: `O endereço tem um valor mal escrito em «${chave}».` };
      }
      if (chave === "passo") {
        if (!/^\d{1,9}$/.test(v)) {
          return { erro: `Passo inválido no endereço: '${v}' (use um número inteiro de 0 em diante).` };
        }
        passo = Number(v);
      } else if (chave === "vista") {
        if (!abas.some((aba) => aba.dataset.vista === v)) {
          return { erro: `Vista desconhecida no endereço: '${v}' (use passos, tabela, heuristicas, escala ou curva).` };
        }
        escolheVista(v, false);
      } else {
        const c = campos.find((x) => x.chave === chave);
        if (!c) {
          return { erro: `O endereço tem um campo desconhecido: '${chave}'.` };
        }
        const controle = $("#" + c.id);
        if (controle.tagName === "SELECT" && ![...controle.options].some((o) => o.value === v)) {
          // A name the list does not hold still goes to the engine, which says what it takes.
          controle.add(new Option(v, v));
        }
        controle.value = v;
      }
    }
    return { passo };
  }

  // ---- The views --------------------------------------------------------------------------------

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
  // The engine's words in a cell, as a page writes them.
  const palavrasDasCelulas = { nao: "não", "sem memoria": "sem memória" };

  const letraDoNome = { largura: "L", profundidade: "P", limitada: "B", iterativa: "I", "A*": "A", gulosa: "G" };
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
      campos.forEach((texto) => celula(linha, palavrasDasCelulas[texto] ?? texto));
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
    for (const [titulo, largura] of [["", 1], ["a heurística", 4], ["A* com ela", primeiraDaGulosa - 5],
      ["busca gulosa com ela", cabecalho.length - primeiraDaGulosa]]) {
      celula(grupos, titulo, "th").colSpan = largura;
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
  const quadro = $("#replay");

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
    const lados = figuras.saida.trim().split("\n").map((linha) => linha.split(","));
    mostraNaVista("resumos", ...lados.map((campos, lado) => resumoDoLado(lado, ...campos)));
    const avisoDosPassos = $("#aviso-passos");
    if (lados.some(([, solucao]) => solucao === "interrompida" || solucao === "memoria")) {
      // Replaying a search needs the whole of it; running it again would only stop at the same place.
      avisoDosPassos.textContent = "O passo a passo precisa de buscas que terminem: aumente o máximo de nós, " +
        "diminua o problema ou escolha outra estratégia.";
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
    await new Promise((resolve) => {
      quadro.onload = resolve;
      quadro.srcdoc = pagina.saida;
    });
    quadro.contentWindow.postMessage({ passo }, "*");
  }

  window.addEventListener("message", (evento) => {
    if (evento.source === quadro.contentWindow && Number.isInteger(evento.data?.passo)) {
      passoAtual = evento.data.passo;
      escreveEndereco();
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

  // ---- Running a view ---------------------------------------------------------------------------

  const vistas = { passos: vistaPassos, tabela: vistaTabela, heuristicas: vistaHeuristicas, escala: vistaEscala, curva: vistaCurva };
  const abas = [...document.querySelectorAll('[role="tab"]')];
  const feitas = new Set();  // the views already drawn for the configuration on screen

  function escolheVista(nome, focar) {
    vistaAtual = nome;
    for (const aba of abas) {
      const escolhida = aba.dataset.vista === nome;
      aba.setAttribute("aria-selected", String(escolhida));
      aba.tabIndex = escolhida ? 0 : -1;
      $("#vista-" + aba.dataset.vista).hidden = !escolhida;
      if (escolhida && focar) {
        aba.focus();
      }
    }
  }

  // Checks the whole configuration with the engine, then draws the current view.
  async function busca(passo = 0) {
    if (trabalhando) {
      return;
    }
    limpaErro();
    feitas.clear();
    const vista = vistaAtual;
    apagaResultados(vista);
    try {
      await comProgresso(async () => {
        const conferida = await executa(opcoesDaPagina(), "confere");
        if (conferida.status !== 0) {
          mostraErro(conferida.erros);
          return;
        }
        await vistas[vista](passo);
        feitas.add(vista);
      });
    } catch (erro) {
      if (erro instanceof BuscaCancelada) {
        marcaCancelada(vista);
      } else {
        $("#erro").textContent = erro.message;
      }
    }
    escreveEndereco();
    // A view chosen while this one was being drawn is drawn next, unless this one was refused.
    if (vistaAtual !== vista && !feitas.has(vistaAtual) && feitas.has(vista)) {
      busca(0);
    }
  }

  // What a view showed of another configuration goes before it runs for this one.
  function apagaResultados(vista) {
    if (vista === "passos") {
      mostraNaVista("resumos");
      $("#aviso-passos").hidden = true;
      quadro.hidden = true;
      $("#traco-0").textContent = "";
    } else {
      mostraNaVista("resultado-" + vista);
    }
  }

  function marcaCancelada(vista) {
    $("#erro").textContent = "Busca cancelada: nada foi mostrado desta vez. Mude a configuração ou busque de novo.";
    if (vista === "passos") {
      const lados = valor("estrategia").split(",");
      mostraNaVista("resumos", ...lados.map((letra, lado) => resumoDoLado(lado, letra, "cancelada", "-", "-", "-")));
      quadro.hidden = true;
    }
  }

  $("#configuracao").addEventListener("submit", (evento) => {
    evento.preventDefault();
    busca(0);
  });
  botaoCancelar.addEventListener("click", cancela);
  document.addEventListener("keydown", (evento) => {
    if (evento.key === "Escape" && trabalhando) {
      cancela();
    }
  });
  for (const c of campos) {
    $("#" + c.id).addEventListener("change", () => {
      feitas.clear();
      escreveEndereco();
    });
  }

  for (const aba of abas) {
    aba.addEventListener("click", () => {
      escolheVista(aba.dataset.vista, false);
      escreveEndereco();
      if (!feitas.has(vistaAtual)) {
        busca(0);
      }
    });
    aba.addEventListener("keydown", (evento) => {
      const i = abas.indexOf(aba);
      const proxima = { ArrowRight: i + 1, ArrowLeft: i - 1, Home: 0, End: abas.length - 1 }[evento.key];
      if (proxima !== undefined) {
        evento.preventDefault();
        abas[(proxima + abas.length) % abas.length].click();
        abas[(proxima + abas.length) % abas.length].focus();
      }
    });
  }

  // ---- Start: the engine loads, and the address, if it holds a configuration, runs -------------

  escolheVista("passos", false);
  iniciaTrabalhador();
  // A link opened here, or pasted into the address bar of this tab, runs its configuration.
  function abreEndereco() {
    limpaErro();
    const lido = leEndereco();
    if (lido.erro) {
      $("#erro").textContent = lido.erro;
      return;
    }
    if (location.hash !== "") {
      busca(lido.passo);
    }
  }
  trabalhadorPronto.then(() => {
    document.body.dataset.pronto = "sim";
    window.addEventListener("hashchange", abreEndereco);
    abreEndereco();
  }, (erro) => {
    $("#erro").textContent = "O motor da página não carregou: " + erro.message;
  });
})();
