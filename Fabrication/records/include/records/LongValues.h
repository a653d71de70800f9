// Long columns: a long text and a binary object, not bound to fixed buffers but read piece by
// piece after the row is fetched (a query reads them after its bound columns), and a binary
// object sent to the database as a stream while the statement runs.
//
// A binary value writes its column into an update only when it was set or nulled since it was
// last read, so saving a record whose document did not change does not send the document again;
// an insert always writes it.
#pragma once

#include "odbc/odbcLongData.h"
#include "records/Query.h"

namespace framework {
class ModelOfTableBinary;
class ModelOfTableMemo;
}  // namespace framework

namespace com {
class Stream;
}

namespace fabrication {

class MemoValue : public GetValue {
public:
    MemoValue(ValueContainer& container, framework::ModelOfTableMemo* model);

    odbc::Memo& storage() { return _text; }
    const odbc::Memo& storage() const { return _text; }

    void clear() override { _text.setNull(); }
    bool isNull() const override { return _text.isNull(); }
    void setNull() override { _text.setNull(); }
    com::String displayText() const override;
    // In pieces of 4096 bytes.
    void getData(odbc::Command& command, std::uint16_t& column) override;
    void bindParameter(odbc::Command& command, std::uint16_t& parameter) override;
    void assign(const Value& value) override;

private:
    odbc::Memo _text;
};

class BinaryValue : public GetValue {
public:
    BinaryValue(ValueContainer& container, framework::ModelOfTableBinary* model);

    // The stream (retained, rewound when it can seek) is sent at the next save: of its size when
    // it knows it, else to its end. None makes the value null.
    void set(com::Stream* stream);
    // What was read or set; null when the value is.
    com::Stream* stream() const { return _content.stream(); }
    const odbc::Binary& storage() const { return _content; }
    bool isChanged() const { return _changed; }

    void clear() override;
    bool isNull() const override { return _content.isNull(); }
    void setNull() override;
    // "Binary".
    com::String displayText() const override { return "Binary"; }
    // Streamed into a memory stream of the value's; read, the value is unchanged.
    void getData(odbc::Command& command, std::uint16_t& column) override;
    void bindParameter(odbc::Command& command, std::uint16_t& parameter) override;
    void assign(const Value& value) override;
    void writeUpdateColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter) override;

private:
    bool _changed = true;
    odbc::Binary _content;
};

}  // namespace fabrication
