#include "template_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <algorithm>

#include "focus_frame_button.h"
#include "window_language.h"

namespace {

QRect PixelRect(const ControlTemplate& control, const DialogUnits& units) {
    return units.ToPixels(control.x, control.y, control.width, control.height);
}

// A text control at least as wide and as high as its text needs.
void PlaceText(QWidget* widget, const ControlTemplate& control, const DialogUnits& units) {
    QRect rect = PixelRect(control, units);
    const QSize needed = widget->sizeHint();
    rect.setWidth(std::max(rect.width(), needed.width()));
    rect.setHeight(std::max(rect.height(), QFontMetrics(widget->font()).height()));
    widget->setGeometry(rect);
}

QLabel* CreateLabel(QWidget* parent, const ControlTemplate& control, Qt::Alignment alignment) {
    auto* label = new QLabel(WindowText(control.text), parent);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QComboBox* CreateList(QWidget* parent, const ControlTemplate& control, const DialogUnits& units) {
    auto* combo = new QComboBox(parent);
    if (control.list != nullptr) {
        for (const ListItem& item : control.list->items) {
            combo->addItem(WindowText(std::string(item.dialogText)));
        }
    }
    if (control.kind == ControlKind::DropDownEdit) {
        combo->setEditable(true);
        // A typed text chooses nothing and is never added to the list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
    }
    combo->setCurrentIndex(-1);
    // Closed, a list stands as high as an input field; the template's height
    // includes the opened list.
    QRect rect = PixelRect(control, units);
    rect.setHeight(units.ToPixelsY(14));
    combo->setGeometry(rect);
    return combo;
}

QLineEdit* CreateEdit(QWidget* parent, const ControlTemplate& control, const DialogUnits& units) {
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (control.kind == ControlKind::ResultEdit) {
        edit->setReadOnly(true);
        // A field that only shows a result stands on the window's colour, so it
        // is never taken for one to type into.
        QPalette palette = edit->palette();
        palette.setBrush(QPalette::Base, palette.window());
        edit->setPalette(palette);
    }
    edit->setGeometry(PixelRect(control, units));
    return edit;
}

}  // namespace

// The icon is compiled into this static library; its resources must be
// registered by name before first use.
static void RegisterResources() { Q_INIT_RESOURCE(lohmira); }

QIcon ApplicationIcon() {
    // Decoded once for the window, its icon control and the About box: an icon
    // made from the file name would decode the picture again at every call.
    static const QImage picture = [] {
        RegisterResources();
        return QImageReader(QStringLiteral(":/lohmira/lohmira.png"), "png").read();
    }();
    return QIcon(QPixmap::fromImage(picture));
}

QWidget* CreateTemplateControl(QWidget* parent, const ControlTemplate& control, const DialogUnits& units) {
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::Link:
    case ControlKind::BannerStrip: return nullptr;
    case ControlKind::Label:
    case ControlKind::CentredLabel: {
        widget = CreateLabel(parent, control,
                             control.kind == ControlKind::Label ? Qt::AlignLeft : Qt::AlignHCenter);
        PlaceText(widget, control, units);
        break;
    }
    case ControlKind::DropDownList:
    case ControlKind::DropDownEdit: widget = CreateList(parent, control, units); break;
    case ControlKind::Edit:
    case ControlKind::ResultEdit: widget = CreateEdit(parent, control, units); break;
    case ControlKind::DefaultButton: {
        auto* button = new CFocusFrameButton(WindowText(control.text), parent);
        button->setDefault(true);
        button->setGeometry(PixelRect(control, units));
        widget = button;
        break;
    }
    case ControlKind::Icon: {
        auto* label = new QLabel(parent);
        const QRect rect = PixelRect(control, units);
        label->setPixmap(ApplicationIcon().pixmap(std::min(rect.width(), rect.height())));
        label->setGeometry(rect);
        widget = label;
        break;
    }
    case ControlKind::GroupBox: {
        auto* frame = new QGroupBox(WindowText(control.text), parent);
        frame->setGeometry(PixelRect(control, units));
        // A frame lies behind the controls it surrounds and takes no clicks.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        frame->lower();
        widget = frame;
        break;
    }
    case ControlKind::RadioButton: {
        widget = new QRadioButton(WindowText(control.text), parent);
        PlaceText(widget, control, units);
        break;
    }
    case ControlKind::CheckBox: {
        widget = new QCheckBox(WindowText(control.text), parent);
        PlaceText(widget, control, units);
        break;
    }
    case ControlKind::PushButton: {
        auto* button = new CFocusFrameButton(WindowText(control.text), parent);
        button->setAutoDefault(false);
        button->setGeometry(PixelRect(control, units));
        GrowToSizeHint(button);
        widget = button;
        break;
    }
    case ControlKind::StatusText: {
        QLabel* label = CreateLabel(parent, control, Qt::AlignLeft);
        label->setWordWrap(true);
        // Its text can be selected and copied, but the Tab key passes it by.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setGeometry(PixelRect(control, units));
        widget = label;
        break;
    }
    }
    if (!control.tabStop) widget->setFocusPolicy(Qt::ClickFocus);
    widget->setVisible(control.visible);
    return widget;
}

void GrowToSizeHint(QWidget* widget) {
    const QSize needed = widget->sizeHint();
    widget->resize(std::max(widget->width(), needed.width()), std::max(widget->height(), needed.height()));
}

void PlaceTemplateControl(QWidget* widget, const ControlTemplate& control, const DialogUnits& units) {
    widget->setGeometry(PixelRect(control, units));
    if (!control.tabStop) widget->setFocusPolicy(Qt::ClickFocus);
    widget->setVisible(control.visible);
}
