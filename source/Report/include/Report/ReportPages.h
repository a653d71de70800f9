// The pages of one user report and of the report lists.
//
// The view shows the report with the prompts of its current version and the grid of its versions,
// from which versions are added, made current, run, edited, deleted and their templates edited or
// opened; the editor changes the report's own fields and is the middle step of adding a report
// from a template file; the delete page removes the report with every version and prompt in one
// transaction. The lists are the run list of the home page, the management list and the report
// picker of other pages.
//
// A report is built in when a ReportBuiltin row refers to it: the catalogue keeps it current, so
// it is never deleted and its versions are never added, edited or deleted here. A report is only
// ever added with a type and a first version (the import, the editor, the version page in one
// process), so that every report added here can be run; a row without a type from elsewhere has
// its version and run links greyed. Links are greyed by the user's rights on the "report" entry
// and the report's own run permission; the actions that change rows ask again, since a greyed
// link can still be reached.
//
// The pages retain their identities and the import; records, queries, entries and grids are
// members. GUI thread only.
#pragma once

#include <cstdint>

#include "Report/ImportPage.h"
#include "ViewPage/ViewPage.h"
#include "entries/ChoiceEntries.h"
#include "entries/DeletePage.h"
#include "entries/EditPage.h"
#include "entries/SimpleGridEntry.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/ReportAlter.h"
#include "recordclasses/alter/ReportVersionAlter.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/LongValues.h"
#include "records/Query.h"
#include "records/RecordExtend.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/TimeValue.h"
#include "values/varVariable.h"

namespace qv {
class Link;
class Process;
}  // namespace qv

namespace reports {

// ---- One report ---------------------------------------------------------------------------------

class ViewReportPage : public ViewPage {
public:
    fabrication::Right pageRight() override;
    class ReportQuery : public ViewPage::ArchivedQuery {
    public:
        class BuiltinOf : public fabrication::ReverseValue {
        public:
            explicit BuiltinOf(fabrication::ValueContainer& report);
            fabrication::StringValue name;
        };
        class CurrentVersion : public fabrication::ReferValue {
        public:
            CurrentVersion(fabrication::ValueContainer& report, framework::ModelOfTableRefer* column);
            fabrication::TimeValue version;
        };

        ReportQuery();
        ~ReportQuery() override;

        BuiltinOf builtin;
        fabrication::BooleanValue bulkOnly;
        CurrentVersion current;
        fabrication::StringValue name;
        fabrication::ChoiceValue type;
    };

    class AskQuery : public fabrication::Query {
    public:
        AskQuery();
        ~AskQuery() override;
        fabrication::StringValue name;
        fabrication::StringValue type;
        fabrication::ReferValue report;
        // Template order: the order the version stored them in.
        fabrication::Sort inOrder;
    };

    class VersionGrid : public fabrication::SimpleGridEntry {
    public:
        class VersionQuery : public fabrication::Query {
        public:
            VersionQuery();
            fabrication::MemoValue comment;
            fabrication::ReferValue report;
            fabrication::TimeValue version;
            fabrication::Sort byVersion;

        private:
            fabrication::SortBy _versionTerm;
        };

        explicit VersionGrid(ViewReportPage& page);

        const fabrication::GridLinkRights& linkRights() override;
        void addRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        // Enter or a double click opens the version's template.
        void openRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;

        // The selected version's actions; nothing without exactly one row.
        void execute();
        void editTemplate();
        void openTemplate();
        // The selected version becomes the report's current one, in one transaction.
        void makeCurrent();

        std::int32_t currentVersion = 0;
        bool builtIn = false;
        VersionQuery query;
        CustomColumn currentColumn;

    private:
        std::int32_t selected() const;
        void executeClicked(qv::Link*) { execute(); }
        void editTemplateClicked(qv::Link*) { editTemplate(); }
        void openTemplateClicked(qv::Link*) { openTemplate(); }
        void makeCurrentClicked(qv::Link*) { makeCurrent(); }
        void templateEdited(qv::Page*, com::Object* answer, bool&);

