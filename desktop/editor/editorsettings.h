#ifndef TELK_SHELL_EDITORSETTINGS_H
#define TELK_SHELL_EDITORSETTINGS_H

#include <QObject>

#include "desktop/platform/commands.h"

class QWidget;

// What the editor adds to the plain text box, each switched on or off in
// the View menu and kept between starts (the "Editor" group of the
// program's settings), and the zoom of every text view.
class TEditorSettings : public QObject, public TCommandTarget {
    Q_OBJECT

public:
    // TabMarks: a tab drawn as a mark, not as a blank. DebugWordMark: the
    // debugger's next word is its one strong mark, a selection left on
    // another word an outline. SourceStepping: the debugger marks the source
    // line of the next instruction in its document.
    enum TFeature {
        LineNumbers,
        LiveMarks,
        ColumnGuides,
        FieldColours,
        FieldTab,
        TabMarks,
        DebugWordMark,
        SourceStepping,
        kFeatureCount
    };

    // The one instance, read from the settings on first use.
    static TEditorSettings& Instance();

    bool IsOn(TFeature feature) const { return on_[feature]; }
    void SetOn(TFeature feature, bool on);

    // The zoom of the text views in percent, 50 to 400.
    int Zoom() const { return zoom_; }
    void SetZoom(int percent);
    // One step larger or smaller (by 10 percent of 100), and back to 100.
    void ZoomIn();
    void ZoomOut();
    void ZoomReset() { SetZoom(100); }

    // The pace of the debugger's Animate in steps per second, kept from
    // one debugger to the next; 0 before any was chosen.
    int AnimatePace() const { return animatePace_; }
    void SetAnimatePace(int stepsPerSecond);

    // The View menu's switches: each toggles its feature; marked while on.
    bool ProcessCommand(int id) override;
    bool EnableCommand(TCommandEnabler& enabler) override;

    enum { kMinZoom = 50, kMaxZoom = 400, kZoomStep = 10 };

signals:
    void changed();
    void zoomChanged(int percent);

private:
    TEditorSettings();
    void Store(const char* key, const QVariant& value) const;

    bool on_[kFeatureCount];
    int zoom_ = 100;
    int animatePace_ = 0;
};

// Makes the actions of the editor's View commands: the switches checkable,
// Next Error on F8 and Previous Error on Shift+F8 wherever in window the
// focus is.
void CreateEditorCommands(TCommandRouter& router, QWidget* window);

#endif
