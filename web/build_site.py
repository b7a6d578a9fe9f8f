#!/usr/bin/env python3
"""Writes the page's static site: index.html with the window's captions, menu,
texts and script, the stylesheet, the core compiled to WebAssembly, the icons, the
web app manifest and a service worker that caches every file.

Every word comes from where the window's come from: the Spells menu from the core
(as JSON, written by velmora_site_data), the captions and their translations from
translations/velmora_<language>.ts (as JSON, written by the words library's
reader). A caption is named by its context and English source text, as the
window's code names it; a name the .ts files do not know stops the build, so the
page cannot drift from the window's wording.

Usage: build_site.py OPTIONS (see main()). Python's standard library only."""

import argparse
import hashlib
import html
import json
import os
import shutil
import subprocess
import sys

FRM_SPELL = "velmora::ui::frmSpell"
FRM_ABOUT = "velmora::ui::frmAbout"
CHARACTERS = "CharacterWords"

# The page's texts by the name the page gives them: (context, English source).
TEXTS = {
    "main.spellCaption": (FRM_SPELL, "Spell:"),
    "main.spellDescription": (FRM_SPELL, "Spell Description"),
    "main.circleCaption": (FRM_SPELL, "Circle Level:"),
    "main.circleName": (FRM_SPELL, "Circle Level"),
    "main.castsPer4HoursCaption": (FRM_SPELL, "Casts / 4 Hours:"),
    "main.castsCaption": (FRM_SPELL, "Casts:"),
    "main.castsName": (FRM_SPELL, "Casts"),
    "main.totalCaption": (FRM_SPELL, "Total Time:"),
    "main.minutes": (FRM_SPELL, "Minutes"),
    "main.manaCaption": (FRM_SPELL, "Mana / Cast:"),
    "main.lengthCaption": (FRM_SPELL, "Length / Cast:"),
    "main.spells": (FRM_SPELL, "&Spells"),
    "main.about": (FRM_SPELL, "&About"),
    "about.title": (FRM_ABOUT, "About %1"),
    "about.version": (FRM_ABOUT, "Version %1.%2.%3"),
    "about.description": (FRM_ABOUT, "Helps to determine how long spells will last"),
    "about.ok": (FRM_ABOUT, "OK"),
    "about.picture": (FRM_ABOUT, "Hourglass over a ring of runes"),
    "failure.ok": ("QPlatformTheme", "OK"),
    "character.menu": (FRM_SPELL, "&Character"),
    "character.new": (FRM_SPELL, "&New character..."),
    "character.rename": (FRM_SPELL, "&Rename..."),
    "character.forget": (FRM_SPELL, "&Forget this character"),
    "character.spellUp": (FRM_SPELL, "&Spell-up..."),
    "character.say": (FRM_SPELL, "Say the spell-up"),
    "character.save": (CHARACTERS, "Sa&ve to a file"),
    "character.open": (CHARACTERS, "&Open a file"),
    "character.newTitle": (FRM_SPELL, "New Character"),
    "character.renameTitle": (FRM_SPELL, "Rename Character"),
    "character.forgetTitle": (FRM_SPELL, "Forget this character"),
    "character.forgetQuestion": (FRM_SPELL, "Forget %1 and its spell-up?"),
    "character.forgotten": (FRM_SPELL, "%1 forgotten."),
    "character.none": (FRM_SPELL, "No character is chosen. Choose one in the Character menu, or make one."),
    "character.name": ("velmora::ui::frmCharacterName", "Name"),
    "character.cancel": (CHARACTERS, "Cancel"),
    "character.spellUpTitle": ("velmora::ui::frmSpellUp", "Spell-up for %1"),
    "character.entries": ("velmora::ui::frmSpellUp", "Circle level %1, casts %2"),
    "character.spellUpSpells": ("velmora::ui::frmSpellUp", "Spells of the spell-up"),
    "character.spellColumn": ("velmora::ui::frmSpellUp", "Spell"),
    "character.manaColumn": ("velmora::ui::frmSpellUp", "Mana"),
    "character.lengthColumn": ("velmora::ui::frmSpellUp", "Minutes a cast"),
    "character.castsColumn": ("velmora::ui::frmSpellUp", "Casts in 4 hours"),
}

