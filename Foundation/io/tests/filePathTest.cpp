/*
 * Checks `file::Path` from pure text handling up to real work on the disk, running programs and
 * asking the user for files. Disk tests work inside a `TemporaryFolder` and look at the result
 * through `streamtest` and `platform` helpers as well as through the path class itself. Expected
 * failure texts carry Win32 codes and function names, built by `win32Lines`. Some tests change
 * state of the whole process, namely the umask, the `PATH` variable and the installed dialogs, and
 * confine that change to the calls that need it.
 */
#include "io/filePath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "FolderTestSupport.h"
#include "StreamTestSupport.h"
#include "io/comFileStream.h"
#include "platform/Files.h"
#include "platform/System.h"

using streamtest::failureText;

using streamtest::win32Lines;

TEST(FilePathBuild, JoinsAndExtensions)
{
    com::AutoreleaseScope scope;
    file::Path path;
    path.setFolderAndName("/data", "a.txt");
    EXPECT_STREQ(path.cString(), "/data/a.txt");
    // A folder that already ends in a slash gets no second one.
    path.setFolderAndName("/data/", "a.txt");
    EXPECT_STREQ(path.cString(), "/data/a.txt");
    // An empty folder still gets a separator, so the result is a path at the root and not a
    // relative name.
    path.setFolderAndName("", "a.txt");
    EXPECT_STREQ(path.cString(), "/a.txt");
    path.setFolderAndName("/d", "x", "y", "z");
    EXPECT_STREQ(path.cString(), "/d/x/y/z");
    path.appendName("w");
    EXPECT_STREQ(path.cString(), "/d/x/y/z/w");

    // `set` is the result of replacing the extension, `defaulted` that of adding one only where
    // none exists. The dot in "/x.y/report" belongs to the folder, so that name counts as having
    // no extension. Setting "." or "" removes the extension, and ".xml" gives the same result as
    // "xml" would, with no double dot.
    struct Case {
        const char* path;
        const char* extension;
        const char* set;
        const char* defaulted;
    } cases[] = {
        {"/x.y/report", "xls", "/x.y/report.xls", "/x.y/report.xls"},
        {"report.txt", "xls", "report.xls", "report.txt"},
        {"report.txt", ".", "report", "report.txt"},
        {"report.txt", "", "report", "report.txt"},
        {"a.csv", ".xml", "a.xml", "a.csv"},
        {"a", ".xml", "a.xml", "a.xml"},
    };
    for (const Case& c : cases) {
        // Two separate paths are needed because both calls change the path in place.
        file::Path set(c.path), defaulted(c.path);
        set.setExtension(c.extension);
        defaulted.addDefaultExtension(c.extension);
        EXPECT_STREQ(set.cString(), c.set) << c.path << " " << c.extension;
        EXPECT_STREQ(defaulted.cString(), c.defaulted) << c.path << " " << c.extension;
    }

    file::Path name("A/B: C?\x01\"<>|\\*\xE9");
    name.makeValidFileName();
    EXPECT_STREQ(name.cString(), "A_B_ C?______*_");
}

TEST(FilePathAsk, ExistenceAndSizes)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    streamtest::writeFile(folder.file("f.txt").native(), "12345");
    int32_t size = 0;
    EXPECT_TRUE(folder.file("f.txt").fileSize(size));
    EXPECT_EQ(size, 5);
    // A folder yields false here, so the returned flag has to be checked before the size is used.
    EXPECT_FALSE(folder.path().fileSize(size));
    EXPECT_TRUE(folder.path().folderExists());
    EXPECT_FALSE(folder.path().fileExists());
    EXPECT_TRUE(folder.file("f.txt").fileExists());
    EXPECT_FALSE(folder.file("no/such/thing").exists());  // a missing folder is no failure
    // Here a file stands where a folder would have to be. That also counts as not existing and
    // raises no failure.
    EXPECT_FALSE(folder.file("f.txt/below").exists());

    // A file name of UTF-8 on disk is Windows-1252 in the program.
    file::Path accented = folder.file("caf\xE9.txt");
    // The name is given as raw disk bytes, 0xC3 0xA9, while `accented` holds the single byte 0xE9.
    // `fileExists` can only succeed if the path is converted on its way to the system.
    streamtest::writeFile(folder.native() + "caf\xC3\xA9.txt", "x");
    EXPECT_TRUE(accented.fileExists());

    std::string link = folder.native() + "link";
    // The link target is relative, so the system resolves it from the folder that holds the link.
    ASSERT_TRUE(platform::system::symlink("f.txt", link));
    EXPECT_TRUE(file::Path::fromNative(link).isShortcut());
    EXPECT_FALSE(folder.file("f.txt").isShortcut());
}

