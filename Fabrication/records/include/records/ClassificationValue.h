// A classification column's value: one code of the field's classification, held as text in a
// buffer of the classification's code length. What the child lists and parts need of it: the
// code set from a text and read back as text.
#pragma once

#include "odbc/odbcBuffer.h"
#include "records/Value.h"

namespace framework {
class ModelOfTableClassification;
}

namespace fabrication {

class ClassificationValue : public Value {
public:
    ClassificationValue(ValueContainer& container, framework::ModelOfTableClassification* model);
    ~ClassificationValue() override;

    framework::ModelOfTableClassification* classificationModel() const;
    // The code; a null text empties the value.
    void set(const com::String& code);
    com::String text() const;
    odbc::CharT& storage() { return _storage; }
    const odbc::CharT& storage() const { return _storage; }

    void clear() override { _storage.setNull(); }
    bool isNull() const override { return _storage.isNull(); }
    void setNull() override { _storage.setNull(); }
    void bindColumn(odbc::Command& command, std::uint16_t& column) override;
    void getData(odbc::Command& command, std::uint16_t& column) override;
    void bindParameter(odbc::Command& command, std::uint16_t& parameter) override;
    void assign(const Value& other) override;

private:
    odbc::CharN _storage;
};

}  // namespace fabrication
