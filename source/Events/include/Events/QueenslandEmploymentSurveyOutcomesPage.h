// The outcomes of the Queensland employment survey: the answers of every survey event dated
// within a range, counted per course and written by a worker thread into a workbook named after
// the report's title, which is then opened.
//
// Each course is a column headed "Qual %d", numbered from 1 in the byte order of the course codes
// whatever order the surveys come in; every row writes the courses in that same order. "Number of
// students enrolled" counts each enrolment once per course, so a student surveyed twice about one
// course is one student; the answer rows count every survey.
//
// The thread receives copies of the two dates and reads on a query connection of its own; its
// courses are its own. Every survey read tests the stop request, so "Cancel" ends the run with
// nothing saved or opened. The page is GUI thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "Shared/WorkbookReportThread.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/ProgressPage.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "values/comClock.h"

class QueenslandEmploymentSurveyOutcomesThread : public WorkbookReportThread {
public:
    static constexpr int Questions = 4;
    static constexpr const char* Title = "{EventType.queenslandEmploymentSurvey} Outcomes";

    // The survey rows of the events of the type dated from and thru, both days included, with the
    // course of each event's enrolment and the four answers.
    class Surveys : public fabrication::Query {
    public:
        Surveys(const com::Clock& from, const com::Clock& thru);
        ~Surveys() override;

        EventRefer event;
        fabrication::ChoiceValue question1;
        fabrication::ChoiceValue question2;
        fabrication::ChoiceValue question3;
        fabrication::ChoiceValue question4;

        fabrication::ChoiceValue& answer(int question);
    };

    // One course's counts.
    struct Course {
        com::String code;
        com::String name;
        // The surveys of each question by the item number of their answer (0 for none). Kept by
        // number, not in ten slots, as the numbers are the stored list's own.
        std::map<std::int32_t, std::int32_t> answers[Questions];
        // The enrolments surveyed about the course.
        std::set<std::int32_t> enrolments;

        std::int32_t answered(int question, std::int32_t item) const;
        std::int32_t students() const { return std::int32_t(enrolments.size()); }
    };

    // Autoreleased.
    static QueenslandEmploymentSurveyOutcomesThread* create(qv::Page* page, com::Progress* progress,
                                                            const com::Clock& from, const com::Clock& thru);

    int32_t run(com::Progress* progress) override;
    // Counts the surveys of the range into the courses; "Could not collect outcomes" is added to a
    // failure.
    void collect(com::Progress* progress);
    // The workbook of the courses counted; "Could not print outcomes" is added to a failure.
    file::Path print(com::Progress* progress);

    // The courses in code order, as their columns stand.
    const std::vector<std::unique_ptr<Course>>& courses() const { return _courses; }

private:
    QueenslandEmploymentSurveyOutcomesThread(qv::Page* page, const com::Clock& from, const com::Clock& thru)
        : WorkbookReportThread(page), _from(from), _thru(thru)
    {}

    Course& courseOf(CourseRefer& course);
    void writeWorkbook(const file::Path& path);

    com::Clock _from;
    com::Clock _thru;
    std::vector<std::unique_ptr<Course>> _courses;
    std::map<std::int32_t, Course*> _coursesByIdentity;
};

class QueenslandEmploymentSurveyOutcomesPage : public fabrication::ProgressPage {
public:
    static constexpr const char* FactoryName = "QueenslandEmploymentSurveyOutcomesPage";

    // Autoreleased.
    static QueenslandEmploymentSurveyOutcomesPage* create();
    static void open(fabrication::EntryStart& start);

    void load() override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    bool allowsNull(fabrication::Entry* entry) override;
    void defaultAction() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void dealloc() override;

    // When every entry passes its check, the page turns to its progress and its thread.
    void printClicked(qv::Link* link = nullptr);
    bool running() const { return _running; }
    QueenslandEmploymentSurveyOutcomesThread* thread() const { return _thread; }

    SearchAlter search;
    fabrication::ChoiceEntry datesTypeEntry;
    fabrication::DateEntry fromEntry;
    fabrication::DateEntry thruEntry;

private:
    QueenslandEmploymentSurveyOutcomesPage();

    bool _running = false;
    com::Retained<QueenslandEmploymentSurveyOutcomesThread> _thread;
};
