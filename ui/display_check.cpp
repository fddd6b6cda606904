#include "display_check.h"

#include <unistd.h>

#include <cstdio>

#include <QtGlobal>

namespace {

bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

QtMessageHandler g_previousHandler = nullptr;

// While the application objects start, a fatal message means that no window
// system could be reached (a named display that does not answer): say so in the
// program's own words rather than abort. Other messages pass on.
void StartMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", kNoDisplayMessage);
        std::fflush(stderr);
        ::_exit(1);
    }
    // The window system's own complaint about the display comes before the fatal
    // message; it only repeats what the program's line says.
    if (message.contains(QLatin1String("could not connect to display"))) return;
    if (g_previousHandler != nullptr) g_previousHandler(type, context, message);
}

}  // namespace

bool DisplayNamed(const char* display, const char* waylandDisplay, const char* qpaPlatform) {
    return IsSet(display) || IsSet(waylandDisplay) || IsSet(qpaPlatform);
}

void ReportMissingDisplayOnStart(bool starting) {
    if (starting) {
        g_previousHandler = qInstallMessageHandler(StartMessageHandler);
    } else {
        qInstallMessageHandler(g_previousHandler);
        g_previousHandler = nullptr;
    }
}
