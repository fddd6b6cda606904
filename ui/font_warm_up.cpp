#include "font_warm_up.h"

#include <system_error>

#include <fontconfig/fontconfig.h>

FontSystemWarmUp::FontSystemWarmUp() {
    try {
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: the toolkit starts the font system itself, later.
    }
}

FontSystemWarmUp::~FontSystemWarmUp() { Wait(); }

void FontSystemWarmUp::Wait() {
    if (m_thread.joinable()) m_thread.join();
}