        ViewReportPage& _page;
        fabrication::GridLinkRights _rights;
    };

    // Autoreleased; assertion "identity" without one.
    static ViewReportPage* create(var::Identity* viewed);

    ~ViewReportPage() override;
    void dealloc() override;
    com::Object* pageIdentity() override { return _identity; }
    void detail(com::String& out) override { out = _name; }
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    std::int32_t report() const { return _identity->identity(); }
    bool builtIn() const { return _builtIn; }
    // The kind of the report's templates, -1 for a report without a type.
    int kind() const;
    VersionGrid& versions() { return _versions; }

private:
    explicit ViewReportPage(var::Identity* viewed);
    void editClicked(qv::Link*);
    void deleteClicked(qv::Link*);

    com::String _name;
    com::Retained<var::Identity> _identity;
    bool _builtIn = false;
    framework::ModelOfChoiceItem* _type = nullptr;
    VersionGrid _versions;
};

class EditReportPage : public fabrication::EditPage {
public:
    // The report of the identity (0 adds one); autoreleased.
    static EditReportPage* create(var::Identity* identity);
    // The report of an adding process: the import's record, named and typed from its template,
    // saved with its first version by the next step. Assertion "import" without one.
    static EditReportPage* createForImport(var::Identity* identity, ImportReport* import);

    ~EditReportPage() override;
    void dealloc() override;
    void afterLoad() override;
    fabrication::LinkRule saveRule() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    bool foundExisting() override;
    // In an adding process nothing is saved here, so leaving asks nothing.
    void mayRevokeFore(bool& allow, qv::PageToBecomeFore* target) override;

    ReportAlter& report() { return _edited; }
    fabrication::StringEntry& nameEntry() { return _nameEntry; }
    ImportReport* import() const { return _import; }

private:
    EditReportPage(ImportReport* import);

    ReportAlter _own;
    ReportAlter& _edited;
    com::Retained<ImportReport> _import;
    fabrication::StringEntry _nameEntry;
    fabrication::BooleanEntry _bulkOnlyEntry;
};

class DeleteReportPage : public fabrication::DeletePage {
public:
    // Autoreleased.
    static DeleteReportPage* create(var::Identity* identity);

    ~DeleteReportPage() override;
    void dealloc() override;
    // Without the delete right on reports "Confirm Delete" is greyed, and a delete driven past it
    // is refused before anything runs.
    fabrication::LinkRule deleteRule() override;
    // Refuses a built-in report; no version stays current.
    void beforeDelete(odbc::Transaction& transaction) override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    ReportAlter& report() { return _report; }

private:
    DeleteReportPage();

    ReportAlter _report;
    ReportVersionAlter _version;
    fabrication::RecordDependant _versions;
};

// ---- The lists ----------------------------------------------------------------------------------

// The lists' common frame: the picker over the search's report, which filters the grid by what is
// typed or opens (or returns) the report picked, above the grid sorted by name.
class ReportListPage : public fabrication::EntryPage {
public:
    class ReportGridBase : public fabrication::SimpleGridEntry {
    public:
        class ReportQuery : public fabrication::Query {
        public:
            ReportQuery();
            fabrication::StringValue name;
            fabrication::ChoiceValue type;
            fabrication::ArchivedValue archived;
            ViewReportPage::ReportQuery::BuiltinOf builtin;
            fabrication::Sort byName;

        private:
            fabrication::SortBy _nameTerm;
        };

        explicit ReportGridBase(fabrication::EntryContainer& page);
        const fabrication::GridLinkRights& linkRights() override;

        // The run page of the selected report, when the user may run it.
        void execute();
        // The selected row's identity, 0 without exactly one.
        std::int32_t selected() const;
        // Each row is keyed beside its identity by whether it is built in.
        bool rowObject(com::Object*& out) override;
        bool selectedBuiltIn() const;
        // The "Execute {Report}" link.
        void writeExecuteLink(fabrication::MenuWriter& writer);
        // The process that adds a report of the kind with its first version; when it completes,
        // reportAdded gets the new identity.
        void addReport(int kind);
        virtual void reportAdded(std::int32_t identity) {}

