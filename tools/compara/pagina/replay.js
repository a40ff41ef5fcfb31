"use strict";

// Replays a search on the tree that Graphviz drew. The data says, for each node of the tree, the step
// at which it was generated (or turned away) and the step at which it was taken; for each step, the
// figures the search had then.
(function () {
  const dados = JSON.parse(document.getElementById("dados").textContent);
  const ultimo = dados.passos;
  const barra = document.getElementById("barra");
  const contadores = document.getElementById("contadores");
  const tomado = document.getElementById("tomado");
  const botaoTocar = document.getElementById("tocar");
  const intervaloMs = 700;
  let passo = 0;
  let relogio = null;

  const nos = dados.nos.map(function (no) {
    const grupo = document.getElementById("no" + no.i);
    const textos = grupo ? grupo.querySelectorAll("text") : [];
    return {
      dados: no,
      grupo: grupo,
      aresta: document.getElementById("ar" + no.i),
      // The line "#n" of a taken node, shown once it has been taken.
      ordem: no.t > 0 && textos.length > 1 ? textos[1] : null,
    };
  });

  function classeDoNo(no, k) {
    if (no.g > k) {
      return "futuro";
    }
    if (no.d) {
      return "descartado";
    }
    if (k === ultimo && no.c && dados.achou) {
      return "caminho";
    }
    if (no.t === k && k > 0) {
      return "atual";
    }
    if (no.t > 0 && no.t < k) {
      return "tomado";
    }
    return "fronteira";
  }

  function marca(elemento, classe) {
    if (!elemento) {
      return;
    }
    ["futuro", "descartado", "caminho", "atual", "tomado", "fronteira"].forEach(function (c) {
      elemento.classList.toggle(c, c === classe);
    });
  }

  function mostra(k) {
    passo = Math.max(0, Math.min(ultimo, k));
    nos.forEach(function (no) {
      const classe = classeDoNo(no.dados, passo);
      marca(no.grupo, classe);
      marca(no.aresta, classe === "fronteira" || classe === "atual" || classe === "tomado" ? "tomado" : classe);
      if (no.ordem) {
        no.ordem.classList.toggle("ordem-oculta", no.dados.t > passo);
      }
    });
    const figuras = dados.figuras[passo];
    contadores.dataset.passo = String(passo);
    contadores.dataset.visitados = String(figuras.v);
    contadores.dataset.gerados = String(figuras.g);
    contadores.textContent = "Passo " + passo + " de " + ultimo + ": " + figuras.v + " visitados, " +
      figuras.g + " gerados (entraram na fronteira, a raiz inclusive), " + figuras.m + " nos em memoria.";
    const atual = dados.nos.find(function (no) { return no.t === passo && passo > 0; });
    if (passo === 0) {
      tomado.textContent = "Antes do primeiro passo: a fronteira tem so a raiz.";
    } else {
      let texto = "Tomado neste passo: " + atual.e + ", profundidade " + atual.p;
      if (atual.k !== null) {
        texto += ", chave " + atual.k;
      }
      if (passo === ultimo) {
        texto += dados.achou ? ". E o objetivo: o caminho destacado e a solucao." : ". A busca termina sem solucao.";
      }
      tomado.textContent = texto + ".";
    }
    barra.value = String(passo);
    const fragmento = "#passo=" + passo;
    if (window.location.hash !== fragmento) {
      history.replaceState(null, "", fragmento);
    }
  }

  function passoDoEndereco() {
    const achado = /^#passo=(\d+)$/.exec(window.location.hash);
    return achado ? Number(achado[1]) : 0;
  }

  function para() {
    if (relogio !== null) {
      clearInterval(relogio);
      relogio = null;
    }
    botaoTocar.textContent = "\u25B6 tocar";
  }

  function tocaOuPara() {
    if (relogio !== null) {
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

  document.getElementById("primeiro").addEventListener("click", function () { para(); mostra(0); });
  document.getElementById("anterior").addEventListener("click", function () { para(); mostra(passo - 1); });
  document.getElementById("proximo").addEventListener("click", function () { para(); mostra(passo + 1); });
  document.getElementById("ultimo").addEventListener("click", function () { para(); mostra(ultimo); });
  botaoTocar.addEventListener("click", tocaOuPara);
  barra.max = String(ultimo);
  barra.addEventListener("input", function () { para(); mostra(Number(barra.value)); });
  document.addEventListener("keydown", function (evento) {
    if (evento.target === barra && evento.key !== " ") {
      return; // the slider moves itself with the arrows, Home and End
    }
    const teclas = {
      ArrowLeft: function () { para(); mostra(passo - 1); },
      ArrowRight: function () { para(); mostra(passo + 1); },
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
  mostra(passoDoEndereco());
})();