# The Character menu's items after the characters' own, which the script adds.
CHARACTER_ITEMS = [("mnuRename", "character.rename"), ("mnuForget", "character.forget"),
                   ("mnuSpellUp", "character.spellUp"), ("mnuSayRound", "character.say"),
                   ("mnuSaveFile", "character.save"), ("mnuOpenFile", "character.open")]

# The icons the manifest names, from resources/icons, and whether the page shows
# it as its own icon in a tab. One that only installing the page uses (a home
# screen's) is left to the browser to download when it installs: the service
# worker does not cache it on every first visit.
ICONS = [
    ("hicolor/256x256/apps/velmora.png", "icons/velmora-256.png", "256x256", "image/png", False),
    ("hicolor/scalable/apps/velmora.svg", "icons/velmora.svg", "any", "image/svg+xml", True),
    ("velmora-32.png", "icons/velmora-32.png", "32x32", "image/png", True),
]
# The About picture as its drawing, sharp at every pixel density and a fraction of
# the rendered pictures' weight.
PICTURES = ["about.svg"]


def fail(message):
    sys.exit(f"build_site.py: {message}")


def load_texts(translations_path):
    """English and every translation of the page's texts, by their names."""
    with open(translations_path, encoding="utf-8") as f:
        files = json.load(f)
    english = {}
    translations = {}
    for entry in files:
        found = {}
        for message in entry["messages"]:
            key = (message["context"], message["source"])
            if not message.get("disambiguation") and not message.get("plural") and key not in found:
                found[key] = message["forms"][0]
        language = {}
        for name, key in TEXTS.items():
            if key not in found:
                fail(f"{entry['language']}: no translation of {key[1]!r} in context {key[0]}")
            language[name] = found[key]
            english[name] = key[1]
        translations[entry["language"]] = language
    if not translations:
        fail("no translation files")
    return english, translations


def caption_html(caption):
    """A caption with its access key underlined, and the key ('' for none)."""
    at = -1
    i = 0
    while i < len(caption) - 1:
        if caption[i] == "&" and caption[i + 1] != "&":
            at = i
            break
        i += 2 if caption[i] == "&" else 1
    if at < 0:
        return html.escape(caption.replace("&&", "&")), ""
    key = caption[at + 1]
    shown = html.escape(caption[:at]) + "<u>" + html.escape(key) + "</u>" + html.escape(caption[at + 2:])
    return shown, key.lower()


