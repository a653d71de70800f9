// The tasks due to complete: a row for each pair of a record and a task that applies to it (the
// record started on or after the task's introduction) and that no event of the record has
// recorded as done; a record with three open tasks has three rows. The task table is cross-joined
// into the record's query, narrowed to the chosen task, and the done test is a NOT EXISTS through
// the record's events and their task rows. The pre-enrolment page lists started pre-enrolments
// against the pre-tasks and has a workbook; the enrolment page lists enrolments in the statuses of
// the chosen process against its tasks, archived tasks never. The conditions are made anew from
// the criteria as they stand on every build and before the export. GUI thread only.
#pragma once

#include "Shared/ListPage.h"
#include "entries/ChoiceEntries.h"
#include "entries/ListGrid.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/ConditionValues.h"
#include "records/InjectValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

class AnalysePreTasksDueToCompletePage : public ListPage {
public:
    static constexpr const char* FactoryName = "AnalysePreTasksDueToCompletePage";

    class PreTasks : public fabrication::InjectValue {
    public:
        explicit PreTasks(fabrication::ValueContainer& container);
        ~PreTasks() override;
        fabrication::DateValue introductionDate;
        fabrication::StringValue name;
    };

    class Due : public fabrication::Query {
    public:
        // What the criteria chose: a pre-task and a trainer (0 for none).
        struct Rule {
            int task = 0;
            int trainer = 0;
        };

        Due();
        ~Due() override;

        // The conditions of the rule, in place of any the query had.
        void apply(const Rule& rule);
        // After apply: the pre-enrolment and pre-task pairs the rule applies to, from the
        // pre-enrolments counted by start date, less the pairs already recorded on a pre-event.
        std::int32_t countOn(odbc::Command* command, bool distinct = false) override;

        CourseRefer course;
        fabrication::DateValue startDate;
        fabrication::ChoiceValue status;
        StudentRefer student;
        fabrication::ReferValue trainer;
        PreTasks task;
        // The first is the workbook's order.
        fabrication::Sort byIdentifier;
        fabrication::Sort byName;

    private:
        fabrication::SortBy _identifierTerm;
        fabrication::SortByNames _namesTerm;
        fabrication::SortBy _namesIdentifierTerm;
        Rule _rule;
        bool _applied = false;
    };

    class EnrolmentGrid : public fabrication::ListGrid<Due> {
    public:
        EnrolmentGrid(AnalysePreTasksDueToCompletePage& page, Due& query);
        void viewRecord(var::Identity* identity) override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void viewStudentClicked(qv::Link* link = nullptr);
    };

    // Autoreleased; no pre-task and no trainer.
    static AnalysePreTasksDueToCompletePage* create();

    void advanceFrom(fabrication::Entry* after) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;
    void writeBody(fabrication::SectWriter& writer) override;
    // The workbook: the title, the pre-task and trainer when chosen, "Printed:", then every row in
    // student-identifier order.
    void writeTo(fabrication::TableWriter& writer) override;
    void applyCriteria(Due& due);

    SearchAlter search;
    Due query;
    PreTaskEntry preTaskEntry;
    TrainerEntry trainerEntry;
    EnrolmentGrid grid;

protected:
    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;
    bool checkEntries() override;

private:
    AnalysePreTasksDueToCompletePage();
};

class AnalyseTasksDueToCompletePage : public ListPage {
public:
    static constexpr const char* FactoryName = "AnalyseTasksDueToCompletePage";

    class Tasks : public fabrication::InjectValue {
    public:
        explicit Tasks(fabrication::ValueContainer& container);
        ~Tasks() override;
        fabrication::ArchivedValue archived;
        fabrication::DateValue introductionDate;
        fabrication::StringValue name;
        fabrication::ChoiceValue process;
    };

    class Due : public fabrication::Query {
    public:
        // What the criteria chose: a task (0 for none: the tasks of the process), the process and
        // the enrolment statuses it lists (none given: every status).
        struct Rule {
            int task = 0;
            const framework::ModelOfChoiceItem* process = nullptr;
            const framework::ModelOfChoiceItem* statuses[2] = {};
        };

        Due();
        ~Due() override;

        // The conditions of the rule, in place of any the query had.
        void apply(const Rule& rule);
        // After apply: the enrolment and task pairs the rule applies to, from the enrolments
        // counted by date, less the pairs already recorded on an event, the few the events name.
        // Counting the millions of pairs one by one against their events took a second and more.
        std::int32_t countOn(odbc::Command* command, bool distinct = false) override;

        CourseRefer course;
        fabrication::DateValue enrolmentDate;
        fabrication::DateValue proposedCommencementDate;
        fabrication::DateValue proposedCompletionDate;
        // The latest proposed end of the module enrolments proposed or in training.
        fabrication::DateMax latestModuleEnd;
        fabrication::ChoiceValue latestModuleStatus;
        fabrication::ChoiceValue status;
        StudentRefer student;
        Tasks task;
        fabrication::Sort byCommencement;
        fabrication::Sort byIdentifier;
        fabrication::Sort byName;

    private:
        fabrication::SortByCoalesce2 _commencementTerm;
        fabrication::SortByNames _commencementNamesTerm;
        fabrication::SortBy _commencementIdentifierTerm;
        fabrication::SortBy _identifierTerm;
        fabrication::SortByNames _namesTerm;
        fabrication::SortBy _namesIdentifierTerm;
        Rule _rule;
        bool _applied = false;
    };

    class EnrolmentGrid : public fabrication::ListGrid<Due> {
    public:
        EnrolmentGrid(AnalyseTasksDueToCompletePage& page, Due& query);
        void viewRecord(var::Identity* identity) override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void viewStudentClicked(qv::Link* link = nullptr);
    };

    // Autoreleased; the `enrolment` process and no task.
    static AnalyseTasksDueToCompletePage* create();

    void advanceFrom(fabrication::Entry* after) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeTo(fabrication::TableWriter& writer) override {}
    void applyCriteria(Due& due);

    SearchAlter search;
    Due query;
    fabrication::ChoiceEntry processEntry;
    TaskEntry taskEntry;
    EnrolmentGrid grid;

protected:
    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;
    bool checkEntries() override;

private:
    AnalyseTasksDueToCompletePage();
};
