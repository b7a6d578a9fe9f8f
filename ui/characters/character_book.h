#pragma once
// ui/characters/: the characters the player keeps, their spell-ups and the
// Character menu, the name dialog and the Spell-up window that work on them.
//
// CharacterBook: the characters in memory and in their file,
// $XDG_CONFIG_HOME/velmora/characters.json (~/.config/velmora by default; on
// Windows and macOS the program's local settings folder). The file is a
// PrivateFile, written whole or not at all and never through a link, in the JSON
// form of core/character_file.h that velmora-calc and the page read too.
//
// Nothing is written before the first character is made. Every change is saved at
// once; a change that cannot be saved stays in memory and is saved with the next,
// and the caller is given a sentence to tell the user. A file that cannot be read
// as characters (damaged, or from a later Velmora) is never written over: it is the
// user's, and what it holds may still be got back.

#include <vector>

#include <QCoreApplication>
#include <QString>

#include "core/character_file.h"
#include "ui/storage/private_file.h"

namespace velmora::ui {

class CharacterBook {
    Q_DECLARE_TR_FUNCTIONS(velmora::ui::CharacterBook)

public:
    explicit CharacterBook(const QString& folder = defaultFolder());

    // Where the characters file lives: its folder (velmora/ in the config home).
    [[nodiscard]] static QString defaultFolder();

    // Reads the file; returns what the user must be told of it, or nothing.
    [[nodiscard]] QString load();

    [[nodiscard]] const std::vector<Character>& characters() const noexcept { return characters_; }
    // The chosen character's position, -1 for none.
    [[nodiscard]] int current() const noexcept { return current_; }
    [[nodiscard]] const Character* currentCharacter() const;
    void choose(int position);

    // Why `name` cannot name a character (other than the one at `except`), or nothing.
    [[nodiscard]] QString nameProblem(const QString& name, int except = -1) const;

    // Each returns what the user must be told about saving, or nothing.
    [[nodiscard]] QString add(const QString& name, const QString& circle, const QString& casts);
    [[nodiscard]] QString rename(int position, const QString& name);
    [[nodiscard]] QString forget(int position);
    // The chosen character's entries, after they computed without failure.
    [[nodiscard]] QString keepEntries(const QString& circle, const QString& casts);
    [[nodiscard]] QString setSpellUp(std::vector<int> indices);

    [[nodiscard]] QString path() const { return file_.path(); }

private:
    [[nodiscard]] QString save();
    // What went wrong with the file or its folder, as the second half of a sentence.
    [[nodiscard]] QString why(FileProblem problem) const;

    PrivateFile file_;
    std::vector<Character> characters_;
    int current_ = -1;
    // The file on disk holds something this Velmora cannot read, so it is not
    // written over; the sentence says why.
    QString keepOff_;
};

}  // namespace velmora::ui
