// What the enrolment view's tabs write to the module enrolments they list: one value of one row,
// loaded and saved alone, and the apply that writes a change to every highlighted row of a module
// grid on one transaction, all or none; and the one process that picks a course template of the
// course for them. GUI thread only.
#pragma once

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Modules/ModuleEnrolmentsGrid.h"
#include "containers/adtSet.h"
#include "core/comObject.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcTransaction.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "schema/Localize.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvProcess.h"
#include "values/varVariable.h"

namespace viewenrolment {

class ModuleEnrolmentFolderRow : public fabrication::Record {
public:
    ModuleEnrolmentFolderRow()
        : Record(schema::table::ModuleEnrolment), folder(*this, schema::column::ModuleEnrolment_folder)
    {}
    fabrication::ReferValue folder;
};

// Each row of the set loaded into a Row (made with the arguments), changed by the change and
// saved, on one transaction. A row that is gone, or changed since, fails the load or the save and
// leaves every row as it was.
template <class Row, class Change, class... RowArguments>
void applyToRows(adt::Set<unsigned int>* rows, Change change, RowArguments... arguments)
{
    // The command goes back to its connection when the scope ends.
    com::AutoreleaseScope scope;
    odbc::Transaction transaction(Application::singleton()->alterCommand());
    adt::Set<unsigned int>::Iterate each(rows);
    for (unsigned int identity = 0; each.next(identity);) {
        Row row(arguments...);
        row.loadInTransaction(transaction, static_cast<std::int32_t>(identity));
        change(row);
        row.saveAll(transaction);
    }
    transaction.commit();
}

// applyToRows over the highlighted rows of the grid; nothing when no row or a folder row is
// highlighted. The grid's page is refreshed after a commit; whether there was one.
template <class Row, class Change, class... RowArguments>
bool applyToHighlighted(ModuleEnrolmentsBaseGrid& grid, Change change, RowArguments... arguments)
{
    com::Retained<adt::Set<unsigned int>> selected;
    selected.adopt(new adt::Set<unsigned int>);
    if (!grid.selectedItems(selected))
        return false;
    applyToRows<Row>(selected.get(), change, arguments...);
    if (qv::Page* host = grid.page())
        host->refresh();
    return true;
}

// A new process (autoreleased) whose one step is the course's template picker (by name), the
// chosen template into the answer, titled by the pattern; the caption names the asking link.
inline qv::Process* courseTemplatePicker(std::int32_t course, var::Identity* answer, const char* pattern,
                                         const char* caption)
{
    PageArguments arguments;
    arguments.number = course;
    arguments.object = answer;
    arguments.text = pattern;
    arguments.caption = framework::localize(com::String(caption)).text();
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(PageFactories::makePage("SelectCourseTemplatePage", arguments));
    return process;
}

}  // namespace viewenrolment
