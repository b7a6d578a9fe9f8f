#include "ui/speech/announcer.h"

#include <utility>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include "ui/speech/joined_sentences.h"

namespace velmora::ui {

// An empty, zero-sized widget that a screen reader knows as a notification: shown
// for a moment with the sentence in a label inside it. Nothing is drawn. The
// notification itself has no name: Orca reads a notification's name and then its
// labels, but keeps only the labels' text in its list of notification messages,
// where a sentence given as the name would be an empty entry.
class Notification : public QWidget {
    Q_OBJECT

public:
    explicit Notification(QWidget* parent) : QWidget(parent), text_(new QLabel(this))
    {
        setObjectName(QStringLiteral("announcement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        text_->setObjectName(QStringLiteral("announcementText"));
        text_->setTextFormat(Qt::PlainText);
        text_->setGeometry(0, 0, 0, 0);
        hide();
    }

    void show(const QString& sentence)
    {
        // Hidden first, so that the same sentence twice is shown twice.
        setVisible(false);
        text_->setText(sentence);
        setVisible(true);
        // Hidden again at once (the screen reader reads the text, which stays), so
        // that showing the window again later does not repeat it.
        QTimer::singleShot(0, this, [this] { setVisible(false); });
    }

private:
    QLabel* text_;
};

// What holds the notification: an empty, zero-sized widget that a screen reader
// knows as a status bar. Orca speaks a notification with its role's name first
// ("notification (307) Benediction: ..."), except one inside a status bar, which it
// speaks as its text alone.
class SpeechBar : public QWidget {
    Q_OBJECT

public:
    explicit SpeechBar(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("speechBar"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
    }
};

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The holder is never reported as showing: it has nothing to read, and flat review
// would read it as "statusbar". What it holds is read as it is shown all the same.
class SpeechBarAccessible : public QAccessibleWidget {
public:
    explicit SpeechBarAccessible(QWidget* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* notificationAccessible(const QString& className, QObject* object)
{
    if (!object->isWidgetType()) {
        return nullptr;
    }
    if (className == QLatin1String("velmora::ui::Notification")) {
        return new QAccessibleWidget(qobject_cast<QWidget*>(object), QAccessible::Notification);
    }
    if (className == QLatin1String("velmora::ui::SpeechBar")) {
        return new SpeechBarAccessible(qobject_cast<QWidget*>(object));
    }
    return nullptr;
}
#endif

}  // namespace

Announcer::Announcer(QWidget* window) : QObject(window), window_(window)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Installing a factory twice would ask it twice; removing it first makes the
    // call idempotent for every window that announces.
    QAccessible::removeFactory(notificationAccessible);
    QAccessible::installFactory(notificationAccessible);
    // After the factory that gives it its role, so not among the member initializers.
    auto* bar = new SpeechBar(window);
    notification_ = new Notification(bar);  // NOLINT(cppcoreguidelines-prefer-member-initializer)
    connect(qApp, &QApplication::focusChanged, this, &Announcer::focusChanged);
#endif
}

// A choice arrives once the menus have closed and given the focus back, within the
// same event; the screen reader asks about the focused field only later, when this
// program answers it from the event loop. So the description is set at once when
// the focus is back in a field, and only otherwise (a menu still has it) once the
// event loop has settled it.
void Announcer::afterFocusReturns(const QString& sentence)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QTimer::singleShot(0, this, [this, sentence] { now(sentence); });
#else
    QWidget* focus = window_->focusWidget();
    const bool inField = focus != nullptr && QApplication::activePopupWidget() == nullptr
                         && qobject_cast<QMenuBar*>(focus) == nullptr;
    if (inField) {
        describeFocus(sentence);
        emit announced(sentence);
        return;
    }
    QTimer::singleShot(0, this, [this, sentence] {
        describeFocus(sentence);
        emit announced(sentence);
    });
#endif
}

void Announcer::now(const QString& sentence)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window_, sentence);
    QAccessible::updateAccessibility(&event);
#else
    // The screen reader reads a notification's text once this program answers it,
    // after the event loop's turn: a second notification in the same turn would
    // replace the first before anything read it, and the last would be read once for
    // each. So the sentences of one turn are shown together, in order, once.
    if (pending_.isEmpty()) {
        QTimer::singleShot(0, this, [this] { notification_->show(std::exchange(pending_, {})); });
    }
    pending_ = joinedSentences(pending_, sentence);
#endif
    emit announced(sentence);
}

void Announcer::describeFocus(const QString& sentence)
{
    QWidget* focus = window_->focusWidget();
    if (focus == nullptr) {
        // The focus is in no field of this window: nothing will read a description.
        now(sentence);
        return;
    }
    if (focus != carrier_) {
        restore();
        carrier_ = focus;
        carrierDescription_ = focus->accessibleDescription();
    }
    focus->setAccessibleDescription(sentence);
}

void Announcer::withdraw()
{
    restore();
}

void Announcer::restore()
{
    if (carrier_ != nullptr) {
        carrier_->setAccessibleDescription(carrierDescription_);
    }
    carrier_ = nullptr;
    carrierDescription_.clear();
}

// Wherever the focus goes: to another widget, or to nothing when the window is
// hidden (About hides it) or loses the activation. Coming back to the field later
// is no reason to hear the sentence again.
void Announcer::focusChanged(QWidget* old, QWidget* /*now*/)
{
    if (old != nullptr && old == carrier_) {
        restore();
    }
}

}  // namespace velmora::ui

#include "announcer.moc"
