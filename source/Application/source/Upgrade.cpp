// The application's part in the database creation job: its steps in the job's list, and the
// renames of old choice tables, items and columns before the job adds the present ones.
//
// Every action is guarded by what the database holds (the worker's operations do nothing when
// their table, column, key or row is missing), so the hooks run whole on every run that is not a
// transfer, a new database included, and a second run changes nothing.
#include "Application/Application.h"
#include "Application/UpdateFeeEvents.h"
#include "Application/UpgradeTables.h"
#include "SchemaUpgrade.h"

#include "creation/CreateDatabaseWorker.h"
#include "system/comProgress.h"

using applicationupgrade::SchemaUpgrade;

namespace {

// The data steps, in the order upgradeData begins them.
constexpr const char* DataUpgradeSteps[] = {
    "Move Delivery Location / Employers",
    "Add Country to Addresses",
    "Move Victorian Student Number",
    "Clean up Database",
    "Default Intake values",
    "Calculate Enrolment's Archive Box",
    "Move Tuition Fee to Invoice",
    "Move Delivery Mode to Delivery Method",
    "Built in Event templates",
};

// An item's old stored name and its present name in a choice table.
struct ItemRename {
    const char* old;
    const char* choice;
    const char* present;
};

// Renamed items of the lists as the present schema names them, in this order.
constexpr ItemRename EarlierItemRenames[] = {
    {"commenced", "EnrolmentStatus", "training"},
    {"successfull", "EventTemplateModules", "default"},
    {"successful", "EventTemplateModules", "default"},
    {"schedule", "Entry", "intake"},
    {"placementStart", "EventType", "placementCommencement"},
    {"placementEnd", "EventType", "placementCompletion"},
    // The reporting systems take the names, titles and abbreviations of their definitions.
    {"national", "AvetmissSystem", "NCVER"},
    {"newSouthWalesAPL", "AvetmissSystem", "APL"},
    {"queenslandCSQ", "AvetmissSystem", "CSQ"},
    {"westernAustraliaRAPT", "AvetmissSystem", "RAPT"},
    {"queenslandBERT", "AvetmissSystem", "BERT"},
    {"newSouthWalesEReporting", "AvetmissSystem", "eReporting"},
};

constexpr ItemRename RuleItemRenames[] = {
    {"academicTranscriptReport", "Entry", "academicTranscriptRule"},
    {"certificateReport", "Entry", "certificateRule"},
    {"statementOfAttainmentReport", "Entry", "statementOfAttainmentRule"},
    {"statementOfAttendanceReport", "Entry", "statementOfAttendanceRule"},
    {"statementOfParticipationReport", "Entry", "statementOfParticipationRule"},
    {"leter", "EventType", "letter"},
};

}  // namespace

void Application::declareChoiceUpgradeSteps(com::Progress* progress) { upgradeRenameChoicesStep(progress); }

void Application::upgradeRenameChoicesStep(com::Progress* progress) { progress->addStep("Rename Choices"); }

void Application::declareTableUpgradeSteps(com::Progress* progress) { progress->addStep("Adjust Tables and Fields"); }

void Application::declareDataUpgradeSteps(com::Progress* progress)
{
    for (const char* step : DataUpgradeSteps)
        progress->addStep(step);
}

void Application::upgradeChoices(framework::CreateDatabaseWorker* worker, com::Progress* progress)
{
    // The job's progress: the step declared for the choices is begun here and worked inside.
    upgradeRenameChoices(worker, progress->nextStep());
}

void Application::upgradeRenameChoices(framework::CreateDatabaseWorker* worker, com::Progress* progress)
{
    SchemaUpgrade upgrade(*worker);
    upgrade.renameItem("notStated", "Gender", "notSpecified");
    // A reference into a choice table loses its key before the table is renamed; the job's keys
    // step makes it again. The table is renamed before its items are.
    upgrade.renameReference("state", "Enrolment", "status");
    upgrade.renameChoice("EnrolmentState", "EnrolmentStatus");
    upgrade.renameReference("state", "ModuleEnrolment", "status");
    upgrade.renameChoice("ModuleEnrolmentState", "ModuleEnrolmentStatus");
    for (const ItemRename& rename : EarlierItemRenames)
        upgrade.renameItem(rename.old, rename.choice, rename.present);
    // The state of a report destination no longer refers to the old State table.
    worker->dropForeignKeyTo("ReportTo", "state", "State");
    for (const ItemRename& rename : RuleItemRenames)
        upgrade.renameItem(rename.old, rename.choice, rename.present);
    if (upgrade.exists("InvoiceMethod")) {
        for (const char* table : {"CoursePricing", "Invoice"})
            if (upgrade.exists(table))
                for (const char* column : {"resourceFeeMethod", "rplFeeMethod", "tuitionFeeMethod"})
                    upgrade.dropForeignKey(table, column);
        upgrade.renameChoice("InvoiceMethod", "FeeMethod");
    }
    // Whichever of the two older names of the module fee types the database holds.
    for (auto [types, modules] :
         {std::pair{"InvoiceEventModuleType", "InvoiceEventModule"}, std::pair{"InvoiceModuleType", "InvoiceModule"}})
        if (upgrade.exists(types)) {
            if (upgrade.exists(modules))
                upgrade.dropForeignKey(modules, "type");
            upgrade.renameChoice(types, "FeeModuleType");
        }
    for (const char* table : {"Funding", "PreFunding"}) {
        upgrade.renameDate("apprenticeshipCommencement", table, "apprenticeshipCommencementDate");
        upgrade.renameDate("apprenticeshipCompletion", table, "apprenticeshipCompletionDate");
    }
    upgrade.renameItem("broker", "Entry", "agent");
    upgrade.renameItem("awardNotIssued", "EventType", "awardDeferred");
    upgrade.dropItem("ModuleEnrolmentStatus", "suspended");
    upgrade.dropItem("ModuleEnrolmentStatus", "undefined");
    // Before the fee types go, so that no event still refers to one.
    updateFeeEvents(worker, progress);
    for (const char* type : {"fee", "feePayment", "feeSchedule"})
        upgrade.dropItem("EventType", type);
    for (const char* entry : {"feeTemplate", "feeType"})
        upgrade.dropItem("Entry", entry);
}

void Application::upgradeTables(framework::CreateDatabaseWorker* worker, com::Progress* progress)
{
    progress->nextStep();
    adjustOldTables(*worker);
}

void updateFeeEvents(framework::CreateDatabaseWorker* worker, com::Progress* progress)
{
    UpdateFeeEvents migration(worker);
    migration.run(progress);
}
