#!/usr/bin/env python3
"""words/ts_table.py reads a .ts file as Qt's lrelease does: the messages it keeps,
their forms and characters are those of the compiled .qm file, read back with
lconvert. Run by ctest (words.ts_table) on a file made here to hold every case
lrelease treats apart, and on each file of translations/.

Usage: ts_table_test.py TS_TABLE LRELEASE LCONVERT WORK FILE.ts...
"""

import json
import os
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

CRAFTED = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Crafted</name>
    <message><source>finished</source><translation>fertig</translation></message>
    <message><source>unfinished with a text</source>
        <translation type="unfinished">unfertig mit Text</translation></message>
    <message><source>unfinished and empty</source><translation type="unfinished"></translation></message>
    <message><source>obsolete</source><translation type="obsolete">veraltet</translation></message>
    <message><source>vanished</source><translation type="vanished">verschwunden</translation></message>
    <message><source>twice</source><comment>one</comment><translation>zweimal eins</translation></message>
    <message><source>twice</source><comment>two</comment><translation>zweimal zwei</translation></message>
    <message numerus="yes"><source>%n things</source>
        <translation><numerusform>%n Ding</numerusform><numerusform>%n Dinge</numerusform></translation></message>
    <message><source>escape <byte value="x1b"/>[ and ?? "quotes" \\ back</source>
        <translation>Escape <byte value="x1b"/>[ &amp; &lt;„“&gt; ?? "Zeichen" \\ zurück</translation></message>
</context>
<context>
    <name>Other</name>
    <message><source>finished</source><translation>anders fertig</translation></message>
</context>
</TS>
"""


def text_of(element):
    parts = [element.text or ""] if element is not None else [""]
    for child in element if element is not None else []:
        if child.tag == "byte":
            value = child.get("value")
            parts.append(chr(int(value[1:], 16) if value[0] in "xX" else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def compiled(ts, lrelease, lconvert, work):
    """The messages of `ts` as lrelease compiles them: {(context, source, comment): forms}."""
    name = os.path.splitext(os.path.basename(ts))[0]
    qm = os.path.join(work, name + ".qm")
    back = os.path.join(work, name + ".back.ts")
    subprocess.run([lrelease, "-silent", ts, "-qm", qm], check=True)
    subprocess.run([lconvert, "-i", qm, "-o", back], check=True)
    messages = {}
    for context in ElementTree.parse(back).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [text_of(f) for f in translation.findall("numerusform")] or [text_of(translation)]
            messages[(text_of(context.find("name")), text_of(message.find("source")),
                      text_of(message.find("comment")))] = forms
    return messages


def main():
    ts_table, lrelease, lconvert, work = sys.argv[1:5]
    os.makedirs(work, exist_ok=True)
    crafted = os.path.join(work, "crafted_de.ts")
    with open(crafted, "w", encoding="utf-8") as out:
        out.write(CRAFTED)
    problems = []
    for ts in [crafted] + sys.argv[5:]:
        table_json = os.path.join(work, os.path.basename(ts) + ".json")
        table_cpp = os.path.join(work, os.path.basename(ts) + ".cpp")
        subprocess.run([sys.executable, ts_table, "--cpp", table_cpp, "--json", table_json, ts], check=True)
        with open(table_json, encoding="utf-8") as data:
            table = json.load(data)[0]["messages"]
        qm = compiled(ts, lrelease, lconvert, work)
        # lrelease drops a disambiguation that a lookup does not need; Qt's lookup
        # falls back to none, and so does the table's.
        seen = set()
        for message in table:
            key = (message["context"], message["source"], message["disambiguation"])
            found = key if key in qm else (key[0], key[1], "")
            if qm.get(found) != message["forms"]:
                problems.append(f"{ts}: {key}: table {message['forms']}, .qm {qm.get(found)}")
            seen.add(found)
        for key in qm.keys() - seen:
            problems.append(f"{ts}: {key}: in the .qm, not in the table")
        print(f"{os.path.basename(ts)}: {len(table)} messages, as lrelease compiles them")
    if problems:
        sys.exit("\n".join(problems))
    with open(os.path.join(work, "crafted_de.ts.cpp"), encoding="utf-8") as cpp:
        source = cpp.read()
    # The C++ literals: ASCII as itself, "??" never a trigraph, every other byte in octal.
    for wanted in (r'"Escape \033[ & <\342\200\236\342\200\234> \077\077 \"Zeichen\" \\ zur\303\274ck"sv',):
        if wanted not in source:
            sys.exit(f"the C++ table lacks {wanted}")


if __name__ == "__main__":
    main()
