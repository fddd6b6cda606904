#pragma once

#include <thread>

// Reads the font configuration and its caches on a thread of its own while the
// toolkit connects to the display. The first text a window measures starts the
// font system, the largest part of its start; begun early, that work overlaps the
// toolkit's own start on a second processor core. The window's first text must
// wait for Wait(): the font system would otherwise load its configuration a
// second time in parallel instead of waiting for this one.
class FontSystemWarmUp {
public:
    FontSystemWarmUp();
    ~FontSystemWarmUp();
    FontSystemWarmUp(const FontSystemWarmUp&) = delete;
    FontSystemWarmUp& operator=(const FontSystemWarmUp&) = delete;

    // Returns once the font system is ready (at once after the first call).
    void Wait();

private:
    std::thread m_thread;
};
