#include "radio_group_keys.h"

#include <algorithm>
#include <cstddef>

#include <QKeyEvent>
#include <QRadioButton>

CRadioGroupKeys::CRadioGroupKeys(std::vector<QRadioButton*> buttons)
    : QObject(buttons.front()), m_buttons(std::move(buttons)) {
    for (QRadioButton* button : m_buttons) {
        button->installEventFilter(this);
        // Choosing with the mouse, with a key or from the saved inputs moves the stop.
        connect(button, &QAbstractButton::toggled, this, &CRadioGroupKeys::UpdateTabStop);
    }
    UpdateTabStop();
}

void CRadioGroupKeys::UpdateTabStop() {
    const auto checked = std::find_if(m_buttons.begin(), m_buttons.end(),
                                      [](const QRadioButton* button) { return button->isChecked(); });
    const QRadioButton* stop = checked == m_buttons.end() ? m_buttons.front() : *checked;
    for (QRadioButton* button : m_buttons)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool CRadioGroupKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    int step = 0;
    if (key == Qt::Key_Right || key == Qt::Key_Down) step = 1;
    if (key == Qt::Key_Left || key == Qt::Key_Up) step = -1;
    const auto at = std::find(m_buttons.begin(), m_buttons.end(), watched);
    if (step == 0 || at == m_buttons.end()) return false;
    const auto count = static_cast<std::ptrdiff_t>(m_buttons.size());
    const std::ptrdiff_t next = ((at - m_buttons.begin()) + step + count) % count;
    QRadioButton* target = m_buttons[static_cast<std::size_t>(next)];
    target->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // A click, as with the mouse: the button is checked and the choice reported.
    if (!target->isChecked()) target->click();
    return true;
}
