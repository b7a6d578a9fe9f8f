#pragma once
// The hints of a windowing system that needs no word beyond Qt's own: its task
// bar leaves a dialog that belongs to a main window out, and it activates a window
// that is shown.

#include "ui/platform/window_hints.h"

namespace velmora::ui::platform {

class NoWindowHints final : public WindowHints {
public:
    void skipTaskbar(QWidget* /*window*/) const override {}
    void takeKeyboard(QWidget* /*window*/) const override {}
    void showUntilExposed(QWidget* /*window*/) const override {}
};

}  // namespace velmora::ui::platform
