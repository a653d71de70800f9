#pragma once

// The trace text of the exception an operation raises ("" when it raises none).

#include <string>

#include "comException.h"

namespace testing_support {

template <class Operation>
std::string failureText(Operation operation)
{
    try {
        operation();
    } catch (const com::Exception& ex) {
        const com::String text = ex.traceText();
        return text.isEmpty() ? std::string("(empty)") : std::string(text.cString());
    }
    return {};
}

// The " - Assertion: " line an operation's e::Assertion names ("" when it raises none).
template <class Operation>
std::string assertionText(Operation operation)
{
    try {
        operation();
    } catch (const e::Assertion& ex) {
        return ex.expression() ? ex.expression() : "(none)";
    }
    return {};
}

}  // namespace testing_support
