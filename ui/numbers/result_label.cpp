#include "ui/numbers/result_label.h"

#include <utility>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QtMath>

#include "ui/numbers/number_elision.h"
#include "ui/numbers/twips.h"

namespace velmora::ui {
namespace {

// The margin of the window's left column, kept on the right as well.
constexpr int kWindowMargin = twips::toPixels(120);

}  // namespace

ResultLabel::ResultLabel(QString caption, Sizing sizing, QWidget* parent)
    : QLabel(parent), caption_(std::move(caption)), sizing_(sizing)
{
    // Values are computed from what the user typed: never read as markup.
    setTextFormat(Qt::PlainText);
    setSelectable(true);
    if (parent != nullptr) {
        parent->installEventFilter(this);
    }
}

void ResultLabel::setValue(const QString& value)
{
    setText(value);
    fitToRoom();
    // The value alone: its caption is the label that labels it (its buddy), and
    // the "Minutes" after it comes next in the tree, so a screen reader reading in
    // order hears each once. A new name sends QAccessible::NameChanged.
    setAccessibleName(value);
}

void ResultLabel::setRoomUntil(QWidget* neighbour)
{
    if (neighbour_ != nullptr) {
        neighbour_->removeEventFilter(this);
    }
    neighbour_ = neighbour;
    if (neighbour != nullptr) {
        neighbour->installEventFilter(this);
    }
    fitToRoom();
}

void ResultLabel::setUnit(QWidget* unit)
{
    unit_ = unit;
    designedWidth_ = width();
    designedUnitX_ = unit != nullptr ? unit->x() : 0;
    fitToRoom();
}

void ResultLabel::setDecimalSeparator(QChar separator)
{
    separator_ = separator;
    fitToRoom();
}

int ResultLabel::space() const
{
    return fontMetrics().horizontalAdvance(QLatin1Char(' '));
}

int ResultLabel::room() const
{
    int end = 0;
    if (neighbour_ != nullptr) {
        end = neighbour_->x() - space();
    } else if (parentWidget() != nullptr) {
        end = parentWidget()->width() - kWindowMargin;
    } else {
        return width();
    }
    if (unit_ != nullptr) {
        // The whole row but the unit and the space before it.
        end -= unit_->width() + space();
    }
    const int available = qMax(0, end - x());
    return sizing_ == Sizing::Fixed && unit_ == nullptr ? qMin(width(), available) : available;
}

QString ResultLabel::shownText() const
{
    // A wrapping label (the description) has its lines, not a width, to fit into.
    if (wordWrap()) {
        return text();
    }
    const int margins = contentsMargins().left() + margin();
    return elideNumber(text(), fontMetrics(), room() - margins, separator_);
}

void ResultLabel::fitToRoom()
{
    if (sizing_ == Sizing::ToText) {
        // adjustSize() sizes the label once; it does not follow later texts.
        adjustSize();
        if (!wordWrap() && width() > room()) {
            resize(room(), height());
        }
    }
    const QString shown = shownText();
    if (unit_ != nullptr) {
        const int margins = contentsMargins().left() + contentsMargins().right() + 2 * margin();
        placeUnit(qCeil(QFontMetricsF(font()).horizontalAdvance(shown)) + margins);
    }
    const bool shortened = shown != text();
    setToolTip(shortened ? text() : QString());
    // A shortened value is painted here, not by QLabel: a selection made in it
    // would select characters the user cannot see. The context menu copies it.
    setSelectable(!shortened);
    update();
    fittedRoom_ = room();
}

// A value that fits before the unit's designed place leaves the label and the unit
// as designed; a longer one widens the label and pushes the unit to a space after
// what is shown.
void ResultLabel::placeUnit(int shownWidth)
{
    const int designedRoom = designedUnitX_ - space() - x();
    if (shownWidth <= designedRoom) {
        resize(designedWidth_, height());
        unit_->move(designedUnitX_, unit_->y());
        return;
    }
    resize(qMax(designedWidth_, shownWidth), height());
    unit_->move(qMax(designedUnitX_, x() + shownWidth + space()), unit_->y());
}

void ResultLabel::setSelectable(bool selectable)
{
    selectable_ = selectable;
    applyInteraction();
}

void ResultLabel::applyInteraction()
{
    setTextInteractionFlags(selectable_ && pointerCame_ ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    // QLabel takes the focus on a click once its text can be selected; the focus
    // belongs to the entry fields, whose selection rules depend on where it goes.
    setFocusPolicy(Qt::NoFocus);
}

void ResultLabel::paintEvent(QPaintEvent* event)
{
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    area.setWidth(qMin(area.width(), room()));
    style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}

void ResultLabel::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuResult"));
    QAction* copy = menu.addAction(tr("&Copy"));
    connect(copy, &QAction::triggered, this, &ResultLabel::copyValue);
    menu.exec(event->globalPos());
}

void ResultLabel::copyValue() const
{
    const QString selected = selectedText();
    QGuiApplication::clipboard()->setText(selected.isEmpty() ? text() : selected);
}

void ResultLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitToRoom();
    }
}

bool ResultLabel::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (!pointerCame_) {
            pointerCame_ = true;
            applyInteraction();
        }
        break;
    default: break;
    }
    return QLabel::event(event);
}

// The room changes with the neighbour's place and the parent's width (the window
// gets its final size only once the window manager has framed it). They reach the
// fit through the room alone, so a move or resize that leaves the room as it was
// fitted changes nothing; while the window is laid out and shown, most do not.
bool ResultLabel::eventFilter(QObject* watched, QEvent* event)
{
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (moved && (watched == parentWidget() || watched == neighbour_) && room() != fittedRoom_) {
        fitToRoom();
    }
    return QLabel::eventFilter(watched, event);
}

}  // namespace velmora::ui
