#pragma once
// The message box a choice that cannot be computed opens (msgFailure): a warning
// with what went wrong and what to do, and an OK button.
//
// Its texts quote what the user typed, so they are plain text, never markup: a
// circle level typed as "<b>20</b>" is shown as typed, and an "<img>" with a huge
// size cannot make the box larger than the screen. Its warning sign is drawn
// from an SVG at the screen's device pixel ratio, sharp at any scale. Its OK
// button looks like the About window's: the same size, no icon, the same margin.
//
// It stays a QMessageBox with the Warning icon, so that the platform and
// assistive technology treat it as a warning; only the picture is its own.

#include <QMessageBox>

namespace velmora::ui {

class FailureBox : public QMessageBox {
    Q_OBJECT

public:
    explicit FailureBox(QWidget* parent);

    // What went wrong (`text`) and what to do (`informative`), both plain text.
    void setMessage(const QString& text, const QString& informative);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyLook();
};

// The warning sign at `ratio` device pixels per pixel, `size` pixels square.
[[nodiscard]] QPixmap warningPicture(int size, qreal ratio);

}  // namespace velmora::ui
