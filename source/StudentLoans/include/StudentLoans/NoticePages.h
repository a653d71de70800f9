// The notice pages of the VET student loan menu, on one frame: a course picker (and on the pages of
// notices issued a range of dates, "Issued"), "Search", and a grid of at most 100 rows a page that
// always shows its page line and record count.
//
// - "{VetFeeHelpCan|s} due to be Issued": the invoice notices whose census date has come (today as
//   the page was made) that no assistance notice answers yet, each adding its assistance notice;
// - "{VetFeeHelpCan|s} Issued": the assistance notices by the date of their event, with "Export all
//   to HEPCAT", which hands every notice the criteria select, in the grid's order and not only the
//   rows shown, to "ExportHepcatCanPage";
// - "{VetFeeHelpIn|s} due to be Issued": the unit-of-study enrolments that started (status other
//   than did not start) whose census date is less than 42 days away or past, on no invoice notice
//   yet, each adding an invoice notice to its enrolment;
// - "{VetFeeHelpIn|s} Issued": the invoice notices by the date of their event.
//
// The add links are greyed by the user's rights on events of their type, and the adds ask those
// rights again, since Enter and a double click on a row go round the link. Every row opens its
// enrolment ("View {Enrolment}").
//
// Pages are made autoreleased by create and own their records, entries, queries and grids as
// members. GUI thread only.
#pragma once

#include <memory>

#include "entries/DateEntries.h"
#include "entries/EntryPage.h"
#include "entries/ListGrid.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/SubQueryValue.h"

namespace notices {

// An enrolment with the course and the student the lists show.
class Enrolment : public fabrication::ReferValue {
public:
    Enrolment(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    CourseRefer course;
    StudentRefer student;
};

// A notice's event: its date and enrolment.
class Event : public fabrication::ReferValue {
public:
    Event(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    fabrication::DateValue date;
    Enrolment enrolment;
};

// The orders every notice list offers: by a date of its own, by student identifier, by name.
class NoticeSorts {
public:
    NoticeSorts(fabrication::Query& query, const char* dateCaption, fabrication::DateValue& date, bool newestFirst,
                StudentRefer& student);
    fabrication::Sort byDate, byIdentifier, byName;

private:
    fabrication::SortBy _date, _dateIdentifier;
    fabrication::SortBy _identifier, _identifierDate;
    fabrication::SortByNames _names;
    fabrication::SortBy _namesIdentifier, _namesDate;
};

// The invoice notices with their event.
class InvoiceNotices : public fabrication::Query {
public:
    // The assistance notices that answer the row.
    class Answers : public fabrication::SubQuery {
    public:
        explicit Answers(fabrication::ValueContainer& container);
    };

    // Issued notices are listed newest first, those due the oldest first.
    explicit InvoiceNotices(bool newestFirst);
    ~InvoiceNotices() override;

    fabrication::DateValue censusDate;
    Event event;
    Answers answers;
    NoticeSorts orders;
};

// The assistance notices with their event and the invoice notice each answers.
class AssistanceNotices : public fabrication::Query {
public:
    class Answered : public fabrication::ReferValue {
    public:
        explicit Answered(fabrication::ValueContainer& container);
        fabrication::DateValue censusDate;
    };

    AssistanceNotices();
    ~AssistanceNotices() override;

    Event event;
    Answered in;
    NoticeSorts orders;
};

// The unit-of-study enrolments with their enrolment and unit.
class Units : public fabrication::Query {
public:
    // The unit's rows on invoice notices: its unit-of-study events that an invoice notice line
    // extends.
    class Invoiced : public fabrication::SubQuery {
    public:
        class Lines : public fabrication::SubQuery {
        public:
            explicit Lines(fabrication::ValueContainer& container);
        };
        explicit Invoiced(fabrication::ValueContainer& container);
        Lines lines;
    };

    Units();
    ~Units() override;

    fabrication::DateValue censusDate;
    Enrolment enrolment;
    fabrication::ChoiceValue status;
    UnitOfStudyRefer unitOfStudy;
    Invoiced invoiced;
    NoticeSorts orders;
};

// The frame of the four pages.
class NoticeSearchPage : public fabrication::EntryPage {
public:
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void advanceFrom(fabrication::Entry* after) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;
    // Checks the entries and, when they pass, searches again.
    void searchClicked(qv::Link* link = nullptr);
    // The grid's conditions from the entries as they are now.
    void applyCriteria();

    SearchAlter search;
    CourseEntry courseEntry;
    // On the pages of notices issued alone.
    std::unique_ptr<fabrication::DateEntry> datesFromEntry, datesThruEntry;

protected:
    NoticeSearchPage(const char* title, bool issued);

    virtual fabrication::SimpleGridEntry& noticeGrid() = 0;
    virtual fabrication::Query& noticeQuery() = 0;
    virtual CourseRefer& noticeCourse() = 0;
    // The date the range of dates applies to.
    virtual fabrication::DateValue* issuedDate() { return nullptr; }
    virtual void addFixedConditions() {}
};

// A grid of one of the pages: "View {Enrolment}" opens the selected row's enrolment, and a grid of
// notices due adds the notice with its link, Enter and a double click.
template <class Q>
class NoticeGrid : public fabrication::ListGrid<Q> {
public:
    using Columns = typename fabrication::ListGrid<Q>::Columns;
    NoticeGrid(NoticeSearchPage& page, const char* itemName, Q& query, Columns columns, Enrolment& enrolment,
               framework::ModelOfChoiceItem* addsType = nullptr, const char* addText = "");

