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

// The inputs the later years' charts take, and what the window shows beside the
// four results.
inline constexpr int IDC_VOR_2006 = 1020;   // check: agreed before 1 January 2006
inline constexpr int IDC_KINDER = 1021;     // edit: child allowances
inline constexpr int IDC_KINDERLOS = 1022;  // combo: childless surcharge "automatisch", "Ja", "Nein"
inline constexpr int IDC_KRANKENVERSICHERUNG = 1023;  // combo: "gesetzlich", "privat"
inline constexpr int IDC_PKV_BEITRAG = 1024;          // edit: monthly premium of a private insurance
inline constexpr int IDC_ZUSATZBEITRAG = 1025;        // edit: additional contribution rate in percent
inline constexpr int IDC_RV_OST = 1026;               // check: the East pension ceiling
inline constexpr int IDC_ANDERE_METHODE = 1027;       // result: net severance by the other method
inline constexpr int IDC_EINBEHALT = 1028;            // result: what the employer withholds at payout
inline constexpr int IDC_ERSTATTUNG = 1029;           // result: the expected refund or back-payment
inline constexpr int IDC_ANDERE_METHODE_TEXT = 1030;  // label of the other method's figure
inline constexpr int IDC_ERSTATTUNG_TEXT = 1031;      // label of the refund or back-payment
inline constexpr int IDC_STATUS = 1032;               // label: the status line under the results
inline constexpr int IDC_BERECHNUNG = 1033;           // button: opens the step report

// What the input-change handler needs of the dialog: read the inputs, show the
// results. The dialog implements it over its own controls.
class ISeveranceForm {
public:
    virtual ~ISeveranceForm() = default;

    // The text of an edit control.
    virtual std::string GetEditText(int controlId) const = 0;
    // The selected index of a combo box; -1 when nothing is selected.
    virtual int GetComboSelection(int controlId) const = 0;
    // Whether a radio button or a check box is checked.
    virtual bool IsChecked(int controlId) const = 0;
    // Shows a result in a read-only edit control.
    virtual void SetResultText(int controlId, const std::string& text) = 0;
};
