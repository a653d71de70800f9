/*
 * Brings the tables of an older database to the present names and shape, and fills in missing
 * UUIDs. The adjusting functions share one SchemaUpgrade. Many of their steps first ask which old
 * table, column or key is still there, so that a database of the present shape is passed over.
 * Where a rename and a key are both involved, the key goes first, and later steps use the new
 * name. UUIDs are generated separately, table by table, in small committed batches with progress
 * reported for each row.
 */
#include "Application/UpgradeTables.h"

#include <cctype>
#include <vector>

#include "SchemaUpgrade.h"
#include "TableRows.h"

#include "core/comException.h"
#include "creation/CreateDatabaseWorker.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcTransaction.h"
#include "system/comProgress.h"
#include "system/comUuid.h"

using applicationupgrade::SchemaUpgrade;

namespace {

// A column copied into the present one where both are there, else renamed to it: the copy
// statement runs first, then the old column goes.
void copyOrRenameColumn(SchemaUpgrade& upgrade, const char* table, const char* old, const char* present,
                        const char* copy, void (SchemaUpgrade::*rename)(const char*, const char*, const char*))
{
    // The old column is the sign that work is left: without it nothing is touched, so a second run
    // does not copy again.
    if (!upgrade.hasColumn(table, old))
        return;
    // With both columns there a rename would clash with the present name, so the values are moved
    // by SQL and the old column is dropped. The order matters, since the drop destroys the source
    // of the copy.
    if (upgrade.hasColumn(table, present)) {
        upgrade.worker().run(copy);
        upgrade.dropColumn(table, old);
    } else
        (upgrade.*rename)(old, table, present);
}

// The Enrolment columns are simply renamed. Those of ModuleEnrolment may stand beside their
// successors, so they go through copyOrRenameColumn, with the rename method that suits the
// column's type.
void adjustConcessionTypes(SchemaUpgrade& upgrade)
{
    if (upgrade.exists("Enrolment")) {
        // Whichever of the two older names the database holds.
        upgrade.renameString("feeExemption", "Enrolment", "defaultConcessionType");
        upgrade.renameString("defaultFeeExemption", "Enrolment", "defaultConcessionType");
        upgrade.renameString("defaultConcessionReference", "Enrolment", "concessionReference");
    }
    if (upgrade.exists("ModuleEnrolment")) {
        // This copy has no where clause: if both columns exist, the old value overwrites
        // concessionType in every row, even where the old value is null.
        copyOrRenameColumn(upgrade, "ModuleEnrolment", "feeExemption", "concessionType",
                           "update [ModuleEnrolment] set [concessionType] = [feeExemption]",
                           &SchemaUpgrade::renameString);
        copyOrRenameColumn(upgrade, "ModuleEnrolment", "feeExemptionIsDefault", "concessionTypeIsDefault",
                           "update [ModuleEnrolment] set [concessionTypeIsDefault] = [feeExemptionIsDefault]",
                           &SchemaUpgrade::renameInteger);
    }
}

void adjustEmployersPermissionsAndSchedules(SchemaUpgrade& upgrade)
{
    // Only the old shape, which still has the identifier: the present schema has a unique name
    // too, which a later run must leave alone.
    if (upgrade.hasColumn("Employer", "identifier")) {
        // A column that is part of a unique key cannot be dropped while the key stands, so the
        // keys go before the column. Once identifier is gone the outer test fails and the key on
        // name is kept.
        upgrade.dropUnique("Employer", "identifier");
        upgrade.dropUnique("Employer", "name");
        upgrade.dropColumn("Employer", "identifier");
    }
    for (auto [old, present] : {std::pair{"EntryPermissionDefault", "DefaultEntryPermission"},
                                std::pair{"EventPermissionDefault", "DefaultEventPermission"},
                                std::pair{"ReportPermissionDefault", "DefaultReportPermission"}})
        if (upgrade.exists(old))
            upgrade.renameTable(old, present);
    // The foreign key goes before its column, and both go before the schedule tables below,
    // because a table that a foreign key still refers to cannot be dropped.
    for (const char* table : {"CourseTemplate", "Enrolment"}) {
        upgrade.dropForeignKey(table, "schedule");
        upgrade.dropColumn(table, "schedule");
    }
    // Schedule comes last, after the two tables whose names tie it to courses. Keep this order if
    // the list grows.
    for (const char* table : {"CourseSchedule", "ScheduleHasCourse", "Schedule"})
        upgrade.dropTable(table);
    upgrade.dropColumn("CourseTemplate", "studyReason");
}

void adjustDatesAndHours(SchemaUpgrade& upgrade)
{
    // The old column guards the two key drops as well as the rename, so keys that stand beside
    // enrolmentDate in the present shape are left alone.
    if (upgrade.hasColumn("Enrolment", "entryDate")) {
        upgrade.dropForeignKey("Enrolment", "student");
        upgrade.dropUnique("Enrolment", "course");
        upgrade.renameDate("entryDate", "Enrolment", "enrolmentDate");
    }
    upgrade.renameInteger("defaultHours", "Module", "scheduledHours");
    upgrade.renameInteger("defaultHours", "ModuleVariation", "scheduledHours");
    // The old unique keys over the placement's dates lead with the enrolment, whose key goes first.
    if (upgrade.hasColumn("Placement", "startDate") && upgrade.hasUnique("Placement", "startDate")) {
        upgrade.dropForeignKey("Placement", "enrolment");
        upgrade.dropUnique("Placement", "startDate");
    }
    // Runs after the keys over startDate are gone. From here on the code must use the new column
    // names, as the test for a unique key on commencementDate does.
    upgrade.renameDate("startDate", "Placement", "commencementDate");
    upgrade.renameDate("endDate", "Placement", "completionDate");
    if (upgrade.hasColumn("Placement", "employer")) {
        // Catches a Placement whose dates already have their new names but which still has
        // employer. Its unique key must be looked up by commencementDate, since the earlier test
        // for startDate finds no such column.
        if (upgrade.hasUnique("Placement", "commencementDate")) {
            upgrade.dropForeignKey("Placement", "enrolment");
            upgrade.dropUnique("Placement", "commencementDate");
        }
        upgrade.renameReference("employer", "Placement", "at");
    }
    if (upgrade.hasUnique("ModuleEnrolment", "module")) {
        upgrade.dropForeignKey("ModuleEnrolment", "enrolment");
        upgrade.dropUnique("ModuleEnrolment", "module");
    }
    if (upgrade.hasColumn("User", "user")) {
        upgrade.dropUnique("User", "user");
        upgrade.renameString("user", "User", "login");
    }
}

// Older databases kept in Intake what is now IntakeGroup, and in CourseIntake what is now Intake.
void adjustIntakes(SchemaUpgrade& upgrade)
{
    // An Intake without an IntakeGroup is the old group table. With IntakeGroup present, Intake is
    // taken as already in its new meaning, so this must run before an IntakeGroup is created in an
    // old database.
    if (!upgrade.exists("IntakeGroup") && upgrade.exists("Intake")) {
        upgrade.dropUnique("Intake", "identifier");
        upgrade.dropForeignKey("CourseIntake", "intake");
        upgrade.dropUnique("CourseIntake", "course");
        upgrade.renameReference("intake", "BulkEvent", "intakeGroup");
        upgrade.renameReference("intake", "PrepareReportAsk", "intakeGroup");
        upgrade.renameTable("Intake", "IntakeGroup");
    }
    // Depends on the block above having freed the name. For example, Intake and CourseIntake
    // become IntakeGroup and CourseIntake, then IntakeGroup and Intake. A database that stopped
    // between the two renames carries on from here.
    if (!upgrade.exists("Intake") && upgrade.exists("CourseIntake")) {
        for (const char* table : {"CourseTemplate", "Enrolment", "PreEnrolment"})
            upgrade.dropForeignKey(table, "intake");
        upgrade.renameTable("CourseIntake", "Intake");
    }
    // Intake here is the former CourseIntake, whose reference to the old Intake now points to a
    // group. Before the table renames the same name would have meant the wrong table.
    upgrade.renameReference("intake", "Intake", "group");
    if (upgrade.exists("Person"))
        upgrade.renameString("givenNames", "Person", "givenName");
}

// Older databases kept invoices in InvoiceEvent, and their other fees in InvoiceAdditional or
// InvoiceAdditionalItem with their types.
void adjustInvoices(SchemaUpgrade& upgrade)
{
    // While InvoiceEvent exists, Invoice is the older table of that name and is dropped with its
    // rows. InvoiceEvent first loses its reference to it, then takes over the name. On a later run
    // InvoiceEvent is gone, so the real invoices are not dropped.
    if (upgrade.exists("Invoice") && upgrade.exists("InvoiceEvent")) {
        upgrade.dropForeignKey("InvoiceEvent", "invoice");
        upgrade.dropColumn("InvoiceEvent", "invoice");
        upgrade.dropTable("Invoice");
    }
    if (upgrade.exists("InvoiceEvent")) {
        // These tables still have their old names at this point. Their event column is renamed to
        // invoice further down, once the tables themselves are renamed.
        for (const char* table : {"InvoiceAdditionalItem", "InvoiceAdditional"})
            if (upgrade.exists(table))
                upgrade.dropForeignKey(table, "event");
        upgrade.renameTable("InvoiceEvent", "Invoice");
    }
    // Two old names lead to otherFeeTotal, one for each older naming of the additional fees.
    if (upgrade.exists("Invoice"))
        for (auto [old, present] :
             {std::pair{"hoursTotal", "totalHours"}, std::pair{"modulesTotal", "totalModules"},
              std::pair{"additionalItemsTotal", "otherFeeTotal"}, std::pair{"additionalTotal", "otherFeeTotal"},
              std::pair{"additionalRounding", "otherFeeRounding"}})
            upgrade.renameInteger(old, "Invoice", present);
    // The type table is renamed before the fee tables because the foreign keys on type are dropped
    // under the old table names. CoursePricingAdditional also refers to the types, so its key goes
    // too.
    for (const char* types : {"InvoiceAdditionalItemType", "InvoiceAdditionalType"})
        if (upgrade.exists(types)) {
            for (const char* table : {"InvoiceAdditionalItem", "InvoiceAdditional", "CoursePricingAdditional"})
                if (upgrade.exists(table))
                    upgrade.dropForeignKey(table, "type");
            upgrade.renameTable(types, "OtherFee");
        }
    for (const char* fees : {"InvoiceAdditionalItem", "InvoiceAdditional"})
        if (upgrade.exists(fees))
            upgrade.renameTable(fees, "InvoiceOtherFee");
    // Uses the new table name, so it must follow the renames above.
    if (upgrade.exists("InvoiceOtherFee"))
        upgrade.renameReference("event", "InvoiceOtherFee", "invoice");
    if (upgrade.exists("CoursePricingAdditional"))
        upgrade.renameTable("CoursePricingAdditional", "CoursePricingOtherFee");
}

void adjustRulesSettingsAndInvoiceModules(SchemaUpgrade& upgrade)
{
    for (auto [old, present] : {std::pair{"AcademicTranscriptReport", "AcademicTranscriptRule"},
                                std::pair{"CertificateReport", "CertificateRule"},
                                std::pair{"StatementOfAttainmentReport", "StatementOfAttainmentRule"},
                                std::pair{"StatementOfAttendanceReport", "StatementOfAttendanceRule"},
                                std::pair{"StatementOfParticipationReport", "StatementOfParticipationRule"}})
        upgrade.renameTable(old, present);
    // Stored settings were binary once; their bytes are JSON text.
    for (const char* table : {"Setting", "Preference"})
        if (framework::ModelOfTableField* json = SchemaUpgrade::field(table, "json"); json && upgrade.exists(table))
            upgrade.worker().convertFieldBinaryToMemo(json);
    // Either old name ends as InvoiceModule, and the column step after this loop relies on that
    // name.
    for (const char* old : {"InvoiceEventModule", "FeeModule"})
        if (upgrade.exists(old))
            upgrade.renameTable(old, "InvoiceModule");
    // Unlike the copies for ModuleEnrolment, this one fills only gaps: a row with additional 1 and
    // otherFee null gets 1, while a row with additional 1 and otherFee 0 keeps 0.
    if (upgrade.exists("InvoiceModule"))
        copyOrRenameColumn(upgrade, "InvoiceModule", "additional", "otherFee",
                           "update [InvoiceModule] set [otherFee] = [additional] where [otherFee] is null",
                           &SchemaUpgrade::renameInteger);
}

void adjustFundingAgentsAndNotices(SchemaUpgrade& upgrade)
{
    if (upgrade.exists("FundingType"))
        upgrade.renameInteger("isVetFeeHelp", "FundingType", "vetFeeHelp");
    // A Y/N column becomes 1/0; an integer one is left alone.
    if (framework::ModelOfTableField* vetFeeHelp = SchemaUpgrade::field("Enrolment", "vetFeeHelp");
        vetFeeHelp && upgrade.exists("Enrolment"))
        upgrade.worker().convertFieldClassificationToBoolean(vetFeeHelp);
    // adjustIntakes may have renamed the intake reference of BulkEvent to intakeGroup. A BulkEvent
    // that has a foreign key on intake is left as it is.
    if (upgrade.exists("BulkEvent") && !upgrade.hasForeignKey("BulkEvent", "intake")) {
        upgrade.dropForeignKey("BulkEvent", "intakeGroup");
        upgrade.worker().dropForeignKeyIndex("BulkEvent", "intake");
    }
    // Older databases called agents brokers.
    if (upgrade.exists("BrokerGroup")) {
        // Broker still has its old name here, so BrokerGroup must be handled before Broker.
        // Afterwards Broker.brokerGroup becomes Agent.group, and Enrolment.broker becomes
        // Enrolment.agent.
        upgrade.dropForeignKey("Broker", "brokerGroup");
        upgrade.worker().dropForeignKeyIndex("Broker", "brokerGroup");
        upgrade.renameTable("BrokerGroup", "AgentGroup");
    }
    if (upgrade.exists("Broker")) {
        upgrade.dropForeignKey("Enrolment", "broker");
        upgrade.worker().dropForeignKeyIndex("Enrolment", "broker");
        upgrade.renameTable("Broker", "Agent");
    }
    upgrade.renameReference("brokerGroup", "Agent", "group");
    if (upgrade.exists("Enrolment"))
        upgrade.renameReference("broker", "Enrolment", "agent");
    // The VET FEE-HELP notices no longer keep the tuition fee.
    auto dropColumns = [&](const char* table, std::initializer_list<const char*> columns) {
        for (const char* column : columns) {
            // Of the columns passed in, only tuitionFeeMethod has a foreign key dropped first. The
            // string_view makes this a comparison of text; comparing the two pointers would
            // compare addresses.
            if (std::string_view(column) == "tuitionFeeMethod")
                upgrade.dropForeignKey(table, column);
            upgrade.dropColumn(table, column);
        }
    };
    if (upgrade.exists("VetFeeHelpIn"))
        dropColumns("VetFeeHelpIn", {"tuitionFeeHours", "tuitionFeeMethod", "tuitionFeeModules", "tuitionFeeRate"});
    if (upgrade.exists("VetFeeHelpInModule"))
        dropColumns("VetFeeHelpInModule", {"censusDate", "hours"});
    if (upgrade.exists("VetFeeHelpCan"))
        dropColumns("VetFeeHelpCan",
                    {"censusDate", "debtTotal", "loanFeePercent", "loanFeeTotal", "tuitionFeeHours", "tuitionFeeMethod",
                     "tuitionFeeModules", "tuitionFeeRate", "tuitionFeeTotal", "upfrontPaymentTotal"});
    upgrade.dropTable("VetFeeHelpCanModule");
    // The foreign key on module goes before the unique key on the same column, the order used for
    // the other tables here.
    if (upgrade.hasUnique("UnitOfStudyHasModule", "module")) {
        upgrade.dropForeignKey("UnitOfStudyHasModule", "module");
        upgrade.dropUnique("UnitOfStudyHasModule", "module");
    }
    if (upgrade.exists("ModuleEnrolment"))
        upgrade.renameInteger("deliveryModeIsDefault", "ModuleEnrolment", "deliveryMethodIsDefault");
    // Invoice must already be the former InvoiceEvent, so this relies on adjustInvoices having
    // run.
    for (const char* table : {"Invoice", "StatementOfFees"})
        if (upgrade.exists(table))
            upgrade.renameInteger("creditTransferModules", table, "creditTransferFeeModules");
}

// "ModuleEnrolment" as "Module Enrolment".
com::String spacedName(const char* name)
{
    // A space goes before each capital except the first character, so "VetFeeHelpIn" gives "Vet
    // Fee Help In", and a run of capitals is split into single letters. An empty name stays empty.
    // The cast is needed because isupper is undefined for negative char values.
    std::string spaced;
    for (const char* each = name; *each; ++each) {
        if (each != name && std::isupper(static_cast<unsigned char>(*each)))
            spaced += ' ';
        spaced += *each;
    }
    return com::String(spaced.c_str());
}

}  // namespace

