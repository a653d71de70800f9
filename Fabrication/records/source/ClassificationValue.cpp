#include "records/ClassificationValue.h"

#include "odbc/odbcCommand.h"
#include "records/Numbering.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTableChoice.h"

namespace fabrication {

namespace {

int codeLength(framework::ModelOfTableClassification* model)
{
    COM_ASSERT(model);
    COM_ASSERT(model->classification());
    return model->classification()->codeLength();
}

}  // namespace

ClassificationValue::ClassificationValue(ValueContainer& container, framework::ModelOfTableClassification* model)
    : Value(container, model), _storage(codeLength(model))
{}

ClassificationValue::~ClassificationValue() = default;

framework::ModelOfTableClassification* ClassificationValue::classificationModel() const
{
    return static_cast<framework::ModelOfTableClassification*>(model());
}

void ClassificationValue::set(const com::String& code)
{
    if (code.isNull())
        _storage.setNull();
    else
        _storage.setString(code);
}

com::String ClassificationValue::text() const { return _storage.toString(); }

void ClassificationValue::bindColumn(odbc::Command& command, std::uint16_t& column)
{
    command.bindChar(nextNumber(column), _storage);
}

void ClassificationValue::getData(odbc::Command& command, std::uint16_t& column)
{
    command.getChar(nextNumber(column), _storage);
}

void ClassificationValue::bindParameter(odbc::Command& command, std::uint16_t& parameter)
{
    command.bindCharParameter(nextNumber(parameter), InputParameter, _storage);
}

void ClassificationValue::assign(const Value& other)
{
    _storage.assign(dynamic_cast<const ClassificationValue&>(other)._storage);
}

}  // namespace fabrication
