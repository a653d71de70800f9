#include "Application/CalculateDatabasePage.h"

#include <iterator>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/EventAlter.h"
#include "recordclasses/alter/PersonAlter.h"
#include "records/Query.h"
#include "records/RecordExtend.h"
#include "system/comProgress.h"

// ---- The thread ---------------------------------------------------------------------------------

namespace {

struct KindOf {
    const char* caption;
    framework::ModelOfTable* (*table)();
};

framework::ModelOfTable* enrolmentTable() { return schema::table::Enrolment; }
framework::ModelOfTable* moduleEnrolmentTable() { return schema::table::ModuleEnrolment; }
framework::ModelOfTable* personTable() { return schema::table::Person; }
framework::ModelOfTable* unitOfStudyEnrolmentTable() { return schema::table::UnitOfStudyEnrolment; }

const KindOf Kinds[] = {
    {"Enrolments", &enrolmentTable},
    {"Module Enrolments", &moduleEnrolmentTable},
    {"Person Names", &personTable},
    {"Unit of Study Enrolments", &unitOfStudyEnrolmentTable},
};

const KindOf& kindOf(int kind)
{
    if (kind < 0 || kind >= int(std::size(Kinds)))
        throw e::Assertion("kind>=0&&kind<4", __FILE__, __LINE__);
    return Kinds[kind];
}

// Every row of a table, by identity whatever the table's usual order.
class AllRows : public fabrication::Query {
public:
    explicit AllRows(framework::ModelOfTable* table) : Query(table), byIdentity(*this, fabrication::Sort::Identity) {}

    fabrication::Sort byIdentity;
};

}  // namespace

const char* CalculateDatabaseThread::stepCaption(int kind) { return kindOf(kind).caption; }

CalculateDatabaseThread* CalculateDatabaseThread::create(qv::Page* page, com::Progress* progress, int kind,
                                                         odbc::Database* database)
{
    auto* thread = com::autorelease(new CalculateDatabaseThread(page, kind, database));
    thread->setProgress(progress);
    return thread;
}

int32_t CalculateDatabaseThread::run(com::Progress* progress)
{
    const KindOf& kind = kindOf(_kind);
    odbc::Database* database = Application::databaseOr(_database);
    // A save for each row of the table, on the one command of the run.
    odbc::Command* command = database->alterCommandForRun();
    // An event never saved: it only carries the affects, and a plan is a type each of them acts on.
    EventAlter event;
    event.type.setItem(CHOICE(EventType, trainingPlan));
    EventAlter::Module* module = nullptr;
    event.modules.addNew(module);
    module->record().setPresent(true);
    EventAlter::UnitOfStudy* unitOfStudy = nullptr;
    event.unitsOfStudy.addNew(unitOfStudy);
    unitOfStudy->record().setPresent(true);
    fabrication::RecordAffect_* affects[] = {&event.enrolmentAffect, &module->moduleEnrolmentAffect, nullptr,
                                             &unitOfStudy->unitOfStudyEnrolmentAffect};

    progress->addStep(com::String(kind.caption));
    AllRows rows(kind.table());
    odbc::Command* reading = database->queryCommand();
    com::Progress* items = progress->nextStepOfItems(com::String("Record"), rows.countOn(reading));
    rows.selectUsing(reading, &rows.byIdentity, nullptr, 0, 0);
    fabrication::QueryClosing closing(rows);
    while (rows.fetch()) {
        com::AutoreleaseScope row;
        items->nextItem();
        odbc::Transaction transaction(command);
        if (fabrication::RecordAffect_* affect = affects[_kind]) {
            affect->apply(transaction, rows.identity());
        } else {
            // A person saved again rebuilds its name index from its names.
            PersonAlter person;
            person.loadUsing(command, rows.identity());
            person.save(transaction);
        }
        transaction.commit();
    }
    return 0;
}

// ---- The page -----------------------------------------------------------------------------------

CalculateDatabasePage* CalculateDatabasePage::create(int kind)
{
    kindOf(kind);
    return com::autorelease(new CalculateDatabasePage(kind));
}

void CalculateDatabasePage::registerFactory()
{
    PageFactories::addPage("CalculateDatabasePage",
                           [](const PageFactories::Arguments& arguments) { return create(arguments.number); });
}

CalculateDatabasePage::CalculateDatabasePage(int kind) : ProgressPage(com::String("Calculate Database")), _kind(kind) {}

qv::Thread* CalculateDatabasePage::makeThread()
{
    // One run a page: a cancelled run is not started again when the page is shown anew.
    if (_thread || !progress())
        return nullptr;
    _thread = CalculateDatabaseThread::create(this, progress(), _kind);
    return _thread.get();
}

void CalculateDatabasePage::dealloc()
{
    _thread.clear();
    ProgressPage::dealloc();
}