TEST(FilePathChange, CreateAndDeleteFoldersAndFiles)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path deep = folder.file("a/b/c");
    // Makes a, a/b and a/b/c in one call, although none of them exists yet.
    deep.createFolders();
    EXPECT_TRUE(deep.folderExists());
    deep.createFolders();  // existing folders are fine
    deep.createFolder();

    file::Path missing = folder.file("x/y");
    // Unlike `createFolders`, this makes only the last folder. Since x is missing, y fails with
    // code 3, path not found.
    EXPECT_EQ(failureText([&] { missing.createFolder(); }),
              win32Lines(3, "file::Path::createFolder()") + "\n - Folder: " + missing.cString());

    folder.file("gone.txt").deleteFile();  // missing: no failure
    folder.file("gone").deleteFolder();
    file::Path notEmpty = folder.file("a");
    // The folder still holds b from the start of the test, so deleting it fails with code 145,
    // folder not empty, and its contents stay.
    EXPECT_EQ(failureText([&] { notEmpty.deleteFolder(); }),
              "Cannot delete folder\n - Folder: " + std::string(notEmpty.cString()) + "\n" +
                  win32Lines(145, "RemoveDirectory"));
    // A missing file in an existing folder is accepted above, but a missing parent folder is
    // reported, with code 3.
    file::Path inMissing = folder.file("nowhere/f.txt");
    EXPECT_EQ(failureText([&] { inMissing.deleteFile(); }),
              "Cannot delete file\n - File: " + std::string(inMissing.cString()) + "\n" + win32Lines(3, "DeleteFile"));
    streamtest::writeFile(folder.file("f.txt").native(), "x");
    folder.file("f.txt").deleteFile();
    EXPECT_FALSE(folder.file("f.txt").exists());
}

// Every folder that createFolders or createPrivateFolders makes, the last and those on the way,
// is the user's alone whatever the umask; one that was there is left as it is.
TEST(FilePathChange, FoldersMadeOnTheWayAreTheUsersAlone)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    // A known mode other than 0700 is set on the parent, so the last check can tell whether it was
    // touched.
    ASSERT_TRUE(platform::system::chmod(folder.native(), 0755));
    // With mask 0 nothing is taken away from the requested mode, so folders requested as 0777
    // would stay open to everyone; with 022 they would come out as 0755. Expecting 0700 under both
    // shows that the mode does not depend on the mask.
    for (mode_t mask : {mode_t(0), mode_t(022)}) {
        SCOPED_TRACE(mask);
        // The mask is printed in decimal, giving the names 0 and 18, so the two rounds build
        // separate trees.
        const std::string top = folder.native() + std::to_string(mask);
        {
            // The umask belongs to the whole process, so the inner block limits the change to the
            // two calls that make folders.
            testing_support::UmaskScope masked(mask);
            file::Path::fromNative(top + "/a/b").createFolders();
            file::Path::fromNative(top + "/p/q").createPrivateFolders();
        }
        // The empty string stands for the top folder itself, which is also made on the way.
        for (const char* made : {"", "/a", "/a/b", "/p", "/p/q"})
            EXPECT_EQ(0700u, platform::filePermissions(top + made).value()) << made;
    }
    EXPECT_EQ(0755u, platform::filePermissions(folder.native()).value());
}

