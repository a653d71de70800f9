#include "system/comClipboard.h"

#include <atomic>
#include <thread>

#include "core/comException.h"
#include "core/comText.h"
#include "core/comUnicode.h"
#include "platform/MessageLoop.h"
#include "platform/WindowSystem.h"
#include "system/comHandle.h"

namespace com {

namespace {

// ERROR_ACCESS_DENIED, as OpenClipboard fails while another holds it; and the failure of a
// selection that could not be owned (ERROR_CLIPBOARD_NOT_OPEN has no better stand-in).
constexpr uint32_t AccessDenied = 5;
constexpr uint32_t CannotOwn = 1418;

std::atomic<std::thread::id> holder{std::thread::id()};
thread_local int depth = 0;

void open()
{
    std::thread::id none;
    const std::thread::id self = std::this_thread::get_id();
    if (depth == 0 && !holder.compare_exchange_strong(none, self))
        throw e::Win32(AccessDenied, String("Cannot lock the Clipboard"));
    ++depth;
}

}  // namespace

Clipboard::Clipboard() : _withoutOwner(true) { open(); }

Clipboard::Clipboard(WindowHandle) : _withoutOwner(false) { open(); }

Clipboard::~Clipboard()
{
    if (--depth == 0)
        holder.store(std::thread::id());
}

void Clipboard::empty() { platform::WindowSystem::current().clearClipboard(); }

bool Clipboard::getText(String& text)
{
    std::string utf8;
    platform::MessageLoop* loop = platform::MessageLoop::current();
    auto serve = [loop] {
        if (loop)
            loop->serveSent();
    };
    if (!platform::WindowSystem::current().readClipboard(utf8, serve))
        return false;
    std::string ansi = ansiFromUtf8(utf8.data(), static_cast<int>(utf8.size()));
    // The text ends at its first NUL, as a CF_TEXT block does.
    text.setTextUpTo(ansi.c_str(), static_cast<int>(ansi.size()));
    return true;
}

void Clipboard::setText(const char* text, int length)
{
    // The block of length + 1 bytes: at most `length` characters, ending early at a NUL.
    SafeHandle block(static_cast<std::size_t>(length > 0 ? length : 0) + 1);
    SafeLock lock(block.handle());
    char* copy = lock.text();
    if (text && length > 0)
        copyTextLimited(copy, text, length);
    if (!platform::WindowSystem::current().setClipboard(utf8FromAnsi(copy)))
        throw e::Win32(CannotOwn, String("SetClipboardData"));
}

void Clipboard::setText(const char* text) { setText(text, text ? textLength(text) : 0); }

void Clipboard::setText(const String& text) { setText(text.cString(), text.length()); }

}  // namespace com
