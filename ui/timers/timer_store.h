#pragma once
// Keeps the timers across a restart: one small JSON file in the user's state
// directory ($XDG_STATE_HOME/velmora/timers.json, ~/.local/state/velmora by
// default), which exists only while a timer runs. It is a PrivateFile: written
// whole or not at all, in a folder that is the user's alone, never through a link.
//
// The file is read as untrusted: not JSON, or any field out of range, and the timer
// (or the whole file) is left out; an empty file holds no timers. A timer names
// its spell by catalogue index, so a file can never put words of its own into the
// description that is shown and spoken; a label is cut short and loses control
// characters.

#include <vector>

#include <QByteArray>
#include <QString>

#include "ui/storage/private_file.h"
#include "ui/timers/timer_list.h"

namespace velmora::ui {

// The most a label holds, here and in the entry field that takes it.
inline constexpr int kLongestLabel = 100;

// The largest state file: room for kMostTimers timers with the longest labels
// (a test writes that list and reads it back), and no more.
inline constexpr qint64 kLargestStateFile = qint64{1024} * 1024;

struct LoadedTimers {
    std::vector<Timer> timers;
    FileProblem problem = FileProblem::None;  // the file or its folder could not be used
    bool unreadable = false;                  // a file was read but held no list of timers
    int leftOut = 0;                          // timers in a readable file that were out of range
};

[[nodiscard]] QByteArray timersToJson(const TimerList& timers);
[[nodiscard]] LoadedTimers timersFromJson(const QByteArray& json);
// A label as it may be kept: a label the label rule takes (labelFault) loses only
// the spaces at its ends; in any other, each character the rule refuses (control
// characters, line breaks, invisible ones) becomes a blank. Blanks at either end
// go, and it is at most kLongestLabel characters.
[[nodiscard]] QString cleanLabel(const QString& label);

class TimerStore {
public:
    explicit TimerStore(const QString& path);

    // $XDG_STATE_HOME/velmora/timers.json where that is an absolute path, else
    // ~/.local/state/velmora/timers.json; on Windows and macOS the program's local
    // data folder.
    [[nodiscard]] static QString defaultPath();

    [[nodiscard]] LoadedTimers load() const;
    // Writes the timers while one of them runs, and removes the file when none does.
    [[nodiscard]] FileProblem save(const TimerList& timers) const;
    [[nodiscard]] QString path() const { return file_.path(); }
    [[nodiscard]] const QString& folder() const { return file_.folder(); }

private:
    PrivateFile file_;
};

}  // namespace velmora::ui
