// The task templates' pages: the checklists an organisation works through, the enrolment tasks of
// each process (`Task`) and the pre-enrolment tasks (`PreTask`). Each table has the five pages of
// the reference family of `Shared/RowFamily.h` (list, picker, view, editor, delete), written once
// over what a `TaskTemplateKind` says of the table: its name and rights item ("task", "preTask"),
// whether its rows belong to a process, and the grid columns that follow from it.
//
// The task list opens on the `enrolment` process and lists anew when another is chosen; its search
// box offers only the tasks of that process. The task picker keeps the caller's process in its
// criteria, so its box offers only that process's tasks while its list shows every task. A task's
// view pushes its editor and delete page (the view stepping back once the row is gone); a
// pre-task's starts them as the family does.
//
// Every link follows the user's rights on the table and every action (a save, a delete included)
// asks them again, refusing with e::AccessDenied before anything is written. A template named by a
// completing event (`EventTask`, `PreEventTask`) cannot be deleted: the delete page shows it in use,
// and archiving retires it instead.
//
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; identities and holders are retained. GUI thread only.
#pragma once

#include <memory>

#include "Shared/RowFamily.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/PreTaskAlter.h"
#include "recordclasses/alter/SearchAlter.h"
#include "recordclasses/alter/TaskAlter.h"
#include "records/ChoiceValues.h"

// What differs between the two tables of templates.
struct TaskTemplateKind {
    const RowFamily& family;
    framework::ModelOfTable* const* table;
    // The name, process and introduction date columns; a pre-task has no process.
    framework::ModelOfTableString* const* name;
    framework::ModelOfTableChoice* const* process;
    framework::ModelOfTableDate* const* introductionDate;
};

const TaskTemplateKind& taskKind();
const TaskTemplateKind& preTaskKind();
const RowFamily& taskFamily();
const RowFamily& preTaskFamily();

// A table's templates by name, with their process (tasks) and introduction date.
class TaskTemplateQuery : public fabrication::Query {
public:
    explicit TaskTemplateQuery(const TaskTemplateKind& kind);
    ~TaskTemplateQuery() override;

    fabrication::StringValue name;
    std::unique_ptr<fabrication::ChoiceValue> process;
    fabrication::DateValue introductionDate;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
};

// The list: the process (tasks) and the search box as the form, then the grid of the templates the
// form restricts to; a change of process lists anew.
class ManageTaskTemplatesPage : public ManageRowsPage {
public:
    void writeBody(fabrication::SectWriter& writer) override;
    void writeSearchRow(fabrication::FormWriter& form) override;
    void restrict(fabrication::Query& query) override;
    bool refreshesOn(fabrication::Entry* entry) override { return entry == &processEntry; }
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;

    SearchAlter criteria;
    fabrication::ChoiceEntry processEntry;

protected:
    explicit ManageTaskTemplatesPage(const TaskTemplateKind& kind);

private:
    const TaskTemplateKind& _kind;
};

class ManageTasksPage : public ManageTaskTemplatesPage {
public:
    class TaskGrid : public FamilyGrid {
    public:
        explicit TaskGrid(ManageTasksPage& page);
        TaskTemplateQuery query;
    };

    // The process criterion preset to `enrolment`.
    static ManageTasksPage* create();
    // Pushed as a child process of the page.
    static void open(qv::Page& page);

    TaskEntry& picker() override { return _task; }
    TaskGrid& grid() override { return _grid; }
    // A task named in the box pushes its view; anything else as the list does.
    void advanceFrom(fabrication::Entry* entry) override;

private:
    ManageTasksPage();

    TaskEntry _task;
    TaskGrid _grid;
};

class ManagePreTasksPage : public ManageTaskTemplatesPage {
public:
    class PreTaskGrid : public FamilyGrid {
    public:
        explicit PreTaskGrid(ManagePreTasksPage& page);
        TaskTemplateQuery query;
    };

    static ManagePreTasksPage* create();
    // Started in a new page process.
    static void open(fabrication::EntryStart& start);

    PreTaskEntry& picker() override { return _preTask; }
    PreTaskGrid& grid() override { return _grid; }

private:
    ManagePreTasksPage();

    PreTaskEntry _preTask;
    PreTaskGrid _grid;
};

