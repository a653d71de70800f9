// What a value writes into its display, as one text: bold stretches in stars, grey ones in
// brackets, a line break as "|" ("*Smith*|John", "[Smith]John").
#pragma once

#include <string>
#include <vector>

#include "records/Display.h"
#include "records/Value.h"

namespace recordtest {

class RecordingDisplay final : public fabrication::Display {
public:
    void text(const com::String& text) override { shown += text.text(); }
    void lineBreak() override { shown += "|"; }
    void beginBold() override { shown += "*"; }
    void endBold() override { shown += "*"; }
    void beginGrey() override { shown += "["; }
    void endGrey() override { shown += "]"; }

    std::string shown;
};

// What a value writes as runs of text, as a page lays them out: one run for the texts between two
// changes of weight, "bold " before the text of a bold one; breaks and grey stretches end a run.
class RunsDisplay final : public fabrication::Display {
public:
    void text(const com::String& text) override
    {
        if (text.isEmpty())
            return;
        const bool bold = _bold > 0;
        if (runs.empty() || bold != _lastBold || _ended)
            runs.push_back(bold ? "bold " : "");
        runs.back() += text.text();
        _lastBold = bold;
        _ended = false;
    }
    void lineBreak() override { _ended = true; }
    void beginBold() override { ++_bold; }
    void endBold() override { --_bold; }
    void beginGrey() override { _ended = true; }
    void endGrey() override { _ended = true; }

    std::vector<std::string> runs;

private:
    int _bold = 0;
    bool _lastBold = false;
    bool _ended = false;
};

// What the value writes, in full or in its short form.
inline std::string displayed(fabrication::Value& value)
{
    RecordingDisplay display;
    value.write(display);
    return display.shown;
}
inline std::string displayedShort(fabrication::Value& value)
{
    RecordingDisplay display;
    value.writeShort(display);
    return display.shown;
}

}  // namespace recordtest
