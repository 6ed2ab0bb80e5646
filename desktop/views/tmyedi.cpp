#include "desktop/views/tmyedi.h"

#include <QByteArray>
#include <QStringDecoder>

#include <cstring>
#include <string>

#include "core/util/mylistln.h"
#include "core/text/pagelayout.h"

namespace {

// The length of the longest start of bytes that fits into size - 1 bytes
// without cutting a UTF-8 sequence.
int FittingLength(const QByteArray& bytes, int size)
{
    int length = static_cast<int>(bytes.size());
    if (length < size)
        return length;
    length = size - 1;
    while (length > 0 && (static_cast<unsigned char>(bytes[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

QString DecodeLine(const char* text)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString line = utf8(QByteArrayView(text));
    return utf8.hasError() ? QString::fromLatin1(text) : line;
}

} // namespace

TMyEdit::TMyEdit(QWidget* parent) : TEditControl(parent)
{
    editname[0] = '\0';
    setReadOnly(true);
    // 80 stops, one every four dialog units: one average character apart.
    SetTabStops(4);
}

void TMyEdit::SetEditName(const QString& name)
{
    // A name with a path too long for editname gives way from the path's
    // start, as a page header does, so that the file name stays; any other
    // name is cut at its end.
    std::string kept = name.toStdString();
    const bool hasPath = name.contains(QLatin1Char('/'));
    for (int room = kEditNameSize - 1; hasPath && kept.size() >= size_t(kEditNameSize) && room > 0; --room)
        kept = FittedHeaderName(name.toStdString(), room);
    const QByteArray bytes = QByteArray::fromStdString(kept);
    const int length = FittingLength(bytes, kEditNameSize);
    std::memcpy(editname, bytes.constData(), static_cast<size_t>(length));
    editname[length] = '\0';
}

void TMyEdit::DrainOutputLines(TList<char*>& lines)
{
    lines.Head();
    while (lines.Length() != 0) {
        Insert(DecodeLine(lines.Retrieve()));
        lines.Remove();
    }
}
