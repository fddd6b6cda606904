#pragma once

#include <memory>
#include <string>

#include <QLabel>

#include "banner_rotation.h"
#include "dib.h"
#include "link_config.h"

// The banner strip: a sunken frame showing one bitmap stretched over a client
// area of exactly 79 x 550 pixels, and the web address that belongs to that
// banner. Without a bitmap it is a plain label reading "Static". The strip takes
// no mouse input: clicks and the pointer go to the dialog beneath, which opens
// the banner's address.
class CPicStatic : public QLabel, public BannerStrip {
    Q_OBJECT

public:
    // The picture always fills this area of the client, whatever its own size
    // and the strip's.
    static constexpr int kPictureWidth = 79;
    static constexpr int kPictureHeight = 550;
    static constexpr int kFrameWidth = 2;
    // Until the first banner is shown the strip leads to the brand's home page.
    static constexpr const char* kHomePage = kHomepageUrl;

    explicit CPicStatic(QWidget* parent = nullptr);

    // BannerStrip: the rotation swaps the bitmap (the old one is freed here) and
    // the address, then asks for a repaint.
    void SetDib(std::unique_ptr<_TDIB> dib) override;
    void SetLink(const std::string& link) override;
    void Repaint() override;

    std::string m_strLink = kHomePage;
    std::unique_ptr<_TDIB> m_pDib;  // the bitmap on show, owned; null shows the label

protected:
    void paintEvent(QPaintEvent* event) override;
};
