// lohmira: the severance calculator's window.
#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QApplication>

#include "display_check.h"
#include "lohmira_app.h"
#include "toolkit_setup.h"
#include "window_language.h"

namespace {

constexpr const char* kUsage =
    "Usage: lohmira [--screenshot FILE.png]\n"
    "Opens the severance calculator's window.\n"
    "  --screenshot FILE.png  start as usual, write a picture of the window to FILE.png and end\n"
    "                         without saving the inputs\n";

// A standard error (or output) on a pipe whose reader has gone must not end the
// window: a write there fails with EPIPE and the program goes on. A handler that
// does nothing, not SIG_IGN, so that a web browser started from the window gets
// the usual SIGPIPE again.
void OnBrokenPipe(int) {}

void SurviveBrokenPipes() {
    struct sigaction action {};
    action.sa_handler = OnBrokenPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGPIPE, &action, nullptr);
}

// The help on standard output; when it cannot be written (a full disk, a closed
// output) standard error says so and the status is 2, as with the command-line tools.
int WriteHelp() {
    if (std::fputs(kUsage, stdout) >= 0 && std::fflush(stdout) == 0) return 0;
    std::fprintf(stderr, "lohmira: cannot write the help: %s\n", std::strerror(errno));
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    SurviveBrokenPipes();
    LohmiraOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            options.screenshotPath = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            return WriteHelp();
        } else {
            std::fprintf(stderr, "lohmira: unknown argument '%s'\n%s", argv[i], kUsage);
            return 2;
        }
    }

    if (!DisplayNamed(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                      std::getenv("QT_QPA_PLATFORM"))) {
        std::fprintf(stderr, "%s\n", kNoDisplayMessage);
        return 1;
    }
    ReportMissingDisplayOnStart(true);
    PrepareToolkitScaling();
    QApplication application(argc, argv);
    ReportMissingDisplayOnStart(false);
    // The toolkit's own texts (an input field's context menu) speak the window's
    // language: German from Qt's translations, English as Qt writes them.
    const Language language = UserLanguage();
    if (language == Language::German) InstallToolkitTranslations();
    InstallWindowTranslation(language);

    CLohmiraApp theApp(options);
    theApp.InitInstance();
    return theApp.ExitCode();
}
