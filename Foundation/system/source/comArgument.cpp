/*
 * Turns the command line into one process-wide linked list of arguments, split either from argv or
 * from a single raw line with quotes, and matches options against it. Both parsers empty the list
 * first and then append in order, so a new parse replaces the old result. An iterator starts at
 * the head and follows the links; finish a walk before parsing again, because clearing cuts those
 * links. The list has no lock of its own.
 */
#include "system/comArgument.h"

#include <cstring>

#include "core/comException.h"
#include "core/comText.h"
#include "core/comUnicode.h"

namespace com {

Success Success::succeeded;
Success Success::failed;

namespace {

// Head and tail are null together; the count is also the index of the next argument.
Argument* head = nullptr;
Argument* tail = nullptr;
int count = 0;

bool startsOption(const char* text, int length)
{
    // A lone "--", "-x" and "---x" are therefore plain arguments.
    return length >= 3 && text[0] == '-' && text[1] == '-' && isAlphaNumeric(text[2]);
}

}  // namespace

Argument* Argument::append(const String& text, const String& plain, int equalsAt)
{
    auto* argument = new Argument();
    argument->_index = count++;
    argument->_text = text;
    argument->_plain = plain;
    // The raw text decides, so an argument whose dashes stand inside quotes stays plain.
    argument->_isOption = startsOption(text.cString(), text.length());
    if (argument->_isOption) {
        if (equalsAt >= 0) {
            argument->_hasValue = true;
            // For --out=a.txt the equals sign is at 5: the name takes 3 characters from 2, the
            // value starts at 6. With --out= the option still counts as having a value, an empty
            // one.
            argument->_name.setSubstring(plain, 2, equalsAt - 2);
            argument->_value.setFromIndex(plain, equalsAt + 1);
        } else {
            argument->_name.setFromIndex(plain, 2);
        }
    }
    if (tail)
        tail->_next = argument;
    else
        head = argument;
    tail = argument;
    return argument;
}

void Argument::parseArguments(int argc, char** argv)
{
    clearAll();
    // Entry 0 is the program itself.
    for (int i = 1; i < argc; ++i) {
        if (!argv[i])
            continue;
        String text(ansiFromUtf8(argv[i]).c_str());
        // Searched in the converted text, whose length can differ from that of argv[i].
        const char* equals = std::strchr(text.text(), '=');
        append(text, text, equals ? static_cast<int>(equals - text.cString()) : -1);
    }
}

void Argument::parseCommandLine(const char* line)
{
    clearAll();
    if (!line)
        return;
    const char* at = line;
    while (*at == ' ')
        ++at;
    // The program's path ends at the first blank outside quotes.
    bool quoted = false;
    while (*at && (quoted || *at != ' ')) {
        if (*at == '"')
            quoted = !quoted;
        ++at;
    }
    for (;;) {
        while (*at == ' ')
            ++at;
        if (!*at)
            return;
        const char* start = at;
        String plain;
        bool inside = false;
        int equalsAt = -1;
        // A blank ends the argument only outside quotes; an unclosed quote runs to the end of the
        // line, and a bare "" gives an empty argument.
        while (*at && (inside || *at != ' ')) {
            char c = *at++;
            if (c == '"') {
                if (inside && *at == '"') {
                    // A doubled quote inside quotes gives one quote and stays inside.
                    plain.appendCharacter('"');
                    ++at;
                } else {
                    inside = !inside;
                }
            } else {
                // Only the first unquoted equals sign separates name and value. Its position
                // counts in the text without quotes, which is what append cuts.
                if (c == '=' && !inside && equalsAt < 0)
                    equalsAt = plain.length();
                plain.appendCharacter(c);
            }
        }
        append(String(start, static_cast<int>(at - start)), plain, equalsAt);
    }
}

void Argument::clearAll()
{
    while (head) {
        Argument* argument = head;
        head = argument->_next;
        // Cut before the release, so that an argument retained elsewhere keeps no pointer to a
        // freed neighbour.
        argument->_next = nullptr;
        argument->release();
    }
    tail = nullptr;
    count = 0;
}

Argument* Argument::at(int index)
{
    for (Argument* argument = head; argument; argument = argument->_next)
        if (argument->_index == index)
            return argument;
    throw e::Assertion("Invalid com::Argument index", __FILE__, __LINE__);
}

void Argument::appendHelp(std::string& text, std::span<const Help> options)
{
    // Wide enough for the longest option of the program, so that the meanings of all its groups
    // line up; a longer one still keeps two blanks before its meaning.
    constexpr size_t Column = 30;
    for (const Help& option : options) {
        size_t start = text.size();
        text += "  --";
        text += option.name;
        if (option.value) {
            text += '=';
            text += option.value;
        }
        size_t width = text.size() - start;
        // "  --out=FILE" is 12 wide and gets 18 blanks. From a width of 29 on it gets two, which
        // also keeps the unsigned subtraction from wrapping.
        text.append(width + 2 > Column ? 2 : Column - width, ' ');
        text += option.meaning;
        text += '\n';
    }
}

bool Argument::isOption(const char* name) const { return _isOption && name && std::strcmp(_name.text(), name) == 0; }

// The name is given without dashes and must match exactly, case included. Both outputs stay
// untouched when it does not match.
bool Argument::getOption(const char* name, bool& hasValue, String& value) const
{
    if (!isOption(name))
        return false;
    hasValue = _hasValue;
    if (_hasValue)
        value = _value;
    else
        value.clear();
    return true;
}

bool Argument::isSwitch(const char* name) const
{
    if (!isOption(name))
        return false;
    if (_hasValue) {
        e::Failure failure;
        failure.add("Unexpected value after command line option %s", _plain.cString());
        throw failure;
    }
    return true;
}

bool Argument::getValue(const char* name, String& value) const
{
    if (!isOption(name))
        return false;
    if (!_hasValue) {
        e::Failure failure;
        failure.add("Missing value after command line option %s", _plain.cString());
        throw failure;
    }
    value = _value;
    return true;
}

// The iterator must stand just behind this argument, as it does after next returned it. In "--out
// file" the following argument is consumed as the value; a following option is not taken, and the
// call throws.
bool Argument::getValueOrNext(const char* name, Iterate& iterate, String& value) const
{
    if (!isOption(name))
        return false;
    if (_hasValue) {
        value = _value;
        return true;
    }
    Argument* following = nullptr;
    if (iterate.nextPlain(following)) {
        value = following->_plain;
        return true;
    }
    e::Failure failure;
    failure.add("Missing value after command line option %s", _plain.cString());
    throw failure;
}

Argument::Iterate::Iterate() : _current(head) {}

bool Argument::Iterate::next(Argument*& argument)
{
    argument = _current;
    if (!_current)
        return false;
    _current = _current->_next;
    return true;
}

// Does not move past an option, so the caller's next call to next still returns it.
bool Argument::Iterate::nextPlain(Argument*& argument)
{
    if (_current && !_current->_isOption) {
        argument = _current;
        _current = _current->_next;
        return true;
    }
    argument = nullptr;
    return false;
}

}  // namespace com
