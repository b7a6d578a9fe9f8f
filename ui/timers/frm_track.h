#pragma once
// frmTrack, the small window that Ctrl+T opens after a result: which timers to
// start for the cast just computed (a reminder at the end of each cast, the end
// of all casts), a warning some minutes before each, and a label (a target or a
// character) so that the same spell on two targets gives two timers.
//
// The label field has the focus and Enter tracks, so Ctrl+T and Enter track the
// cast with a warning one minute before each end. A label that would not show as
// typed (velmora-calc's rule for --label) is not taken: the window stays, says
// why under the field, and gives the field the focus.
//
// One window serves every Ctrl+T: load() fills it in afresh for another cast, so
// that it is built while the program is idle and not between the key and its
// showing.

#include <QDialog>

#include "ui/timers/timer_keeper.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace velmora::ui {

class frmTrack : public QDialog {
    Q_OBJECT

public:
    // `request` holds the spell and its seconds; the window fills in the rest.
    frmTrack(const TrackRequest& request, QWidget* parent);

    // Fills the window in for `request` as the constructor does: an empty label,
    // the cast's timers chosen, one minute's warning each, no sound.
    void load(const TrackRequest& request);

    [[nodiscard]] TrackRequest request() const;

    void accept() override;
    void done(int result) override;

private:
    void createControls();

    TrackRequest request_;
    // The refusal was shown in this opening: the next one sizes the window anew.
    bool refitDue_ = false;
    QLabel* lblCast = nullptr;
    QLineEdit* txtLabel = nullptr;
    QLabel* lblLabelFault = nullptr;
    QCheckBox* chkRecast = nullptr;
    QSpinBox* spnRecastWarn = nullptr;
    QCheckBox* chkAllCasts = nullptr;
    QSpinBox* spnAllWarn = nullptr;
    QCheckBox* chkSound = nullptr;
};

}  // namespace velmora::ui
