# The grammar libraries, then the 117 languages of the registry in catalogue order.
# Query files are below node_modules, composed base first, own last, as each package's
# tree-sitter.json does; cpp and typescript carry their own copies of c and javascript.
# Where a package ships no highlight query, ours in queries/ stands in.

quon_grammar_library(awk tree-sitter-awk)
quon_grammar_library(bash tree-sitter-bash ESSENTIAL PATCH tree-sitter-bash.patch)
quon_grammar_library(c tree-sitter-c ESSENTIAL)
quon_grammar_library(c_sharp tree-sitter-c-sharp)
quon_grammar_library(cpp tree-sitter-cpp)
quon_grammar_library(css tree-sitter-css ESSENTIAL)
quon_grammar_library(csv tree-sitter-csv/csv)
quon_grammar_library(d tree-sitter-d PATCH tree-sitter-d.patch)
quon_grammar_library(dart @sengac/tree-sitter-dart)
quon_grammar_library(dtd @tree-sitter-grammars/tree-sitter-xml/dtd)
quon_grammar_library(elixir tree-sitter-elixir)
quon_grammar_library(elm @elm-tooling/tree-sitter-elm)
quon_grammar_library(embedded_template tree-sitter-embedded-template)
quon_grammar_library(fsharp tree-sitter-fsharp/fsharp)
quon_grammar_library(gitattributes tree-sitter-gitattributes)
quon_grammar_library(gitcommit tree-sitter-gitcommit)
quon_grammar_library(glsl tree-sitter-glsl)
quon_grammar_library(go tree-sitter-go)
quon_grammar_library(gomod tree-sitter-gomod)
quon_grammar_library(groovy tree-sitter-groovy)
quon_grammar_library(haskell tree-sitter-haskell)
quon_grammar_library(hcl @tree-sitter-grammars/tree-sitter-hcl)
quon_grammar_library(html tree-sitter-html ESSENTIAL)
quon_grammar_library(java tree-sitter-java)
quon_grammar_library(javascript tree-sitter-javascript ESSENTIAL)
quon_grammar_library(jq tree-sitter-jq)
quon_grammar_library(json tree-sitter-json ESSENTIAL)
quon_grammar_library(julia tree-sitter-julia)
quon_grammar_library(kdl tree-sitter-kdl)
quon_grammar_library(kotlin tree-sitter-kotlin)
quon_grammar_library(latex @pfoerster/tree-sitter-latex)
quon_grammar_library(lua @tree-sitter-grammars/tree-sitter-lua)
quon_grammar_library(make tree-sitter-make)
quon_grammar_library(markdown @tree-sitter-grammars/tree-sitter-markdown/tree-sitter-markdown ESSENTIAL PATCH tree-sitter-markdown.patch)
quon_grammar_library(markdown_inline @tree-sitter-grammars/tree-sitter-markdown/tree-sitter-markdown-inline ESSENTIAL)
quon_grammar_library(nix tree-sitter-nix)
quon_grammar_library(ocaml tree-sitter-ocaml/grammars/ocaml)
quon_grammar_library(ocaml_interface tree-sitter-ocaml/grammars/interface)
quon_grammar_library(odin tree-sitter-odin PATCH tree-sitter-odin.patch)
quon_grammar_library(perl tree-sitter-perl)
quon_grammar_library(php tree-sitter-php/php)
quon_grammar_library(php_only tree-sitter-php/php_only)
quon_grammar_library(powershell tree-sitter-powershell)
quon_grammar_library(properties tree-sitter-properties)
quon_grammar_library(puppet tree-sitter-puppet)
quon_grammar_library(python tree-sitter-python ESSENTIAL)
quon_grammar_library(qmljs tree-sitter-qmljs)
quon_grammar_library(r @eagleoutice/tree-sitter-r)
quon_grammar_library(regex tree-sitter-regex ESSENTIAL)
quon_grammar_library(requirements tree-sitter-requirements)
quon_grammar_library(ron tree-sitter-ron)
quon_grammar_library(ruby tree-sitter-ruby)
quon_grammar_library(rust tree-sitter-rust)
quon_grammar_library(scala tree-sitter-scala)
quon_grammar_library(scss tree-sitter-scss)
quon_grammar_library(solidity tree-sitter-solidity)
quon_grammar_library(sql @derekstride/tree-sitter-sql ESSENTIAL PATCH tree-sitter-sql.patch)
quon_grammar_library(ssh_client_config tree-sitter-ssh-client-config)
quon_grammar_library(svelte tree-sitter-svelte PATCH tree-sitter-svelte.patch)
quon_grammar_library(swift tree-sitter-swift PATCH tree-sitter-swift.patch)
quon_grammar_library(toml @tree-sitter-grammars/tree-sitter-toml)
quon_grammar_library(tsx tree-sitter-typescript/tsx)
quon_grammar_library(typescript tree-sitter-typescript/typescript)
quon_grammar_library(vue tree-sitter-vue)
quon_grammar_library(xml @tree-sitter-grammars/tree-sitter-xml/xml ESSENTIAL)
quon_grammar_library(yaml @tree-sitter-grammars/tree-sitter-yaml ESSENTIAL PATCH tree-sitter-yaml.patch)
quon_grammar_library(zig @tree-sitter-grammars/tree-sitter-zig)