TEST(FilePathChange, CopyAndMoveNeverDestroyData)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path source = folder.file("source.txt");
    file::Path target = folder.file("target.txt");
    streamtest::writeFile(source.native(), "source data");
    // A fixed time in the past, so a copy that merely got the time of copying would not match it
    // below.
    source.setModifiedTime(133000000000000000LL);
    source.copyTo(target);
    EXPECT_EQ(streamtest::readFile(target.native()), "source data");
    platform::Result<struct stat> info = platform::system::stat(target.native());
    ASSERT_TRUE(info);
    // Seconds and nanoseconds are converted to the scale of `setModifiedTime`, so the comparison
    // is exact and not rounded to seconds.
    EXPECT_EQ(file::fileTimeFromUnix(info->st_mtim.tv_sec, info->st_mtim.tv_nsec), 133000000000000000LL);

    streamtest::writeFile(target.native(), "old");
    // Passing false forbids replacing an existing target. The copy then fails with code 80, file
    // exists, and the old content has to survive.
    std::string refused = failureText([&] { source.copyTo(target, false); });
    EXPECT_EQ(refused,
              "Could not copy file\n - From: " + std::string(source.cString()) + "\n - To: " + target.cString() + "\n" +
                  win32Lines(80, "CopyFile"));
    EXPECT_EQ(streamtest::readFile(target.native()), "old");

    // Copying a file onto itself must not cut it to nothing.
    EXPECT_THROW(source.copyTo(source), e::Win32);
    EXPECT_EQ(streamtest::readFile(source.native()), "source data");

    // Moving never replaces.
    std::string moved = failureText([&] { source.moveTo(target); });
    // Only the first line is compared; the details below it are left open by this test.
    EXPECT_EQ(moved.substr(0, moved.find('\n')), "Could not move file");
    EXPECT_EQ(streamtest::readFile(target.native()), "old");
    file::Path renamed = folder.file("renamed.txt");
    source.moveTo(renamed);
    EXPECT_FALSE(source.exists());
    EXPECT_EQ(streamtest::readFile(renamed.native()), "source data");
}

TEST(FilePathUnique, NamesAreCreatedExclusively)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    std::set<std::string> names;
    for (int i = 0; i < 50; ++i) {
        file::Path unique;
        // The call fills the number into the pattern and also creates the file. The file on disk
        // is what reserves the name, so a later call cannot hand it out again.
        unique.uniqueName(folder.path(), "Temporary File (%04x).txt");
        EXPECT_TRUE(unique.fileExists());
        names.insert(unique.cString());
    }
    // A set drops duplicates, so any repeated name would leave fewer than 50.
    EXPECT_EQ(names.size(), 50u);
}

TEST(FilePathLocate, AbsoluteAndKnownFolders)
{
    com::AutoreleaseScope scope;
    // "." is dropped, "b/.." cancels out and the double slash becomes one, while the trailing
    // slash is kept: /a/c/d/.
    file::Path path("/a/./b/../c//d/");
    path.absolutePath();
    EXPECT_STREQ(path.cString(), "/a/c/d/");
    file::Path root("/a/../");
    root.absolutePath();
    EXPECT_STREQ(root.cString(), "/");
    // The folder x need not exist, because ".." is resolved in the text. The rest is then placed
    // under the current folder.
    file::Path relative("x/../y");
    relative.absolutePath();
    file::Path current;
    current.currentFolder();
    file::Path expected;
    // The expected path is built from the actual current folder, so the test does not depend on
    // where it is started.
    expected.setFolderAndName(current, "y");
    EXPECT_STREQ(relative.cString(), expected.cString());

    file::Path executable;
    executable.executableFolder();
    EXPECT_TRUE(executable.endsWithCharacter('/'));
    file::Path temporary;
    temporary.temporaryFolder();
    EXPECT_TRUE(temporary.endsWithCharacter('/'));
    EXPECT_TRUE(temporary.folderExists());

    // `longPath` needs the path to exist on disk, whereas `absolutePath` above works on names that
    // need not.
    file::Path missing("/no/such/file");
    EXPECT_EQ(failureText([&] { missing.longPath(); }),
              "Could not get long path name of\n - Path: /no/such/file\n" + win32Lines(3, "file::longPath()"));
}

