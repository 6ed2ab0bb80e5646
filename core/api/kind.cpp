/*
 * Decides a document's kind from its file name alone, without looking at the content.
 * DocumentKindOf cuts out the extension and compares it through SameLetters; whatever matches no
 * known extension is Other.
 */
#include "core/api/telk.h"

namespace telk {

namespace {

bool SameLetters(const std::string& text, const char* lower)
{
    // Only text is folded, and only A to Z, so lower must already be in small letters.
    size_t k = 0;
    for (; k < text.size() && lower[k]; ++k) {
        const char c = text[k] >= 'A' && text[k] <= 'Z' ? static_cast<char>(text[k] - 'A' + 'a') : text[k];
        if (c != lower[k])
            return false;
    }
    // Both must end together: "as" and "asmx" each fail here against "asm".
    return k == text.size() && lower[k] == '\0';
}

} // namespace

DocumentKind DocumentKindOf(const std::string& fileName, DocumentKind untitled)
{
    if (fileName.empty())
        return untitled;
    // The directories go first, or the dot in "a.tlk/prog" would count as an extension.
    const size_t slash = fileName.rfind('/');
    const std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return DocumentKind::Other;
    const std::string extension = name.substr(dot + 1);
    if (SameLetters(extension, "asm"))
        return DocumentKind::Assembly;
    if (SameLetters(extension, "tlk"))
        return DocumentKind::MachineCode;
    if (SameLetters(extension, "dat"))
        return DocumentKind::DataSet;
    return DocumentKind::Other;
}

} // namespace telk
