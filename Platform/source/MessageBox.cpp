/*
 * Shows a message through a replaceable handler, or on standard error when none is set. Both hooks
 * are atomics, so they can be swapped while another thread shows a message.
 */
#include "platform/MessageBox.h"

#include <atomic>
#include <cstdio>

namespace platform {

namespace {

int standardErrorBox(const std::string& caption, const std::string& text, unsigned)
{
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
    return IDOK;
}

std::atomic<MessageBoxHandler> handler{nullptr};
std::atomic<void (*)()> standardStreamsFlush{nullptr};

}  // namespace

// Answers the former handler so the caller can put it back; null restores the standard error
// output.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler newHandler) { return handler.exchange(newHandler); }

void setStandardStreamsFlush(void (*flush)()) { standardStreamsFlush.store(flush); }

int messageBox(const std::string& caption, const std::string& text, unsigned flags)
{
    if (void (*flush)() = standardStreamsFlush.load())
        flush();
    MessageBoxHandler current = handler.load();
    return current ? current(caption, text, flags) : standardErrorBox(caption, text, flags);
}

}  // namespace platform