def menubar_html(menu, english):
    indent = "      "
    lines = []
    spells, spells_key = caption_html(english["main.spells"])
    lines.append(f'{indent}<li role="none"><span role="menuitem" id="mnuSpellS" tabindex="0" '
                 f'aria-haspopup="menu" aria-expanded="false" aria-keyshortcuts="Alt+{spells_key.upper()}" '
                 f'data-key="{spells_key}" data-caption="main.spells">{spells}</span>')
    lines.append(f'{indent}  <ul role="menu" id="mnuSpellS-menu" aria-labelledby="mnuSpellS" hidden>')
    for submenu in menu:
        shown, key = caption_html(submenu["caption"])
        name = html.escape(submenu["name"])
        lines.append(f'{indent}    <li role="none"><span role="menuitem" id="{name}" tabindex="-1" '
                     f'aria-haspopup="menu" aria-expanded="false" data-key="{key}">{shown}</span>')
        lines.append(f'{indent}      <ul role="menu" id="{name}-menu" aria-labelledby="{name}" hidden>')
        for item in submenu["items"]:
            shown, key = caption_html(item["caption"])
            lines.append(f'{indent}        <li role="none"><span role="menuitem" id="{html.escape(item["name"])}" '
                         f'tabindex="-1" data-index="{int(item["index"])}" data-key="{key}">{shown}</span></li>')
        lines.append(f"{indent}      </ul></li>")
    lines.append(f"{indent}  </ul></li>")
    # The player's characters: made, chosen, kept in the browser and moved to and from
    # the window as its characters file.
    shown, key = caption_html(english["character.menu"])
    lines.append(f'{indent}<li role="none"><span role="menuitem" id="mnuCharacter" tabindex="-1" '
                 f'aria-haspopup="menu" aria-expanded="false" aria-keyshortcuts="Alt+{key.upper()}" '
                 f'data-key="{key}" data-caption="character.menu">{shown}</span>')
    lines.append(f'{indent}  <ul role="menu" id="mnuCharacter-menu" aria-labelledby="mnuCharacter" hidden>')
    for item_id, text in [("mnuNewCharacter", "character.new")] + CHARACTER_ITEMS:
        shown, key = caption_html(english[text])
        lines.append(f'{indent}    <li role="none"><span role="menuitem" id="{item_id}" tabindex="-1" '
                     f'data-key="{key}" data-caption="{text}">{shown}</span></li>')
    lines.append(f"{indent}  </ul></li>")
    # The window's empty, disabled gap between the menus and About.
    lines.append(f'{indent}<li role="none" id="mnuSpace" class="gap"></li>')
    about, about_key = caption_html(english["main.about"])
    lines.append(f'{indent}<li role="none"><span role="menuitem" id="mnuAbout" tabindex="-1" '
                 f'aria-keyshortcuts="Alt+{about_key.upper()}" data-key="{about_key}" '
                 f'data-caption="main.about">{about}</span></li>')
    return "\n".join(lines)


# The page's script is written in parts, each a file of what it holds, which share
# one function's scope as the parts of one file would: they are joined in the order
# given, inside that function, so that the page still loads one script. A part's
# opening comment, which says what its file holds, is left out.
SCRIPT_HEAD = """// The page's script: it maps the reader's events onto the core, which runs as
// WebAssembly (velmora-core.js). It computes nothing itself: every text it shows
// after a choice is the core's, worded by the same code as the window's.
'use strict';

(function () {
"""
SCRIPT_TAIL = "})();\n"


def part_text(part):
    with open(part, encoding="utf-8") as f:
        lines = f.read().rstrip().split("\n")
    while lines and lines[0].startswith("//"):
        lines.pop(0)
    return "\n".join(lines).strip("\n") + "\n"


def script_of(parts):
    return SCRIPT_HEAD + "\n".join(part_text(part) for part in parts) + SCRIPT_TAIL


def minified(script, minifier):
    """The script as esbuild minifies it, its syntax left as written: no comments or
    spaces and short local names, so less for the browser to read and parse before
    the page is ready, and less to download."""
    run = subprocess.run([minifier, "--minify", "--log-level=error"], input=script, capture_output=True,
                         text=True, encoding="utf-8", check=False)
    if run.returncode != 0:
        fail(f"{minifier}: {run.stderr.strip()}")
    return run.stdout