TEST(FilePathRun, ProgramsGetArgumentsWithoutAShell)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    std::string out = folder.native() + "out.txt";
    // The script writes its working folder first, starting the output afresh, then appends each
    // argument in brackets on a line of its own. This makes the borders between arguments visible.
    // The exit code 4 is what `runAndWait` has to return.
    streamtest::writeFile(folder.native() + "args.sh",
                          "#!/bin/sh\npwd > \"" + out + "\"\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\" >> \"" + out +
                              "\"; done\nexit 4\n");
    ASSERT_TRUE(platform::makeExecutable(folder.native() + "args.sh"));
    file::Path program = folder.file("args.sh");
    // Quotes group "two three" into one argument, but `$(id)` and `;x` arrive as plain text. A
    // shell in between would have run the first and split the command at the second. The other
    // parameter is the working folder, seen as "/" in the output.
    EXPECT_EQ(program.runAndWait("one \"two three\" $(id) ;x", "/"), 4);
    EXPECT_EQ(streamtest::readFile(out), "/\n[one]\n[two three]\n[$(id)]\n[;x]\n");

    file::Path missing = folder.file("missing.sh");
    // A program that cannot be started is a failure of `run` itself. The folder line in the
    // message stays empty because no working folder was passed.
    std::string text = failureText([&] { missing.run("a"); });
    EXPECT_NE(text.find("Could not run executable\n - File: " + std::string(missing.cString()) +
                        "\n - Folder: \n - Paramater: a"),
              std::string::npos)
        << text;
}

// Opening a document goes through the desktop's opener: without xdg-open on the path the failure
// says so, beside the document it could not open.
TEST(FilePathRun, OpeningWithoutTheDesktopsOpenerSaysWhy)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    const char* path = std::getenv("PATH");
    // The value is copied at once, because the pointer from `getenv` may become invalid when
    // `setenv` changes the variable.
    const std::string kept = path ? path : "";
    // The search path is now just the temporary folder, which holds no opener, so the result does
    // not depend on what the machine has installed.
    setenv("PATH", folder.native().c_str(), 1);
    file::Path document = folder.file("letter.rtf");
    std::string text = failureText([&] { document.openDocument(); });
    // Restored before the check, since the variable is shared by the whole process and later tests
    // need it.
    setenv("PATH", kept.c_str(), 1);
    EXPECT_NE(text.find("Could not open document\n - File: " + std::string(document.cString()) +
                        "\n - Reason: xdg-open (xdg-utils), which opens documents and web addresses, is not installed"),
              std::string::npos)
        << text;
}

// An xdg-open that finds no program answers 3 (generic desktops) or 4 (gio, kde-open): the
// failure says in this system's words what could not be opened, its full path, why, and for a
// document the folder that holds it, which the lines themselves give back to an error page.
TEST(FilePathRun, AnOpenerWithNoProgramForTheKindIsToldInPlainWords)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    const std::string opener = folder.native() + "xdg-open";
    const char* path = std::getenv("PATH");
    const std::string kept = path ? path : "";
    // The temporary folder comes first, so the scripted opener is found ahead of an installed one.
    setenv("PATH", (folder.native() + ":" + kept).c_str(), 1);
    // `native` ends in a slash for this folder, but the failure names the folder without it, so
    // the last character is cut off.
    const std::string holder = folder.native().substr(0, folder.native().size() - 1);
    file::Path letter = folder.file("letter.rtf");
    streamtest::writeFile(letter.native(), "{\\rtf1 }");
    // `expected` need only occur somewhere in the text, so some cases give the whole message and
    // others just the reason line.
    struct Case {
        int exit;
        std::string target;
        std::string expected;
    } cases[] = {
        {3, letter.native(),
         "Could not open document\n - File: " + letter.native() +
             "\n - Reason: no program is set to open this kind of file\n - Folder: " + holder},
        {4, letter.native(),
         "Could not open document\n - File: " + letter.native() +
             "\n - Reason: no program is set to open this kind of file"},
        {2, letter.native(), " - Reason: the file does not exist\n"},
        {1, letter.native(), " - Reason: xdg-open, which opens documents and web addresses, ended with code 1\n"},
        {3, "https://example.com/about",
         "Could not open web address\n - Address: https://example.com/about\n - Reason: no program is set to open "
         "web addresses"},
        {4, folder.native(),
         "Could not open folder\n - Folder: " + folder.native() + "\n - Reason: no program is set to open folders"},
    };
    for (const Case& test : cases) {
        // The opener is written anew for each case; all it does is end with the exit code under
        // test.
        streamtest::writeFile(opener, "#!/bin/sh\nexit " + std::to_string(test.exit) + "\n");
        ASSERT_TRUE(platform::makeExecutable(opener));
        std::string text;
        file::Path found;
        // If no exception comes, `text` stays empty and the search for the expected text fails, so
        // an opener error that is swallowed does not pass.
        bool offered = false;
        try {
            file::Path(test.target.c_str()).openDocument();
        } catch (const com::Exception& failure) {
            text = failure.traceText().text();
            // The folder is recovered from the trace of the failure alone, with no access to the
            // path that was being opened.
            offered = file::Path::folderOfDocumentNotOpened(failure.trace(), found);
        }
        EXPECT_NE(text.find(test.expected), std::string::npos) << test.exit << " " << test.target << "\n" << text;
        EXPECT_EQ(text.find("Win32"), std::string::npos) << text;
        const bool document = test.target == letter.native();
        // Only failures for a document offer a folder. For the web address and for the folder
        // itself the call has to return false.
        EXPECT_EQ(offered, document) << text;
        if (document) {
            EXPECT_EQ(found.native(), holder);
        }
    }
    setenv("PATH", kept.c_str(), 1);
}

