#!/usr/bin/env python3
"""Reads Qt Linguist files (translations/velmora_<language>.ts) and writes every
translated message as a C++ table (words/translation_tables.h) and, if asked, as
JSON, for the front ends that have no Qt translator. Run by the build.

A message counts as lrelease counts it with its default options: an obsolete or
vanished one is left out, an unfinished one with a translation is kept, and an
empty translation is no translation.

A front end that shows only some of the program's texts (the page) asks for a
table of only those with --marked-in: the messages of the .ts files whose context,
source and disambiguation one of the given C++ sources marks with words/text.h's
marking functions, read as lupdate reads them (string literals, adjacent ones
joined). The .ts files stay the one place a translation is written.

Usage: ts_table.py --cpp OUT.cpp [--json OUT.json] [--marked-in SOURCE...] FILE.ts...
"""

import argparse
import json
import re
import sys
import xml.etree.ElementTree as ElementTree

LEFT_OUT = {"obsolete", "vanished"}


def text_of(element):
    """The text of an element, with lupdate's <byte value="x1b"/> for characters XML
    cannot hold, and only the first of several <lengthvariant>s."""
    if element is None:
        return ""
    variants = element.findall("lengthvariant")
    if variants:
        return text_of(variants[0])
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            parts.append(chr(int(value[1:], 16) if value[:1] in ("x", "X") else int(value, 10)))
        parts.append(child.tail or "")
    return "".join(parts)


def read_ts(path):
    root = ElementTree.parse(path).getroot()
    if root.tag != "TS":
        sys.exit(f"{path}: not a Qt Linguist file")
    language = root.get("language", "")
    if not language:
        sys.exit(f"{path}: no language")
    messages = []
    for context in root.iter("context"):
        name = text_of(context.find("name"))
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in LEFT_OUT:
                continue
            plural = message.get("numerus") == "yes"
            if plural:
                forms = [text_of(form) for form in translation.findall("numerusform")]
            else:
                forms = [text_of(translation)]
            if not any(forms):
                continue
            messages.append({
                "context": name,
                "source": text_of(message.find("source")),
                "disambiguation": text_of(message.find("comment")),
                "plural": plural,
                "forms": forms,
            })
    return {"language": language, "messages": messages}


# words/text.h's marking functions, which lupdate reads as Qt's no-op markers.
MARKER = re.compile(r"\b(translatable|disambiguated|translatablePlural)\s*\(")
SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v",
                  "\\": "\\", "\"": "\"", "'": "'", "?": "?"}
# What may stand between a call's literals: blanks and comments.
SPACE = re.compile(r"(?:\s+|//[^\n]*|/\*.*?\*/)*", re.S)
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPE = re.compile(r"\\(x[0-9A-Fa-f]+|u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|[0-7]{1,3}|.)")


def unescaped(body):
    """The text of a C++ string literal's body; byte escapes are UTF-8 bytes."""
    def one(match):
        code = match.group(1)
        if code[0] in "uU":
            return chr(int(code[1:], 16))
        if code[0] == "x":
            return chr(0xDC00 + int(code[1:], 16)) if int(code[1:], 16) > 0x7F else chr(int(code[1:], 16))
        if code[0] in "01234567":
            value = int(code, 8)
            return chr(0xDC00 + value) if value > 0x7F else chr(value)
        return SIMPLE_ESCAPES.get(code, code)
    # A byte escape above 0x7F is held as a lone surrogate and joined with its
    # neighbours into UTF-8 below, as the compiler joins the bytes.
    return ESCAPE.sub(one, body).encode("utf-8", "surrogateescape").decode("utf-8")


def marked_texts(source):
    """Every (context, source, disambiguation) a C++ source marks: each marking call
    whose arguments are string literals only (not the functions' own definitions)."""
    found = set()
    for call in MARKER.finditer(source):
        at = call.end()
        arguments = []
        while True:
            at = SPACE.match(source, at).end()
            parts = []
            while (literal := LITERAL.match(source, at)) is not None:
                parts.append(unescaped(literal.group(1)))
                at = SPACE.match(source, literal.end()).end()
            if not parts:
                break
            arguments.append("".join(parts))
            if source.startswith(",", at):
                at += 1
                continue
            if source.startswith(")", at):
                if call.group(1) == "disambiguated" and len(arguments) == 3:
                    found.add(tuple(arguments))
                elif call.group(1) != "disambiguated" and len(arguments) == 2:
                    found.add((arguments[0], arguments[1], ""))
            break
    return found


