#pragma once

#include <string>

// A field that shows one line of text and lets the user edit it: the edit
// controls that amounts are typed into and shown in.
class ITextField {
public:
    virtual ~ITextField() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
};
