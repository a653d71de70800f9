// The base of the enrolment searches: criteria above ("Search for"), the matching enrolments in a
// grid below, and the action menu. A search page changes the base only through the virtual
// operations below (it adds criteria, conditions and grid columns, or changes its title) and by
// handing its workbook columns, rows of a column table, as it is made (addColumns).
//
// The criteria live in a search record that is never stored. Every build of the page clears the
// grid's conditions and sets them again from the criteria on the screen (restrictQuery), every
// date a bound parameter, so the grid always shows what the form asks for.
//
// The pickers are other modules' pages, found by name: without a registered one an entry searches
// as the user types. The funding types are those of a chosen reporting body: with none chosen the
// entry has no picker.
//
// The page owns its entries and search record; the grid and its query belong to the derived page,
// which hands the grid over as it is made. GUI thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Shared/ListPage.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/ListGrid.h"
#include "io/filePath.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "records/TableWriter.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvTick.h"

namespace qv {
class Link;
}

class SearchEnrolmentsBasePage : public ListPage {
public:
    // The enrolments with what the grid, the conditions and the sorts read of them.
    class Rows : public fabrication::Query {
    public:
        // The module enrolments of the enrolment not yet started, or not yet ended.
        class OpenModules : public fabrication::SubQuery {
        public:
            explicit OpenModules(fabrication::ValueContainer& enrolments);
            fabrication::DateValue actualStartDate;
            fabrication::DateValue actualEndDate;
            fabrication::DateValue proposedStartDate;
            fabrication::DateValue proposedEndDate;
        };
        class Employer : public EmployerRefer {
        public:
            explicit Employer(fabrication::ValueContainer& container);
            fabrication::ReferValue group;
        };
        class Student : public StudentRefer {
        public:
            explicit Student(fabrication::ValueContainer& container);
            fabrication::ReferValue currentEmployer;
            // The person's: the SMS column and the students a text message can reach.
            fabrication::StringValue mobile;
        };

        Rows();
        ~Rows() override;

        // The day the grid's due column shows for the current row, false for none: a due
        // search's due date, the contact search's latest contact. The base shows none.
        virtual bool dueDate(com::Clock& due);

        OpenModules notStarted;
        OpenModules notEnded;
        fabrication::DateMinOf firstOpenStart;
        fabrication::DateMaxOf lastOpenEnd;
        fabrication::DateValue commencementDate;
        fabrication::DateValue completionDate;
        CourseRefer course;
        DeliveryLocationRefer deliveryLocation;
        FundingRefer funding;
        Employer employer;
        fabrication::DateValue enrolmentDate;
        IntakeRefer intake;
        fabrication::DateValue proposedCommencementDate;
        fabrication::DateValue proposedCompletionDate;
        fabrication::DateValue proposedResumeDate;
        fabrication::ReferValue reportTo;
        SchoolRefer school;
        fabrication::ChoiceValue status;
        Student student;
        fabrication::DateValue suspendedDate;
        TrainerRefer trainer;
        fabrication::BooleanValue vetInSchools;
        // Set by the page before the grid is written: the enrolment-is choice is suspended or due
        // to resume, and the start and finish columns show the suspension's dates.
        bool suspensionView = false;
        // The day number a due or contact search counts a row's days from (the day the page was
        // made), set by the page before its workbook is written.
        std::int32_t countFrom = 0;
        // The values only a workbook's columns read, on the query for one writing and gone with
        // it: null otherwise.
        struct Writing;
        Writing* writing = nullptr;
    };

    // The grid over the enrolments, without sort orders: a derived grid gives its own.
    class BaseGridNotSorted : public fabrication::ListGrid<Rows> {
    public:
        BaseGridNotSorted(SearchEnrolmentsBasePage& page, Rows& query);

        void addRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        // The row's student.
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        void viewStudentClicked(qv::Link* link = nullptr);
        void showEmployerChanged(qv::Tick* tick = nullptr);
        // "Print {Enrolment}" and its "PDF": the reports of one enrolment, bulk-only ones left out,
        // for the one row selected; what a chosen one runs.
        void printEnrolment(qv::Link* sender, bool pdf);
        void printEnrolmentChosen(int version, com::Object* context);
        void printEnrolmentClicked(qv::Link* link) { printEnrolment(link, false); }
        void pdfEnrolmentClicked(qv::Link* link) { printEnrolment(link, true); }
        void pdfEnrolmentChosen(int version, com::Object* context);
        // The start and finish columns of the view the page is in.
        void showSuspensionView(bool suspension);
        // The due column, which the base hides, shown under "Due", or under "Recent" for a latest
        // date rather than one falling due.
        void showDueColumn(bool recent = false);