class SelectTaskPage : public PickRowPage {
public:
    class TaskGrid : public FamilyPickerGrid {
    public:
        explicit TaskGrid(SelectTaskPage& page);
        TaskTemplateQuery query;
    };

    // The holder is required (assertion "holder") and so is the process (assertion "process"); a
    // text (not empty) is the box's typed search.
    static SelectTaskPage* create(var::Identity* answer, framework::ModelOfChoiceItem* process,
                                  const com::String& typed);

    TaskEntry& picker() override { return _task; }
    TaskGrid& grid() override { return _grid; }

private:
    explicit SelectTaskPage(var::Identity* holder);

    TaskEntry _task;
    TaskGrid _grid;
};

class SelectPreTaskPage : public PickRowPage {
public:
    class SelectGrid : public FamilyPickerGrid {
    public:
        explicit SelectGrid(SelectPreTaskPage& page);
        TaskTemplateQuery query;
    };

    static SelectPreTaskPage* create(var::Identity* answer, const com::String& typed);

    PreTaskEntry& picker() override { return _preTask; }
    SelectGrid& grid() override { return _grid; }

private:
    explicit SelectPreTaskPage(var::Identity* holder);

    PreTaskEntry _preTask;
    SelectGrid _grid;
};

// The view: the template's process (tasks) and name, its name the detail line. "Edit" and
// "Delete" push a task's pages (the view stepping back once the row is gone) and start a
// pre-task's as child pages, whose completion refreshes the view.
class ViewTaskTemplatePage : public ViewRowPage {
public:
    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;

protected:
    ViewTaskTemplatePage(const TaskTemplateKind& kind, var::Identity* row);

private:
    void editClicked(qv::Link*);
    void deleteClicked(qv::Link*);

    const TaskTemplateKind& _kind;
};

class ViewTaskPage : public ViewTaskTemplatePage {
public:
    class TaskQuery : public ViewPage::ArchivedQuery {
    public:
        TaskQuery();
        ~TaskQuery() override;
        fabrication::StringValue name;
        fabrication::ChoiceValue process;
    };

    // A holder is made when none is given.
    static ViewTaskPage* create(var::Identity* identity);
    static void open(fabrication::EntryStart& starter, var::Identity* identity);

private:
    explicit ViewTaskPage(var::Identity* row);
};

class ViewPreTaskPage : public ViewTaskTemplatePage {
public:
    class PreTaskQuery : public ViewPage::ArchivedQuery {
    public:
        PreTaskQuery();
        ~PreTaskQuery() override;
        fabrication::StringValue name;
    };

    static ViewPreTaskPage* create(var::Identity* identity);
    static void open(fabrication::EntryStart& starter, var::Identity* identity);

private:
    explicit ViewPreTaskPage(var::Identity* row);
};

class EditTaskPage : public EditRowPage {
public:
    // An identity without a value adds a task, and holds the new one's after the save.
    static EditTaskPage* create(var::Identity* identity);
    static void open(fabrication::EntryStart& starter, var::Identity* identity);

    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    TaskAlter row;
    fabrication::ChoiceEntry processEntry;
    fabrication::StringEntry nameEntry;
    fabrication::DateEntry introductionDateEntry;

private:
    explicit EditTaskPage(var::Identity* identity);
};

class EditPreTaskPage : public EditRowPage {
public:
    static EditPreTaskPage* create(var::Identity* identity);
    static void open(fabrication::EntryStart& starter, var::Identity* identity);

    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    PreTaskAlter row;
    fabrication::StringEntry nameEntry;
    fabrication::DateEntry introductionDateEntry;

private:
    explicit EditPreTaskPage(var::Identity* identity);
};

class DeleteTaskPage : public DeleteRowPage {
public:
    static DeleteTaskPage* create(var::Identity* identity);
    static void open(fabrication::EntryStart& starter, var::Identity* identity);

    // The name, then the process.
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    TaskAlter row;

private:
    DeleteTaskPage();
};

class DeletePreTaskPage : public DeleteRowPage {
public:
    static DeletePreTaskPage* create(var::Identity* identity);
    static void open(fabrication::EntryStart& starter, var::Identity* identity);

    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    PreTaskAlter row;

private:
    DeletePreTaskPage();
};
