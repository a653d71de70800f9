// The home page: the hub that a window holds while a user is signed in. In one document it shows
// who works against which data source and organisation, a quick student search, the data audits
// and the links to nearly every page of the program, grouped in captioned sections (Links.h); each
// link opens its page as a new child process of the home page.
//
// Every write asks the rights, the Policy, the report-to states and the built-in report catalogue
// again (the audits' counts in one database request); the page keeps only the retry flag and the
// student search between writes. The search
// record and the picker belong to the page (the picker exists only while the schema holds the
// search table). GUI thread only.
#pragma once

#include <memory>

#include "entries/EntryPage.h"

namespace com {
class Calendar;
}
namespace links {
class LinkWriter;
}
class AuditWriter;
class SearchAlter;
class StudentEntry;

class HomePage : public fabrication::EntryPage {
public:
    // A new home page, autoreleased.
    static HomePage* create();
    ~HomePage() override;

    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;
    // Leaving the picker with Enter searches; any other entry moves on.
    void advanceFrom(fabrication::Entry* after) override;
    // A student picked from the suggestions opens at once.
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;

    // The data audits in the order they run, each only while the policy asks for it: at most
    // thirteen of the writer's twenty.
    void addAudits(AuditWriter& writer);
    // The chosen student's view page, else the student search with the typed text; nothing
    // without the right to view students, whose picker is then disabled with "Go".
    void openStudent(qv::Link* link = nullptr);
    // A student opened from the picker: refused without the right to view students.
    void refuseStudentSearch();
    // One line of the Registers section: the kind's register, its not-sent list and its deferred
    // parchments (the kind's number, 0 certificate to 5 letter).
    void writeRegisterLinks(links::LinkWriter& linkWriter, fabrication::SectWriter& writer, int kind);
    // "Monthly {Trainer} Report - " with this month's and the next month's names as links.
    static void writeTrainerMonths(links::LinkWriter& linkWriter, fabrication::SectWriter& writer,
                                   const com::Calendar& today);

    bool retryPending() const { return _retry; }
    StudentEntry* studentPicker() const { return _picker.get(); }
    SearchAlter* search() const { return _search.get(); }

private:
    HomePage();
    void writeStatus(fabrication::SectWriter& writer);
    void writeStudentSearch(fabrication::SectWriter& writer);
    static bool mayViewStudents();
    void writeColumns(fabrication::SectWriter& writer);
    void follow(qv::Link* link);
    void backup(qv::Link* link);
    void showBuiltinReports(qv::Link* link);

    // The checks, constructed with the page as their owner and kept for the page's life.
    struct Audits;
    std::unique_ptr<Audits> _audits;
    bool _retry = true;
    std::unique_ptr<SearchAlter> _search;
    std::unique_ptr<StudentEntry> _picker;
};

// The pages of this module under their class names in PageFactories.
void registerHomePages();
