// Windows error numbers on Linux: the one mapping from errno values to the Win32 error
// numbers that the system's logic branches on, and the message line of an error.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Win32 error numbers the system uses.
namespace win32 {
constexpr uint32_t Success = 0;
constexpr uint32_t InvalidFunction = 1;
constexpr uint32_t FileNotFound = 2;
constexpr uint32_t PathNotFound = 3;
constexpr uint32_t TooManyOpenFiles = 4;
constexpr uint32_t AccessDenied = 5;
constexpr uint32_t InvalidHandle = 6;
constexpr uint32_t NotEnoughMemory = 8;
constexpr uint32_t InvalidData = 13;
constexpr uint32_t OutOfMemory = 14;
constexpr uint32_t NotSameDevice = 17;
constexpr uint32_t NoMoreFiles = 18;
constexpr uint32_t WriteProtect = 19;
constexpr uint32_t SharingViolation = 32;
constexpr uint32_t LockViolation = 33;
constexpr uint32_t HandleEof = 38;
constexpr uint32_t NotSupported = 50;
constexpr uint32_t FileExists = 80;
constexpr uint32_t InvalidParameter = 87;
constexpr uint32_t BrokenPipe = 109;
constexpr uint32_t DiskFull = 112;
constexpr uint32_t InsufficientBuffer = 122;
constexpr uint32_t InvalidName = 123;
constexpr uint32_t ModuleNotFound = 126;
constexpr uint32_t ProcNotFound = 127;
constexpr uint32_t NegativeSeek = 131;
constexpr uint32_t DirNotEmpty = 145;
constexpr uint32_t Busy = 170;
constexpr uint32_t AlreadyExists = 183;
constexpr uint32_t BadExeFormat = 193;
constexpr uint32_t FilenameExceedsRange = 206;
constexpr uint32_t FileTooLarge = 223;
constexpr uint32_t PipeBusy = 231;
constexpr uint32_t NoData = 232;
constexpr uint32_t PipeNotConnected = 233;
constexpr uint32_t MoreData = 234;
constexpr uint32_t WaitTimeout = 258;
constexpr uint32_t PipeConnected = 535;
constexpr uint32_t PipeListening = 536;
constexpr uint32_t OperationAborted = 995;
constexpr uint32_t IoIncomplete = 996;
constexpr uint32_t IoPending = 997;
constexpr uint32_t NoToken = 1008;
constexpr uint32_t IoDevice = 1117;
constexpr uint32_t Cancelled = 1223;
constexpr uint32_t ConnectionRefused = 1225;
constexpr uint32_t Timeout = 1460;
constexpr uint32_t ClipboardNotOpen = 1418;
constexpr uint32_t CantResolveFilename = 1921;
constexpr uint32_t DirectoryNotSupported = 336;
// Codes of our own (Windows' customer bit) carry an errno that has no Win32 counterpart.
constexpr uint32_t CustomerBit = 0x20000000;
}  // namespace win32

// The Win32 number of an errno value. EEXIST gives `existsCode`: AlreadyExists (183) as
// folders, renames and links report it, FileExists (80) as creating a new file does.
// An errno without a counterpart gives CustomerBit | errno; 0 gives 0.
uint32_t win32FromErrno(int error, uint32_t existsCode = win32::AlreadyExists);
// The Win32 number of the calling thread's errno.
uint32_t lastWin32Error(uint32_t existsCode = win32::AlreadyExists);
// The errno value that a Win32 number stands for (the first one mapped to it); 0 when none.
int errnoFromWin32(uint32_t code);
// The message line of an errno value (strerror); empty when it has none.
std::string errnoMessage(int error);
// The message line of a Win32 number, through the errno it stands for; empty when none.
std::string win32Message(uint32_t code);

}  // namespace platform
