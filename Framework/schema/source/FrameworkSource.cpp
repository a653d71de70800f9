/*
 * Base for a piece of text that errors can be reported against, either whole or as a range of it.
 * The variants of error differ only in the positions and formatting they add, and end in report,
 * which the concrete source supplies. Whatever needs a document behind the text, such as a line or
 * an XML item, has a fallback here.
 */
#include "schema/FrameworkSource.h"

#include <cstdarg>

#include "core/comException.h"

namespace framework {

FrameworkSource::FrameworkSource(com::String const& text, char delimiter)
    : _start(0), _text(text), _end(0), _delimiter(delimiter), _hasRange(false)
{}

// The range keeps the parent's whole text, so start and end count from the beginning of that text,
// even for a range taken from another range.
FrameworkSource::FrameworkSource(FrameworkSource const* parent, int start, int end)
    : _start(start), _text(parent->_text), _end(end), _delimiter(parent->_delimiter), _hasRange(true)
{}

// Leaves _text alone: whoever reuses a source must replace or clear the text separately.
void FrameworkSource::restart(char delimiter)
{
    _start = 0;
    _end = 0;
    _delimiter = delimiter;
    _hasRange = false;
}

FrameworkSource* FrameworkSource::range(int position) { return range(position, position); }

com::Success* FrameworkSource::error(com::String const& message) { return errorHere(message); }

com::Success* FrameworkSource::errorAt(int position, com::String const& message)
{
    return report(true, position, position, message);
}

com::Success* FrameworkSource::errorBetween(int start, int end, com::String const& message)
{
    return report(true, start, end, message);
}

com::Success* FrameworkSource::errorHere(com::String const& message)
{
    // A source without a range passes on its zero positions, but _hasRange tells report to ignore
    // them.
    return report(_hasRange, _start, _end, message);
}

com::Success* FrameworkSource::errorf(char const* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    com::String message;
    message.formatList(format, arguments);
    va_end(arguments);
    // The finished message goes on as a plain string, so a percent sign in an argument isn't
    // formatted a second time.
    return error(message);
}

com::Success* FrameworkSource::errorAtf(int position, char const* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    com::String message;
    message.formatList(format, arguments);
    va_end(arguments);
    return errorAt(position, message);
}

com::Success* FrameworkSource::errorBetweenf(int start, int end, char const* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    com::String message;
    message.formatList(format, arguments);
    va_end(arguments);
    return errorBetween(start, end, message);
}

com::Success* FrameworkSource::errorWithLines(FrameworkError*& recorded, com::String const& message)
{
    // A caller has to expect null here even though the error was reported; the XML source
    // overrides this to hand back the recorded error.
    recorded = nullptr;
    return errorHere(message);
}

bool FrameworkSource::lineAndColumn(int&, int&) const { return false; }

::xml::Item* FrameworkSource::xml() const { throw e::Assertion("FrameworkSource is not XML!", __FILE__, __LINE__); }

}  // namespace framework
