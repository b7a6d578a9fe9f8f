#include "ui/pictures/lazy_icon.h"

#include <optional>
#include <utility>

#include <QFile>
#include <QIconEngine>

#include "ui/pictures/pictures.h"

namespace velmora::ui {
namespace {

class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(QString path) : path_(std::move(path)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return loaded().pixmap(size, scale, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().availableSizes(mode, state);
    }

    // Whether there is a picture at all needs no decoding.
    bool isNull() override { return icon_ ? icon_->isNull() : !QFile::exists(path_); }

    [[nodiscard]] QIconEngine* clone() const override { return new LazyIconEngine(path_); }

    [[nodiscard]] QString key() const override { return QStringLiteral("velmora-lazy"); }

private:
    const QIcon& loaded()
    {
        if (!icon_) {
            // Every rendering, so that a window system showing the icon larger, or
            // on a screen with more device pixels, takes a sharp one.
            icon_.emplace();
            for (const QString& rendering : picturePaths(path_)) {
                icon_->addFile(rendering);
            }
        }
        return *icon_;
    }

    QString path_;
    std::optional<QIcon> icon_;
};

}  // namespace

QIcon lazyIcon(const QString& path)
{
    return QIcon(new LazyIconEngine(path));
}

}  // namespace velmora::ui
