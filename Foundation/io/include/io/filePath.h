// file::Path: the program's name for a file or folder, with its file-system and shell operations.
//
// Paths use "/" as separator. The text is Windows-1252 like every com::String; it becomes UTF-8
// only where it meets the file system (native()). No normalisation is applied: a path holds
// exactly the text it was given or that a system call returned.
//
// Failures raise e::Win32 carrying the Windows error number of the errno (platform/Win32Error.h)
// with the context lines of each operation. Programs are started with an argument vector and
// documents opened with xdg-open: nothing passes through a shell.
#pragma once

#include <cstdint>
#include <string>

#include "core/comString.h"
#include "platform/MessageLoop.h"
#include "values/comClock.h"

namespace e {
class Trace;
}

namespace com {
class Progress;
}

namespace file {

class Path : public com::String {
public:
    Path() = default;
    Path(const char* text) : com::String(text) {}
    Path(const com::String& text) : com::String(text) {}
    Path(const Path& other) = default;
    Path& operator=(const Path& other) = default;
    Path& operator=(const com::String& text)
    {
        assign(text);
        return *this;
    }
    Path& operator=(const char* text)
    {
        setText(text);
        return *this;
    }

    // The text in the file system's encoding (UTF-8).
    std::string native() const;
    // A path from a name in the file system's encoding.
    static Path fromNative(const std::string& name);

    // Building: parts joined with "/" unless the text before already ends with one.
    void setFolderAndName(const com::String& folder, const com::String& name);
    void setFolderAndName(const com::String& folder, const com::String& name1, const com::String& name2);
    void setFolderAndName(const com::String& folder, const com::String& name1, const com::String& name2,
                          const com::String& name3);
    void appendName(const com::String& name);
    void appendName(const com::String& name1, const com::String& name2);
    void appendName(const com::String& name1, const com::String& name2, const com::String& name3);
    // Replaces the extension of the last name; "" or "." removes it.
    void setExtension(const com::String& extension);
    // Adds the extension when the last name has none.
    void addDefaultExtension(const com::String& extension);
    // Replaces characters a file name cannot hold (below 32, above 126, " / : < > \ |) by "_".
    void makeValidFileName();
    // A new empty file in the folder named by the pattern (a printf format with one unsigned
    // conversion), created exclusively; the path becomes its name.
    void uniqueName(const com::String& folder, const char* pattern);

    // Converting and locating; each sets the path.
    void absolutePath();
    void longPath();
    void shortPath();
    void currentFolder();
    void executableFile();
    // The program's folder with its trailing "/".
    void executableFolder();
    // The process's private temporary folder (mode 0700), with a trailing "/".
    void temporaryFolder();
    void specialApplicationData();
    void specialCommonApplicationData();
    void specialCommonDesktop();
    void specialCommonMyDocuments();
    void specialCommonStartMenu();
    void specialDesktop();
    void specialLocalApplicationData();
    void specialMyDocuments();
    void specialProgramFiles();
    void specialProgramFilesCommon();
    void specialStartMenu();
    void specialWindows();
    void specialWindowsSystem();

    // Asking. A missing file or folder (also a missing folder on the way) answers false.
    bool exists() const;
    bool fileExists() const;
    bool folderExists() const;
    // True for an existing file, with its size; a size past the signed 32-bit range raises.
    bool fileSize(int32_t& size) const;
    // True for a symbolic link (the shell's shortcut); raises nothing.
    bool isShortcut() const;

