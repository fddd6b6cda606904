#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <QMimeData>
#include <Qt>

class QWidget;

// The format under which a dragged link offers its address as raw bytes with a
// closing NUL, as browsers and file managers on other desktops expect it.
inline constexpr char kUrlFormatName[] = "UniformResourceLocator";

// A dragged address is cut to this many bytes.
inline constexpr std::size_t kMaxDraggedAddressBytes = 4096;

// Runs a drag from a link and returns the action the drop target chose
// (Qt::IgnoreAction when nothing was dropped). The link starts its drags through
// this seam so that tests can run one without the desktop's drag loop.
class LinkDragStarter {
public:
    virtual ~LinkDragStarter() = default;
    virtual Qt::DropAction StartDrag(QWidget* source, std::unique_ptr<QMimeData> data,
                                     Qt::DropActions actions) = 0;
};

// The desktop's drag and drop.
class DesktopLinkDragStarter : public LinkDragStarter {
public:
    Qt::DropAction StartDrag(QWidget* source, std::unique_ptr<QMimeData> data,
                             Qt::DropActions actions) override;
};

// The first `maxBytes` bytes of `text`, shortened further so that no UTF-8
// character is cut in the middle.
std::string_view CutToWholeUtf8(std::string_view text, std::size_t maxBytes);

// What a left drag of a link offers: the address cut to kMaxDraggedAddressBytes
// under kUrlFormatName (with a closing NUL), and as a URL list and plain text.
std::unique_ptr<QMimeData> MakeLinkDragData(std::string_view address);
