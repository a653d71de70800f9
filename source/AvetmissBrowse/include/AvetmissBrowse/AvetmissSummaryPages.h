// The funding contract and outcome summaries of a collection: one row per group of training
// activities (by state funding source, purchasing contract and schedule; or by national and
// organisation outcome) in the collection's order, with its activity count, 100 rows a page.
// A row opens the activity list made for its group. The RAPT funding contracts likewise group the
// RAPT enrolments by program of study and intake.
#pragma once

#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPage.h"

namespace qv {
class Lay;
class Write;
}  // namespace qv

// What the summaries share. Group is AvetmissFunding, AvetmissOutcome or AvetmissRAPTFunding. GUI
// thread only.
template <class Group>
class AvetmissGroupsPage : public qv::Page {
public:
    static constexpr int RowsPerPage = 100;

    void dealloc() override;
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeGridMenu(qv::Grid* grid, bool hasFocus) override;
    // The selected row's group is selected again on the next build.
    void didRevokeFore() override;

    AvetmissCollection* collection() const { return _collection; }
    qv::Grid* grid() const { return _grid; }
    int pageIndex() const { return _pageIndex; }

    void goToPage(qv::Link* link);
    // The selected row's group's records, in a new process (nothing without a single row).
    void viewActivities();

protected:
    AvetmissGroupsPage(const char* title, AvetmissCollection* collection);

    static void checkCollection(const AvetmissCollection* collection);
    // The headings, the key cells of a group and its activity count.
    virtual std::vector<const char*> headings() const = 0;
    virtual std::vector<const com::String*> keys(const Group& group) const = 0;
    virtual int activities(const Group& group) const = 0;
    virtual int groupCount() const = 0;
    virtual qv::Page* activitiesOf(Group* group) = 0;
    // The grid menu's link to a group's records.
    virtual const char* viewCaption() const { return "View Training Activities"; }

private:
    void writePager(qv::Write* writer, qv::Lay* layout, int total, int columns);
    void viewClicked(qv::Link*) { viewActivities(); }
    void rowActivated(qv::Grid*) { viewActivities(); }

    com::Retained<AvetmissCollection> _collection;
    com::Retained<qv::Grid> _grid;
    Group* _remembered = nullptr;
    int _pageIndex = 0;
};

class AvetmissViewFundingsPage : public AvetmissGroupsPage<AvetmissFunding> {
public:
    // "Funding contracts"; autoreleased; e::Assertion "collection" without one.
    static AvetmissViewFundingsPage* create(AvetmissCollection* collection);

protected:
    std::vector<const char*> headings() const override;
    std::vector<const com::String*> keys(const AvetmissFunding& group) const override;
    int activities(const AvetmissFunding& group) const override { return group.activityCount; }
    int groupCount() const override { return collection()->fundingCount; }
    qv::Page* activitiesOf(AvetmissFunding* group) override;

private:
    explicit AvetmissViewFundingsPage(AvetmissCollection* collection);
};

class AvetmissViewOutcomesPage : public AvetmissGroupsPage<AvetmissOutcome> {
public:
    // "Outcomes"; autoreleased; e::Assertion "collection" without one.
    static AvetmissViewOutcomesPage* create(AvetmissCollection* collection);

protected:
    std::vector<const char*> headings() const override;
    std::vector<const com::String*> keys(const AvetmissOutcome& group) const override;
    int activities(const AvetmissOutcome& group) const override { return group.activityCount; }
    int groupCount() const override { return collection()->outcomeCount; }
    qv::Page* activitiesOf(AvetmissOutcome* group) override;

private:
    explicit AvetmissViewOutcomesPage(AvetmissCollection* collection);
};

class AvetmissViewRAPTFundingsPage : public AvetmissGroupsPage<AvetmissRAPTFunding> {
public:
    // "Funding Contracts"; autoreleased; e::Assertion "collection" without one.
    static AvetmissViewRAPTFundingsPage* create(AvetmissCollection* collection);

protected:
    std::vector<const char*> headings() const override;
    std::vector<const com::String*> keys(const AvetmissRAPTFunding& group) const override;
    int activities(const AvetmissRAPTFunding& group) const override { return group.enrolmentCount; }
    int groupCount() const override { return collection()->raptFundingCount; }
    qv::Page* activitiesOf(AvetmissRAPTFunding* group) override;
    const char* viewCaption() const override { return "View RAPT Enrolments"; }

private:
    explicit AvetmissViewRAPTFundingsPage(AvetmissCollection* collection);
};
