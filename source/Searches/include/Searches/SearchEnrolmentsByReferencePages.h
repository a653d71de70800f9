// The enrolment searches by one referenced record or by the lack of one: by agent, with no agent,
// by enrolment status with a module enrolment status, by delivery method, by the subcontractor of
// their module enrolments, with no trainer, and by employment or placement. Each is the base
// search with a title, its own criteria or fixed lines on the form, and its own conditions after
// (or, for the agents, before) the base's.
//
// The status page and the delivery method page keep what they were made with for their whole
// life; the user cannot change it on the page. GUI thread only; each page owns its query and grid.
#pragma once

#include <cstdint>

#include "Searches/SearchEnrolmentsBasePage.h"
#include "entries/Entry.h"

namespace framework {
class ModelOfChoiceItem;
}

class SearchEnrolmentsByAgentPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsByAgentPage";
    static constexpr const char* Title = "Search {Enrolment|s} by {Agent}";

    class AgentRows : public Rows {
    public:
        AgentRows();
        AgentRefer agent;
    };

    class Grid : public BaseGrid {
    public:
        Grid(SearchEnrolmentsByAgentPage& page, AgentRows& query);
        // The base links, then "Export {Agent}".
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

        // Unticked when the grid is made; it only decides the workbook's agent column.
        qv::TickValue exportAgent;
    };

    // Autoreleased, on the active enrolments.
    static SearchEnrolmentsByAgentPage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsByAgentPage() override;

    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    void advanceFrom(fabrication::Entry* after) override;
    void writeCriteria(fabrication::FormWriter& form) override;
    void restrictQuery() override;
    // The chosen agent first; the agent column only while "Export {Agent}" is ticked.
    void writeExcelCriteria(fabrication::TableWriter& writer) override;
    unsigned columnOptions() const override;

    AgentEntry agentEntry;

private:
    SearchEnrolmentsByAgentPage();

    AgentRows _rows;
    Grid _grid;
};

class SearchEnrolmentsNoAgentPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsNoAgentPage";
    static constexpr const char* Title = "{Enrolment|s} with no {Agent} assigned";
    using Grid = BaseGrid;

    class AgentRows : public Rows {
    public:
        AgentRows();
        fabrication::ReferValue agent;
    };

    // Autoreleased, on the active enrolments.
    static SearchEnrolmentsNoAgentPage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsNoAgentPage() override;

    void writeCriteria(fabrication::FormWriter& form) override;
    void restrictQuery() override;
    void writeExcelCriteria(fabrication::TableWriter& writer) override;

private:
    SearchEnrolmentsNoAgentPage();

    AgentRows _rows;
    Grid _grid;
};

// The enrolments of one status with a module enrolment of one module status, as an analysis cell
// asks for them: the enrolment-is choice and its dates are neither shown nor applied.
class SearchEnrolmentsByStatusPage : public SearchEnrolmentsBasePage {
public:
    // By name: the text holds the names of the two items, the enrolment status first, a blank
    // between them.
    static constexpr const char* FactoryName = "SearchEnrolmentsByStatusPage";
    static constexpr const char* Title = "Search {Enrolment|s} by {Enrolment.status}";
    using Grid = BaseGrid;

    class StatusRows : public Rows {
    public:
        class Modules : public fabrication::SubQuery {
        public:
            explicit Modules(fabrication::ValueContainer& enrolments);
            fabrication::ChoiceValue status;
        };
        StatusRows();
        Modules modules;
    };

    // Both items are needed (assertions "status", "moduleStatus").
    static SearchEnrolmentsByStatusPage* create(const framework::ModelOfChoiceItem* status,
                                                const framework::ModelOfChoiceItem* moduleStatus);
    static void start(fabrication::EntryStart& from, const framework::ModelOfChoiceItem* status,
                      const framework::ModelOfChoiceItem* moduleStatus);
    ~SearchEnrolmentsByStatusPage() override;

    void writeCriteria(fabrication::FormWriter& form) override;
    void writeDateCriteria(fabrication::FormWriter&) override {}
    void restrictQuery() override;
    void restrictByDates() override {}
    // The two statuses first, and no enrolment-is row.
    void writeExcelCriteria(fabrication::TableWriter& writer) override;
    void writeExcelDateCriteria(fabrication::TableWriter&) override {}

private:
    SearchEnrolmentsByStatusPage(const framework::ModelOfChoiceItem* status,
                                 const framework::ModelOfChoiceItem* moduleStatus);

