// The values that existing rows take in a column the creation job makes not null: the job adds
// the column nullable (or finds it so), calls fillNewColumn, and then makes it not null. The entry
// of the column's table and name runs, each in a transaction of its own; a column without one
// gets no statement. The entries are guarded by an is-null condition or find what they made
// before, so that a call again after a stopped upgrade fills only what is still empty.
//
// After an entry the rows still empty are counted: the change to not null would otherwise stop
// the upgrade with the server's bare message, which names neither the rows nor what to repair.
#include "Application/Application.h"
#include "Application/UpdateDeliveryMode.h"
#include "Application/UpgradeTables.h"
#include "SchemaUpgrade.h"
#include "TableRows.h"

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/comException.h"
#include "creation/CreateDatabaseWorker.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcTransaction.h"
#include "records/IdentifierValue.h"
#include "records/Record.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableString.h"
#include "system/comProgress.h"
#include "values/AvetmissSystem.h"

using applicationupgrade::SchemaUpgrade;

namespace {

using applicationrows::Input;

// A plain fill-in: the column takes the value (a literal, or a bracketed column of the same row)
// where it is null.
struct PlainFill {
    const char* table;
    const char* column;
    const char* value;
};

constexpr PlainFill PlainFills[] = {
    {"Agent", "address1", "'Not specified'"},
    {"Agent", "suburb", "'SYDNEY'"},
    {"Agent", "postcode", "'2000'"},
    {"Agent", "state", "1"},
    {"Agent", "country", "'1101'"},
    {"Agent", "mailingAddress1", "'Not specified'"},
    {"Agent", "mailingSuburb", "'SYDNEY'"},
    {"Agent", "mailingPostcode", "'2000'"},
    {"Agent", "mailingState", "1"},
    {"Agent", "mailingCountry", "'1101'"},
    {"ApprenticeshipCentre", "mailingCountry", "[country]"},
    {"Employer", "mailingCountry", "[country]"},
    {"School", "mailingCountry", "[country]"},
    {"AssessmentMethod", "key", "''"},
    {"Avetmiss", "isDraft", "0"},
    {"Contact", "position", "''"},
    {"DeliveryMethod", "avetmiss7", "''"},
    {"DeliveryMethod", "help", "''"},
    {"DeliveryMethod", "key", "''"},
    {"DeliveryMethod", "predominant", "''"},
    {"DeliveryMethod", "raptPredominant", "''"},
    {"DeliveryMethod", "raptSupplementary1", "''"},
    {"DeliveryMethod", "raptSupplementary2", "''"},
    {"DeliveryMethod", "rapt7", "''"},
    {"DeliveryMethod", "external", "0"},
    {"DeliveryMethod", "internal", "0"},
    {"DeliveryMethod", "workplace", "0"},
    {"Enrolment", "attendance", "''"},
    {"Enrolment", "ecafId", "''"},
    {"Enrolment", "enrolmentCategory", "''"},
    {"Enrolment", "trainingPlanDeveloped", "''"},
    {"Enrolment", "trainingType", "''"},
    {"Enrolment", "employerIsPlacement", "0"},
    {"Funding", "apprenticeshipContract", "''"},
    {"FundingType", "isAcquitted", "0"},
    {"FundingType", "isDisclosed", "0"},
    {"FundingType", "isFundingRemoved", "0"},
    {"Invoice", "creditTransferFeeModules", "0"},
    {"Invoice", "creditTransferFeeTotal", "0"},
    {"Invoice", "employerInvoiced", "0"},
    {"Invoice", "installmentTotal", "0"},
    {"Invoice", "otherFeeRounding", "0"},
    {"Invoice", "otherFeeTotal", "0"},
    {"Invoice", "rplFeeHours", "0"},
    {"Invoice", "rplFeeModules", "0"},
    {"Invoice", "rplFeeRounding", "0"},
    {"Invoice", "rplFeeTotal", "0"},
    {"Invoice", "svtsCompliance", "0"},
    {"Invoice", "reference", "''"},
    {"Invoice", "resourceFeeHours", "[totalHours]"},
    {"Invoice", "tuitionFeeHours", "[totalHours]"},
    {"Invoice", "resourceFeeModules", "[totalModules]"},
    {"Invoice", "tuitionFeeModules", "[totalModules]"},
    {"ModuleEnrolment", "assessmentMethodIsDefault", "1"},
    {"ModuleRefresher", "shortName", "''"},
    {"Person", "middleNames", "''"},
    // A word row keeps its word's head and its person's names (the person search's order).
    {"PersonNames", "givenName",
     "(select [Person].[givenName] from [Person] where [Person].[_identity] = [PersonNames].[person])"},
    {"PersonNames", "head",
     "(select lower(substring([Word].[word], 1, 3)) from [Word] where [Word].[_identity] = "
     "[PersonNames].[word])"},
    {"PersonNames", "middleNames",
     "(select [Person].[middleNames] from [Person] where [Person].[_identity] = [PersonNames].[person])"},
    {"PersonNames", "surname",
     "(select [Person].[surname] from [Person] where [Person].[_identity] = [PersonNames].[person])"},
    {"RefresherLetterSuggestion", "isPrimary", "1"},
    {"Report", "bulkOnly", "0"},
    {"School", "type", "''"},
    {"StatementOfAttainment", "isInterim", "0"},
    {"StatementOfFees", "creditTransferFeeTotal", "0"},
    {"StudentAvetmiss", "surveyContactStatus", "'A'"},
    {"UniqueStudentIdentifier", "verifiedGivenName", "''"},
    {"UniqueStudentIdentifier", "verifiedSurname", "''"},
};

// A fill-in with a choice item, bound by its number.
struct ChoiceFill {
    const char* table;
    const char* column;
    const char* choice;
    const char* item;
};

constexpr ChoiceFill ChoiceFills[] = {
    {"Invoice", "rplFeeMethod", "FeeMethod", "manual"},
    {"InvoiceModule", "type", "FeeModuleType", "normal"},
    {"Report", "type", "ReportType", "rtf"},
    {"User", "type", "UserType", "normal"},
};

// The tables whose country is Australia's wherever a state is given, and those whose mailing
// address starts as the street address.
constexpr const char* CountryTables[] = {"ApprenticeshipCentre", "DeliveryLocation", "Employer", "School",
                                         "TrainingOrganisation"};
constexpr const char* MailingTables[] = {"ApprenticeshipCentre", "Employer", "School"};

bool named(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// The fill-ins of one call: the worker, its command, the column's table and name.
class FillIn {
public:
    FillIn(framework::CreateDatabaseWorker& worker, const char* table, const char* column)
        : _worker(worker), _command(*worker.command()), _table(table), _column(column)
    {}

    // Runs the column's entry in a transaction of its own; false when it has none.
    bool run()
    {
        for (const PlainFill& fill : PlainFills)
            if (is(fill.table, fill.column)) {
                inTransaction([&] {
                    _worker.run(com::String::formatted("update [%s] set [%s] = %s where [%s] is null", _table, _column,
                                                       fill.value, _column));
                });
                return true;
            }
        for (const ChoiceFill& fill : ChoiceFills)
            if (is(fill.table, fill.column)) {
                std::int32_t number = SchemaUpgrade::itemNumber(fill.choice, fill.item);
                inTransaction([&] {
                    updateWithNumbers(
                        com::String::formatted("update [%s] set [%s] = ? where [%s] is null", _table, _column, _column),
                        {number});
                });
                return true;
            }
        for (const char* table : CountryTables)
            if (is(table, "country")) {
                inTransaction([&] {
                    _worker.run(
                        com::String::formatted("update [%s] set [country] = '1101' where [state] is not null", _table));
                });
                return true;
            }
        for (const char* table : MailingTables)
            if (is(table, "mailingAddress1")) {
                inTransaction([&] {
                    _worker.run(com::String::formatted(
                        "update [%s] set [mailingAddress1] = [address1], [mailingAddress2] = [address2], "
                        "[mailingPostcode] = [postcode], [mailingState] = [state], [mailingSuburb] = [suburb] where "
                        "[mailingAddress1] is null",
                        _table));
                });
                return true;
            }
        return special();
    }

    // The rows still null in the column: e::Failure naming the column, how many and the first.
    void checkFilled()
    {
        if (!_command.connection())
            return;
        odbc::Integer count, first;
        {
            odbc::Transaction transaction(&_command);
            _command.execute(com::String::formatted("select count(*), min([_identity]) from [%s] where [%s] is null",
                                                    _table, _column));
            if (_command.fetch()) {
                _command.getInteger(1, count);
                _command.getInteger(2, first);
            }
            _command.reset();
            transaction.commit();
        }
        if (count.isNull() || count.value() == 0)
            return;
        e::Failure failure(com::String::formatted("Could not fill %s.%s", _table, _column).text());
        failure.add(" - Rows left empty: %d", count.value());
        failure.add(" - First identity: %d", first.isNull() ? 0 : first.value());
        throw failure;
    }

private:
    bool is(const char* table, const char* column) const { return named(_table, table) && named(_column, column); }

    void inTransaction(const std::function<void()>& statements)
    {
        odbc::Transaction transaction(&_command);
        statements();
        transaction.commit();
    }

    // A change statement with integer parameters numbered from 1, inside the caller's transaction.
    void updateWithNumbers(const com::String& sql, std::initializer_list<std::int32_t> numbers)
    {
        std::vector<odbc::Integer> values(numbers.size());
        std::uint16_t parameter = 0;
        for (std::int32_t number : numbers) {
            values[parameter].set(number);
            _command.bindIntegerParameter(parameter + 1, Input, values[parameter]);
            ++parameter;
        }
        _worker.runWithTexts(sql, {});
        _command.resetParameters();
    }

    // The first row's integer of a select; e::Assertion "worker.alter().fetch()" without a row.
    void selectIntegers(const char* sql, odbc::Integer& first, odbc::Integer* second = nullptr)
    {
        _command.execute(sql);
        if (!_command.fetch()) {
            _command.resetQuietly();
            throw e::Assertion("worker.alter().fetch()", __FILE__, __LINE__);
        }
        _command.getInteger(1, first);
        if (second)
            _command.getInteger(2, *second);
        _command.reset();
    }

    // The row of lowest identity in the table, one made by the insert when there is none.
    std::int32_t lowestOrMade(const char* table, const char* insert)
    {
        odbc::Integer lowest, count;
        selectIntegers(com::String::formatted("select min([_identity]) from [%s]", table).text(), lowest);
        if (!lowest.isNull())
            return lowest.value();
        _command.execute(insert);
        _command.reset();
        selectIntegers(com::String::formatted("select min([_identity]), count(*) from [%s]", table).text(), lowest,
                       &count);
        if (count.isNull() || count.value() != 1)
            throw e::Assertion("count.asInteger()==1", __FILE__, __LINE__);
        return lowest.value();
    }

    void defaultReference(const char* referred, const char* insert)
    {
        inTransaction([&] {
            std::int32_t identity = lowestOrMade(referred, insert);
            updateWithNumbers(
                com::String::formatted("update [%s] set [%s] = ? where [%s] is null", _table, _column, _column),
                {identity});
        });
    }

    std::int32_t insertWithIdentity(const char* table, const char* head, const char* middle, const char* tail,
                                    odbc::Integer* reference)
    {
        odbc::Integer identity;
        bool before = _command.nextIdentity(table, identity);
        com::String sql = head;
        if (before)
            sql.append(", [_identity]");
        sql.append(middle);
        if (before)
            sql.append(", ?");
        sql.append(tail);
        std::uint16_t parameter = 1;
        _command.resetParameters();
        if (before)
            _command.bindIntegerParameter(parameter++, Input, identity);
        if (reference)
            _command.bindIntegerParameter(parameter, Input, *reference);
        _command.execute(sql);
        _command.reset();
        _command.resetParameters();
        if (!before)
            _command.lastIdentity(table, identity);
        return identity.value();
    }

    void guestRole()
    {
        inTransaction([&] {
            odbc::Integer role;
            _command.execute("select [Role].[_identity] from [Role] inner join [RoleBuiltin] on [RoleBuiltin].[role] "
                             "= [Role].[_identity] where [RoleBuiltin].[name] = 'guest'");
            bool found = _command.fetch();
            if (found)
                _command.getInteger(1, role);
            _command.reset();
            if (!found) {
                role.set(insertWithIdentity("Role", "insert into [Role] ([_ordinal], [_created], [_modified]",
                                            ", [name]) values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP", ", 'Guest')",
                                            nullptr));
                insertWithIdentity("RoleBuiltin", "insert into [RoleBuiltin] ([_ordinal]",
                                   ", [name], [role]) values (1", ", 'guest', ?)", &role);
            }
            updateWithNumbers("update [User] set [role] = ? where [role] is null", {role.value()});
        });
    }

    void avetmissSystem()
    {
        bool claims = _worker.hasColumn("isClaim");
        inTransaction([&] {
            avetmiss::AvetmissSystem::Iterate systems;
            avetmiss::AvetmissSystem system;
            while (systems.next(system)) {
                if (claims)
                    _worker.run(com::String::formatted(
                        "update [Avetmiss] set [system] = %d where [state] = %d and [isClaim] = %d", system.identity(),
                        system.stateValue(), system.isClaim() ? 1 : 0));
                else if (!system.isClaim())
                    _worker.run(com::String::formatted("update [Avetmiss] set [system] = %d where [state] = %d",
                                                       system.identity(), system.stateValue()));
            }
        });
    }

    bool special()
    {
        if (is("Enrolment", "brand") || is("PreEnrolment", "brand")) {
            defaultReference("Brand",
                             "insert into [Brand] ([_ordinal], [_created], [_modified], [name]) values (1, "
                             "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'Default')");
        } else if (is("ReceivePayment", "method")) {
            defaultReference("PaymentMethod",
                             "insert into [PaymentMethod] ([_ordinal], [_created], [_modified], "
                             "[name]) values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'Not specified')");
        } else if (is("User", "role")) {
            guestRole();
        } else if (is("Avetmiss", "system")) {
            avetmissSystem();
        } else if (is("FundingType", "reportToAvetmiss")) {
            inTransaction([&] { _worker.run("update [FundingType] set [reportToAvetmiss] = 1"); });
        } else if (is("ModuleEnrolment", "concessionTypeIsDefault")) {
            inTransaction([&] { _worker.run("update [ModuleEnrolment] set [concessionTypeIsDefault] = 1"); });
        } else if (is("ModuleEnrolment", "concessionType")) {
            inTransaction([&] {
                _worker.run("update [ModuleEnrolment] set [concessionType] = (select [defaultConcessionType] from "
                            "[Enrolment] where [Enrolment].[_identity] = [ModuleEnrolment].[enrolment])");
            });
        } else if (is("Intake", "identifier") || is("Intake", "name")) {
            inTransaction([&] {
                _worker.run(com::String::formatted("update [Intake] set [%s] = (select [%s] from [IntakeGroup] where "
                                                   "[_identity] = [group]) where [group] is not null and [%s] is null",
                                                   _column, _column, _column));
            });
        } else if (is("Avetmiss", "release")) {
            inTransaction([&] {
                _worker.run(com::String::formatted(
                    "update [Avetmiss] set [release] = %d where [year] < 2014 and [release] is null", 1));
                _worker.run(com::String::formatted(
                    "update [Avetmiss] set [release] = %d where [year] >= 2014 and [release] is null", 2));
            });
        } else if (is("ModuleEnrolment", "moduleDate")) {
            inTransaction([&] {
                for (const char* start : {"actualStartDate", "proposedStartDate"})
                    _worker.run(com::String::formatted(
                        "update [ModuleEnrolment] set [moduleDate] = [%s] where [moduleDate] is null", start));
                _worker.run("update [ModuleEnrolment] set [moduleDate] = '1900-01-01' where [moduleDate] is null");
            });
        } else if (is("Mark", "type")) {
            std::int32_t interim = SchemaUpgrade::itemNumber("MarkType", "interimAssessment");
            std::int32_t final = SchemaUpgrade::itemNumber("MarkType", "finalAssessment");
            inTransaction([&] {
                updateWithNumbers("update [Mark] set [type] = ? where [isFinalAssessment] = ?", {interim, 0});
                updateWithNumbers("update [Mark] set [type] = ? where [isFinalAssessment] = ?", {final, 1});
            });
        } else if (is("CourseTemplate", "behaviour")) {
            std::int32_t trainingPlan = SchemaUpgrade::itemNumber("CourseTemplateBehaviour", "trainingPlan");
            bool atCompletion = _worker.hasColumn("atCompletion");
            std::int32_t completion =
                atCompletion ? SchemaUpgrade::itemNumber("CourseTemplateBehaviour", "completion") : 0;
            inTransaction([&] {
                if (atCompletion) {
                    updateWithNumbers("update [CourseTemplate] set [behaviour] = ? where [atCompletion] = ?",
                                      {trainingPlan, 0});
                    updateWithNumbers("update [CourseTemplate] set [behaviour] = ? where [atCompletion] = ?",
                                      {completion, 1});
                } else {
                    updateWithNumbers("update [CourseTemplate] set [behaviour] = ?", {trainingPlan});
                }
            });
        } else if (is("Course", "vetFeeHelp")) {
            // The level's name is bracketed: PostgreSQL folds a bare name to lower case.
            if (Application::singleton()->isStudentLoanOrganisation(&_command))
                inTransaction([&] {
                    _worker.run(
                        "update [Course] set [vetFeeHelp] = 1 where [vetFeeHelp] is null and [levelOfEducation] "
                        "in ('411', '421')");
                });
            inTransaction([&] { _worker.run("update [Course] set [vetFeeHelp] = 0 where [vetFeeHelp] is null"); });
        } else if (is("Enrolment", "defaultDeliveryMethod")) {
            updateDeliveryModeOfEnrolments(&_worker);
        } else if (is("ModuleEnrolment", "deliveryMethod")) {
            updateDeliveryModeOfModuleEnrolments(&_worker);
        } else if (framework::ModelOfTableField* code = codeOfKey()) {
            fillCodeKeys(*code);
        } else if (is("Enrolment", "uuid") || is("ModuleEnrolment", "uuid")) {
            framework::ModelOfTable* table = SchemaUpgrade::table(_table);
            if (!_worker.progress())
                throw e::Assertion("worker.progress()", __FILE__, __LINE__);
            generateUuids(&_worker, table);
        } else {
            return false;
        }
        return true;
    }

    // The code whose key the column keeps (ModelOfTableField::codeKey), null for another column.
    framework::ModelOfTableField* codeOfKey() const
    {
        framework::ModelOfTable* table = SchemaUpgrade::table(_table);
        framework::ModelOfTableField* column = SchemaUpgrade::field(_table, _column);
        if (table == nullptr || column == nullptr)
            return nullptr;
        framework::ModelOfTable::Fields::Iterate fields(table);
        while (framework::ModelOfTableField* field = fields.next())
            if (field->codeKey() == column)
                return field;
        return nullptr;
    }

    // Each row's code key, in the order of the rows' identities. A row whose code another row
    // holds already, as codes compare (only PostgreSQL's keys let two such rows in before the
    // code check), is kept whole with the key "#" and its identity, which no code's key can be:
    // the key's unique index then holds, a look-up by the code finds the first row, and the later
    // one stays for the user to give a code of its own, with which it takes its key. The national
    // export names both where it meets the code twice. A key already there (an upgrade stopped
    // half-way) keeps its row's.
    void fillCodeKeys(framework::ModelOfTableField& code)
    {
        const char* identifier = com::Atom::text(code.name());
        const int length = static_cast<framework::ModelOfTableString&>(code).length();
        struct Row {
            std::int32_t identity;
            com::String code;
        };
        std::vector<Row> rows;
        std::set<std::string> taken;
        inTransaction([&] {
            _command.execute(com::String::formatted("select [_identity], [%s], [%s] from [%s] order by [_identity]",
                                                    identifier, _column, _table));
            odbc::Integer identity;
            odbc::CharN text(length), key(length * 2);
            while (_command.fetch()) {
                _command.getInteger(1, identity);
                _command.getChar(2, text);
                _command.getChar(3, key);
                if (key.isNull())
                    rows.push_back({identity.value(), text.isNull() ? com::String("") : text.toString()});
                else
                    taken.insert(key.toString().text());
            }
            _command.reset();
        });
        if (rows.empty())
            return;
        com::Progress* step =
            _worker.progress() ? _worker.progress()->stepOfItems("Key codes", "#", std::int32_t(rows.size())) : nullptr;
        inTransaction([&] {
            const com::String update = com::String::formatted(
                "update [%s] set [%s] = ? where [_identity] = ? and [%s] is null", _table, _column, _column);
            odbc::CharN key(length * 2);
            odbc::Integer identity;
            for (const Row& row : rows) {
                if (step)
                    step->nextItem();
                com::String text = fabrication::codeKeyOf(row.code);
                if (!taken.insert(text.text()).second)
                    text = com::String::formatted("#%d", row.identity);
                key.setString(text);
                identity.set(row.identity);
                _command.bindCharParameter(1, Input, key);
                _command.bindIntegerParameter(2, Input, identity);
                _command.executeRepeated(update);
                _command.resetParameters();
            }
        });
    }

    framework::CreateDatabaseWorker& _worker;
    odbc::Command& _command;
    const char* _table;
    const char* _column;
};

}  // namespace

void Application::fillNewColumn(framework::CreateDatabaseWorker* worker, framework::ModelOfTableField* field)
{
    if (!field) {
        worker->run("update [Framework] set [version] = 0");
        return;
    }
    FillIn fill(*worker, com::Atom::text(field->table()->name()), com::Atom::text(field->name()));
    // The worker's current table is the column's, which the entries that probe columns ask.
    worker->findTable(com::Atom::text(field->table()->name()));
    if (fill.run())
        fill.checkFilled();
    // The entries probe other tables; the job changes the column of the table it made current.
    worker->findTable(com::Atom::text(field->table()->name()));
}
