// The module events of one trainer in a period: a row for each module event of a training or
// contact event dated in the period that the trainer gave, the event's own trainer, or the module
// enrolment's when the event names nobody; exported to a workbook in event-date order.
//
// The criteria live in a search record that is never stored; the grid's conditions and the
// workbook's are made by one function from the entries as they stand, so the workbook holds what
// its header names. Without a trainer the page shows no grid and "Export to Excel" is greyed.
// GUI thread only.
#pragma once

#include "Shared/ListPage.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/ListGrid.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

class AnalyseModuleEventsByTrainerPage : public ListPage {
public:
    static constexpr const char* FactoryName = "AnalyseModuleEventsByTrainerPage";

    // The module events with their event, its enrolment and student, and the module enrolment.
    class Events : public fabrication::Query {
    public:
        Events();
        ~Events() override;

        fabrication::ReferValue event;
        fabrication::DateValue date;
        fabrication::StringValue subject;
        fabrication::ReferValue eventTrainer;
        fabrication::ChoiceValue eventType;
        fabrication::ReferValue enrolment;
        CourseRefer course;
        StudentRefer student;
        MarkRefer mark;
        fabrication::ReferValue moduleEnrolment;
        ModuleRefer module;
        fabrication::ReferValue moduleTrainer;
        // The first is the workbook's order.
        fabrication::Sort byDate;
        fabrication::Sort byIdentifier;
        fabrication::Sort byName;

    private:
        fabrication::SortBy _dateTerm;
        fabrication::SortByNames _dateNamesTerm;
        fabrication::SortBy _dateIdentifierTerm;
        fabrication::SortBy _identifierTerm;
        fabrication::SortBy _identifierDateTerm;
        fabrication::SortByNames _namesTerm;
        fabrication::SortBy _namesIdentifierTerm;
        fabrication::SortBy _namesDateTerm;
    };

    // A row's identity is its enrolment's, its object its student's.
    class Grid : public fabrication::ListGrid<Events> {
    public:
        Grid(AnalyseModuleEventsByTrainerPage& page, Events& query);

        void viewRecord(var::Identity* identity) override;
        std::int32_t rowIdentity() override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void viewStudentClicked(qv::Link* link);
    };

    // Autoreleased; the period last month.
    static AnalyseModuleEventsByTrainerPage* create();

    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;

    // The query's conditions from the criteria as they stand: the period, the two event types,
    // and the trainer of the event, else of the module enrolment.
    void applyCriteria(Events& events);
    // The workbook: title, "Dated:", the trainer, "Printed:", then every row in event-date order.
    // Refused without a trainer.
    void writeTo(fabrication::TableWriter& writer) override;

    bool trainerChosen() const { return !search.trainer.isNull() && search.trainer.identity() != 0; }

    SearchAlter search;
    Events query;
    TrainerEntry trainerEntry;
    fabrication::ChoiceEntry datesTypeEntry;
    fabrication::DateEntry datesFromEntry;
    fabrication::DateEntry datesThruEntry;
    Grid grid;

protected:
    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;
    fabrication::LinkRule writeRule(fabrication::TableWriter::Output document) override
    {
        return fabrication::LinkRule().greyedIf(!trainerChosen(), com::String("Choose the {Trainer} first."));
    }

private:
    AnalyseModuleEventsByTrainerPage();
};
