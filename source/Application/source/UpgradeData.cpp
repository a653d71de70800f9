// The application's data steps, run by the creation job once every present table and key is
// there and before the new version is written: data moved from old places into the present
// ones, derived values filled, obsolete tables and columns dropped, and the migrations of the
// delivery modes. Each step is begun once, in the order declareDataUpgradeSteps lists them.
//
// Every copy excludes the rows already copied and every drop does nothing when its object is
// gone, so that a run after a stop repeats the steps over what the earlier run left. A move whose
// old or present table or column the database lacks (a smaller schema's) is left out.
#include "Application/Application.h"
#include "Application/UpdateDeliveryMode.h"
#include "Application/UpdateTuitionFee.h"
#include "SchemaUpgrade.h"
#include "TableRows.h"

#include <map>
#include <string>

#include "core/comException.h"
#include "creation/CreateDatabaseWorker.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/StudentIdentifierTrigrams.h"
#include "recordclasses/alter/EnrolmentAlter.h"
#include "schema/ModelOfChoiceItem.h"
#include "system/comProgress.h"

using applicationupgrade::SchemaUpgrade;

namespace {

using applicationrows::Input;

// The statements in one transaction on the worker's command, committed together.
void inOneTransaction(framework::CreateDatabaseWorker& worker, std::initializer_list<com::String> statements)
{
    // A statement that throws leaves before the commit, so callers can list statements that must
    // hold together, in the order they must run.
    odbc::Transaction transaction(worker.command());
    for (const com::String& statement : statements)
        worker.run(statement);
    transaction.commit();
}

// The old column itself marks that work is left: it goes last, so a finished database returns at
// the first test. A location that already has a row in the present table is skipped, and one
// without an employer gets no row.
void moveDeliveryLocationEmployers(SchemaUpgrade& upgrade)
{
    try {
        if (!upgrade.hasColumn("DeliveryLocation", "employer") || !upgrade.exists("DeliveryLocationIsEmployer"))
            return;
        inOneTransaction(upgrade.worker(),
                         {"insert into [DeliveryLocationIsEmployer] ([_ordinal], [_created], [_modified], "
                          "[deliveryLocation], [employer]) select [_ordinal], [_created], [_modified], [_identity], "
                          "[employer] from [DeliveryLocation] where [employer] is not null and [_identity] not in "
                          "(select [deliveryLocation] from [DeliveryLocationIsEmployer])"});
        // The key and the unique constraint go before the column, because a server can refuse to
        // drop a column that a constraint still uses. The same order is kept for the other columns
        // below.
        upgrade.dropForeignKey("DeliveryLocation", "employer");
        upgrade.dropUnique("DeliveryLocation", "employer");
        upgrade.dropColumn("DeliveryLocation", "employer");
    } catch (com::Exception& failure) {
        // The step's name is added to the failure on its way out; the bare throw passes on the
        // same exception object with its own type and text.
        failure.add("Could not move Delivery Location / Employers");
        throw;
    }
}

// Only addresses without a country are filled, and the country is derived from the state. An
// address with neither stays as it is, since a null state meets neither condition.
void addCountryToAddresses(SchemaUpgrade& upgrade)
{
    // The second name is the prefix of the address's columns: {"Person", "postal"} stands for
    // Person.postalCountry and Person.postalState.
    constexpr std::pair<const char*, const char*> Addresses[] = {
        {"ApprenticeshipCentre", "mailing"}, {"Employer", "mailing"}, {"Person", "postal"},
        {"Person", "residential"},           {"School", "mailing"},
    };
    for (auto [table, prefix] : Addresses) {
        if (!upgrade.hasColumn(table, (std::string(prefix) + "Country").c_str()) ||
            !upgrade.hasColumn(table, (std::string(prefix) + "State").c_str()))
            continue;
        // The order matters. A row with state 99 takes '0001' from the first update and is then no
        // longer null for the second, which gives '1101' to the other states. The other way round,
        // state 99 would take '1101' as well.
        inOneTransaction(upgrade.worker(),
                         {com::String::formatted("update [%s] set [%sCountry] = '0001' where [%sCountry] is null and "
                                                 "[%sState] = 99",
                                                 table, prefix, prefix, prefix),
                          com::String::formatted("update [%s] set [%sCountry] = '1101' where [%sCountry] is null and "
                                                 "[%sState] is not null",
                                                 table, prefix, prefix, prefix)});
    }
}

// Two students of one supplied number would break the number's unique index half-way: the first
// such pair stops the step before anything of it is inserted, naming the number and both.
void checkVictorianStudentNumbers(framework::CreateDatabaseWorker& worker)
{
    // This uses the same command as the caller's open transaction, so it sees the rows the caller
    // has just inserted, and the not-exists condition leaves those students out.
    odbc::Command* command = worker.command();
    odbc::Char<20> vsn;
    odbc::Integer first, second;
    bool found = false;
    {
        odbc::Transaction transaction(command);
        // One group is a number held by more than one student still to be copied. If students 12
        // and 40 share a number, the row gives 12 and 40; if 12, 25 and 40 share it, 25 is counted
        // but not named. Only one group is fetched, so further shared numbers show up on a later
        // run.
        command->execute("select [victorianStudentNumber], min([student]), max([student]) from [StudentAvetmiss] "
                         "where [victorianStudentNumber] is not null and not exists (select * from "
                         "[VictorianStudentNumber] where [VictorianStudentNumber].[student] = "
                         "[StudentAvetmiss].[student]) group by [victorianStudentNumber] having count(*) > 1");
        found = command->fetch();
        if (found) {
            command->getChar(1, vsn);
            command->getInteger(2, first);
            command->getInteger(3, second);
        }
        // The result is closed before the command is used again, whether or not a row was found.
        command->reset();
        transaction.commit();
    }
    if (!found)
        return;
    // Thrown only after the query's own transaction has ended. It passes through the caller before
    // the caller's commit.
    e::Failure failure("Could not move Victorian Student Number");
    failure.add(" - VSN: %s", vsn.toString().text());
    failure.add(" - Students: %d, %d", first.value(), second.value());
    throw failure;
}

// Students are copied in two groups, first those whose number is new or unknown, then those with a
// supplied number, and the old columns are dropped after the commit.
void moveVictorianStudentNumbers(SchemaUpgrade& upgrade)
{
    framework::CreateDatabaseWorker& worker = upgrade.worker();
    if (upgrade.hasColumn("StudentAvetmiss", "victorianStudentNumber") && upgrade.exists("VictorianStudentNumber")) {
        // The numbers come from the present schema's choice items. The first two select rows by
        // the old column's value; the third is written into the rows of the second insert.
        std::int32_t isNew = SchemaUpgrade::itemNumber("VictorianStudentNumberIs", "new");
        std::int32_t unknown = SchemaUpgrade::itemNumber("VictorianStudentNumberIs", "unknown");
        std::int32_t supplied = SchemaUpgrade::itemNumber("VictorianStudentNumberIs", "supplied");
        // Both inserts share this head, which stops after [student]; each then supplies [vsn],
        // [is], [unique], [allocated] and [printed] in that order.
        const char* head = "insert into [VictorianStudentNumber] ([_ordinal], [_created], [_modified], [student], "
                           "[vsn], [is], [unique], [allocated], [printed]) select [_ordinal], [_created], [_modified], "
                           "[student], ";
        // This ends inside the where clause, so each statement adds its own condition with "and".
        // It also keeps the second insert away from students the first has just written.
        const char* notCopied = "from [StudentAvetmiss] where not exists (select * from [VictorianStudentNumber] "
                                "where [VictorianStudentNumber].[student] = [StudentAvetmiss].[student])";
        odbc::Transaction transaction(worker.command());
        // The number is left empty and [unique] takes the student's identity, so students 12 and
        // 40 give ('', 12) and ('', 40), which differ. Supplied numbers get 0 there instead, so
        // two students with the same number give the same pair.
        worker.run(com::String::formatted("%s'', [victorianStudentNumberIs], [student], "
                                          "[victorianStudentNumberAllocated], [victorianStudentNumberPrinted] %s and "
                                          "[victorianStudentNumberIs] in (%d, %d)",
                                          head, notCopied, isNew, unknown));
        // After the students whose number is still to come, inside the same transaction.
        checkVictorianStudentNumbers(worker);
        worker.run(com::String::formatted("%s[victorianStudentNumber], %d, 0, [victorianStudentNumberAllocated], "
                                          "[victorianStudentNumberPrinted] %s and [victorianStudentNumber] is not null",
                                          head, supplied, notCopied));
        transaction.commit();
    }
    // These drops stand outside the condition on purpose. The number column goes first, so a run
    // stopped after it finds the condition false next time and still has to drop the rest.
    upgrade.dropColumn("StudentAvetmiss", "victorianStudentNumber");
    upgrade.dropColumn("StudentAvetmiss", "victorianStudentNumberAllocated");
    upgrade.dropForeignKey("StudentAvetmiss", "victorianStudentNumberIs");
    upgrade.dropColumn("StudentAvetmiss", "victorianStudentNumberIs");
    upgrade.dropColumn("StudentAvetmiss", "victorianStudentNumberPrinted");
}

void cleanUp(SchemaUpgrade& upgrade)
{
    for (const char* table :
         {"FundingTypeSchedule", "FeeDue", "FeeInstallment", "FeePaymentSplit", "FeeTemplateSchedule", "Fee",
          "FeePayment", "FeeSchedule", "FeeScheduleTrigger", "FeeTemplate", "FeeType"})
        upgrade.dropTable(table);
    // The fill-in of Avetmiss.system in fillNewColumn selects by this state, so the column can go
    // only once that fill-in has run.
    upgrade.dropForeignKey("Avetmiss", "state");
    upgrade.dropColumn("Avetmiss", "state");
    // Some of these are still read by fill-ins: Avetmiss.isClaim for the system,
    // CourseTemplate.atCompletion for the behaviour and Mark.isFinalAssessment for the type.
    // Dropping them any earlier would lose what those values are derived from.
    for (auto [table, column] : {std::pair{"Avetmiss", "isClaim"}, std::pair{"CourseTemplate", "atCompletion"},
                                 std::pair{"Mark", "isFinalAssessment"}, std::pair{"EventTemplateBuiltin", "_created"},
                                 std::pair{"EventTemplateBuiltin", "_modified"}, std::pair{"Role", "json"}})
        upgrade.dropColumn(table, column);
    // Only the constraint goes; the column [type] is not dropped here.
    upgrade.dropUnique("Funding", "type");
    upgrade.dropForeignKey("Enrolment", "supervisor");
    upgrade.dropColumn("Enrolment", "supervisor");
    upgrade.dropColumn("Enrolment", "uniqueSupervisedHours");
    upgrade.dropForeignKey("ModuleRefresher", "earlyType");
    upgrade.dropColumn("ModuleRefresher", "earlyCount");
    upgrade.dropColumn("ModuleRefresher", "earlyType");
    for (const char* column : {"includeIn", "module", "refresh"})
        upgrade.dropForeignKey("RefresherLetter", column);
    for (const char* column : {"includeIn", "module", "moduleExpiry", "refresh", "suggestedExpiry"})
        upgrade.dropColumn("RefresherLetter", column);
    for (const char* table :
         {"AttendedType", "CompetencyCompletionState", "DatesType", "EnrolmentIs", "ModuleEnrolmentIs", "PlacementIs",
          "StudentContributionFeeMethod", "UniqueStudentIdentifierContact", "UniqueStudentIdentifierDocument",
          "UniqueStudentIdentifierMedicareColour"})
        upgrade.dropTable(table);
    // The number moves to a row of its own that refers to the invoice; an invoice without a number
    // gets none. The column is dropped after the copy is committed and then serves as the sign
    // that the move is done.
    if (upgrade.hasColumn("Invoice", "number") && upgrade.exists("InvoiceNumber")) {
        // Not the numbers copied before a stop a second time.
        inOneTransaction(upgrade.worker(),
                         {"insert into [InvoiceNumber] ([_ordinal], [invoice], [number]) select [_ordinal], "
                          "[_identity], [number] from [Invoice] where [number] is not null and not exists (select * "
                          "from [InvoiceNumber] where [InvoiceNumber].[invoice] = [Invoice].[_identity])"});
        upgrade.dropUnique("Invoice", "number");
        upgrade.dropColumn("Invoice", "number");
    }
}

// This step drops nothing, so the is-null conditions alone keep a repeated run from overwriting
// dates. The two dates are filled independently: an intake with its own start date but no finish
// date takes only the finish date of its group. If the group has no date either, the intake's
// stays null.
void defaultIntakeValues(SchemaUpgrade& upgrade)
{
    if (!upgrade.hasColumn("Intake", "group") || !upgrade.exists("IntakeGroup"))
        return;
    inOneTransaction(upgrade.worker(),
                     {"update [Intake] set [startDate] = (select [startDate] from [IntakeGroup] where [_identity] = "
                      "[group]) where [group] is not null and [startDate] is null",
                      "update [Intake] set [finishDate] = (select [finishDate] from [IntakeGroup] where [_identity] = "
                      "[group]) where [group] is not null and [finishDate] is null"});
}

// Each enrolment takes the archive box of its latest event that names one.
void calculateArchiveBoxes(framework::CreateDatabaseWorker& worker)
{
    odbc::Command* command = worker.command();
    std::map<std::int32_t, std::int32_t> boxes;
    {
        odbc::Transaction transaction(command);
        // Ascending order makes the last row read for an enrolment the one that counts. On equal
        // dates the higher identity wins.
        command->execute("select [archiveBox], [enrolment] from [Event] where [archiveBox] is not null and "
                         "[enrolment] is not null order by [date], [_identity]");
        while (command->fetch()) {
            odbc::Integer box, enrolment;
            command->getInteger(1, box);
            command->getInteger(2, enrolment);
            // A later event overwrites an earlier one: enrolment 5 with box 2 on 1 March and box 9
            // on 4 March ends with 9.
            boxes[enrolment.value()] = box.value();
        }
        // The whole result is read and closed before any enrolment is saved, because the saves
        // below use the same command.
        command->reset();
        transaction.commit();
    }
    for (auto [enrolment, box] : boxes) {
        // Each enrolment has its own scope and transaction, so a stop keeps those already saved. A
        // repeated run works out the same boxes again and replaces whatever box the enrolment
        // holds.
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(command);
        EnrolmentAlter record;
        record.loadUsing(command, enrolment);
        record.archiveBox.storeIdentity(box);
        record.save(transaction);
        transaction.commit();
    }
}

void archiveBoxesAndOldColumns(SchemaUpgrade& upgrade)
{
    framework::CreateDatabaseWorker& worker = upgrade.worker();
    // Only versions 1 to 136 are calculated; 0 and 137 onwards are left out, so a later upgrade
    // doesn't replace an enrolment's box with one from its events. The new version is written
    // after the data steps, so a run after a stop still comes in here.
    if (worker.version() >= 1 && worker.version() <= 136 && upgrade.hasColumn("Event", "archiveBox") &&
        SchemaUpgrade::table("Enrolment"))
        calculateArchiveBoxes(worker);
    upgrade.dropTable("StudentAlternative");
    if (upgrade.hasColumn("ReportBuiltin", "isEnabled") && upgrade.exists("Report")) {
        // A report that was switched off becomes an archived one, which must happen while the old
        // column can still be read. Reports already archived keep their time.
        inOneTransaction(worker,
                         {"update [Report] set [_archived] = CURRENT_TIMESTAMP where [_archived] is null and "
                          "exists (select * from [ReportBuiltin] where [ReportBuiltin].[report] = "
                          "[Report].[_identity] and [ReportBuiltin].[isEnabled] = 0)"});
        upgrade.dropColumn("ReportBuiltin", "isEnabled");
    }
    upgrade.dropColumn("Report", "summary");
    if (upgrade.hasColumn("CourseTemplate", "fullTimeAttendance")) {
        // The old value is copied first and translated after: 'Y' becomes 'F' and 'N' becomes 'P'.
        // On a repeat the translated values are neither null nor 'Y' or 'N', so nothing changes.
        inOneTransaction(worker,
                         {"update [CourseTemplate] set [attendance] = [fullTimeAttendance] where [attendance] is null",
                          "update [CourseTemplate] set [attendance] = 'F' where [attendance] = 'Y'",
                          "update [CourseTemplate] set [attendance] = 'P' where [attendance] = 'N'"});
        upgrade.dropColumn("CourseTemplate", "eftslTotal");
        // Dropped last because the condition above tests this column: a stop before this line
        // brings the next run back into the block to finish.
        upgrade.dropColumn("CourseTemplate", "fullTimeAttendance");
    }
    upgrade.dropColumn("CourseTemplateHasModule", "censusDate");
    upgrade.dropColumn("CourseTemplateHasModule", "eftsl");
    upgrade.dropColumn("Event", "eftslTotal");
    if (upgrade.hasColumn("Enrolment", "fullTimeAttendance")) {
        // The fill-in gave the present column the empty text, not null; an enrolment without an old
        // value keeps it, as the present column takes no null.
        inOneTransaction(worker,
                         {"update [Enrolment] set [attendance] = [fullTimeAttendance] where [attendance] = '' and "
                          "[fullTimeAttendance] is not null",
                          "update [Enrolment] set [attendance] = 'F' where [attendance] = 'Y'",
                          "update [Enrolment] set [attendance] = 'P' where [attendance] = 'N'"});
        upgrade.dropColumn("Enrolment", "fullTimeAttendance");
    }
    for (auto [table, column] : {std::pair{"Module", "vetFeeHelp"}, std::pair{"ModuleEnrolment", "censusDate"},
                                 std::pair{"ModuleEnrolment", "eftsl"}, std::pair{"ModuleEvent", "censusDate"},
                                 std::pair{"ModuleEvent", "eftsl"}})
        upgrade.dropColumn(table, column);
    upgrade.dropTable("VetFeeHelpInModule");
    upgrade.dropTable("VetFeeHelpUcModule");
}

// The type is looked up by name in the database's own table. If there is no such item the subquery
// gives null, no row matches and nothing is changed. Fees already entered are kept.
void zeroCreditTransferFees(SchemaUpgrade& upgrade)
{
    for (const char* table : {"InvoiceModule", "StatementOfFeesModule"})
        if (upgrade.hasColumn(table, "creditTransferFee") && upgrade.exists("FeeModuleType"))
            inOneTransaction(upgrade.worker(),
                             {com::String::formatted("update [%s] set [creditTransferFee] = 0 where [type] = (select "
                                                     "[_identity] from [FeeModuleType] where [name] = "
                                                     "'creditTransfer') and [creditTransferFee] is null",
                                                     table)});
}

// A database of a version before the students' identifier trigrams gets every student's; the table
// is emptied first, so that a run after a stop writes them once.
void addStudentIdentifierTrigrams(SchemaUpgrade& upgrade)
{
    framework::CreateDatabaseWorker& worker = upgrade.worker();
    // Made by this run, the table is not among those the run found.
    if (worker.version() >= 222 || !SchemaUpgrade::table("StudentIdentifierTrigrams") ||
        !StudentIdentifierTrigrams::kept(worker.command()->dbmsKind()))
        return;
    const com::String every = StudentIdentifierTrigrams::fillEvery();
    // The delete must come first in the list, and both are committed together. When there is no
    // fill statement the table is not emptied either.
    if (!every.isEmpty())
        inOneTransaction(worker, {com::String("delete from [StudentIdentifierTrigrams]"), every});
}

}  // namespace