# quon_language(NAME [GRAMMAR library] [HIGHLIGHTS files...] [INJECTIONS files...] [LIKE row] [PLAIN why]):
# LIKE stores that row's texts, then the row's own HIGHLIGHTS and INJECTIONS, and one newline. Without GRAMMAR the row is plain text;
# PLAIN says why, where npm has a package that cannot serve.
quon_language(bash GRAMMAR bash HIGHLIGHTS tree-sitter-bash/queries/highlights.scm)
quon_language(env LIKE bash)
quon_language(pkgbuild LIKE bash)
quon_language(fish PLAIN "@esdmr/tree-sitter-fish ships no C sources")
quon_language(powershell GRAMMAR powershell HIGHLIGHTS tree-sitter-powershell/queries/highlights.scm)
quon_language(batch)
quon_language(json GRAMMAR json HIGHLIGHTS tree-sitter-json/queries/highlights.scm)
quon_language(jsonc LIKE json)
quon_language(json5)
quon_language(yaml GRAMMAR yaml HIGHLIGHTS @tree-sitter-grammars/tree-sitter-yaml/queries/highlights.scm)
quon_language(docker-compose LIKE yaml)
quon_language(github-action LIKE yaml INJECTIONS ${CMAKE_CURRENT_LIST_DIR}/queries/github-action/injections.scm)
quon_language(gitlab-ci LIKE yaml HIGHLIGHTS ${CMAKE_CURRENT_LIST_DIR}/queries/gitlab-ci/highlights.scm)
quon_language(toml GRAMMAR toml HIGHLIGHTS @tree-sitter-grammars/tree-sitter-toml/queries/highlights.scm)
quon_language(xml GRAMMAR xml HIGHLIGHTS @tree-sitter-grammars/tree-sitter-xml/queries/xml/highlights.scm)
quon_language(msbuild LIKE xml)
quon_language(dtd GRAMMAR dtd HIGHLIGHTS @tree-sitter-grammars/tree-sitter-xml/queries/dtd/highlights.scm)
quon_language(properties GRAMMAR properties HIGHLIGHTS tree-sitter-properties/queries/highlights.scm)
quon_language(ini)
quon_language(systemd)
quon_language(csv GRAMMAR csv HIGHLIGHTS tree-sitter-csv/csv/queries/highlights.scm)
quon_language(pem)
quon_language(hosts)
quon_language(passwd)
quon_language(pip-requirements GRAMMAR requirements HIGHLIGHTS tree-sitter-requirements/queries/highlights.scm)
quon_language(robots.txt)
quon_language(log)
quon_language(kdl GRAMMAR kdl HIGHLIGHTS tree-sitter-kdl/queries/highlights.scm
  INJECTIONS tree-sitter-kdl/queries/injections.scm)
