// The storage half of the value kinds that keep their content in one ODBC buffer: the buffer is
// the result column and the statement parameter itself, so no copy is made between the database
// and the value, and null is the buffer's own indicator.
//
// A kind derives from StoredValue<Kind, Buffer, Model> (CRTP), inherits its constructors (the
// container by reference or by pointer, and the field model of the kind's own field kind) and
// answers storage() with its buffer; the template keeps the typed model and binds and reads the
// buffer through the command's typed operations of its ODBC type, numbering columns and
// parameters with the statement's shared counter.
#pragma once

#include <cstdint>
#include <utility>

#include "records/BufferBinding.h"
#include "records/Numbering.h"
#include "records/Value.h"

namespace fabrication {

template <class Kind, class Buffer, class Model, class Base = Value>
class StoredValue : public Base {
public:
    // The container by reference or by pointer, and the field model (Value's assertions).
    template <class Container>
    StoredValue(Container&& container, Model* model) : Base(std::forward<Container>(container), model), _model(model)
    {}

    Model* typedModel() const { return _model; }

    void clear() override { buffer().setNull(); }
    bool isNull() const override { return buffer().isNull(); }
    bool lacksRequired() const override { return this->nullInRequiredColumn(); }
    void setNull() override { buffer().setNull(); }
    void bindColumn(odbc::Command& command, std::uint16_t& column) override
    {
        bindColumnOf(command, nextNumber(column), buffer());
    }
    void getData(odbc::Command& command, std::uint16_t& column) override
    {
        readColumnOf(command, nextNumber(column), buffer());
    }
    void bindParameter(odbc::Command& command, std::uint16_t& parameter) override
    {
        bindParameterOf(command, nextNumber(parameter), buffer());
    }

private:
    Model* _model;

    Buffer& buffer() { return static_cast<Kind*>(this)->storage(); }
    const Buffer& buffer() const { return static_cast<const Kind*>(this)->storage(); }
};

}  // namespace fabrication