    // Changing the disk. A folder createFolder makes has the default security (0777 less the
    // umask). createFolders makes every missing folder of the path for its owner alone (0700
    // whatever the umask): what the program makes on the way leads to its own files, personal
    // data all, and a folder others may write to lets them put something else in their place.
    void createFolder() const;
    void createFolders() const;
    // A folder that holds the user's personal data (exports, reports, messages), made for its
    // owner alone (0700 whatever the umask); createPrivateFolders also makes the folders on the
    // way, as createFolders does. A folder that is there already is left as it is.
    void createPrivateFolder() const;
    void createPrivateFolders() const;
    void deleteFile() const;
    void deleteFolder() const;
    void copyTo(const com::String& destination, bool overwrite = true) const;
    void copyWithProgress(com::Progress* progress, const com::String& destination, bool overwrite = true) const;
    void moveTo(const com::String& destination) const;
    // Sets the last-write time: a FILETIME value (100 ns units since 1601-01-01, UTC).
    void setModifiedTime(int64_t fileTime) const;
    void setModifiedTime(const com::Clock& time) const { setModifiedTime(time.value()); }

    // Shell and programs.
    void shellOpen(const char* verb, bool wait) const;
    void shellOpen(const char* verb, bool wait, const com::String& parameters) const;
    void openDocument() const;
    void edit() const;
    void print() const;
    void explore() const;
    // A document, folder or web address the desktop could not open fails with lines in this
    // system's words: what could not be opened, its full path and why, and for a document the
    // folder that holds it. From such lines (however far they travelled), that folder.
    static bool folderOfDocumentNotOpened(const e::Trace* lines, Path& folder);
    // Starts the path as a program; the parameter text is split into arguments as a Windows
    // program would read its command line. An empty folder keeps the current one.
    void run(const com::String& parameters) const;
    void run(const com::String& parameters, const com::String& folder) const;
    // The same, then waits for the program to end; answers its exit code.
    int runAndWait(const com::String& parameters) const;
    int runAndWait(const com::String& parameters, const com::String& folder) const;

    // Dialogs, modal on the calling (GUI) thread. Each answers false when the user cancels and
    // leaves the path as it was; on OK the path becomes the choice, of any length. The folder
    // picker opens at the path ("Select a Folder" by default); the open dialog wants an existing
    // file; the save dialog starts from the path, adds the default extension to a name without
    // one and asks before replacing a file. A filter is "description|pattern" pairs joined with
    // "|" ("Excel Workbook (*.xls)|*.xls"); a pattern may hold several, "*.xls;*.xlsx".
    // The owner is the window the dialog belongs to (0 for none).
    bool browseForFolder();
    bool browseForFolder(const com::String& title);
    bool browseForFolder(platform::WindowHandle owner);
    bool browseForFolder(platform::WindowHandle owner, const com::String& title);
    bool requestFileToOpen(platform::WindowHandle owner, const com::String& title, const com::String& filter,
                           const com::String& defaultExtension);
    bool requestFileToSaveAs(platform::WindowHandle owner, const com::String& title, const com::String& filter,
                             const com::String& defaultExtension);

    // Where the dialogs come from: the user-interface toolkit installs its drawn ones. Without
    // them a dialog raises e::Failure "No file dialogs".
    class Dialogs {
    public:
        enum Kind { Folder, Open, SaveAs };
        // Answers whether the user chose; `path` is the starting point and, on true, the choice.
        virtual bool run(Kind kind, Path& path, platform::WindowHandle owner, const com::String& title,
                         const com::String& filter, const com::String& defaultExtension) = 0;

    protected:
        ~Dialogs() = default;
    };
    // Installs the dialogs (null removes them) and answers the ones installed before.
    static Dialogs* installDialogs(Dialogs* dialogs);

private:
    void setNative(const std::string& name);
    bool runDialog(Dialogs::Kind kind, platform::WindowHandle owner, const com::String& title,
                   const com::String& filter, const com::String& defaultExtension, const char* function);
};

// FILETIME values (100 ns units since 1601-01-01 UTC) and Unix times.
int64_t fileTimeFromUnix(int64_t seconds, int64_t nanoseconds);
void unixFromFileTime(int64_t fileTime, int64_t& seconds, int64_t& nanoseconds);

// The Windows error number of a failed call on a path: errno mapped through the platform's one
// mapping, except that ENOENT becomes path-not-found (3) when the path's folder is missing, as
// Windows tells the two apart.
uint32_t win32ErrorForPath(int error, const std::string& nativePath, uint32_t existsCode);

}  // namespace file
