#pragma once
// A borderless picture that stays sharp on any screen: it shows the rendering of
// its picture made for the device pixel ratio of the screen its window is on
// (pictureFor), at the designed size in device-independent pixels, and takes the
// right one again when its window moves to a screen with another ratio.

#include <QLabel>
#include <QString>

namespace velmora::ui {

class PictureLabel : public QLabel {
    Q_OBJECT

public:
    // `path` is the picture at its designed size, such as ":/velmora/about.png".
    PictureLabel(QString path, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showRendering();

    QString path_;
};

}  // namespace velmora::ui
