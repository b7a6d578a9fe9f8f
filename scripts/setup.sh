#!/usr/bin/env bash
# Installs everything that building, testing and packaging Velmora need on Debian 12.
# Safe to run again: it installs only what is missing, and asks for sudo only when
# something is missing and the caller is not root.
set -euo pipefail

packages=(
  # toolchain
  g++ cmake ninja-build pkgconf git file
  # the core's tests, benchmarks and fuzzer
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  # the sources' format and lint checks (scripts/lint.sh)
  clang-format-14 clang-tidy-14
  # the windows
  qt6-base-dev qt6-svg-dev libxcb1-dev fonts-dejavu-core fonts-dejavu-extra
  # a real display for screenshots and end-to-end tests
  xvfb xauth x11-utils xdotool openbox wmctrl imagemagick librsvg2-bin zopfli
  # the accessibility bus, a screen-reader client and the screen reader itself
  dbus dbus-x11 at-spi2-core python3-pyatspi orca
  # a desktop notification server that Orca reads, for the timer alerts' test
  notification-daemon
  # translations: lupdate and lrelease with their CMake functions (qt6-tools-dev), Qt's
  # own translations, gettext for the desktop files
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n gettext itstool
  # the translations read into tables for a front end without Qt (words/ts_table.py)
  python3
  # velmora-calc for Windows, built with the cross compiler and run under Wine
  g++-mingw-w64-x86-64-posix wine64
  # velmora-calc's Mudlet timers read by Mudlet's Lua
  lua5.1
  # velmora-calc's TinTin++ delays read by TinTin++ itself (tt++, in /usr/games), with
  # its clock moved on by libfaketime to see day-long delays end
  tintin++ faketime
  # the characters file's JSON, read and written by the core in every front end
  rapidjson-dev
  # the core on libc++ (clang), and the page: Emscripten with Node.js's acorn, the
  # number conversions libc++ lacks, and the browser engines driven by Selenium and
  # WebDriver: Chromium, Firefox ESR and WebKitGTK (MiniBrowser)
  libc++-14-dev libc++abi-14-dev libfast-float-dev libfmt-dev emscripten node-acorn
  # the page's scripts minified for the browser
  esbuild
  chromium chromium-driver python3-selenium firefox-esr webkit2gtk-driver
  # Chromium run by a user who is not root needs its setuid sandbox, which chromium
  # only recommends and --no-install-recommends leaves out
  chromium-sandbox
  # a comma-decimal locale for tests
  locales
  # desktop integration and packaging checks
  desktop-file-utils appstream lintian dpkg-dev fakeroot
  # the package's hardening check, and a clean Debian root to install it into
  devscripts debootstrap
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

# npm installs the page tests' accessibility audit (axe-core). Debian ships it as a
# package of its own; a Node.js from elsewhere brings its own npm.
command -v npm >/dev/null 2>&1 || missing+=(npm)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# de_DE.UTF-8 gives the tests a locale whose decimal separator is a comma. WebKitGTK
# takes the page's languages from the C library's locale, so the page's tests in
# WebKit need each locale they start it in: English, German, Austrian and French.
wanted_locales=(de_DE en_US en_GB de_AT fr_FR)
missing_locales=()
for name in "${wanted_locales[@]}"; do
  locale -a 2>/dev/null | grep -qi "^$name\.utf-\?8$" || missing_locales+=("$name")
done
if [ ${#missing_locales[@]} -gt 0 ]; then
  for name in "${missing_locales[@]}"; do
    as_root sed -i "s/^# *\($name.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    grep -q "^$name.UTF-8 UTF-8" /etc/locale.gen || echo "$name.UTF-8 UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
  done
  as_root locale-gen >/dev/null
fi
