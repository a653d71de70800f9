// The rows of ImportStandIn as the records they stand beside change: a value an import put in place
// of one its source did not give is warned of by the AVETMISS export while its field still writes
// it (Import/ImportStandIns.h), and these keep that warning to what is still a stand-in. A row goes
// with its record; a person who gives the field a value from its page, even the same one, ends it;
// and an import that puts the same value in again adds no second row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/comString.h"

namespace framework {
class ModelOfChoiceItem;
class ModelOfTable;
class ModelOfTableField;
}  // namespace framework

namespace odbc {
class Transaction;
}

namespace importstandins {

// A field of a record a page saves, with the fields of a NAT file that write its value and that an
// import can put a value in place of: the one list of them, from which a save's end of its
// stand-ins and the tests that every stand-in an import makes is ended so both follow. A stand-in
// names the record the export writes (its error type and identity); the field may lie in another
// row, which `recordOf` (a select of those records by the row's identity) and `rowOf` (the row by
// the record's) relate, empty where it is the record's own.
struct StandInField {
    const char* natFile;
    const char* natField;
    const framework::ModelOfChoiceItem* type;
    const framework::ModelOfTableField* field;
    std::string recordOf;
    std::string rowOf;
};
std::vector<StandInField> standInFields();

// The rows of the record of the table (a module enrolment, a student, a course ...) that its
// delete removed, in the delete's transaction: those of the error type named after the table
// ("moduleEnrolment" of ModuleEnrolment); nothing for a table no error type is named after.
void forgetRecord(odbc::Transaction& transaction, const framework::ModelOfTable& table, std::int32_t identity);

// A person saved the field of the row of the identity from the page that shows it: the stand-ins
// its value writes end, in the save's transaction.
void endGiven(odbc::Transaction& transaction, const framework::ModelOfTableField& field, std::int32_t identity);

// Before an import writes a stand-in of the record's field: true where a row holds that value for
// that field already (nothing to add); the rows of the field holding another, which the value put
// in now replaces, go.
bool standsInAlready(odbc::Transaction& transaction, const framework::ModelOfChoiceItem* type, std::int32_t record,
                     const com::String& natFile, const com::String& natField, const com::String& written);

}  // namespace importstandins
