#include "reporting_link_opener.h"

#include <QString>

#include "message_box.h"
#include "window_language.h"

bool ReportingLinkOpener::OpenUrl(const QUrl& url) {
    if (m_opener.OpenUrl(url)) return true;
    CMessageBox::Critical(m_pParent, WindowText("Fehler"),
                          WindowText("Die Seite\n\n'%1'\n\nkonnte nicht geöffnet werden: "
                                     "Es ließ sich kein Webbrowser starten.")
                              .arg(url.toString()));
    return false;
}
