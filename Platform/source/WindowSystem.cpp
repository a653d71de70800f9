/*
 * Holds the process's current window system, with a headless one as fallback, and helpers for
 * window messages: pairing presses into double clicks, choosing button messages, numbering
 * registered messages and mapping Unicode to the ANSI code page.
 */
#include "platform/WindowSystem.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/HeadlessWindowSystem.h"
#include "platform/WindowMessages.h"

namespace platform {

namespace {

std::unique_ptr<WindowSystem>& installed()
{
    static std::unique_ptr<WindowSystem> system;
    return system;
}

// The stand-in without a display; made on first use and kept to the end of the process.
WindowSystem& standIn()
{
    static HeadlessWindowSystem* system = new HeadlessWindowSystem();
    return *system;
}

}  // namespace

WindowSystem::~WindowSystem() = default;

WindowSystem& WindowSystem::current()
{
    std::unique_ptr<WindowSystem>& system = installed();
    return system ? *system : standIn();
}

std::unique_ptr<WindowSystem> WindowSystem::install(std::unique_ptr<WindowSystem> system)
{
    std::unique_ptr<WindowSystem> previous = std::move(installed());
    installed() = std::move(system);
    return previous;
}

bool ClickCounter::press(NativeWindow window, int button, int x, int y, std::uint64_t now, bool doubleClicks)
{
    // A time before the last press wraps to a huge unsigned difference, so it counts as a single
    // press.
    bool isDouble = doubleClicks && _armed && window == _window && button == _button && now - _time <= Interval &&
        std::abs(x - _x) <= Distance && std::abs(y - _y) <= Distance;
    // After a double click the next press starts a new pair, as on Windows.
    _armed = !isDouble;
    _window = window;
    _button = button;
    _x = x;
    _y = y;
    _time = now;
    return isDouble;
}

std::uint32_t buttonMessage(int button, bool down, bool doubleClick)
{
    std::uint32_t base = button == 2 ? WM_RBUTTONDOWN : button == 16 ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
    // Windows numbers the messages of a button down, up, double: the left one has 0x201, 0x202 and
    // 0x203.
    return doubleClick ? base + 2 : down ? base : base + 1;
}

std::uint32_t registerWindowMessage(const std::string& name)
{
    if (name.empty())
        return 0;
    static std::mutex lock;
    static std::map<std::string, std::uint32_t> numbers;
    std::string key(name);
    // Names that differ only in case share one number.
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::lock_guard<std::mutex> guard(lock);
    // The size is read before the insertion: the first name gets 0xC000, the second 0xC001, and a
    // known name keeps its old number.
    auto [it, added] = numbers.emplace(key, 0xC000 + static_cast<std::uint32_t>(numbers.size()));
    return it->second;
}

unsigned char ansiOfCodePoint(std::uint32_t codePoint)
{
    // The code page's own characters in 0x80 to 0x9F; the rest of 0 to 0xFF is Latin-1.
    static const std::uint16_t high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                           0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    // The trade mark sign 0x2122 stands at index 25, which gives 0x99; a character the code page
    // lacks gives 0.
    for (int i = 0; i < 32; ++i)
        if (high[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    return 0;
}

}  // namespace platform
