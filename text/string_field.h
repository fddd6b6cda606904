#pragma once

#include <string>
#include <utility>

#include "text_field.h"

// A text field that is only a string: for the command-line tool and for tests.
class StringField : public ITextField {
public:
    StringField() = default;
    explicit StringField(std::string text) : m_strText(std::move(text)) {}

    std::string GetText() const override { return m_strText; }
    void SetText(const std::string& text) override { m_strText = text; }

private:
    std::string m_strText;
};
