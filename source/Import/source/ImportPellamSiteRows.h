// The rows of the site's database as the import reads them: each select's columns taken as
// numbers, texts, long texts, times or bytes, and a site text with its format as HTML.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Import/ImportPellamJob.h"
#include "core/comException.h"
#include "core/comString.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
#include "odbc/odbcLongData.h"
#include "values/comClock.h"

namespace pellamsite {

// One row of a site select, its columns as texts, numbers or times by column number.
struct SiteRow {
    std::map<int, std::int32_t> numbers;
    std::map<int, bool> nulls;
    std::map<int, com::String> texts;
    std::map<int, com::Clock> times;

    std::int32_t number(int column) const { return numbers.at(column); }
    bool isNull(int column) const { return nulls.count(column) != 0 && nulls.at(column); }
    const com::String& text(int column) const { return texts.at(column); }
};

// What to read of a column: texts, long or short, and bytes are read whole.
enum class Read { Number, Text, Memo, Time, Bytes };

// Runs the select (its parameters bound by the caller) and reads every row; the command is reset
// and its parameters released, whatever happens.
inline std::vector<SiteRow> siteRows(odbc::Command* command, const char* sql, const std::vector<Read>& columns)
{
    if (command == nullptr)
        throw e::Assertion("_moodleQuery", __FILE__, __LINE__);
    std::vector<SiteRow> rows;
    {
        odbc::CommandResetting resetting(*command);
        command->execute(sql);
        while (command->fetch()) {
            SiteRow row;
            for (size_t at = 0; at < columns.size(); ++at) {
                const auto column = std::uint16_t(at + 1);
                const int key = int(at + 1);
                switch (columns[at]) {
                case Read::Number: {
                    odbc::Integer value;
                    command->getInteger(column, value);
                    row.numbers[key] = value.value();
                    row.nulls[key] = value.isNull();
                    break;
                }
                // Read whole, however long: the site's columns are its own to widen.
                case Read::Text:
                case Read::Memo: {
                    odbc::Memo value;
                    command->getMemo(column, value);
                    com::String text("");
                    if (!value.isNull())
                        value.toString(text);
                    row.texts[key] = text;
                    row.nulls[key] = value.isNull();
                    break;
                }
                case Read::Time: {
                    odbc::Time value;
                    command->getTime(column, value);
                    row.times[key] = value.isNull() ? com::Clock() : value.clock();
                    row.nulls[key] = value.isNull();
                    break;
                }
                case Read::Bytes: {
                    // A file name of 255 characters is up to 1,020 bytes of UTF-8.
                    odbc::Image value;
                    command->getImage(column, value);
                    row.texts[key] = value.isNull()
                        ? com::String("")
                        : com::String(reinterpret_cast<const char*>(value.bytes()), value.length());
                    row.nulls[key] = value.isNull();
                    break;
                }
                }
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// A site text in the format of another column as HTML.
inline com::String htmlOf(const SiteRow& row, int text, int format)
{
    com::String html;
    moodleTextToHtml(html, row.text(text), !row.isNull(format), row.number(format));
    return html;
}

// The rows of a select over the window of a marking job: its four parameters the restart time
// twice (null for the zero time), the restart id and the day's end.
inline std::vector<SiteRow> windowRows(odbc::Command* command, const com::Clock& modified, std::int32_t id,
                                       const com::Clock& dayEnd, const char* sql, const std::vector<Read>& columns)
{
    constexpr std::int16_t Input = 1;  // SQL_PARAM_INPUT
    if (command == nullptr)
        throw e::Assertion("_moodleQuery", __FILE__, __LINE__);
    odbc::Time after, same;
    if (modified.isNull()) {
        after.setNull();
        same.setNull();
    } else {
        after.setClock(modified);
        same.setClock(modified);
    }
    odbc::Integer restartId;
    restartId.set(id);
    odbc::Date end;
    end.setClock(dayEnd);
    command->bindTimeParameter(1, Input, after);
    command->bindTimeParameter(2, Input, same);
    command->bindIntegerParameter(3, Input, restartId);
    command->bindDateParameter(4, Input, end);
    return siteRows(command, sql, columns);
}

}  // namespace pellamsite
