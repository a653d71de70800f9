/*
 * Turns a document into a PDF by running LibreOffice without a window and moving the result to the
 * target path. convertToPdf hands over to convert, which works in a temporary folder with its own
 * profile, output and log, and checks the outcome before the target is touched. The program path
 * and time limit are process-wide settings that convert reads on each call. Failures travel up as
 * exceptions that gain context lines on the way.
 */
#include "formats/COMWord.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "core/comException.h"
#include "formats/COMException.h"
#include "io/filePath.h"
#include "platform/Files.h"
#include "platform/KnownFolders.h"
#include "platform/System.h"
#include "platform/TimedProcess.h"
#include "platform/Win32Error.h"

namespace fs = std::filesystem;

namespace ole {

namespace {

// Guards programSetting alone; the time limit is atomic and needs no lock.
std::mutex settingsLock;
com::String programSetting;
std::atomic<int> timeLimitSeconds{120};

const char* const InstalledPrograms[] = {"/usr/bin/soffice", "/usr/lib/libreoffice/program/soffice"};

// The private folder of one conversion, removed with everything in it when the conversion ends.
struct ConversionFolder {
    std::string path;
    ConversionFolder()
    {
        // mkdtemp replaces the six X characters with a unique suffix. If it fails, the constructor
        // throws and the destructor does not run.
        platform::Result<std::string> made =
            platform::system::mkdtemp(platform::privateTemporaryFolder() + "/pdf.XXXXXX");
        if (!made)
            throw e::Win32::fromErrno(made.error().code(), "mkdtemp");
        path = *made;
    }
    ~ConversionFolder() { platform::removeFolderTree(path); }
};

// file:// URL of a folder for LibreOffice's -env:UserInstallation.
std::string fileUrl(const std::string& path)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // Reading bytes as unsigned keeps c >> 4 within 0 to 15. A space (0x20) becomes %20, and the
    // slash stays so that the path keeps its folders.
    for (unsigned char c : path) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
            c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += char(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

// Gives the last 400 bytes at most, without trailing blanks or line ends. A log that cannot be
// opened gives an empty string, not a failure.
std::string logTail(const std::string& logFile)
{
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    while (!all.empty() && (all.back() == '\n' || all.back() == '\r' || all.back() == ' '))
        all.pop_back();
    size_t start = all.size() > 400 ? all.size() - 400 : 0;
    return all.substr(start);
}

void convert(const file::Path& source, const file::Path& target)
{
    std::string sourceNative = source.native();
    std::error_code error;
    fs::path sourcePath = fs::absolute(sourceNative, error);
    if (error || !fs::is_regular_file(sourcePath, error)) {
        try {
            // A folder exists without being a regular file and is reported as EISDIR; a missing
            // source gives ENOENT.
            int code = error ? error.value() : ENOENT;
            if (!error && fs::exists(sourcePath))
                code = EISDIR;
            throw e::Win32::fromErrno(code, "open");
        } catch (com::Exception& ex) {
            ex.beginContext();
            ex.add("Could not invoke Word's Documents.Open method");
            throw;
        }
    }

    com::String program = COMWordApplication::converterProgram();
    if (program.isEmpty()) {
        e::Failure failure("LibreOffice is not installed (soffice was not found)");
        failure.beginContext();
        failure.add("Could not invoke Word's Documents.Open method");
        throw failure;
    }

    // Every way out of convert from here on, exceptions included, deletes this folder, so the PDF
    // has to leave it before the function returns.
    ConversionFolder folder;
    // A profile of its own keeps this run apart from a LibreOffice already open under the user's
    // normal profile.
    std::string profile = folder.path + "/profile";
    std::string output = folder.path + "/output";
    std::string log = folder.path + "/converter.log";
    (void)platform::makePrivateFolder(output);
    // Read once, so the limit in the failure message is the one the run was given.
    int seconds = COMWordApplication::timeLimit();
    platform::TimedRun run;
    try {
        run = platform::runWithTimeLimit(file::Path(program).native(),
                                         {"--headless", "--invisible", "--nologo", "--norestore", "--nolockcheck",
                                          "--nodefault", "-env:UserInstallation=" + fileUrl(profile), "--convert-to",
                                          "pdf", "--outdir", output, sourcePath.string()},
                                         log, seconds * 1000);
    } catch (const std::system_error& failed) {
        e::Win32 failure = e::Win32::fromErrno(failed.code().value(), "posix_spawn");
        failure.beginContext();
        failure.add("Could not start the document converter");
        failure.add(" - Program: %s", program.cString());
        failure.add("Could not invoke Word's Document.SaveAs2(_, wdFormatPDF) method");
        throw failure;
    }

    // LibreOffice names its output after the source, so report.docx is looked for as report.pdf.
    fs::path produced = fs::path(output) / sourcePath.filename().replace_extension(".pdf");
    // An exit code of 0 alone is not taken as success; the PDF must also exist.
    if (run.timedOut || run.exitCode != 0 || !fs::is_regular_file(produced, error)) {
        e::Failure failure(
            run.timedOut ? com::String::formatted("The document converter did not finish within %d seconds", seconds)
                         : com::String("The document converter could not convert the document"));
        failure.add(" - Exit code: %d", run.exitCode);
        std::string tail = logTail(log);
        if (!tail.empty())
            failure.add(" - Output: %s", file::Path::fromNative(tail).cString());
        failure.beginContext();
        failure.add("Could not invoke Word's Document.SaveAs2(_, wdFormatPDF) method");
        throw failure;
    }

    // The converter makes the document under the umask, as any program does; it holds what the
    // report printed, so it is the user's alone before it takes its place.
    platform::Result<void> moved = platform::makeFilePrivate(produced.string());
    std::string targetNative = target.native();
    // Renaming puts the finished file in place in one step, and is tried only once the file has
    // been made private.
    if (moved)
        moved = platform::system::rename(produced.string(), targetNative);
    int failed = moved ? 0 : moved.error().code();
    const char* call = moved ? "rename" : moved.error().call();
    // rename cannot cross file systems, which matters when the temporary folder and the target lie
    // on different ones.
    if (failed == EXDEV) {
        // Copied as every file put at a name is: it replaces what stands there, never through a link.
        try {
            file::Path::fromNative(produced.string()).copyTo(target, true);
            failed = 0;
        } catch (com::Exception& copy) {
            copy.beginContext();
            copy.add("Could not invoke Word's Document.SaveAs2(_, wdFormatPDF) method");
            throw;
        }
    }
    if (failed != 0) {
        e::Win32 failure = e::Win32::fromErrno(failed, call);
        failure.beginContext();
        failure.add("Could not invoke Word's Document.SaveAs2(_, wdFormatPDF) method");
        throw failure;
    }
}

}  // namespace

void COMWordApplication::convertToPdf(const com::String& source, const com::String& target)
{
    // The paths are built inside the try block, so a failure there gets the same context lines.
    try {
        convert(file::Path(source), file::Path(target));
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add("Could not save Word document as PDF");
        ex.add(" - Word file: %s", source.cString());
        ex.add(" - PDF file: %s", target.cString());
        throw;
    }
}

// An empty path clears the setting and brings back the search through InstalledPrograms.
void COMWordApplication::setConverterProgram(const com::String& path)
{
    std::lock_guard<std::mutex> guard(settingsLock);
    programSetting = path;
}

// A configured path wins and is returned without a check that it exists. The inner block frees the
// lock before the disk is searched. An empty result means that no program was found, which convert
// reports as a failure.
com::String COMWordApplication::converterProgram()
{
    {
        std::lock_guard<std::mutex> guard(settingsLock);
        if (!programSetting.isEmpty())
            return programSetting;
    }
    for (const char* candidate : InstalledPrograms)
        if (platform::system::access(candidate, X_OK))
            return com::String(candidate);
    return com::String();
}

// Zero and negative values restore the default of 120 seconds.
void COMWordApplication::setTimeLimit(int seconds) { timeLimitSeconds = seconds > 0 ? seconds : 120; }

int COMWordApplication::timeLimit() { return timeLimitSeconds; }

}  // namespace ole
