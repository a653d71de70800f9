/*
 * Draws and runs message boxes in a window of the toolkit's own, and routes the platform's
 * requests for one to it. The handler takes one of three ways: a headless system that draws no
 * boxes answers by itself, a thread without its own message loop gets the text on stderr, and
 * otherwise run creates the window and waits in a modal loop. The window computes its whole layout
 * in its constructor, because run needs the size before it calls create. Mouse and key handlers
 * just store an answer; the loop's condition notices it, and run then destroys the window.
 */
#include "ui/winMessageBox.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/comUnicode.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MessageBox.h"
#include "platform/WindowMessages.h"
#include "ui/winBrush.h"
#include "ui/winPen.h"
#include "ui/winWindow.h"
#include "winModal.h"

namespace win {

namespace {

constexpr int Margin = 12;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;
constexpr int ButtonGap = 6;
// A limit for wrapping, not the width of the box: a single word wider than this still widens the
// box.
constexpr int TextWidth = 420;

struct Button {
    const char* label;
    // Must not be 0, which in _answer stands for a box still waiting.
    int answer;
};

// The order here is the order on screen from left to right. A type without a case of its own gets
// OK alone, so the list is never empty and focus index 0 is valid.
std::vector<Button> buttonsOf(unsigned flags)
{
    using namespace platform;
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{"OK", IDOK}, {"Cancel", IDCANCEL}};
    case MB_YESNOCANCEL: return {{"Yes", IDYES}, {"No", IDNO}, {"Cancel", IDCANCEL}};
    case MB_YESNO: return {{"Yes", IDYES}, {"No", IDNO}};
    default: return {{"OK", IDOK}};
    }
}

// Lines of at most TextWidth pixels, broken after blanks and at line ends.
std::vector<std::string> wrap(const std::string& text)
{
    Font* font = menuFont();
    std::vector<std::string> lines;
    std::size_t start = 0;
    // With <=, an empty text and a text ending in a line feed still give a last, empty line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r')
            paragraph.pop_back();
        std::string line;
        std::size_t i = 0;
        while (i < paragraph.size()) {
            std::size_t blank = paragraph.find(' ', i);
            // The word keeps its trailing blank: "to be" gives "to " and "be". A second blank in a
            // row becomes a word of its own, so i moves on every time.
            std::string word = paragraph.substr(i, blank == std::string::npos ? std::string::npos : blank - i + 1);
            // An empty line accepts any word, so a word that is too wide stays whole and no empty
            // line is put before it.
            if (!line.empty() && font->width((line + word).c_str()) > TextWidth) {
                lines.push_back(line);
                line.clear();
            }
            line += word;
            i += word.size();
        }
        lines.push_back(line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

class MessageBoxWindow : public Window {
public:
    MessageBoxWindow(const std::string& text, unsigned flags)
        : _lines(wrap(text)), _buttons(buttonsOf(flags)), _flags(flags)
    {
        standInForSystem();
        Font* font = menuFont();
        int textWidth = 0;
        for (const std::string& line : _lines)
            textWidth = std::max(textWidth, font->width(line.c_str()));
        // No gap follows the last button: two buttons take 2 * 81 - 6 = 156 pixels.
        const int buttonsWidth = static_cast<int>(_buttons.size()) * (ButtonWidth + ButtonGap) - ButtonGap;
        // The 16 pixels are the text's extra inset of 8 on each side, which paint applies as
        // Margin + 8.
        _width = std::max(textWidth, buttonsWidth) + 2 * Margin + 16;
        _height = Margin + static_cast<int>(_lines.size()) * font->height() + Margin + ButtonHeight + Margin;
        const int left = (_width - buttonsWidth) / 2, top = _height - Margin - ButtonHeight;
        for (std::size_t i = 0; i < _buttons.size(); ++i) {
            int x = left + static_cast<int>(i) * (ButtonWidth + ButtonGap);
            _rects.push_back(Rect(x, top, x + ButtonWidth, top + ButtonHeight));
        }
    }

    int width() const { return _width; }
    int height() const { return _height; }
    int answer() const { return _answer; }

    // create calls this after filling in its defaults, so the box is shown normally whatever
    // command stood there.
    void adjustCreateParams(CreateParams& params) override { params.showCommand = platform::SW_SHOW; }

    void paint(Canvas::DC& dc) override
    {
        Canvas canvas(dc);
        canvas.fill(Rect(_width, _height), Brush::createSys(color::sys::ButtonFace));
        Font* font = menuFont();
        canvas.selectFont(font);
        canvas.setTextSysColor(color::sys::WindowText);
        int y = Margin + font->ascent();
        for (const std::string& line : _lines) {
            canvas.drawText(Margin + 8, y, line.c_str(), static_cast<int>(line.size()));
            y += font->height();
        }
        for (std::size_t i = 0; i < _buttons.size(); ++i) {
            const Rect& r = _rects[i];
            bool pressed = static_cast<int>(i) == _pressed;
            canvas.fill(r, Brush::createSys(pressed ? color::sys::ButtonShadow : color::sys::ButtonFace));
            {
                ApplyPen pen(canvas, Pen::createSys(color::sys::DarkShadow3D));
                canvas.frame(r);
                if (static_cast<int>(i) == _focus) {
                    Rect inner = r;
                    inner.deflate(1, 1);
                    canvas.frame(inner);
                }
            }
            const int textWidth = font->width(_buttons[i].label);
            canvas.setTextSysColor(color::sys::ButtonText);
            canvas.drawText(r.left + (r.width() - textWidth) / 2,
                            r.top + (r.height() - font->height()) / 2 + font->ascent(), _buttons[i].label,
                            static_cast<int>(std::char_traits<char>::length(_buttons[i].label)));
        }
    }

    // Returning no capture means that Window::releaseStep ignores the button's release, so
    // handleMessage below has to catch WM_LBUTTONUP itself.
    Capture* mouseDown(int button, unsigned, int x, int y) override
    {
        if (button == 1)
            _pressed = buttonAt(x, y);
        invalidate();
        return nullptr;
    }

    LRESULT handleMessage(HWND handle, uint32_t message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == platform::WM_LBUTTONUP) {
            int released = buttonAt(platform::paramX(lParam), platform::paramY(lParam));
            // Counts as a click when press and release hit the same button; sliding off before
            // letting go answers nothing.
            if (released >= 0 && released == _pressed)
                _answer = _buttons[static_cast<std::size_t>(released)].answer;
            _pressed = -1;
            invalidate();
            return 0;
        }
        return Window::handleMessage(handle, message, wParam, lParam);
    }

    bool keyDown(int key) override
    {
        using namespace platform;
        const int count = static_cast<int>(_buttons.size());
        switch (key) {
        case VK_RETURN:
        case VK_SPACE: _answer = _buttons[static_cast<std::size_t>(_focus)].answer; return true;
        case VK_ESCAPE: escape(); return true;
        case VK_TAB:
        case VK_RIGHT: _focus = (_focus + 1) % count; break;
        // Window::keyStep adds 0x2000 for Shift, so this is Shift+Tab.
        case VK_TAB + 0x2000:
        // Adding count keeps the remainder from going negative: from button 0 of 3, (0 + 3 - 1) %
        // 3 = 2.
        case VK_LEFT: _focus = (_focus + count - 1) % count; break;
        default: return false;
        }
        invalidate();
        return true;
    }

    // Leaves the window standing and at most sets the answer; run destroys it once the loop has
    // ended.
    void close() override { escape(); }

private:
    int buttonAt(int x, int y) const
    {
        for (std::size_t i = 0; i < _rects.size(); ++i)
            if (_rects[i].contains(x, y))
                return static_cast<int>(i);
        return -1;
    }

    // Cancel where the box has it; a box of OK alone answers OK; Yes and No must be chosen.
    void escape()
    {
        for (const Button& button : _buttons)
            if (button.answer == platform::IDCANCEL) {
                _answer = platform::IDCANCEL;
                return;
            }
        if (_buttons.size() == 1)
            _answer = _buttons.front().answer;
    }

    std::vector<std::string> _lines;
    std::vector<Button> _buttons;
    std::vector<Rect> _rects;
    unsigned _flags;
    int _width = 0;
    int _height = 0;
    int _focus = 0;
    int _pressed = -1;
    int _answer = 0;
};

}  // namespace

