"use strict";

// Replays one search, or two side by side, on the trees that Graphviz drew. The data says, for each
// side: each node drawn (the run it belongs to, the step at which it was generated or turned away, the
// step at which it was taken), each run (its depth limit and first step), and for each step the figures
// the search had then and the node it took. One slider drives both sides; a side whose search has
// ended stays at its last step.
(function () {
  const dados = JSON.parse(document.getElementById("dados").textContent);
  const ultimo = dados.passos;
  const barra = document.getElementById("barra");
  const botaoTocar = document.getElementById("tocar");
  const caixaPergunta = document.getElementById("modo-pergunta");
  const pontuacao = document.getElementById("pontuacao");
  const resposta = document.getElementById("resposta");
  const intervaloMs = 700;
  const classes = ["futuro", "descartado", "caminho", "atual", "tomado", "fronteira"];
  let passo = 0;
  let relogio = null;
  let acertos = 0;
  let tentativas = 0;
  let candidato = null;

  if (dados.lados.length > 1) {
    document.body.classList.add("dois-lados");
  }

  const lados = dados.lados.map(function (lado, l) {
    const secao = document.querySelector('.lado[data-lado="' + l + '"]');
    const nos = lado.nos.map(function (no) {
      const prefixo = "l" + l + "c" + no.r;
      const grupo = document.getElementById(prefixo + "no" + no.i);
      if (grupo) {
        grupo.dataset.no = String(no.i);
      }
      const textos = grupo ? grupo.querySelectorAll("text") : [];
      return {
        dados: no,
        grupo: grupo,
        aresta: document.getElementById(prefixo + "ar" + no.i),
        // The line "#n" of a taken node, shown once it has been taken.
        ordem: no.t > 0 && textos.length > 1 ? textos[1] : null,
      };
    });
    const porId = new Map(nos.map(function (no) { return [no.dados.i, no]; }));
    const tomados = new Set(lado.nos.filter(function (no) { return no.t > 0; }).map(function (no) { return no.e; }));
    // The state graph: each state's element, marked with its state for the tests and the reader.
    const estados = (lado.estados || []).map(function (estado) {
      const grupo = document.getElementById(estado.id);
      if (grupo) {
        grupo.dataset.estado = estado.e;
      }
      return {
        dados: estado,
        grupo: grupo,
        forma: grupo ? grupo.querySelector("path, polygon") : null,
        textos: grupo ? Array.from(grupo.querySelectorAll("text")) : [],
        titulo: grupo ? grupo.querySelector("title") : null,
      };
    });
    return {
      dados: lado,
      estados: estados,
      maisNumEstado: estados.reduce(function (maior, estado) { return Math.max(maior, estado.dados.g.length); }, 0),
      secao: secao,
      corridas: Array.from(secao.querySelectorAll(".corrida")),
      nos: nos,
      porId: porId,
      estadosTomados: tomados,
      contadores: secao.querySelector(".contadores"),
      tomado: secao.querySelector(".tomado"),
      rodada: secao.querySelector(".rodada"),
    };
  });
  // A tree is shrunk to its box at most to half its size; a wider one keeps that width and its box
  // scrolls, so that its labels stay readable.
  lados.forEach(function (lado) {
    const caixa = lado.secao.querySelector(".arvore");
    lado.secao.querySelectorAll(".arvore svg").forEach(function (svg) {
      const largura = svg.viewBox.baseVal ? svg.viewBox.baseVal.width : 0;
      if (largura / 2 > caixa.clientWidth) {
        svg.style.maxWidth = "none";
        svg.style.width = largura / 2 + "pt";
      }
    });
  });

  // With two sides, each marks the states it took that the other never takes.
  lados.forEach(function (lado, l) {
    lado.outro = lados.length > 1 ? lados[1 - l] : null;
  });

  // The run of a side that step k (clamped to the side's steps) belongs to.
  function corridaDoPasso(lado, k) {
    let indice = 0;
    lado.dados.corridas.forEach(function (corrida, r) {
      if (k > corrida.inicio) {
        indice = r;
      }
    });
    return indice;
  }

  function classeDoNo(lado, no, k, corrida) {
    const figuras = lado.dados.figuras[k];
    if (no.g > k) {
      return "futuro";
    }
    if (no.d) {
      return "descartado";
    }
    if (k === lado.dados.passos && no.c && lado.dados.achou && corrida === lado.dados.corridas.length - 1) {
      return "caminho";
    }
    if (k > 0 && figuras.a === no.i) {
      return "atual";
    }
    if (no.t > 0 && no.t <= k) {
      return "tomado";
    }
    return "fronteira";
  }

  function marca(elemento, classe) {
    if (!elemento) {
      return;
    }
    classes.forEach(function (c) {
      elemento.classList.toggle(c, c === classe);
    });
  }

  function texto(figuras) {
    let dito = "Tomado neste passo: " + figuras.e + ", profundidade " + figuras.p;
    if (figuras.k !== null) {
      dito += ", chave " + figuras.k;
    }
    return dito;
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

  // Light to dark: no node on the state, then four steps of a logarithmic scale up to the most any
  // state holds by the side's last step, so that a tone means the same at every step.
  const tons = ["#ffffff", "#deebf7", "#9ecae1", "#4292c6", "#08519c"];
  function tom(gerados, maior) {
    if (gerados === 0) {
      return 0;
    }
    if (maior <= 1) {
      return 1;
    }
    return 1 + Math.min(tons.length - 2, Math.floor(Math.log(gerados) / Math.log(maior) * (tons.length - 1)));
  }

  function mostraEstados(lado, k) {
    const figuras = lado.dados.figuras[k];
    const atual = k > 0 ? figuras.e.replace(/[() ]/g, "") : null;
    lado.estados.forEach(function (estado) {
      if (!estado.grupo) {
        return;
      }
      const gerados = ateOPasso(estado.dados.g, k);
      const tomados = ateOPasso(estado.dados.t, k);
      estado.grupo.dataset.gerados = String(gerados);
      estado.grupo.dataset.tomados = String(tomados);
      estado.grupo.classList.toggle("estado-atual", estado.dados.e === atual);
      const t = tom(gerados, lado.maisNumEstado);
      if (estado.forma) {
        estado.forma.setAttribute("fill", tons[t]);
      }
      estado.textos.forEach(function (texto) { texto.setAttribute("fill", t === tons.length - 1 ? "white" : "black"); });
      if (estado.titulo) {
        estado.titulo.textContent = "(" + estado.dados.e.replace(/,/g, ", ") + "): " + gerados +
          (gerados === 1 ? " nó gerado, " : " nós gerados, ") + tomados + (tomados === 1 ? " tomado" : " tomados");
      }
    });
  }

  function mostraLado(lado) {
    const k = Math.min(passo, lado.dados.passos);
    const corrida = corridaDoPasso(lado, k);
    lado.corridas.forEach(function (div, r) { div.hidden = r !== corrida; });
    lado.nos.forEach(function (no) {
      if (no.dados.r !== corrida) {
        return;
      }
      const classe = classeDoNo(lado, no.dados, k, corrida);
      marca(no.grupo, classe);
      marca(no.aresta, classe === "fronteira" || classe === "atual" || classe === "tomado" ? "tomado" : classe);
      if (no.ordem) {
        no.ordem.classList.toggle("ordem-oculta", no.dados.t > k);
      }
      if (no.grupo) {
        const exclusivo = lado.outro !== null && no.dados.t > 0 && no.dados.t <= k &&
          !lado.outro.estadosTomados.has(no.dados.e);
        no.grupo.classList.toggle("exclusivo", exclusivo);
      }
    });
    // In a tree wider than its box, the box follows the node taken.
    const atual = lado.nos.find(function (no) { return no.dados.r === corrida && no.grupo && no.grupo.classList.contains("atual"); });
    const caixa = lado.secao.querySelector(".arvore");
    if (atual && caixa.scrollWidth > caixa.clientWidth) {
      const noNaTela = atual.grupo.getBoundingClientRect();
      const caixaNaTela = caixa.getBoundingClientRect();
      caixa.scrollLeft += noNaTela.left + noNaTela.width / 2 - (caixaNaTela.left + caixaNaTela.width / 2);
      caixa.scrollTop += noNaTela.top + noNaTela.height / 2 - (caixaNaTela.top + caixaNaTela.height / 2);
    }
    mostraEstados(lado, k);
    const figuras = lado.dados.figuras[k];
    lado.contadores.dataset.passo = String(k);
    lado.contadores.dataset.visitados = String(figuras.v);
    lado.contadores.dataset.gerados = String(figuras.g);
    const deQuantos = lado.dados.passos + (lado.dados.total > lado.dados.passos ? " (dos " + lado.dados.total + " da busca)" : "");
    lado.contadores.textContent = "Passo " + k + " de " + deQuantos + ": " + figuras.v + " visitados, " +
      figuras.g + " gerados (entraram na fronteira, a raiz inclusive), " + figuras.m + " nós em memória.";
    const limite = lado.dados.corridas[corrida].limite;
    lado.rodada.textContent = limite !== null && lado.dados.corridas.length > 1
      ? "Rodada " + (corrida + 1) + " de " + lado.dados.corridas.length + ", limite de profundidade " + limite + "."
      : "";
    let dito;
    if (k === 0) {
      dito = "Antes do primeiro passo: a fronteira tem só a raiz.";
    } else {
      dito = texto(figuras);
      if (figuras.a !== figuras.no) {
        dito += " (abaixo do corte da árvore: o destaque fica no ancestral desenhado mais fundo)";
      }
      if (k === lado.dados.passos && lado.dados.total > lado.dados.passos) {
        dito += ". A página traz só os primeiros " + lado.dados.passos + " dos " + lado.dados.total +
          " passos desta busca (veja --max-passos): a reprodução acaba aqui";
      } else if (k === lado.dados.passos) {
        dito += lado.dados.achou ? ". É o objetivo: o caminho destacado é a solução" : ". A busca termina sem solução";
      }
      dito += ".";
    }
    if (passo > lado.dados.passos) {
      dito += lado.dados.total > lado.dados.passos
        ? " A página desta busca acaba no passo " + lado.dados.passos + " e fica nele."
        : " Esta busca terminou no passo " + lado.dados.passos + " e fica nele.";
    }
    lado.tomado.textContent = dito;
  }

  // Inside the explorer, the step is kept in the explorer's address: this page tells it each step, and
  // goes to the step it is told.
  const embutida = window.parent !== window;

  function mostra(k) {
    passo = Math.max(0, Math.min(ultimo, k));
    lados.forEach(mostraLado);
    barra.value = String(passo);
    candidato = null;
    atualizaPergunta();
    const fragmento = "#passo=" + passo;
    if (embutida) {
      window.parent.postMessage({ passo: passo }, "*");
    } else if (window.location.hash !== fragmento) {
      history.replaceState(null, "", fragmento);
    }
  }

  function passoDoEndereco() {
    const achado = /^#passo=(\d+)$/.exec(window.location.hash);
    return achado ? Number(achado[1]) : 0;
  }

  // The quiz, on the first side: the node it takes at the next step is not shown until the learner
  // picks, from the frontier, the node they think comes next.
  const perguntado = lados[0];
  document.getElementById("regra").textContent = "Regra de " + perguntado.dados.titulo + ": " + perguntado.dados.regra + ".";

  function perguntando() {
    return caixaPergunta.checked && passo < perguntado.dados.passos;
  }

  // The node the first side takes at the next step, when the quiz can ask for it: one drawn in the tree
  // on screen, and so in its frontier. The root of the next run of iterative deepening and a node below
  // the tree's cut are not, and the quiz steps over them without asking.
  function proximoPerguntavel() {
    if (!perguntando()) {
      return null;
    }
    const proximo = perguntado.dados.figuras[passo + 1];
    if (proximo.a !== proximo.no || corridaDoPasso(perguntado, passo + 1) !== corridaDoPasso(perguntado, passo)) {
      return null;
    }
    const no = perguntado.porId.get(proximo.no);
    return no && no.grupo && no.grupo.classList.contains("fronteira") ? no : null;
  }

  // Why the quiz does not ask for the node of the next step, in words.
  function semPergunta() {
    const k = passo + 1;
    const proximo = perguntado.dados.figuras[k];
    const corrida = corridaDoPasso(perguntado, k);
    if (corrida !== corridaDoPasso(perguntado, passo)) {
      return "O passo " + k + " começa a rodada " + (corrida + 1) + ", com limite de profundidade " +
        perguntado.dados.corridas[corrida].limite + ": a raiz sai primeiro, sem pergunta.";
    }
    return "O nó que sai no passo " + k + ", " + proximo.e + ", está abaixo do corte da árvore e não foi " +
      "desenhado: o passo é dado sem pergunta.";
  }

  function nosDaFronteira() {
    return perguntado.nos.filter(function (no) {
      return no.grupo && no.grupo.classList.contains("fronteira") && !no.grupo.closest(".corrida").hidden;
    });
  }

  function atualizaPergunta() {
    document.body.classList.toggle("perguntando", proximoPerguntavel() !== null);
    perguntado.nos.forEach(function (no) {
      if (no.grupo) {
        no.grupo.classList.toggle("candidato", no === candidato);
      }
    });
    pontuacao.dataset.acertos = String(acertos);
    pontuacao.dataset.tentativas = String(tentativas);
    pontuacao.textContent = acertos + (acertos === 1 ? " acerto" : " acertos") + " em " + tentativas +
      (tentativas === 1 ? " tentativa" : " tentativas");
  }

  function chuta(no) {
    const proximo = perguntado.dados.figuras[passo + 1];
    const certo = no.dados.i === proximo.no;
    tentativas += 1;
    acertos += certo ? 1 : 0;
    resposta.className = certo ? "certo" : "errado";
    resposta.textContent = (certo ? "Certo: " : "Não: ") + "no passo " + (passo + 1) + " sai " + proximo.e +
      " (nó " + proximo.no + ")" + (certo ? "." : "; você escolheu " + no.dados.e + " (nó " + no.dados.i + ").");
    mostra(passo + 1);
  }

  function avanca() {
    if (perguntando() && proximoPerguntavel() === null) {
      resposta.className = "";
      resposta.textContent = semPergunta();
      mostra(passo + 1);
      return;
    }
    if (perguntando()) {
      resposta.className = "";
      resposta.textContent = "Modo pergunta: clique no nó da fronteira que sai no passo " + (passo + 1) +
        ", ou escolha-o com as setas para cima e para baixo e confirme com Enter.";
      return;
    }
    mostra(passo + 1);
  }

  function para() {
    if (relogio !== null) {
      clearInterval(relogio);
      relogio = null;
    }
    botaoTocar.textContent = "\u25B6 tocar";
  }

  function tocaOuPara() {
    if (relogio !== null || perguntando()) {
      para();
      return;
    }
    if (passo === ultimo) {
      mostra(0);
    }
    botaoTocar.textContent = "\u23F8 pausar";
    relogio = setInterval(function () {
      if (passo >= ultimo) {
        para();
      } else {
        mostra(passo + 1);
      }
    }, intervaloMs);
  }

  // Where each run starts, on the slider and as buttons.
  if (lados.some(function (lado) { return lado.dados.corridas.length > 1; })) {
    const marcas = document.getElementById("marcas");
    const rodadas = document.getElementById("rodadas");
    rodadas.hidden = false;
    rodadas.append("Rodadas: ");
    lados.filter(function (lado) { return lado.dados.corridas.length > 1; }).forEach(function (lado) {
      lado.dados.corridas.forEach(function (corrida) {
        const opcao = document.createElement("option");
        opcao.value = String(corrida.inicio + 1);
        marcas.append(opcao);
        const botao = document.createElement("button");
        botao.type = "button";
        botao.className = "rodada-botao";
        botao.textContent = "limite " + corrida.limite + " (passo " + (corrida.inicio + 1) + ")";
        botao.addEventListener("click", function () { para(); mostra(corrida.inicio + 1); });
        rodadas.append(botao);
      });
    });
  }

  document.getElementById("primeiro").addEventListener("click", function () { para(); mostra(0); });
  document.getElementById("anterior").addEventListener("click", function () { para(); mostra(passo - 1); });
  document.getElementById("proximo").addEventListener("click", function () { para(); avanca(); });
  document.getElementById("ultimo").addEventListener("click", function () { para(); mostra(ultimo); });
  botaoTocar.addEventListener("click", tocaOuPara);
  barra.max = String(ultimo);
  barra.addEventListener("input", function () { para(); mostra(Number(barra.value)); });
  caixaPergunta.addEventListener("change", function () {
    para();
    resposta.className = "";
    resposta.textContent = !perguntando() ? ""
      : proximoPerguntavel() === null ? semPergunta() + " Avance com a seta para a direita ou com próximo."
      : "Qual nó sai da fronteira no passo " + (passo + 1) + "? Clique nele, ou use as setas para cima e para baixo e Enter.";
    atualizaPergunta();
  });
  perguntado.nos.forEach(function (no) {
    if (no.grupo) {
      no.grupo.addEventListener("click", function () {
        if (proximoPerguntavel() !== null && no.grupo.classList.contains("fronteira")) {
          chuta(no);
        }
      });
    }
  });
  // Whether a focused control handles `tecla` itself: a button (or link) its Enter and space, a
  // checkbox its space, the slider its arrows, Home, End and page keys, a field every key.
  function teclaDoControle(alvo, tecla) {
    if (!(alvo instanceof Element)) {
      return false;
    }
    if (alvo.matches("button, a[href], summary")) {
      return tecla === "Enter" || tecla === " ";
    }
    if (alvo.matches("input[type=checkbox], input[type=radio]")) {
      return tecla === " ";
    }
    if (alvo.matches("input[type=range]")) {
      return ["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "Home", "End", "PageUp", "PageDown"].includes(tecla);
    }
    return alvo.matches("input, select, textarea, [contenteditable]");
  }

  document.addEventListener("keydown", function (evento) {
    if (teclaDoControle(evento.target, evento.key)) {
      return;
    }
    const escolhe = function (sentido) {
      const fronteira = nosDaFronteira();
      if (proximoPerguntavel() === null || fronteira.length === 0) {
        return;
      }
      const atual = fronteira.indexOf(candidato);
      candidato = fronteira[(atual + sentido + fronteira.length) % fronteira.length];
      if (atual < 0 && sentido < 0) {
        candidato = fronteira[fronteira.length - 1];
      }
      atualizaPergunta();
    };
    const teclas = {
      ArrowLeft: function () { para(); mostra(passo - 1); },
      ArrowRight: function () { para(); avanca(); },
      ArrowDown: function () { escolhe(1); },
      ArrowUp: function () { escolhe(-1); },
      Enter: function () {
        if (proximoPerguntavel() !== null && candidato !== null) {
          chuta(candidato);
        }
      },
      Home: function () { para(); mostra(0); },
      End: function () { para(); mostra(ultimo); },
      " ": tocaOuPara,
    };
    if (teclas[evento.key]) {
      evento.preventDefault();
      teclas[evento.key]();
    }
  });
  window.addEventListener("hashchange", function () { mostra(passoDoEndereco()); });
  if (embutida) {
    window.addEventListener("message", function (evento) {
      if (evento.source === window.parent && evento.data && Number.isInteger(evento.data.passo)) {
        para();
        mostra(evento.data.passo);
      }
    });
  }
  mostra(passoDoEndereco());
})();
