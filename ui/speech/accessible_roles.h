#pragma once
// Roles for the two things a screen reader would otherwise find unnamed and
// meaningless: the About window's etched line and the empty, disabled entry on the
// menu bar. Both are separators, which a screen reader passes over; neither changes
// how anything looks.
//
// installAccessibleRoles() is idempotent; call it before the first window is
// asked for its accessibility tree.

#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QMenuBar;

namespace velmora::ui {

void installAccessibleRoles();

// A disabled entry with no text on a menu bar: a gap between two entries.
class MenuBarGapAccessible : public QAccessibleInterface {
public:
    MenuBarGapAccessible(QAction* action, QMenuBar* bar);

    [[nodiscard]] bool isValid() const override;
    [[nodiscard]] QObject* object() const override;
    [[nodiscard]] QWindow* window() const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::Role role() const override;
    [[nodiscard]] QAccessible::State state() const override;

private:
    QPointer<QAction> action_;
    QPointer<QMenuBar> bar_;
};

}  // namespace velmora::ui
