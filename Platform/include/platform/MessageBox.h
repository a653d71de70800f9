#pragma once
// Message boxes. Until the toolkit installs its own handler, a box is written to standard
// error and answered with OK, so that a program without a display still reports.

#include <string>

namespace platform {

constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_ICONWARNING = 0x0030;
constexpr unsigned MB_TASKMODAL = 0x2000;
constexpr int IDOK = 1;

// Caption and text are UTF-8. The handler returns the button chosen.
using MessageBoxHandler = int (*)(const std::string& caption, const std::string& text, unsigned flags);

// Installs a handler and returns the previous one; null restores the standard-error box.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);
// Every box first calls this (null: none), so that what the program's own streams hold back for
// standard output and error comes before the box's text on the terminal.
void setStandardStreamsFlush(void (*flush)());
int messageBox(const std::string& caption, const std::string& text, unsigned flags);

}  // namespace platform
