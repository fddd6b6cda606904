<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Lohmira</name>
    <message>
        <source>Einfach weniger zahlen: Versicherungsvergleich bei</source>
        <translation>Simply pay less: compare insurance at</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Berechnung:</source>
        <translation>Calculation:</translation>
    </message>
    <message>
        <source>Berechnungsjahr:</source>
        <translation>Year of payment:</translation>
    </message>
    <message>
        <source>Jahresbruttolohn in EUR:</source>
        <translation>Annual gross wage in EUR:</translation>
    </message>
    <message>
        <source>Bruttoabfindungsbetrag in EUR:</source>
        <translation>Gross severance in EUR:</translation>
    </message>
    <message>
        <source>Betriebszugehörigkeit in Jahren:</source>
        <translation>Years of service:</translation>
    </message>
    <message>
        <source>Steuerklasse:</source>
        <translation>Tax class (Steuerklasse):</translation>
    </message>
    <message>
        <source>Kirchensteuer:</source>
        <translation>Church tax (Kirchensteuer):</translation>
    </message>
    <message>
        <source>Sozialversicherungspflichtig:</source>
        <translation>Liable to social insurance:</translation>
    </message>
    <message>
        <source>Geburtsdatum (TT.MM.JJJJ):</source>
        <translation>Date of birth (DD.MM.YYYY):</translation>
    </message>
    <message>
        <source>Freibeträge/Verluste IN EUR:</source>
        <translation>Allowances/losses in EUR:</translation>
    </message>
    <message>
        <source>Methode:</source>
        <translation>Method:</translation>
    </message>
    <message>
        <source>Volle Besteuerung</source>
        <translation>Full taxation</translation>
    </message>
    <message>
        <source>Fünftelregelung</source>
        <translation>One-fifth rule (Fünftelregelung)</translation>
    </message>
    <message>
        <source>Lohnsteuer auf Abfindungsbetrag in EUR:</source>
        <translation>Wage tax (Lohnsteuer) in EUR:</translation>
    </message>
    <message>
        <source>zzgl. Solidaritätsbeitrag in EUR:</source>
        <translation>plus solidarity surcharge in EUR:</translation>
    </message>
    <message>
        <source>zzgl. Kirchensteuer in EUR:</source>
        <translation>plus church tax in EUR:</translation>
    </message>
    <message>
        <source>Nettoabfindungsbetrag in EUR:</source>
        <translation>Net severance in EUR:</translation>
    </message>
    <message>
        <source>Ein Lohmira-Rechner der Quellwerk GmbH</source>
        <translation>A Lohmira calculator by Quellwerk GmbH</translation>
    </message>
    <message>
        <source>Alle Angaben ohne Gewährleistung.</source>
        <translation>All figures without warranty.</translation>
    </message>
    <message>
        <source>Weitere Angaben (je nach Jahr):</source>
        <translation>Further inputs (depending on the year):</translation>
    </message>
    <message>
        <source>Abfindung vor dem 1.1.2006 vereinbart</source>
        <translation>Severance agreed before 1.1.2006</translation>
    </message>
    <message>
        <source>Kinderfreibeträge:</source>
        <translation>Child allowances (Kinderfreibeträge):</translation>
    </message>
    <message>
        <source>Kinderlos (Zuschlag zur Pflege):</source>
        <translation>Childless (long-term care surcharge):</translation>
    </message>
    <message>
        <source>Krankenversicherung:</source>
        <translation>Health insurance:</translation>
    </message>
    <message>
        <source>Private KV/PV: Monatsbeitrag in EUR:</source>
        <translation>Private health/care: monthly premium in EUR:</translation>
    </message>
    <message>
        <source>Zusatzbeitrag der Krankenkasse in %:</source>
        <translation>Additional contribution rate in %:</translation>
    </message>
    <message>
        <source>Rentenversicherung: Beitragsbemessungsgrenze Ost</source>
        <translation>Pension insurance: East pension ceiling</translation>
    </message>
    <message>
        <source>Vergleich und Einbehalt:</source>
        <translation>Comparison and withholding:</translation>
    </message>
    <message>
        <source>Netto bei voller Besteuerung in EUR:</source>
        <translation>Net with full taxation in EUR:</translation>
    </message>
    <message>
        <source>Netto mit Fünftelregelung in EUR:</source>
        <translation>Net with the one-fifth rule in EUR:</translation>
    </message>
    <message>
        <source>Einbehalt bei Auszahlung in EUR:</source>
        <translation>Withheld at payout in EUR:</translation>
    </message>
    <message>
        <source>Erwartete Erstattung in EUR:</source>
        <translation>Expected refund in EUR:</translation>
    </message>
    <message>
        <source>Erwartete Nachzahlung in EUR:</source>
        <translation>Expected back-payment in EUR:</translation>
    </message>
    <message>
        <source>Einbehalt und Erstattung erst ab 2006</source>
        <translation>Withholding and refund from 2006 on</translation>
    </message>
    <message>
        <source>Berechnung anzeigen…</source>
        <translation>Show calculation…</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>gesetzlich</source>
        <translation>statutory</translation>
    </message>
    <message>
        <source>privat</source>
        <translation>private</translation>
    </message>
    <message>
        <source>&amp;Verschieben</source>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <source>Mi&amp;nimieren</source>
        <translation>Mi&amp;nimize</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Inf&amp;o über Kalmora...</source>
        <translation>&amp;About Kalmora...</translation>
    </message>
    <message>
        <source>Info über Lohmira</source>
        <translation>About Lohmira</translation>
    </message>
    <message>
        <source>Lohmirarechner Version 1.0</source>
        <translation>Lohmira calculator version 1.0</translation>
    </message>
    <message>
        <source>Programmierung: Quellwerk GmbH</source>
        <translation>Programming: Quellwerk GmbH</translation>
    </message>
    <message>
        <source>Berechnung Schritt für Schritt</source>
        <translation>Calculation step by step</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Datei

'%1'

konnte nicht gefunden werden!</source>
        <translation>The file

'%1'

could not be found!</translation>
    </message>
    <message>
        <source>Die Seite

'%1'

konnte nicht geöffnet werden: Es ließ sich kein Webbrowser starten.</source>
        <translation>The page

'%1'

could not be opened: no web browser could be started.</translation>
    </message>
    <message>
        <source>Die Eingaben konnten nicht gespeichert werden: %1: %2</source>
        <translation>The inputs could not be saved: %1: %2</translation>
    </message>
</context>
</TS>
