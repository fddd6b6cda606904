#pragma once

#include <optional>

#include "severance_input.h"

// The person of a severance case, built by named setters from the record's own
// defaults (no birth date, class I, no church tax, not insured, the one-fifth
// rule, paid in the newest year), so that a case says only what sets it apart:
//
//     const SeveranceInput in = SeverancePerson().Year(2005).Born(1, 1, 1960).Wage(52000);
class SeverancePerson {
public:
    SeverancePerson& Wage(double euro) {
        m_in.wage = euro;
        return *this;
    }
    SeverancePerson& Allowances(double euro) {
        m_in.allowances = euro;
        return *this;
    }
    SeverancePerson& Severance(double euro) {
        m_in.severance = euro;
        return *this;
    }
    SeverancePerson& ServiceYears(int years) {
        m_in.serviceYears = years;
        return *this;
    }
    SeverancePerson& Born(int day, int month, int year) {
        m_in.birthDay = day;
        m_in.birthMonth = month;
        m_in.birthYear = year;
        return *this;
    }
    // The date of calculation.
    SeverancePerson& Today(CalendarDate today) {
        m_in.today = today;
        return *this;
    }
    // The year the severance is paid.
    SeverancePerson& Year(int year) {
        m_in.year = year;
        return *this;
    }
    SeverancePerson& TaxClass(int taxClass) {
        m_in.taxClass = taxClass;
        return *this;
    }
    // Percent: 0, 8 or 9.
    SeverancePerson& ChurchRate(int percent) {
        m_in.churchRate = percent;
        return *this;
    }
    SeverancePerson& Insured(bool insured = true) {
        m_in.insured = insured;
        return *this;
    }
    SeverancePerson& Children(double allowances) {
        m_in.children = allowances;
        return *this;
    }
    SeverancePerson& Childless(std::optional<bool> childless) {
        m_in.childless = childless;
        return *this;
    }
    SeverancePerson& ChildrenUnder25(std::optional<int> children) {
        m_in.childrenUnder25 = children;
        return *this;
    }
    SeverancePerson& Health(HealthInsurance health) {
        m_in.health = health;
        return *this;
    }
    // The monthly premium of a private health and care insurance.
    SeverancePerson& PrivatePremium(double euro) {
        m_in.privatePremium = euro;
        return *this;
    }
    SeverancePerson& AdditionalRate(std::optional<double> percent) {
        m_in.additionalRate = percent;
        return *this;
    }
    SeverancePerson& EastPensionCeiling(bool east = true) {
        m_in.eastPensionCeiling = east;
        return *this;
    }
    SeverancePerson& AgreedBefore2006(bool agreed = true) {
        m_in.agreedBefore2006 = agreed;
        return *this;
    }
    // True: full taxation; false: the one-fifth rule.
    SeverancePerson& FullTaxation(bool full = true) {
        m_in.fullTaxation = full;
        return *this;
    }

    operator SeveranceInput() const { return m_in; }

private:
    SeveranceInput m_in;
};
