#pragma once

#include <QLocale>

// How the toolkit is set up around the calculator's window.

// Before the application object exists: a font DPI above the usual one (a
// desktop's text scaling) enlarges the window through its font, as its layout
// in dialog units already does, and the toolkit scales the whole window only by
// whole factors (a screen of twice the density). So the banner strip keeps its
// size in pixels and its pictures are never stretched by a fraction.
void PrepareToolkitScaling();

// Loads the toolkit's own translations (the edit fields' context menu, the
// buttons of standard boxes) for `locale` from where the toolkit keeps them and
// installs them in the running application. True when a translation was found;
// without one the toolkit's texts stay English.
bool InstallToolkitTranslations(const QLocale& locale = QLocale());
