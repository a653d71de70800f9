// Exceptions with chained trace lines.
//
// Every failure throws an object derived from com::Exception (by value; catch by reference).
// The catch-site convention:
//     catch (com::Exception& ex) {
//         ex.beginContext();
//         ex.add("Could not delete %s", path.cString());
//         throw;
//     }
// trace() reads: context lines (outermost site first), the class's own lines, detail lines.
// Internal checks use COM_ASSERT(expression), which throws e::Assertion with the expression
// text, __FILE__ and __LINE__.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"

namespace e {

// One line of a trace list; a list is a pointer to its first line, null being the empty list.
// A line shared by several lists (retain count above 1) is never changed: the list
// operations copy the path up to the change.
class Trace : public com::Object {
public:
    explicit Trace(const com::String& text);
    Trace(const com::String& text, Trace* next);

    // A new single line, autoreleased.
    static Trace* create(const com::String& text);
    // A new line in front of `next`, autoreleased.
    static Trace* createWithNext(const com::String& text, Trace* next);

    // List changes; `list` holds the first line and may be replaced.
    static void append(com::Retained<Trace>& list, const com::String& text);
    static void insertBefore(com::Retained<Trace>& list, Trace* mark, const com::String& text);
    static void appendList(com::Retained<Trace>& list, Trace* other);

    const com::String& text() const { return _text; }
    Trace* next() const { return _next.get(); }
    // Stores the next line in `out` and tells whether there is one.
    bool next(Trace*& out) const;
    bool isTerminated() const { return _terminated; }
    // Sets the terminated mark on this line and every line after it.
    void markTerminated();

    // Writes the list into buffer (at most n characters and a NUL), lines joined by single
    // newlines; returns buffer, or the constant "Exception" for an empty list.
    static const char* write(const Trace* list, char* buffer, int n);
    const char* write(char* buffer, int n) const { return write(this, buffer, n); }
    // The whole list as one text, lines joined by newlines ("" for an empty list).
    static com::String text(const Trace* list);
    // Number of lines in a list.
    static int count(const Trace* list);

    void dealloc() override;

private:
    static com::Retained<Trace>* privatePathTo(com::Retained<Trace>& list, Trace* mark);

    com::String _text;
    com::Retained<Trace> _next;
    bool _terminated = false;
};

}  // namespace e

namespace com {

class Exception {
public:
    Exception();
    // The list becomes the detail lines (shared); context mode is on.
    explicit Exception(e::Trace* list);
    // Shares both lists and starts a context: new lines go in front of the existing context.
    Exception(const Exception& other);
    Exception& operator=(const Exception& other);
    virtual ~Exception();

    // Appends the class's own lines to `list`, normally through writeLine.
    virtual void describe(Retained<e::Trace>& list) const = 0;

    void beginContext();
    // Formats a line: a context line (in front of the mark) in context mode, else a detail line.
    void add(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Adds a text as it is (not a format).
    void addText(const String& text);
    static void writeLine(Retained<e::Trace>& list, const char* format, ...) __attribute__((format(printf, 2, 3)));

    // The whole message as one list, autoreleased.
    e::Trace* trace() const;
    // trace() of a possibly null exception (null for null).
    static e::Trace* trace(const Exception* exception);
    // The whole message, lines joined by newlines.
    String traceText() const;
    void clear();

    bool isInContext() const { return _context; }
    // The failure is the work's own stop met where it waited (a wait for a server the stop ended),
    // so that a worker asked to stop and ending by it ends as stopped, whatever it waited on.
    virtual bool endedByStop() const { return false; }

private:
    e::Trace* _mark = nullptr;
    Retained<e::Trace> _contextLines;
    Retained<e::Trace> _detailLines;
    bool _context = false;
};

// Holder of a module file name whose message table explains error codes. On Linux a module
// may carry a lookup function that gives the text of one of its codes (HTTP, for instance).
class Dll : public DisableCopying {
public:
    using MessageLookup = bool (*)(uint32_t code, String& text);

    Dll(const char* name, int length, MessageLookup lookup = nullptr);
    ~Dll() override;
    const char* name() const { return _name; }
    MessageLookup lookup() const { return _lookup; }

private:
    char _name[100];
    MessageLookup _lookup;
};

class AutoreleaseAllocException : public Exception {
public:
    AutoreleaseAllocException() = default;
    void describe(Retained<e::Trace>& list) const override;
};

}  // namespace com

namespace e {

class Failure : public com::Exception {
public:
    Failure() = default;
    // The text is the first detail line as it is (not a format).
    explicit Failure(const char* text);
    explicit Failure(const com::String& text);
    explicit Failure(Trace* list) : Exception(list) {}
    Failure(const Failure&) = default;
    void describe(com::Retained<Trace>& list) const override;

