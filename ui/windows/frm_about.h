#pragma once
// frmAbout, the About window: the program's title, version and what it is for.
//
// It is modeless and short-lived: the main window creates it anew at every
// opening, parented to itself (so it is transient for the main window and never
// counts as a window whose closing ends the program), hides itself and shows it.
// OK, Enter, Esc and the title bar's close control all finish it; it deletes
// itself, and the main window shows itself again from finished(). It has no task
// bar entry of its own.
//
// It has no minimise button, but some window managers (openbox) offer one anyway.
// Minimised, About would leave the program with no window to come back through:
// the main window is hidden and About has no task bar entry. So minimising About
// closes it, and the main window comes back as it does after OK.

#include <QDialog>

class QLabel;
class QPushButton;

namespace velmora::ui {

class EtchedLine;
class PictureLabel;

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void load();
    void describeForScreenReaders();

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    PictureLabel* picIcon = nullptr;
    EtchedLine* Line1 = nullptr;
    QPushButton* cmdOK = nullptr;
};

}  // namespace velmora::ui
