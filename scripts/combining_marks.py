#!/usr/bin/python3
"""Writes core/combining_marks.cpp: the ranges of the characters that Unicode
counts as combining marks (general categories Mn, Mc and Me), from Python's own
Unicode database.

    scripts/combining_marks.py > core/combining_marks.cpp

The test core.combining_marks checks that the file is what this writes."""
import unicodedata


def ranges():
    found = []
    start = None
    for c in range(0x110001):
        mark = c <= 0x10FFFF and unicodedata.category(chr(c)) in ("Mn", "Mc", "Me")
        if mark and start is None:
            start = c
        elif not mark and start is not None:
            found.append((start, c - 1))
            start = None
    return found


def main():
    table = ranges()
    print("// Written by scripts/combining_marks.py from Unicode "
          f"{unicodedata.unidata_version}: do not edit.")
    print('#include "core/combining_marks.h"')
    print()
    print("#include <algorithm>")
    print("#include <array>")
    print("#include <iterator>")
    print()
    print("namespace velmora {")
    print("namespace {")
    print()
    print("struct MarkRange {")
    print("    char32_t low;")
    print("    char32_t high;")
    print("};")
    print()
    print("// One range a line, as written.")
    print("// clang-format off")
    print(f"constexpr std::array<MarkRange, {len(table)}> kMarks{{{{")
    for low, high in table:
        print(f"    {{0x{low:X}, 0x{high:X}}},")
    print("}};")
    print("// clang-format on")
    print()
    print("}  // namespace")
    print()
    print("bool isCombiningMark(char32_t c) noexcept")
    print("{")
    print("    const auto* range = std::upper_bound(kMarks.begin(), kMarks.end(), c,")
    print("                                         [](char32_t v, const MarkRange& r) { return v < r.low; });")
    print("    return range != kMarks.begin() && c <= std::prev(range)->high;")
    print("}")
    print()
    print("}  // namespace velmora")


if __name__ == "__main__":
    main()
