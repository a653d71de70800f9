// The parchments of a deferrable kind (certificates, statements of attainment and of
// participation) not issued: events of type `awardDeferred` whose enrolment finished in a way that
// earns the kind and has no event of the kind's type yet. Searched by course and exported to a
// workbook, which holds every row in the grid's sort. The levels of education that decide the
// kind are constants bound as parameters. "View Deferral" and "View Enrolment" ask the user's
// rights (on `awardDeferred` events, on enrolments) again when they run (e::AccessDenied).
//
// Made autoreleased by create(); owns its search record, entry, query and grid. GUI thread only.
#pragma once

#include "Events/EventPrinting.h"
#include "Shared/ListPage.h"
#include "entries/LinkRule.h"
#include "entries/ListGrid.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"

class ManageParchmentDeferredPage : public ListPage {
public:
    class Deferred : public fabrication::Query {
    public:
        Deferred();
        ~Deferred() override;

        fabrication::DateValue date;
        fabrication::ChoiceValue type;
        fabrication::StringValue subject;
        fabrication::ReferValue enrolment;
        fabrication::ChoiceValue status;
        CourseRefer course;
        fabrication::ClassificationValue level;
        StudentRefer student;
        // The enrolment's module enrolments, with their mark's success and their status.
        fabrication::SubQuery modules;
        fabrication::ChoiceValue moduleStatus;
        fabrication::ReferValue mark;
        fabrication::BooleanValue markIsSuccess;
        // Newest first.
        fabrication::Sort byDate;

    private:
        fabrication::SortBy _dateTerm;
    };

    class Grid : public fabrication::ListGrid<Deferred> {
    public:
        Grid(ManageParchmentDeferredPage& page, Deferred& query);

        // A row opens its enrolment, as "View Enrolment" does: its right first.
        void openRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        std::int32_t rowIdentity() override { return list().identity(); }
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        virtual void viewEnrolment(qv::Link* link = nullptr);

    private:
        // The right "View Enrolment" is written with, which a row opened asks too.
        static fabrication::Right enrolmentRight();
    };

    // A new page of a deferrable kind, autoreleased; another kind fails (e::ShouldNotGetHere).
    static ManageParchmentDeferredPage* create(const Parchment& kind);

    const Parchment& kind() const { return _kind; }

    void advanceFrom(fabrication::Entry* after) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeTo(fabrication::TableWriter& writer) override;
    // The grid's conditions from the entries as they are now, and the kind's.
    void applyCriteria();

    SearchAlter search;
    CourseEntry courseEntry;
    Deferred query;
    Grid grid;

protected:
    explicit ManageParchmentDeferredPage(const Parchment& kind);

    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;

private:
    const Parchment& _kind;
};
