#pragma once

#include <QFont>
#include <QRect>

// A dialog's layout is given in dialog units, which scale with the dialog's
// font: a horizontal unit is a quarter of the font's average character width,
// a vertical unit an eighth of its height.
class DialogUnits {
public:
    // The base units of `font`: the average width of the 52 letters A-Z, a-z
    // (rounded) and the font's height, in pixels.
    explicit DialogUnits(const QFont& font);
    DialogUnits(int baseWidth, int baseHeight) : m_nBaseWidth(baseWidth), m_nBaseHeight(baseHeight) {}

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    // A rectangle of x, y, width, height in dialog units, in pixels.
    QRect ToPixels(int x, int y, int width, int height) const;

    int BaseWidth() const { return m_nBaseWidth; }
    int BaseHeight() const { return m_nBaseHeight; }

private:
    int m_nBaseWidth;
    int m_nBaseHeight;
};

// The dialogs' font: the desktop's sans-serif font at 8 points.
QFont DialogFont();
