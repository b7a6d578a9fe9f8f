// The characters file read as untrusted text: what each hostile or damaged file
// gives, and that whatever is written reads back unchanged.

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/character_file.h"

namespace velmora {
namespace {

// (307) Benediction and (1619) Faith Shield, by catalogue index.
constexpr int kBenediction = 11;
constexpr int kFaithShield = 43;

// Both parts are pasted in as raw JSON, unchecked, so a case can pass broken bytes, a version in
// quotes or several characters, for which it writes the commas itself.
std::string fileWith(std::string_view characters, std::string_view version = "1")
{
    // The views are turned into strings first because operator+ does not join a std::string and a
    // std::string_view.
    return R"({"format": "velmora-characters", "version": )" + std::string(version) + R"(, "characters": [)"
           + std::string(characters) + "]}";
}

// Circle and casts are kept as the text that was entered: "-5,5", "1e3" and an empty casts field
// must come back letter for letter, not as numbers. The third name has exactly the greatest length
// allowed, so an off-by-one in either direction of the trip shows here.
TEST(CharacterFile, WhatIsWrittenReadsBackUnchanged)
{
    const std::vector<Character> characters{
        {"Ann", "20", "3", {kBenediction, kFaithShield}},
        {"Bör the Ünbroken", "-5,5", "", {}},
        {std::string(kLongestCharacterName, 'x'), "1e3", "100000", {}},
    };
    const CharacterFileRead read = readCharacterFile(writeCharacterFile(characters));
    EXPECT_FALSE(read.fault);
    // A refused character is only counted here and sets no fault, so the check on fault alone
    // would miss it.
    EXPECT_EQ(read.leftOut, 0U);
    EXPECT_EQ(read.characters, characters);
}

// In memory a spell is its catalogue index, in the file its menu number: 11 becomes "307" and 43
// becomes "1619".
TEST(CharacterFile, WritesSpellsByTheirMenuNumbers)
{
    const std::string file = writeCharacterFile({{"Ann", "20", "3", {kBenediction, kFaithShield}}});
    EXPECT_NE(file.find(R"("spellUp": [)"), std::string::npos) << file;
    // The quotes belong to the format: the reader leaves out a character whose spellUp holds 307
    // as a number.
    EXPECT_NE(file.find(R"("307")"), std::string::npos) << file;
    EXPECT_NE(file.find(R"("1619")"), std::string::npos) << file;
    // The version is the opposite case, a bare number, since a version in quotes makes the reader
    // refuse the whole file.
    EXPECT_NE(file.find(R"("version": 1)"), std::string::npos) << file;
}

// The writer has to apply the reader's rules itself, or a saved file would lose characters when it
// is next read. The test feeds it entries that break those rules and then more good ones than the
// limit.
TEST(CharacterFile, NeverWritesWhatItWouldNotRead)
{
    std::vector<Character> characters{
        {"Ann", "20", "3", {}},
        {"ANN", "1", "1", {}},                           // the same name to the eye
        {"", "1", "1", {}},                              // no name
        {"Bob\x1b[2J", "1", "1", {}},                    // a terminal escape
        {"Cy", "1", "1", {kFaithShield, kBenediction}},  // out of menu order
        {"Di", "1", "1", {28}},                          // (712), never in the menu
    };
    // Ann and these kMostCharacters + 5 names exceed the limit by themselves, so the file must
    // come out full even when all the bad entries are dropped.
    for (int i = 0; i < static_cast<int>(kMostCharacters) + 5; ++i) {
        // Appended, not "c" + ...: GCC 12 warns wrongly (-Wrestrict) on that form.
        std::string name = "c";
        name += std::to_string(i);
        characters.push_back({name, "1", "1", {}});
    }
    const CharacterFileRead read = readCharacterFile(writeCharacterFile(characters));
    EXPECT_FALSE(read.fault);
    // The reader counts a second name that differs only in capitals as left out, so 0 also shows
    // that ANN was not written beside Ann.
    EXPECT_EQ(read.leftOut, 0U) << "the writer wrote a character the reader refuses";
    // This has to be an ASSERT, because front() on an empty list below would be undefined.
    ASSERT_EQ(read.characters.size(), kMostCharacters);
    EXPECT_EQ(read.characters.front().name, "Ann");
}

// Damage has two levels. A file that is not JSON, not this format, too new or too large sets a
// fault and gives no characters at all; a bad character in a sound file is left out and counted,
// and Ann beside it is still read. An empty file is no fault, just no characters. The file cut at
// 40 bytes ends inside the key "version", so it fails as JSON before its format is looked at.
TEST(CharacterFile, HostileFiles)
{
    struct Case {
        std::string name;
        std::string text;
        // Empty means that the file is accepted, even if some of its characters are left out.
        std::optional<CharacterFileFault> fault;
        std::size_t characters;
        std::size_t leftOut;
    };
    const std::string ann = R"({"name": "Ann", "circle": "20", "casts": "3", "spellUp": ["307"]})";
    // The brackets balance, so this is well-formed JSON and the expected fault is NotCharacters. A
    // reader that called itself once a level could run out of stack on 100000 of them.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string many;
    // The <= makes one more than the limit, which the last case expects as kMostCharacters read
    // and 1 left out.
    for (std::size_t i = 0; i <= kMostCharacters; ++i) {
        many += std::string(i == 0 ? "" : ",") + R"({"name": "c)" + std::to_string(i)
                + R"(", "circle": "1", "casts": "1"})";
    }
    using F = CharacterFileFault;
    // clang-format off
    const std::vector<Case> cases{
        {"empty: a file cut before anything was written", "",                             {},                 0, 0},
        {"blanks only",                                   " \n",                          {},                 0, 0},
        {"one good character",                            fileWith(ann),                  {},                 1, 0},
        {"an older file without spell-ups",               fileWith(R"({"name": "Ann", "circle": "20", "casts": "3"})"), {}, 1, 0},
        {"a field a later version added is ignored",      fileWith(R"({"name": "Ann", "circle": "20", "casts": "3", "colour": 4})"), {}, 1, 0},
        {"cut short in the middle",                       fileWith(ann).substr(0, 40),    F::NotJson,         0, 0},
        {"not UTF-8",                                     fileWith(R"({"name": "A)" "\xff" R"(", "circle": "1", "casts": "1"})"), F::NotJson, 0, 0},
        {"a list, not a file",                            "[" + ann + "]",                F::NotCharacters,   0, 0},
        {"another program's JSON",                        R"({"characters": []})",        F::NotCharacters,   0, 0},
        {"version as a text",                             fileWith(ann, R"("1")"),        F::NotCharacters,   0, 0},
        {"version 0",                                     fileWith(ann, "0"),             F::NotCharacters,   0, 0},
        {"a later version",                               fileWith(ann, "2"),             F::NewerVersion,    0, 0},
        {"nested far too deep",                           deep,                           F::NotCharacters,   0, 0},
        {"over the size limit",                           std::string(kLargestCharacterFile + 1, ' '), F::TooLarge, 0, 0},
        {"a character not an object",                     fileWith(R"("Ann", )" + ann),   {},                 1, 1},
        {"a circle level as a number",                    fileWith(R"({"name": "Bo", "circle": 20, "casts": "3"}, )" + ann), {}, 1, 1},
        {"no casts",                                      fileWith(R"({"name": "Bo", "circle": "20"}, )" + ann), {}, 1, 1},
        {"a name with a line break",                      fileWith(R"({"name": "Bo\nb", "circle": "1", "casts": "1"}, )" + ann), {}, 1, 1},
        {"a name with a blank at its end",                fileWith(R"({"name": "Bo ", "circle": "1", "casts": "1"}, )" + ann), {}, 1, 1},
        {"a name of 41 characters",                       fileWith(R"({"name": ")" + std::string(41, 'x') + R"(", "circle": "1", "casts": "1"}, )" + ann), {}, 1, 1},
        {"the same name twice, in other capitals",        fileWith(ann + "," + R"({"name": "aNN", "circle": "1", "casts": "1"})"), {}, 1, 1},
        {"an unknown spell",                              fileWith(R"({"name": "Bo", "circle": "1", "casts": "1", "spellUp": ["999"]}, )" + ann), {}, 1, 1},
        {"the hidden (712)",                              fileWith(R"({"name": "Bo", "circle": "1", "casts": "1", "spellUp": ["712"]}, )" + ann), {}, 1, 1},
        {"a spell twice",                                 fileWith(R"({"name": "Bo", "circle": "1", "casts": "1", "spellUp": ["307", "307"]}, )" + ann), {}, 1, 1},
        {"a spell as a number",                           fileWith(R"({"name": "Bo", "circle": "1", "casts": "1", "spellUp": [307]}, )" + ann), {}, 1, 1},
        {"an entry text with an escape",                  fileWith(R"({"name": "Bo", "circle": "\u001b[2J", "casts": "1"}, )" + ann), {}, 1, 1},
        {"one character more than the limit",             fileWith(many),                 {},                 kMostCharacters, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CharacterFileRead read = readCharacterFile(c.text);
        EXPECT_EQ(read.fault, c.fault);
        EXPECT_EQ(read.characters.size(), c.characters);
        EXPECT_EQ(read.leftOut, c.leftOut);
    }
}

// Blanks are allowed inside a name but not at its ends, and characters that cannot be seen are
// refused, since two names could then look the same.
TEST(CharacterName, FollowsTheLabelRule)
{
    EXPECT_TRUE(isCharacterName("Ann"));
    EXPECT_TRUE(isCharacterName("Ann the Bold"));
    EXPECT_FALSE(isCharacterName(""));
    EXPECT_FALSE(isCharacterName(" Ann"));
    EXPECT_FALSE(isCharacterName("Ann\t"));
    EXPECT_FALSE(isCharacterName("An\xe2\x80\x8bn"));  // a zero-width space between
    EXPECT_FALSE(isCharacterName("Ann\xe1\x85\x9f"));  // U+115F, blank to the eye: "Ann" twice
    // The name comes to 10 code points in 19 bytes, fewer code points than the accepted "Ann the
    // Bold" has, so it is the pile of marks that gets it refused and not its length.
    std::string marked = "A";
    for (int i = 0; i < 9; ++i) {
        marked += "\xcc\x81";  // U+0301, a combining acute accent
    }
    EXPECT_FALSE(isCharacterName(marked)) << "nine marks on one letter";
    EXPECT_TRUE(sameCharacterName("Ann", "aNN"));
    // Only capitals are ignored: a name that merely begins with the other is a different one.
    EXPECT_FALSE(sameCharacterName("Ann", "Anne"));
}

}  // namespace
}  // namespace velmora
