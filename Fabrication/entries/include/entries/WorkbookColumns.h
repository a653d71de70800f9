// The rows of a column table (entries/ListGrid.h) that only the workbooks show: a value of the
// row, or its text written as it stands or as the page writes it (trimmed). Apart from ListGrid.h
// so that only the pages that use them include them.
#pragma once

#include "core/comString.h"
#include "entries/ListGrid.h"

namespace fabrication {

// A value of the row that only the workbooks show, in a column of the width; for the page's option
// given (0: always).
template <class Q>
constexpr TableColumn<Q> workbookColumn(const char* caption, int width, Value& (*value)(Q&), unsigned option = 0)
{
    return {.caption = caption, .value = value, .format = {width}, .shown = TableWriter::Workbook, .option = option};
}

// A text as it stands.
inline void plainText(TableWriter& out, const com::String& text) { out.text(text); }

// The text of a value of the row (`Of`) that only the workbooks show, written by `Write`, in a
// column of the width; for the page's option given (0: always).
template <class Q, Value& (*Of)(Q&), void (*Write)(TableWriter&, const com::String&) = plainText>
constexpr TableColumn<Q> workbookText(const char* caption, int width, unsigned option = 0)
{
    return {.caption = caption,
            .cell = [](Q& q, TableWriter& out) { Write(out, Of(q).displayText()); },
            .format = {width},
            .shown = TableWriter::Workbook,
            .option = option};
}

}  // namespace fabrication