// The order of the calls is part of the upgrade: adjustFundingAgentsAndNotices works on BulkEvent
// and Invoice as adjustIntakes and adjustInvoices leave them. A new step belongs after whatever
// gives its tables their present names.
void adjustOldTables(framework::CreateDatabaseWorker& worker)
{
    SchemaUpgrade upgrade(worker);
    adjustConcessionTypes(upgrade);
    adjustEmployersPermissionsAndSchedules(upgrade);
    adjustDatesAndHours(upgrade);
    adjustIntakes(upgrade);
    adjustInvoices(upgrade);
    adjustRulesSettingsAndInvoiceModules(upgrade);
    adjustFundingAgentsAndNotices(upgrade);
}

// Gives a new UUID to each row whose uuid is null; the table needs the columns _identity and uuid.
// Rows that have one keep it, so after a failure a new run takes up the rows still without one.
void generateUuids(framework::CreateDatabaseWorker* worker, framework::ModelOfTable* table)
{
    const char* name = com::Atom::text(table->name());
    odbc::Command* command = worker->command();
    try {
        std::int32_t count = 0;
        {
            // The inner scope ends this transaction before the batches open their own on the same
            // command.
            odbc::Transaction transaction(command);
            command->execute(com::String::formatted("select count(*) from [%s] where [uuid] is null", name));
            if (!command->fetch())
                throw e::Assertion("worker.alter().fetch()", __FILE__, __LINE__);
            odbc::Integer value;
            command->getInteger(1, value);
            count = value.value();
            command->reset();
            transaction.commit();
        }
        // Only while the job creates the tables, which sets the node of that step.
        if (!worker->progress())
            throw e::Assertion("worker->progress()", __FILE__, __LINE__);
        // The count only sizes the progress step. The loop below ends on an empty batch, not on
        // this number.
        com::Progress* step = worker->progress()->stepOfItems("Generate UUID", "#", count);
        com::String select = com::String::formatted("select [_identity] from [%s] where [uuid] is null", name);
        // The null test is repeated here so that a uuid set after the batch was read is not
        // overwritten.
        com::String update =
            com::String::formatted("update [%s] set [uuid] = ? where [_identity] = ? and [uuid] is null", name);
        // With 130 rows to fill, the passes read 64, 64 and 2 rows, and a fourth reads none and
        // ends the loop. No position is kept between passes, because filled rows no longer match
        // the select.
        for (;;) {
            // The batch is read and committed before any row of it changes.
            std::vector<std::int32_t> batch;
            {
                odbc::Transaction transaction(command);
                com::String limited = select;
                command->executeLimited(limited, 64, 0);
                odbc::Integer identity;
                // The size is tested before the fetch, so a full batch stops without asking for
                // another row.
                while (batch.size() < 64 && command->fetch()) {
                    command->getInteger(1, identity);
                    batch.push_back(identity.value());
                }
                command->reset();
                transaction.commit();
            }
            if (batch.empty())
                break;
            // One transaction covers the whole batch, so its rows are committed together and
            // earlier batches stay committed if this one fails.
            odbc::Transaction transaction(command);
            for (std::int32_t each : batch) {
                step->nextItem();
                com::UUID uuid;
                uuid.generate();
                odbc::Char<50> text;
                text.set(uuid.toString());
                odbc::Integer identity;
                identity.set(each);
                // The parameters follow the question marks in the update: first the uuid, then the
                // identity.
                command->bindCharParameter(1, applicationrows::Input, text);
                command->bindIntegerParameter(2, applicationrows::Input, identity);
                bool nothingChanged = false;
                command->executeDirect(update, nothingChanged);
                // The bound buffers live only for this turn of the loop, so the bindings are
                // cleared before text and identity go out of scope.
                command->resetParameters();
            }
            transaction.commit();
        }
    } catch (com::Exception& failure) {
        // Adds the table's name in readable form and passes the same exception on, so the caller
        // still has to handle the failure.
        failure.add("Could not create UUIDs for %s", spacedName(name).text());
        throw;
    }
}
