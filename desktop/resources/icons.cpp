#include "desktop/resources/icons.h"


#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

#include <iterator>

#include "desktop/resources/commandids.h"

namespace {

struct TCommandPicture {
    int id;
    const char* themeName;  // null: the theme has no such picture
    const char* ownPicture; // the name of our own picture
};

const TCommandPicture kPictures[] = {
    {CM_FILENEW, "document-new", "new"},
    {CM_FILEOPEN, "document-open", "open"},
    {CM_FILESAVE, "document-save", "save"},
    {CM_FILESAVEAS, "document-save-as", "saveas"},
    {CM_FILEPRINT, "document-print", "print"},
    {CM_EDITUNDO, "edit-undo", "undo"},
    {CM_EDITCUT, "edit-cut", "cut"},
    {CM_EDITCOPY, "edit-copy", "copy"},
    {CM_EDITPASTE, "edit-paste", "paste"},
    {CM_EDITFIND, "edit-find", "find"},
    {CM_EDITREPLACE, "edit-find-replace", "replace"},
    {CM_EDITFINDNEXT, nullptr, "findnext"},
    {CM_TOGGLEHINT, nullptr, "hints"},
    {CM_TOGGLEBAR, nullptr, "toolbarpos"},
};

// The sizes the build renders each picture in.
constexpr int kPictureSizes[] = {16, 24, 32, 48, 64};

// Draws engine's picture for rect at the painter's device pixel ratio, so a
// 2x screen gets the larger picture instead of a scaled-up small one.
void PaintAtDeviceRatio(QIconEngine& engine, QPainter* painter, const QRect& rect, QIcon::Mode mode,
                        QIcon::State state)
{
    const qreal ratio = painter->device()->devicePixelRatio();
    QPixmap picture = engine.pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, picture);
}

// One of our own pictures: the PNG file the build rendered of the size asked
// for is read when it is first drawn, so making the icons costs nothing at
// start.
class TPictureEngine : public QIconEngine {
public:
    explicit TPictureEngine(QString name) : name_(std::move(name)) {}

    QIconEngine* clone() const override { return new TPictureEngine(name_); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : kPictureSizes)
            sizes << QSize(size, size);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = FileSize(size);
        return QSize(side, side).boundedTo(size);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = FileSize(size);
        const QString key = QStringLiteral("telk-picture-%1-%2-%3").arg(name_).arg(side).arg(int(mode));
        QPixmap picture;
        if (QPixmapCache::find(key, &picture))
            return picture;
        QImageReader reader(QStringLiteral(":/icons/%1-%2.png").arg(name_).arg(side), "PNG");
        reader.setAutoDetectImageFormat(false);
        picture = QPixmap::fromImage(reader.read());
        if (picture.size() != size && !picture.isNull())
            picture = picture.scaled(size.boundedTo(picture.size()), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && qApp != nullptr) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        QPixmapCache::insert(key, picture);
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        PaintAtDeviceRatio(*this, painter, rect, mode, state);
    }

private:
    // The smallest rendered size that is at least the one asked for (the
    // largest when none is).
    static int FileSize(const QSize& size)
    {
        const int wanted = qMax(size.width(), size.height());
        for (const int side : kPictureSizes) {
            if (side >= wanted)
                return side;
        }
        return kPictureSizes[std::size(kPictureSizes) - 1];
    }

    QString name_;
};

QIcon OwnPicture(const char* name)
{
    return QIcon(new TPictureEngine(QString::fromLatin1(name)));
}

// A desktop session names its icon theme; without one Qt falls back to
// "hicolor", which holds programs' icons only, and searching it for command
// pictures costs time at start to find nothing.
bool DesktopHasIconTheme()
{
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != QLatin1String("hicolor");
}

// An icon whose disabled pictures are the style's disabled mode of its
// normal ones, faded further; each made when it is first drawn.
class TGreyedEngine : public QIconEngine {
public:
    TGreyedEngine(QIcon icon, const QStyle& style) : icon_(std::move(icon)), style_(style) {}

    QIconEngine* clone() const override { return new TGreyedEngine(icon_, style_); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State state) override
    {
        return icon_.availableSizes(QIcon::Normal, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State state) override
    {
        return icon_.actualSize(size, QIcon::Normal, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode != QIcon::Disabled)
            return icon_.pixmap(size, 1.0, mode, state);
        const QString key = QStringLiteral("telk-greyed-%1-%2x%3-%4")
                                .arg(icon_.cacheKey()).arg(size.width()).arg(size.height()).arg(int(state));
        QPixmap faded;
        if (QPixmapCache::find(key, &faded))
            return faded;
        QStyleOption option;
        option.palette = QApplication::palette();
        const QPixmap disabled =
            style_.generatedIconPixmap(QIcon::Disabled, icon_.pixmap(size, 1.0, QIcon::Normal, state), &option);
        faded = QPixmap(disabled.size());
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.3);
        painter.drawPixmap(0, 0, disabled);
        painter.end();
        QPixmapCache::insert(key, faded);
        return faded;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        PaintAtDeviceRatio(*this, painter, rect, mode, state);
    }

private:
    QIcon icon_;
    const QStyle& style_;
};

} // namespace

QIcon CommandIcon(int id)
{
    for (const TCommandPicture& picture : kPictures) {
        if (picture.id != id)
            continue;
        const QIcon own = OwnPicture(picture.ownPicture);
        if (picture.themeName == nullptr || !DesktopHasIconTheme())
            return own;
        return QIcon::fromTheme(QString::fromLatin1(picture.themeName), own);
    }
    return QIcon();
}

QIcon GreyedWhenDisabled(const QIcon& icon, const QStyle& style)
{
    if (icon.isNull())
        return icon;
    return QIcon(new TGreyedEngine(icon, style));
}

QIcon ResourceIcon(int id)
{
    return OwnPicture(id == IDI_DOCUMENT ? "document" : "telk");
}

void InitResources()
{
    Q_INIT_RESOURCE(telk);
    Q_INIT_RESOURCE(pictures);
}
