// The versions of a user report: the page that adds a version from an imported template (or edits
// the comment of an existing one) and the page that deletes a version with its prompts.
//
// A version is only ever added from a template: its compressed template and size come from the
// import, its prompts from the template's questions in template order, and in the same
// transaction the report (saved first when the adding process has not written it yet) is made to
// name the new version as current. Any failure rolls all of it back. Editing changes only the
// comment.
//
// The pages retain their identity objects and the import; records and entries are members. GUI
// thread only.
#pragma once

#include "Report/ImportPage.h"
#include "entries/DeletePage.h"
#include "entries/EditPage.h"
#include "entries/TextEntries.h"
#include "recordclasses/alter/ReportVersionAlter.h"
#include "values/varVariable.h"

namespace reports {

class EditReportVersionPage : public fabrication::EditPage {
public:
    // An existing version; autoreleased.
    static EditReportVersionPage* create(var::Identity* identity);
    // A new version of the report (whose identity may still be 0: the report of the import,
    // written with the version) from the import. Assertions "addToReport" and "import".
    static EditReportVersionPage* createAdding(var::Identity* identity, var::Identity* addToReport,
                                               ImportReport* import);
    ~EditReportVersionPage() override;
    void dealloc() override;

    void afterLoad() override;
    void afterStore() override;
    void afterSave(odbc::Transaction& transaction) override;
    void beforeSave(odbc::Transaction& transaction) override;
    // A version is part of its report: its save asks the report's right to add, or to edit.
    fabrication::LinkRule saveRule() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    ReportVersionAlter& version() { return _version; }
    fabrication::MemoEntry& commentEntry() { return _comment; }

    // The prompts of an analysed template, in template order, into the version's child list
    // (emptied first).
    static void setPrompts(ReportVersionAlter& version, framework::ReportBase* report);

protected:
    EditReportVersionPage();
    // What createAdding checks and keeps.
    void setAdding(var::Identity* addToReport, ImportReport* import);

private:
    ReportVersionAlter _version;
    com::Retained<var::Identity> _addToReport;
    com::Retained<ImportReport> _import;
    fabrication::MemoEntry _comment;
};

// A version is a part of its report: its delete asks the edit right on reports, as the versions
// grid does. Without it "Confirm Delete" is greyed and the delete refused (e::AccessDenied "Edit
// Report"), since the page may be drawn after the right went.
class DeleteReportVersionPage : public fabrication::DeletePage {
public:
    // Autoreleased.
    static DeleteReportVersionPage* create(var::Identity* identity);
    ~DeleteReportVersionPage() override;

    fabrication::LinkRule deleteRule() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    ReportVersionAlter& version() { return _version; }

private:
    DeleteReportVersionPage();

    ReportVersionAlter _version;
};

}  // namespace reports
