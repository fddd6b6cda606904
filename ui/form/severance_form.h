#pragma once

#include <string>

// The controls of the severance calculator, by the identifiers the main dialog
// gives them.
inline constexpr int IDC_BRUTTOLOHN = 1002;            // edit: annual gross wage
inline constexpr int IDC_LOHNSTEUER = 1003;            // result: wage tax on the severance
inline constexpr int IDC_NETTO = 1004;                 // result: net severance
inline constexpr int IDC_SOLI = 1005;                  // result: solidarity surcharge
inline constexpr int IDC_JAHR = 1006;                  // combo: the years of calculation
inline constexpr int IDC_KIRCHENSTEUER_BETRAG = 1008;  // result: church tax
inline constexpr int IDC_KIRCHENSTEUER = 1010;         // combo: "keine", "8%", "9%"
inline constexpr int IDC_STEUERKLASSE = 1011;          // combo: "I" to "VI"
inline constexpr int IDC_SOZIALPFLICHTIG = 1012;       // combo: "Ja", "Nein"
inline constexpr int IDC_VOLLBESTEUERUNG = 1013;       // radio: full taxation
inline constexpr int IDC_ABFINDUNG = 1014;             // edit: gross severance
inline constexpr int IDC_FIRMA_SEIT = 1015;            // edit: years of service
inline constexpr int IDC_GEBURTSDATUM = 1016;          // edit: birth date TT.MM.JJJJ
inline constexpr int IDC_FUENFTELREGELUNG = 1018;      // radio: one-fifth rule
inline constexpr int IDC_VERLUST = 1019;               // edit: allowances and losses

// What the input-change handler needs of the dialog: read the inputs, show the
// results. The dialog implements it over its own controls.
class ISeveranceForm {
public:
    virtual ~ISeveranceForm() = default;

    // The text of an edit control.
    virtual std::string GetEditText(int controlId) const = 0;
    // The selected index of a combo box; -1 when nothing is selected.
    virtual int GetComboSelection(int controlId) const = 0;
    // Whether a radio button is checked.
    virtual bool IsChecked(int controlId) const = 0;
    // Shows a result in a read-only edit control.
    virtual void SetResultText(int controlId, const std::string& text) = 0;
};
