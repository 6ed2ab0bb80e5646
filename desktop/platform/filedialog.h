#ifndef TELK_PLATFORM_FILEDIALOG_H
#define TELK_PLATFORM_FILEDIALOG_H

#include <QString>

class QWidget;

// The file dialogs. A filter list names pairs of description and pattern,
// each followed by "|": "TELK Machine(*.TLK)|*.TLK|All Files (*.*)|*.*|";
// the first pair is offered first. A pattern matches its extension in any
// case. A queued answer (TNextAnswer::File) is taken instead of asking.

// Asks for one existing file to open, starting in folder when one is given;
// empty when the user cancelled.
QString OpenFileName(QWidget* owner, const QString& filterList, const QString& folder = QString());

// Asks for the name to save under, starting with startName; empty when the
// user cancelled. A name typed without an extension keeps none.
QString SaveFileName(QWidget* owner, const QString& filterList, const QString& startName);

// As SaveFileName, offering the filter at index filter (0 for the first
// pair) first; afterwards filter holds the index of the filter chosen.
QString SaveFileNameWithFilter(QWidget* owner, const QString& filterList, const QString& startName,
                               int& filter);

// The filter list as the dialog shows it: "TELK Machine(*.TLK) (*.TLK *.tlk)"
// entries; "*.*" becomes "*", every file, names without a dot included.
QStringList DialogFilters(const QString& filterList);

#endif