    void openRecord(var::Identity* identity) override;
    bool rowObject(com::Object*& out) override;
    void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                    int selectionState) override;
    void viewEnrolmentClicked(qv::Link* link = nullptr);
    // The new notice of the selected row; nothing without one or without the right.
    void addClicked(qv::Link* link = nullptr);

protected:
    // The selected row's enrolment, 0 for none.
    std::int32_t selectedEnrolment() const;
    virtual void addNotice(std::int32_t enrolment) {}

private:
    Enrolment& _enrolment;
    framework::ModelOfChoiceItem* _addsType;
    const char* _addText;
};

}  // namespace notices

class SearchVetFeeHelpCanDuePage : public notices::NoticeSearchPage {
public:
    static constexpr const char* Title = "{VetFeeHelpCan|s} due to be Issued";

    // Keyed by the invoice notice's event.
    class Grid : public notices::NoticeGrid<notices::InvoiceNotices> {
    public:
        Grid(SearchVetFeeHelpCanDuePage& page, notices::InvoiceNotices& query);
        std::int32_t rowIdentity() override;

    protected:
        void addNotice(std::int32_t enrolment) override;
    };

    // The name the VET student loan menu opens the page by.
    static constexpr const char* FactoryName = "SearchVetFeeHelpCanDuePage";

    static SearchVetFeeHelpCanDuePage* create();

    notices::InvoiceNotices notices;
    Grid grid;

protected:
    fabrication::SimpleGridEntry& noticeGrid() override { return grid; }
    fabrication::Query& noticeQuery() override { return notices; }
    CourseRefer& noticeCourse() override { return notices.event.enrolment.course; }
    void addFixedConditions() override;

private:
    SearchVetFeeHelpCanDuePage();
    com::Clock _today;
};

class SearchVetFeeHelpCansPage : public notices::NoticeSearchPage {
public:
    static constexpr const char* Title = "{VetFeeHelpCan|s} Issued";

    using Grid = notices::NoticeGrid<notices::AssistanceNotices>;

    // The name the VET student loan menu opens the page by.
    static constexpr const char* FactoryName = "SearchVetFeeHelpCansPage";

    static SearchVetFeeHelpCansPage* create();

    void writeActionMenu(fabrication::MenuWriter& writer) override;
    // Every notice the criteria select, in the grid's order, to the HEPCAT export.
    void exportClicked(qv::Link* link = nullptr);

    notices::AssistanceNotices notices;
    Grid grid;

protected:
    fabrication::SimpleGridEntry& noticeGrid() override { return grid; }
    fabrication::Query& noticeQuery() override { return notices; }
    CourseRefer& noticeCourse() override { return notices.event.enrolment.course; }
    fabrication::DateValue* issuedDate() override { return &notices.event.date; }

private:
    SearchVetFeeHelpCansPage();
};

class SearchVetFeeHelpInDuePage : public notices::NoticeSearchPage {
public:
    static constexpr const char* Title = "{VetFeeHelpIn|s} due to be Issued";
    // Days ahead of today: a census date before it is due.
    static constexpr int DaysAhead = 42;

    class Grid : public notices::NoticeGrid<notices::Units> {
    public:
        Grid(SearchVetFeeHelpInDuePage& page, notices::Units& query);

    protected:
        void addNotice(std::int32_t enrolment) override;
    };

    // The name the VET student loan menu opens the page by.
    static constexpr const char* FactoryName = "SearchVetFeeHelpInDuePage";

    static SearchVetFeeHelpInDuePage* create();

    notices::Units units;
    Grid grid;

protected:
    fabrication::SimpleGridEntry& noticeGrid() override { return grid; }
    fabrication::Query& noticeQuery() override { return units; }
    CourseRefer& noticeCourse() override { return units.enrolment.course; }
    void addFixedConditions() override;

private:
    SearchVetFeeHelpInDuePage();
    com::Clock _cutOff;
};

class SearchVetFeeHelpInsPage : public notices::NoticeSearchPage {
public:
    static constexpr const char* Title = "{VetFeeHelpIn|s} Issued";

    using Grid = notices::NoticeGrid<notices::InvoiceNotices>;

    // The name the VET student loan menu opens the page by.
    static constexpr const char* FactoryName = "SearchVetFeeHelpInsPage";

    static SearchVetFeeHelpInsPage* create();

    notices::InvoiceNotices notices;
    Grid grid;

protected:
    fabrication::SimpleGridEntry& noticeGrid() override { return grid; }
    fabrication::Query& noticeQuery() override { return notices; }
    CourseRefer& noticeCourse() override { return notices.event.enrolment.course; }
    fabrication::DateValue* issuedDate() override { return &notices.event.date; }

private:
    SearchVetFeeHelpInsPage();
};
