#include "banner_rotation.h"

#include <cstdlib>
#include <utility>

#include "banner_list.h"
#include "jpeg_dib.h"
#include "program_env.h"

int CLibraryRandom::Next() { return std::rand(); }

CBannerRotation::CBannerRotation(BannerStrip& strip, BannerToolTip& toolTip, BannerTimer& timer,
                                 RandomSource& random, std::string programDir)
    : m_strip(strip),
      m_toolTip(toolTip),
      m_timer(timer),
      m_random(random),
      m_strProgramDir(std::move(programDir)) {}

void CBannerRotation::LoadBannerList() {
    const std::string path = m_strProgramDir + kBannerListName;
    if (!FileExists(path.c_str())) return;
    m_arrBanners = ReadBannerList(path);
    if (!m_arrBanners.empty()) m_timer.Start(kFirstTickMilliseconds);
}

void CBannerRotation::OnTimer() {
    m_timer.Stop();
    ShowRandomBanner();
}

void CBannerRotation::ShowRandomBanner() {
    if (m_arrBanners.empty()) return;
    // The same banner may be drawn twice in a row.
    const std::size_t index = static_cast<unsigned>(m_random.Next()) % m_arrBanners.size();
    const std::vector<std::string> fields = SplitBannerLine(m_arrBanners[index]);

    std::string imagePath = m_strProgramDir;
    AddBackslash(imagePath);
    imagePath += fields[kBannerImageField];
    if (FileExists(imagePath.c_str())) {
        // The old picture goes before the new one is decoded: at most one is held.
        m_strip.SetDib(nullptr);
        MemoryBlock block = LoadJpegDib(imagePath.c_str());
        if (block) {
            auto dib = std::make_unique<_TDIB>(std::move(block));
            if (!dib->IsEmpty()) m_strip.SetDib(std::move(dib));
        }
        m_strip.Repaint();
        m_strip.SetLink(fields[kBannerLinkField]);
        m_toolTip.SetToolTipText(fields[kBannerToolTipField]);
    }
    if (m_arrBanners.size() != 1) m_timer.Start(BannerDisplayTime(fields[kBannerTimeField]));
}
