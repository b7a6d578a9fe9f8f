#pragma once
// Entry fields select all their text when the user moves into them, so the first
// keystroke replaces the old number.
//
// Tab, Backtab and shortcuts already select all in QLineEdit; a mouse click does
// not, because its press arrives after the focus-in and puts the cursor where it
// was clicked. So a field entered by the mouse selects all once the release has
// been handled, unless the user dragged out a selection of their own. A selection
// made by the program is not the user's: it never goes into the X primary
// selection, which keeps what the user last selected for a middle-click paste.
//
// A menu opening, the menu bar taking the keyboard and the window losing or
// regaining activation also move the focus (reasons Popup, MenuBar, ActiveWindow).
// The user has not moved on then, so these neither select nor count as leaving.

#include <QObject>

class QLineEdit;

namespace velmora::ui {

class SelectOnFocus : public QObject {
    Q_OBJECT

public:
    // Watches `field`, and is owned by it.
    explicit SelectOnFocus(QLineEdit* field);

signals:
    // The user moved the focus out of the field.
    void left();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* field_;
    bool enteredByMouse_ = false;
};

}  // namespace velmora::ui
