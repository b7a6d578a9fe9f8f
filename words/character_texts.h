#pragma once
// The texts of a front end's characters that are worded outside the window's own
// widgets: why a characters file or a name is refused, which the page shows in
// the window's words (the same texts, under the window's contexts, so that the
// .ts files keep one translation of each), and the page's own file items.

#include "words/text.h"

namespace velmora::words {

//: In the page's Character menu: download the characters as the JSON file the window reads.
inline constexpr Text kSaveFile = translatable("CharacterWords", "Sa&ve to a file");
//: In the page's Character menu: take the characters of a file the window or page wrote.
inline constexpr Text kOpenFile = translatable("CharacterWords", "&Open a file");
//: A page dialog's button that closes it and changes nothing.
inline constexpr Text kCancel = translatable("CharacterWords", "Cancel");
//: An opened file the page cannot take; %1 is why.
inline constexpr Text kFileRefused = translatable("CharacterWords", "The file cannot be opened: %1.");
//: Why an opened file is refused: %1 is its name.
inline constexpr Text kNotCharacters = translatable("CharacterWords", "%1 is not a Velmora characters file");

inline constexpr Text kDamaged = translatable("velmora::ui::CharacterBook", "%1 is damaged");
inline constexpr Text kTooLarge =
    translatable("velmora::ui::CharacterBook", "%1 is too large to hold characters");
inline constexpr Text kNewer =
    translatable("velmora::ui::CharacterBook", "%1 was written by a later version of Velmora");
inline constexpr Text kLeftOut = translatablePlural(
    "velmora::ui::CharacterBook", "%n characters of the file could not be read and were left out.");
inline constexpr Text kOneLeftOut =
    translatable("velmora::ui::CharacterBook", "A character of the file could not be read and was left out.");
inline constexpr Text kNameRule =
    translatable("velmora::ui::CharacterBook",
                 "A name is 1 to %1 characters that show as themselves, with no blank at either end.");
inline constexpr Text kNameTaken =
    translatable("velmora::ui::CharacterBook", "There is already a character named %1.");
inline constexpr Text kTooMany =
    translatable("velmora::ui::CharacterBook", "Velmora keeps at most %1 characters.");

}  // namespace velmora::words
