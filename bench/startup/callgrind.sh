#!/usr/bin/env bash
# Counts the instructions of Velmora's start and of the bare Qt window's under
# callgrind, which, unlike a clock, gives the same figure on a busy machine: from
# process start to the first paint (where both programs call QCoreApplication::quit)
# and for the whole run, and their ratios (goal: at most 1.10). Then lists the
# functions that cost Velmora the most instructions beyond the bare window's, to
# show where its start-up goes.
#
# Usage: bench/startup/callgrind.sh [BUILD]   (default build/default)
# The platform is xcb when DISPLAY is set (xvfb-run -a bench/startup/callgrind.sh),
# offscreen otherwise, as for velmora_bench_startup; under xcb Velmora also decodes
# its window icon's three renderings, which the bare window has none of.
# The profiles stay in BUILD/bench/startup/callgrind/ for callgrind_annotate.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/default}
out=$build/bench/startup/callgrind
command -v valgrind >/dev/null || { echo "callgrind.sh: needs valgrind" >&2; exit 1; }
cmake --build "$build" --target velmora_bench_bare_window velmora_bench_velmora_window >/dev/null
rm -rf "$out"
mkdir -p "$out"

platform=offscreen
[ -z "${DISPLAY:-}" ] || platform=xcb
echo "Platform $platform"
for program in bare_window velmora_window; do
  # The profile is cut in two where the first paint is done: the part up to it
  # (.1) and the rest, the event loop's end and the teardown.
  QT_QPA_PLATFORM=$platform valgrind --tool=callgrind --dump-before='QCoreApplication::quit*' \
    --callgrind-out-file="$out/$program.out" "$build/bench/startup/velmora_bench_$program" \
    >/dev/null 2>"$out/$program.log"
done

instructions() { sed -n 's/^summary: //p' "$1"; }
python3 - "$out" "$(instructions "$out/bare_window.out.1")" "$(instructions "$out/bare_window.out")" \
  "$(instructions "$out/velmora_window.out.1")" "$(instructions "$out/velmora_window.out")" <<'PY'
import sys
out, bare_paint, bare_rest, velmora_paint, velmora_rest = sys.argv[1], *map(int, sys.argv[2:])
bare_all, velmora_all = bare_paint + bare_rest, velmora_paint + velmora_rest
print(f"Instructions to the first paint: velmora {velmora_paint:,}, bare window {bare_paint:,}, "
      f"ratio {velmora_paint / bare_paint:.3f} (goal: <= 1.10)")
print(f"Instructions of the whole run:   velmora {velmora_all:,}, bare window {bare_all:,}, "
      f"ratio {velmora_all / bare_all:.3f}")
PY

# Where the instructions up to the first paint go, in both programs: each row a
# function's inclusive cost. The font database is loaded once by either, at the
# first text measured (Velmora: its first caption; the bare window: its first
# paint), so each row is compared with the row of the same work, not of the same
# moment.
inclusive() { callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null; }
echo "Up to the first paint, inclusive instructions (velmora, bare window):"
python3 - <(inclusive "$out/bare_window.out.1") <(inclusive "$out/velmora_window.out.1") <<'PY'
import re, sys
def load(name):
    costs = {}
    for line in open(name):
        m = re.match(r"\s*([\d,]+) \([ \d.]+%\)\s+(\S.*?)\s*(\[.*\])?$", line)
        if m and "PROGRAM TOTALS" not in line:
            costs.setdefault(m.group(2), int(m.group(1).replace(",", "")))
    return costs
bare, velmora = load(sys.argv[1]), load(sys.argv[2])
rows = [
    ("loading and linking the libraries", "rtld.c:_dl_start"),
    ("QApplication", "QApplication::QApplication(int&, char**, int)"),
    ("the font database (fontconfig), once", "QFontconfigDatabase::populateFontDatabase()"),
    ("font engines loaded", "QFontDatabasePrivate::loadEngine("),
    ("text shaped (HarfBuzz)", "QTextEngine::shapeText(int) const"),
    ("the menu bar", "QMainWindow::menuBar() const"),
    ("frmSpell: the controls, font database included", "velmora::ui::frmSpell::createControls()"),
    ("frmSpell: the 48 spells' menus", "velmora::ui::frmSpell::createMenus()"),
    ("frmSpell: the first texts and the place", "velmora::ui::frmSpell::startUp()"),
    # A result's text document is made when the mouse first comes to it: none here.
    ("results' text documents, for selection", "QWidgetTextControl::QWidgetTextControl(QObject*)"),
    ("their layout", "QTextDocumentLayout::doLayout(int, int, int)"),
    ("show()", "QWidget::show()"),
    ("the window icon's renderings (xcb)", "QXcbWindow::setWindowIcon(QIcon const&)"),
    ("the event loop to the first paint", "QApplication::exec()"),
    ("captions painted", "QLabel::paintEvent(QPaintEvent*)"),
]
for caption, key in rows:
    def cost(costs):
        return next((v for k, v in costs.items() if key in k), 0)
    print(f"  {caption:<48} {cost(velmora):>12,} {cost(bare):>12,}")
PY
echo "Profiles: $out (callgrind_annotate --inclusive=yes $out/velmora_window.out.1)"
