#pragma once

#include <string>

#include <QTimer>

#include "banner_rotation.h"

// The tooltip over the banner strip: one text for the strip's rectangle, which
// the dialog shows while the pointer rests there. The rotation changes the text
// with every banner.
class CBannerToolTip final : public BannerToolTip {
public:
    void SetToolTipText(const std::string& text) override { m_strText = text; }
    const std::string& Text() const { return m_strText; }

private:
    std::string m_strText;
};

// The banner timer as a one-shot Qt timer of the dialog.
class CBannerTimer final : public BannerTimer {
public:
    explicit CBannerTimer(QTimer& timer) : m_timer(timer) { m_timer.setSingleShot(true); }
    void Start(int milliseconds) override { m_timer.start(milliseconds); }
    void Stop() override { m_timer.stop(); }

private:
    QTimer& m_timer;
};