    static Failure empty() { return Failure(); }
    static Failure fromTrace(Trace* list) { return Failure(list); }
};

class Unexpected : public com::Exception {
public:
    Unexpected() = default;
    explicit Unexpected(const char* text);
    explicit Unexpected(const com::String& text);
    explicit Unexpected(Trace* list) : Exception(list) {}
    Unexpected(const Unexpected&) = default;
    void describe(com::Retained<Trace>& list) const override;
};

// A failed internal check. The texts are not copied: pass literals (__FILE__, #expression).
class Assertion : public com::Exception {
public:
    Assertion(const char* file, int line);
    Assertion(const char* expression, const char* file, int line);
    Assertion(const char* message, const char* name, const char* file, int line);
    Assertion(const Assertion&) = default;
    void describe(com::Retained<Trace>& list) const override;

    const char* expression() const { return _expression; }
    const char* file() const { return _file; }
    const char* message() const { return _message; }
    int line() const { return _line; }

private:
    const char* _expression = nullptr;
    const char* _file = nullptr;
    const char* _message = nullptr;
    int _line = 0;
};

// A failed system call, with its Windows error number (see platform/Win32Error.h).
// Construct it right after the failing call: the forms without a code read errno.
class Win32 : public com::Exception {
public:
    Win32();
    explicit Win32(const char* function);
    explicit Win32(const com::String& function);
    explicit Win32(uint32_t code);
    Win32(uint32_t code, const com::String& function);
    explicit Win32(const com::Dll& module);
    Win32(const com::Dll& module, const com::String& function);
    Win32(const com::Dll& module, uint32_t code);
    Win32(const com::Dll& module, uint32_t code, const com::String& function);
    Win32(const Win32&) = default;
    void describe(com::Retained<Trace>& list) const override;

    static Win32 withCode(uint32_t code, const com::String& function) { return Win32(code, function); }
    // A failure whose errno value the caller kept (errno may have changed since).
    static Win32 fromErrno(int error, const com::String& function);

    // The message text of a code: the module's own text first, then the system's;
    // "Error message unavailable" when there is none.
    static com::String formatError(uint32_t code, const com::Dll* module = nullptr);

    uint32_t code() const { return _code; }
    const com::String& function() const { return _function; }
    const com::String& systemText() const { return _systemText; }

private:
    uint32_t _code = 0;
    com::String _function;
    com::String _systemText;
};

// A failed common dialog; the toolkit's dialogs record their failure code with setLastError.
class CommDlg : public com::Exception {
public:
    CommDlg();
    explicit CommDlg(uint32_t code);
    CommDlg(const CommDlg&) = default;
    void describe(com::Retained<Trace>& list) const override;

    static void setLastError(uint32_t code);
    static uint32_t lastError();
    // The documented text of a code, or "Unknown Error".
    static const char* text(uint32_t code);
    uint32_t code() const { return _code; }

private:
    uint32_t _code;
};

class InvalidFormat : public com::Exception {
public:
    InvalidFormat() = default;
    explicit InvalidFormat(const com::String& text) : _text(text) {}
    InvalidFormat(const InvalidFormat&) = default;
    void describe(com::Retained<Trace>& list) const override;

private:
    com::String _text;
};

class NotImplemented : public com::Exception {
public:
    NotImplemented() = default;
    explicit NotImplemented(const com::String& function) : _function(function) {}
    NotImplemented(const NotImplemented&) = default;
    void describe(com::Retained<Trace>& list) const override;

private:
    com::String _function;
};

class OutOfBounds : public com::Exception {
public:
    OutOfBounds() = default;
    explicit OutOfBounds(const com::String& domain) : _domain(domain) {}
    OutOfBounds(const OutOfBounds&) = default;
    void describe(com::Retained<Trace>& list) const override;

private:
    com::String _domain;
};

class NotWrittenYet : public com::Exception {
public:
    NotWrittenYet(const char* file, int line) : _file(file), _line(line) {}
    NotWrittenYet(const NotWrittenYet&) = default;
    void describe(com::Retained<Trace>& list) const override;

private:
    const char* _file;
    int _line;
};

class ShouldNotGetHere : public com::Exception {
public:
    ShouldNotGetHere(const char* file, int line) : _file(file), _line(line) {}
    ShouldNotGetHere(const ShouldNotGetHere&) = default;
    void describe(com::Retained<Trace>& list) const override;

private:
    const char* _file;
    int _line;
};

class ThreadTerminated : public com::Exception {
public:
    ThreadTerminated() = default;
    ThreadTerminated(const ThreadTerminated&) = default;
    void describe(com::Retained<Trace>& list) const override;
};

}  // namespace e

// Internal consistency check: throws e::Assertion with the expression text, file and line.
#define COM_ASSERT(expression)                                                                                         \
    do {                                                                                                               \
        if (!(expression))                                                                                             \
            throw ::e::Assertion(#expression, __FILE__, __LINE__);                                                     \
    } while (0)
#define COM_SHOULD_NOT_GET_HERE() throw ::e::ShouldNotGetHere(__FILE__, __LINE__)
#define COM_NOT_WRITTEN_YET() throw ::e::NotWrittenYet(__FILE__, __LINE__)
