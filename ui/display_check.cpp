#include "display_check.h"

#include <unistd.h>

#include <cstdio>

#include <QList>
#include <QString>
#include <QtGlobal>

namespace {

bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

QtMessageHandler g_previousHandler = nullptr;

// What the window system said while starting, passed on once the start worked.
struct HeldMessage {
    QtMsgType type;
    QString message;
};
QList<HeldMessage>* g_heldMessages = nullptr;

// While the application objects start, a fatal message means that no window
// system could be reached (a named display that does not answer): say so in the
// program's own words rather than abort. Other messages pass on.
void StartMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", kNoDisplayMessage);
        std::fflush(stderr);
        ::_exit(1);
    }
    // The window system's complaints about the display come before the fatal
    // message and only repeat what the program's one line says: hold them back
    // until the start has worked.
    (void)context;
    if (g_heldMessages != nullptr) g_heldMessages->append({type, message});
}

}  // namespace

bool DisplayNamed(const char* display, const char* waylandDisplay, const char* qpaPlatform) {
    return IsSet(display) || IsSet(waylandDisplay) || IsSet(qpaPlatform);
}

void ReportMissingDisplayOnStart(bool starting) {
    if (starting) {
        g_heldMessages = new QList<HeldMessage>;
        g_previousHandler = qInstallMessageHandler(StartMessageHandler);
        return;
    }
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
    const QList<HeldMessage> held = *g_heldMessages;
    delete g_heldMessages;
    g_heldMessages = nullptr;
    for (const HeldMessage& message : held) {
        switch (message.type) {
        case QtDebugMsg: qDebug("%s", qPrintable(message.message)); break;
        case QtInfoMsg: qInfo("%s", qPrintable(message.message)); break;
        default: qWarning("%s", qPrintable(message.message)); break;
        }
    }
}
