// The rules that choose the reports printing a document kind's parchments: the list of one kind's
// rules, its editor and its delete page, each in a plain form and in a form with the type of a kind
// that has a type table (letters and their letter types), chosen by `Parchment::hasTypeTable`. The
// pages take the kind and never name one.
//
// A rule's conditions (reporting body, brand, course, traineeship or apprenticeship, disclosure)
// are each optional: an empty one admits every event and shows "Any" in the list. The brand
// appears only while the `brand` policy is on; a brand stored before it was turned off stays
// stored. Nothing requires a condition: a rule without any applies to every event of its kind.
//
// The kind's rule table is a reference family (`Shared/RowFamily.h`) whose rights are the user's
// on the kind's `Entry_rule` item: the grid's links are greyed by them, and an add, an edit or a
// delete asks them again when it runs (e::AccessDenied, nothing written). A rule has no view page:
// opening a row starts nothing.
//
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; the kind is shared and outlives them. GUI thread only.
#pragma once

#include <memory>

#include "Events/EventPrinting.h"
#include "Shared/RowFamily.h"
#include "entries/ChoiceEntries.h"
#include "pickers/Pickers.h"
#include "records/Query.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"

// The rule table of a kind as a family: the captions of its table ("{CertificateRule|s}"), the
// rights of its `Entry_rule` item, and its edit and delete pages in the form the kind takes.
class ParchmentRuleFamily : public RowFamily {
public:
    // The family of the kind, one for each kind, kept for the program's life.
    static const ParchmentRuleFamily& of(const Parchment& kind);

    const Parchment& kind() const { return _kind; }
    const char* table() const override;
    const PermissionEntry& rights() const override;
    fabrication::GridLinkRights linkRights() const override;
    void startAdd(fabrication::EntryStart& starter, var::Identity* identity) const override;
    void startEdit(fabrication::EntryStart& starter, var::Identity* identity) const override;
    void startDelete(fabrication::EntryStart& starter, var::Identity* identity) const override;
    void startDeleteFromPage(fabrication::EntryStart& starter, var::Identity* identity) const override;
    // A rule has no view page.
    void startView(fabrication::EntryStart&, var::Identity*) const override {}

    explicit ParchmentRuleFamily(const Parchment& kind) : _kind(kind) {}

private:
    const Parchment& _kind;
};

// The values of a rule over the kind's rule table, with what the pages show of its references: the
// record the editor and the delete page load, and the query the list selects.
template <class Base>
class ParchmentRuleValues : public Base {
public:
    explicit ParchmentRuleValues(const Parchment& kind)
        : Base(kind.R_), brand(*this, kind.R.brand), course(*this, kind.R.course),
          isApprenticeship(*this, kind.R.isApprenticeship), isDisclosed(*this, kind.R.isDisclosed),
          report(*this, kind.R.report), report2(*this, kind.R.report2), report3(*this, kind.R.report3),
          reportTo(*this, kind.R.reportTo)
    {}

    BrandRefer brand;
    CourseRefer course;
    fabrication::BooleanValue isApprenticeship;
    fabrication::BooleanValue isDisclosed;
    ReportRefer report;
    ReportRefer report2;
    ReportRefer report3;
    ReportToRefer reportTo;
};

// The list page of the kind: the form with the type table, or the plain one.
qv::Page* createManageParchmentRulesPage(const Parchment& kind);

class ManageParchmentRulesPage0 : public fabrication::EntryPage {
public:
    // The rules with what the list shows of their references.
    class Query0 : public ParchmentRuleValues<fabrication::Query> {
    public:
        explicit Query0(const Parchment& kind);
        ~Query0() override;
    };

    // The terms of the order by the course's identifier, after the type's name when there is one.
    struct SortByCodeFields {
        SortByCodeFields(fabrication::Sort& sort, Query0& query, fabrication::Value* typeName);
        ~SortByCodeFields();
        std::unique_ptr<fabrication::SortBy> type;
        fabrication::SortBy identifier;
        fabrication::SortBy isApprenticeship;
        fabrication::SortBy isDisclosed;
    };
    // The terms of the order by the course's name, after the type's name when there is one.
    struct SortByNameFields {
        SortByNameFields(fabrication::Sort& sort, Query0& query, fabrication::Value* typeName);
        ~SortByNameFields();
        std::unique_ptr<fabrication::SortBy> type;
        fabrication::SortBy name;
        fabrication::SortBy identifier;
        fabrication::SortBy isApprenticeship;
        fabrication::SortBy isDisclosed;
    };
    // "identifier", captioned "{Course.identifier}".
    class SortByCode : public fabrication::Sort, public SortByCodeFields {
    public:
        SortByCode(Query0& query, fabrication::Value* typeName);
    };
    // "name", captioned "{Course.name}".
    class SortByName : public fabrication::Sort, public SortByNameFields {
    public:
        SortByName(Query0& query, fabrication::Value* typeName);
    };

    // The rules: (a subclass's type column), then the five conditions drawn with "Any" for an empty
    // one (the brand only with the `brand` policy on), then the three reports.
    class Grid0 : public FamilyGrid {
    public:
        Grid0(ManageParchmentRulesPage0& page, const Parchment& kind);
        ~Grid0() override;

        const Parchment& kind() const { return _kind; }
        void setBrandShown(bool shown);
        Query0 query;
        // Nothing: a rule has no view page.
        void openRecord(var::Identity*) override {}
        void viewRecord(var::Identity*) override {}
        // Add, Edit and Delete, then the sort menu: no View.
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;

    protected:
        // The condition columns and the report columns, after whatever the subclass put first.
        void addRuleColumns();

