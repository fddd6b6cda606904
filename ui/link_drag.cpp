#include "link_drag.h"

#include <QByteArray>
#include <QDrag>
#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

Qt::DropAction DesktopLinkDragStarter::StartDrag(QWidget* source, std::unique_ptr<QMimeData> data,
                                                 Qt::DropActions actions) {
    auto* drag = new QDrag(source);  // the source widget owns the drag
    drag->setMimeData(data.release());
    return drag->exec(actions);
}

std::string_view CutToWholeUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = maxBytes;
    // Step back over continuation bytes (10xxxxxx) to the start of the character
    // that the cut would split, and drop that character entirely.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::unique_ptr<QMimeData> MakeLinkDragData(std::string_view address) {
    const std::string_view cut = CutToWholeUtf8(address, kMaxDraggedAddressBytes);
    QByteArray bytes(cut.data(), static_cast<qsizetype>(cut.size()));
    const QString text = QString::fromUtf8(bytes);

    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(kUrlFormatName), bytes + QByteArray(1, '\0'));
    const QUrl url(text);
    if (url.isValid() && !url.isEmpty()) data->setUrls(QList<QUrl>{url});
    data->setText(text);
    return data;
}
