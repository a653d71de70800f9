#pragma once
// The Win32 window messages, virtual keys and mouse flags the toolkit's windows speak. The
// window systems (X11 and headless) turn their input into these messages and post them to
// the message loop, so a window handles the same message whichever system it runs on.

#include <cstdint>
#include <string>

namespace platform {

constexpr std::uint32_t WM_CREATE = 0x0001;
constexpr std::uint32_t WM_MOVE = 0x0003;
constexpr std::uint32_t WM_SIZE = 0x0005;
constexpr std::uint32_t WM_ACTIVATE = 0x0006;
constexpr std::uint32_t WM_SETFOCUS = 0x0007;
constexpr std::uint32_t WM_KILLFOCUS = 0x0008;
constexpr std::uint32_t WM_ERASEBKGND = 0x0014;
constexpr std::uint32_t WM_CANCELMODE = 0x001F;
constexpr std::uint32_t WM_SETCURSOR = 0x0020;
constexpr std::uint32_t WM_MOUSEACTIVATE = 0x0021;
constexpr std::uint32_t WM_GETMINMAXINFO = 0x0024;
constexpr std::uint32_t WM_NCHITTEST = 0x0084;
constexpr std::uint32_t WM_GETDLGCODE = 0x0087;
constexpr std::uint32_t WM_NCLBUTTONDOWN = 0x00A1;
constexpr std::uint32_t WM_NCRBUTTONDOWN = 0x00A4;
constexpr std::uint32_t WM_NCMBUTTONDOWN = 0x00A7;
constexpr std::uint32_t WM_KEYDOWN = 0x0100;
constexpr std::uint32_t WM_KEYUP = 0x0101;
constexpr std::uint32_t WM_CHAR = 0x0102;
constexpr std::uint32_t WM_COMMAND = 0x0111;
constexpr std::uint32_t WM_MENUSELECT = 0x011F;
constexpr std::uint32_t WM_MOUSEMOVE = 0x0200;
constexpr std::uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr std::uint32_t WM_LBUTTONUP = 0x0202;
constexpr std::uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr std::uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr std::uint32_t WM_RBUTTONUP = 0x0205;
constexpr std::uint32_t WM_RBUTTONDBLCLK = 0x0206;
constexpr std::uint32_t WM_MBUTTONDOWN = 0x0207;
constexpr std::uint32_t WM_MBUTTONUP = 0x0208;
constexpr std::uint32_t WM_MBUTTONDBLCLK = 0x0209;
constexpr std::uint32_t WM_MOUSEWHEEL = 0x020A;
constexpr std::uint32_t WM_CAPTURECHANGED = 0x0215;
constexpr std::uint32_t WM_MOVING = 0x0216;
constexpr std::uint32_t WM_MOUSELEAVE = 0x02A3;

// WM_ACTIVATE.
constexpr unsigned WA_INACTIVE = 0, WA_ACTIVE = 1, WA_CLICKACTIVE = 2;
// Key flags of mouse messages.
constexpr unsigned MK_LBUTTON = 0x01, MK_RBUTTON = 0x02, MK_SHIFT = 0x04, MK_CONTROL = 0x08, MK_MBUTTON = 0x10;
// Hit-test codes.
constexpr int HTCLIENT = 1, HTMENU = 5, HTBOTTOMRIGHT = 17;
// WM_MOUSEACTIVATE's answer that keeps a clicked window inactive.
constexpr std::intptr_t MA_NOACTIVATE = 3;
constexpr int WHEEL_DELTA = 120;

// Virtual keys.
constexpr int VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12,
              VK_PAUSE = 0x13, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23,
              VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D,
              VK_DELETE = 0x2E, VK_F1 = 0x70, VK_APPS = 0x5D;

// Show commands.
constexpr int SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3, SW_SHOWNOACTIVATE = 4,
              SW_SHOW = 5, SW_MINIMIZE = 6, SW_SHOWMINNOACTIVE = 7, SW_SHOWNA = 8, SW_RESTORE = 9, SW_SHOWDEFAULT = 10;

// Message-box buttons and answers beyond MessageBox.h's.
constexpr unsigned MB_OKCANCEL = 0x0001, MB_YESNOCANCEL = 0x0003, MB_YESNO = 0x0004, MB_ICONINFORMATION = 0x0040,
                   MB_ICONERROR = 0x0010, MB_ICONQUESTION = 0x0020, MB_TYPEMASK = 0x000F;
constexpr int IDCANCEL = 2, IDYES = 6, IDNO = 7;

// Key messages carry the modifiers held when the key came (GetKeyState's view at the time of
// the message) above the 32 bits Windows gives lParam, so that input queued ahead never
// changes how an earlier key reads.
constexpr std::intptr_t KeyStateGiven = std::intptr_t(1) << 40;
constexpr std::intptr_t KeyStateShift = std::intptr_t(1) << 41;
constexpr std::intptr_t KeyStateControl = std::intptr_t(1) << 42;
constexpr std::intptr_t KeyStateAlt = std::intptr_t(1) << 43;
constexpr std::intptr_t keyStateParam(bool shift, bool control, bool alt)
{
    return KeyStateGiven | (shift ? KeyStateShift : 0) | (control ? KeyStateControl : 0) | (alt ? KeyStateAlt : 0);
}

// (x, y) as the low and high words of a message's lParam, and back (signed 16-bit values).
constexpr std::intptr_t pointParam(int x, int y)
{
    return static_cast<std::intptr_t>(static_cast<std::uint32_t>(static_cast<std::uint16_t>(x)) |
                                      static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16);
}
constexpr int paramX(std::intptr_t lParam) { return static_cast<std::int16_t>(lParam & 0xFFFF); }
constexpr int paramY(std::intptr_t lParam) { return static_cast<std::int16_t>((lParam >> 16) & 0xFFFF); }

// The number of a registered message name (RegisterWindowMessage): one number a name,
// names compared without case, from 0xC000 up; 0 for an empty name.
std::uint32_t registerWindowMessage(const std::string& name);

// The Windows-1252 byte of a Unicode character, 0 when the code page lacks it.
unsigned char ansiOfCodePoint(std::uint32_t codePoint);

}  // namespace platform
