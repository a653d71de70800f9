// The stand-ins an import left, each field given from its page: the tests' one way of ending them
// as a person would, so that every stand-in an import makes is held against the one list of the
// fields a page saves (importstandins::standInFields).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "containers/comAtom.h"
#include "core/comObject.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/ImportStandInRows.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"

namespace standintest {

// A stand-in of a field, of the first record the database holds one of that field for whose field
// a row holds (the records of the field in `records`).
struct Made {
    int type = 0, record = 0;
    std::vector<int> records;
    std::string natFile, natField;
    // The fields given for it ("Person.gender"), none when no field a page saves writes it; and
    // those that write it but of no row the record has (a number of an award's extension the
    // import made none of).
    std::string given, unheld;
};

// The select of the stand-ins, whose rows `made` reads ("type|record|file|field").
inline const char* const StandInRows =
    "select [type], [record], [natFile], [natField] from [ImportStandIn] order by [_identity]";

inline std::vector<Made> made(const std::vector<std::string>& rows)
{
    std::vector<Made> made;
    for (const std::string& row : rows) {
        std::vector<std::string> cells;
        std::stringstream cut(row);
        for (std::string cell; std::getline(cut, cell, '|');)
            cells.push_back(cell);
        if (cells.size() != 4)
            continue;
        Made one{std::stoi(cells[0]), std::stoi(cells[1]), {}, cells[2], cells[3], {}, {}};
        auto found = std::find_if(made.begin(), made.end(), [&](const Made& other) {
            return other.type == one.type && other.natFile == one.natFile && other.natField == one.natField;
        });
        if (found == made.end())
            found = made.insert(made.end(), one);
        found->records.push_back(one.record);
    }
    return made;
}

// Each field of the list that writes the stand-in's NAT field, of the row that holds it for the
// record, handed to the program as an edit page's save hands the values a person gave (the same
// value: the save writes nothing of the row), each in a transaction of its own. `single` answers
// a select's first field.
inline void giveFields(std::vector<Made>& standIns, const std::function<std::string(const std::string&)>& single)
{
    Application* application = Application::singleton();
    const std::vector<importstandins::StandInField> fields = importstandins::standInFields();
    for (Made& standIn : standIns)
        for (const importstandins::StandInField& field : fields) {
            if (field.type->identity() != standIn.type || standIn.natFile != field.natFile ||
                standIn.natField != field.natField)
                continue;
            // The first record whose field a row holds (a stand-in of an award the record has
            // none of has no row to give it from).
            std::string row;
            for (int record : standIn.records) {
                row = std::to_string(record);
                if (!field.rowOf.empty()) {
                    std::string sql = field.rowOf;
                    sql.replace(sql.find('?'), 1, row);
                    row = single(sql);
                }
                if (!row.empty()) {
                    standIn.record = record;
                    break;
                }
            }
            const std::string named =
                std::string(com::Atom::text(field.field->table()->name())) + "." + com::Atom::text(field.field->name());
            if (row.empty()) {
                standIn.unheld += std::string(standIn.unheld.empty() ? "" : ", ") + named;
                continue;
            }
            com::AutoreleaseScope scope;
            com::Retained<odbc::Command> command = application->database()->alterCommand();
            odbc::Transaction transaction(command.get());
            application->valuesGiven(transaction, {{field.field, std::stoi(row)}});
            transaction.commit();
            standIn.given += std::string(standIn.given.empty() ? "" : ", ") + named;
        }
}

// The count of the stand-in's rows of its record and field (a select's text).
inline std::string countOf(const Made& standIn)
{
    return "select count(*) from [ImportStandIn] where [type] = " + std::to_string(standIn.type) +
        " and [record] = " + std::to_string(standIn.record) + " and [natFile] = '" + standIn.natFile +
        "' and [natField] = '" + standIn.natField + "'";
}

// A delete of one record of each kind the stand-ins name, as the record layer calls it beside the
// row it deleted (by the table the kind's error type is named after): none of that record's rows
// is left.
inline void forgetOneOfEachKind(const std::function<std::vector<std::string>(const std::string&)>& rows,
                                const std::function<std::string(const std::string&)>& single)
{
    for (const std::string& kind : rows("select distinct [type] from [ImportStandIn]")) {
        const std::string record = single("select min([record]) from [ImportStandIn] where [type] = " + kind);
        const framework::ModelOfTable* table = nullptr;
        for (framework::ModelOfTable* named : {schema::table::TrainingOrganisation, schema::table::DeliveryLocation,
                                               schema::table::Course, schema::table::Module, schema::table::Student,
                                               schema::table::Enrolment, schema::table::ModuleEnrolment}) {
            std::string name = com::Atom::text(named->name());
            name[0] = char(std::tolower(static_cast<unsigned char>(name[0])));
            for (const importstandins::StandInField& field : importstandins::standInFields())
                if (std::to_string(field.type->identity()) == kind && name == com::Atom::text(field.type->name()))
                    table = named;
        }
        EXPECT_NE(table, nullptr) << "no table of the records of the stand-ins of type " << kind;
        if (table == nullptr)
            continue;
        {
            com::AutoreleaseScope scope;
            com::Retained<odbc::Command> command = Application::singleton()->database()->alterCommand();
            odbc::Transaction transaction(command.get());
            importstandins::forgetRecord(transaction, *table, std::stoi(record));
            transaction.commit();
        }
        EXPECT_EQ(single("select count(*) from [ImportStandIn] where [type] = " + kind + " and [record] = " + record),
                  "0")
            << com::Atom::text(table->name());
    }
}

}  // namespace standintest
