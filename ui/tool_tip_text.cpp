#include "tool_tip_text.h"

#include <QTextDocument>

QString PlainToolTipText(const std::string& utf8Text) {
    if (utf8Text.empty()) return {};
    return Qt::convertFromPlainText(
        QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size())), Qt::WhiteSpacePre);
}
