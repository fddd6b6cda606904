#include "link_opener.h"

#include <QDesktopServices>
#include <QString>

bool DesktopLinkOpener::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

QUrl WebAddressToOpen(const std::string& text) {
    const QUrl url(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QUrl::StrictMode);
    const QString scheme = url.scheme();  // QUrl keeps schemes in lower case
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty()) {
        return {};
    }
    return url;
}