// Nine steps are begun here, eight directly and the ninth inside addBuiltinEventTemplates, to
// match the nine names in DataUpgradeSteps. A step added or moved here needs the same change in
// that list.
void Application::upgradeData(framework::CreateDatabaseWorker* worker, com::Progress* progress)
{
    SchemaUpgrade upgrade(*worker);
    progress->nextStep();
    moveDeliveryLocationEmployers(upgrade);
    progress->nextStep();
    addCountryToAddresses(upgrade);
    progress->nextStep();
    moveVictorianStudentNumbers(upgrade);
    progress->nextStep();
    cleanUp(upgrade);
    progress->nextStep();
    defaultIntakeValues(upgrade);
    progress->nextStep();
    archiveBoxesAndOldColumns(upgrade);
    // The migration receives the step just begun and reports its own progress inside it.
    updateTuitionFee(worker, progress->nextStep());
    progress->nextStep();
    updateDeliveryModeOfCourseTemplates(worker);
    // This gets the job's progress rather than a step, because it begins its step itself. The two
    // calls after it begin none and so run under that last step.
    addBuiltinEventTemplates(worker, progress);
    zeroCreditTransferFees(upgrade);
    addStudentIdentifierTrigrams(upgrade);
}

namespace {

// Null until an installer is set.
Application::BuiltinEventTemplatesInstaller builtinEventTemplatesInstaller = nullptr;

}  // namespace

// The installer must be set before upgradeData runs to have an effect on that run. A later call
// replaces the earlier installer, and null takes it away.
void Application::setBuiltinEventTemplatesInstaller(BuiltinEventTemplatesInstaller installer)
{
    builtinEventTemplatesInstaller = installer;
}

void Application::addBuiltinEventTemplates(framework::CreateDatabaseWorker* worker, com::Progress* progress)
{
    // The step is begun before the installer is tested, so the number of steps begun matches the
    // number declared even when there is nothing to install.
    com::Progress* step = progress->nextStep();
    if (builtinEventTemplatesInstaller != nullptr)
        builtinEventTemplatesInstaller(worker->command(), step);
}
