#include "focus_frame_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "focus_rect.h"

void CFocusFrameButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    DrawFocusRect(painter, style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this),
                  palette().color(QPalette::ButtonText));
}