    private:
        fabrication::Value& conditionOf(const CustomColumn& key);

        const Parchment& _kind;
        CustomColumn _conditions[5];
    };

    const Parchment& kind() const { return _kind; }
    virtual Grid0& grid() = 0;
    // The grid alone.
    void writeBody(fabrication::SectWriter& writer) override;

protected:
    explicit ManageParchmentRulesPage0(const Parchment& kind);

private:
    const Parchment& _kind;
};

class ManageParchmentRulesPage : public ManageParchmentRulesPage0 {
public:
    class Grid : public Grid0 {
    public:
        Grid(ManageParchmentRulesPage& page, const Parchment& kind);
        SortByCode byCode;
        SortByName byName;
    };

    // A kind without a type table (assertion "!kind.hasTypeTable()").
    static ManageParchmentRulesPage* create(const Parchment& kind);
    Grid& grid() override { return _grid; }

private:
    explicit ManageParchmentRulesPage(const Parchment& kind);
    Grid _grid;
};

class ManageParchmentRulesPageWithType : public ManageParchmentRulesPage0 {
public:
    // The type's name first, and first in both orders.
    class Grid : public Grid0 {
    public:
        Grid(ManageParchmentRulesPageWithType& page, const Parchment& kind);
        ~Grid() override;
        // Headed by the rule's type field, showing the type's name.
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;

        fabrication::ReferValue type;
        fabrication::StringValue typeName;
        CustomColumn typeColumn;
        SortByCode byCode;
        SortByName byName;
    };

    // A kind with a type table (assertion "kind.hasTypeTable()").
    static ManageParchmentRulesPageWithType* create(const Parchment& kind);
    Grid& grid() override { return _grid; }

private:
    explicit ManageParchmentRulesPageWithType(const Parchment& kind);
    Grid _grid;
};

// One rule of a kind, over its rule table, with what the pages show of its references.
class ParchmentRuleRecord : public ParchmentRuleValues<fabrication::Record> {
public:
    explicit ParchmentRuleRecord(const Parchment& kind);
    ~ParchmentRuleRecord() override;
};

// The rule's record with its type, for a kind with a type table.
class ParchmentRuleRecordWithType : public ParchmentRuleRecord {
public:
    explicit ParchmentRuleRecordWithType(const Parchment& kind);
    ~ParchmentRuleRecordWithType() override;

    fabrication::ReferValue type;
    fabrication::StringValue typeName;
};

// "{Add} {CertificateRule}": "Conditions", (the type), the reporting body, (the brand), the course,
// the two three-state conditions ("Either", "No", "Yes"), "Print {Certificate} with" and the three
// reports. The course opens the course picker, each report the report picker; the brand and the
// reporting body are chosen in their entries.
class EditParchmentRulePage : public EditRowPage {
public:
    // An identity without a row adds a rule (and holds the new one's after the save); the form of
    // the kind.
    static EditParchmentRulePage* create(const Parchment& kind, var::Identity* identity);

    const Parchment& kind() const { return _kind; }
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    // Right after "Conditions": nothing here, the type in the typed form.
    virtual void writeTypeRow(fabrication::FormWriter& form) {}

protected:
    // The page owns the record it is given.
    EditParchmentRulePage(const Parchment& kind, std::unique_ptr<ParchmentRuleRecord> rule);

private:
    const Parchment& _kind;
    std::unique_ptr<ParchmentRuleRecord> _rule;

public:
    // The rule edited; before the entries, which edit it.
    ParchmentRuleRecord& rule;
    ReportToEntry reportToEntry;
    BrandEntry brandEntry;
    CourseEntry courseEntry;
    fabrication::BooleanEntry isApprenticeshipEntry;
    fabrication::BooleanEntry isDisclosedEntry;
    ReportEntry reportEntry;
    ReportEntry report2Entry;
    ReportEntry report3Entry;
};

class EditParchmentRulePageWithType : public EditParchmentRulePage {
public:
    static EditParchmentRulePageWithType* create(const Parchment& kind, var::Identity* identity);

    void writeTypeRow(fabrication::FormWriter& form) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;

    ParchmentRuleRecordWithType& typedRule;
    fabrication::ReferEntryWithName typeEntry;

private:
    EditParchmentRulePageWithType(const Parchment& kind, std::unique_ptr<ParchmentRuleRecordWithType> rule);
};

// "Delete {CertificateRule}?": the rule line by line in the order of its editor.
class DeleteParchmentRulePage : public DeleteRowPage {
public:
    static DeleteParchmentRulePage* create(const Parchment& kind, var::Identity* identity);

    const Parchment& kind() const { return _kind; }
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // Right after "Conditions": nothing here, the type's name in the typed form.
    virtual void writeTypeRow(fabrication::FormWriter& form) {}

protected:
    // The page owns the record it is given.
    DeleteParchmentRulePage(const Parchment& kind, std::unique_ptr<ParchmentRuleRecord> rule);

private:
    const Parchment& _kind;
    std::unique_ptr<ParchmentRuleRecord> _rule;

public:
    ParchmentRuleRecord& rule;
};

class DeleteParchmentRulePageWithType : public DeleteParchmentRulePage {
public:
    static DeleteParchmentRulePageWithType* create(const Parchment& kind, var::Identity* identity);

    void writeTypeRow(fabrication::FormWriter& form) override;

    ParchmentRuleRecordWithType& typedRule;

private:
    DeleteParchmentRulePageWithType(const Parchment& kind, std::unique_ptr<ParchmentRuleRecordWithType> rule);
};
