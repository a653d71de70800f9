/*
 * Translates between errno values and Win32 error codes through one table, and gives the system's
 * text for either. Both directions search the table from the top, so the order of its rows decides
 * which errno a shared code turns back into. An errno without a row travels inside the code under
 * CustomerBit.
 */
#include "platform/Win32Error.h"

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

struct Mapping {
    int error;
    uint32_t code;
};

// The first row of a code is the errno it stands for in the other direction.
const Mapping mappings[] = {
    {ENOENT, win32::FileNotFound},
    {ENOTDIR, win32::PathNotFound},
    {EMFILE, win32::TooManyOpenFiles},
    {ENFILE, win32::TooManyOpenFiles},
    {EACCES, win32::AccessDenied},
    {EPERM, win32::AccessDenied},
    {EISDIR, win32::AccessDenied},
    {EBADF, win32::InvalidHandle},
    {ENOMEM, win32::NotEnoughMemory},
    {EXDEV, win32::NotSameDevice},
    {EROFS, win32::WriteProtect},
    {ETXTBSY, win32::SharingViolation},
    {ENOLCK, win32::LockViolation},
    {ENOTSUP, win32::NotSupported},
    {ENOSYS, win32::NotSupported},
    {EEXIST, win32::AlreadyExists},
    {EINVAL, win32::InvalidParameter},
    {EPIPE, win32::BrokenPipe},
    {ENOSPC, win32::DiskFull},
    {EDQUOT, win32::DiskFull},
    {ERANGE, win32::InsufficientBuffer},
    {EILSEQ, win32::InvalidName},
    {ESPIPE, win32::NegativeSeek},
    {ENOTEMPTY, win32::DirNotEmpty},
    {EBUSY, win32::Busy},
    {ENOEXEC, win32::BadExeFormat},
    {ENAMETOOLONG, win32::FilenameExceedsRange},
    {EFBIG, win32::FileTooLarge},
    {EAGAIN, win32::NoData},
    {ENOTCONN, win32::PipeNotConnected},
    {EINTR, win32::OperationAborted},
    {EINPROGRESS, win32::IoPending},
    {EIO, win32::IoDevice},
    {ECANCELED, win32::Cancelled},
    {ECONNREFUSED, win32::ConnectionRefused},
    {ETIMEDOUT, win32::Timeout},
    {ELOOP, win32::CantResolveFilename},
};

}  // namespace

uint32_t win32FromErrno(int error, uint32_t existsCode)
{
    if (error == 0)
        return win32::Success;
    // The caller chooses the code for EEXIST, so its table row serves only the way back from
    // AlreadyExists.
    if (error == EEXIST)
        return existsCode;
    for (const Mapping& mapping : mappings)
        if (mapping.error == error)
            return mapping.code;
    return win32::CustomerBit | uint32_t(error);
}

uint32_t lastWin32Error(uint32_t existsCode) { return win32FromErrno(errno, existsCode); }

int errnoFromWin32(uint32_t code)
{
    if (code == win32::Success)
        return 0;
    // FileExists has no row in the table; without this test it would fall through to 0.
    if (code == win32::FileExists)
        return EEXIST;
    if (code & win32::CustomerBit)
        return int(code & ~win32::CustomerBit);
    // AccessDenied has rows for EACCES, EPERM and EISDIR; the first one wins and gives EACCES.
    for (const Mapping& mapping : mappings)
        if (mapping.code == code)
            return mapping.error;
    // An unknown code gives 0, just like Success, and win32Message() then returns an empty string.
    return 0;
}

std::string errnoMessage(int error)
{
    if (error <= 0)
        return std::string();
    char buffer[256];
    // GNU strerror_r returns the text, which may or may not be in buffer.
    const char* text = strerror_r(error, buffer, sizeof buffer);
    // The C library words a number it does not know as "Unknown error 9999"; callers get an empty
    // string instead.
    if (!text || std::strncmp(text, "Unknown error", 13) == 0)
        return std::string();
    return text;
}

std::string win32Message(uint32_t code) { return errnoMessage(errnoFromWin32(code)); }

}  // namespace platform
