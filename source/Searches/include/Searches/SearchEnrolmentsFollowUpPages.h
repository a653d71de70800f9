// The searches that keep enrolments moving and linked: those whose student has not been in touch
// for a while, those that recommence or supersede an earlier enrolment, those that look as if they
// should have been marked so, and those in training that have stalled.
//
// A family, for the recommencement search, is every enrolment of the same student, reporting body
// and funding type code in the same course line (the same course, or courses linked by "based on"
// either way), the enrolment itself among them; a family of two or more in which the members
// without a recommencement link are other than one is listed whole. Empty values never compare
// equal, so an enrolment with no reporting body or funding type code finds no family, not even
// itself, and is listed: users rely on the list to find such enrolments.
//
// The dates the rules compare are worked out from the criteria and the day of each use, except
// the contact page's Days, which count from the day the page was made. GUI thread only; each page
// owns its query and grid.
#pragma once

#include <cstdint>

#include "Searches/SearchEnrolmentsBasePage.h"
#include "entries/Marker.h"
#include "entries/NumberEntries.h"
#include "records/ClassificationValue.h"
#include "records/ReverseValue.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace fabrication {
class EntryStart;
}

class SearchEnrolmentsDueForContactPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsDueForContactPage";
    static constexpr const char* Title = "{Enrolment|s} Due for Contact";

    class ContactRows : public Rows {
    public:
        // The enrolment's training and contact events.
        class Events : public fabrication::SubQuery {
        public:
            explicit Events(fabrication::ValueContainer& enrolments);
            fabrication::DateValue date;
            fabrication::ChoiceValue type;
        };
        ContactRows();
        // The latest contact.
        bool dueDate(com::Clock& due) override;

        Events events;
        fabrication::DateMaxOf latestContact;
    };

    class Grid : public BaseGrid {
    public:
        Grid(SearchEnrolmentsDueForContactPage& page, ContactRows& query);

        // The first sort: the latest contact, then the names and the identifier.
        fabrication::Sort byDue;

    private:
        fabrication::SortBy _due;
        fabrication::SortByNames _dueNames;
        fabrication::SortBy _dueIdentifier;
    };

    static SearchEnrolmentsDueForContactPage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsDueForContactPage() override;

    // Today moved back by the count of the unit: a contact before it is one too long ago.
    com::Clock referenceDate() const;
    const com::Calendar& today() const { return _today; }

    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    void advanceFrom(fabrication::Entry* after) override;
    void writeCriteria(fabrication::FormWriter& form) override;
    void restrictQuery() override;
    // "Due by:" and the reference date first; after the base's dates, "Days" (from the page's day
    // to the latest contact, negative for one past) and "Recent" (the latest contact).
    void writeExcelCriteria(fabrication::TableWriter& writer) override;

    fabrication::NumberEntry dueCountEntry;
    fabrication::ChoiceEntry dueTypeEntry;
    fabrication::Marker sinceMarker;

private:
    SearchEnrolmentsDueForContactPage();
    void writeSinceMarker(fabrication::Marker* marker, fabrication::MarkerWriter& writer);

    com::Calendar _today;
    ContactRows _rows;
    Grid _grid;
};

// The enrolments linked as recommencing another.
class SearchEnrolmentsRecommencePage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsRecommencePage";
    static constexpr const char* Title = "{Enrolment|s} that recommenced";

    // The enrolments with the link to another enrolment they are tested by.
    class LinkRows : public Rows {
    public:
        explicit LinkRows(framework::ModelOfTableRefer* column);
        fabrication::ReferValue link;
    };
    using Grid = BaseGrid;

    static SearchEnrolmentsRecommencePage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsRecommencePage() override;

    void writeCriteria(fabrication::FormWriter& form) override;
    void restrictQuery() override;

private:
    SearchEnrolmentsRecommencePage();

    LinkRows _rows;
    Grid _grid;
};

// The enrolments linked as superseding another.
class SearchEnrolmentsSupersedePage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsSupersedePage";
    static constexpr const char* Title = "{Enrolment|s} that superseded";

    using Grid = BaseGrid;

    static SearchEnrolmentsSupersedePage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsSupersedePage() override;

    void writeCriteria(fabrication::FormWriter& form) override;
    void restrictQuery() override;

private:
    SearchEnrolmentsSupersedePage();

    SearchEnrolmentsRecommencePage::LinkRows _rows;
    Grid _grid;
};

class SearchEnrolmentsRecommenceShouldPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsRecommenceShouldPage";
    static constexpr const char* Title = "{Enrolment|s} that should have recommenced";

    class FamilyRows : public Rows {
    public:
        // Every enrolment; the conditions make them the family of the outer one.
        class Family : public fabrication::SubQuery {
        public:
            class Course : public fabrication::ReferValue {
            public:
                explicit Course(fabrication::ValueContainer& container);
                fabrication::ReferValue basedOn;
            };
            class Funding : public fabrication::ReferValue {
            public:
                class Type : public fabrication::ReferValue {
                public:
                    explicit Type(fabrication::ValueContainer& container);
                    fabrication::ClassificationValue code;
                };
                explicit Funding(fabrication::ValueContainer& container);
                Type type;
            };
            explicit Family(FamilyRows& enrolments);
            // On MariaDB each enrolment's family fields are read once into a table that both
            // sides of a join read; elsewhere the grouped form of the sub-query.
            void writeDeferredJoin(fabrication::SqlSelect& select, odbc::Command& command,
                                   std::uint16_t& parameter) override;
            Course course;
            Funding funding;
            fabrication::DateValue enrolmentDate;
            fabrication::ReferValue reportTo;
            fabrication::ReferValue recommence;
            fabrication::ReferValue student;

        private:
            FamilyRows& _rows;
        };
        FamilyRows();

        fabrication::ReferValue courseBasedOn;
        Family family;
        fabrication::CountOf withCourse;
        fabrication::CountOfNull notRecommencing;
        fabrication::DateMaxOf latestEnrolment;
    };

    class Grid : public BaseGridNotSorted {
    public:
        Grid(SearchEnrolmentsRecommenceShouldPage& page, FamilyRows& query);

        // Newest family first, its members together.
        fabrication::Sort byEnrolmentDate;

    private:
        fabrication::SortBy _latest, _identifier, _own;
    };

    static SearchEnrolmentsRecommenceShouldPage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsRecommenceShouldPage() override;

    void writeCriteria(fabrication::FormWriter& form) override;
    void restrictQuery() override;

