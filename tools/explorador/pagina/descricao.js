// The explorer's controls as the engine describes them (travessia-compara --descreve): nothing here
// touches the page.

// A list of numbers ("7,2,4,5,0,6,8,3,1"): an option with no range and no choices.
export const eLista = (opcao) => opcao.menor === null && !opcao.escolhas;

// One field per option that has a group on the form: its id and option, its key in the link, its group,
// the problems it belongs to (null: every problem), its decimals, whether it is a list of numbers and
// whether it may be left empty, the ids of its choices (null: typed), its default, and the id of the
// note that tells more of it.
export function camposDaDescricao(descricao) {
  return descricao.opcoes.filter((o) => o.grupo).map((opcao) => {
    const id = opcao.nome.slice(2);
    return {
      id, opcao: opcao.nome, chave: opcao.chave, grupo: opcao.grupo, decimais: opcao.decimais,
      familias: opcao.familias ?? null, lista: eLista(opcao), vazio: opcao.padrao === null,
      escolhas: opcao.escolhas ? descricao[opcao.escolhas].map((item) => item.id) : null, padrao: opcao.padrao,
      nota: opcao.nota ? `sobre-${id}` : opcao.escolhas === "heuristicas" ? "sobre-heuristica" : null,
    };
  });
}

// The order of the link's keys, as the form's: the problem first, then its options, the strategies,
// the search, and the ranges of the views.
export const ordemNoEndereco = (c) => (c.id === "problema" ? -1 : c.grupo === "problema" ? 0 : c.id === "estrategia" ? 1 : c.vista ? 3 : 2);
