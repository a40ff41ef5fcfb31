// The explorer's page, last part: running the chosen view, the tabs, the keys, and the start, where
// the engine loads and the address, if it holds a configuration, runs.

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

// Checks the whole configuration with the engine, then draws the current view. A new search (the
// button, a link) redraws every view as it is chosen; a tab chosen draws only what is not drawn yet.
async function busca(passo = 0, nova = true) {
  if (trabalhando) {
    return;
  }
  limpaErro();
  if (nova) {
    feitas.clear();
  }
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
    busca(0, false);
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
      busca(0, false);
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

// Start: the engine loads, and the address, if it holds a configuration, runs.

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
