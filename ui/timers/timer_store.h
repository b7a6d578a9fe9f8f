#pragma once
// Keeps the timers across a restart: one small JSON file in the user's state
// directory ($XDG_STATE_HOME/velmora/timers.json, ~/.local/state/velmora by
// default), which exists only while a timer runs. It is written whole through
// QSaveFile, so a crash leaves the old file or the new one, never half of one.
//
// The file is read as untrusted: too large, not a plain file, not JSON, or any
// field out of range, and the timer (or the whole file) is left out. A timer names
// its spell by catalogue index, so a file can never put words of its own into the
// description that is shown and spoken; a label is cut short and loses control
// characters.

#include <vector>

#include <QByteArray>
#include <QString>

#include "ui/timers/timer_list.h"

namespace velmora::ui {

// The most a label holds, here and in the entry field that takes it.
inline constexpr int kLongestLabel = 100;

struct LoadedTimers {
    std::vector<Timer> timers;
    bool unreadable = false;  // a file was there but could not be read as timers
    int leftOut = 0;          // timers in a readable file that were out of range
};

[[nodiscard]] QByteArray timersToJson(const TimerList& timers);
[[nodiscard]] LoadedTimers timersFromJson(const QByteArray& json);
// A label as it may be kept: control characters and line breaks become blanks,
// blanks at either end go, and it is at most kLongestLabel characters.
[[nodiscard]] QString cleanLabel(const QString& label);

class TimerStore {
public:
    explicit TimerStore(QString path);

    // $XDG_STATE_HOME/velmora/timers.json where that is an absolute path, else
    // ~/.local/state/velmora/timers.json; on Windows and macOS the program's local
    // data folder.
    [[nodiscard]] static QString defaultPath();

    [[nodiscard]] LoadedTimers load() const;
    // Writes the timers while one of them runs, and removes the file when none does.
    bool save(const TimerList& timers) const;
    [[nodiscard]] const QString& path() const { return path_; }

private:
    QString path_;
};

}  // namespace velmora::ui
