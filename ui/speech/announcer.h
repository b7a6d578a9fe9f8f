#pragma once
// ui/speech/: what the windows say to a screen reader: the announcer, accessible names
// and roles, the entry fields' speech, the sentences said, and what a choice does.
//
// Speaks a sentence through the screen reader.
//
// Qt 6.8 and later have an announcement event for this. Qt 6.4 has none, and what
// Orca 43 makes of the other events is narrow: it ignores a renamed label, and it
// cannot read a changed name or description at all, because Qt 6.4 sends the
// object where Orca expects the new text. Two things are spoken in full:
//
// - the focused widget as the focus comes back to it, description included. A
//   choice from the menus gives the focus back to the field it came from, so
//   `afterFocusReturns` makes the sentence that field's description before the
//   screen reader asks about the field.
// - an object of role notification as it is shown. `now` shows a notification
//   that carries the sentence, for when the focus stays where it is (a key press).
//   It sits in an object of role status bar, the one place where Orca reads a
//   notification without first saying "notification" before it.
//
// A field gets its own description back when the focus leaves it, so that moving
// into it later does not read an old sentence, and when `withdraw` says that the
// sentence no longer holds.

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace velmora::ui {

class Notification;

class Announcer : public QObject {
    Q_OBJECT

public:
    // Announces in `window`, and is owned by it.
    explicit Announcer(QWidget* window);

    // For a sentence that follows a menu choice: read with the field that gets the
    // focus back.
    void afterFocusReturns(const QString& sentence);
    // For a sentence with no change of focus: read at once.
    void now(const QString& sentence);
    // The sentence given to `afterFocusReturns` no longer holds: the field that
    // carries it gets its own description back.
    void withdraw();

signals:
    // A sentence has been handed to the accessibility layer (for tests).
    void announced(const QString& sentence);

private:
    void describeFocus(const QString& sentence);
    void restore();
    void focusChanged(QWidget* old, QWidget* now);

    QWidget* window_;
    Notification* notification_ = nullptr;
    QPointer<QWidget> carrier_;   // the widget whose description holds a sentence
    QString carrierDescription_;  // its own description, given back afterwards
    QString pending_;             // the sentences of this turn, shown at its end
};

}  // namespace velmora::ui
