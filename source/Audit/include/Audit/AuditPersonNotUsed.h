// Persons that nothing uses: no student, contact, trainer or user row refers to them.
#pragma once

#include "Audit/Audit.h"
#include "Audit/AuditLists.h"
#include "records/ChoiceValues.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ScalarValues.h"

// The check and the list page each hold an instance of this query, so a condition added to
// applyConditions changes the count and the list together.
class AuditPersonNotUsedQuery : public fabrication::Query {
public:
    AuditPersonNotUsedQuery();
    ~AuditPersonNotUsedQuery() override;

    void applyConditions();

    fabrication::DateValue dob;
    fabrication::ChoiceValue gender;
    fabrication::NamesValue name;
    // Members are built in the order they are declared, so the sort and its term stay below the
    // name they order by.
    fabrication::Sort byName;
    fabrication::SortByNames byNameTerm;
};

class AuditPersonNotUsed : public Audit {
public:
    explicit AuditPersonNotUsed(qv::Page* page);

    void run(AuditWriter& writer) override;
    void open(qv::Page* page, qv::Link* link) override;

    static constexpr const char* Heading = "{Person|s} that are not a {Student}, {Contact}, {Trainer} or {User}";

private:
    // AuditWriter calls run twice, once to collect and once to write, so the query is kept here
    // across both calls.
    AuditPersonNotUsedQuery _query;
};

class AuditPersonNotUsedPage : public AuditListPage {
public:
    class PersonGrid : public fabrication::SimpleGridEntry {
    public:
        explicit PersonGrid(fabrication::EntryContainer& page);
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void viewRecord(var::Identity* identity) override;

        AuditPersonNotUsedQuery query;
    };

    AuditPersonNotUsedPage();
    static AuditPersonNotUsedPage* create();

    PersonGrid grid;

protected:
    // Works on the grid's own query, not the check's, so rows changed since the count can make the
    // list differ from the number shown.
    void applyConditions() override { grid.query.applyConditions(); }
    fabrication::GridEntry& listGrid() override { return grid; }
};
