#include "Application/BuiltinReportsPage.h"

#include "Application/BuiltinReports.h"
#include "odbc/odbcDatabase.h"

BuiltinReportsThread::BuiltinReportsThread(qv::Page* page, odbc::Database* database)
    : qv::Thread(page), _database(database)
{}

int32_t BuiltinReportsThread::run(com::Progress* progress)
{
    BuiltinReports::shared().downloadPending(progress, _database);
    return 0;
}

void BuiltinReportsThread::dealloc()
{
    _database.clear();
    qv::Thread::dealloc();
}

BuiltinReportsPage* BuiltinReportsPage::create(odbc::Database* database)
{
    return com::autorelease(new BuiltinReportsPage(database));
}

BuiltinReportsPage::BuiltinReportsPage(odbc::Database* database)
    : ProgressPage(com::String("Update built in reports")), _database(database)
{}

qv::Thread* BuiltinReportsPage::makeThread()
{
    if (_thread || !progress())
        return nullptr;
    _thread.adopt(new BuiltinReportsThread(this, _database));
    _thread->setProgress(progress());
    return _thread.get();
}

void BuiltinReportsPage::dealloc()
{
    _thread.clear();
    _database.clear();
    ProgressPage::dealloc();
}
