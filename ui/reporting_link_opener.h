#pragma once

#include "link_opener.h"

class QWidget;

// Hands web addresses on to another opener and, when no web browser could be
// started for one, tells the user so in a message box over `parent`, with the
// address, so that a click on a link or a banner never passes in silence.
class ReportingLinkOpener final : public LinkOpener {
public:
    ReportingLinkOpener(LinkOpener& opener, QWidget* parent) : m_opener(opener), m_pParent(parent) {}
    bool OpenUrl(const QUrl& url) override;

private:
    LinkOpener& m_opener;
    QWidget* m_pParent;
};
