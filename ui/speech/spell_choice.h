#pragma once
// What choosing a spell does: computes the spell's results from the entry texts,
// shows them (or what went wrong), remembers the choice and says its result. The
// main window owns one and gives it the outlets: its result fields, its failure
// box and its announcer; the choice itself knows no window, so it is tested
// without one.
//
// Every text is computed before anything is shown, so a choice that fails leaves
// every field as it was.

#include <functional>

#include "ui/speech/failure_message.h"
#include "ui/speech/last_choice.h"
#include "ui/speech/result_sentence.h"

namespace velmora::ui {

class SpellChoice {
public:
    struct Outlets {
        // The five results as the core words them ("N/A" for one the spell lacks).
        std::function<void(const ShownResults&)> showResults;
        // Opens the failure message; it says itself when it opens.
        std::function<void(const FailureMessage&)> showFailure;
        // Says a result's sentence once the focus is back where the user was.
        std::function<void(const QString&)> say;
    };

    explicit SpellChoice(Outlets outlets);

    // The spell of the catalogue's row spellIndex with the entry texts as they are now.
    void choose(int spellIndex, const ChoiceEntries& entries);

    // What the last choice said, a result or a failure.
    [[nodiscard]] const LastChoice& last() const noexcept { return last_; }
    // The last choice that gave a result, for tracking its cast; a failure after
    // it leaves it as it was.
    [[nodiscard]] const LastChoice& lastResult() const noexcept { return lastResult_; }

private:
    Outlets outlets_;
    LastChoice last_;
    LastChoice lastResult_;
};

}  // namespace velmora::ui
