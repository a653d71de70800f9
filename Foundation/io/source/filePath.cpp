/*
 * Builds, converts and examines file paths and carries out the disk and desktop operations on
 * them, with Linux calls underneath and Win32 error codes on top. A path holds its text in the
 * ANSI encoding; native() turns it into UTF-8 for a system call, and setNative() brings a system
 * name back. Failures arrive as errno values or std::system_error, are translated to a Win32 code,
 * and get context lines naming the operation and the paths. Copying, moving across file systems
 * and copying with progress share one copy routine, and starting programs shares another. File
 * dialogs are delegated to an object installed at run time, without which the requests fail.
 */
#include "io/filePath.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <vector>

#include "core/comException.h"
#include "platform/Files.h"
#include "platform/KnownFolders.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"
#include "platform/Win32Error.h"
#include "system/comProgress.h"

namespace file {
namespace {

namespace sys = platform::system;

using platform::win32::AlreadyExists;

// The path is needed besides the error number because win32ErrorForPath() looks at its folder to
// tell a missing file from a missing folder.
e::Win32 win32For(int error, const Path& path, const char* function, uint32_t existsCode = AlreadyExists)
{
    return e::Win32(win32ErrorForPath(error, path.native(), existsCode), function);
}

// Adds the context lines of an operation in front of an exception's own lines.
void addContext(com::Exception& failure, const char* line1, const char* format2, const char* value2,
                const char* format3 = nullptr, const char* value3 = nullptr)
{
    // Opens a new group of lines on the same exception object, so callers can add to a caught
    // exception and rethrow it with a bare throw.
    failure.beginContext();
    failure.add("%s", line1);
    failure.add(format2, value2);
    if (format3)
        failure.add(format3, value3);
}

// Joins `part` to `text` with "/" unless `text` already ends with one.
void join(com::String& text, const com::String& part)
{
    if (!text.endsWithCharacter('/'))
        text.appendCharacter('/');
    text.append(part);
}

// Index of the first character after the last "/", or 0 for a bare name: "/a/b.txt" gives 3. For
// text that ends in "/" it is the length.
int lastNameStart(const com::String& text)
{
    int slash = -1;
    return text.findLast('/', slash) ? slash + 1 : 0;
}

// Appends an extension by the rule of setExtension: ".x" as it is, "." nothing, "x" as ".x".
void appendExtension(com::String& text, const com::String& extension)
{
    if (extension.isEmpty())
        return;
    if (extension.characterAtIndex(0) == '.') {
        if (extension.length() > 1)
            text.append(extension);
        return;
    }
    text.appendCharacter('.');
    text.append(extension);
}

// Only a dot in the last name counts: in "/a.b/c" the dot at 2 lies before the name at 5, so there
// is no extension. A leading dot does count, so ".x" is all extension. Sets dot only when the
// answer is true.
bool lastNameHasDot(const com::String& text, int& dot)
{
    int start = lastNameStart(text);
    int found = -1;
    if (text.findLast('.', found) && found >= start) {
        dot = found;
        return true;
    }
    return false;
}

// The folder part of a native path ("." for a bare name).
std::string folderOf(const std::string& path)
{
    // Examples: "/a/b" gives "/a", "/a" gives "/", and "a" gives ".". The root needs its own case,
    // since cutting at index 0 would leave an empty string.
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

template <class Fetch>
void setSpecial(Path& path, const char* failureText, Fetch fetch, bool create = false)
{
    // The path is assigned last, so a failed lookup or folder creation leaves it unchanged. Only
    // system_error from the platform is translated here; createFolders() already throws the
    // library's own exception.
    try {
        std::string folder = fetch();
        if (create) {
            Path made = Path::fromNative(folder);
            made.createFolders();
        }
        path = Path::fromNative(folder);
    } catch (const std::system_error& failure) {
        throw e::Win32::fromErrno(failure.code().value(), failureText);
    }
}

enum class CopyEnd { Done, Cancelled };

// Copies a file's bytes; `report` is called with (copied, total) before the first piece and after
// each one and answers false to cancel. The destination gets the source's mode and modified time;
// one that may be overwritten is replaced (a new file renamed over it: never written through a
// link standing at the name), and keeps what it had when the copy fails; a new one that this copy
// made is removed again.
template <class Report>
void copyFile(const Path& from, const Path& to, bool overwrite, const char* function, Report report)
{
    std::string source = from.native(), destination = to.native();
    platform::Result<platform::FileDescriptor> in = sys::open(source, O_RDONLY);
    if (!in)
        throw win32For(in.error().code(), from, function);
    // Asks the open descriptor rather than the name, so the type, size, mode and times belong to
    // the very file being read.
    platform::Result<struct stat> info = sys::fstat(in->get());
    if (!info || S_ISDIR(info->st_mode))
        throw e::Win32(platform::win32FromErrno(info ? EISDIR : info.error().code()), function);
    // stat follows links, so a destination that is a link to the source is caught as well as the
    // same name or a hard link. Device and inode together identify a file.
    platform::Result<struct stat> existing = sys::stat(destination);
    if (existing && existing->st_dev == info->st_dev && existing->st_ino == info->st_ino) {
        // Truncating the destination would destroy the source.
        throw e::Win32(platform::win32::SharingViolation, function);
    }
    platform::ReplacementFile replacement;
    bool madeNew = false;
    platform::Result<platform::FileDescriptor> out = platform::FileDescriptor();
    // lstat looks at the name itself: a link standing there is replaced as a link, while its
    // target is left alone.
    platform::Result<struct stat> standing = sys::lstat(destination);
    // A pipe or a device at the name takes the bytes as it stands.
    if (overwrite && standing && !S_ISREG(standing->st_mode) && !S_ISLNK(standing->st_mode) &&
        !S_ISDIR(standing->st_mode)) {
        out = sys::open(destination, O_WRONLY | O_TRUNC);
    } else if (overwrite) {
        if (standing && S_ISDIR(standing->st_mode))
            throw e::Win32(platform::win32::AccessDenied, function);
        platform::Result<platform::ReplacementFile> made =
            platform::ReplacementFile::make(destination, O_WRONLY, false);
        if (made) {
            replacement = std::move(*made);
            out = replacement.takeDescriptor();
            // The source's mode, within what the umask left the new file (its read bits allowing
            // the run bits), as opening with the mode would give.
            if (platform::Result<struct stat> created = sys::fstat(out->get())) {
                // Example: a new file of mode 0644 allows 0644 | 0111 = 0755, so a source of 0777
                // gives a copy of 0755. Shifting the read bits right by two turns each into the
                // run bit of the same class.
                const mode_t allowed = (created->st_mode & 0666) | ((created->st_mode & 0444) >> 2);
                (void)sys::fchmod(out->get(), info->st_mode & 0777 & allowed);
            }
        } else {
            out = made.error();
        }
    } else {
        // O_EXCL makes the check for an existing file and the creation one step. madeNew records
        // that the file is this copy's own, so the cleanup never removes a file that stood there
        // before.
        out = sys::open(destination, O_WRONLY | O_CREAT | O_EXCL, info->st_mode & 0777);
        madeNew = out.ok();
    }
    if (!out)
        throw e::Win32(win32ErrorForPath(out.error().code(), destination, platform::win32::FileExists), function);
    // Always throws, so the code after a call to it can rely on success. The file is closed and
    // the partial result dropped first; the error code comes in as an argument and cannot be
    // changed by that cleanup.
    auto fail = [&](uint32_t code) {
        out->reset();
        replacement.abandon();
        if (madeNew)
            (void)sys::unlink(destination);
        throw e::Win32(code, function);
    };
    const int64_t total = info->st_size;
    int64_t copied = 0;
    std::vector<char> buffer(1 << 20);
    if (!report(copied, total))
        fail(platform::win32::OperationAborted);
    // Ends when a read yields nothing, not when total is reached: total is the size at the start
    // and serves only the report.
    for (;;) {
        platform::Result<size_t> n = sys::read(in->get(), buffer.data(), buffer.size());
        if (!n)
            fail(platform::win32FromErrno(n.error().code()));
        if (*n == 0)
            break;
        if (platform::Result<void> written = sys::writeAll(out->get(), buffer.data(), *n); !written)
            fail(platform::win32FromErrno(written.error().code()));
        copied += int64_t(*n);
        if (!report(copied, total))
            fail(platform::win32::OperationAborted);
    }
    // Set after the last write, which would change the modified time again, and before the close,
    // which ends the use of the descriptor.
    struct timespec times[2] = {info->st_atim, info->st_mtim};
    (void)sys::futimens(out->get(), times);
    // A delayed write error can show up at close, so its result is checked while the old
    // destination is still in place.
    if (platform::Result<void> closed = out->close(); !closed)
        fail(platform::win32FromErrno(closed.error().code()));
    // Only the replacement way has a temporary file; a device written directly or a newly created
    // file is already where it belongs.
    if (!replacement.temporaryPath().empty())
        if (platform::Result<void> placed = replacement.putInPlace(); !placed)
            throw e::Win32(platform::win32FromErrno(placed.error().code()), function);
}

// Splits the parameters into separate arguments and starts the program with them. exitCode is
// written only when wait is true and may be null otherwise.
void startOrFail(const Path& program, const com::String& parameters, const com::String& folder, bool wait,
                 int* exitCode)
{
    try {
        std::vector<std::string> arguments = platform::splitCommandLine(com::utf8FromAnsi(parameters.cString()));
        pid_t pid = platform::startProcess(program.native(), arguments,
                                           folder.isEmpty() ? std::string() : Path(folder).native());
        if (wait)
            *exitCode = platform::waitForProcess(pid);
        else
            platform::reapInBackground(pid);
    } catch (const std::system_error& failure) {
        e::Win32 error = e::Win32::fromErrno(failure.code().value(), "ShellExecuteEx");
        error.add("Could not run executable");
        error.add(" - File: %s", program.cString());
        error.add(" - Folder: %s", folder.cString());
        error.add(" - Paramater: %s", parameters.cString());
        throw error;
    }
}

}  // namespace

std::string Path::native() const { return com::utf8FromAnsi(text()); }

Path Path::fromNative(const std::string& name)
{
    Path path;
    path.setNative(name);
    return path;
}

void Path::setNative(const std::string& name) { setText(com::ansiFromUtf8(name.c_str()).c_str()); }

int64_t fileTimeFromUnix(int64_t seconds, int64_t nanoseconds)
{
    // File times count units of 100 ns from 1601, Unix times seconds from 1970, which lies
    // 11644473600 seconds later. One second and 250 ns becomes 116444736010000002; the remaining
    // 50 ns are dropped.
    return (seconds + 11644473600LL) * 10000000LL + nanoseconds / 100;
}

void unixFromFileTime(int64_t fileTime, int64_t& seconds, int64_t& nanoseconds)
{
    int64_t units = fileTime - 116444736000000000LL;
    seconds = units / 10000000LL;
    int64_t rest = units % 10000000LL;
    // Division rounds toward zero, so times before 1970 need a borrow to keep nanoseconds from
    // going negative. One unit before 1970 gives seconds 0 and rest -1, corrected to -1 second and
    // 999999900 ns.
    if (rest < 0) {
        rest += 10000000LL;
        seconds -= 1;
    }
    nanoseconds = rest * 100;
}

// Unix reports ENOENT both for a missing file and for a missing folder on the way, where Win32 has
// two codes. A second look at the containing folder decides, so the answer reflects the disk at
// the time of this call.
uint32_t win32ErrorForPath(int error, const std::string& nativePath, uint32_t existsCode)
{
    if (error == ENOENT) {
        platform::Result<struct stat> folder = sys::stat(folderOf(nativePath));
        if (!folder || !S_ISDIR(folder->st_mode))
            return platform::win32::PathNotFound;
        return platform::win32::FileNotFound;
    }
    if (error == ENOTDIR)
        return platform::win32::PathNotFound;
    return platform::win32FromErrno(error, existsCode);
}

// Building

void Path::setFolderAndName(const com::String& folder, const com::String& name)
{
    // Works on a copy because folder may be this very path, as it is when appendName() calls.
    com::String text(folder);
    join(text, name);
    assign(text);
}

void Path::setFolderAndName(const com::String& folder, const com::String& name1, const com::String& name2)
{
    com::String text(folder);
    join(text, name1);
    join(text, name2);
    assign(text);
}

void Path::setFolderAndName(const com::String& folder, const com::String& name1, const com::String& name2,
                            const com::String& name3)
{
    com::String text(folder);
    join(text, name1);
    join(text, name2);
    join(text, name3);
    assign(text);
}

void Path::appendName(const com::String& name) { setFolderAndName(*this, name); }

void Path::appendName(const com::String& name1, const com::String& name2) { setFolderAndName(*this, name1, name2); }

void Path::appendName(const com::String& name1, const com::String& name2, const com::String& name3)
{
    setFolderAndName(*this, name1, name2, name3);
}

// Replaces the extension of the last name or adds one if there is none: "/a/b.txt" with "doc" or
// ".doc" becomes "/a/b.doc". An empty extension or "." just removes the old one.
void Path::setExtension(const com::String& extension)
{
    com::String text(*this);
    int dot = 0;
    if (lastNameHasDot(text, dot))
        text.setLeft(com::String(*this), dot);
    appendExtension(text, extension);
    assign(text);
}

// Does nothing if the last name already has a dot, even when no characters follow it.
void Path::addDefaultExtension(const com::String& extension)
{
    int dot = 0;
    if (lastNameHasDot(*this, dot))
        return;
    com::String text(*this);
    appendExtension(text, extension);
    assign(text);
}

// Meant for a single name, not a whole path, since "/" is replaced too: "a:b/c" becomes "a_b_c".
// The length stays the same.
void Path::makeValidFileName()
{
    static const char* const invalid = "\"/:<>\\|";
    for (int i = 0; i < length(); ++i) {
        // Taken as unsigned so that bytes above 127 compare as large values; they are replaced
        // along with control characters.
        unsigned char c = static_cast<unsigned char>(characterAtIndex(i));
        bool bad = c < 32 || c > 126;
        for (const char* p = invalid; !bad && *p; ++p)
            bad = c == static_cast<unsigned char>(*p);
        if (bad)
            setCharacterAtIndex(i, '_');
    }
}

// The pattern needs a printf place for one unsigned number. On success the file exists, empty and
// with mode 0600 at most, and it is the caller's to fill or delete.
void Path::uniqueName(const com::String& folder, const char* pattern)
{
    // Names are taken by creating the file exclusively, so two callers never get the same one.
    Path joined;
    joined.setFolderAndName(folder, pattern);
    for (int attempt = 0; attempt < 100000; ++attempt) {
        // The first 1000 tries are random within 0 to 9999, which seldom collide in a folder with
        // few such files. After that the numbers are counted up from 0: try 1000 gives 0 and the
        // last try gives 98999.
        unsigned number = static_cast<unsigned>(::random()) % 10000u;
        if (attempt >= 1000)
            number = static_cast<unsigned>(attempt - 1000) % 100000u;
        Path candidate(com::String::formatted(joined.cString(), number));
        platform::Result<platform::FileDescriptor> made =
            sys::open(candidate.native(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (made) {
            assign(candidate);
            return;
        }
        // Only a name already taken is worth another try; other errors, such as a missing folder,
        // would come back for each number.
        if (made.error().code() != EEXIST) {
            e::Win32 failure =
                win32For(made.error().code(), candidate, "file::Path::uniqueName()", platform::win32::FileExists);
            failure.add(" - File: %s", candidate.cString());
            throw failure;
        }
    }
    e::Win32 failure(platform::win32::FileExists, "file::Path::uniqueName()");
    failure.add(" - File: %s", joined.cString());
    throw failure;
}

// Converting and locating

void Path::absolutePath()
{
    std::string text = native();
    if (text.empty() || text[0] != '/') {
        try {
            text = platform::currentFolder() + "/" + text;
        } catch (const std::system_error& failure) {
            throw e::Win32::fromErrno(failure.code().value(), "file::absolutePath()");
        }
    }
    // Remembered here because splitting drops empty parts. The root is left out, as it gets its
    // "/" below anyway.
    bool trailing = text.size() > 1 && text.back() == '/';
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string::npos)
            end = text.size();
        std::string part = text.substr(start, end - start);
        if (part == "..") {
            // At the root ".." has nothing to remove and is dropped, as the system itself treats
            // it.
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (const std::string& part : parts) {
        result += '/';
        result += part;
    }
    if (result.empty() || trailing)
        result += '/';
    setNative(result);
}

void Path::longPath()
{
    // Linux has no short names; the long form is the path itself, which must exist.
    if (platform::Result<struct stat> info = sys::stat(native()); !info) {
        e::Win32 failure = win32For(info.error().code(), *this, "file::longPath()");
        addContext(failure, "Could not get long path name of", " - Path: %s", cString());
        throw failure;
    }
}

// Like longPath(), only checks that the path exists and leaves the text as it is.
void Path::shortPath()
{
    if (platform::Result<struct stat> info = sys::stat(native()); !info) {
        e::Win32 failure = win32For(info.error().code(), *this, "file::shortPath()");
        addContext(failure, "Could not get short path name of", " - Path: %s", cString());
        throw failure;
    }
}

void Path::currentFolder() { setSpecial(*this, "GetCurrentDirectory", platform::currentFolder); }

void Path::executableFile() { setSpecial(*this, "file::executableFile()", platform::executableFile); }

void Path::executableFolder()
{
    executableFile();
    int slash = -1;
    // Keeps the "/" at the end: "/opt/x/app" becomes "/opt/x/".
    if (findLast('/', slash))
        setLeft(com::String(*this), slash + 1);
    else
        clear();
}

void Path::temporaryFolder()
{
    setSpecial(*this, "file::Path::temporaryFolder()", platform::privateTemporaryFolder);
    // Callers get this folder with a closing "/", so a name can be appended to it directly.
    appendCharacterUnlessLast('/');
}

void Path::specialApplicationData()
{
    // The last argument creates the folder, and those above it, if missing; the local application
    // data does the same, while the other special folders are only named.
    setSpecial(*this, "file::specialApplicationData()", platform::roamingApplicationDataFolder, true);
}
void Path::specialCommonApplicationData()
{
    setSpecial(*this, "file::specialCommonApplicationData()", platform::commonApplicationDataFolder);
}
// A Linux desktop has no folders shared by all users: the common ones are the user's own.
void Path::specialCommonDesktop() { setSpecial(*this, "file::specialCommonDesktop()", platform::desktopFolder); }
void Path::specialCommonMyDocuments()
{
    setSpecial(*this, "file::specialCommonMyDocuments()", platform::documentsFolder);
}
void Path::specialCommonStartMenu()
{
    setSpecial(*this, "file::specialCommonStartMenu()", [] { return std::string("/usr/share/applications"); });
}
void Path::specialDesktop() { setSpecial(*this, "file::specialDesktop()", platform::desktopFolder); }
void Path::specialLocalApplicationData()
{
    setSpecial(*this, "file::specialLocalApplicationData()", platform::localApplicationDataFolder, true);
}
void Path::specialMyDocuments() { setSpecial(*this, "file::specialMyDocuments()", platform::documentsFolder); }
void Path::specialProgramFiles()
{
    setSpecial(*this, "file::specialProgramFiles()", [] { return std::string("/opt"); });
}
void Path::specialProgramFilesCommon()
{
    setSpecial(*this, "file::specialProgramFilesCommon()", [] { return std::string("/usr/lib"); });
}
void Path::specialStartMenu() { setSpecial(*this, "file::specialStartMenu()", platform::startMenuFolder); }
void Path::specialWindows()
{
    setSpecial(*this, "file::specialWindows()", [] { return std::string("/usr"); });
}
void Path::specialWindowsSystem()
{
    setSpecial(*this, "file::specialWindowsSystem()", [] { return std::string("/usr/bin"); });
}

// Asking

namespace {

// stat of a path: true when it exists; false when it or a folder on the way is missing.
bool statOrRaise(const Path& path, struct stat& info, const char* function, const char* line1)
{
    // Follows links, so a link whose target is missing counts as not existing. info is filled only
    // when the answer is true.
    platform::Result<struct stat> found = sys::stat(path.native());
    if (found) {
        info = *found;
        return true;
    }
    int error = found.error().code();
    if (error == ENOENT || error == ENOTDIR)
        return false;
    e::Win32 failure = win32For(error, path, function);
    addContext(failure, line1, " - File: %s", path.cString());
    throw failure;
}

}  // namespace

bool Path::exists() const
{
    struct stat info;
    return statOrRaise(*this, info, "GetFileAttributes", "Cannot check for existance of file");
}

bool Path::fileExists() const
{
    struct stat info;
    // Everything but a folder counts as a file here, including devices and pipes.
    return statOrRaise(*this, info, "GetFileAttributes", "Cannot check for existance of file") &&
        !S_ISDIR(info.st_mode);
}

bool Path::folderExists() const
{
    struct stat info;
    return statOrRaise(*this, info, "GetFileAttributes", "Cannot check for existance of file") && S_ISDIR(info.st_mode);
}

// False means missing or a folder, and size is then left untouched. A file too large for 32 bits
// raises an error instead of giving a wrong size.
bool Path::fileSize(int32_t& size) const
{
    struct stat info;
    const char* line1 = "Cannot check for existance (and size) of file";
    if (!statOrRaise(*this, info, "GetFileAttributesEx", line1) || S_ISDIR(info.st_mode))
        return false;
    if (info.st_size > INT32_MAX) {
        e::Win32 failure = e::Win32::fromErrno(EOVERFLOW, "GetFileAttributesEx");
        addContext(failure, line1, " - File: %s", cString());
        throw failure;
    }
    size = static_cast<int32_t>(info.st_size);
    return true;
}

bool Path::isShortcut() const
{
    // Asks about the link itself, so a link with a missing target is still a shortcut. Any error,
    // such as a missing path, gives false.
    platform::Result<struct stat> info = sys::lstat(native());
    return info && S_ISLNK(info->st_mode);
}

// Changing the disk

namespace {

// A folder of the default security (0777 less the umask), or one private to the user (0700
// whatever the umask).
enum class Access { Default, Private };

void makeFolder(const Path& path, Access access)
{
    platform::Result<void> made =
        access == Access::Private ? platform::makePrivateFolder(path.native()) : sys::mkdir(path.native(), 0777);
    // A name already taken counts as success, which lets makeFolders() pass through the folders
    // that are there and copes with another process creating one in the meantime.
    if (made || made.error().code() == EEXIST)
        return;
    e::Win32 failure = win32For(made.error().code(), path, "file::Path::createFolder()");
    failure.add(" - Folder: %s", path.cString());
    throw failure;
}

void makeFolders(const Path& path)
{
    // Linux has neither drives nor UNC shares: every "/" after the first character ends a
    // folder to create. The folders on the way are as private as the last: one that others may
    // write to lets them put something else in the place of what it leads to.
    for (int i = 1; i < path.length(); ++i) {
        // The second test skips repeated slashes: "/a//b/c" makes "/a", "/a//b" and then the whole
        // path. With a "/" at the end the last folder is tried twice, and the second try finds it
        // there.
        if (path.characterAtIndex(i) != '/' || path.characterAtIndex(i - 1) == '/')
            continue;
        Path prefix;
        prefix.setLeft(path, i);
        makeFolder(prefix, Access::Private);
    }
    makeFolder(path, Access::Private);
}

}  // namespace

void Path::createFolder() const { makeFolder(*this, Access::Default); }

// Makes private folders, exactly as createPrivateFolders() does, while createFolder() for a single
// one uses the default access.
void Path::createFolders() const { makeFolders(*this); }

void Path::createPrivateFolder() const { makeFolder(*this, Access::Private); }

void Path::createPrivateFolders() const { makeFolders(*this); }

void Path::deleteFile() const
{
    platform::Result<void> removed = sys::unlink(native());
    if (removed)
        return;
    uint32_t code = win32ErrorForPath(removed.error().code(), native(), AlreadyExists);
    // A file that is already gone is no error, but a missing folder on the way has another code
    // and is raised.
    if (code == platform::win32::FileNotFound)
        return;
    e::Win32 failure(code, "DeleteFile");
    addContext(failure, "Cannot delete file", " - File: %s", cString());
    throw failure;
}

// Removes only an empty folder, as rmdir does; a folder that is already missing is accepted, but
// not a missing folder above it.
void Path::deleteFolder() const
{
    platform::Result<void> removed = sys::rmdir(native());
    if (removed)
        return;
    uint32_t code = win32ErrorForPath(removed.error().code(), native(), AlreadyExists);
    if (code == platform::win32::FileNotFound)
        return;
    e::Win32 failure(code, "RemoveDirectory");
    addContext(failure, "Cannot delete folder", " - Folder: %s", cString());
    throw failure;
}

void Path::copyTo(const com::String& destination, bool overwrite) const
{
    try {
        copyFile(*this, Path(destination), overwrite, "CopyFile", [](int64_t, int64_t) { return true; });
    } catch (com::Exception& failure) {
        addContext(failure, "Could not copy file", " - From: %s", cString(), " - To: %s", destination.cString());
        throw;
    }
}

// Reports through progress before the first and after each piece. An exception from the progress
// object ends the copy, which then fails with the code for an aborted operation.
void Path::copyWithProgress(com::Progress* progress, const com::String& destination, bool overwrite) const
{
    if (!progress) {
        copyTo(destination, overwrite);
        return;
    }
    auto report = [progress](int64_t copied, int64_t total) {
        try {
            // Up to 256 MiB the report is in bytes, above that in whole MiB, so that large sizes
            // fit 32 bits. A file of 300 MiB reports a total of 300, and copied goes up by 1 for
            // each full piece. Both numbers must use the same unit.
            if (total <= 0x10000000)
                progress->setPercent(static_cast<int32_t>(copied), static_cast<int32_t>(total));
            else
                progress->setPercent(static_cast<int32_t>(copied / 1048576), static_cast<int32_t>(total >> 20));
            return true;
        } catch (...) {
            // A stop request or a misuse of the progress cancels the copy; the copy's own
            // failure is what the caller sees.
            return false;
        }
    };
    try {
        copyFile(*this, Path(destination), overwrite, "CopyFileEx", report);
    } catch (com::Exception& failure) {
        addContext(failure, "Could not copy file", " - From: %s", cString(), " - To: %s", destination.cString());
        throw;
    }
}

void Path::moveTo(const com::String& destination) const
{
    Path to(destination);
    std::string from = native(), target = to.native();
    try {
        // Moving never replaces an existing destination.
        platform::Result<void> moved = sys::renameNoReplace(from, target);
        int error = moved ? 0 : moved.error().code();
        if (error == EXDEV) {
            // Another file system: a file is copied and the original removed; a folder cannot move.
            platform::Result<struct stat> info = sys::stat(from);
            if (info && !S_ISDIR(info->st_mode)) {
                // Without overwrite, so this way does not replace an existing destination either.
                // The original is removed only after the copy has succeeded; if that removal
                // fails, both files remain and the error is raised.
                copyFile(*this, to, false, "MoveFile", [](int64_t, int64_t) { return true; });
                platform::Result<void> removed = sys::unlink(from);
                error = removed ? 0 : removed.error().code();
            }
        }
        // A folder on another file system arrives here with its EXDEV still set.
        if (error != 0)
            throw win32For(error, *this, "MoveFile");
    } catch (com::Exception& failure) {
        addContext(failure, "Could not move file", " - From: %s", cString(), " - To: %s", destination.cString());
        throw;
    }
}

void Path::setModifiedTime(int64_t fileTime) const
{
    try {
        // Opening for reading is enough, since changing times depends on who owns the file, not on
        // how it was opened; it also lets this work on folders.
        platform::Result<platform::FileDescriptor> fd = sys::open(native(), O_RDONLY);
        if (!fd)
            throw win32For(fd.error().code(), *this, "CreateFile");
        int64_t seconds = 0, nanoseconds = 0;
        unixFromFileTime(fileTime, seconds, nanoseconds);
        struct timespec times[2];
        times[0].tv_sec = 0;
        // Tells futimens to leave the access time alone, so only the modified time changes.
        times[0].tv_nsec = UTIME_OMIT;
        times[1].tv_sec = static_cast<time_t>(seconds);
        times[1].tv_nsec = static_cast<long>(nanoseconds);
        if (platform::Result<void> set = sys::futimens(fd->get(), times); !set)
            throw e::Win32(platform::win32FromErrno(set.error().code()), "SetFileTime");
    } catch (com::Exception& failure) {
        addContext(failure, "Set modified time", " - File: %s", cString());
        throw;
    }
}

// Shell and programs

void Path::shellOpen(const char* verb, bool wait) const { shellOpen(verb, wait, com::String()); }

namespace {

// The lines that tell a document the desktop could not open, so that its error page, which sees
// only the lines once the failure has crossed threads and contexts, can still offer the folder.
const char* const documentNotOpenedLine = "Could not open document";
// Written by shellOpen() and searched for by folderOfDocumentNotOpened(); both must use the same
// text, including the blanks.
const char* const folderLinePrefix = " - Folder: ";

// A web address or other URI is opened as it is; anything else is a file of this system.
bool isAddress(const std::string& target)
{
    const std::size_t colon = target.find("://");
    if (colon != std::string::npos && colon > 0 && target.find('/') > colon)
        return true;
    return target.rfind("mailto:", 0) == 0;
}

std::string absolute(const std::string& target)
{
    if (!target.empty() && target[0] == '/')
        return target;
    try {
        return platform::currentFolder() + "/" + target;
    } catch (const std::system_error&) {
        // The result is only used in the failure message, so the relative name is better than a
        // second error that hides the first.
        return target;
    }
}

// Why xdg-open gave up, in this system's words. Its exit codes: 1 a bad command line, 2 no such
// file, 3 no tool for the kind (no handler, no desktop), 4 the opening itself failed, which
// is how desktops whose "gio open" or "kde-open" finds no application answer.
com::String reasonForExit(int ended, const char* kind)
{
    switch (ended) {
    case 2: return com::String("the file does not exist");
    case 3:
    case 4: return com::String::formatted("no program is set to open %s", kind);
    default:
        return com::String::formatted("xdg-open, which opens documents and web addresses, ended with code %d", ended);
    }
}

}  // namespace

// Hands the target to the desktop and throws a failure with a reason if that does not work. The
// verb changes nothing but the message; with parameters the target is started as a program, and
// neither verb nor wait plays a part.
void Path::shellOpen(const char* verb, bool wait, const com::String& parameters) const
{
    if (!parameters.isEmpty()) {
        // A program with parameters is started as itself; xdg-open takes one target only.
        startOrFail(*this, parameters, com::String(), false, nullptr);
        return;
    }
    const std::string target = native();
    const bool address = isAddress(target);
    // Tested only for non-addresses, as it asks the disk. It may itself throw, for example when a
    // folder on the way may not be searched.
    const bool folder = !address && folderExists();
    com::String reason;
    try {
        // A folder is waited for as a document is, so that one no file manager opens says so.
        int ended = platform::openWithDesktop(target, wait || folder ? 3000 : 0);
        if (ended == 0)
            return;
        reason = reasonForExit(ended, address ? "web addresses" : folder ? "folders" : "this kind of file");
    } catch (const std::system_error& failure) {
        // "File not found" alone would send the user looking for their own file.
        if (failure.code().value() == ENOENT)
            reason = "xdg-open (xdg-utils), which opens documents and web addresses, is not installed";
        else
            reason = com::String::formatted("xdg-open could not be started: %s", failure.code().message().c_str());
    }
    // Made absolute so that the message makes sense wherever it is read and the folder line below
    // names a usable folder. Kept in UTF-8 for folderOf() and converted separately for display.
    const std::string full = address ? target : absolute(target);
    const com::String shown(com::ansiFromUtf8(full.c_str()).c_str());
    e::Failure failure(address      ? "Could not open web address"
                           : folder ? "Could not open folder"
                                    : documentNotOpenedLine);
    if (verb && !folder)
        failure.add(" - Verb: %s", verb);
    if (address)
        failure.add(" - Address: %s", shown.cString());
    else if (folder)
        failure.add("%s%s", folderLinePrefix, shown.cString());
    else
        failure.add(" - File: %s", shown.cString());
    failure.add(" - Reason: %s", reason.cString());
    // Only documents get this extra line, which folderOfDocumentNotOpened() picks up. For
    // "/a/b.txt" it names "/a".
    if (!address && !folder)
        failure.add("%s%s", folderLinePrefix, com::ansiFromUtf8(folderOf(full).c_str()).c_str());
    throw failure;
}

// Finds the folder line that belongs to a document failure and sets folder from it; otherwise
// folder stays as it was. Failures to open a folder or an address have another first line and give
// false.
bool Path::folderOfDocumentNotOpened(const e::Trace* lines, Path& folder)
{
    for (const e::Trace* line = lines; line != nullptr; line = line->next()) {
        // Compares the text, not the pointer, since the trace holds its own string.
        if (std::string(line->text().cString()) != documentNotOpenedLine)
            continue;
        for (const e::Trace* detail = line->next(); detail != nullptr; detail = detail->next()) {
            const std::string text = detail->text().cString();
            // Detail lines start with " - "; the first that does not belongs to something else, so
            // the outer search goes on from there on its own.
            if (text.rfind(" - ", 0) != 0)
                break;
            if (text.rfind(folderLinePrefix, 0) == 0) {
                folder = Path(com::String(text.substr(std::string(folderLinePrefix).size()).c_str()));
                return true;
            }
        }
    }
    return false;
}

// Linux desktops know one action for a document, the opening: editing and printing start from it.
void Path::openDocument() const { shellOpen(nullptr, true); }
void Path::edit() const { shellOpen("edit", true); }
void Path::print() const { shellOpen("print", true); }
// Does not ask for waiting, yet shellOpen() still waits if the path is a folder.
void Path::explore() const { shellOpen("explore", false); }

void Path::run(const com::String& parameters) const { run(parameters, com::String()); }

// Returns once the program has started; its exit code is not reported. Only a failed start throws.
void Path::run(const com::String& parameters, const com::String& folder) const
{
    startOrFail(*this, parameters, folder, false, nullptr);
}

int Path::runAndWait(const com::String& parameters) const { return runAndWait(parameters, com::String()); }

int Path::runAndWait(const com::String& parameters, const com::String& folder) const
{
    int exitCode = 0;
    startOrFail(*this, parameters, folder, true, &exitCode);
    return exitCode;
}

// ---- Dialogs --------------------------------------------------------------------------------

namespace {

// One for the whole process and not owned here: whoever installs the object must keep it alive
// until another, or null, is installed.
Path::Dialogs* installedDialogs = nullptr;

}  // namespace

// Returns the one installed before, so a caller can put it back afterwards; null takes the dialogs
// away.
Path::Dialogs* Path::installDialogs(Dialogs* dialogs)
{
    Dialogs* previous = installedDialogs;
    installedDialogs = dialogs;
    return previous;
}

// The way all file and folder requests take. True means the user chose and this path was replaced;
// false means a cancel; missing dialogs are an exception, not a cancel.
bool Path::runDialog(Dialogs::Kind kind, platform::WindowHandle owner, const com::String& title,
                     const com::String& filter, const com::String& defaultExtension, const char* function)
{
    try {
        if (installedDialogs == nullptr)
            throw e::Failure("No file dialogs");
        // The dialog works on a copy: a cancel or a failure leaves this path as it was.
        Path chosen = *this;
        if (!installedDialogs->run(kind, chosen, owner, title, filter, defaultExtension))
            return false;
        *this = chosen;
        return true;
    } catch (com::Exception& failure) {
        // Adds the name of the public method, since the exception itself cannot tell which request
        // led here.
        failure.add("%s", function);
        throw;
    }
}

bool Path::browseForFolder() { return browseForFolder(0, com::String("Select a Folder")); }

bool Path::browseForFolder(const com::String& title) { return browseForFolder(0, title); }

bool Path::browseForFolder(platform::WindowHandle owner)
{
    return browseForFolder(owner, com::String("Select a Folder"));
}

bool Path::browseForFolder(platform::WindowHandle owner, const com::String& title)
{
    // Picking a folder has no use for a filter or a default extension, so both are passed empty.
    return runDialog(Dialogs::Folder, owner, title, com::String(), com::String(), "file::Path::browseForFolder()");
}

bool Path::requestFileToOpen(platform::WindowHandle owner, const com::String& title, const com::String& filter,
                             const com::String& defaultExtension)
{
    return runDialog(Dialogs::Open, owner, title, filter, defaultExtension, "file::Path::requestFileToOpen()");
}

bool Path::requestFileToSaveAs(platform::WindowHandle owner, const com::String& title, const com::String& filter,
                               const com::String& defaultExtension)
{
    return runDialog(Dialogs::SaveAs, owner, title, filter, defaultExtension, "file::Path::requestFileToSaveAs()");
}

}  // namespace file
