/*
 * Lets a value write itself onto a qv::Write through the display interface. Bold and grey
 * stretches may nest, as the former fonts and the open labels are kept on stacks. An end without
 * its begin fails an assertion, while bold left open is closed by the destructor. The two free
 * functions make a display that lives for one value.
 */
#include "entries/WriteDisplay.h"

#include "core/comException.h"
#include "records/Value.h"
#include "toolkit/qvWrite.h"
#include "ui/winFont.h"

namespace fabrication {

WriteDisplay::WriteDisplay(qv::Write* write) : _write(write) { COM_ASSERT(write); }

WriteDisplay::~WriteDisplay()
{
    // A stretch left open by a failure ends with the display, so the writer keeps its font.
    while (!_fonts.empty())
        endBold();
}

void WriteDisplay::text(const com::String& text) { _write->textString(text); }

void WriteDisplay::lineBreak() { _write->lineBreak(); }

void WriteDisplay::beginBold()
{
    // Saved before the bold font is set, so nested stretches unwind in reverse order.
    _fonts.emplace_back(_write->font());
    _write->setFont(win::Font::asBold(_write->font()));
}

void WriteDisplay::endBold()
{
    COM_ASSERT(!_fonts.empty());
    if (_fonts.back())
        _write->setFont(_fonts.back().get());
    _fonts.pop_back();
}

void WriteDisplay::beginGrey() { _labels.push_back(_write->label()); }

void WriteDisplay::endGrey()
{
    COM_ASSERT(!_labels.empty());
    _write->endLink();
    _labels.back()->setEnabled(false);
    _labels.pop_back();
}

void displayValue(Value& value, qv::Write* write)
{
    WriteDisplay display(write);
    value.write(display);
}

void displayShortValue(Value& value, qv::Write* write)
{
    WriteDisplay display(write);
    value.writeShort(display);
}

}  // namespace fabrication