quon_language(ron GRAMMAR ron HIGHLIGHTS tree-sitter-ron/queries/highlights.scm
  INJECTIONS tree-sitter-ron/queries/injections.scm)
quon_language(dockerfile)
quon_language(make GRAMMAR make HIGHLIGHTS tree-sitter-make/queries/highlights.scm)
quon_language(cmake)
quon_language(meson)
quon_language(just)
quon_language(hcl GRAMMAR hcl HIGHLIGHTS ${CMAKE_CURRENT_LIST_DIR}/queries/hcl/highlights.scm)
quon_language(tfvars LIKE hcl)
quon_language(docker-bake LIKE hcl)
quon_language(caddyfile)
quon_language(ssh_client_config GRAMMAR ssh_client_config
  HIGHLIGHTS tree-sitter-ssh-client-config/queries/highlights.scm)
quon_language(starlark LIKE python)
quon_language(tilt LIKE python)
quon_language(groovy GRAMMAR groovy HIGHLIGHTS ${CMAKE_CURRENT_LIST_DIR}/queries/groovy/highlights.scm)
quon_language(puppet GRAMMAR puppet HIGHLIGHTS tree-sitter-puppet/queries/highlights.scm
  INJECTIONS tree-sitter-puppet/queries/injections.scm)
quon_language(rego)
quon_language(nix GRAMMAR nix HIGHLIGHTS tree-sitter-nix/queries/highlights.scm
  INJECTIONS tree-sitter-nix/queries/injections.scm)
quon_language(debian)
quon_language(rpmspec)
quon_language(gotmpl)
quon_language(helm)
quon_language(protobuf)
quon_language(graphql PLAIN "tree-sitter-graphql@1.0.0 is of ABI 9")
quon_language(sql GRAMMAR sql HIGHLIGHTS @derekstride/tree-sitter-sql/queries/highlights.scm)
quon_language(jq GRAMMAR jq HIGHLIGHTS tree-sitter-jq/queries/highlights.scm)
quon_language(awk GRAMMAR awk HIGHLIGHTS tree-sitter-awk/queries/highlights.scm)
quon_language(vim)
quon_language(git-config)
quon_language(git-ignore)
quon_language(git-attributes GRAMMAR gitattributes HIGHLIGHTS tree-sitter-gitattributes/queries/highlights.scm)
quon_language(git-commit GRAMMAR gitcommit HIGHLIGHTS tree-sitter-gitcommit/queries/highlights.scm
  INJECTIONS tree-sitter-gitcommit/queries/injections.scm)
quon_language(git-rebase)
quon_language(diff)
quon_language(markdown GRAMMAR markdown
  HIGHLIGHTS @tree-sitter-grammars/tree-sitter-markdown/tree-sitter-markdown/queries/highlights.scm
  INJECTIONS ${CMAKE_CURRENT_LIST_DIR}/queries/markdown/injections.scm)
quon_language(markdown.inline GRAMMAR markdown_inline
  HIGHLIGHTS @tree-sitter-grammars/tree-sitter-markdown/tree-sitter-markdown-inline/queries/highlights.scm
  INJECTIONS @tree-sitter-grammars/tree-sitter-markdown/tree-sitter-markdown-inline/queries/injections.scm)
quon_language(html GRAMMAR html HIGHLIGHTS tree-sitter-html/queries/highlights.scm
  INJECTIONS tree-sitter-html/queries/injections.scm)
