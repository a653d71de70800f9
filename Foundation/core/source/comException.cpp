/*
 * Builds the text of an exception as a linked list of reference-counted lines, which copies of the
 * exception can share. Lists grow through privatePathTo, which first replaces shared lines by
 * copies, so other holders keep theirs intact. An exception holds context lines and detail lines,
 * and addText picks between them. trace() and traceText() join the context, the lines that a class
 * writes in describe(), and the details, in that order. Win32 and CommDlg also turn error codes
 * into messages.
 */
#include "core/comException.h"

#include <cerrno>
#include <cstring>

#include "platform/Win32Error.h"

namespace e {

// ---------------------------------------------------------------------------------------------
// Trace

Trace::Trace(const com::String& text) : _text(text) {}

Trace::Trace(const com::String& text, Trace* next) : _text(text), _next(next) {}

Trace* Trace::create(const com::String& text) { return com::autorelease(new Trace(text)); }

Trace* Trace::createWithNext(const com::String& text, Trace* next) { return com::autorelease(new Trace(text, next)); }

void Trace::dealloc()
{
    _next.clear();
    com::Object::dealloc();
}

// Walks the list from its holder up to `mark` (or the end), keeping lines while each so far is
// unique and replacing every line from the first shared one on by a private copy. Returns the
// holder (the list holder or a line's next field) in which `mark` stands.
com::Retained<Trace>* Trace::privatePathTo(com::Retained<Trace>& list, Trace* mark)
{
    com::Retained<Trace>* slot = &list;
    bool copying = false;
    while (Trace* line = slot->get()) {
        if (line == mark)
            break;
        // Once one line is shared, every later one can be reached through it by another list, even
        // with a reference count of one, so copying stays on for the rest of the walk.
        if (!copying && !line->isUnique())
            copying = true;
        if (copying) {
            // The old line is shared: it stays intact for its other owners.
            Trace* copy = new Trace(line->_text);
            copy->_terminated = line->_terminated;
            copy->_next.assign(line->_next.get());
            slot->adopt(copy);
            slot = &copy->_next;
        } else {
            slot = &line->_next;
        }
    }
    return slot;
}

// Walks the whole list for each line added; afterwards none of its lines is shared with another
// list.
void Trace::append(com::Retained<Trace>& list, const com::String& text)
{
    com::Retained<Trace>* slot = privatePathTo(list, nullptr);
    slot->adopt(new Trace(text));
}

void Trace::insertBefore(com::Retained<Trace>& list, Trace* mark, const com::String& text)
{
    // The line `mark` itself is not copied, so a pointer to it stays valid. With a null `mark`, or
    // one not in the list, the walk reaches the end and the new line is appended.
    com::Retained<Trace>* slot = privatePathTo(list, mark);
    // The new line takes over the reference that the slot held of `mark` (or of nothing).
    Trace* line = new Trace(text);
    line->_next.adopt(slot->take());
    slot->adopt(line);
}

void Trace::appendList(com::Retained<Trace>& list, Trace* other)
{
    if (!other)
        return;
    com::Retained<Trace>* slot = privatePathTo(list, nullptr);
    // The lines of `other` are joined by reference, not copied; a later append to either list
    // makes private copies of them first.
    slot->assign(other);
}

// Leaves `out` untouched at the last line, so a loop can pass its own cursor.
bool Trace::next(Trace*& out) const
{
    if (!_next)
        return false;
    out = _next.get();
    return true;
}

// Writes into the lines themselves, without privatePathTo, so every list that shares them sees the
// mark.
void Trace::markTerminated()
{
    for (Trace* line = this; line; line = line->_next.get())
        line->_terminated = true;
}

// n counts characters without the closing zero, so the buffer needs n + 1 bytes. With n = 5 and
// the lines "ab" and "cdef", it receives "ab", a newline, "cd" and a zero at index 5. A null list
// returns a literal and leaves the buffer untouched, so callers must use the returned pointer.
const char* Trace::write(const Trace* list, char* buffer, int n)
{
    if (!list)
        return "Exception";
    char* out = buffer;
    int room = n;
    for (const Trace* line = list; line; line = line->_next.get()) {
        int length = line->_text.length();
        if (length > room)
            length = room < 0 ? 0 : room;
        if (length > 0)
            std::memcpy(out, line->_text.cString(), size_t(length));
        out += length;
        room -= length;
        *out = 0;
        // A newline is written only if at least one more character fits after it.
        if (!line->_next || room < 2)
            break;
        // The rest goes into the remaining room minus one.
        *out++ = '\n';
        room -= 1;
    }
    return buffer;
}

com::String Trace::text(const Trace* list)
{
    com::String result;
    for (const Trace* line = list; line; line = line->_next.get()) {
        result.append(line->_text);
        if (line->_next)
            result.appendCharacter('\n');
    }
    return result;
}

int Trace::count(const Trace* list)
{
    int count = 0;
    for (const Trace* line = list; line; line = line->_next.get())
        ++count;
    return count;
}

}  // namespace e