        // Unticked whenever the grid is made; all but "Show {Employer}" change only the next export.
        qv::TickValue exportDeliveryLocation, exportEmploymentStatus, showEmployer, exportFundingType, exportIntake,
            exportSms, exportTrainer;

    protected:
        SearchEnrolmentsBasePage& page() const { return _page; }

    private:
        SearchEnrolmentsBasePage& _page;
        fabrication::GridLinkRights _rights;
    };

    // The same grid in the four sorts of the searches.
    class BaseGrid : public BaseGridNotSorted {
    public:
        BaseGrid(SearchEnrolmentsBasePage& page, Rows& query);

        fabrication::Sort byIdentifier, byName, byCommencementDate, byCompletionDate;

    private:
        fabrication::SortBy _identifier, _identifierCommencement;
        fabrication::SortByNames _names;
        fabrication::SortBy _namesIdentifier, _namesCommencement;
        fabrication::SortByCoalesce3 _commencement;
        fabrication::SortByNames _commencementNames;
        fabrication::SortBy _commencementIdentifier;
        fabrication::SortByCoalesce2 _completion;
        fabrication::SortByNames _completionNames;
        fabrication::SortBy _completionIdentifier;
    };

    ~SearchEnrolmentsBasePage() override;

    // "Current Employer?" no, "Employer Is?" yes, the organisation's only reporting body, and
    // "all" for an empty enrolment-is choice: every search's factory calls it.
    void setDefaultCriteria();

    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;
    void advanceFrom(fabrication::Entry* after) override;

    // The form's rows; a derived page usually writes a form of its own out of the parts.
    void writeCriteria(fabrication::FormWriter& form) override;
    virtual void writeReportToCriterion(fabrication::FormWriter& form);
    virtual void writeDateCriteria(fabrication::FormWriter& form);
    virtual void writeTrainerCriterion(fabrication::FormWriter& form);
    virtual void writeVetInSchoolsCriterion(fabrication::FormWriter& form);

    // The grid's conditions from every criterion; a derived page adds its own after the base's.
    virtual void restrictQuery();
    virtual void restrictByDates();
    virtual void restrictByTrainer();
    virtual void restrictByVetInSchools();

    // Checks the criteria entries; when they pass, the page is written again and searched.
    void search();
    // The identities of every enrolment the grid's query selects now, in the grid's sort, without
    // paging.
    void collectIdentities(std::vector<std::int32_t>& identities);

    // No document of the list page's own: the searches' exports are links of their own.
    void writeTo(fabrication::TableWriter&) override {}

    // ---- The exports and the actions on every found enrolment ----------------------------------
    using Column = fabrication::TableColumn<Rows>;
    // The options of the enrolments workbook's columns: the grid's ticks, the suspension view and
    // the two workbooks' extra columns. A page's own columns take their bits from PageOption up.
    static constexpr unsigned DeliveryLocationOption = 1, EmployerOption = 2, FundingTypeOption = 4, TrainerOption = 8,
                              IntakeOption = 16, SmsOption = 32, EmploymentStatusOption = 64,
                              ContactDetailsOption = 128, SuspensionOption = 256, PageOption = 1u << 16;
    // Where a page's own workbook columns stand among the base's.
    enum class Place { First, Dates, Last };

    void writeActionMenu(fabrication::MenuWriter& writer) override;
    // The links of the three workbooks, each written and handed to the desktop.
    void exportEnrolmentsClicked(qv::Link* link = nullptr);
    void exportWithContactDetailsClicked(qv::Link* link = nullptr);
    void exportContactDetailsClicked(qv::Link* link = nullptr);
    void printAllClicked(qv::Link* link) { printAll(link, false); }
    void pdfAllClicked(qv::Link* link) { printAll(link, true); }

    // The found enrolments as a workbook in the grid's sort, under the title, the criteria and
    // today, with the contact columns or (when ticked) the employment status, and their count; or
    // their contact details alone in the query's first sort. Into a new file of the temporary
    // folders named after the title; nothing is written past a full sheet.
    void exportToExcel(file::Path& written, bool withContactDetails);
    void exportContactDetails(file::Path& written);

