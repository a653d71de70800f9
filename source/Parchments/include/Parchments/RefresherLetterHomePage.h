// The refresher letters page ("{RefresherLetter|s}"): the letter suggestions of a date (the home
// page's link), or every letter of one student (the student view's), with what is done to them:
// "Settings" and "Generate" (Parchments/RefresherLetterGeneratePage.h), sending every unsent primary
// letter of the date by e-mail or SMS through a user report, printing them all (or as PDF), and a
// summary report for the date. The print and send actions always take the date, also in student
// mode, where it stays today's: they cover every student's letters of that day. A secondary letter
// (one joined to another student's enrolment's primary letter) is never printed or sent by itself.
//
// "Only {RefresherLetterSuggestion.isPrimary}?" is kept in the grid settings ("onlyPrimary", on by
// default) and shows the isPrimary column only while off; "Show Sent?" starts off on every opening.
// The summary report chosen is kept in the setting "RefresherLetter" ("printWithVersion") and chosen
// again at the next opening. Every action asks its right again when run (e::AccessDenied).
//
// The page and its grid are GUI thread only. The iterators are made on the GUI thread with a copy of
// the date and then used by the report page's thread alone, through their own query.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Report/Execute.h"
#include "ViewPage/ViewPage.h"
#include "entries/DateEntries.h"
#include "entries/ListGrid.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "toolkit/qvTick.h"
#include "values/comClock.h"

namespace framework {
class ReportAsk;
}

// The unsent primary letter events of a date, one after the other, each handed to the report as
// the answer to its first question about an event and as the run's record (so that the runner
// records the sending of that event).
class RefresherLetterIterator : public reports::ExecuteReportIterator {
public:
    // The events of refresher letters with their student, by the student's names, then identifier.
    class Letters : public fabrication::Query {
    public:
        Letters();
        ~Letters() override;

        fabrication::DateValue date;
        fabrication::ReferValue enrolment;
        StudentRefer student;
        fabrication::ReverseValue letter;
        fabrication::ReferValue primary;
        fabrication::ReverseValue sent;
        fabrication::ChoiceValue type;
        fabrication::StringValue email;
        fabrication::StringValue mobile;
        fabrication::Sort byName;

        // Of the date, of type refresherLetter, unsent, primary.
        void restrictToUnsentPrimary(const com::Clock& day);

    private:
        fabrication::SortBy _family, _given, _middle, _identifier;
    };

    void dealloc() override;

    // The report's first question about an event, the query run and the step of its rows; a report
    // that asks about no event is refused ("<report> asks for no Event") before anything is sent.
    com::Progress* begin(reports::ExecuteReport* detail, com::Progress* progress) override;
    bool next(com::Retained<reports::AnswerSet>& out, com::Progress* progress) override;
    void finish(com::Progress* progress) override;
    // What the kind of sending needs of the student.
    virtual void restrict(Letters& query) = 0;

    const com::Clock& date() const { return _date; }

protected:
    explicit RefresherLetterIterator(const com::Clock& date) : _date(date) {}

private:
    com::Clock _date;
    com::Retained<reports::ExecuteReport> _detail;
    // The report's, which the run keeps.
    framework::ReportAsk* _ask = nullptr;
    std::unique_ptr<Letters> _query;
};

// Only students with an e-mail address.
class RefresherLetterEmail : public RefresherLetterIterator {
public:
    static RefresherLetterEmail* create(const com::Clock& date);
    void restrict(Letters& query) override;

private:
    using RefresherLetterIterator::RefresherLetterIterator;
};

// Only students with a mobile number.
class RefresherLetterSMS : public RefresherLetterIterator {
public:
    static RefresherLetterSMS* create(const com::Clock& date);
    void restrict(Letters& query) override;

private:
    using RefresherLetterIterator::RefresherLetterIterator;
};

class RefresherLetterHomePage : public ViewPage {
public:
    static constexpr const char* FactoryName = "RefresherLetterHomePage";
    static constexpr const char* SettingName = "RefresherLetter";

    // The suggestions with their letter, event, student and refresher.
    class Suggestions : public fabrication::Query {
    public:
        Suggestions();
        ~Suggestions() override;

        fabrication::ReferValue letter;
        fabrication::ReferValue primary;
        fabrication::ReferValue event;
        fabrication::DateValue date;
        fabrication::ReverseValue sent;
        fabrication::ReferValue enrolment;
        StudentRefer student;
        fabrication::BooleanValue isPrimary;
        ModuleRefresherRefer module;
        fabrication::DateValue suggestedExpiry;
        fabrication::Sort byIdentifier;
        fabrication::Sort byName;

    private:
        fabrication::SortBy _idDate, _idStudent, _idModule;
        fabrication::SortBy _nameDate, _nameFamily, _nameGiven, _nameMiddle, _nameStudent, _nameModule;
    };

    class LetterGrid : public fabrication::ListGrid<Suggestions> {
    public:
        LetterGrid(RefresherLetterHomePage& page, Suggestions& query);

        void viewRecord(var::Identity* identity) override;
        std::int32_t rowIdentity() override { return list().event.identity(); }
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

        // The tick from the grid settings and the column as it says.
        void loadSettings();
        void onlyPrimaryTicked(qv::Tick* tick = nullptr);
        void showSentTicked(qv::Tick* tick = nullptr);
        void viewEnrolmentClicked(qv::Link* link = nullptr);

        qv::TickValue onlyPrimary;
        qv::TickValue showSent;

    private:
        RefresherLetterHomePage& _page;
    };

    // Autoreleased; 0 for the date mode.
    static RefresherLetterHomePage* create(std::int32_t student);
    static void open(qv::Page& page) { page.pushPage(create(0)); }
    static void open(qv::Page& page, std::int32_t student) { page.pushPage(create(student)); }

    void load() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void advanceFrom(fabrication::Entry* after) override;
    void reportChosen() override;
    void dealloc() override;

    // The unsent primary letter events of the date, by the students' names.
    void collectLetterEvents(std::vector<int>& list);
    // The grid's conditions from the mode, the date and the ticks.
    void applyCriteria();

    void todayClicked(qv::Link* link = nullptr);
    void yesterdayClicked(qv::Link* link = nullptr);
    void settingsClicked(qv::Link* link = nullptr);
    void generateClicked(qv::Link* link = nullptr);
    // The run ended well: the list again.
    void generated(qv::Page* page, com::Object* answer, bool& flag);
    void emailClicked(qv::Link* sender);
    void smsClicked(qv::Link* sender);
    void printAllClicked(qv::Link* sender);
    void pdfAllClicked(qv::Link* sender);
    void summaryClicked(qv::Link* sender);
    void emailChosen(int version, com::Object* object);
    void smsChosen(int version, com::Object* object);
    void printAllChosen(int version, com::Object* object);
    void pdfAllChosen(int version, com::Object* object);
    // Runs the chosen summary report for the date.
    void runSummary();

    std::int32_t student() const { return _student; }
    bool dateIsValid() const { return !search.date.isNull(); }
    com::Clock dateValue() const { return search.date.storage().clock(); }

    SearchAlter search;
    fabrication::DateEntry dateEntry;
    Suggestions query;
    LetterGrid grid;

private:
    explicit RefresherLetterHomePage(std::int32_t student);
    void setDate(int daysBack);
    void sendChosen(int version, bool email);
    // The rights the sends are written by: viewing the letters and adding their sent events.
    static fabrication::LinkRule sendRule();
    void printChosen(int version, bool pdf);

    std::int32_t _student;
};