// The dialogs come through the hook; a cancel or a failure leaves the path as it was.
TEST(FilePathDialogs, TheHookChoosesAndACancelChangesNothing)
{
    struct Scripted : file::Path::Dialogs {
        bool run(Kind kind, file::Path& path, platform::WindowHandle, const com::String& title, const com::String&,
                 const com::String&) override
        {
            // The call is recorded before the outcome is decided, so failed and cancelled dialogs
            // count in the final list as well.
            kinds.push_back(kind);
            titles.push_back(title.cString());
            if (fail)
                throw e::Failure("Dialog broke");
            // No choice means the user cancelled: false is returned and the path is not touched.
            if (choice == nullptr)
                return false;
            path = choice;
            return true;
        }
        std::vector<Kind> kinds;
        std::vector<std::string> titles;
        const char* choice = nullptr;
        bool fail = false;
    } dialogs;

    file::Path path("/start/here.csv");
    try {
        // No dialogs are installed yet, so the request has to throw; returning at all, even with
        // false, counts as an error.
        path.requestFileToOpen(0, "Open", "CSV (*.csv)|*.csv", "csv");
        ADD_FAILURE();
    } catch (const e::Failure& failure) {
        const std::string trace = failure.traceText().cString();
        EXPECT_NE(trace.find("No file dialogs"), std::string::npos) << trace;
        EXPECT_NE(trace.find("file::Path::requestFileToOpen()"), std::string::npos) << trace;
    }
    // The previous hook is kept because `dialogs` is a local object. It has to be uninstalled
    // before the test ends, or the path class would be left with a dangling pointer.
    file::Path::Dialogs* previous = file::Path::installDialogs(&dialogs);
    EXPECT_FALSE(path.requestFileToSaveAs(0, "Save", "", ""));
    EXPECT_EQ(path, "/start/here.csv");
    dialogs.fail = true;
    // The failure raised inside the hook passes through to the caller, and the check after it
    // shows the path unchanged.
    EXPECT_THROW(path.browseForFolder(), e::Failure);
    EXPECT_EQ(path, "/start/here.csv");
    dialogs.fail = false;
    dialogs.choice = "/chosen";
    EXPECT_TRUE(path.browseForFolder());
    EXPECT_EQ(path, "/chosen");
    file::Path::installDialogs(previous);
    using Kind = file::Path::Dialogs::Kind;
    // Three entries for four requests: the first one failed before the hook was installed. The
    // others are the cancelled save, the failed folder dialog and the successful one.
    EXPECT_EQ(dialogs.kinds, (std::vector<Kind>{Kind::SaveAs, Kind::Folder, Kind::Folder}));
    // `browseForFolder` was called without arguments, so this title is its own default.
    EXPECT_EQ(dialogs.titles.back(), "Select a Folder");
}
