#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dib.h"

// What the rotation needs of the picture strip: its bitmap, its click address and
// a repaint.
class BannerStrip {
public:
    virtual ~BannerStrip() = default;
    // Replaces the bitmap on show; the old one is freed here. Null leaves the strip
    // without a picture (its plain look).
    virtual void SetDib(std::unique_ptr<_TDIB> dib) = 0;
    // The web address that a click on the strip opens.
    virtual void SetLink(const std::string& link) = 0;
    // Asks for the whole strip to be painted again, background first.
    virtual void Repaint() = 0;
};

// The tooltip over the strip.
class BannerToolTip {
public:
    virtual ~BannerToolTip() = default;
    virtual void SetToolTipText(const std::string& text) = 0;
};

// The banner timer: one shot at a time; each tick stops it and sets it again.
class BannerTimer {
public:
    virtual ~BannerTimer() = default;
    virtual void Start(int milliseconds) = 0;
    virtual void Stop() = 0;
};

// Where the next banner is drawn from: non-negative numbers, as the C library's
// rand() gives them.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int Next() = 0;
};

// The C library's generator, seeded by whoever starts the program (srand).
class CLibraryRandom : public RandomSource {
public:
    int Next() override;
};

// The banner list and its rotation on the strip. The list is read once; from
// then on each timer tick shows a banner drawn at random and sets the timer for
// that banner's display time, so banners change for as long as the program runs.
class CBannerRotation {
public:
    // The first banner of the list is shown this long after loading.
    static constexpr int kFirstTickMilliseconds = 3000;

    // `programDir` holds the list file and the images (see CProgramEnv).
    CBannerRotation(BannerStrip& strip, BannerToolTip& toolTip, BannerTimer& timer, RandomSource& random,
                    std::string programDir);

    // Reads the list beside the program and, when it has at least one accepted
    // line, starts the timer for the first tick. Without a readable list nothing
    // rotates and nothing is reported.
    void LoadBannerList();

    // One tick of the timer: stops it and shows a random banner.
    void OnTimer();

    // Draws a banner and, if its image file exists, shows its picture (or none, when
    // the file does not decode), address and tooltip; a missing file leaves the
    // previous banner as it is. Then sets the timer for the drawn banner's display
    // time (see BannerDisplayTime), unless the list has a single banner, which then
    // stays for good.
    void ShowRandomBanner();

    // The accepted lines of the list, in file order.
    const std::vector<std::string>& Banners() const { return m_arrBanners; }

private:
    BannerStrip& m_strip;
    BannerToolTip& m_toolTip;
    BannerTimer& m_timer;
    RandomSource& m_random;
    std::string m_strProgramDir;
    std::vector<std::string> m_arrBanners;
};
