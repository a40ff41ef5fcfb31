// The linter of the pages' scripts and of their tests: ESLint's recommended rules, each file read as
// an ES module in the environment it runs in.
import js from "@eslint/js";
import globals from "globals";

export default [
  js.configs.recommended,
  {
    // The pages: modules bundled into a browser page; d3-hierarchy and Graphviz come as globals.
    files: ["tools/compara/pagina/**/*.js", "tools/explorador/pagina/**/*.js"],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: "module",
      globals: { ...globals.browser, d3: "readonly", Viz: "readonly", Chart: "readonly" },
    },
    rules: { "no-unused-vars": ["error", { args: "none" }] },
  },
  {
    // The explorer's worker: a classic script run beside the engine, which defines CriaMotor.
    files: ["tools/explorador/pagina/trabalhador.js"],
    languageOptions: { sourceType: "script", globals: { ...globals.worker, CriaMotor: "readonly" } },
  },
  {
    // The tests, run by Node.
    files: ["tests/navegador/**/*.mjs", "tests/pagina/**/*.mjs"],
    languageOptions: { ecmaVersion: 2022, sourceType: "module", globals: { ...globals.node, ...globals.browser, Chart: "readonly" } },
  },
  { ignores: ["**/node_modules/**"] },
];