    // The criteria block; its enrolment-is and dates row; its trainer row.
    virtual void writeExcelCriteria(fabrication::TableWriter& writer);
    virtual void writeExcelDateCriteria(fabrication::TableWriter& writer);
    virtual void writeExcelTrainerCriterion(fabrication::TableWriter& writer);
    // The enrolments workbook's columns in order, every one, the options choosing among them: the
    // page's first, the student's identifier, names and status, the dates (the base's, then the
    // page's), the course, the ticked ones, the page's last, the employment status and the contact
    // details.
    std::vector<Column> workbookColumns() const;
    // The dates alone, the base's then the page's; the base's.
    std::vector<Column> dateColumns() const;
    static std::span<const Column> baseDateColumns();
    // The options of a writing now: the ticks and the view, and the contact details or (when
    // ticked) the employment status.
    unsigned workbookOptions(bool withContactDetails) const;

    // The found enrolments whose student has an e-mail address, or a mobile number.
    void collectIdentitiesWithEmail(std::vector<std::int32_t>& identities);
    void collectIdentitiesWithMobile(std::vector<std::int32_t>& identities);

    // The pop-ups of the reports for every found enrolment at the link, and what a chosen one
    // runs: a print of them all (or its PDF), or a message to each student that can take one.
    void printAll(qv::Link* sender, bool pdf);
    void sendAllEmail(qv::Link* sender);
    void sendAllSms(qv::Link* sender);
    void printAllChosen(int version, com::Object* context);
    void pdfAllChosen(int version, com::Object* context);
    void emailAllChosen(int version, com::Object* context);
    void smsAllChosen(int version, com::Object* context);

    bool employerIsMode() const { return _employerIsMode; }
    // The enrolment-is choice is suspended or due to resume.
    bool suspensionView() const;
    BaseGridNotSorted& grid() const { return _grid; }
    Rows& rows() const { return _grid.list(); }

    SearchAlter searchRecord;
    CourseEntry courseEntry;
    IntakeEntry intakeEntry;
    IntakeGroupEntry intakeGroupEntry;
    ReportToEntry reportToEntry;
    FundingTypeEntry fundingTypeEntry;
    fabrication::ChoiceEntry enrolmentIsEntry;
    fabrication::DateEntry datesFromEntry;
    fabrication::DateEntry datesThruEntry;
    EmployerEntry employerEntry;
    fabrication::BooleanEntry employerCurrentEntry;
    EmployerGroupEntry employerGroupEntry;
    fabrication::BooleanEntry employerIsEntry;
    DeliveryLocationEntry deliveryLocationEntry;
    fabrication::BooleanEntry vetInSchoolsEntry;
    SchoolEntry schoolEntry;
    TrainerEntry trainerEntry;

protected:
    // The grid is the derived page's member, made before the base is: only its address is kept.
    SearchEnrolmentsBasePage(BaseGridNotSorted& grid, const com::String& title, bool employerIsMode = false);

    void writeIntroduction(fabrication::SectWriter& writer) override;
    void writeList(fabrication::SectWriter& writer) override;

    // The options of the ticks and the view now; a page whose own columns have options adds its.
    virtual unsigned columnOptions() const;
    // The page's own workbook columns, after those handed before at the place: its constructor
    // hands them. Each cell reads the page's rows, the query the page made.
    void addColumns(Place place, std::span<const Column> columns);

    static bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }
    // The registered picker of the name for a criterion's entry, handed the entry's answer, the
    // number (the chosen row, or the identity that restricts the picker) and the title pattern,
    // else the entry's text; null when none is registered.
    static qv::Page* registeredPicker(const char* name, fabrication::ReferEntry& entry, std::int32_t number,
                                      const char* pattern);

private:
    // The employer and "Current Employer?" follow the group: greyed while one is chosen.
    void followEmployerGroup(bool enable);
    // The grid's conditions from the criteria as the form shows them now, for an action that
    // runs the query without writing the page first.
    void restrictNow();
    // The enrolments the query selects in the sort, those whose student's value is null left out
    // when a value is given.
    void collect(std::vector<std::int32_t>& identities, fabrication::Sort* sort, fabrication::Value* required);
    // Every found enrolment through the report chosen for the kind of its pop-up.
    void sendAll(qv::Link* sender, framework::ModelOfChoiceItem* type, const qv::Elect::Action& chosen);

    BaseGridNotSorted& _grid;
    bool _employerIsMode;
    std::vector<Column> _first, _dates, _last;
};