namespace com {

// ---------------------------------------------------------------------------------------------
// Exception

Exception::Exception() = default;

Exception::Exception(e::Trace* list) : _detailLines(list), _context(true) {}

// The copy shares the lines and starts a new context at its own first line, so text added to it
// comes before what it took over.
Exception::Exception(const Exception& other)
    : _contextLines(other._contextLines), _detailLines(other._detailLines), _context(true)
{
    _mark = _contextLines.get();
}

Exception& Exception::operator=(const Exception& other)
{
    if (this != &other) {
        _contextLines = other._contextLines;
        _detailLines = other._detailLines;
        _context = true;
        _mark = _contextLines.get();
    }
    return *this;
}

Exception::~Exception()
{
    // _mark points at a line that _contextLines keeps alive, so it is dropped before the lines
    // are.
    _mark = nullptr;
    _contextLines.clear();
    _detailLines.clear();
}

// Later text goes in front of the lines present now but keeps its own order: with A held,
// beginContext() followed by B and C gives B, C, A.
void Exception::beginContext()
{
    _mark = _contextLines.get();
    _context = true;
}

void Exception::addText(const String& text)
{
    if (_context)
        e::Trace::insertBefore(_contextLines, _mark, text);
    else
        e::Trace::append(_detailLines, text);
}

// The formatted line is passed on as plain text, so a percent sign that came from an argument is
// not read as a format again.
void Exception::add(const char* format, ...)
{
    String line;
    va_list arguments;
    va_start(arguments, format);
    line.formatList(format, arguments);
    va_end(arguments);
    addText(line);
}

// describe() brings a list that starts out sharing the exception's context lines; append copies
// those first, so the exception itself stays unchanged.
void Exception::writeLine(Retained<e::Trace>& list, const char* format, ...)
{
    String line;
    va_list arguments;
    va_start(arguments, format);
    line.formatList(format, arguments);
    va_end(arguments);
    e::Trace::append(list, line);
}

// The local holder lets the list grow without changing _contextLines, while the detail lines are
// shared as they are. take() hands the holder's reference over to autorelease, so the list
// outlives this call.
e::Trace* Exception::trace() const
{
    Retained<e::Trace> list(_contextLines);
    describe(list);
    e::Trace::appendList(list, _detailLines.get());
    return com::autorelease(list.take());
}

// A null exception gives a null list, which Trace::write turns into "Exception".
e::Trace* Exception::trace(const Exception* exception) { return exception ? exception->trace() : nullptr; }

// Joins the same lines as trace(), but the local holder gives the list up on return, so nothing is
// left to autorelease.
String Exception::traceText() const
{
    Retained<e::Trace> list(_contextLines);
    describe(list);
    e::Trace::appendList(list, _detailLines.get());
    return e::Trace::text(list.get());
}

// Afterwards _context is false, so new text goes to the detail lines until beginContext() or an
// assignment sets it again.
void Exception::clear()
{
    _mark = nullptr;
    _contextLines.clear();
    _detailLines.clear();
    _context = false;
}

// ---------------------------------------------------------------------------------------------
// Dll

Dll::Dll(const char* name, int length, MessageLookup messageLookup) : _lookup(messageLookup)
{
    int i = 0;
    if (name)
        for (; i < int(sizeof _name) && name[i]; ++i)
            _name[i] = name[i];
    if (i < int(sizeof _name))
        _name[i] = 0;
    // A name that fills the whole array loses its last character here, so _name is terminated at
    // any length. A null name has become an empty one above.
    _name[sizeof _name - 1] = 0;
}

Dll::~Dll() { _name[0] = 0; }

void AutoreleaseAllocException::describe(Retained<e::Trace>& list) const
{
    writeLine(list, "Out of memory during autorelease");
}

}  // namespace com

namespace e {

// ---------------------------------------------------------------------------------------------
// The e:: classes

}  // namespace e

