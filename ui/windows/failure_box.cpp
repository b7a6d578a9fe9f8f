#include "ui/windows/failure_box.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>

#include "ui/numbers/window_font.h"
#include "ui/pictures/pictures.h"
#include "ui/windows/dialog_button.h"
#include "velmora/version.h"

namespace velmora::ui {
namespace {

// QMessageBox's own labels, which it makes itself (the informative one only once
// there is an informative text).
constexpr const char* kTextLabel = "qt_msgbox_label";
constexpr const char* kInformativeLabel = "qt_msgbox_informativelabel";
constexpr const char* kIconLabel = "qt_msgboxex_icon_label";

}  // namespace

QPixmap warningPicture(int size, qreal ratio)
{
    registerPictures();
    const QSize pixels = (QSizeF(size, size) * ratio).toSize();
    // Through Qt's SVG image plugin, rendered at the size asked for: the plugin is
    // loaded when the first failure is shown, where linking Qt SVG would load it at
    // every start.
    QImageReader reader(QStringLiteral(":/velmora/warning.svg"));
    reader.setScaledSize(pixels);
    const QImage image = reader.read();
    if (image.isNull()) {
        // Without the plugin, the style's sign rather than none.
        return QApplication::style()
            ->standardIcon(QStyle::SP_MessageBoxWarning)
            .pixmap(QSize(size, size), ratio);
    }
    QPixmap picture = QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

FailureBox::FailureBox(QWidget* parent)
    : QMessageBox(QMessageBox::Warning, QLatin1String(program::kTitle), QString(), QMessageBox::Ok, parent)
{
    setObjectName(QStringLiteral("msgFailure"));
    setWindowModality(Qt::WindowModal);
    setTextFormat(Qt::PlainText);
    // A window of its own, so it does not take the main window's font by itself.
    setFont(windowFont());
    applyLook();
}

void FailureBox::setMessage(const QString& text, const QString& informative)
{
    setText(text);
    setInformativeText(informative);
    // QMessageBox makes its informative label on the first informative text, as
    // rich text by guess: typed markup would be drawn there too.
    for (const char* name : {kTextLabel, kInformativeLabel}) {
        if (auto* label = findChild<QLabel*>(QLatin1String(name))) {
            label->setTextFormat(Qt::PlainText);
        }
    }
}

// QMessageBox puts its standard icon and button back when the style changes.
void FailureBox::changeEvent(QEvent* event)
{
    QMessageBox::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
        applyLook();
    }
}

void FailureBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    // The window exists now, on the screen it opened on.
    if (QWindow* handle = windowHandle()) {
        connect(handle, &QWindow::screenChanged, this, &FailureBox::applyLook, Qt::UniqueConnection);
    }
    applyLook();
}

void FailureBox::applyLook()
{
    if (auto* icon = findChild<QLabel*>(QLatin1String(kIconLabel))) {
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon->setPixmap(warningPicture(size, devicePixelRatioF()));
    }
    if (QAbstractButton* ok = button(QMessageBox::Ok)) {
        ok->setIcon(QIcon());
        ok->setFixedSize(kOkButtonSize);
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        const QMargins margins = grid->contentsMargins();
        grid->setContentsMargins(margins.left(), margins.top(), kOkButtonMargin, kOkButtonMargin);
    }
}

}  // namespace velmora::ui
