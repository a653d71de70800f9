/*
 * Collects request header lines, where each way of adding text ends in addLines, and turns verb
 * numbers into their HTTP names.
 */
#include "httpRequest.h"

#include <cstring>

#include "comException.h"

namespace http {

void Headers::addText(const char* text)
{
    // Null text counts as empty.
    addLines(com::String(text ? text : ""));
}

void Headers::addText(const char* text, int length)
{
    addLines(com::String(text, length));
}

void Headers::addFormat(const char* format, ...)
{
    com::String lines;
    va_list arguments;
    va_start(arguments, format);
    lines.formatList(format, arguments);
    va_end(arguments);
    addLines(lines);
}

const char* Request::verbName(int verb)
{
    switch (verb) {
    case Get: return "GET";
    case Head: return "HEAD";
    case Post: return "POST";
    case Put: return "PUT";
    }
    // Reached only for a number outside the four verbs; SignedOAuth::create relies on this check.
    COM_SHOULD_NOT_GET_HERE();
}

}  // namespace http
