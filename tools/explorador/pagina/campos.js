// The explorer's page: the controls, the messages of the engine about their values, and the address,
// which holds the configuration, the view and the step.

// Each control, the option of travessia-compara it gives, and its key in the address.
const campos = [
  { id: "missionarios", opcao: "--missionarios", chave: "m", rotulo: "Missionários" },
  { id: "canibais", opcao: "--canibais", chave: "c", rotulo: "Canibais" },
  { id: "barco", opcao: "--barco", chave: "k", rotulo: "Lugares no barco" },
  { id: "max-nos", opcao: "--max-nos", chave: "max", rotulo: "Máximo de nós" },
  { id: "estrategia", opcao: "--html", chave: "x", rotulo: "Estratégia" },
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
// The strategies chosen, as the engine and the address take them: "A", or "A,L" for two side by side.
const estrategiasEscolhidas = () => [$("#estrategia").value, $("#estrategia-2").value].filter((x) => x !== "").join(",");
const valor = (id) => (id === "estrategia" ? estrategiasEscolhidas() : $("#" + id).value.trim());

// What the engine offers (travessia-compara --descreve): the strategies, the heuristics and the checks
// against repeated states, with their names. The choices of the page are built from it.
let descricao = null;
const letraDoNome = {};
const nomeDaHeuristica = {};

function montaEscolhas(descrita) {
  descricao = descrita;
  const opcao = (valor, texto) => new Option(texto, valor);
  for (const estrategia of descrita.estrategias) {
    letraDoNome[estrategia.csv] = estrategia.id;
    const texto = `${estrategia.titulo} (${estrategia.id})`;
    $("#estrategia").add(opcao(estrategia.id, texto));
    $("#estrategia-2").add(opcao(estrategia.id, texto));
  }
  for (const heuristica of descrita.heuristicas) {
    nomeDaHeuristica[heuristica.id] = heuristica.nome;
    const item = opcao(heuristica.id, heuristica.nome);
    item.defaultSelected = heuristica.id === descrita.padrao.heuristica;
    $("#heuristica").add(item);
  }
  for (const repetidos of descrita.repetidos) {
    $("#repetidos").add(opcao(repetidos.id, repetidos.nome));
  }
  $("#estrategia").value = "A";
  $("#estrategia").options[$("#estrategia").selectedIndex].defaultSelected = true;
  $("#heuristica").value = descrita.padrao.heuristica;
  for (const id of ["estrategia", "estrategia-2", "heuristica"]) {
    $("#" + id).addEventListener("change", explicaEscolhas);
  }
  explicaEscolhas();
}

// Under the choices, what the strategies chosen do and what the heuristic is.
function explicaEscolhas() {
  const escolhidas = estrategiasEscolhidas().split(",").map((id) => descricao.estrategias.find((e) => e.id === id));
  $("#sobre-estrategias").textContent = escolhidas.map((e) => `${e.titulo}: ${e.descricao}.`).join(" ");
  const heuristica = descricao.heuristicas.find((h) => h.id === $("#heuristica").value);
  $("#sobre-heuristica").textContent = heuristica ? `Heurística ${heuristica.nome}: h = ${heuristica.descricao}; vale para o A* e a gulosa.` : "";
}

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
  propria: "própria", secao: "seção", admissivel: "admissível", medicao: "medição",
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
// The limit and the heuristic go only to views that run a strategy that takes them (every strategy
// when none are named).
function opcoesDasBuscas(letras = null) {
  const nomeadas = letras === null ? descricao.estrategias
    : descricao.estrategias.filter((e) => letras.split(",").includes(e.id));
  const opcoes = [];
  if (nomeadas.some((e) => e.limite)) {
    opcoes.push("--limite", valor("limite"));
  }
  if (nomeadas.some((e) => e.heuristica)) {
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

function escreveEndereco(empilha = false) {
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
  // A configuration the user chose gets its own entry in the history; its steps, and anything else,
  // replace the entry they are on.
  const semPasso = (endereco) => endereco.replace(/&passo=\d+$/, "");
  if (empilha && semPasso(location.hash) !== semPasso(fragmento)) {
    history.pushState(null, "", fragmento);
  } else if (location.hash !== fragmento) {
    history.replaceState(null, "", fragmento);
  }
}

// The rule each field's value in an address must follow before it reaches the engine: a whole number
// (negative only for the limit), one of the field's choices, or one or two strategies. The engine checks
// the ranges, as it does for the form.
function poeNoCampo(c, v) {
  const recusa = (regra) => `«${c.rotulo}»: valor inválido no endereço: '${v}' (${regra}).`;
  if (c.id === "estrategia") {
    const letras = v.split(",").map((x) => x.trim().toUpperCase());
    const conhecida = (x) => descricao.estrategias.some((e) => e.id === x);
    if (letras.length > 2 || !letras.every(conhecida)) {
      return recusa("use uma ou duas de " + descricao.estrategias.map((e) => e.id).join(", ") + ", separadas por vírgula");
    }
    $("#estrategia").value = letras[0];
    $("#estrategia-2").value = letras[1] ?? "";
    explicaEscolhas();
    return null;
  }
  const controle = $("#" + c.id);
  if (controle.tagName === "SELECT") {
    if (![...controle.options].some((o) => o.value === v)) {
      return recusa("use " + [...controle.options].map((o) => o.value).filter((x) => x !== "").join(", "));
    }
  } else if (!(c.id === "limite" ? /^-?\d{1,11}$/ : c.id === "profundidade" ? /^(\d{1,11})?$/ : /^\d{1,11}$/).test(v)) {
    return recusa(c.id === "limite" ? "use um número inteiro" : "use um número inteiro de 0 em diante");
  }
  controle.value = v;
  explicaEscolhas();
  return null;
}

// Fills the controls from the address; returns the step it asks for, or a message for what it
// cannot take (then nothing runs).
function leEndereco() {
  const texto = location.hash.replace(/^#/, "");
  if (texto === "") {
    return { passo: 0 };
  }
  // What the link leaves out takes its default value.
  for (const controle of document.querySelectorAll("#configuracao select, #configuracao input, .faixa input")) {
    if (controle.tagName === "SELECT") {
      controle.value = ([...controle.options].find((o) => o.defaultSelected) ?? controle.options[0]).value;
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
      const recusa = poeNoCampo(c, v);
      if (recusa) {
        return { erro: recusa, campo: c };
      }
    }
  }
  return { passo };
}
