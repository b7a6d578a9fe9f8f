// What Qt 6.4's bridge to the accessibility bus (AT-SPI) answers for the state of
// a list's rows, next to a menu's items: a bare window, nothing of Velmora's.
//
// It shows three things, read by list_item_states.py:
// - "Qt list": a plain QListView with three rows of a QStringListModel;
// - "Custom list": a widget whose own accessible interface has two list items that
//   report no state at all (an empty QAccessible::State, which the bridge gives as
//   enabled, sensitive, showing and visible: Qt's states say what an object is not);
// - "Menu": a menu bar's menu with one item.
//
// The bridge adds the transient state to every object whose role is ListItem or
// TreeItem, whatever state the object reports (in its GetState handler, to keep
// libatspi from caching rows whose paths it does not renew when rows come and go),
// and libatspi then caches nothing of that object: a screen reader that reads a
// row asks the program again for its name, role, states and the rest each time.
// So the custom rows, which report nothing, are transient too, and the menu's item
// is not. That is why a Down arrow in a list costs Orca 43 more than twice the
// calls of a Down arrow in a menu (see the README's table of benchmarks).

#include <array>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QStringListModel>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int kCustomRows = 2;

// A list item with no object of its own and no state at all.
class StatelessItem : public QAccessibleInterface {
public:
    StatelessItem(QWidget* list, int row) : list_(list), row_(row) {}
    [[nodiscard]] bool isValid() const override { return list_ != nullptr; }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override { return list_->window()->windowHandle(); }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(list_);
    }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? QStringLiteral("custom row %1").arg(row_) : QString();
    }
    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
    [[nodiscard]] QRect rect() const override { return {}; }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }
    [[nodiscard]] QAccessible::State state() const override { return {}; }

private:
    QWidget* list_;
    int row_;
};

// The widget the custom list's interface belongs to; its class name picks the
// interface in the factory.
class CustomList : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

class CustomListInterface : public QAccessibleWidget {
public:
    explicit CustomListInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::List)
    {
        for (int row = 0; row < kCustomRows; ++row) {
            rows_.at(static_cast<std::size_t>(row)) =
                QAccessible::registerAccessibleInterface(new StatelessItem(widget, row));
        }
    }
    [[nodiscard]] int childCount() const override { return kCustomRows; }
    [[nodiscard]] QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < kCustomRows
                   ? QAccessible::accessibleInterface(rows_.at(static_cast<std::size_t>(index)))
                   : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int row = 0; row < kCustomRows; ++row) {
            if (QAccessible::accessibleInterface(rows_.at(static_cast<std::size_t>(row))) == child) {
                return row;
            }
        }
        return -1;
    }
    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? QStringLiteral("Custom list") : QString();
    }

private:
    std::array<QAccessible::Id, kCustomRows> rows_{};
};

QAccessibleInterface* customListFactory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (className == QLatin1String("CustomList") && widget != nullptr) {
        return new CustomListInterface(widget);
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    QAccessible::installFactory(customListFactory);
    const QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("List item state probe"));
    auto* layout = new QVBoxLayout(&window);

    auto* bar = new QMenuBar(&window);
    bar->setNativeMenuBar(false);
    QMenu* menu = bar->addMenu(QStringLiteral("Menu"));
    menu->addAction(QStringLiteral("menu item"));
    layout->setMenuBar(bar);

    auto* list = new QListView(&window);
    list->setAccessibleName(QStringLiteral("Qt list"));
    list->setModel(new QStringListModel({"qt row 0", "qt row 1", "qt row 2"}, list));
    list->setCurrentIndex(list->model()->index(0, 0));
    layout->addWidget(list);

    auto* custom = new CustomList(&window);
    custom->setMinimumSize(120, 40);
    layout->addWidget(custom);

    window.resize(300, 240);
    window.show();
    return QApplication::exec();
}

#include "list_item_state_probe.moc"
