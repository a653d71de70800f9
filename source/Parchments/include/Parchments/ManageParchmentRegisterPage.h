// The register of a document kind: the events that issued its parchments, newest first, narrowed
// by issue period or dates, course and, for a plain kind, whether the student has a unique student
// identifier and part of the parchment's number. The list is one column table written to the
// grid and to the workbook; a plain kind adds the workbook of the last five days' parchments for
// mail merge, with the students' addresses and phones. A parchment that may not be printed (one of
// a kind the policy numbers, without its number: Parchment::refusalToPrint) is left out of the mail
// merge, and the page says which and why once the workbook is written.
//
// The criteria live in a search record that is never stored; the grid's conditions are made anew
// from the entries on every draw of the body and before every export. The number searched for is
// bound as a parameter and matched as written (its "%" and "_" match only themselves). The links
// that open a row ask the user's rights again when they run.
//
// Pages are made autoreleased by their create functions and own their records, entries, queries and
// grids as members; the kind is shared and outlives them. GUI thread only.
#pragma once

#include <string>
#include <vector>

#include "Events/EventPrinting.h"
#include "Parchments/ParchmentEventGrid.h"
#include "Shared/ListPage.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/ListGrid.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/IdentifierValue.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

class ManageParchmentRegisterPage0 : public ListPage {
public:
    // What every register lists: the kind's events with their enrolment's student and course and
    // the parchment row of each (an event not yet printed has none).
    class Query0 : public fabrication::Query {
    public:
        explicit Query0(const Parchment& kind);
        ~Query0() override;

        fabrication::DateValue date;
        fabrication::ChoiceValue type;
        fabrication::ReferValue enrolment;
        StudentRefer student;
        CourseRefer course;
        fabrication::ReverseValue parchment;
    };

    // The grid of a register over its query.
    template <class Q>
    class Grid0 : public ParchmentEventGrid<Q> {
    public:
        Grid0(ManageParchmentRegisterPage0& page, Q& query, typename fabrication::ListGrid<Q>::Columns columns)
            : ParchmentEventGrid<Q>(page, page.kind(), query, columns)
        {}

        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        // Opens the enrolment of the selected row.
        virtual void viewEnrolment(qv::Link* link = nullptr);
    };

    const Parchment& kind() const { return _kind; }

    void advanceFrom(fabrication::Entry* after) override;
    // "Search for" above the form.
    void writeBody(fabrication::SectWriter& writer) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;

    // The grid's conditions from the entries as they are now.
    void applyCriteria();
    // The workbook: the title, the criteria set, every row of the grid's query in its sort.
    void writeTo(fabrication::TableWriter& writer) override;

    SearchAlter search;
    fabrication::ChoiceEntry datesTypeEntry;
    fabrication::DateEntry datesFromEntry;
    fabrication::DateEntry datesThruEntry;
    CourseEntry courseEntry;

protected:
    explicit ManageParchmentRegisterPage0(const Parchment& kind);

    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;

    // The query the grid lists, and the kind's own conditions on it.
    virtual Query0& registerQuery() = 0;
    virtual void applyExtraFilter() = 0;
    // The kind's rows above the period, its lines in the workbook's head.
    virtual void writeSearchFields(fabrication::FormWriter& form) = 0;
    virtual void writeExportFilters(fabrication::TableWriter& writer) = 0;
    // The grid's rows written in its sort.
    virtual void writeRows(fabrication::TableWriter& writer) = 0;
    virtual fabrication::SimpleGridEntry& gridEntry() = 0;
    // Whether accepting the entry searches.
    virtual bool searchesOnAdvance(fabrication::Entry* entry) { return false; }

private:
    const Parchment& _kind;
};

// The register of a plain kind: the number and the USI columns, the number and "USI?" criteria,
// and the mail-merge workbook.
class ManageParchmentRegisterPage : public ManageParchmentRegisterPage0 {
public:
    class Register : public Query0 {
    public:
        explicit Register(const Parchment& kind);
        ~Register() override;

        fabrication::IdentifierValue number;
        fabrication::ReverseValue usiRow;
        fabrication::StringValue usi;
        // Newest first, then the number, highest first; or the number, highest first.
        fabrication::Sort byDate;
        fabrication::Sort byNumber;

