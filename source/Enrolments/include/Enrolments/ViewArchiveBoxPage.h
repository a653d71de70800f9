// The view page of one archive box: its number and name, and the enrolments filed in it. By
// default the grid lists the enrolments whose current box this is, one row per archive event that
// put them here; with "Show Historical?" ticked it lists every enrolment ever archived into the
// box, and the "Current?" column tells which are still in it. Each row carries the identity of its
// archive event, which the grid's event links open.
//
// "Add {Enrolment|s}" starts the archive page ("ArchiveEnrolmentsPage") for this box; the box's
// own editor and delete page are found by name ("EditArchiveBoxPage", "DeleteArchiveBoxPage"), and
// their links stay greyed while none is registered. The tick lives with the page and is never
// stored. GUI thread only.
#pragma once

#include <cstdint>

#include "ViewPage/ViewPage.h"
#include "entries/GridLinkRights.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "toolkit/qvTick.h"
#include "values/varVariable.h"

namespace qv {
class Link;
}

class ViewArchiveBoxPage : public ViewPage {
public:
    fabrication::Right pageRight() override;
    static constexpr const char* FactoryName = "ViewArchiveBoxPage";

    class ArchiveBoxQuery : public ViewPage::ArchivedQuery {
    public:
        ArchiveBoxQuery();
        ~ArchiveBoxQuery() override;
        fabrication::StringValue name;
        fabrication::IdentifierValue number;
    };

    class EnrolmentGrid : public fabrication::SimpleGridEntry {
    public:
        // The enrolments with each of their events; the page's rules keep the archive events
        // into this box.
        class Enrolments : public fabrication::Query {
        public:
            class ArchiveEvent : public fabrication::ReverseValue {
            public:
                explicit ArchiveEvent(Enrolments& enrolments);
                ArchiveBoxRefer archiveBox;
                fabrication::DateValue date;
            };
            Enrolments();
            ~Enrolments() override;

            ArchiveBoxRefer archiveBox;
            fabrication::DateValue commencementDate;
            fabrication::DateValue completionDate;
            CourseRefer course;
            ArchiveEvent archiveEvent;
            StudentRefer student;
            fabrication::Sort byDate;

        private:
            fabrication::SortBy _dateTerm;
            fabrication::SortBy _studentTerm;
            fabrication::SortBy _courseTerm;
        };

        explicit EnrolmentGrid(ViewArchiveBoxPage& page);
        const fabrication::GridLinkRights& linkRights() override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void viewRecord(var::Identity* identity) override;

        void addClicked(qv::Link* = nullptr);
        void viewEventClicked(qv::Link* = nullptr);
        void deleteEventClicked(qv::Link* = nullptr);
        void historicalTicked(qv::Tick* = nullptr);

        Enrolments enrolments;
        CustomColumn currentColumn;
        qv::TickValue showHistorical;

    private:
        // The highlighted row's archive event; 0 with none.
        std::int32_t selectedEvent();

        ViewArchiveBoxPage& _page;
        fabrication::GridLinkRights _rights;
    };

    // Autoreleased; a null identity stands for none.
    static ViewArchiveBoxPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& start, var::Identity* identity);

    void dealloc() override;
    com::Object* pageIdentity() override { return _identity; }
    // The number, as the last build read it.
    void detail(com::String& out) override { out = _number; }
    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;

    std::int32_t box() const { return _identity->identity(); }

    EnrolmentGrid grid;

private:
    explicit ViewArchiveBoxPage(var::Identity* shown);
    void editClicked(qv::Link*);
    void deleteClicked(qv::Link*);
    void startNamed(const char* name, bool stepBack);

    com::Retained<var::Identity> _identity;
    com::String _number;
};

// Registers "ViewArchiveBoxPage": the box's identity as the number.
void registerViewArchiveBoxPage();
