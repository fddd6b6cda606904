#pragma once

#include <QString>

class CLohmiraDlg;

// What the user asked for on the command line.
struct LohmiraOptions {
    // When set: start as usual, write a picture of the window to this PNG file
    // once the start-up is done, and end without saving the inputs.
    QString screenshotPath;
};

// Ends every box open over the main dialog (a message, the About box), then the
// dialog itself, the regular way: the inputs are saved unless the start was
// abandoned. This is how the program answers a request to end (SIGTERM).
void CloseAllDialogs(CLohmiraDlg& dlg);

// The program: runs the calculator's window until it is closed.
class CLohmiraApp {
public:
    explicit CLohmiraApp(LohmiraOptions options = {}) : m_options(std::move(options)) {}

    // Runs the main dialog modally. Returns false: the program ends with the
    // dialog; ExitCode() says how.
    bool InitInstance();

    // 0 after a regular run; 1 when the window could not start, the picture
    // could not be written, or the inputs the user changed could not be saved.
    int ExitCode() const { return m_nExitCode; }

private:
    void ScheduleScreenshot(CLohmiraDlg& dlg);

    LohmiraOptions m_options;
    CLohmiraDlg* m_pMainWnd = nullptr;
    int m_nExitCode = 0;
};
