// Where a value writes a text made of runs, each in a plain or a strong style: the rich-text cells
// of a workbook (excel::ExcelWriter is one). A value that writes such a cell sees only this face,
// not the workbook.
#pragma once

#include "core/comString.h"

namespace com {

class RunWriter {
public:
    // Empties the text and its runs.
    virtual void clearRuns() = 0;
    virtual void addRun(const String& text) = 0;
    virtual void addRunAlternate(const String& text) = 0;
    // The text built, as the next cell.
    virtual void writeRuns() = 0;

protected:
    ~RunWriter() = default;
};

}  // namespace com
