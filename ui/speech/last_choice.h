#pragma once
// The last choice: the spell and the entry texts it was made with, and what it
// said, its result sentence or what went wrong. It holds only while both entry
// texts are unchanged: the results are a function of the texts alone, so texts
// typed back to what they were make it hold again. A plain value, tested without a
// window.

#include <QString>

namespace velmora::ui {

// The two entry texts as the user typed them, and the decimal mark they were read with.
struct ChoiceEntries {
    QString circle;
    QString casts;
    char separator = '.';
};

class LastChoice {
public:
    // Whether there is a current result for a pair of entry texts, and if not, why.
    enum class Standing {
        NoneYet,         // no spell has been chosen yet
        EntriesChanged,  // an entry text differs from the one the choice was made with
        Failed,          // the choice could not be computed for these texts
        Holds,           // the sentence is the result of these texts
    };

    LastChoice() = default;
    [[nodiscard]] static LastChoice result(int spellIndex, ChoiceEntries entries, QString sentence);
    [[nodiscard]] static LastChoice failure(int spellIndex, ChoiceEntries entries, QString sentence);

    [[nodiscard]] Standing standing(const QString& circleText, const QString& castsText) const;
    // Whether an edit that leaves the fields with these texts takes the sentence's
    // truth away: there is a sentence, and it is no longer about these texts.
    [[nodiscard]] bool withdrawnBy(const QString& circleText, const QString& castsText) const;

    [[nodiscard]] bool isNone() const noexcept { return spellIndex_ < 0; }
    // The spell's row in the catalogue; -1 before any choice.
    [[nodiscard]] int spellIndex() const noexcept { return spellIndex_; }
    [[nodiscard]] const ChoiceEntries& entries() const noexcept { return entries_; }
    [[nodiscard]] const QString& sentence() const noexcept { return sentence_; }

private:
    LastChoice(int spellIndex, ChoiceEntries entries, QString sentence, bool failed);

    int spellIndex_ = -1;
    ChoiceEntries entries_;
    QString sentence_;
    bool failed_ = false;
};

}  // namespace velmora::ui
