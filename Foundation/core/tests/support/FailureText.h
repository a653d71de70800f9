#pragma once

// The texts of the exception an operation raises, in the forms the tests compare.

#include <string>

#include "core/comException.h"

namespace testing_support {

// The trace text of the exception an operation raises ("" when it raises none).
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

// The trace text of the exception f raises, or "<none>" when it raises none.
template <typename F>
std::string failureOf(F f)
{
    try {
        f();
    } catch (com::Exception& ex) {
        return ex.traceText().cString();
    }
    return "<none>";
}

// The trace text of the input failure (e::Failure) an operation raises; "" when it raises none,
// and also when it raises another kind, such as an assertion where the input was at fault.
template <class Operation>
std::string inputFailureText(Operation operation)
{
    try {
        operation();
    } catch (const e::Failure& ex) {
        return ex.traceText().cString();
    } catch (const com::Exception&) {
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