def only_marked(table, marked):
    """The table with only the messages of `marked`; a message without a
    disambiguation also answers a marked text with one, as the lookup falls back."""
    wanted = marked | {(context, text, "") for context, text, _ in marked}
    kept = [m for m in table["messages"] if (m["context"], m["source"], m["disambiguation"]) in wanted]
    return {"language": table["language"], "messages": kept}


def cpp_literal(text):
    """A C++ string literal of the UTF-8 bytes of `text`, portable to any compiler:
    ASCII as itself, everything else as three-digit octal escapes."""
    out = ['"']
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '\\"':
            out.append("\\" + char)
        elif 0x20 <= byte < 0x7F and char != "?":
            out.append(char)
        else:
            out.append(f"\\{byte:03o}")
    out.append('"')
    return "".join(out)


def cpp_source(tables, inputs):
    lines = [
        "// Written by words/ts_table.py from " + ", ".join(inputs) + " at build time.",
        '#include "words/translation_tables.h"',
        "",
        "#include <array>",
        "#include <string_view>",
        "",
        "namespace velmora::words {",
        "namespace {",
        "",
        "using namespace std::string_view_literals;",
        "",
    ]
    table_names = []
    for t, table in enumerate(tables):
        entries = []
        for m, message in enumerate(table["messages"]):
            forms = f"kForms{t}_{m}"
            lines.append(f"constexpr std::array<std::string_view, {len(message['forms'])}> {forms}{{")
            for form in message["forms"]:
                lines.append(f"    {cpp_literal(form)}sv,")
            lines.append("};")
            entries.append(
                f"    {{{cpp_literal(message['context'])}sv, {cpp_literal(message['source'])}sv, "
                f"{cpp_literal(message['disambiguation'])}sv, {'true' if message['plural'] else 'false'}, "
                f"{forms}}},")
        texts = f"kTexts{t}"
        lines.append(f"constexpr std::array<TranslatedText, {len(entries)}> {texts}{{{{")
        lines.extend(entries)
        lines.append("}};")
        lines.append("")
        table_names.append(f"    {{{cpp_literal(table['language'])}sv, {texts}}},")
    lines.append(f"constexpr std::array<TranslationTable, {len(tables)}> kTables{{{{")
    lines.extend(table_names)
    lines.append("}};")
    lines += [
        "",
        "}  // namespace",
        "",
        "std::span<const TranslationTable> translationTables() noexcept",
        "{",
        "    return kTables;",
        "}",
        "",
        "}  // namespace velmora::words",
        "",
    ]
    return "\n".join(lines)


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cpp", required=True)
    parser.add_argument("--json")
    parser.add_argument("--marked-in", nargs="+", default=None, metavar="SOURCE")
    parser.add_argument("inputs", nargs="+")
    arguments = parser.parse_args()
    tables = [read_ts(path) for path in arguments.inputs]
    if arguments.marked_in is not None:
        marked = set()
        for path in arguments.marked_in:
            with open(path, encoding="utf-8") as f:
                marked |= marked_texts(f.read())
        if not marked:
            sys.exit("no marked text in " + " ".join(arguments.marked_in))
        tables = [only_marked(table, marked) for table in tables]
    languages = [table["language"] for table in tables]
    if len(set(languages)) != len(languages):
        sys.exit("two files for one language: " + " ".join(languages))
    names = [path.replace("\\", "/").rsplit("/", 1)[-1] for path in arguments.inputs]
    write(arguments.cpp, cpp_source(tables, names))
    if arguments.json:
        write(arguments.json, json.dumps(tables, ensure_ascii=False, indent=1) + "\n")


if __name__ == "__main__":
    main()
