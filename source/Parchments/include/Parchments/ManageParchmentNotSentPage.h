// The parchments of a document kind not sent: the kind's events dated on or after its "not sent
// since" date (a plain kind's policy date, taken when the page is made; for a typed kind each
// type's own date, read by the query, a type without one never listed) that no `Sent` row names.
// An event not yet printed is listed without its number. From a row the user prints the event's
// parchment ("Print {}", the kind's print process; when it completes the page that records the
// sending opens for that enrolment and event) or records its sending directly ("Send {}"); a
// saved sending takes the event off the list at the next "Search".
//
// The school picker, its column and the school sorts are there only while schools are in use
// (the `school` policy as the page is made); without it the plain page has no "Search for"
// section. The links are greyed by the user's rights on events of the kind's type (on enrolments
// for the enrolment's), and ask them again when they run (e::AccessDenied).
//
// Pages are made autoreleased by their create functions and own their records, entries, queries and
// grids as members; the kind is shared and outlives them. GUI thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Events/EventPrinting.h"
#include "Parchments/ParchmentEventGrid.h"
#include "entries/EntryPage.h"
#include "entries/ListGrid.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

class ManageParchmentNotSentPage0 : public fabrication::EntryPage {
public:
    // The kind's events not sent, with their enrolment's student, course and school and the
    // parchment row of each.
    class Query0 : public fabrication::Query {
    public:
        explicit Query0(const Parchment& kind);
        ~Query0() override;

        fabrication::DateValue date;
        fabrication::ChoiceValue type;
        fabrication::ReferValue enrolment;
        StudentRefer student;
        CourseRefer course;
        SchoolRefer school;
        fabrication::ReverseValue sent;
        fabrication::ReverseValue parchment;
    };

    // The grids: "View", "Print {}" and "Send {}".
    template <class Q>
    class Grid0 : public ParchmentEventGrid<Q> {
    public:
        Grid0(ManageParchmentNotSentPage0& page, Q& query, typename fabrication::ListGrid<Q>::Columns columns)
            : ParchmentEventGrid<Q>(page, page.kind(), query, columns)
        {}

        // "Print {}": the kind's print process for the event.
        void recordAction(var::Identity* identity) override;
        // "Send {}": the page that records the sending of the event.
        void otherRecordAction(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        // When the print process completes with the (enrolment, event) pair: the sending page.
        virtual void printCompleted(qv::Page* page, com::Object* answer, bool& flag);

    private:
        void openSendingPage(std::int32_t enrolment, std::int32_t event);
    };

    const Parchment& kind() const { return _kind; }

    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void advanceFrom(fabrication::Entry* after) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    void searchClicked(qv::Link* link = nullptr);

    // The grid's conditions from the entries as they are now.
    void applyCriteria();
    // The search form's rows: the school picker while schools are in use.
    virtual void writeSearchForm(fabrication::FormWriter& form);
    virtual bool hasSearchForm() { return _schools; }
    // The kind's date condition.
    virtual void applyDateFilter() {}

    SearchAlter search;
    SchoolEntry schoolEntry;

protected:
    explicit ManageParchmentNotSentPage0(const Parchment& kind);

    bool schoolsInUse() const { return _schools; }
    virtual Query0& notSentQuery() = 0;
    virtual fabrication::SimpleGridEntry& gridEntry() = 0;
    virtual fabrication::Entry* lastEntry() { return &schoolEntry; }

private:
    const Parchment& _kind;
    bool _schools;
};

class ManageParchmentNotSentPage : public ManageParchmentNotSentPage0 {
public:
    class NotSent : public Query0 {
    public:
        NotSent(const Parchment& kind, bool schools);
        ~NotSent() override;

        fabrication::IdentifierValue number;
        // Newest first, then the number; the school's name first (while schools are in use); the
        // number alone; the school's name then the number.
        fabrication::Sort byDate;
        std::unique_ptr<fabrication::Sort> bySchoolThenDate;
        fabrication::Sort byNumber;
        std::unique_ptr<fabrication::Sort> bySchoolThenNumber;

    private:
        fabrication::SortBy _dateTerm, _dateNumberTerm;
        std::unique_ptr<fabrication::SortBy> _schoolDateTerms[3];
        fabrication::SortBy _numberTerm;
        std::unique_ptr<fabrication::SortBy> _schoolNumberTerms[2];
    };
    using Grid = Grid0<NotSent>;

    // A new page of the plain kind, listing from the day given (a day number), autoreleased; a
    // typed kind fails (e::Assertion).
    static ManageParchmentNotSentPage* create(const Parchment& kind, std::int32_t since);

    void applyDateFilter() override;

    NotSent query;
    Grid grid;

protected:
    ManageParchmentNotSentPage(const Parchment& kind, std::int32_t since);

    Query0& notSentQuery() override { return query; }
    fabrication::SimpleGridEntry& gridEntry() override { return grid; }

private:
    std::int32_t _since;
};

class ManageParchmentNotSentPageWithType : public ManageParchmentNotSentPage0 {
public:
    class NotSent : public Query0 {
    public:
        NotSent(const Parchment& kind, bool schools);
        ~NotSent() override;

        fabrication::ReferValue type;
        fabrication::StringValue typeName;
        fabrication::DateValue notSentSince;
        // Newest first; the school's name first (while schools are in use).
        fabrication::Sort byDate;
        std::unique_ptr<fabrication::Sort> bySchoolThenDate;

    private:
        fabrication::SortBy _dateTerm;
        std::unique_ptr<fabrication::SortBy> _schoolDateTerms[2];
    };
    using Grid = Grid0<NotSent>;

    // A new page of the typed kind, autoreleased; a plain kind fails (e::Assertion).
    static ManageParchmentNotSentPageWithType* create(const Parchment& kind);

    void writeSearchForm(fabrication::FormWriter& form) override;
    bool hasSearchForm() override { return true; }
    void applyDateFilter() override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;

private:
    // The type column's heading, the parchment's type field, and the columns that carry it.
    std::string _typeHeading;
    std::vector<fabrication::TableColumn<NotSent>> _columns;

public:
    NotSent query;
    // The search record's type of the kind and its name.
    fabrication::ReferValue& searchType;
    fabrication::StringValue& searchTypeName;
    fabrication::ReferEntryWithName typeEntry;
    Grid grid;

protected:
    explicit ManageParchmentNotSentPageWithType(const Parchment& kind);

    Query0& notSentQuery() override { return query; }
    fabrication::SimpleGridEntry& gridEntry() override { return grid; }
    fabrication::Entry* lastEntry() override { return &typeEntry; }
};
