// The student pages that find students: the search, with "Only Active?" and the export of what
// it found as an address book; the picker that other pages run as a step to choose one student;
// and the plain list with every grid action.
//
// Each is a student search field (a StudentEntry in filter mode, over a Search record that is
// never stored) above a grid of students. Every build clears the grid's conditions and lets the
// field put its own: the student picked in it; else, for typed text, the students whose
// identifier contains the text or whose person has, for each typed word, a name word starting
// with it; else every student. Enter in the field refreshes the grid while no student is picked;
// on a picked student the search and the list open its view, the picker chooses it.
//
// The grids follow the signed-in user's rights on the "student" entry, and each action asks them
// again when it runs (e::AccessDenied). Pages are made autoreleased by their create functions and
// own their search record, field and grid as members; the picker retains the caller's holder.
// GUI thread only.
#pragma once

#include "Shared/SelectRowPage.h"
#include "entries/EntryPage.h"
#include "entries/GridLinkRights.h"
#include "entries/SimpleGridEntry.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"
#include "toolkit/qvTick.h"

namespace com {
class Stream;
}

namespace file {
class Path;
}

// The students with their identifier and person names, in two orders: by identifier, and by names
// then identifier. The first made is the default; the picker moves the names first.
class StudentListQuery : public fabrication::Query {
public:
    class Person : public PersonRefer {
    public:
        explicit Person(fabrication::ValueContainer& container);
        ~Person() override;
        fabrication::DateValue dob;
        fabrication::ChoiceValue gender;
    };

    StudentListQuery();
    ~StudentListQuery() override;

    fabrication::IdentifierValue identifier;
    Person person;
    fabrication::Sort byIdentifier;
    fabrication::Sort byName;

private:
    fabrication::SortBy _identifierTerm;
    fabrication::SortByNames _nameTerm;
    fabrication::SortBy _nameThenIdentifier;
};

class SearchStudentsPage : public fabrication::EntryPage {
public:
    class Grid : public fabrication::SimpleGridEntry {
    public:
        // The list's columns, with the person's e-mail and last change for the address book.
        class StudentQuery : public StudentListQuery {
        public:
            StudentQuery();
            ~StudentQuery() override;
            fabrication::StringValue email;
            fabrication::ModifiedValue modified;
        };

        explicit Grid(SearchStudentsPage& page);
        void viewRecord(var::Identity* identity) override;
        // View, "Sort by", "Show Archived?", then "Only Active?".
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        // Only students with an enrolment in "enrolled" or "training", when ticked.
        void restrictToActive();

        StudentQuery query;
        qv::TickValue onlyActive;

    private:
        void onlyActiveChanged(qv::Tick*) { goToPage(0); }

        fabrication::GridLinkRights _rights;
    };

    static SearchStudentsPage* create();
    // A text is put into the search field as typed.
    static SearchStudentsPage* createWithText(const com::String* typed);
    static void push(qv::Page* page);
    static void pushWithText(qv::Page* page, const com::String* typed);

    void advanceFrom(fabrication::Entry* entry) override;
    // "Search for", the field, "{Student|s}", the grid restricted as the field and the tick say.
    void writeBody(fabrication::SectWriter& writer) override;
    // "Search" and "Export as Address Book (vCard)".
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    // The cards of every row the grid selected at its last build (all its pages), in identifier
    // order, into a new file of a numbered temporary folder; the file's path in written. A failure
    // carries "Could not export the address book" and the file, and leaves no file behind.
    void writeAddressBook(file::Path& written);
    // The cards of every row the query selects as it stands, in its first order; the query closes
    // at the end.
    static void writeCards(Grid::StudentQuery& rows, com::Stream& out);

    StudentEntry& studentEntry() { return _studentEntry; }
    Grid& grid() { return _grid; }

private:
    SearchStudentsPage();
    void searchClicked(qv::Link*) { refresh(); }
    void exportClicked(qv::Link*);

    Grid _grid;
    SearchAlter _search;
    StudentEntry _studentEntry;
};

// The page every student picker opens: the caller's holder takes the student chosen.
class SelectStudentPage : public SelectRowPage {
public:
    class StudentGrid : public RowGrid {
    public:
        explicit StudentGrid(SelectStudentPage& page);
        void addRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        // The select link from the caller's pattern, then the standard links.
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        StudentListQuery query;

    private:
        SelectStudentPage& _page;
        fabrication::GridLinkRights _rights;
    };

    // The holder is required (assertion "holder"); a text is put into the field as typed. The
    // pattern titles the page and its select link, "{}" standing for the students; an empty one,
    // or the own-title flag, gives "Select {a Student}".
    static SelectStudentPage* create(var::Identity* holder, const com::String* typed, const com::String& pattern,
                                     bool useOwnTitle);

    void title(com::String& out) override;

    StudentEntry& picker() override { return _studentEntry; }
    StudentGrid& grid() override { return _grid; }
    const com::String& linkPattern() const { return _linkPattern; }

private:
    SelectStudentPage(var::Identity* holder, const com::String& pattern, bool useOwnTitle);

    com::String _linkPattern;
    bool _useOwnTitle;
    StudentEntry _studentEntry;
    StudentGrid _grid;
};

class ManageStudentsPage : public fabrication::EntryPage {
public:
    class StudentGrid : public fabrication::SimpleGridEntry {
    public:
        explicit StudentGrid(ManageStudentsPage& page);
        void addRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        const fabrication::GridLinkRights& linkRights() override;

        StudentListQuery query;

    private:
        fabrication::GridLinkRights _rights;
    };

    // A text is put into the search field as typed.
    static ManageStudentsPage* create(const com::String* typed);
    static void push(qv::Page* page);

    void advanceFrom(fabrication::Entry* entry) override;
    void writeBody(fabrication::SectWriter& writer) override;
    // "Search".
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    StudentEntry& studentEntry() { return _studentEntry; }
    StudentGrid& grid() { return _grid; }

private:
    ManageStudentsPage();
    void searchClicked(qv::Link*) { refresh(); }

    SearchAlter _search;
    StudentEntry _studentEntry;
    StudentGrid _grid;
};
