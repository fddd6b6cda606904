#pragma once

#include <QIcon>

#include "dialog_units.h"
#include "lohmira_dlg_template.h"

class QWidget;

// The application icon.
QIcon ApplicationIcon();

// Creates the standard control a template line describes, as a child of
// `parent`, placed and sized in pixels, its text and its list's items in the
// window's language. Links and the banner strip are the
// dialog's own controls and are not made here (null).
//
// A text that the dialog font draws wider than the template allows keeps its
// place but grows to its full width, so that no label loses its last letters.
QWidget* CreateTemplateControl(QWidget* parent, const ControlTemplate& control, const DialogUnits& units);

// A control whose text is set after it was placed keeps its place and grows,
// never shrinks, to the size its text needs, as a label does.
void GrowToSizeHint(QWidget* widget);

// Places a control the dialog made itself where its template line says.
void PlaceTemplateControl(QWidget* widget, const ControlTemplate& control, const DialogUnits& units);
