// A value kind over one storage buffer (odbc::Integer, odbc::CharT, odbc::Date or odbc::Time),
// which its bindParameter binds and which conditions may bind by reference.
#pragma once

#include <cstdint>
#include <utility>

#include "odbc/odbcBuffer.h"
#include "records/Value.h"

namespace fabrication {

// Lets one class template serve four ODBC buffer types: the template passes its buffer to these
// free functions, and overload resolution on the buffer's type picks the matching column or
// parameter operation. The template itself holds no type-specific code and keeps no null flag,
// since null lives in the buffer. Column and parameter counters travel by reference through both
// layers, so an overload can move the caller's numbering on.
void bindStorageColumn(odbc::Command& command, std::uint16_t& column, odbc::Integer& buffer);
void bindStorageColumn(odbc::Command& command, std::uint16_t& column, odbc::CharT& buffer);
void bindStorageColumn(odbc::Command& command, std::uint16_t& column, odbc::Date& buffer);
void bindStorageColumn(odbc::Command& command, std::uint16_t& column, odbc::Time& buffer);
void readStorageColumn(odbc::Command& command, std::uint16_t& column, odbc::Integer& buffer);
void readStorageColumn(odbc::Command& command, std::uint16_t& column, odbc::CharT& buffer);
void readStorageColumn(odbc::Command& command, std::uint16_t& column, odbc::Date& buffer);
void readStorageColumn(odbc::Command& command, std::uint16_t& column, odbc::Time& buffer);
void bindStorageParameter(odbc::Command& command, std::uint16_t& parameter, odbc::Integer& buffer);
void bindStorageParameter(odbc::Command& command, std::uint16_t& parameter, odbc::CharT& buffer);
void bindStorageParameter(odbc::Command& command, std::uint16_t& parameter, odbc::Date& buffer);
void bindStorageParameter(odbc::Command& command, std::uint16_t& parameter, odbc::Time& buffer);

// Buffer must be accepted by the overloads above, so another buffer type needs its own three. Base
// must be constructible from the container and model.
template <class Buffer, class Base = Value>
class StorageValue : public Base {
public:
    // Arguments after the model go unchanged to the buffer's constructor; with none, the buffer is
    // value-initialised.
    template <class... BufferArguments>
    StorageValue(ValueContainer& container, framework::ModelOfTableField* model, BufferArguments&&... arguments)
        : Base(container, model), _storage(std::forward<BufferArguments>(arguments)...)
    {}

    Buffer& storage() { return _storage; }
    const Buffer& storage() const { return _storage; }

    void clear() override { _storage.setNull(); }
    bool isNull() const override { return _storage.isNull(); }
    void setNull() override { _storage.setNull(); }
    void bindColumn(odbc::Command& command, std::uint16_t& column) override
    {
        bindStorageColumn(command, column, _storage);
    }
    void getData(odbc::Command& command, std::uint16_t& column) override
    {
        readStorageColumn(command, column, _storage);
    }
    void bindParameter(odbc::Command& command, std::uint16_t& parameter) override
    {
        bindStorageParameter(command, parameter, _storage);
    }
    // The cast requires the same Buffer and the same Base: assigning an odbc::Date value to an
    // odbc::Time one throws std::bad_cast before the buffer is touched.
    void assign(const Value& other) override { _storage.assign(dynamic_cast<const StorageValue&>(other)._storage); }

private:
    Buffer _storage;
};

}  // namespace fabrication
