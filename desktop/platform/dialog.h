#ifndef TELK_PLATFORM_DIALOG_H
#define TELK_PLATFORM_DIALOG_H

#include <QDialog>
#include <QFont>
#include <QMap>

#include "desktop/platform/dialogtemplate.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class TEditControl;

// A dialog built from a TDialogTemplate. Its controls are made from the
// template the first time one is asked for or the dialog is shown, and are
// found by id. A derived dialog binds a control object of its own class to
// an id in its constructor (Bind), fills the controls in SetupWindow, which
// runs once just before the dialog is first shown, and checks the user's
// entries in CanClose, which OK (id 1) asks before closing. Cancel (id 2),
// Escape and the window's close button close with IdCancel, asking nothing.
//
// Run it modally as a stack object: `TMyDlg dlg(parent); if (dlg.Execute() == TDialog::IdOk) ...`.
// Execute goes through RunModal, so a test can answer it (TNextAnswer::Dialog).
class TDialog : public QDialog {
    Q_OBJECT

public:
    enum { IdOk = 1, IdCancel = 2 };

    TDialog(QWidget* parent, const TDialogTemplate& dialogTemplate);

    // Runs the dialog modally; IdOk, IdCancel or the id given to CloseWindow.
    int Execute();

    // The control with this id, made from the template; null if there is none.
    QWidget* Control(int id);
    QPushButton* Button(int id);
    QCheckBox* CheckBox(int id);
    QRadioButton* RadioButton(int id);
    QLineEdit* LineEdit(int id);
    TEditControl* Edit(int id);
    QListWidget* ListBox(int id);
    QLabel* Static(int id);
    QSlider* Slider(int id);

    // Uses widget for the control id of the template (its place, size, text
    // and styles are applied when the controls are made). Call before the
    // controls are made, i.e. in the constructor.
    void Bind(int id, QWidget* widget);

    // The OK button: closes with IdOk when CanClose agrees.
    void CmOk();
    // The Cancel button: closes with IdCancel.
    void CmCancel();
    // Closes the dialog with result.
    void CloseWindow(int result);

    QFont DialogFont() const { return font_; }
    // Dialog units to pixels with this dialog's font.
    int UnitsToPixelsX(int units) const;
    int UnitsToPixelsY(int units) const;

    // Makes control larger than its template by extra (a zoomed view that
    // must show all its text). The controls right of it or below it move
    // along, and the dialog's smallest size grows by as much, so no later
    // resize undoes it. QSize() takes the growth back.
    //
    // A resizable dialog never grows past the room its screen gives it:
    // the control then grows only as far as that room allows, and where
    // even the template is larger than the room, the controls that grow
    // with the dialog give up what is lacking and the rest move along, so
    // that every button stays on the screen. A multi-line view held
    // smaller than it asks for this way scrolls.
    void GrowControl(QWidget* control, QSize extra);
    // The growth GrowControl gave, as far as the screen let it.
    QSize Growth() const { return growth_; }
    // The largest size of the dialog, without its frame, that the available
    // area of the screen it opens on holds.
    QSize ScreenRoom() const;

    void reject() override;
    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Once shown, with its frame known, a resizable dialog is fitted to its
    // screen: no larger than its room, and moved wholly onto it.
    void showEvent(QShowEvent* event) override;

protected:
    // Fills the controls; runs once, before the dialog is first shown.
    virtual void SetupWindow() {}
    // Asked by OK; false keeps the dialog open.
    virtual bool CanClose() { return true; }

private:
    void MakeControls();
    QWidget* MakeControl(const TControlTemplate& control);
    void ApplyTemplate(QWidget* widget, const TControlTemplate& control);
    void PlaceDialog();
    // Places every control for the dialog's present size.
    void LayOutControls();
    // The template's size, and with the grown control's growth.
    QSize TemplateSize() const;
    QSize BaseSize() const;
    // Gives the grown control the growth asked for, as far as the room
    // lets it, and the dialog its smallest size.
    void ApplyGrowth();
    // Moves the dialog, frame and all, onto the available area of its screen.
    void KeepOnScreen();

    const TDialogTemplate& template_;
    QFont font_;
    int baseX_;
    int baseY_;
    bool made_ = false;
    bool setUp_ = false;
    QMap<int, QWidget*> bound_;
    QMap<int, QWidget*> controls_;
    // Each made control with its template, in template order.
    QList<QPair<QWidget*, const TControlTemplate*>> placed_;
    // The one control grown beyond its template, and by how much.
    QWidget* grown_ = nullptr;
    QSize growth_;
    // The growth asked for, before the room cut it.
    QSize wantedGrowth_{0, 0};
};

// The font a dialog template names: the system's dialog font for
// "MS Sans Serif", else the face with a fixed-pitch hint.
QFont TemplateFont(const char* face, int points);

#endif
