// The module enrolments in training whose student has had no training or contact event for a
// chosen time (a count of days, weeks, months or years back from today), optionally of one
// employer and one trainer, so that staff can get in touch. Listed in a grid, printed as an RTF
// document and exported to an Excel workbook, both in date order whatever the grid shows.
//
// A module enrolment with no training or contact event at all is not listed, nor one whose latest
// such event falls on the since date. The grid's conditions are made anew from the entries on
// every draw and, after the entries' checks, before every print or export, so what is written is
// what the form shows. Years step back as twelve months, the day clamped to the target month.
//
// The page owns its criteria record, entries, query and grid (members); made autoreleased by
// create(). GUI thread only.
#pragma once

#include <cstdint>

#include "Shared/ListPage.h"
#include "entries/ChoiceEntries.h"
#include "entries/ListGrid.h"
#include "entries/Marker.h"
#include "entries/NumberEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/SubQueryValue.h"
#include "values/comClock.h"

namespace fabrication {
class EntryStart;
}

class ModuleEnrolmentsDueForContactPage : public ListPage {
public:
    static constexpr const char* FactoryName = "ModuleEnrolmentsDueForContactPage";
    static constexpr const char* Title = "{ModuleEnrolment|s} due for Contact";

    // The module's events of a module enrolment with their event's date and type.
    class Events : public fabrication::SubQuery {
    public:
        explicit Events(fabrication::ValueContainer& moduleEnrolments);
        fabrication::ReferValue event;
        fabrication::DateValue date;
        fabrication::ChoiceValue type;
    };

    class Contacts : public fabrication::Query {
    public:
        class Enrolment : public fabrication::ReferValue {
        public:
            explicit Enrolment(fabrication::ValueContainer& container);
            CourseRefer course;
            EmployerRefer employer;
            StudentRefer student;
        };

        Contacts();
        ~Contacts() override;

        Enrolment enrolment;
        ModuleRefer module;
        Events events;
        fabrication::DateMaxOf latest;
        fabrication::ChoiceValue status;
        TrainerRefer trainer;
        fabrication::Sort byDate, byIdentifier, byName;

    private:
        fabrication::SortBy _date;
        fabrication::SortByNames _dateNames;
        fabrication::SortBy _dateIdentifier, _identifier;
        fabrication::SortByNames _names;
        fabrication::SortBy _namesIdentifier;
    };

    class EnrolmentGrid : public fabrication::ListGrid<Contacts> {
    public:
        EnrolmentGrid(ModuleEnrolmentsDueForContactPage& page, Contacts& query);

        void viewRecord(var::Identity* identity) override;
        std::int32_t rowIdentity() override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;
        void viewStudentClicked(qv::Link* link = nullptr);

    private:
        fabrication::GridLinkRights _rights;
    };

    // Today moved back by the count in the unit; no unit (or an unknown one) leaves today.
    static com::Clock sinceDateFrom(const com::Calendar& today, std::int32_t count,
                                    const framework::ModelOfChoiceItem* unit);
    com::Clock sinceDate() const;

    static ModuleEnrolmentsDueForContactPage* create();
    static void open(fabrication::EntryStart& start);

    void advanceFrom(fabrication::Entry* after) override;
    // The title, the period asked for and the filters set; the list in date order, whatever the
    // grid shows.
    void writeTo(fabrication::TableWriter& writer) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;

    void writeSinceMarker(fabrication::Marker* marker, fabrication::MarkerWriter& writer);
    // The grid's conditions from the entries as they are now.
    void applyConditions();

    SearchAlter search;
    Contacts query;
    fabrication::NumberEntry dueCountEntry;
    fabrication::ChoiceEntry dueTypeEntry;
    EmployerEntry employerEntry;
    TrainerEntry trainerEntry;
    fabrication::Marker sinceMarker;
    EnrolmentGrid grid;

protected:
    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;

private:
    ModuleEnrolmentsDueForContactPage();
    std::int32_t count() const;
};
