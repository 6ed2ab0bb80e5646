/*
 * Maps the columns of an assembly line, counted from 1, to fields and field names, and finds the
 * column where the next or previous field starts.
 */
#include "desktop/editor/fieldlayout.h"

#include "desktop/resources/strings.h"

namespace {

// Must stay in ascending order, as both searches below depend on it. The blank columns have no
// entry, so they are skipped.
constexpr int kFieldStarts[] = {1, 7, 11, 15, 16, 20};

} // namespace

TAsmField AsmFieldAt(int column)
{
    // The tests run upwards and each relies on those before it: column 8 fails the first two and
    // is Operation, while 10 is caught as Blank before the Address test. Columns below 1 count as
    // Label.
    if (column <= 4)
        return TAsmField::Label;
    if (column <= 6 || column == 10 || (column >= 17 && column <= 19))
        return TAsmField::Blank;
    if (column <= 9)
        return TAsmField::Operation;
    if (column <= 14)
        return TAsmField::Address;
    if (column == 15)
        return TAsmField::Sign;
    if (column == 16)
        return TAsmField::Number;
    return column <= 64 ? TAsmField::Remarks : TAsmField::Ignored;
}

QString AsmFieldName(TAsmField field)
{
    switch (field) {
    case TAsmField::Label: return QString::fromLatin1(FieldName::Label);
    case TAsmField::Blank: return QString::fromLatin1(FieldName::Blank);
    case TAsmField::Operation: return QString::fromLatin1(FieldName::Operation);
    case TAsmField::Address: return QString::fromLatin1(FieldName::Address);
    case TAsmField::Sign: return QString::fromLatin1(FieldName::Sign);
    case TAsmField::Number: return QString::fromLatin1(FieldName::Number);
    case TAsmField::Remarks: return QString::fromLatin1(FieldName::Remarks);
    case TAsmField::Ignored: return QString();
    }
    return QString();
}

int NextFieldStart(int column)
{
    // Strictly after the column: 7 gives 11, and 20 gives 0.
    for (const int start : kFieldStarts)
        if (start > column)
            return start;
    return 0;
}

int PreviousFieldStart(int column)
{
    int previous = 1;
    // The last start below the column wins: 12 gives 11, 11 gives 7, and 1 stays at 1.
    for (const int start : kFieldStarts)
        if (start < column)
            previous = start;
    return previous;
}