    const framework::ModelOfChoiceItem* _status;
    const framework::ModelOfChoiceItem* _moduleStatus;
    StatusRows _rows;
    Grid _grid;
};

// The enrolments of one default delivery method, or of none for 0.
class SearchEnrolmentsDeliveryMethodPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsDeliveryMethodPage";
    static constexpr const char* Title = "{Enrolment|s} using {DeliveryMethod}";
    using Grid = BaseGrid;

    class MethodRows : public Rows {
    public:
        MethodRows();
        fabrication::ReferValue deliveryMethod;
    };

    static SearchEnrolmentsDeliveryMethodPage* create(std::int32_t deliveryMethod);
    static void start(fabrication::EntryStart& start, std::int32_t deliveryMethod);
    ~SearchEnrolmentsDeliveryMethodPage() override;

    // The method's name (a method no longer there fails as a record not found), then the base.
    void writeCriteria(fabrication::FormWriter& form) override;
    void restrictQuery() override;

    std::int32_t deliveryMethod() const { return _deliveryMethod; }

private:
    explicit SearchEnrolmentsDeliveryMethodPage(std::int32_t deliveryMethod);

    std::int32_t _deliveryMethod;
    MethodRows _rows;
    Grid _grid;
};

// The enrolments with a module enrolment given to the chosen subcontractor, or to any; the last
// column counts those module enrolments.
class SearchEnrolmentsSubcontractorPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsSubcontractorPage";
    static constexpr const char* Title = "{Enrolment|s} with {Subcontractor}";

    class SubcontractedRows : public Rows {
    public:
        class Modules : public fabrication::SubQuery {
        public:
            explicit Modules(fabrication::ValueContainer& enrolments);
            fabrication::ReferValue subcontractor;
        };
        SubcontractedRows();
        Modules modules;
        fabrication::CountOf subcontracted;
    };

    class Grid : public BaseGrid {
    public:
        Grid(SearchEnrolmentsSubcontractorPage& page, SubcontractedRows& query);

    protected:
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;

    private:
        SubcontractedRows& _query;
        CustomColumn _modules;
    };

    static SearchEnrolmentsSubcontractorPage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsSubcontractorPage() override;

    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    void advanceFrom(fabrication::Entry* after) override;
    void writeCriteria(fabrication::FormWriter& form) override;
    void restrictQuery() override;
    // The chosen subcontractor first; the count of the modules last.
    void writeExcelCriteria(fabrication::TableWriter& writer) override;

    SubcontractorEntry subcontractorEntry;

private:
    SearchEnrolmentsSubcontractorPage();

    SubcontractedRows _rows;
    Grid _grid;
};

// The enrolments without a trainer: the trainer entry is not offered, and one chosen before is
// never applied.
class SearchEnrolmentsWithNoTrainerPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsWithNoTrainerPage";
    static constexpr const char* Title = "{Enrolment|s} with no {Trainer} assigned";
    using Grid = BaseGrid;

    static SearchEnrolmentsWithNoTrainerPage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsWithNoTrainerPage() override;

    void writeCriteria(fabrication::FormWriter& form) override;
    void writeTrainerCriterion(fabrication::FormWriter&) override {}
    void restrictByTrainer() override;
    void writeExcelTrainerCriterion(fabrication::TableWriter& writer) override;

private:
    SearchEnrolmentsWithNoTrainerPage();

    Rows _rows;
    Grid _grid;
};

// The enrolments with an employer as their placement, or as their employment: the employer
// criterion asks whether there is an employer at all.
class SearchEnrolmentsWithPlacementPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsWithPlacementPage";
    static constexpr const char* Title = "{Enrolment|s} with {Placement}";
    using Grid = BaseGrid;

    class PlacementRows : public Rows {
    public:
        PlacementRows();
        fabrication::BooleanValue employerIsPlacement;
    };

    // Autoreleased, on "Placement".
    static SearchEnrolmentsWithPlacementPage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsWithPlacementPage() override;

    void writeCriteria(fabrication::FormWriter& form) override;
    void restrictQuery() override;
    void writeExcelCriteria(fabrication::TableWriter& writer) override;

    fabrication::BooleanEntry employerIsPlacementEntry;

private:
    SearchEnrolmentsWithPlacementPage();

    PlacementRows _rows;
    Grid _grid;
};

// The page names of these searches; the delivery method's takes the method as its number, the
// status search the names of its two items as its text.
void registerSearchesByReferencePages();
