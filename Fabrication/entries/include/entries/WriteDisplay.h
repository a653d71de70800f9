// A value's display written into a page: the records' display face over the toolkit's document
// writer. Bold stretches take the bold form of the writer's font and give the font back at their
// end; a grey stretch is a label opened, written into, closed and disabled, which the toolkit
// draws grey (as the layout writers grey a value).
//
// Made for one value's writing, on the stack, over a writer that outlives it.
#pragma once

#include <vector>

#include "core/comObject.h"
#include "records/Display.h"

namespace qv {
class Label;
class Write;
}  // namespace qv

namespace win {
class Font;
}

namespace fabrication {

class Value;

class WriteDisplay final : public Display {
public:
    explicit WriteDisplay(qv::Write* write);
    ~WriteDisplay();
    WriteDisplay(const WriteDisplay&) = delete;
    WriteDisplay& operator=(const WriteDisplay&) = delete;

    void text(const com::String& text) override;
    void lineBreak() override;
    void beginBold() override;
    void endBold() override;
    void beginGrey() override;
    void endGrey() override;

private:
    qv::Write* _write;
    std::vector<com::Retained<win::Font>> _fonts;
    std::vector<qv::Label*> _labels;
};

// A value's display, and its short form, written into a page.
void displayValue(Value& value, qv::Write* write);
void displayShortValue(Value& value, qv::Write* write);

}  // namespace fabrication
