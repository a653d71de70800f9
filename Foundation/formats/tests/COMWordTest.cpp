/*
 * Checks how a document conversion reports its failures and what it leaves on disk. A shell script
 * written by FakeConverter takes the converter's place, so each test decides whether the program
 * hangs, fails or writes a file. The program and the time limit are static settings of
 * COMWordApplication and are shared by the whole process, so the tests that change them must not
 * run side by side in it. Failures are compared as text through traceText, which makes the wording
 * and order of the context lines part of what is tested.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/comException.h"
#include "core/comObject.h"
#include "formats/COMException.h"
#include "formats/COMWord.h"
#include "platform/Files.h"
#include "platform/System.h"

namespace com_word_test {

using ole::COMException;
using ole::COMWordApplication;

// The result is a string of its own, so it stays valid after the local buffer is gone.
std::string traceText(com::Exception& ex)
{
    char buffer[4096];
    return ex.trace()->write(buffer, sizeof buffer - 1);
}

// A stand-in converter script and a source document in a folder of the test's own; the
// converter settings go back to the installed program when the test ends.
struct FakeConverter {
    std::filesystem::path folder;
    std::string source;
    explicit FakeConverter(const std::string& script)
    {
        // The process id keeps test processes that run at the same time apart. Two objects in one
        // process would share the folder, and the first destructor would remove it for both.
        folder = std::filesystem::temp_directory_path() /
            ("vanto-converter-" + std::to_string(platform::system::processId()));
        std::filesystem::create_directories(folder);
        std::string program = (folder / "soffice").string();
        // The temporary stream closes at the end of this statement, so the script is complete and
        // no longer open for writing when it is run.
        std::ofstream(program) << "#!/bin/sh\n" << script;
        // A newly written file has no execute permission, and without it the script could not be
        // started.
        platform::system::chmod(program, 0700).check();
        source = (folder / "in.rtf").string();
        std::ofstream(source) << "{\\rtf1 x}";
        COMWordApplication::setConverterProgram(program.c_str());
    }
    ~FakeConverter()
    {
        COMWordApplication::setConverterProgram(com::String());
        COMWordApplication::setTimeLimit(120);
        std::filesystem::remove_all(folder);
    }
    std::string target() const { return (folder / "out.pdf").string(); }
};

TEST(COMException, SpellsTheResultOut)
{
    com::AutoreleaseScope scope;
    // The top bit of 0x800401F3 marks a failure. Bits 16 and up give facility 4, and the low half
    // 0x01F3 is code 499.
    COMException ex(int32_t(0x800401F3), "CLSIDFromProgID()");
    EXPECT_EQ(traceText(ex),
              "Result from COM interface\n - Function: CLSIDFromProgID()\n - Result: 800401f3\n"
              " - Failure!\n - Facility: 4\n - Code: 499");
    // A result of 1 is not zero but has the top bit clear, so it counts as success. Without a
    // function name the Function line is left out.
    COMException ok(1);
    EXPECT_EQ(traceText(ok), "Result from COM interface\n - Result: 00000001\n - Success!\n - Facility: 0\n - Code: 1");
}

TEST(COMWordApplication, MissingSourceGivesTheContextLines)
{
    com::AutoreleaseScope scope;
    try {
        COMWordApplication::convertToPdf("/nonexistent/in.rtf", "/tmp/out.pdf");
        FAIL();
    } catch (com::Exception& ex) {
        std::string text = traceText(ex);
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test and 0 means the text begins this way.
        EXPECT_EQ(text.rfind("Could not save Word document as PDF\n - Word file: /nonexistent/in.rtf\n"
                             " - PDF file: /tmp/out.pdf\nCould not invoke Word's Documents.Open method\nWin32 error\n",
                             0),
                  0u)
            << text;
        EXPECT_NE(text.find(" - Win32 # 2"), std::string::npos) << text;
    }
}

// A converter that never finishes is stopped at the time limit, with everything it started.
TEST(COMWordApplication, HangingConverterIsStoppedAtTheLimit)
{
    com::AutoreleaseScope scope;
    // The first sleep runs in the background and would outlive the shell if only the shell were
    // stopped.
    FakeConverter converter("sleep 600 &\nsleep 600\n");
    COMWordApplication::setTimeLimit(1);
    auto started = std::chrono::steady_clock::now();
    try {
        COMWordApplication::convertToPdf(converter.source.c_str(), converter.target().c_str());
        FAIL();
    } catch (com::Exception& ex) {
        std::string text = traceText(ex);
        EXPECT_NE(text.find("Could not invoke Word's Document.SaveAs2(_, wdFormatPDF) method\n"
                            "The document converter did not finish within 1 seconds"),
                  std::string::npos)
            << text;
    }
    // Ten seconds leaves room for a slow machine, yet is far below the 600 the script would take.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_FALSE(std::filesystem::exists(converter.target()));
}

// The document the converter wrote takes the target's place as the user's alone, whatever mode
// the converter gave it: it holds what the report printed.
TEST(COMWordApplication, TheConvertedDocumentIsTheUsersAlone)
{
    com::AutoreleaseScope scope;
    // The loop drops arguments until one is left, the source, and picks up the value after
    // --outdir on the way. For in.rtf the script writes in.pdf, while the caller asked for
    // out.pdf, so the result has to be moved or copied to its target.
    FakeConverter converter("while [ $# -gt 1 ]; do [ \"$1\" = --outdir ] && out=$2; shift; done\n"
                            "pdf=\"$out/$(basename \"$1\" .rtf).pdf\"\n"
                            "printf '%%PDF-1.4' > \"$pdf\" && chmod 0644 \"$pdf\"\n");
    COMWordApplication::convertToPdf(converter.source.c_str(), converter.target().c_str());
    platform::Result<unsigned> mode = platform::filePermissions(converter.target());
    ASSERT_TRUE(mode);
    EXPECT_EQ(0600u, *mode);
    std::ifstream converted(converter.target());
    EXPECT_EQ("%PDF-1.4", std::string(std::istreambuf_iterator<char>(converted), {}));
}

TEST(COMWordApplication, FailingConverterReportsItsOutput)
{
    com::AutoreleaseScope scope;
    FakeConverter converter("echo 'Error: source file could not be loaded' >&2\nexit 3\n");
    try {
        COMWordApplication::convertToPdf(converter.source.c_str(), converter.target().c_str());
        FAIL();
    } catch (com::Exception& ex) {
        std::string text = traceText(ex);
        EXPECT_NE(text.find("The document converter could not convert the document\n - Exit code: 3\n"
                            " - Output: Error: source file could not be loaded"),
                  std::string::npos)
            << text;
    }
}

}  // namespace com_word_test
