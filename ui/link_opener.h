#pragma once

#include <string>

#include <QUrl>

// Hands a web address to the user's browser. The link opens through this seam so
// that tests can watch what would be opened without starting a browser.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // True when the desktop accepted the address.
    virtual bool OpenUrl(const QUrl& url) = 0;
};

// The desktop's own handler for web addresses (no shell is involved).
class DesktopLinkOpener : public LinkOpener {
public:
    bool OpenUrl(const QUrl& url) override;
};

// The address as a web address that may be opened: an absolute http or https
// address with a host. Anything else (file:, javascript:, a bare word, a program
// path) gives an empty URL, so configurable text can never start a program.
QUrl WebAddressToOpen(const std::string& text);