int MessageBox::run(const std::string& caption, const std::string& text, unsigned flags)
{
    // The window measures and draws ANSI text, and create turns the title back into UTF-8, so both
    // UTF-8 arguments are converted first.
    std::string ansi = com::ansiFromUtf8(text.c_str(), static_cast<int>(text.size()));
    com::Retained<MessageBoxWindow> box;
    box.adopt(new MessageBoxWindow(ansi, flags));
    platform::Bounds area = platform::WindowSystem::current().workArea();
    std::string title = com::ansiFromUtf8(caption.c_str(), static_cast<int>(caption.size()));
    box->create(com::String(title.c_str()), box->width(), box->height(), area.x + (area.width - box->width()) / 2,
                area.y + (area.height - box->height()) / 2);
    box->bringToFront();
    // The handle is watched too, or a box destroyed from elsewhere would keep the loop waiting for
    // an answer.
    runModalLoop([&] { return box->answer() != 0 || !box->handle(); });
    int answer = box->answer();
    box->destroy();
    // A box that vanished unanswered counts as cancelled, even if it had no Cancel button.
    return answer ? answer : platform::IDCANCEL;
}

int MessageBox::handler(const std::string& caption, const std::string& text, unsigned flags)
{
    platform::WindowSystem& system = platform::WindowSystem::current();
    if (auto* headless = dynamic_cast<platform::HeadlessWindowSystem*>(&system); headless && !headless->drawBoxes())
        return headless->answerBox(caption, text, flags);
    // run creates a window and waits on this thread's loop, so without that loop the text is
    // printed and IDOK returned, whatever buttons the flags asked for.
    platform::MessageLoop* loop = platform::MessageLoop::current();
    if (!loop || !loop->isOwnerThread()) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        std::fflush(stderr);
        return platform::IDOK;
    }
    return run(caption, text, flags);
}

void MessageBox::install() { platform::setMessageBoxHandler(&MessageBox::handler); }

}  // namespace win
