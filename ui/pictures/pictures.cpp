#include "ui/pictures/pictures.h"

#include <cmath>

#include <QFile>
#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares the resource's initialiser in the enclosing namespace,
// which has to be the global one.
static void initVelmoraResource()
{
    Q_INIT_RESOURCE(velmora);
}

namespace velmora::ui {
namespace {

// "about.png" at scale 2 is "about@2x.png".
QString scaledPath(const QString& path, int scale)
{
    if (scale == 1) {
        return path;
    }
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

}  // namespace

void registerPictures()
{
    initVelmoraResource();
}

QPixmap pictureFor(const QString& path, qreal ratio)
{
    int scale = qBound(1, static_cast<int>(std::ceil(ratio - 0.01)), kLargestPictureScale);
    while (scale > 1 && !QFile::exists(scaledPath(path, scale))) {
        --scale;
    }
    QPixmap picture(scaledPath(path, scale));
    picture.setDevicePixelRatio(scale);
    return picture;
}

QList<QString> picturePaths(const QString& path)
{
    QList<QString> paths;
    for (int scale = 1; scale <= kLargestPictureScale; ++scale) {
        if (QFile::exists(scaledPath(path, scale))) {
            paths << scaledPath(path, scale);
        }
    }
    return paths;
}

}  // namespace velmora::ui
