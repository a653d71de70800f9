#include "system/comApplication.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <vector>

#include "core/comUnicode.h"
#include "platform/Files.h"
#include "platform/KeyStore.h"
#include "platform/KnownFolders.h"

namespace sys = platform::system;

namespace com {

namespace {

Application* singletonObject = nullptr;
std::atomic<std::uint64_t> lives{0};

constexpr int64_t TwoHours = 2 * 3600;
// A reference time for clearOldFiles that makes every file old enough to go.
constexpr int64_t EverythingSeconds = 1000 * TwoHours;
const char* const lockName = ".lock";

std::string onDisk(const String& path) { return utf8FromAnsi(path.text()); }

int64_t nowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Whole hours between a file's last write and the reference time, as the clean-up counts them.
int64_t wholeHoursSince(const struct stat& info, int64_t referenceSeconds)
{
    int64_t difference = referenceSeconds - static_cast<int64_t>(info.st_mtim.tv_sec);
    if (difference < 0)
        difference = -difference;
    return difference / 3600;
}

}  // namespace

void ApplicationSingletonException::describe(Retained<e::Trace>& list) const
{
    writeLine(list, "Cannot have two Application objects!");
}

Application::Application(const char* name, const char* registryName, const char* dataKeyName)
    : _registryName(registryName ? registryName : name),
      _dataKeyName(dataKeyName ? dataKeyName : (registryName ? registryName : name)), _name(name), _life(++lives)
{
    registerSingleton();
}

Application::Application()
    : _registryName("Tessaveron"), _dataKeyName("Tessaveron"), _name("Tessaveron"), _life(++lives)
{
    registerSingleton();
}

void Application::registerSingleton()
{
    if (singletonObject)
        throw ApplicationSingletonException();
    singletonObject = this;
}

void Application::atEnd(std::function<void()> end)
{
    std::lock_guard<std::mutex> guard(_endsLock);
    _ends.push_back(std::move(end));
}

void Application::endLife()
{
    // An end may make a value of its own (a descriptor asking for another): its end runs too.
    for (;;) {
        std::function<void()> end;
        {
            std::lock_guard<std::mutex> guard(_endsLock);
            if (_ends.empty())
                return;
            end = std::move(_ends.back());
            _ends.pop_back();
        }
        end();
    }
}

Application::~Application()
{
    endLife();
    // What the program wrote to its own temporary folder goes with it (as its pages tell); a file
    // a person saved there from a viewer stays, and keeps the folder.
    if (!_temporaryFolder.isEmpty())
        removeTemporaryWrites();
    // The singleton must not outlive its object: another may be made once this one is gone.
    if (singletonObject == this)
        singletonObject = nullptr;
}

void Application::noteTemporaryWrite(const String& path)
{
    Critical::Enter enter(_lock);
    _temporaryWrites.push_back(onDisk(path));
}

void Application::removeTemporaryWrites()
{
    std::string own = onDisk(_temporaryFolder);
    while (own.size() > 1 && own.back() == '/')
        own.pop_back();
    // Only below the own folder, and never through a link: a noted name is a plain file there, or
    // a folder the program made whose contents are its own.
    for (auto write = _temporaryWrites.rbegin(); write != _temporaryWrites.rend(); ++write) {
        std::string path = *write;
        if (path.rfind(own + "/", 0) != 0 || path.find("/../") != std::string::npos)
            continue;
        const bool folder = path.back() == '/';
        while (path.size() > own.size() && path.back() == '/')
            path.pop_back();
        platform::Result<struct stat> info = sys::lstat(path);
        if (!info)
            continue;
        if (folder && S_ISDIR(info->st_mode)) {
            try {
                if (clearOldFiles(String(ansiFromUtf8((path + "/").c_str()).c_str()), nowSeconds() + EverythingSeconds))
                    (void)sys::rmdir(path);
            } catch (const Exception&) {
            }
        } else if (!folder && (S_ISREG(info->st_mode) || S_ISLNK(info->st_mode))) {
            (void)platform::removeFile(path);
        }
    }
    _temporaryWrites.clear();
    // The folders the names stood in ("00/", "01/"...) go when left empty, then the lock and the
    // own folder, unless a person's file is still there.
    std::function<bool(const std::string&)> prune = [&prune](const std::string& folder) {
        platform::Result<std::vector<std::string>> names = platform::folderNames(folder);
        if (!names)
            return false;
        bool empty = true;
        for (const std::string& name : *names) {
            const std::string child = folder + "/" + name;
            platform::Result<struct stat> info = sys::lstat(child);
            if (info && S_ISDIR(info->st_mode) && prune(child) && sys::rmdir(child))
                continue;
            if (name != lockName)
                empty = false;
        }
        return empty;
    };
    const bool empty = prune(own);
    (void)platform::removeFile(own + "/" + lockName);
    if (empty)
        (void)sys::rmdir(own);
}

void Application::showAbout(qv::Page*) {}

void Application::showHelp(qv::Page*) {}

Application* Application::singleton() { return singletonObject; }

const char* Application::name() { return singletonObject ? singletonObject->_name : "Application"; }

int Application::runMain() { return singletonObject ? singletonObject->main() : 0; }

VersionInfo* Application::versionInfo()
{
    // Always under the lock: worker threads ask too, and the block is read only once.
    Critical::Enter enter(_lock);
    if (!_versionInfo.get()) {
        std::string program;
        try {
            program = platform::executableFile();
        } catch (const std::system_error& error) {
            throw e::Win32::fromErrno(error.code().value(), String("GetModuleFileName"));
        }
        _versionInfo = VersionInfo::load(ansiFromUtf8(program.c_str()).c_str());
    }
    return _versionInfo.get();
}

String Application::title()
{
    String version = versionInfo()->fileVersion().toString();
    return String::formatted("%s (%s)", _name, version.text());
}

String Application::registryKey() const { return String::formatted("Software\\Tessaveron\\%s", _registryName); }

String Application::registryKey(const char* subKey) const
{
    return String::formatted("Software\\Tessaveron\\%s\\%s", _registryName, subKey);
}

String Application::registryKey(const char* subKey, const char* second) const
{
    return String::formatted("Software\\Tessaveron\\%s\\%s\\%s", _registryName, subKey, second);
}

String Application::dataKey() const { return String::formatted("Software\\Tessaveron\\%s", _dataKeyName); }

String Application::dataKey(const char* subKey) const
{
    return String::formatted("Software\\Tessaveron\\%s\\%s", _dataKeyName, subKey);
}

// ---------------------------------------------------------------------------------------
// The temporary folder

namespace {

// A folder named "<pid>-..." whose process no longer exists (nor is ours): it can be in no one's use.
bool ownerEnded(const std::string& name)
{
    const size_t dash = name.find('-');
    if (dash == 0 || dash == std::string::npos || name.find_first_not_of("0123456789") != dash)
        return false;
    const long pid = std::strtol(name.substr(0, dash).c_str(), nullptr, 10);
    if (pid <= 0 || pid == long(sys::processId()))
        return false;
    platform::Result<void> probed = sys::kill(pid_t(pid), 0);
    return !probed && probed.error().code() == ESRCH;
}

}  // namespace

void Application::prepareTemporaryFolder()
{
    Critical::Enter enter(_lock);
    if (!_temporaryFolder.isEmpty())
        return;
    String folder;
    try {
        // <local application data>/Tessaveron/<registry name>/Temporary/
        std::string base = platform::localApplicationDataFolder();
        base = base.substr(0, base.find_last_of('/') + 1) + utf8FromAnsi(_registryName);
        base += "/Temporary";
        folder.setText(ansiFromUtf8((base + "/").c_str()).c_str());
        if (!platform::makeFolders(base))
            throw e::Win32::fromErrno(errno, String("file::Path::createFolder()"));
        platform::ensurePrivateFolder(base);

        // Folders of programs that have ended: their lock is free.
        if (platform::Result<platform::Folder> list = platform::Folder::open(base)) {
            for (std::string name; list->next(name);) {
                std::string path = base + "/" + name;
                platform::Result<struct stat> info = sys::lstat(path);
                if (!info || !S_ISDIR(info->st_mode))
                    continue;
                // A folder changed in the last two hours may be one that is being made, unless the
                // process its name begins with has ended (a killed program's): then all of it goes.
                // A program that closed took its lock away with what it wrote: what is left there
                // a person saved, and it goes as any temporary file does, after two hours.
                const bool ended = ownerEnded(name) && sys::lstat(path + "/" + lockName);
                if (nowSeconds() - static_cast<int64_t>(info->st_mtim.tv_sec) <= TwoHours && !ended)
                    continue;
                // Held while the folder is cleared, so its program cannot come back meanwhile.
                platform::Result<platform::FileDescriptor> lock = sys::open(path + "/" + lockName, O_RDWR | O_NOFOLLOW);
                if (lock && !sys::flock(lock->get(), LOCK_EX | LOCK_NB))
                    continue;  // its program still runs
                String stale(ansiFromUtf8((path + "/").c_str()).c_str());
                if (ended ? clearOldFiles(stale, nowSeconds() + EverythingSeconds) : clearTemporaryFolder(stale))
                    (void)sys::rmdir(path);
            }
        }

        // This process's own folder, marked as in use by the lock it holds until it ends.
        platform::Result<std::string> own = sys::mkdtemp(base + "/" + std::to_string(sys::processId()) + "-XXXXXX");
        if (!own)
            throw e::Win32::fromErrno(own.error().code(), String("file::Path::createFolder()"));
        platform::Result<platform::FileDescriptor> lock =
            sys::open(*own + "/" + lockName, O_RDWR | O_CREAT | O_EXCL, 0600);
        platform::Result<void> held = lock ? sys::flock(lock->get(), LOCK_EX | LOCK_NB) : lock.error();
        if (!held)
            throw e::Win32::fromErrno(held.error().code(), String("flock"));
        _temporaryLock = std::move(*lock);
        _temporaryFolder.setText(ansiFromUtf8((*own + "/").c_str()).c_str());
    } catch (Exception& exception) {
        exception.beginContext();
        exception.add("Unable to create temporary folder");
        exception.add(" - Folder: %s", folder.text());
        throw;
    } catch (const std::system_error& error) {
        e::Win32 failure = e::Win32::fromErrno(error.code().value(), String("file::Path::createFolder()"));
        failure.beginContext();
        failure.add("Unable to create temporary folder");
        failure.add(" - Folder: %s", folder.text());
        throw failure;
    }
}

bool Application::clearTemporaryFolder(const String& folder) { return clearOldFiles(folder, nowSeconds()); }

bool Application::clearOldFiles(const String& folder, int64_t referenceSeconds)
{
    std::string path = onDisk(folder);
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    platform::Result<platform::Folder> list = platform::Folder::open(path);
    if (!list) {
        e::Win32 failure = e::Win32::fromErrno(list.error().code(), String("file::Find::open()"));
        failure.beginContext();
        failure.add("Unable to clear temporary folder");
        failure.add(" - Folder: %s", folder.text());
        throw failure;
    }
    bool empty = true;
    for (std::string name; list->next(name);) {
        std::string child = path + "/" + name;
        platform::Result<struct stat> info = sys::lstat(child);
        if (!info) {
            empty = false;
            continue;
        }
        if (S_ISDIR(info->st_mode)) {
            bool cleared = false;
            try {
                cleared = clearOldFiles(String(ansiFromUtf8(child.c_str()).c_str()), referenceSeconds);
            } catch (const Exception&) {
                cleared = false;
            }
            if (!cleared || !sys::rmdir(child))
                empty = false;
        } else if (wholeHoursSince(*info, referenceSeconds) <= 2 || !sys::unlink(child)) {
            empty = false;
        }
    }
    return empty;
}

String Application::temporaryFileName(const char* extension)
{
    try {
        prepareTemporaryFolder();
        const char* suffix = extension && *extension ? extension : "tmp";
        if (*suffix == '.')
            ++suffix;
        if (!*suffix)
            suffix = "tmp";
        static thread_local std::minstd_rand random(static_cast<unsigned>(nowSeconds() ^ sys::processId()));
        unsigned value = static_cast<unsigned>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count());
        // Created exclusively, so that no two callers get the same name; bounded tries.
        for (int attempt = 0; attempt < 256; ++attempt) {
            String path =
                String::formatted("%sTemporary File (%04x).%s", _temporaryFolder.cString(), value & 0xFFFF, suffix);
            platform::Result<platform::FileDescriptor> made =
                sys::open(onDisk(path), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
            if (made) {
                noteTemporaryWrite(path);
                return path;
            }
            if (made.error().code() != EEXIST)
                throw e::Win32::fromErrno(made.error().code(), String("CreateFile"));
            value = static_cast<unsigned>(random());
        }
        throw e::Failure("Could not find a free temporary file name");
    } catch (Exception& exception) {
        exception.beginContext();
        exception.add("Unable to prepare temporary file name");
        exception.add(" - Extension: %s", extension ? extension : "");
        throw;
    }
}

String Application::temporaryOutputFolder()
{
    try {
        prepareTemporaryFolder();
        for (int n = 1; n <= 9999; ++n) {
            String path = String::formatted("%s%04d/", _temporaryFolder.cString(), n);
            std::string onDiskPath = onDisk(path);
            onDiskPath.pop_back();
            platform::Result<void> made = platform::makePrivateFolder(onDiskPath);
            if (made) {
                noteTemporaryWrite(path);
                return path;
            }
            if (made.error().code() != EEXIST) {
                e::Win32 failure = e::Win32::fromErrno(made.error().code(), String("file::Path::createFolder()"));
                failure.add(" - Folder: %s", path.cString());
                throw failure;
            }
        }
        throw e::Failure("Reached limit of output folders");
    } catch (Exception& exception) {
        exception.beginContext();
        exception.add("Unable to prepare temporary output folder");
        throw;
    }
}

}  // namespace com
