// A table writer that keeps what it was told as lines of text, for tests of a list's one
// description: "begin Title", "line Bold|text", "criterion Employer:|Acme", "period Due:|01/02/2024
// .. 29/02/2024", "columns 10/30/L|20/80/R" (a print weight as "w40"), "headings
// Identifier|Student" (a span as "*3"), "part Trainer:|Adams, Zed", "row 12: A|B|3", "total
// Total:|3|4", "note 3 listed", "end". Values as their display reads, counts in digits, dates as
// day/month/year ("grey " before a greyed one), days as "days " and the count, money as the money
// format, percents as hundredths with "%", a skipped column as an empty cell; criteria and cells in
// pieces as their texts. It answers the output it is made for.
#pragma once

#include <string>
#include <vector>

#include "records/TableWriter.h"
#include "records/Value.h"
#include "values/comClock.h"
#include "values/comMoney.h"

namespace recordstest {

class RecordingTableWriter final : public fabrication::TableWriter {
public:
    explicit RecordingTableWriter(Output output = Print) : _output(output) {}

    Output output() const override { return _output; }
    void begin(const com::String& title) override { add("begin " + std::string(title.cString())); }
    void line(const com::String& bold, const com::String& text) override
    {
        add("line " + std::string(bold.cString()) + "|" + text.cString());
    }
    void criterion(const com::String& label, const com::String& text) override
    {
        add("criterion " + std::string(label.cString()) + "|" + text.cString());
    }
    void period(const com::String& label, const com::Clock& start, const com::Clock& end) override
    {
        add("period " + std::string(label.cString()) + "|" + start.dateText() + " .. " + end.dateText());
    }
    void columns(std::span<const Column> columns) override
    {
        std::string text = "columns ";
        for (const Column& column : columns) {
            if (&column != columns.data())
                text += "|";
            text += std::to_string(column.workbookWidth) + "/" +
                (column.printWeight > 0 ? "w" + std::to_string(column.printWeight)
                                        : std::to_string(column.printWidth)) +
                "/" +
                (column.align == Align::Left        ? "L"
                     : column.align == Align::Right ? "R"
                                                    : "C");
        }
        add(text);
    }
    void headings(std::span<const Heading> headings) override
    {
        std::string text = "headings ";
        for (const Heading& heading : headings) {
            if (&heading != headings.data())
                text += "|";
            text += heading.caption.cString();
            if (heading.span != 1)
                text += "*" + std::to_string(heading.span);
        }
        add(text);
    }
    void row(std::int32_t identity) override
    {
        add("row " + std::to_string(identity) + ":");
        _first = " ";
    }
    void totalRow(const com::String& label) override { add("total " + std::string(label.cString())); }
    void part(const com::String& label, const com::String& name) override
    {
        add("part " + std::string(label.cString()) + "|" + name.cString());
    }
    void text(const com::String& text) override { cell(text.cString()); }
    void value(fabrication::Value& value) override { cell(value.displayText().cString()); }
    void count(std::int32_t count) override { cell(std::to_string(count)); }
    void date(const com::Clock& date) override { cell(date.isNull() ? "" : date.dateText()); }
    void money(std::int32_t cents) override { cell(com::formatMoney(cents)); }
    void percent(std::int32_t hundredths) override { cell(std::string(com::formatHundredths(hundredths)) + "%"); }
    void greyedDate(const com::Clock& date) override { cell("grey " + std::string(date.dateText())); }
    void days(std::int32_t days) override { cell("days " + std::to_string(days)); }
    void skip(int columns = 1) override
    {
        for (int at = 0; at < columns; ++at)
            cell("");
    }
    void note(const com::String& text) override { add("note " + std::string(text.cString())); }
    void end() override { add("end"); }

    const std::vector<std::string>& lines() const { return _lines; }
    // The lines joined by line ends, each ended.
    std::string text() const
    {
        std::string all;
        for (const std::string& line : _lines)
            all += line + "\n";
        return all;
    }

private:
    void add(std::string line)
    {
        _lines.push_back(std::move(line));
        _first = "|";
    }
    // A row's first cell follows its "row N:" with a blank, every other cell a "|".
    void cell(const std::string& text)
    {
        _lines.back() += _first + text;
        _first = "|";
    }

    Output _output;
    std::vector<std::string> _lines;
    std::string _first = "|";
};

}  // namespace recordstest
