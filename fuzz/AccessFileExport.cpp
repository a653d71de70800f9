// libFuzzer target: any bytes as what mdb-export printed for a table (and as what mdb-schema, with
// the table's indexes, and mdb-tables printed). The reader takes the rows or refuses them with a com::Exception; every row
// it took has one field a column of its header, and the rows written out again as mdb-export
// writes them (every text quoted, quotes doubled, NULL as an empty unquoted field) read as the
// same rows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Import/AccessFileCopy.h"
#include "core/comUnicode.h"

namespace {

std::string quoted(const std::string& ansi)
{
    std::string text = "\"";
    for (char c : com::utf8FromAnsi(ansi.c_str(), int(ansi.size())))
        text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + "\"";
}

struct Read {
    std::vector<std::string> header;
    std::vector<AccessFileCopy::Row> rows;
};

fuzz::Outcome read(const std::string& text, Read& into)
{
    return fuzz::attempt([&] {
        into = Read();
        into.header =
            AccessFileCopy::readExport("Tovik", "Table", text, [&](int number, const AccessFileCopy::Row& row) {
                if (number != int(into.rows.size()) + 1)
                    fuzz::fault("rows out of order", std::to_string(number));
                into.rows.push_back(row);
            });
        for (const AccessFileCopy::Row& row : into.rows)
            if (row.size() != into.header.size())
                fuzz::fault("a row of another width than its header", std::to_string(row.size()));
        std::string described;
        for (const std::string& name : into.header)
            described += name + "|";
        for (const AccessFileCopy::Row& row : into.rows) {
            described += "\n";
            for (const AccessFileCopy::Field& field : row)
                described += (field.null ? std::string("<null>") : "[" + field.text + "]") + "|";
        }
        return described;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Read first;
    const fuzz::Outcome outcome = read(text, first);
    fuzz::attempt([&] {
        AccessFileCopy::readTableList(text);
        const std::vector<AccessFileCopy::Column> columns = AccessFileCopy::readSchema("Tovik", "Table", text);
        // Every key the copy's indexes are made on is a column the copy declares.
        for (const std::vector<std::string>& keys : AccessFileCopy::readIndexes("Tovik", "Table", text, columns)) {
            if (keys.empty())
                fuzz::fault("an index without a column", std::string());
            for (const std::string& key : keys)
                if (std::none_of(columns.begin(), columns.end(),
                                 [&](const AccessFileCopy::Column& column) { return column.name == key; }))
                    fuzz::fault("an index on a column the table lacks", key);
        }
        return std::string();
    });
    if (!outcome.read)
        return 0;
    std::string written;
    for (size_t i = 0; i < first.header.size(); ++i)
        written += (i ? "," : "") + quoted(first.header[i]);
    written += "\n";
    for (const AccessFileCopy::Row& row : first.rows) {
        for (size_t i = 0; i < row.size(); ++i)
            written += (i ? "," : "") + (row[i].null ? std::string() : quoted(row[i].text));
        written += "\n";
    }
    Read second;
    fuzz::expectSame(outcome, read(written, second), "rows written out again read otherwise");
    return 0;
}
