#pragma once

#include <cstdint>

#include <QPoint>

class CWebLinkCtrl;

// What a link tells its parent. The first five codes are the desktop's common
// ones, the others the link's own.
inline constexpr int NM_DBLCLK = -3;        // left double-click
inline constexpr int NM_RCLICK = -5;        // right button released, unless it ends a double-click
inline constexpr int NM_RDBLCLK = -6;       // right double-click
inline constexpr int NM_SETFOCUS = -7;      // the link gained the focus
inline constexpr int NM_KILLFOCUS = -8;     // the link lost the focus
inline constexpr int WLN_MDBLCLK = -81;     // middle double-click
inline constexpr int WLN_MCLICK = -82;      // middle button released, unless it ends a double-click
inline constexpr int WLN_ENDRDRAG = -83;    // a right-button drag ended; value: the drop action
inline constexpr int WLN_BEGINRDRAG = -84;  // a right-button drag is about to start; answer 0 refuses
inline constexpr int WLN_ENDDRAG = -85;     // a left-button drag ended; value: the drop action
inline constexpr int WLN_BEGINDRAG = -86;   // a left-button drag is about to start; answer 0 refuses
inline constexpr int WLN_MOUSELEAVE = -87;  // the pointer left the link
inline constexpr int WLN_MOUSEHOVER = -88;  // the pointer rested on the link; once per entering
inline constexpr int WLN_MOUSEENTER = -89;  // the pointer entered the link
inline constexpr int WLN_OPEN = -90;        // the link is about to be opened; answer 0 cancels

// The header common to every notification: who sends it and what happened.
struct NMHDR {
    CWebLinkCtrl* hwndFrom = nullptr;
    int idFrom = 0;  // the link's control identifier
    int code = 0;
};

// One notification. The receiver answers a question by changing lValue before it
// returns; the link reads the value that stands there afterwards.
struct NMWEBLINK {
    NMHDR hdr;
    std::int32_t lValue = 0;
    std::uint32_t nKeys = 0;  // modifier keys held down, see modifier_keys.h
    QPoint pt;                // pointer position in screen coordinates
};
