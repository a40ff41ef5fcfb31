// The explorer's page: the controls, the messages of the engine about their values, and the address,
// which holds the configuration, the view and the step.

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