quon_language(css GRAMMAR css HIGHLIGHTS tree-sitter-css/queries/highlights.scm)
quon_language(scss GRAMMAR scss HIGHLIGHTS tree-sitter-scss/queries/highlights.scm)
quon_language(less)
quon_language(latex GRAMMAR latex HIGHLIGHTS ${CMAKE_CURRENT_LIST_DIR}/queries/latex/highlights.scm)
quon_language(bibtex PLAIN "tree-sitter-bibtex@0.0.8 is of ABI 8")
quon_language(typst)
quon_language(erb GRAMMAR embedded_template HIGHLIGHTS tree-sitter-embedded-template/queries/highlights.scm
  INJECTIONS tree-sitter-embedded-template/queries/injections-erb.scm)
quon_language(ejs GRAMMAR embedded_template HIGHLIGHTS tree-sitter-embedded-template/queries/highlights.scm
  INJECTIONS tree-sitter-embedded-template/queries/injections-ejs.scm)
quon_language(vue GRAMMAR vue HIGHLIGHTS ${CMAKE_CURRENT_LIST_DIR}/queries/vue/highlights.scm
  INJECTIONS ${CMAKE_CURRENT_LIST_DIR}/queries/vue/injections.scm)
quon_language(svelte GRAMMAR svelte HIGHLIGHTS tree-sitter-svelte/queries/highlights.scm
  INJECTIONS tree-sitter-svelte/queries/injections.scm)
quon_language(c GRAMMAR c HIGHLIGHTS tree-sitter-c/queries/highlights.scm)
quon_language(cpp GRAMMAR cpp
  HIGHLIGHTS tree-sitter-cpp/node_modules/tree-sitter-c/queries/highlights.scm tree-sitter-cpp/queries/highlights.scm
  INJECTIONS tree-sitter-cpp/queries/injections.scm)
quon_language(swift GRAMMAR swift HIGHLIGHTS tree-sitter-swift/queries/highlights.scm
  INJECTIONS tree-sitter-swift/queries/injections.scm)
quon_language(rust GRAMMAR rust HIGHLIGHTS tree-sitter-rust/queries/highlights.scm
  INJECTIONS tree-sitter-rust/queries/injections.scm)
quon_language(go GRAMMAR go HIGHLIGHTS tree-sitter-go/queries/highlights.scm)
quon_language(gomod GRAMMAR gomod HIGHLIGHTS tree-sitter-gomod/queries/highlights.scm)
quon_language(gowork)
quon_language(python GRAMMAR python HIGHLIGHTS tree-sitter-python/queries/highlights.scm)
quon_language(ruby GRAMMAR ruby HIGHLIGHTS tree-sitter-ruby/queries/highlights.scm)
quon_language(php GRAMMAR php HIGHLIGHTS tree-sitter-php/queries/highlights.scm
  INJECTIONS tree-sitter-php/queries/injections.scm tree-sitter-php/queries/injections-text.scm)
quon_language(php-only GRAMMAR php_only HIGHLIGHTS tree-sitter-php/queries/highlights.scm
  INJECTIONS tree-sitter-php/queries/injections.scm)
quon_language(javascript GRAMMAR javascript
  HIGHLIGHTS tree-sitter-javascript/queries/highlights.scm tree-sitter-javascript/queries/highlights-jsx.scm
             tree-sitter-javascript/queries/highlights-params.scm
  INJECTIONS tree-sitter-javascript/queries/injections.scm)
quon_language(jsx LIKE javascript)
quon_language(typescript GRAMMAR typescript
  HIGHLIGHTS tree-sitter-typescript/node_modules/tree-sitter-javascript/queries/highlights.scm
             tree-sitter-typescript/queries/highlights.scm
  INJECTIONS tree-sitter-typescript/node_modules/tree-sitter-javascript/queries/injections.scm)
quon_language(tsx GRAMMAR tsx
  HIGHLIGHTS tree-sitter-typescript/node_modules/tree-sitter-javascript/queries/highlights.scm
             tree-sitter-typescript/node_modules/tree-sitter-javascript/queries/highlights-jsx.scm
             tree-sitter-typescript/queries/highlights.scm
  INJECTIONS tree-sitter-typescript/node_modules/tree-sitter-javascript/queries/injections.scm)
