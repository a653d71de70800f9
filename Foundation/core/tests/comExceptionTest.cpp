/*
 * Builds, throws, copies and clears exceptions and compares the trace text they carry with the
 * exact lines expected. An exception holds its lines in a linked, reference-counted e::Trace list,
 * which traceText() joins with newlines from the newest context down to the root message. Later
 * tests work on such lists directly to show when they are shared and when they are copied. The
 * rest pin the wording that each exception class writes, along with the mapping between errno
 * values and Win32 codes.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "core/comException.h"
#include "platform/Win32Error.h"

namespace {

// Copies the text into a std::string, so the result no longer depends on the temporary string that
// traceText() returns.
std::string text(const com::Exception& failure) { return failure.traceText().cString(); }

}  // namespace

TEST(ComException, ContextLinesOfNestedCatchSites)
{
    // The list fetched from trace() below carries one autorelease count, which this scope gives
    // back at its end.
    com::AutoreleaseScope scope;
    try {
        try {
            try {
                throw e::Failure("inner");
            } catch (com::Exception& failure) {
                // Opens a new block above the lines already present. Within the block lines keep
                // their order, so "A 1" and "B" end up above "inner" and not in reverse.
                failure.beginContext();
                failure.add("A %d", 1);
                failure.add("B");
                throw;
            }
        } catch (com::Exception& failure) {
            EXPECT_EQ(text(failure), "A 1\nB\ninner");
            // A second block goes above the first one. Without this call "C" would join the block
            // of the inner handler instead of heading the text.
            failure.beginContext();
            failure.add("C");
            throw;
        }
    } catch (com::Exception& failure) {
        EXPECT_EQ(text(failure), "C\nA 1\nB\ninner");
        e::Trace* trace = failure.trace();
        EXPECT_EQ(e::Trace::count(trace), 4);
        EXPECT_EQ(trace->autoreleaseCount(), 1);
    }
}

TEST(ComException, DetailLinesWithoutContext)
{
    // The constructor takes its text literally, so the "%s" survives, while add() formats its
    // arguments. With no context begun, the added line follows the message.
    e::Failure failure("Could not open 100%s");
    failure.add("second %s", "line");
    EXPECT_EQ(text(failure), "Could not open 100%s\nsecond line");
}

TEST(ComException, CopiesAreIndependent)
{
    e::Failure original("root");
    original.beginContext();
    original.add("site 1");
    e::Failure copy(original);
    EXPECT_TRUE(copy.isInContext());
    // The copy reports that it is in a context, yet its first new line goes above the copied "site
    // 1". The original stays in its open block: its "later" lands below "site 1" and above "root".
    copy.add("outer");
    EXPECT_EQ(text(copy), "outer\nsite 1\nroot");
    EXPECT_EQ(text(original), "site 1\nroot");

    // Changing the original after the copy leaves the copy's lines alone.
    original.add("later");
    e::Failure fresh("x");
    EXPECT_EQ(text(original), "site 1\nlater\nroot");
    EXPECT_EQ(text(copy), "outer\nsite 1\nroot");

    // The same through an exception thrown by value and copied by its handler.
    try {
        throw copy;
    } catch (e::Failure& thrown) {
        e::Failure caught(thrown);
        caught.add("caught");
        EXPECT_EQ(text(caught), "caught\nouter\nsite 1\nroot");
    }
    EXPECT_EQ(text(copy), "outer\nsite 1\nroot");
}

TEST(ComException, TraceListsCopyOnWrite)
{
    com::AutoreleaseScope scope;
    com::Retained<e::Trace> first;
    e::Trace::append(first, "one");
    e::Trace::append(first, "two");
    com::Retained<e::Trace> second(first);
    // Both holders share the two nodes at this point, so the append has to give second its own
    // nodes before linking "three". Otherwise the line would show up in first too.
    e::Trace::append(second, "three");
    EXPECT_EQ(e::Trace::text(first), com::String("one\ntwo"));
    EXPECT_EQ(e::Trace::text(second), com::String("one\ntwo\nthree"));
    EXPECT_NE(first.get(), second.get());

    // A list shared only from its second line keeps its unique first line.
    com::Retained<e::Trace> third;
    // The new node "head" has one owner, but its successor "two" also belongs to first. The append
    // below must therefore copy from "two" onward and may keep "head" at its address.
    third.adopt(new e::Trace("head", first->next()));
    e::Trace* head = third.get();
    e::Trace::append(third, "tail");
    EXPECT_EQ(third.get(), head);
    EXPECT_EQ(e::Trace::text(third), com::String("head\ntwo\ntail"));
    EXPECT_EQ(e::Trace::text(first), com::String("one\ntwo"));

    // Appending a list shares it.
    e::Trace::appendList(third, second);
    EXPECT_EQ(e::Trace::text(third), com::String("head\ntwo\ntail\none\ntwo\nthree"));

    // The mark reaches beyond the node it is called on: the following line reports it as well.
    third->markTerminated();
    EXPECT_TRUE(third->next()->isTerminated());
}

TEST(ComException, WriteIntoABuffer)
{
    char buffer[16];
    // A null list is accepted and gives a fixed word. The size argument counts characters without
    // the terminator, which is why 15 goes with a buffer of 16.
    EXPECT_STREQ(e::Trace::write(nullptr, buffer, 15), "Exception");
    com::Retained<e::Trace> list;
    e::Trace::append(list, "abcdef");
    e::Trace::append(list, "gh");
    EXPECT_STREQ(list->write(buffer, 3), "abc");
    EXPECT_STREQ(list->write(buffer, 15), "abcdef\ngh");
    // Eight characters are the six of "abcdef", the newline and the "g"; a line may be cut in its
    // middle.
    EXPECT_STREQ(list->write(buffer, 8), "abcdef\ng");
}

TEST(ComException, AssertionForms)
{
    e::Assertion expression("count>0", "Foundation/source/x.cpp", 12);
    EXPECT_EQ(text(expression), "Assertion failed\n - Assertion: count>0\n - File: Foundation/source/x.cpp, Line:12");
    // With four arguments the message comes first and the expression second, though the text
    // prints the expression first.
    e::Assertion message("Null pointer", "stream", "f.cpp", 3);
    EXPECT_EQ(text(message),
              "Assertion failed\n - Assertion: stream\n - Failure: Null pointer\n - File: f.cpp, Line:3");
    e::Assertion bare("f.cpp", 4);
    EXPECT_EQ(text(bare), "Assertion failed\n - File: f.cpp, Line:4");
    try {
        int count = 0;
        // The expression is kept as spelled here, without added blanks, so reformatting this line
        // breaks the check below.
        COM_ASSERT(count>0);
    } catch (e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "count>0");
        EXPECT_STREQ(failure.file(), "Foundation/core/tests/comExceptionTest.cpp");
    }
}

TEST(ComException, Win32Lines)
{
    e::Win32 withName(2, "CreateFileA");
    EXPECT_EQ(text(withName),
              "Win32 error\n - " + std::string(std::strerror(ENOENT)) + "\n - Win32 # 2\n - Function: CreateFileA");
    e::Win32 withoutName(3u);
    // Without a function name the line is still written, with nothing after the colon. Cutting at
    // the last newline leaves the system's message text out of the comparison.
    EXPECT_EQ(text(withoutName).substr(text(withoutName).rfind('\n')), "\n - Function: ");
    e::Win32 unknown(0x1234u);
    EXPECT_NE(text(unknown).find("\n - Error message unavailable\n"), std::string::npos);

    // The constructor that takes just a name reads errno, so nothing that could change errno may
    // come between this line and the next.
    errno = EEXIST;
    e::Win32 fromErrno("CreateDirectoryA");
    EXPECT_EQ(fromErrno.code(), 183u);
    // EEXIST has two Win32 counterparts: 183 by default and 80 when the caller asks for the file
    // variant.
    EXPECT_EQ(platform::win32FromErrno(EEXIST, platform::win32::FileExists), 80u);
    EXPECT_EQ(platform::win32FromErrno(ENOTDIR), 3u);
    EXPECT_EQ(platform::win32FromErrno(EACCES), 5u);
    EXPECT_EQ(platform::errnoFromWin32(platform::win32FromErrno(EHOSTDOWN)), EHOSTDOWN);

    // The callback supplies messages for codes of this module and returns false for those it
    // doesn't know. The 11 is the length of the name.
    com::Dll module("winhttp.dll", 11, [](uint32_t code, com::String& line) {
        if (code != 12002)
            return false;
        // The line end is removed before the text enters the trace; otherwise a blank line would
        // split the expected lines.
        line = "The operation timed out\r\n";
        return true;
    });
    e::Win32 fromModule(module, 12002u, "WinHttpSendRequest");
    EXPECT_EQ(text(fromModule),
              "Win32 error\n - The operation timed out\n - Win32 # 12002\n - Function: WinHttpSendRequest");
}

TEST(ComException, ClassLines)
{
    // Codes are printed in decimal: 0x3002 is 12290. An unlisted code still yields a trace with
    // its number.
    EXPECT_EQ(text(e::CommDlg(0x3002)), "A filename is invalid.\n - CommDlg # 12290");
    EXPECT_EQ(text(e::CommDlg(0x7777)), "Unknown Error\n - CommDlg # 30583");
    EXPECT_EQ(text(e::InvalidFormat("12x")), "Invalid format\n - String: 12x");
    EXPECT_EQ(text(e::NotImplemented("f()")), "Not Implemented\n - Function: f()");
    EXPECT_EQ(text(e::OutOfBounds("d")), "Out of bounds\n - Domain: d");
    EXPECT_EQ(text(e::NotWrittenYet("a.cpp", 5)), "Not written yet!\n - File: a.cpp, Line:5");
    EXPECT_EQ(text(e::ShouldNotGetHere("a.cpp", 6)), "Should not get here!\n - File: a.cpp, Line:6");
    EXPECT_EQ(text(e::ThreadTerminated()), "Thread has been terminated!");
    EXPECT_EQ(text(com::AutoreleaseAllocException()), "Out of memory during autorelease");

    std::string name(120, 'n');
    com::Dll module(name.c_str(), 120);
    // Names are cut to 99 characters, so the 120 given here lose 21.
    EXPECT_EQ(std::strlen(module.name()), 99u);
}

TEST(ComException, FailureFromTraceAndClear)
{
    com::AutoreleaseScope scope;
    e::Failure inner("GUI failed");
    e::Failure outer = e::Failure::fromTrace(inner.trace());
    // No beginContext() is needed: an exception made from a trace puts its first line above the
    // lines it took over.
    outer.add("Exception in GUI thread (through com::Closure)");
    EXPECT_EQ(text(outer), "Exception in GUI thread (through com::Closure)\nGUI failed");
    outer.clear();
    EXPECT_EQ(text(outer), "");
    EXPECT_EQ(com::Exception::trace(nullptr), nullptr);
}
