#include "platform/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

Result<FileKind> fileKindOf(int fd)
{
    Result<struct stat> info = system::fstat(fd);
    if (!info)
        return info.error();
    const mode_t mode = info->st_mode;
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::Pipe;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    if (S_ISCHR(mode))
        return system::isTerminal(fd) ? FileKind::Terminal : FileKind::Device;
    return FileKind::Other;
}

bool pathExists(const std::string& path) { return bool(system::lstat(path)); }

Result<std::uint64_t> fileSize(const std::string& path)
{
    Result<struct stat> info = system::stat(path);
    if (!info)
        return info.error();
    return std::uint64_t(info->st_size);
}

Result<unsigned> filePermissions(const std::string& path)
{
    Result<struct stat> info = system::stat(path);
    if (!info)
        return info.error();
    return unsigned(info->st_mode & 07777);
}

bool makeFolders(const std::string& folder)
{
    if (folder.empty())
        return true;
    if (Result<struct stat> info = system::stat(folder))
        return S_ISDIR(info->st_mode);
    std::size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(folder.substr(0, slash)))
        return false;
    Result<void> made = system::mkdir(folder, 0700);
    return made || made.error().code() == EEXIST;
}

Result<std::vector<std::string>> folderNames(const std::string& path)
{
    Result<Folder> opened = Folder::open(path);
    if (!opened)
        return opened.error();
    std::vector<std::string> names;
    for (;;) {
        Result<std::optional<std::string>> name = opened->next();
        if (!name)
            return name.error();
        if (!*name)
            return names;
        names.push_back(std::move(**name));
    }
}

Result<void> makePrivateFolder(const std::string& path) { return system::mkdir(path, 0700); }

Result<std::string> makeUniqueFolder(const std::string& pattern) { return system::mkdtemp(pattern); }

void removeFolderTree(const std::string& path)
{
    if (Result<std::vector<std::string>> names = folderNames(path))
        for (const std::string& name : *names)
            if (!system::unlink(path + "/" + name))
                removeFolderTree(path + "/" + name);
    (void)system::rmdir(path);
}

Result<void> moveFile(const std::string& from, const std::string& to) { return system::rename(from, to); }

Result<void> removeFile(const std::string& path) { return system::unlink(path); }

Result<void> makeExecutable(const std::string& path) { return system::chmod(path, 0700); }

Result<void> syncFolder(const std::string& path) { return system::fsyncFolder(path); }

Result<void> syncFile(const std::string& path)
{
    Result<FileDescriptor> opened = system::open(path, O_RDONLY);
    if (!opened)
        return opened.error();
    if (Result<void> synced = system::fsync(opened->get()); !synced)
        return synced;
    return opened->close();
}

Result<void> writeNewFileSynced(const std::string& path, std::string_view bytes)
{
    Result<FileDescriptor> opened = system::open(path, O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (!opened)
        return opened.error();
    if (Result<void> written = system::writeAll(opened->get(), bytes); !written)
        return written;
    if (Result<void> synced = system::fsync(opened->get()); !synced)
        return synced;
    return opened->close();
}

Result<void> writeStandardOutputDirectly(std::string_view bytes) { return system::writeAll(STDOUT_FILENO, bytes); }

Result<FolderLock> FolderLock::take(const std::string& path) { return lock(path, true); }

Result<FolderLock> FolderLock::takeIfFree(const std::string& path) { return lock(path, false); }

Result<FolderLock> FolderLock::lock(const std::string& path, bool wait)
{
    Result<FileDescriptor> opened = system::open(path, O_RDONLY | O_DIRECTORY);
    if (!opened)
        return opened.error();
    Result<void> locked = system::flock(opened->get(), wait ? LOCK_EX : LOCK_EX | LOCK_NB);
    FolderLock made;
    if (locked)
        made._fd = std::move(*opened);
    else if (wait || locked.error().code() != EWOULDBLOCK)
        return locked.error();
    return made;
}

}  // namespace platform
