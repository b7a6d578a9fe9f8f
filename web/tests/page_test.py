#!/usr/bin/python3
"""The page in one of the three browser engines (engines.py: Chromium, Firefox or
WebKit): what it shows and says for every spell against velmora-calc, the menus by
keyboard alone, the failure dialog and the focus after it, the page kept from use
behind every dialog, the live region, an axe-core audit, installing and working
offline, 200 % zoom, and screenshots. Each group lives in the page_*.py module named
for what it checks; page_helpers.py holds what they share.

Usage: page_test.py GROUP --engine ENGINE --site DIR --calc COMMAND --expected COMMAND
       --axe AXE_JS --modules NODE_MODULES --ts DE_TS --shots DIR
(a COMMAND's words joined by "|")
GROUP is one of the names in GROUPS. Exits 0 when every check of the group holds,
1 when one does not, 77 (skipped) when the browser is missing, never under CI."""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import engines  # noqa: E402
import page_axe  # noqa: E402
import page_dialogs  # noqa: E402
import page_failure  # noqa: E402
import page_helpers  # noqa: E402
import page_keyboard  # noqa: E402
import page_layout  # noqa: E402
import page_offline  # noqa: E402
import page_pointer  # noqa: E402
import page_screenshots  # noqa: E402
import page_texts  # noqa: E402


GROUPS = {
    "texts": page_texts.test_texts,
    "browser_language": page_texts.test_browser_language,
    "keyboard": page_keyboard.test_keyboard,
    "failure": page_failure.test_failure,
    "dialogs": page_dialogs.test_dialogs,
    "live_region": page_failure.test_live_region,
    "pointer": page_pointer.test_pointer,
    "axe": page_axe.test_axe,
    "install_offline": page_offline.test_install_offline,
    "zoom": page_layout.test_zoom,
    "reflow": page_layout.test_reflow,
    "selection": page_pointer.test_selection,
    "resting_pointer": page_pointer.test_resting_pointer,
    "language_tags": page_texts.test_language_tags,
    "broken_core": page_failure.test_broken_core,
    "screenshots": page_screenshots.test_screenshots,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("group", choices=sorted(GROUPS))
    parser.add_argument("--site", required=True)
    # Commands with their words joined by "|".
    parser.add_argument("--calc", required=True, type=lambda s: s.split("|"))
    parser.add_argument("--expected", required=True, type=lambda s: s.split("|"))
    parser.add_argument("--axe", required=True)
    parser.add_argument("--ts", required=True)
    parser.add_argument("--shots", required=True)
    parser.add_argument("--engine", choices=engines.ENGINES, default="chromium")
    # The folder puppeteer-core is installed in (the npm modules' node_modules).
    parser.add_argument("--modules", required=True)
    args = parser.parse_args()
    engines.require(args.engine, args.modules)
    GROUPS[args.group](args)
    if page_helpers.failures:
        print(f"{len(page_helpers.failures)} checks failed", file=sys.stderr)
        sys.exit(1)
    print("passed")


if __name__ == "__main__":
    main()
