// The context lines that the creation's operations add to a failure passing through them.
#pragma once

#include <initializer_list>

#include "core/comException.h"
#include "core/comString.h"

namespace framework::creation {

// Runs the work; a failure leaves with the lines added, in order. Answers what the work answers.
template <class Work>
auto withContext(Work work, std::initializer_list<com::String> lines) -> decltype(work())
{
    try {
        return work();
    } catch (com::Exception& failure) {
        for (const com::String& line : lines)
            failure.add("%s", line.text());
        throw;
    }
}

// One line of a value.
inline com::String line(const char* format, const com::String& value)
{
    return com::String::formatted(format, value.text());
}

// The text with every `quote` in it doubled, to stand between two of them.
inline com::String doubled(const com::String& text, char quote)
{
    com::String quoted;
    for (const char* p = text.text(); *p; ++p) {
        quoted.appendCharacter(*p);
        if (*p == quote)
            quoted.appendCharacter(quote);
    }
    return quoted;
}

}  // namespace framework::creation