namespace e {

// ---------------------------------------------------------------------------------------------
// The e:: classes

Failure::Failure(const char* text)
{
    // A null text adds no line at all, whereas an empty one adds an empty line.
    if (text)
        addText(text);
}

Failure::Failure(const com::String& text)
{
    if (!text.isNull())
        addText(text);
}

// Writes nothing, so the trace consists of the added lines alone.
void Failure::describe(com::Retained<Trace>&) const {}

Unexpected::Unexpected(const char* text)
{
    if (text)
        addText(text);
}

Unexpected::Unexpected(const com::String& text)
{
    if (!text.isNull())
        addText(text);
}

void Unexpected::describe(com::Retained<Trace>&) const {}

// Keeps the pointers, not copies of the text, so the strings must outlive the exception and its
// copies, as literals and __FILE__ do.
Assertion::Assertion(const char* file, int line) : _file(file), _line(line) {}

Assertion::Assertion(const char* expression, const char* file, int line)
    : _expression(expression), _file(file), _line(line)
{}

// The name takes the place of the expression: message "m" with name "n" prints " - Assertion: n"
// and then " - Failure: m".
Assertion::Assertion(const char* message, const char* name, const char* file, int line)
    : _expression(name), _file(file), _message(message), _line(line)
{}

void Assertion::describe(com::Retained<Trace>& list) const
{
    writeLine(list, "Assertion failed");
    if (_expression)
        writeLine(list, " - Assertion: %s", _expression);
    if (_message)
        writeLine(list, " - Failure: %s", _message);
    writeLine(list, " - File: %s, Line:%d", _file ? _file : "", _line);
}

// Win32 ----------------------------------------------------------------------------------------

namespace {

com::String errnoText(int error)
{
    std::string text = platform::errnoMessage(error);
    if (text.empty())
        return "Error message unavailable";
    return com::String(text.c_str(), int(text.size()));
}

}  // namespace

// The forms without a code read the last error when they are constructed, errno here and
// platform::lastWin32Error() in the Dll forms, so they must run before another call can change it.
Win32::Win32() : Win32(fromErrno(errno, com::String())) {}

Win32::Win32(const char* function) : Win32(fromErrno(errno, function)) {}

Win32::Win32(const com::String& function) : Win32(fromErrno(errno, function)) {}

Win32::Win32(uint32_t code) : _code(code), _systemText(formatError(code)) {}

Win32::Win32(uint32_t code, const com::String& function)
    : _code(code), _function(function), _systemText(formatError(code))
{}

Win32::Win32(const com::Dll& module) : Win32(module, platform::lastWin32Error(), com::String()) {}

Win32::Win32(const com::Dll& module, const com::String& function) : Win32(module, platform::lastWin32Error(), function)
{}

Win32::Win32(const com::Dll& module, uint32_t code) : Win32(module, code, com::String()) {}

Win32::Win32(const com::Dll& module, uint32_t code, const com::String& function)
    : _code(code), _function(function), _systemText(formatError(code, &module))
{}

// The code is the Win32 counterpart, while the message is taken from the errno value itself and
// replaces the one that the constructor looked up for the code.
Win32 Win32::fromErrno(int error, const com::String& function)
{
    Win32 failure(platform::win32FromErrno(error), function);
    failure._systemText = errnoText(error);
    return failure;
}

// Asks the module's lookup first, then the platform if the text is still empty. Line ends and
// blanks are cut from the end: "Access denied." followed by a carriage return and a newline
// shrinks from 16 characters to 14. A message made of nothing else becomes the fixed text.
com::String Win32::formatError(uint32_t code, const com::Dll* module)
{
    com::String text;
    if (module && module->lookup())
        module->lookup()(code, text);
    if (text.isEmpty()) {
        std::string system = platform::win32Message(code);
        text.setCharacters(system.c_str(), int(system.size()));
    }
    int length = text.length();
    while (length > 0) {
        char last = text.characterAtIndex(length - 1);
        if (last != '\n' && last != '\r' && last != ' ')
            break;
        --length;
    }
    if (length == 0)
        return "Error message unavailable";
    text.setLeft(text, length);
    return text;
}

void Win32::describe(com::Retained<Trace>& list) const
{
    writeLine(list, "Win32 error");
    // The message is an argument rather than the format, since it may contain percent signs.
    writeLine(list, " - %s", _systemText.cString());
    // The unsigned code prints as a signed number: 0x80004005 appears as -2147467259.
    writeLine(list, " - Win32 # %d", int(_code));
    writeLine(list, " - Function: %s", _function.isNull() ? "" : _function.cString());
}

// CommDlg --------------------------------------------------------------------------------------

namespace {

// Kept per thread, so a code set by setLastError() reaches only those CommDlg objects that are
// default-constructed on the same thread.
thread_local uint32_t lastCommonDialogError = 0;

struct DialogText {
    uint32_t code;
    const char* text;
};

// The rows need no order, as text() searches from the top, but a repeated code would hide its
// later row.
const DialogText dialogTexts[] = {
    {0xFFFF,
     "The dialog box could not be created. The common dialog box function's call to the DialogBox function failed. For "
     "example, this error occurs if the common dialog box call specifies an invalid window handle."},
    {0x0001,
     "The lStructSize member of the initialization structure for the corresponding common dialog box is invalid."},
    {0x0002,
     "The common dialog box function failed during initialization. This error often occurs when sufficient memory is "
     "not available."},
    {0x0003,
     "The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common "
     "dialog box, but you failed to provide a corresponding template."},
    {0x0004,
     "The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common "
     "dialog box, but you failed to provide a corresponding instance handle."},
    {0x0005, "The common dialog box function failed to load a specified string."},
    {0x0006, "The common dialog box function failed to find a specified resource."},
    {0x0007, "The common dialog box function failed to load a specified resource."},
    {0x0008, "The common dialog box function failed to lock a specified resource."},
    {0x0009, "The common dialog box function was unable to allocate memory for internal structures."},
    {0x000A, "The common dialog box function was unable to lock the memory associated with a handle."},
    {0x000B,
     "The ENABLEHOOK flag was set in the Flags member of the initialization structure for the corresponding common "
     "dialog box, but you failed to provide a pointer to a corresponding hook procedure."},
    {0x000C,
     "The RegisterWindowMessage function returned an error code when it was called by the common dialog box function."},
    {0x1001, "The PrintDlg function failed to load the required resources."},
    {0x1002, "The PrintDlg function failed to parse the strings in the [devices] section of the WIN.INI file."},
    {0x1003,
     "The PD_RETURNDEFAULT flag was specified in the Flags member of the PRINTDLG structure, but the hDevMode or "
     "hDevNames member was not NULL."},
    {0x1004, "The PrintDlg function failed to load the device driver for the specified printer."},
    {0x1005, "The printer driver failed to initialize a DEVMODE structure."},
    {0x1006,
     "The PrintDlg function failed during initialization, and there is no more specific extended error code to "
     "describe the failure. This is the generic default error code for the function."},
    {0x1007, "No printer drivers were found."},
    {0x1008, "A default printer does not exist."},
    {0x1009, "The data in the DEVMODE and DEVNAMES structures describes two different printers."},
    {0x100A, "The PrintDlg function failed when it attempted to create an information context."},
    {0x100B, "The [devices] section of the WIN.INI file did not contain an entry for the requested printer."},
    {0x100C,
     "You called the PrintDlg function with the DN_DEFAULTPRN flag specified in the wDefault member of the DEVNAMES "
     "structure, but the printer described by the other structure members did not match the current default printer. "
     "This error occurs when you store the DEVNAMES structure, and the user changes the default printer by using the "
     "Control Panel."},
    {0x2001, "No fonts exist."},
    {0x2002,
     "The size specified in the nSizeMax member of the CHOOSEFONT structure is less than the size specified in the "
     "nSizeMin member."},
    {0x3001, "An attempt to subclass a list box failed because sufficient memory was not available."},
    {0x3002, "A filename is invalid."},
    {0x3003,
     "The buffer pointed to by the lpstrFile member of the OPENFILENAME structure is too small for the file name "
     "specified by the user. The first two bytes of the lpstrFile buffer contain an integer value specifying the size "
     "required to receive the full name, in characters."},
    {0x4001, "A member of the FINDREPLACE structure points to an invalid buffer."},
};

}  // namespace

CommDlg::CommDlg() : _code(lastCommonDialogError) {}

CommDlg::CommDlg(uint32_t code) : _code(code) {}

void CommDlg::setLastError(uint32_t code) { lastCommonDialogError = code; }

uint32_t CommDlg::lastError() { return lastCommonDialogError; }

// Returns literals, which stay valid for the whole run. Code 0 has no row and gives "Unknown
// Error".
const char* CommDlg::text(uint32_t code)
{
    for (const DialogText& row : dialogTexts)
        if (row.code == code)
            return row.text;
    return "Unknown Error";
}

void CommDlg::describe(com::Retained<Trace>& list) const
{
    writeLine(list, "%s", text(_code));
    writeLine(list, " - CommDlg # %d", int(_code));
}

// The rest -------------------------------------------------------------------------------------

void InvalidFormat::describe(com::Retained<Trace>& list) const
{
    writeLine(list, "Invalid format");
    writeLine(list, " - String: %s", _text.isNull() ? "" : _text.cString());
}

void NotImplemented::describe(com::Retained<Trace>& list) const
{
    writeLine(list, "Not Implemented");
    writeLine(list, " - Function: %s", _function.isNull() ? "" : _function.cString());
}

void OutOfBounds::describe(com::Retained<Trace>& list) const
{
    writeLine(list, "Out of bounds");
    writeLine(list, " - Domain: %s", _domain.isNull() ? "" : _domain.cString());
}

void NotWrittenYet::describe(com::Retained<Trace>& list) const
{
    writeLine(list, "Not written yet!");
    writeLine(list, " - File: %s, Line:%d", _file ? _file : "", _line);
}

void ShouldNotGetHere::describe(com::Retained<Trace>& list) const
{
    writeLine(list, "Should not get here!");
    writeLine(list, " - File: %s, Line:%d", _file ? _file : "", _line);
}

void ThreadTerminated::describe(com::Retained<Trace>& list) const { writeLine(list, "Thread has been terminated!"); }

}  // namespace e
