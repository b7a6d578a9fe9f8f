/*
 * Chooses the rendering by device pixel ratio at construction, on each show and on a change of
 * screen, all through showRendering().
 */
#include "ui/pictures/picture_label.h"

#include <utility>

#include <QScreen>
#include <QWindow>

#include "ui/pictures/pictures.h"

namespace velmora::ui {

PictureLabel::PictureLabel(QString path, QWidget* parent) : QLabel(parent), path_(std::move(path))
{
    showRendering();
}

void PictureLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    // The window exists now, on the screen it opened on.
    if (QWindow* handle = window()->windowHandle()) {
        // Qt::UniqueConnection keeps repeated shows from adding duplicate connections; it works
        // with a member function, not with a lambda.
        connect(handle, &QWindow::screenChanged, this, &PictureLabel::showRendering, Qt::UniqueConnection);
    }
    showRendering();
}

void PictureLabel::showRendering()
{
    const QPixmap rendering = pictureFor(path_, devicePixelRatioF());
    if (pixmap().cacheKey() != rendering.cacheKey()) {
        setPixmap(rendering);
    }
    adjustSize();
}

}  // namespace velmora::ui
