#include "recordclasses/ImportStandInRows.h"

#include <string>
#include <vector>

#include "containers/comAtom.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
#include "odbc/odbcTransaction.h"
#include "records/Numbering.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"

namespace {

// The records the export names stand-ins by (its error types), by the table that holds each, and
// how a row of the table gives the record: its own identity, or (a student's person) the identity
// of the record that holds it.
struct Kind {
    const char* table;
    framework::ModelOfChoiceItem* (*type)();
    const char* recordOf;  // a select of the record's identity from the row's, none: the row's own
};

const Kind Kinds[] = {
    {"ModuleEnrolment", [] { return CHOICE(AvetmissErrorType, moduleEnrolment); }, nullptr},
    {"Enrolment", [] { return CHOICE(AvetmissErrorType, enrolment); }, nullptr},
    {"Student", [] { return CHOICE(AvetmissErrorType, student); }, nullptr},
    {"Person", [] { return CHOICE(AvetmissErrorType, student); },
     "select [_identity] from [Student] where [person] = ?"},
    {"Module", [] { return CHOICE(AvetmissErrorType, module); }, nullptr},
    {"Course", [] { return CHOICE(AvetmissErrorType, course); }, nullptr},
    {"DeliveryLocation", [] { return CHOICE(AvetmissErrorType, deliveryLocation); }, nullptr},
};

// The fields a page takes whose value a NAT field writes as it is, with the fields of the files an
// import puts a value in place of there. A field that writes a text of the record as it stands
// ("?" for a character no reader could give) needs none: a person who gives it a value of their own
// changes it.
struct Written {
    const char* table;
    const char* column;
    const char* natFile;
    std::vector<const char*> natFields;
};

const std::vector<Written>& writtenFields()
{
    static const std::vector<Written> fields = {
        {"ModuleEnrolment", "scheduledHours", "NAT00120", {"Scheduled Hours"}},
        {"ModuleEnrolment", "actualStartDate", "NAT00120", {"Start Date"}},
        {"ModuleEnrolment", "actualEndDate", "NAT00120", {"End Date"}},
        {"ModuleEnrolment", "attendedHours", "NAT00120", {"Attended Hours"}},
        {"Module", "nominalHours", "NAT00060", {"Nominal Hours"}},
        {"Module", "isVet", "NAT00060", {"Is Vet"}},
        {"Course", "nominalHours", "NAT00030", {"Nominal Hours"}},
        {"Course", "isVet", "NAT00030", {"Is Vet"}},
        {"DeliveryLocation",
         "address",
         "NAT00020",
         {"Suburb", "Postcode", "State", "Country", "Building", "Flat", "Street Number", "Street Name"}},
        {"Person",
         "residentialAddress",
         "NAT00080",
         {"Suburb", "Postcode", "State", "Building", "Flat", "Street Number", "Street Name"}},
        {"Person",
         "postalAddress",
         "NAT00085",
         {"Suburb", "Postcode", "State", "Building", "Flat", "Street Number", "Street Name", "Delivery Box"}},
        {"Person", "gender", "NAT00080", {"Gender"}},
        {"Person", "dob", "NAT00080", {"Date of Birth"}},
    };
    return fields;
}

const Kind* kindOf(const framework::ModelOfTable& table)
{
    for (const Kind& kind : Kinds)
        if (std::string(com::Atom::text(table.name())) == kind.table)
            return &kind;
    return nullptr;
}

// The stand-ins of the record the row of the kind gives, of the NAT field when one is named.
void deleteOf(odbc::Transaction& transaction, const Kind& kind, std::int32_t identity, const char* natFile,
              const char* natField)
{
    odbc::Command& command = *transaction.command();
    odbc::CommandResetting resetting(command);
    odbc::Integer type(kind.type()->identity()), row(identity);
    odbc::Char<20> file;
    odbc::Char<60> field;
    std::uint16_t parameter = 0;
    command.bindIntegerParameter(++parameter, fabrication::InputParameter, type);
    std::string sql = "delete from [ImportStandIn] where [type] = ? and [record] ";
    sql += kind.recordOf != nullptr ? std::string("in (") + kind.recordOf + ")" : std::string("= ?");
    command.bindIntegerParameter(++parameter, fabrication::InputParameter, row);
    if (natField != nullptr) {
        file.set(natFile);
        field.set(natField);
        sql += " and [natFile] = ? and [natField] = ?";
        command.bindCharParameter(++parameter, fabrication::InputParameter, file);
        command.bindCharParameter(++parameter, fabrication::InputParameter, field);
    }
    // No row of the record is nothing to delete.
    bool none = false;
    command.executeDirect(com::String(sql.c_str()), none);
}

}  // namespace

namespace importstandins {

void forgetRecord(odbc::Transaction& transaction, const framework::ModelOfTable& table, std::int32_t identity)
{
    if (const Kind* kind = kindOf(table))
        deleteOf(transaction, *kind, identity, nullptr, nullptr);
}

void endGiven(odbc::Transaction& transaction, const framework::ModelOfTableField& field, std::int32_t identity)
{
    const framework::ModelOfTable* table = field.table();
    const Kind* kind = table != nullptr ? kindOf(*table) : nullptr;
    if (kind == nullptr)
        return;
    const std::string column = com::Atom::text(field.name());
    for (const Written& written : writtenFields())
        if (written.table == std::string(kind->table) && written.column == column)
            for (const char* natField : written.natFields)
                deleteOf(transaction, *kind, identity, written.natFile, natField);
}

bool standsInAlready(odbc::Transaction& transaction, const framework::ModelOfChoiceItem* type, std::int32_t record,
                     const com::String& natFile, const com::String& natField, const com::String& written)
{
    odbc::Command& command = *transaction.command();
    odbc::Integer kind(type->identity()), row(record);
    odbc::Char<20> file;
    odbc::Char<60> field;
    odbc::Char<100> value;
    file.setString(natFile);
    field.setString(natField);
    value.setString(written);
    const auto bind = [&](bool withValue) {
        std::uint16_t parameter = 0;
        command.bindIntegerParameter(++parameter, fabrication::InputParameter, kind);
        command.bindIntegerParameter(++parameter, fabrication::InputParameter, row);
        command.bindCharParameter(++parameter, fabrication::InputParameter, file);
        command.bindCharParameter(++parameter, fabrication::InputParameter, field);
        if (withValue)
            command.bindCharParameter(++parameter, fabrication::InputParameter, value);
    };
    const char* const where = " from [ImportStandIn] where [type] = ? and [record] = ? and [natFile] = ? and "
                              "[natField] = ?";
    bool held = false;
    {
        odbc::CommandResetting resetting(command);
        bind(true);
        command.execute(com::String(std::string("select count(*)").append(where).append(" and [written] = ?").c_str()));
        odbc::Integer count;
        command.bindInteger(1, count);
        held = command.fetch() && !count.isNull() && count.value() > 0;
    }
    odbc::CommandResetting resetting(command);
    bind(true);
    bool none = false;
    command.executeDirect(com::String(std::string("delete").append(where).append(" and [written] <> ?").c_str()), none);
    return held;
}

}  // namespace importstandins