    private:
        fabrication::SortBy _dateTerm, _dateNumberTerm, _numberTerm;
    };

    // The events of the kind entered over the last five days, with the students' birth dates,
    // addresses and phones.
    class MailMerge : public fabrication::Query {
    public:
        explicit MailMerge(const Parchment& kind);
        ~MailMerge() override;

        fabrication::DateValue date;
        fabrication::ChoiceValue type;
        fabrication::CreatedValue created;
        fabrication::ReverseValue parchment;
        fabrication::IdentifierValue number;
        fabrication::ReferValue enrolment;
        CourseRefer course;
        StudentRefer student;
        fabrication::DateValue dateOfBirth;
        fabrication::AddressValue postalAddress;
        fabrication::AddressValue residentialAddress;
        fabrication::StringValue homePhone;
        fabrication::StringValue mobile;
        fabrication::StringValue workPhone;
        fabrication::Sort byEntered;

    private:
        fabrication::SortBy _createdTerm, _numberTerm;
    };

    using Grid = Grid0<Register>;

    // A new page of the plain kind, autoreleased; a typed kind fails (e::Assertion).
    static ManageParchmentRegisterPage* create(const Parchment& kind);

    void writeActionMenu(fabrication::MenuWriter& writer) override;
    // The mail-merge workbook written into a new file of the temporary folders; its path, and the
    // parchments left out of it (the student of each), under the reason. The search form plays no
    // part.
    void writeMailMerge(file::Path& written, com::String& why, std::vector<com::String>& leftOut);
    void mailMergeClicked(qv::Link* link = nullptr);

    Register query;
    fabrication::BooleanEntry usiEntry;
    fabrication::StringEntry numberEntry;
    Grid grid;

protected:
    explicit ManageParchmentRegisterPage(const Parchment& kind);

    Query0& registerQuery() override { return query; }
    void applyExtraFilter() override;
    void writeSearchFields(fabrication::FormWriter& form) override;
    void writeExportFilters(fabrication::TableWriter& writer) override;
    void writeRows(fabrication::TableWriter& writer) override;
    fabrication::SimpleGridEntry& gridEntry() override { return grid; }
    bool searchesOnAdvance(fabrication::Entry* entry) override { return entry == &usiEntry || entry == &numberEntry; }
};

// The register of a typed kind (letters): the type column, and the type picker, whose chosen type
// the workbook names in its head instead of writing its column.
class ManageParchmentRegisterPageWithType : public ManageParchmentRegisterPage0 {
public:
    class Register : public Query0 {
    public:
        explicit Register(const Parchment& kind);
        ~Register() override;

        fabrication::ReferValue type;
        fabrication::StringValue typeName;
        // Newest first.
        fabrication::Sort byDate;

    private:
        fabrication::SortBy _dateTerm;
    };

    using Grid = Grid0<Register>;

    // A new page of the typed kind, autoreleased; a plain kind fails (e::Assertion).
    static ManageParchmentRegisterPageWithType* create(const Parchment& kind);

    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;

private:
    // The type column's headings, of the kind's tables: the parchment's type field on the screen,
    // the kind in the workbook; and the columns that carry them.
    std::string _typeHeading, _kindHeading;
    std::vector<fabrication::TableColumn<Register>> _columns;

public:
    Register query;
    // The search record's type of the kind and its name.
    fabrication::ReferValue& searchType;
    fabrication::StringValue& searchTypeName;
    fabrication::ReferEntryWithName typeEntry;
    Grid grid;

protected:
    explicit ManageParchmentRegisterPageWithType(const Parchment& kind);

    Query0& registerQuery() override { return query; }
    void applyExtraFilter() override;
    void writeSearchFields(fabrication::FormWriter& form) override;
    void writeExportFilters(fabrication::TableWriter& writer) override;
    void writeRows(fabrication::TableWriter& writer) override;
    fabrication::SimpleGridEntry& gridEntry() override { return grid; }
    bool searchesOnAdvance(fabrication::Entry* entry) override { return entry == &typeEntry; }

private:
    bool typeChosen() const { return searchType.identity() != 0; }
};
