#include "resources/icons.h"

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
    return QIcon();
}

QIcon ResourceIcon(int id)
{
    if (id == IDI_DOCUMENT)
        return QIcon(QStringLiteral(":/icons/document.svg"));
    return QIcon(QString::fromLatin1(kFrameIconPath));
}

void InitResources()
{
    Q_INIT_RESOURCE(telk);
}