        ReportQuery query;

    protected:
        void executeClicked(qv::Link*) { execute(); }
        void addCompleted(qv::Page*, com::Object* answer, bool&);

        fabrication::GridLinkRights _rights;
    };

    explicit ReportListPage(const com::String& title);
    void advanceFrom(fabrication::Entry* entry) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    ReportEntry& reportEntry() { return _reportEntry; }
    virtual ReportGridBase& grid() = 0;

protected:
    // A report picked in the picker.
    virtual void picked(std::int32_t identity) = 0;
    // Headings around the picker and the grid.
    virtual bool headed() const { return false; }
    void searchClicked(qv::Link*) { refresh(); }

    SearchAlter _search;
    ReportEntry _reportEntry;
};

class ViewReportsPage : public ReportListPage {
public:
    class ReportGrid : public ReportGridBase {
    public:
        explicit ReportGrid(ViewReportsPage& page);
        // A double click or Enter on a row runs the report as "Execute Report" does, asking the
        // right to run it first, refused in the link's words.
        void openRecord(var::Identity*) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
    };

    // Autoreleased.
    static ViewReportsPage* create();
    ReportGridBase& grid() override { return _grid; }

private:
    ViewReportsPage();
    void picked(std::int32_t identity) override;

    ReportGrid _grid;
};

class ManageReportsPage : public ReportListPage {
public:
    class ReportGrid : public ReportGridBase {
    public:
        explicit ReportGrid(ManageReportsPage& page);
        void addRecord(var::Identity*) override { addReport(1); }
        void addRecordOfKind(var::Identity* identity, com::Object* kind) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        void recordReturned(var::Identity*) override {}
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void reportAdded(std::int32_t identity) override;

        CustomColumn nameColumn;
        CustomColumn builtinColumn;
    };

    // Autoreleased.
    static ManageReportsPage* create();
    ReportGridBase& grid() override { return _grid; }

private:
    ManageReportsPage();
    void picked(std::int32_t identity) override;

    ReportGrid _grid;
};

class SelectReportPage : public ReportListPage {
public:
    class ReportGrid : public ReportGridBase {
    public:
        explicit ReportGrid(SelectReportPage& page);
        void addRecord(var::Identity*) override { addReport(1); }
        void reportAdded(std::int32_t identity) override;
        void recordReturned(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void openRecord(var::Identity* identity) override { selectRecord(identity); }
        // Assertion "identity" without one.
        void selectRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

    private:
        SelectReportPage& _page;
    };

    // The chosen report goes into the result; the entry's typed text, when given, is the first
    // search. Assertion "result" without one.
    static SelectReportPage* create(var::Identity* result, fabrication::ReferEntry* from, const com::String& pattern,
                                    bool keepTitle);

    ~SelectReportPage() override;
    void dealloc() override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void title(com::String& out) override;
    ReportGridBase& grid() override { return _grid; }

    const com::String& pattern() const { return _pattern; }
    // The identity into the result; the step completes.
    void choose(std::int32_t identity);

private:
    SelectReportPage(var::Identity* result, const com::String& pattern, bool keepTitle);
    void picked(std::int32_t identity) override { choose(identity); }
    bool headed() const override { return true; }
    void cancelClicked(qv::Link*) { previousStep(); }

    com::String _pattern;
    bool _keepTitle;
    com::Retained<var::Identity> _result;
    ReportGrid _grid;
};

// Registers the report pages by name: "ViewReportsPage" and "ManageReportsPage"; "SelectReportPage"
// (object: the result identity; text: the title pattern; a nonzero number keeps the title);
// "ViewReportPage" and "DeleteReportPage" (number: the report); "EditReportPage" (object: the
// identity holder, else the number: the report, 0 adds).
void registerReportListPages();

}  // namespace reports
