#pragma once
// What the main window's speech tests share: the sentence of (307) Benediction at
// Circle Level 20 and Casts 3, those entries as a player types them, a field's
// description as a screen reader reads it, and the About window once opened.

#include <QString>
#include <QtGlobal>

class QLineEdit;
class QWidget;

namespace velmora::ui {
class frmAbout;
}

// Before Qt 6.8 a sentence is carried by the focused field's description or by a
// notification shown for a moment; from 6.8 on it is an announcement event, which
// the offscreen platform does not deliver.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#define SKIP_WITH_ANNOUNCEMENTS() QSKIP("Qt announces with QAccessibleAnnouncementEvent")
#else
#define SKIP_WITH_ANNOUNCEMENTS()
#endif

namespace velmora::test {

inline const QString kBenediction =
    QStringLiteral("(307) Benediction: mana 12, 19 minutes a cast, 12 casts in 4 hours, 58 minutes in all");

// The widget's description, as a screen reader reads it.
[[nodiscard]] QString description(QWidget* widget);
// Circle Level 20 and Casts 3, as a player types them, with the focus left in Casts.
QLineEdit* castsFocusedAt20And3(QWidget& window);
// The About window, once it has been opened; none before.
[[nodiscard]] ui::frmAbout* openAbout(const QWidget& window);

}  // namespace velmora::test
