/*
 * Answers accessibility queries about a QLineEdit from the live widget and keeps no copy of its
 * text, cursor or selection. A factory registered with QAccessible makes the object, and
 * interface_cast() then hands out its text and editable-text sides. Content is read through
 * shown(), so character counts, ranges and rectangles all refer to the displayed string. Ranged
 * edits end in replaceText(), which works on the field's real text instead.
 */
#include "ui/speech/entry_accessible.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace velmora::ui {
namespace {

// Qt tries the object's own class name and then those of its base classes, so a subclass of
// QLineEdit also ends up here. A null return lets Qt go on to other factories.
QAccessibleInterface* entryAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLineEdit")) {
        if (auto* field = qobject_cast<QLineEdit*>(object)) {
            return new EntryAccessible(field);
        }
    }
    return nullptr;
}

}  // namespace

void installEntryAccessibility()
{
    // Taking the factory out first leaves one registration however often this runs, and puts it
    // last in the list; Qt asks the factory installed last first.
    QAccessible::removeFactory(entryAccessible);
    QAccessible::installFactory(entryAccessible);
}

EntryAccessible::EntryAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

QLineEdit* EntryAccessible::field() const
{
    return qobject_cast<QLineEdit*>(widget());
}

QString EntryAccessible::shown() const
{
    // With Password echo a four-letter text reads as four mask characters, and with NoEcho as an
    // empty string.
    return field()->echoMode() == QLineEdit::Normal ? field()->text() : field()->displayText();
}

QAccessible::State EntryAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (field()->isReadOnly()) {
        state.readOnly = true;
    } else {
        state.editable = true;
    }
    // Every echo mode but Normal counts as a password field, the same test that shown() uses to
    // choose the masked text.
    state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

QString EntryAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        return shown();
    }
    return QAccessibleWidget::text(t);
}

void EntryAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    field()->setText(text);
}

void* EntryAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The caller turns the void pointer straight back into the interface it asked for. With
    // several base classes those addresses differ, so each cast must name the exact base.
    if (t == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (t == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

void EntryAccessible::addSelection(int startOffset, int endOffset)
{
    // A line edit has a single selection, so adding one replaces whatever was selected.
    setSelection(0, startOffset, endOffset);
}

// A line edit's text has no attributes: the whole of it is one run.
QString EntryAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    const int count = characterCount();
    // For "20", offsets 0 and 1 give the run 0 to 2, while offset 2, just past the end, gives the
    // empty run 2 to 2.
    if (offset < 0 || offset >= count) {
        *startOffset = *endOffset = std::clamp(offset, 0, count);
    } else {
        *startOffset = 0;
        *endOffset = count;
    }
    return {};
}

int EntryAccessible::cursorPosition() const
{
    return field()->cursorPosition();
}

// Where the character is drawn, measured from the start of the text; a field
// scrolled sideways (a text wider than the field) is not taken into account.
QRect EntryAccessible::characterRect(int offset) const
{
    const QString text = shown();
    if (offset < 0 || offset >= text.size()) {
        return {};
    }
    QStyleOptionFrame option;
    option.initFrom(field());
    const QRect contents = field()
                               ->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, field())
                               .marginsRemoved(field()->textMargins());
    const QFontMetrics metrics = field()->fontMetrics();
    // With contents starting at 4, digits 7 wide and the text "120", offset 2 gives x = 4 + 2 + 14
    // = 20.
    const int x = contents.left() + 2 + metrics.horizontalAdvance(text.left(offset));
    const int y = contents.top() + (contents.height() - metrics.height()) / 2;
    const QRect local(x, y, metrics.horizontalAdvance(text.at(offset)), metrics.height());
    // Accessibility rectangles are in screen coordinates, so only the corner is mapped; the size
    // stays as it is.
    return {field()->mapToGlobal(local.topLeft()), local.size()};
}

int EntryAccessible::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

int EntryAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = field()->mapFromGlobal(point);
    // The point arrives in screen coordinates; -1 says that it lies outside the field.
    if (!field()->rect().contains(local)) {
        return -1;
    }
    return field()->cursorPositionAt(local);
}

void EntryAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !field()->hasSelectedText()) {
        return;
    }
    *startOffset = field()->selectionStart();
    *endOffset = field()->selectionEnd();
}

QString EntryAccessible::text(int startOffset, int endOffset) const
{
    const QString text = shown();
    // The start is clamped first because the end is then held at or above it, so the length is
    // never negative. In "12345", 2 to 99 gives "345" and 3 to 1 gives an empty string.
    startOffset = std::clamp(startOffset, 0, static_cast<int>(text.size()));
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(text.size()));
    return text.mid(startOffset, endOffset - startOffset);
}

int EntryAccessible::characterCount() const
{
    return static_cast<int>(shown().size());
}

void EntryAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        field()->deselect();
    }
}

void EntryAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

void EntryAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        // QLineEdit takes a start and a length: offsets 1 to 4 become start 1, length 3.
        field()->setSelection(startOffset, endOffset - startOffset);
    }
}

void EntryAccessible::scrollToSubstring(int startIndex, int /*endIndex*/)
{
    // Moving the cursor makes the line edit scroll it into view, so scrolling here also changes
    // the cursor position.
    field()->setCursorPosition(startIndex);
}

// Edits through assistive technology bypass any validator, as Qt's own do.
void EntryAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void EntryAccessible::insertText(int offset, const QString& text)
{
    // An empty range at the offset removes nothing, so the replacement is a pure insertion.
    replaceText(offset, offset, text);
}

void EntryAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    // The real text is edited, not shown(), or mask characters would be written into a password
    // field. Replacing 1 to 2 of "125" with "9" gives "195".
    const QString old = field()->text();
    startOffset = std::clamp(startOffset, 0, static_cast<int>(old.size()));
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(old.size()));
    field()->setText(QString(old).replace(startOffset, endOffset - startOffset, text));
}

}  // namespace velmora::ui