def main():
    parser = argparse.ArgumentParser()
    for option in ["template", "css", "core-js", "core-start", "core-wasm", "menu", "translations",
                   "resources", "title", "version", "minifier", "out"]:
        parser.add_argument("--" + option, required=True)
    # The script's parts, in the order they are joined (web/CMakeLists.txt lists them).
    parser.add_argument("--script", required=True, action="append")
    args = parser.parse_args()

    english, translations = load_texts(args.translations)
    with open(args.menu, encoding="utf-8") as f:
        menu = json.load(f)

    out = args.out
    if os.path.isdir(out):
        shutil.rmtree(out)
    os.makedirs(os.path.join(out, "icons"))

    # Every file but the page itself is named with a digest of its contents
    # ("velmora.css?v=..."), so that a browser may take it from its HTTP cache without
    # asking the server again: a new build names its changed files anew.
    files = {}
    for source, name in [(args.css, "velmora.css"), (args.core_wasm, "velmora-core.wasm")]:
        with open(source, "rb") as f:
            files[name] = f.read()
    for source, name, _, _, _ in ICONS:
        with open(os.path.join(args.resources, "icons", source), "rb") as f:
            files[name] = f.read()
    for name in PICTURES:
        with open(os.path.join(args.resources, name), "rb") as f:
            files[name] = f.read()
    urls = {name: f"{name}?v={hashlib.sha256(data).hexdigest()[:12]}" for name, data in files.items()}

    version_parts = args.version.split(".")
    with open(args.template, encoding="utf-8") as f:
        page = f.read()
    replacements = {
        "@title@": html.escape(args.title),
        "@version@": html.escape(args.version),
        "@about.version@": html.escape(english["about.version"].replace("%1", version_parts[0])
                                       .replace("%2", version_parts[1]).replace("%3", version_parts[2])),
        "@menubar@": menubar_html(menu, english),
        "@texts_json@": json.dumps({"title": args.title, "english": english, "translations": translations},
                                   ensure_ascii=False, separators=(",", ":")).replace("</", "<\\/"),
    }
    for name in TEXTS:
        replacements[f"@text:{name}@"] = html.escape(english[name])
    for name, url in urls.items():
        replacements[f"@url:{name}@"] = html.escape(url)
    # The scripts go into the page itself, a request less each before the page is
    # ready for input: Emscripten's loader of the core and what starts the core in
    # the head, so that the core downloads and compiles while the rest arrives, and
    # the page's script at the end of the body.
    with open(args.core_js, encoding="utf-8") as f:
        core_script = f.read().rstrip() + "\n" + part_text(args.core_start)
    script = script_of(args.script)
    for placeholder, value in replacements.items():
        page = page.replace(placeholder, value)
    left = page.replace("@script@", "").replace("@core_script@", "").replace("@cache@", "")
    if "@" in left:
        fail(f"a placeholder is left in the page: {left[left.index('@'):][:40]!r}")
    for placeholder, text in [("@core_script@", core_script), ("@script@", script)]:
        page = page.replace(placeholder, minified(text, args.minifier).replace("</script", "<\\/script"))

    manifest = {
        "name": args.title,
        "short_name": args.title,
        "description": english["about.description"],
        "id": "./",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "background_color": "#ffffff",
        "theme_color": "#2b4a6f",
        "icons": [{"src": urls[name], "sizes": sizes, "type": kind, "purpose": "any"}
                  for _, name, sizes, kind, _ in ICONS],
    }
    files["manifest.webmanifest"] = (json.dumps(manifest, indent=2, ensure_ascii=False) + "\n").encode("utf-8")

    # The service worker caches every file under a name made from their contents, so
    # that a new build replaces the whole cache at once. The page knows the name too
    # (it hands the worker the core it has downloaded): the digest takes the page
    # with the name's place left open.
    digest = hashlib.sha256()
    for name, content in sorted({**files, "index.html": page.encode("utf-8")}.items()):
        digest.update(name.encode("utf-8") + b"\0" + content + b"\0")
    cache = json.dumps("velmora-" + digest.hexdigest()[:16])
    files["index.html"] = page.replace("@cache@", cache).encode("utf-8")
    # The page is cached as "./" alone: it is the same file as index.html, which the
    # worker answers from that entry, so the browser fetches it once.
    install_only = {name for _, name, _, _, shown in ICONS if not shown}
    cached = ["./"] + sorted(urls.get(name, name) for name in files
                             if name != "index.html" and name not in install_only)
    with open(os.path.join(os.path.dirname(args.template), "service-worker.js.in"), encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("@cache@", cache)
    worker = worker.replace("@files@", json.dumps(cached))
    files["service-worker.js"] = worker.encode("utf-8")

    for name, content in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(content)


if __name__ == "__main__":
    main()
