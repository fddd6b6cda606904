#pragma once

#include <string>

#include <QString>

// A tooltip's text from outside the program (the banner list) made ready for
// QToolTip, which reads anything that looks like markup as rich text: loading
// images, reading files, setting styles. The text comes back escaped inside a
// paragraph that keeps its blanks, so it is shown exactly as it stands. An empty
// text stays empty: it shows no tooltip.
QString PlainToolTipText(const std::string& utf8Text);
