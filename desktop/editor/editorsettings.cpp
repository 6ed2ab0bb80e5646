/*
 * Keeps the editor's switches, the zoom and the animation pace in one shared object backed by
 * QSettings. A single table ties each feature to its menu command and its stored key; loading,
 * storing, toggling, ticking and creating the menu actions go through it. A setter returns early
 * on an unchanged value, otherwise updates the member and writes it out before any signal, so a
 * slot that reads the settings back sees the new value.
 */
#include "desktop/editor/editorsettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QSettings>
#include <QWidget>

#include "desktop/resources/editorids.h"

namespace {

struct TFeatureRow {
    TEditorSettings::TFeature feature;
    int command;
    const char* key; // the settings key, also the action's object name after "View"
};

// Each feature needs a row: the constructor fills on_ from this table alone, and the array has no
// initialiser. Changing a key loses the choice stored under the old one.
const TFeatureRow kFeatures[] = {
    {TEditorSettings::LineNumbers, CM_VIEWLINENUMBERS, "LineNumbers"},
    {TEditorSettings::LiveMarks, CM_VIEWLIVEMARKS, "LiveMarks"},
    {TEditorSettings::ColumnGuides, CM_VIEWCOLUMNGUIDES, "ColumnGuides"},
    {TEditorSettings::FieldColours, CM_VIEWFIELDCOLOURS, "FieldColours"},
    {TEditorSettings::FieldTab, CM_VIEWFIELDTAB, "FieldTab"},
    {TEditorSettings::TabMarks, CM_VIEWTABMARKS, "TabMarks"},
    {TEditorSettings::DebugWordMark, CM_VIEWDEBUGWORDMARK, "DebugWordMark"},
    {TEditorSettings::SourceStepping, CM_VIEWSOURCESTEPPING, "SourceStepping"},
};

const char kGroup[] = "Editor";

const TFeatureRow* RowOfCommand(int id)
{
    for (const TFeatureRow& row : kFeatures)
        if (row.command == id)
            return &row;
    return nullptr;
}

// The program's settings; the names are the application's own, and an
// organisation is set when nobody set one.
QSettings ProgramSettings()
{
    // This must come before the QSettings object is made, since the default constructor takes its
    // storage location from the application's names.
    if (QCoreApplication::organizationName().isEmpty())
        QCoreApplication::setOrganizationName(QStringLiteral("TELK"));
    return QSettings();
}

} // namespace

TEditorSettings& TEditorSettings::Instance()
{
    // Created on first use and never deleted, so references to it stay valid until the process
    // ends.
    static TEditorSettings* settings = new TEditorSettings;
    return *settings;
}

TEditorSettings::TEditorSettings()
{
    QSettings stored = ProgramSettings();
    stored.beginGroup(QLatin1String(kGroup));
    // A key not stored yet counts as on.
    for (const TFeatureRow& row : kFeatures)
        on_[row.feature] = stored.value(QLatin1String(row.key), true).toBool();
    // A stored zoom is clamped like a new one: 1000 becomes 400, and text that is no number reads
    // as 0 and becomes 50.
    zoom_ = qBound<int>(kMinZoom, stored.value(QStringLiteral("Zoom"), 100).toInt(), kMaxZoom);
    animatePace_ = stored.value(QStringLiteral("AnimatePace"), 0).toInt();
}

void TEditorSettings::Store(const char* key, const QVariant& value) const
{
    QSettings stored = ProgramSettings();
    stored.beginGroup(QLatin1String(kGroup));
    stored.setValue(QLatin1String(key), value);
}

void TEditorSettings::SetOn(TFeature feature, bool on)
{
    if (on_[feature] == on)
        return;
    on_[feature] = on;
    for (const TFeatureRow& row : kFeatures)
        if (row.feature == feature)
            Store(row.key, on);
    emit changed();
}

void TEditorSettings::SetZoom(int percent)
{
    // Clamping comes before the comparison, so zooming in at 400 asks for 410, gets 400 again and
    // returns without a write or a signal.
    percent = qBound<int>(kMinZoom, percent, kMaxZoom);
    if (percent == zoom_)
        return;
    zoom_ = percent;
    Store("Zoom", percent);
    emit zoomChanged(percent);
}

// Unlike the zoom, the pace is neither clamped nor announced by a signal.
void TEditorSettings::SetAnimatePace(int stepsPerSecond)
{
    if (stepsPerSecond == animatePace_)
        return;
    animatePace_ = stepsPerSecond;
    Store("AnimatePace", stepsPerSecond);
}

void TEditorSettings::ZoomIn() { SetZoom(zoom_ + kZoomStep); }
void TEditorSettings::ZoomOut() { SetZoom(zoom_ - kZoomStep); }

bool TEditorSettings::ProcessCommand(int id)
{
    // An id outside the table gives null and the answer false; for one inside it, the current
    // state is inverted and SetOn stores and announces it.
    const TFeatureRow* row = RowOfCommand(id);
    if (row == nullptr)
        return false;
    SetOn(row->feature, !IsOn(row->feature));
    return true;
}

bool TEditorSettings::EnableCommand(TCommandEnabler& enabler)
{
    const TFeatureRow* row = RowOfCommand(enabler.GetId());
    if (row == nullptr)
        return false;
    enabler.SetCheck(IsOn(row->feature));
    return true;
}

void CreateEditorCommands(TCommandRouter& router, QWidget* window)
{
    for (const TFeatureRow& row : kFeatures) {
        QAction* action = router.Action(row.command);
        // A QAction that isn't checkable ignores being checked, so the switches need this to show
        // their state.
        action->setCheckable(true);
        action->setObjectName(QStringLiteral("View") + QLatin1String(row.key));
    }
    const struct {
        int id;
        const char* name;
        QKeySequence key;
    } keys[] = {{CM_NEXTERROR, "NextError", QKeySequence(Qt::Key_F8)},
                {CM_PREVERROR, "PreviousError", QKeySequence(Qt::SHIFT | Qt::Key_F8)}};
    for (const auto& entry : keys) {
        QAction* action = router.Action(entry.id);
        action->setObjectName(QLatin1String(entry.name));
        action->setShortcut(entry.key);
        action->setShortcutContext(Qt::WindowShortcut);
        // A window shortcut works only once its action belongs to a widget of that window.
        window->addAction(action);
    }
}
