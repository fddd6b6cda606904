#pragma once

#include <vector>

#include <QObject>

class QRadioButton;

// Makes radio buttons that exclude each other one stop of the Tab key, as a
// keyboard user expects of a choice: Tab reaches the checked button (the first
// one while none is checked) and moves on past the others; the arrow keys move
// to the next or previous button of the group, round at the ends, and choose it.
// The buttons are not owned; the group object is a child of the first button.
class CRadioGroupKeys : public QObject {
    Q_OBJECT

public:
    explicit CRadioGroupKeys(std::vector<QRadioButton*> buttons);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateTabStop();

    std::vector<QRadioButton*> m_buttons;
};