quon_language(java GRAMMAR java HIGHLIGHTS tree-sitter-java/queries/highlights.scm)
quon_language(kotlin GRAMMAR kotlin HIGHLIGHTS tree-sitter-kotlin/queries/highlights.scm)
quon_language(c-sharp GRAMMAR c_sharp HIGHLIGHTS tree-sitter-c-sharp/queries/highlights.scm)
quon_language(scala GRAMMAR scala HIGHLIGHTS tree-sitter-scala/queries/highlights.scm)
quon_language(lua GRAMMAR lua HIGHLIGHTS @tree-sitter-grammars/tree-sitter-lua/queries/highlights.scm
  INJECTIONS @tree-sitter-grammars/tree-sitter-lua/queries/injections.scm)
quon_language(perl GRAMMAR perl HIGHLIGHTS tree-sitter-perl/queries/highlights.scm
  INJECTIONS tree-sitter-perl/queries/injections.scm)
quon_language(haskell GRAMMAR haskell HIGHLIGHTS tree-sitter-haskell/queries/highlights.scm
  INJECTIONS tree-sitter-haskell/queries/injections.scm)
quon_language(elixir GRAMMAR elixir HIGHLIGHTS tree-sitter-elixir/queries/highlights.scm
  INJECTIONS tree-sitter-elixir/queries/injections.scm)
quon_language(erlang)
quon_language(zig GRAMMAR zig HIGHLIGHTS @tree-sitter-grammars/tree-sitter-zig/queries/highlights.scm
  INJECTIONS @tree-sitter-grammars/tree-sitter-zig/queries/injections.scm)
quon_language(dart GRAMMAR dart HIGHLIGHTS @sengac/tree-sitter-dart/queries/highlights.scm)
quon_language(r GRAMMAR r HIGHLIGHTS @eagleoutice/tree-sitter-r/queries/highlights.scm)
quon_language(julia GRAMMAR julia HIGHLIGHTS tree-sitter-julia/queries/highlights.scm)
quon_language(ocaml GRAMMAR ocaml HIGHLIGHTS tree-sitter-ocaml/queries/highlights.scm)
quon_language(ocaml-interface GRAMMAR ocaml_interface
  HIGHLIGHTS tree-sitter-ocaml/queries/highlights.scm ${CMAKE_CURRENT_LIST_DIR}/queries/ocaml-interface/highlights.scm)
quon_language(clojure PLAIN "tree-sitter-clojure@0.4.0 is of ABI 9")
quon_language(elm GRAMMAR elm HIGHLIGHTS @elm-tooling/tree-sitter-elm/queries/highlights.scm
  INJECTIONS @elm-tooling/tree-sitter-elm/queries/injections.scm)
quon_language(fsharp GRAMMAR fsharp HIGHLIGHTS tree-sitter-fsharp/queries/highlights.scm
  INJECTIONS tree-sitter-fsharp/queries/injections.scm)
quon_language(nim)
quon_language(d GRAMMAR d HIGHLIGHTS tree-sitter-d/queries/highlights.scm
  INJECTIONS tree-sitter-d/queries/injections.scm)
quon_language(glsl GRAMMAR glsl HIGHLIGHTS tree-sitter-glsl/queries/highlights.scm)
quon_language(tcl)
quon_language(nasm)
quon_language(gleam PLAIN "tree-sitter-gleam@0.1.5 is of ABI 12")
quon_language(odin GRAMMAR odin HIGHLIGHTS tree-sitter-odin/queries/highlights.scm
  INJECTIONS tree-sitter-odin/queries/injections.scm)
quon_language(solidity GRAMMAR solidity HIGHLIGHTS tree-sitter-solidity/queries/highlights.scm)
quon_language(qml GRAMMAR qmljs HIGHLIGHTS tree-sitter-qmljs/queries/highlights.scm)
quon_language(regex GRAMMAR regex HIGHLIGHTS tree-sitter-regex/queries/highlights.scm)
