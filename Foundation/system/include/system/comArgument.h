// Command-line arguments: one process-wide list, built once at start-up.
//
// An argument is an option when it begins with two hyphens and an ASCII letter or digit:
// "--name" or "--name=value". Every other argument is plain. Names match exactly (case
// counts). On Linux the shell has already split the command line, so each element of argv is
// one argument whose text is its plain text; `parseCommandLine` reads a single Windows-style
// command line with its quote rules (the program path first).
#pragma once

#include <span>
#include <string>

#include "core/comObject.h"
#include "core/comString.h"

namespace com {

class Argument : public Object {
public:
    // One line of a program's usage: the option's name, the value it takes (null for a switch,
    // which takes none) and what it does.
    struct Help {
        const char* name;
        const char* value;
        const char* meaning;
    };

    class Iterate : public DisableCopying {
    public:
        Iterate();
        // Gives the current argument and moves on; null and false at the end.
        bool next(Argument*& argument);
        // Gives the current argument only when it is plain.
        bool nextPlain(Argument*& argument);

    private:
        Argument* _current;
    };

    // Builds the list from argv (the program's own path in argv[0] is skipped; texts are
    // converted from UTF-8 to Windows-1252).
    static void parseArguments(int argc, char** argv);
    // Builds the list from one command line, program path first.
    static void parseCommandLine(const char* commandLine);
    // Unlinks and releases every argument.
    static void clearAll();
    // The argument with that index; e::Assertion "Invalid com::Argument index" when none.
    static Argument* at(int index);
    // One line an option, "  --name=VALUE" and its meaning in a column of their own, appended.
    static void appendHelp(std::string& text, std::span<const Help> options);

    bool isOption(const char* name) const;
    bool isOption(const String& name) const { return isOption(name.cString()); }
    bool getOption(const char* name, bool& hasValue, String& value) const;
    bool getOption(const String& name, bool& hasValue, String& value) const
    {
        return getOption(name.cString(), hasValue, value);
    }
    // e::Failure "Unexpected value after command line option %s" when the option has a value.
    bool isSwitch(const char* name) const;
    bool isSwitch(const String& name) const { return isSwitch(name.cString()); }
    // e::Failure "Missing value after command line option %s" when it has none.
    bool getValue(const char* name, String& value) const;
    bool getValue(const String& name, String& value) const { return getValue(name.cString(), value); }
    // The option's value, or else the plain argument that follows it (the iterator moves past).
    bool getValueOrNext(const char* name, Iterate& iterate, String& value) const;
    bool getValueOrNext(const String& name, Iterate& iterate, String& value) const
    {
        return getValueOrNext(name.cString(), iterate, value);
    }

    bool hasValue() const { return _hasValue; }
    int index() const { return _index; }
    bool isOption() const { return _isOption; }
    Argument* next() const { return _next; }
    const String& name() const { return _name; }
    const String& text() const { return _text; }
    const String& plain() const { return _plain; }
    const String& value() const { return _value; }

private:
    Argument() = default;
    static Argument* append(const String& text, const String& plain, int equalsAt);

    bool _hasValue = false;
    int _index = 0;
    bool _isOption = false;
    Argument* _next = nullptr;
    String _name;
    String _text;
    String _plain;
    String _value;
};

// The status token of the model code: callers compare by identity.
class Success : public DisableCopying {
public:
    static Success succeeded;
    static Success failed;
};

}  // namespace com
