/*
 * Supplies icons by command or resource id and makes the disabled look of an icon paler. A
 * command's picture comes from the desktop theme when it has one, with the program's own picture
 * as the fallback. Those own pictures are read from Qt resource paths, so the resources must be
 * registered before an icon is drawn.
 */
#include "resources/icons.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "resources/commandids.h"

namespace {

struct TCommandPicture {
    int id;
    const char* themeName;  // null: the theme has no such picture
    const char* ownPicture;
};

const TCommandPicture kPictures[] = {
    {CM_FILENEW, "document-new", ":/icons/new.svg"},
    {CM_FILEOPEN, "document-open", ":/icons/open.svg"},
    {CM_FILESAVE, "document-save", ":/icons/save.svg"},
    {CM_FILESAVEAS, "document-save-as", ":/icons/saveas.svg"},
    {CM_FILEPRINT, "document-print", ":/icons/print.svg"},
    {CM_EDITUNDO, "edit-undo", ":/icons/undo.svg"},
    {CM_EDITCUT, "edit-cut", ":/icons/cut.svg"},
    {CM_EDITCOPY, "edit-copy", ":/icons/copy.svg"},
    {CM_EDITPASTE, "edit-paste", ":/icons/paste.svg"},
    {CM_EDITFIND, "edit-find", ":/icons/find.svg"},
    {CM_EDITREPLACE, "edit-find-replace", ":/icons/replace.svg"},
    {CM_EDITFINDNEXT, nullptr, ":/icons/findnext.svg"},
    {CM_TOGGLEHINT, nullptr, ":/icons/hints.svg"},
    {CM_TOGGLEBAR, nullptr, ":/icons/toolbarpos.svg"},
};

} // namespace

QIcon CommandIcon(int id)
{
    for (const TCommandPicture& picture : kPictures) {
        if (picture.id != id)
            continue;
        const QIcon own(QString::fromLatin1(picture.ownPicture));
        if (picture.themeName == nullptr)
            return own;
        return QIcon::fromTheme(QString::fromLatin1(picture.themeName), own);
    }
    // An id outside the table yields a null icon, which GreyedWhenDisabled hands back unchanged.
    return QIcon();
}

QIcon GreyedWhenDisabled(const QIcon& icon, const QStyle& style)
{
    if (icon.isNull())
        return icon;
    QIcon greyed;
    QStyleOption option;
    option.palette = QApplication::palette();
    // Sizes for the bar's 20 pixels at scales up to 2.5.
    for (const int side : {16, 20, 24, 32, 40, 50}) {
        // The device pixel ratio of 1.0 keeps the pixmap to at most side real pixels, whatever the
        // screen's scale.
        const QPixmap normal = icon.pixmap(QSize(side, side), 1.0);
        greyed.addPixmap(normal, QIcon::Normal);
        greyed.addPixmap(icon.pixmap(QSize(side, side), 1.0, QIcon::Active), QIcon::Active);
        const QPixmap disabled = style.generatedIconPixmap(QIcon::Disabled, normal, &option);
        QPixmap faded(disabled.size());
        // A new pixmap holds undefined pixels; clearing it first leaves just the picture drawn at
        // 30 percent opacity.
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.3);
        painter.drawPixmap(0, 0, disabled);
        // Painting on faded must end before the icon takes it.
        painter.end();
        greyed.addPixmap(faded, QIcon::Disabled);
    }
    return greyed;
}

QIcon ResourceIcon(int id)
{
    if (id == IDI_DOCUMENT)
        return QIcon(QStringLiteral(":/icons/document.svg"));
    return QIcon(QString::fromLatin1(kFrameIconPath));
}

void InitResources()
{
    // Resources linked in from a static library need this explicit registration, and the macro
    // must be used outside any namespace.
    Q_INIT_RESOURCE(telk);
}
