#pragma once
// The texts of a front end's characters that are not the window's own widgets':
// what the page's Character menu, its name and spell-up dialogs and its file
// buttons show, and why a characters file or a name is refused. Written here once,
// so that lupdate puts them in the .ts files with the rest of the shared wording.

#include "words/text.h"

namespace velmora::words {

//: The menu bar's menu of the player's characters.
inline constexpr Text kCharacterMenu = translatable("CharacterWords", "&Character");
//: In the Character menu: make a character of the entries now in the fields.
inline constexpr Text kNewCharacter = translatable("CharacterWords", "&New character...");
//: In the Character menu: the dialog that chooses the chosen character's spell-up.
inline constexpr Text kSpellUpItem = translatable("CharacterWords", "&Spell-up...");
//: In the Character menu: speak the chosen character's spell-up as one sentence.
inline constexpr Text kSayRound = translatable("CharacterWords", "Sa&y the spell-up");
//: In the Character menu: download the characters as the JSON file the window reads.
inline constexpr Text kSaveFile = translatable("CharacterWords", "Sa&ve to a file");
//: In the Character menu: take the characters from a file the window or page wrote.
inline constexpr Text kOpenFile = translatable("CharacterWords", "&Open a file");
//: The title of the dialog that names a new character.
inline constexpr Text kNewCharacterTitle = translatable("CharacterWords", "New Character");
//: The caption of the new character's name field.
inline constexpr Text kNameCaption = translatable("CharacterWords", "Name:");
//: A dialog's button that closes it and keeps nothing.
inline constexpr Text kCancel = translatable("CharacterWords", "Cancel");
//: The title of the spell-up dialog: %1 is the character's name.
inline constexpr Text kSpellUpTitle = translatable("CharacterWords", "Spell-up for %1");
//: Under the spell-up dialog's title: the chosen character's entries.
inline constexpr Text kEntries = translatable("CharacterWords", "Circle level %1, casts %2");
//: Said by the spell-up items while no character is chosen.
inline constexpr Text kNoCharacter =
    translatable("CharacterWords", "No character is chosen. Choose one in the Character menu, or make one.");
//: %1 is the longest a name may be, in characters.
inline constexpr Text kNameRule = translatable(
    "CharacterWords", "A name is 1 to %1 characters that show as themselves, with no blank at either end.");
inline constexpr Text kNameTaken = translatable("CharacterWords", "There is already a character named %1.");
//: %1 is the most characters kept.
inline constexpr Text kTooMany = translatable("CharacterWords", "Velmora keeps at most %1 characters.");
//: An opened file that is not a characters file: %1 is its name.
inline constexpr Text kNotCharacters = translatable("CharacterWords", "%1 is not a Velmora characters file.");
inline constexpr Text kDamaged = translatable("CharacterWords", "%1 is damaged.");
inline constexpr Text kTooLarge = translatable("CharacterWords", "%1 is too large to hold characters.");
inline constexpr Text kNewer =
    translatable("CharacterWords", "%1 was written by a later version of Velmora.");
inline constexpr Text kLeftOut =
    translatablePlural("CharacterWords", "%n characters of the file could not be read and were left out.");
inline constexpr Text kOneLeftOut =
    translatable("CharacterWords", "A character of the file could not be read and was left out.");

}  // namespace velmora::words
