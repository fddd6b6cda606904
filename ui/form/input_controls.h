#pragma once

#include <string_view>

#include "input_table.h"
#include "severance_form.h"

// The control of the window that shows each input of the input table. For two
// method buttons it is the button of the list's second item (taxing in full).
struct InputControl {
    std::string_view input;
    int controlId;
};
inline constexpr InputControl kInputControls[] = {
    {"year", IDC_JAHR},
    {"wage", IDC_BRUTTOLOHN},
    {"severance", IDC_ABFINDUNG},
    {"service_years", IDC_FIRMA_SEIT},
    {"tax_class", IDC_STEUERKLASSE},
    {"church", IDC_KIRCHENSTEUER},
    {"social_insurance", IDC_SOZIALPFLICHTIG},
    {"birth", IDC_GEBURTSDATUM},
    {"allowances", IDC_VERLUST},
    {"method", IDC_VOLLBESTEUERUNG},
    {"children", IDC_KINDER},
    {"childless", IDC_KINDERLOS},
    {"health", IDC_KRANKENVERSICHERUNG},
    {"private_premium", IDC_PKV_BEITRAG},
    {"additional_rate", IDC_ZUSATZBEITRAG},
    {"east_pension_ceiling", IDC_RV_OST},
    {"agreed_before_2006", IDC_VOR_2006},
};

// The control that shows the input; 0 for an input the window does not show.
constexpr int ControlOf(const InputDescriptor& input) {
    for (const InputControl& control : kInputControls) {
        if (control.input == input.name) return control.controlId;
    }
    return 0;
}

// The input a control shows, or nullptr.
constexpr const InputDescriptor* InputOfControl(int controlId) {
    for (const InputDescriptor& input : kInputTable) {
        if (input.control != DialogControl::None && ControlOf(input) == controlId) return &input;
    }
    return nullptr;
}
