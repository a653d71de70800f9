// A list's table as an RTF print in a new file of the temporary folders, "<title>.rtf", landscape
// unless the page asks for portrait: the title large, bold and centred; the lines, criteria and
// period centred, their labels bold (a line without a bold part is its text alone); "Printed on"
// with today's date in words and an empty paragraph; the heading rows bold and shaded with a
// heavier rule under the columns' own captions; then the rows, each cell aligned as its column
// (right-aligned cells kept 2 mm off the rule); the notes in paragraphs of their own under the
// table. A group heading's cell is as wide as the columns it spans, and a rule under each group
// continues down its last column; weighted columns share what the fixed ones leave of the width.
//
// On the stack, for one writing. GUI thread or a report thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "formats/RtfPrinter.h"
#include "io/filePath.h"
#include "records/TableWriter.h"

namespace shared {
class LandscapeRtf;
}

class PrintTableWriter final : public fabrication::TableWriter {
public:
    // The path of the closed document goes into `written` at the end, not before.
    explicit PrintTableWriter(file::Path& written, bool landscape = true);
    ~PrintTableWriter();

    Output output() const override { return Print; }
    void begin(const com::String& title) override;
    void line(const com::String& bold, const com::String& text) override;
    void criterion(const com::String& label, const com::String& text) override;
    void period(const com::String& label, const com::Clock& start, const com::Clock& end) override;
    void criterionParts(const com::String& label, std::span<const Part> parts) override;
    void columns(std::span<const Column> columns) override;
    void headings(std::span<const Heading> headings) override;
    void row(std::int32_t identity) override;
    void totalRow(const com::String& label) override;
    void text(const com::String& text) override;
    void count(std::int32_t count) override;
    void date(const com::Clock& date) override;
    void money(std::int32_t cents) override;
    void percent(std::int32_t hundredths) override;
    void skip(int columns = 1) override;
    void textParts(std::span<const Part> parts) override;
    void note(const com::String& text) override;
    void end() override;

    rtf::RtfPrinter& printer();

private:
    void printedOn();
    // The table's columns defined again for the rows, unshaded.
    void defineColumns(int shading);
    void alignCell(Align align);
    void cell(const com::String& text);
    // The pieces, a blank before each that is not joined, the bold ones bold.
    void writeParts(std::span<const Part> parts);

    file::Path& _written;
    bool _landscape;
    std::unique_ptr<shared::LandscapeRtf> _document;
    std::vector<Column> _columns;
    // The columns after which a group ends (a heavier rule on their right).
    std::vector<bool> _groupEnds;
    std::size_t _column = 0;
    Align _align = Align::Left;
    bool _printedOn = false;
};
