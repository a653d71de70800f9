// The register of event references: the numbered documents (certificate or licence forms taken
// from numbered books) issued against events, listed by type, issue period, number and module, one
// row for each pair of a module event and a reference of a listed event, and exported to an Excel
// workbook with the students' contact details.
//
// The criteria live in a search record that is never stored; the grid's conditions are made anew
// from the entries on every draw of the body and before every export, so what is listed is what
// the form shows. The grid and the workbook are one column table; the workbook holds students'
// birth dates, addresses, phones and e-mail, so its link follows the user's view right on students
// as well as the page's own right.
//
// The page owns its entries, query, grid and search record (members); it is made autoreleased by
// create() and registered with the page factories under its class name. GUI thread only.
#pragma once

#include "Shared/ListPage.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/ListGrid.h"
#include "entries/ReferOptionEntries.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

class ManageEventReferenceRegisterPage : public ListPage {
public:
    // The events listed: each with its module events (a row each, the event once with empty
    // module columns when it has none) and its references (likewise), so that a row is one pair;
    // with the student's contact details the workbook writes.
    class Register : public fabrication::Query {
    public:
        Register();
        ~Register() override;

        fabrication::DateValue date;
        fabrication::ReferValue enrolment;
        StudentRefer student;
        fabrication::DateValue dateOfBirth;
        fabrication::AddressValue residentialAddress;
        fabrication::StringValue homePhone;
        fabrication::StringValue workPhone;
        fabrication::StringValue mobile;
        fabrication::StringValue email;
        fabrication::ReverseValue moduleEvent;
        fabrication::ChoiceValue moduleEventType;
        fabrication::ReferValue moduleEnrolment;
        ModuleRefer module;
        fabrication::ReverseValue reference;
        fabrication::StringValue number;
        EventReferenceTypeRefer type;
        // Newest event first (then number, highest first); or by number, highest first.
        fabrication::Sort byDate;
        fabrication::Sort byNumber;

    private:
        fabrication::SortBy _dateTerm, _dateNumberTerm, _numberTerm;
    };

    class Grid : public fabrication::ListGrid<Register> {
    public:
        Grid(ManageEventReferenceRegisterPage& page, Register& query);

        void viewRecord(var::Identity* identity) override;
        std::int32_t rowIdentity() override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        // Opens the enrolment of the selected row, refused without the right to view enrolments.
        void viewEnrolmentClicked(qv::Link* link);
    };

    static constexpr const char* FactoryName = "ManageEventReferenceRegisterPage";

    // A new page, autoreleased.
    static ManageEventReferenceRegisterPage* create();
    // Starts the page in a new page process from the home page's link.
    static void open(fabrication::EntryStart& start);

    ManageEventReferenceRegisterPage();

    void advanceFrom(fabrication::Entry* after) override;
    // "Search for" above the form.
    void writeBody(fabrication::SectWriter& writer) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;

    // The grid's conditions from the entries as they are now.
    void applyCriteria();
    // The workbook: its title, the criteria set, the grid's rows in its sort with the students'
    // contact details. Its links ask the view right on students.
    void writeTo(fabrication::TableWriter& writer) override;
    // The workbook's title: the chosen type's "%s Register", else the page's.
    com::String workbookTitle() const;
    // The right the print and the workbook are written by, since they tell of students: viewing
    // students, refused in the link's name ("Print", "Export to Excel").
    static fabrication::Right exportRight();

    SearchAlter search;
    Register query;
    fabrication::ReferEntryAsOption typeEntry;
    fabrication::ChoiceEntry datesTypeEntry;
    fabrication::DateEntry datesFromEntry;
    fabrication::DateEntry datesThruEntry;
    fabrication::StringEntry numberEntry;
    ModuleEntry moduleEntry;
    Grid grid;

protected:
    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;
    fabrication::LinkRule writeRule(fabrication::TableWriter::Output document) override { return exportRight(); }

private:
    bool typeChosen() const { return search.eventReferenceType.identity() != 0; }
    bool moduleChosen() const { return search.module.identity() != 0; }
};
