#include "modifier_keys.h"

namespace lohmira::ui {

unsigned ModifierMask(Qt::KeyboardModifiers modifiers) {
    unsigned mask = 0;
    if (modifiers.testFlag(Qt::ControlModifier)) mask |= kEitherCtrl;
    if (modifiers.testFlag(Qt::ShiftModifier)) mask |= kEitherShift;
    if (modifiers.testFlag(Qt::AltModifier)) mask |= kEitherAlt;
    return mask;
}

}  // namespace lohmira::ui
