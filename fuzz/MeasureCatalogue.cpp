// libFuzzer target: any bytes as what a database's catalogue answers a measurement. The first byte
// picks the product (MySQL, PostgreSQL, SQL Server, Firebird or another); the rest is the results
// of the measurement's queries and catalogue calls in the order it makes them, results separated
// by a line "--", rows by line ends and values by tabs, a value "\N" being NULL. The measurement
// must build its model or refuse the answers with a com::Exception ("Unknown type!", "Table not
// found!", a name too long); anything else (a crash, a read or write outside a buffer, a hang) is a
// fault. Seeds: fuzz/corpus/MeasureCatalogue/.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/comException.h"
#include "core/comObject.h"
#include "odbc/odbcException.h"
#include "query/MeasureCatalogue.h"
#include "query/MeasureDatabase.h"
#include "system/comProgress.h"

namespace {

using Row = std::vector<std::string>;
using Result = std::vector<Row>;

const std::string Null = "\\N";

class Answers : public framework::MeasureCatalogue {
public:
    Answers(std::int32_t kind, std::vector<Result> results) : _kind(kind), _results(std::move(results)) {}

    std::int32_t dbmsKind() override { return _kind; }
    void inTransaction(const std::function<void()>& work) override { work(); }
    void execute(const com::String&) override { open(); }
    void tables(const char*) override { open(); }
    void columns(const com::String&) override { open(); }
    void statistics(const com::String&) override { open(); }
    void foreignKeys(const com::String&) override { open(); }
    void primaryKeys(const com::String&) override { open(); }
    void bindText(std::uint16_t column, odbc::CharT& buffer) override { _texts.push_back({column, &buffer}); }
    void bindInteger(std::uint16_t column, odbc::Integer& buffer) override { _integers.push_back({column, &buffer}); }
    bool fetch() override
    {
        if (_next >= _rows.size())
            return false;
        const Row& row = _rows[_next++];
        auto value = [&](std::uint16_t column) -> const std::string& {
            return column >= 1 && column <= row.size() ? row[column - 1] : Null;
        };
        // As a driver fills its bound buffers: a text cut to the buffer with its whole length.
        for (auto& [column, buffer] : _texts) {
            const std::string& v = value(column);
            if (v == Null) {
                buffer->setNull();
                continue;
            }
            size_t copied = v.size() < size_t(buffer->capacity()) ? v.size() : size_t(buffer->capacity());
            std::memcpy(buffer->buffer(), v.data(), copied);
            buffer->buffer()[copied] = 0;
            buffer->setIndicator(odbc::Length(v.size()));
        }
        for (auto& [column, buffer] : _integers) {
            const std::string& v = value(column);
            if (v == Null)
                buffer->setNull();
            else
                buffer->set(std::int32_t(std::strtol(v.c_str(), nullptr, 10)));
        }
        return true;
    }
    void reset() override { close(); }
    void abandon() noexcept override { close(); }

private:
    void open()
    {
        _rows = _result < _results.size() ? _results[_result] : Result();
        ++_result;
        _next = 0;
    }
    void close()
    {
        _texts.clear();
        _integers.clear();
    }

    std::int32_t _kind;
    std::vector<Result> _results;
    size_t _result = 0;
    Result _rows;
    size_t _next = 0;
    std::vector<std::pair<std::uint16_t, odbc::CharT*>> _texts;
    std::vector<std::pair<std::uint16_t, odbc::Integer*>> _integers;
};

std::vector<Result> resultsOf(const char* data, size_t size)
{
    std::vector<Result> results(1);
    size_t start = 0;
    while (start < size) {
        const char* end = static_cast<const char*>(std::memchr(data + start, '\n', size - start));
        size_t length = end ? size_t(end - (data + start)) : size - start;
        std::string line(data + start, length);
        start += length + 1;
        if (line == "--") {
            results.emplace_back();
            continue;
        }
        Row row;
        size_t from = 0;
        for (size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
            row.push_back(line.substr(from, tab - from));
        row.push_back(line.substr(from));
        results.back().push_back(row);
    }
    return results;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const std::int32_t kinds[] = {odbc::MySql, odbc::PostgreSql, odbc::SqlServer, odbc::Firebird,
                                         odbc::UnknownDbms};
    Answers answers(kinds[data[0] % 5], resultsOf(reinterpret_cast<const char*>(data) + 1, size - 1));
    com::AutoreleaseScope scope;
    try {
        framework::MeasureDatabase::create(answers, com::ProgressBlackHole::progress());
    } catch (com::Exception&) {
        // Refused: the answers named what the measurement cannot take.
    }
    return 0;
}
