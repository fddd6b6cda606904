#pragma once

#include <QPushButton>

// A push button that marks the keyboard focus with a dotted rectangle inside its
// edge. The toolkit's default style draws the default button and the focused
// button alike, so on the dialog's default button the focus would not show.
class CFocusFrameButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
