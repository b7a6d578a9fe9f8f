#include "ui/characters/character_book.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "ui/language/text_conversion.h"
#include "ui/storage/file_problem_words.h"

namespace velmora::ui {

QString CharacterBook::why(FileProblem problem) const
{
    //: Why the characters file cannot be used; %1 is the file.
    return FileProblemWords::reason(problem, file_.folder(), file_.path(),
                                    tr("%1 is too large to hold characters"));
}

CharacterBook::CharacterBook(const QString& folder)
    : file_(folder, QStringLiteral("characters.json"), static_cast<qint64>(kLargestCharacterFile))
{}

QString CharacterBook::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/velmora");
}

QString CharacterBook::load()
{
    const FileContents contents = file_.read();
    if (contents.problem != FileProblem::None) {
        keepOff_ = why(contents.problem);
        //: At the first use of the Character menu; %1 is why, too large, or one of the
        //: reasons of velmora::ui::FileProblemWords.
        return tr("The characters cannot be read: %1. Characters made now are not kept.").arg(keepOff_);
    }
    const QByteArray& bytes = contents.bytes;
    const CharacterFileRead read = readCharacterFile(std::string_view(bytes.constData(), bytes.size()));
    if (read.fault) {
        keepOff_ =
            *read.fault == CharacterFileFault::NewerVersion
                //: %1 is the characters file.
                ? tr("%1 was written by a later version of Velmora").arg(QDir::toNativeSeparators(path()))
                : tr("%1 is damaged").arg(QDir::toNativeSeparators(path()));
        //: %1 is why: the file is damaged, or from a later version.
        return tr("The characters cannot be read: %1. The file is left as it is, and characters made now are "
                  "not "
                  "kept.")
            .arg(keepOff_);
    }
    characters_ = read.characters;
    if (read.leftOut > 0) {
        const QString saved = save();
        //: At the first use of the Character menu: characters of the file that broke its rules were left out.
        // English is the source language, with no plural forms of its own: one has its own text.
        const QString said = read.leftOut == 1
                                 ? tr("A character of the file could not be read and was left out.")
                                 : tr("%n characters of the file could not be read and were left out.",
                                      nullptr, static_cast<int>(read.leftOut));
        return saved.isEmpty() ? said : said + QLatin1Char(' ') + saved;
    }
    return {};
}

const Character* CharacterBook::currentCharacter() const
{
    return current_ < 0 ? nullptr : &characters_[static_cast<std::size_t>(current_)];
}

void CharacterBook::choose(int position)
{
    current_ = position >= 0 && position < static_cast<int>(characters_.size()) ? position : -1;
}

QString CharacterBook::nameProblem(const QString& name, int except) const
{
    const std::string utf8 = name.toStdString();
    if (!isCharacterName(utf8)) {
        //: %1 is the longest a name may be, in characters.
        return tr("A name is 1 to %1 characters that show as themselves, with no blank at either end.")
            .arg(kLongestCharacterName);
    }
    for (int i = 0; i < static_cast<int>(characters_.size()); ++i) {
        if (i != except && sameCharacterName(characters_[static_cast<std::size_t>(i)].name, utf8)) {
            return tr("There is already a character named %1.")
                .arg(fromUtf8(characters_[static_cast<std::size_t>(i)].name));
        }
    }
    if (except < 0 && characters_.size() >= kMostCharacters) {
        return tr("Velmora keeps at most %1 characters.").arg(kMostCharacters);
    }
    return {};
}

QString CharacterBook::add(const QString& name, const QString& circle, const QString& casts)
{
    Character character{name.toStdString(), circle.toStdString(), casts.toStdString(), {}};
    // Entries too long to keep are not kept: the character starts at 0, as the window does.
    if (!isKeepableCharacter(character)) {
        Character fresh;
        fresh.name = std::move(character.name);
        character = std::move(fresh);
    }
    characters_.push_back(std::move(character));
    current_ = static_cast<int>(characters_.size()) - 1;
    return save();
}

QString CharacterBook::rename(int position, const QString& name)
{
    characters_[static_cast<std::size_t>(position)].name = name.toStdString();
    return save();
}

QString CharacterBook::forget(int position)
{
    characters_.erase(characters_.begin() + position);
    if (current_ == position) {
        current_ = -1;
    } else if (current_ > position) {
        --current_;
    }
    return save();
}

QString CharacterBook::keepEntries(const QString& circle, const QString& casts)
{
    if (current_ < 0) {
        return {};
    }
    Character changed = characters_[static_cast<std::size_t>(current_)];
    changed.circle = circle.toStdString();
    changed.casts = casts.toStdString();
    if (changed == characters_[static_cast<std::size_t>(current_)] || !isKeepableCharacter(changed)) {
        return {};
    }
    characters_[static_cast<std::size_t>(current_)] = std::move(changed);
    return save();
}

QString CharacterBook::setSpellUp(std::vector<int> indices)
{
    if (current_ < 0) {
        return {};
    }
    characters_[static_cast<std::size_t>(current_)].spellUp = std::move(indices);
    return save();
}

QString CharacterBook::save()
{
    if (!keepOff_.isEmpty()) {
        //: %1 is why the file cannot be used.
        return tr("The characters could not be saved: %1.").arg(keepOff_);
    }
    const std::string text = writeCharacterFile(characters_);
    const FileProblem problem = file_.replace(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    if (problem == FileProblem::None) {
        return {};
    }
    //: %1 is why, too large, or one of the reasons of velmora::ui::FileProblemWords.
    return tr("The characters could not be saved: %1. They are kept while Velmora is open, and saving is "
              "tried "
              "again at each change.")
        .arg(why(problem));
}

}  // namespace velmora::ui
