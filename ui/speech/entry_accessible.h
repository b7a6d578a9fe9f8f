#pragma once
// The entry fields as assistive technology reads them.
//
// Qt 6.4's own interface for a QLineEdit reports every text attribute run as
// empty (from the offset to the same offset). Orca 43 splits a line into those
// runs before it speaks it, so it read a focused field one character short: 20 as
// "2 selected", 0 or 3 as nothing. This interface is Qt's in every other respect,
// and reports the whole text as one run with no attributes, which is what a plain
// line edit has.
//
// installEntryAccessibility() makes every QLineEdit of the program use it; call it
// before the first line edit is asked for its interface (calling it again is
// harmless).

#include <QAccessibleWidget>

class QLineEdit;

namespace velmora::ui {

void installEntryAccessibility();

class EntryAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit EntryAccessible(QLineEdit* field);

    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void addSelection(int startOffset, int endOffset) override;
    [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override;
    [[nodiscard]] int cursorPosition() const override;
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int selectionCount() const override;
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    [[nodiscard]] int characterCount() const override;
    void removeSelection(int selectionIndex) override;
    void setCursorPosition(int position) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    [[nodiscard]] QLineEdit* field() const;
    // What the field shows: its text, or the masked text of a password field.
    [[nodiscard]] QString shown() const;
};

}  // namespace velmora::ui