private:
    SearchEnrolmentsRecommenceShouldPage();

    FamilyRows _rows;
    Grid _grid;
};

// The enrolments in a course that supersedes the course of another enrolment of the same student,
// reporting body and funding type code (directly or through "based on"), linked neither as
// recommencing nor as superseding.
class SearchEnrolmentsSupersedeShouldPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsSupersedeShouldPage";
    static constexpr const char* Title = "{Enrolment|s} that should have superseded";

    class OthersRows : public Rows {
    public:
        // The courses that supersede a course: the course of each supersession row of it.
        class Superseding : public fabrication::ReverseValue {
        public:
            explicit Superseding(fabrication::ValueContainer& superseded);
            fabrication::ReferValue course;
        };
        class Others : public fabrication::SubQuery {
        public:
            class BasedOn : public fabrication::ReferValue {
            public:
                explicit BasedOn(fabrication::ValueContainer& course);
                Superseding supersededBy;
            };
            class Course : public fabrication::ReferValue {
            public:
                explicit Course(fabrication::ValueContainer& enrolment);
                BasedOn basedOn;
                Superseding supersededBy;
            };
            explicit Others(fabrication::ValueContainer& enrolments);
            Course course;
            SearchEnrolmentsRecommenceShouldPage::FamilyRows::Family::Funding funding;
            fabrication::DateValue enrolmentDate;
            fabrication::ReferValue reportTo;
            fabrication::ReferValue student;
        };
        OthersRows();

        fabrication::ReferValue courseBasedOn;
        fabrication::ReferValue recommence;
        fabrication::ReferValue supersede;
        Others others;
    };

    class Grid : public BaseGridNotSorted {
    public:
        Grid(SearchEnrolmentsSupersedeShouldPage& page, OthersRows& query);

        fabrication::Sort byEnrolmentDate;

    private:
        fabrication::SortBy _date, _identifier;
    };

    static SearchEnrolmentsSupersedeShouldPage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsSupersedeShouldPage() override;

    void writeCriteria(fabrication::FormWriter& form) override;
    void restrictQuery() override;

private:
    SearchEnrolmentsSupersedeShouldPage();

    OthersRows _rows;
    Grid _grid;
};

// The enrolments in training with no recent activity (or no assessment) since a number of months
// back from today, 99 when the number is emptied.
class SearchEnrolmentsThatHaveStalledPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsThatHaveStalledPage";
    static constexpr const char* Title = "Search {Enrolment|s} that have stalled";

    class StalledRows : public Rows {
    public:
        // The module events of a module event row of the enrolment's events.
        class ModuleEvents : public fabrication::ReverseValue {
        public:
            explicit ModuleEvents(fabrication::ValueContainer& events);
            fabrication::ChoiceValue type;
        };
        class Events : public fabrication::SubQuery {
        public:
            explicit Events(fabrication::ValueContainer& enrolments);
            fabrication::DateValue date;
            fabrication::ChoiceValue type;
            ModuleEvents moduleEvents;
        };
        StalledRows();
        Events events;
        fabrication::DateValue recentDate;
    };

    class Grid : public BaseGrid {
    public:
        Grid(SearchEnrolmentsThatHaveStalledPage& page, StalledRows& query);

        fabrication::Sort byRecentDate;

    private:
        fabrication::SortBy _recent;
        fabrication::SortByNames _recentNames;
        fabrication::SortBy _recentIdentifier;
    };

    static SearchEnrolmentsThatHaveStalledPage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsThatHaveStalledPage() override;

    // The months the form asks for, 99 when the entry is empty.
    std::int32_t months() const;
    // Today back by those months, the day clamped to the month.
    com::Clock cutOff() const;

    void advanceFrom(fabrication::Entry* after) override;
    void writeCriteria(fabrication::FormWriter& form) override;
    // In training, rather than the enrolment-is choice and its dates.
    void writeDateCriteria(fabrication::FormWriter& form) override;
    void restrictQuery() override;
    void restrictByDates() override {}
    // What stalled and for how long first; in training rather than the enrolment-is row; the
    // recent date after the base's dates.
    void writeExcelCriteria(fabrication::TableWriter& writer) override;
    void writeExcelDateCriteria(fabrication::TableWriter& writer) override;

    fabrication::BooleanEntry onlyAssessmentsEntry;
    fabrication::NumberEntry monthsEntry;

private:
    SearchEnrolmentsThatHaveStalledPage();

    StalledRows _rows;
    Grid _grid;
};

void registerSearchesFollowUpPages();
