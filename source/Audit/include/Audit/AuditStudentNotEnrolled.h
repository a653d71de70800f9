// Students with neither an enrolment nor a pre-enrolment. The count leaves archived students out;
// the list leaves them to its grid's "Show Archived?" option.
#pragma once

#include "Audit/Audit.h"
#include "Audit/AuditLists.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ScalarValues.h"

class AuditStudentNotEnrolledQuery : public fabrication::Query {
public:
    AuditStudentNotEnrolledQuery();
    ~AuditStudentNotEnrolledQuery() override;

    // The list page calls this as well, so a condition added here narrows the list too; one meant
    // for the count alone, such as leaving archived students out, has to be set outside this
    // method.
    void applyConditions();

    PersonRefer person;
    fabrication::DateValue dob;
    fabrication::IdentifierValue identifier;
    fabrication::ChoiceValue gender;
    // Two orders, each a sort followed by its term. The person and the identifier are declared
    // above them because members are built from top to bottom.
    fabrication::Sort byIdentifier;
    fabrication::SortBy byIdentifierTerm;
    fabrication::Sort byName;
    fabrication::SortByNames byNameTerm;
};

class AuditStudentNotEnrolled : public Audit {
public:
    explicit AuditStudentNotEnrolled(qv::Page* page);

    void run(AuditWriter& writer) override;
    void open(qv::Page* page, qv::Link* link) override;

    static constexpr const char* Heading = "{Student|s} with no {Enrolment|s}";

private:
    AuditStudentNotEnrolledQuery _query;
};

class AuditStudentNotEnrolledPage : public AuditListPage {
public:
    class StudentGrid : public fabrication::SimpleGridEntry {
    public:
        explicit StudentGrid(fabrication::EntryContainer& page);
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void viewRecord(var::Identity* identity) override;

        // Built after the SimpleGridEntry base, so the base constructor can be handed no more than
        // a reference to it; reading the query has to wait for the grid's constructor body.
        AuditStudentNotEnrolledQuery query;
    };

    AuditStudentNotEnrolledPage();
    static AuditStudentNotEnrolledPage* create();

    StudentGrid grid;

protected:
    void applyConditions() override { grid.query.applyConditions(); }
    fabrication::GridEntry& listGrid() override { return grid; }
};
