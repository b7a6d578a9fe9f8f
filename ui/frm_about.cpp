#include "ui/frm_about.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

#include "ui/etched_line.h"
#include "ui/pictures.h"
#include "ui/platform/window_hints.h"
#include "ui/twips.h"
#include "ui/window_font.h"
#include "ui/window_placement.h"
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
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(windowFont());
    setWindowTitle(QStringLiteral("About"));
    createControls();
    load();
}

void frmAbout::createControls()
{
    lblTitle = label("lblTitle", QStringLiteral("Application Title"), twips::rect(90, 120, 3885, 480), this);
    lblTitle->setFont(titleFont());
    // The title and the description are drawn in the palette's text colour, black on
    // a light theme and light on a dark one.

    lblVersion = label("lblVersion", QStringLiteral("Version"), twips::rect(90, 660, 3885, 225), this);

    lblDescription = label("lblDescription", QStringLiteral("Helps to determine how long spells will last"),
                           twips::rect(90, 1005, 2985, 195), this);
    lblDescription->adjustSize();

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->move(twips::point(3480, 0));
    picIcon->setPixmap(QPixmap(QStringLiteral(":/velmora/about.png")));
    picIcon->adjustSize();

    // Both lines start left of the client area and end past its right edge: the
    // separator spans the whole width. The grey line is at 1485 twips, the white
    // one below it at 1500.
    Line1 = new EtchedLine(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setGeometry(0, twips::toPixels(1485), kClientSize.width(), EtchedLine::kHeight);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twips::rect(3120, 1665, 1260, 345));
    // Enter clicks the default button wherever the focus is; Esc rejects the dialog.
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbout::load()
{
    const QString title = QLatin1String(program::kTitle);
    setWindowTitle(QStringLiteral("About ") + title);
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(program::kVersionMajor)
                            .arg(program::kVersionMinor)
                            .arg(program::kVersionPatch));
    lblTitle->setText(title);
    auto* placement = new WindowPlacement(this, kClientSize, WindowPlacement::Fixed::ClientSize);
    placement->apply();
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
