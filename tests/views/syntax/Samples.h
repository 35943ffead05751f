/*
 * Holds the constant table that drives the highlighting test: a language name, the styles to
 * demand and a small source text per entry. HighlightSampleTest.cpp walks it once to highlight the
 * texts, then compares the styles found with the letters and draws the texts into pictures. The
 * demand goes one way: a letter requires its style, while a letter left out says nothing about it.
 */
#pragma once

namespace quon::test {

// A short text per grammar with highlight queries, and the styles it must show:
// k keyword, s string, c comment, n number (those the language has).
struct HighlightSample {
    // Handed to the highlighter as the language, so it must be spelled as the highlighter knows
    // it. The same name labels the sample in the pictures and identifies it in a failure message.
    // It is read as Latin-1.
    const char* language;
    // Looked up letter by letter, so the order is free: "kcn" and "knc" ask for the same. A
    // character other than the four is ignored without a failure, so a typing mistake here weakens
    // the check silently. Leaving a letter out is allowed even if the text has such a part: the
    // rust entry asks for "ksc" although its text contains the number 42.
    const char* expects;
    // Read as UTF-8 up to the terminating null. The newlines also set the room in the pictures, a
    // line for each plus two: the bash text has 4 and takes 6 lines, which are its label, 4 lines
    // of text and a blank one before the next sample.
    const char* text;
};

// Being inline constexpr, the table is one object shared by all sources that include it, so
// pointers to its entries stay valid. Its size follows from the entries, and a new one is checked
// and drawn without further changes. Give it a text with at least one part per letter: in the
// python entry def and if stand for k, "s" for s, the # line for c and 42 for n. In the vue entry
// the comment, the string and the number sit inside the script block, so its letters also depend
// on embedded code being coloured.
inline constexpr HighlightSample highlightSamples[] = {
    {"bash", "ksc", "# setup\nif [ -n \"$HOME\" ]; then\n  echo 'hi' 42\nfi\n"},
    {"powershell", "kscn", "# setup\nfunction Get-X { if ($a -eq 1) { return \"x\" } }\n"},
    {"json", "sn", "{\"name\": \"x\", \"count\": 42, \"on\": true}\n"},
    {"yaml", "scn", "# config\nname: \"x\"\ncount: 42\non: true\n"},
    {"toml", "scn", "# config\n[server]\nname = \"x\"\nport = 8080\n"},
    {"xml", "sc", "<?xml version=\"1.0\"?>\n<!-- note -->\n<a href=\"x\">text</a>\n"},
    {"dtd", "kc", "<!-- doc -->\n<!ELEMENT note (to,from)>\n<!ATTLIST note id CDATA #REQUIRED>\n"},
    {"properties", "sc", "# settings\nname = value\ncount = 42\n"},
    {"csv", "sn", "name,count\n\"x\",42\n"},
    {"pip-requirements", "c", "# deps\nrequests>=2.31.0\nflask==3.0\n"},
    {"kdl", "scn", "// config\nnode \"x\" count=42 on=#true\n"},
    {"ron", "scn", "// config\nConfig(name: \"x\", count: 42, on: true)\n"},
    {"make", "kc", "# build\nifeq ($(CC),gcc)\nall: main.o\n\techo \"done\"\nendif\n"},
    {"hcl", "kscn",
        "# infra\nresource \"aws\" \"x\" {\n  count = 42\n  on = true\n  for_each = { for k in var.list : k => k "
        "}\n}\n"},
    {"ssh_client_config", "kcn", "# hosts\nHost example\n  Port 2222\n  ForwardAgent yes\n"},
    {"groovy", "kscn", "// build\ndef f(x) { if (x) { return \"s\" + 42 } }\n"},
    {"puppet", "kscn", "# node\nclass x { if $a == 42 { notice('s') } }\n"},
    {"nix", "kscn", "# pkg\nlet a = 42; in if a == 1 then \"s\" else null\n"},
    {"sql", "ksc", "-- query\nSELECT name, 42 FROM users WHERE id = 'x';\n"},
    {"jq", "k", "# filter\nif .a == 42 then \"s\" else empty end\n"},
    {"awk", "kscn", "# count\n{ if ($1 == 42) print \"s\" }\n"},
    {"git-attributes", "c", "# attributes\n*.png binary\n*.c text eol=lf\n"},
    {"git-commit", "c", "Fix the thing\n\nMore words.\n# Please enter the commit message\n"},
    {"markdown", "s", "# Heading\n\nSome `code` and *soft* text.\n\n- item\n"},
    {"html", "sc", "<!-- page -->\n<a href=\"x\">text</a>\n"},
    {"css", "kscn", "/* style */\n@media screen { p { width: 42px; content: \"s\"; } }\n"},
    {"scss", "kc", "// style\n@mixin m { p { width: 42px; content: \"s\"; } }\n"},
    {"latex", "kc", "% doc\n\\documentclass{article}\n\\begin{document}\nText \\textbf{bold}.\n\\end{document}\n"},
    {"erb", "kscn", "<%# note %>\n<% if x == 42 %><%= \"s\" %><% end %>\n"},
    {"vue", "kscn",
        "<template><p>{{ n }}</p></template>\n<script>\n// c\nexport default { data() { return { n: 42, s: 'x' } } "
        "}\n</script>\n"},
    {"svelte", "sc", "<!-- note -->\n<p class=\"x\">{n}</p>\n"},
    {"c", "kscn", "/* c */\nint main(void) { return 42 + \"s\"[0]; }\n"},
    {"cpp", "kscn", "// c\nauto f() -> int { if (true) return 42; return \"s\"[0]; }\n"},
    {"swift", "kscn", "// c\nfunc f() -> Int { if true { return 42 }; let s = \"s\" }\n"},
    {"rust", "ksc", "// c\nfn f() -> u32 { if true { return 42; } let s = \"s\"; 0 }\n"},
    {"go", "kscn", "// c\nfunc f() int { if true { return 42 }; s := \"s\"; return 0 }\n"},
    {"gomod", "kc", "// c\nmodule example.com/x\n\ngo 1.22\n"},
    {"python", "kscn", "# c\ndef f():\n    if True:\n        return 42, \"s\"\n"},
    {"ruby", "kscn", "# c\ndef f\n  return 42 if true\n  \"s\"\nend\n"},
    {"php", "kscn", "<?php\n// c\nfunction f() { if (true) { return 42 . \"s\"; } }\n"},
    {"javascript", "kscn", "// c\nfunction f() { if (true) return 42 + \"s\"; }\n"},
    {"typescript", "kscn", "// c\nfunction f(): number { if (true) return 42; const s: string = \"s\"; }\n"},
    {"tsx", "kscn", "// c\nconst f = (): JSX.Element => { if (true) return <p>{42}</p>; return \"s\"; };\n"},
    {"java", "kscn", "// c\nclass A { int f() { if (true) return 42; String s = \"s\"; } }\n"},
    {"kotlin", "kscn", "// c\nfun f(): Int { if (true) return 42; val s = \"s\" }\n"},
    {"c-sharp", "kscn", "// c\nclass A { int F() { if (true) return 42; var s = \"s\"; } }\n"},
    {"scala", "kscn", "// c\ndef f(): Int = { if (true) 42 else \"s\".length }\n"},
    {"lua", "kscn", "-- c\nlocal function f() if true then return 42 end return \"s\" end\n"},
    {"perl", "kscn", "# c\nsub f { if (1) { return 42; } my $s = \"s\"; }\n"},
    {"haskell", "kscn", "-- c\nf :: Int -> Int\nf x = if x > 0 then 42 else length \"s\"\n"},
    {"elixir", "kscn", "# c\ndefmodule A do\n  def f, do: if true, do: 42, else: \"s\"\nend\n"},
    {"zig", "kscn", "// c\nfn f() u32 { if (true) return 42; const s = \"s\"; }\n"},
    {"dart", "kscn", "// c\nint f() { if (true) return 42; var s = \"s\"; return 0; }\n"},
    {"r", "kscn", "# c\nf <- function(x) { if (x) return(42); \"s\" }\n"},
    {"julia", "kscn", "# c\nfunction f(x)\n  if x\n    return 42\n  end\n  \"s\"\nend\n"},
    {"ocaml", "kscn", "(* c *)\nlet f x = if x then 42 else String.length \"s\"\n"},
    {"ocaml-interface", "kc", "(* c *)\nval f : int -> string\n"},
    {"elm", "kscn", "-- c\nf x = if x then 42 else String.length \"s\"\n"},
    {"fsharp", "kscn", "// c\nlet f x = if x then 42 else String.length \"s\"\n"},
    {"d", "kscn", "// c\nint f() { if (true) return 42; auto s = \"s\"; return 0; }\n"},
    {"glsl", "kcn", "// c\nvoid main() { if (true) { float x = 42.0; } }\n"},
    {"odin", "kscn", "// c\nf :: proc() -> int { if true { return 42 }; s := \"s\"; return 0 }\n"},
    {"solidity", "kscn",
        "// c\ncontract A { function f() public returns (uint) { if (true) return 42; string memory s = \"s\"; } }\n"},
    {"qml", "k", "// c\nItem { width: 42; property string s: \"s\"; function f() { if (true) return 1; } }\n"},
    {"regex", "", "^(a|b)+[0-9]{2,}\\d$\n"},
};

} // namespace quon::test
