#pragma once

// Whether a window can be opened at all: a display is named (DISPLAY or
// WAYLAND_DISPLAY) or a window-system plugin is chosen (QT_QPA_PLATFORM, such
// as "offscreen"). The values are the environment's (null when unset).
bool DisplayNamed(const char* display, const char* waylandDisplay, const char* qpaPlatform);

// The one line the program writes when it finds no display.
inline constexpr const char* kNoDisplayMessage =
    "lohmira: no display to open the window on; "
    "lohmira-calc computes without one, for example: "
    "lohmira-calc --compare --wage 45000 --severance 30000 --service-years 10 --birth 01.01.1960";

// Starts the Qt application objects with a display check: a display that is named
// but cannot be opened also ends the program with kNoDisplayMessage and status 1
// instead of an abort. Installed before the QApplication is made, removed after.
void ReportMissingDisplayOnStart(bool starting);
