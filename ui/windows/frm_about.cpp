#include "ui/windows/frm_about.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "ui/numbers/twips.h"
#include "ui/numbers/window_font.h"
#include "ui/pictures/etched_line.h"
#include "ui/pictures/picture_label.h"
#include "ui/pictures/pictures.h"
#include "ui/platform/window_hints.h"
#include "ui/speech/accessible_roles.h"
#include "ui/windows/dialog_button.h"
#include "ui/windows/window_placement.h"
#include "velmora/version.h"

namespace velmora::ui {
namespace {

constexpr QSize kClientSize = twips::size(4425, 2130);

QLabel* label(const char* name, const QString& text, QRect place, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    registerPictures();
    installAccessibleRoles();
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(windowFont());
    //: The About window's title until it is loaded; never seen, load() replaces it.
    setWindowTitle(tr("About"));
    createControls();
    load();
}

void frmAbout::createControls()
{
    //: The title's design text; never seen, load() replaces it with the program's name.
    lblTitle = label("lblTitle", tr("Application Title"), twips::rect(90, 120, 3885, 480), this);
    lblTitle->setFont(titleFont());
    // The title and the description are drawn in the palette's text colour, black on
    // a light theme and light on a dark one.

    //: The version line's design text; never seen, load() replaces it.
    lblVersion = label("lblVersion", tr("Version"), twips::rect(90, 660, 3885, 225), this);

    //: What the program is for, one line under its name and version. It must fit
    //: about 199 pixels in the window's font, left of the picture.
    lblDescription = label("lblDescription", tr("Helps to determine how long spells will last"),
                           twips::rect(90, 1005, 2985, 195), this);
    lblDescription->adjustSize();

    picIcon = new PictureLabel(QStringLiteral(":/velmora/about.png"), this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->move(twips::point(3480, 0));

    // Both lines start left of the client area and end past its right edge: the
    // separator spans the whole width. The grey line is at 1485 twips, the white
    // one below it at 1500.
    Line1 = new EtchedLine(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setGeometry(0, twips::toPixels(1485), kClientSize.width(), EtchedLine::kHeight);

    //: The About window's only button, which closes it (as Enter and Esc do).
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As far from the right edge as from the bottom one (designed 3 pixels from
    // the right but 8 from the bottom), like the failure message's OK.
    cmdOK->setGeometry(QRect(QPoint(kClientSize.width() - kOkButtonMargin - kOkButtonSize.width(),
                                    kClientSize.height() - kOkButtonMargin - kOkButtonSize.height()),
                             kOkButtonSize));
    // Enter clicks the default button wherever the focus is; Esc rejects the dialog.
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbout::load()
{
    const QString title = QLatin1String(program::kTitle);
    //: The About window's title; %1 is the program's name, Velmora.
    setWindowTitle(tr("About %1").arg(title));
    //: %1, %2 and %3 are the major, minor and revision numbers: Version 3.5.1.
    lblVersion->setText(tr("Version %1.%2.%3")
                            .arg(program::kVersionMajor)
                            .arg(program::kVersionMinor)
                            .arg(program::kVersionPatch));
    lblTitle->setText(title);
    describeForScreenReaders();
    auto* placement = new WindowPlacement(this, kClientSize, WindowPlacement::Fixed::ClientSize);
    placement->apply();
}

// Orca presents an opening dialog by its name ("About Velmora") and then either
// its labels of three words or more that label nothing, or, when there are none,
// its description. The version ("Version 3.5.1") has two words and would be left
// out. So the three labels are made the labels of the window itself, which they
// are, and the window's description says the version and what the program does.
void frmAbout::describeForScreenReaders()
{
    for (QLabel* label : {lblTitle, lblVersion, lblDescription}) {
        label->setBuddy(this);
    }
    setAccessibleDescription(tr("%1, %2. %3", "About window, spoken on opening: title, version, description")
                                 .arg(lblTitle->text(), lblVersion->text(), lblDescription->text()));
    picIcon->setAccessibleName(tr("Hourglass over a ring of runes"));
}

void frmAbout::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Closed once the state change is over, from the event loop.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
}

void frmAbout::showEvent(QShowEvent* event)
{
    const auto hints = platform::windowHints();
    if (!event->spontaneous()) {
        hints->skipTaskbar(this);
    }
    QDialog::showEvent(event);
    hints->takeKeyboard(this);
}

}  // namespace velmora::ui
