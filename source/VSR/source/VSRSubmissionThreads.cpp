/*
 * Holds the background work on submissions and the progress pages that run it: starting and
 * collecting a month, uploading it to the register, and downloading the numbers of listed
 * students. Each page makes its document first, which creates the progress display, and then hands
 * that display to its thread. The start thread finds or creates the submission record, fills in
 * its students and passes the identity back through an object shared with its caller. The upload
 * thread connects, turns the students into a Base64 text and sends that, marking the submission as
 * uploaded after the register has taken it. The download thread reads its list of students whole,
 * then asks for and saves one number at a time. Failures gain a line of context at each level and
 * are thrown on.
 */
#include "VSR/VSRSubmissionThreads.h"

#include <utility>
#include <vector>

#include "Application/Application.h"
#include "People/StudentAge.h"
#include "VSR/VSRSoap.h"
#include "VSR/VSRStudent.h"
#include "core/comException.h"
#include "core/comText.h"
#include "definition/schemaHandles.h"
#include "entries/LinkRule.h"
#include "formats/Base64.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "platform/System.h"
#include "recordclasses/alter/VictorianStudentNumberAlter.h"
#include "recordclasses/raw/RawCourse.h"
#include "recordclasses/raw/RawModule.h"
#include "records/ClassificationValue.h"
#include "records/ConditionValues.h"
#include "records/SubQueryValue.h"
#include "schema/Localize.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "system/comProgress.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvWrite.h"
#include "values/comClock.h"
#include "values/varVariable.h"

namespace {

using VSRStudentsOf = fabrication::RecordChildren<VSRSubmissionAlter, VSRSubmissionAlter::Student>;

// The comparisons of Where by index.
constexpr fabrication::Comparison VSRAfter = 1;
// Takes in the bound itself, whereas the comparisons before and after leave it out. The date
// limits in collect depend on this difference.
constexpr fabrication::Comparison VSRAtLeast = 2;
constexpr fabrication::Comparison VSRBefore = 3;

// Progress is optional (a test runs a thread's work without a display).
void vsrAddStep(com::Progress* progress, const char* caption)
{
    if (progress != nullptr)
        progress->addStep(com::String(caption));
}

// Null in gives null out, so the result can be passed down through all the steps without a test at
// each call.
com::Progress* vsrNextStep(com::Progress* progress) { return progress ? progress->nextStep() : nullptr; }

com::Progress* vsrBeginStep(com::Progress* progress, const char* caption)
{
    return progress ? progress->beginStep(com::String(caption)) : nullptr;
}

// Throws instead of returning null, so callers may use the result without testing it.
Application* vsrSubmissionApplication()
{
    Application* application = Application::singleton();
    if (application == nullptr)
        throw e::Assertion("Application::singleton()", __FILE__, __LINE__);
    return application;
}

// The calendar's day at the start of the day.
com::Clock vsrDay(const com::Calendar& day)
{
    // A fresh calendar receives just the year, month and day; a time of day in the argument is
    // dropped. Days can then be compared by value, without the hour at which the run takes place
    // playing a part.
    com::Calendar start;
    start.setYear(day.year);
    start.setMonth(day.month);
    start.setDay(day.day);
    return com::Clock(start);
}

com::Calendar vsrCalendarOf(const odbc::Date& date)
{
    com::Calendar calendar;
    calendar.setYear(date.year());
    calendar.setMonth(date.month());
    calendar.setDay(date.day());
    return calendar;
}

// The settings row with the latest month of every submission.
class VSRLatestMonth : public fabrication::Query {
public:
    // Selects from the settings table and not from the submissions, so there is a row to fetch
    // even when no submission exists; the latest month is null then. A missing settings row is
    // treated as an error by start.
    VSRLatestMonth() : Query(schema::table::VSRSettings), latest(*this, nullptr, schema::column::VSRSubmission_month) {}

    fabrication::DateMax latest;
};

// The module enrolments whose students a submission may list, by student.
class VSRCollectQuery : public fabrication::Query {
public:
    // The nested classes mirror the path through the tables: each follows one reference column,
    // and its members are columns, or further references, of the row reached. The path runs from
    // module enrolment to enrolment, to student and to person.
    class Person : public fabrication::ReferValue {
    public:
        explicit Person(fabrication::ValueContainer& student)
            : ReferValue(student, schema::column::Student_person), dob(*this, schema::column::Person_dob)
        {}
        fabrication::DateValue dob;
    };
    class Student : public fabrication::ReferValue {
    public:
        explicit Student(fabrication::ValueContainer& enrolment)
            : ReferValue(enrolment, schema::column::Enrolment_student), person(*this)
        {}
        Person person;
    };
    class ReportTo : public fabrication::ReferValue {
    public:
        explicit ReportTo(fabrication::ValueContainer& enrolment)
            : ReferValue(enrolment, schema::column::Enrolment_reportTo), state(*this, schema::column::ReportTo_state)
        {}
        fabrication::ChoiceValue state;
    };
    class Enrolment : public fabrication::ReferValue {
    public:
        explicit Enrolment(fabrication::ValueContainer& moduleEnrolment)
            : ReferValue(moduleEnrolment, schema::column::ModuleEnrolment_enrolment), student(*this),
              course(*this, schema::column::Enrolment_course), reportTo(*this)
        {}
        Student student;
        fabrication::ReferValue course;
        ReportTo reportTo;
    };
    // The state comes from the address of the place of delivery, not from that of the student.
    class Location : public fabrication::ReferValue {
    public:
        explicit Location(fabrication::ValueContainer& moduleEnrolment)
            : ReferValue(moduleEnrolment, schema::column::ModuleEnrolment_deliveryLocation),
              state(*this, schema::column::DeliveryLocation_address->state())
        {}
        fabrication::StateValue state;
    };
    class FundingType : public fabrication::ReferValue {
    public:
        explicit FundingType(fabrication::ValueContainer& funding)
            : ReferValue(funding, schema::column::Funding_type),
              codeNational(*this, schema::column::FundingType_codeNational)
        {}
        fabrication::ClassificationValue codeNational;
    };
    class Funding : public fabrication::ReferValue {
    public:
        explicit Funding(fabrication::ValueContainer& moduleEnrolment)
            : ReferValue(moduleEnrolment, schema::column::ModuleEnrolment_funding), type(*this)
        {}
        FundingType type;
    };

    VSRCollectQuery()
        : Query(schema::table::ModuleEnrolment), enrolment(*this), location(*this),
          module(*this, schema::column::ModuleEnrolment_module), funding(*this),
          status(*this, schema::column::ModuleEnrolment_status),
          actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
          actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate), byStudent(*this),
          _student(byStudent, enrolment.student)
    {}

    Enrolment enrolment;
    Location location;
    fabrication::ReferValue module;
    Funding funding;
    fabrication::ChoiceValue status;
    fabrication::DateValue actualStartDate;
    fabrication::DateValue actualEndDate;
    // collect relies on this order: it brings all enrolments of one student together, so a student
    // can be settled by comparing with the row before.
    fabrication::Sort byStudent;

private:
    // Takes the sort and the enrolment in its constructor, so it has to be declared after both of
    // them.
    fabrication::SortBy _student;
};

// The students listed in a submission whose number is not supplied yet.
class VSROutstandingQuery : public fabrication::Query {
public:
    // Follows the reference backwards, from the student to the number row that points at it. A
    // student may have no such row, and the status is then null.
    class Number : public fabrication::ReverseValue {
    public:
        explicit Number(fabrication::ValueContainer& student)
            : ReverseValue(student, schema::column::VictorianStudentNumber_student),
              status(*this, schema::column::VictorianStudentNumber_is)
        {}
        fabrication::ChoiceValue status;
    };
    VSROutstandingQuery()
        : Query(schema::table::Student), identifier(*this, schema::column::Student_identifier), vsn(*this),
          listed(*this, schema::column::VSRStudent_student), byIdentifier(*this, fabrication::Sort::Identity),
          _identifier(byIdentifier, identifier)
    {}

    fabrication::IdentifierValue identifier;
    Number vsn;
    // Looks for rows of submissions that point at the student. It is used as an exists test, so a
    // student listed in several months still comes up once.
    fabrication::SubQuery listed;
    fabrication::Sort byIdentifier;

private:
    fabrication::SortBy _identifier;
};

// Tests the length first, so the loop stays within the text. Leading zeros count as digits:
// "012345678" passes, while "12345678" is too short.
bool isNineDigits(const com::String& number)
{
    if (number.length() != 9)
        return false;
    for (int i = 0; i < 9; ++i)
        if (!com::isDigit(number.characterAtIndex(i)))
            return false;
    return true;
}

// A course or module is accredited by its own code, else as the row it is based on. The answer is
// memoised, and is "not accredited" while the row's own chain is followed, so that a chain that
// comes back to itself ends there.
template <class Row>
bool vsrIsAccredited(std::map<std::int32_t, int>& memo, std::int32_t identity,
                     fabrication::ClassificationValue Row::*code, const char* first, const char* second,
                     const char* line)
{
    // Rows already settled in this run are not loaded again; many enrolments share the same course
    // or module.
    if (auto found = memo.find(identity); found != memo.end())
        return found->second != 0;
    try {
        Row row;
        row.load(identity);
        // Entered before the chain is followed. If row 12 is based on 15 and 15 on 12, the second
        // visit to 12 finds this 0 and the recursion ends.
        memo[identity] = 0;
        // The row's own code is tested first, so the row it is based on is loaded just when that
        // code does not settle the matter.
        const bool accredited = (row.*code).isOneOf(first, second) ||
            (!row.basedOn.isNull() &&
             vsrIsAccredited(memo, row.basedOn.identityBuffer().value(), code, first, second, line));
        memo[identity] = accredited ? 1 : 0;
        return accredited;
    } catch (com::Exception& failure) {
        // Each level of the chain adds its line while the failure travels up, so a failure deep in
        // a chain carries the line more than once.
        failure.beginContext();
        failure.add("%s", line);
        throw;
    }
}

// Adds a paragraph with a progress display to the document and stores the display in the page's
// member. makeThread hands that member to the thread, so the document has to be made first.
qv::Document* vsrProgressDocument(qv::Page* page, qv::Document* document, com::Retained<com::Progress>& progress)
{
    (void)page;
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    progress = write->progress();
    write->close();
    return document;
}

// The cancel method is passed as a member pointer, so that page classes with different bases can
// share this menu.
template <class PageClass>
qv::Menu* vsrCancelMenu(PageClass* page, void (PageClass::*cancel)(qv::Link*))
{
    qv::Menu* menu = qv::Menu::create(0);
    menu->setTitle(com::String("I would like to..."));
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    write->setSpacingBefore(10);
    fabrication::writeLink(*write, fabrication::noRight(), com::String("Cancel"))->action().bind(page, cancel);
    write->close();
    return menu;
}

}  // namespace

// ---- VSRStartPage -------------------------------------------------------------------------------

VSRStartPage::VSRStartPage(var::Identity* submission, bool early)
    : qv::Page(com::String("VSR Upload")), _early(early), _submission(submission)
{
    com::Object::assertValid(submission, "submission", __FILE__, __LINE__);
}

// Starts the next month once that month is over.
VSRStartPage* VSRStartPage::create(var::Identity* submission)
{
    return com::autorelease(new VSRStartPage(submission, false));
}

// Starts the next month as soon as it has begun, without waiting for its end; the submission
// before it must still have been uploaded.
VSRStartPage* VSRStartPage::createEarly(var::Identity* submission)
{
    return com::autorelease(new VSRStartPage(submission, true));
}

void VSRStartPage::dealloc()
{
    _progress.clear();
    _submission.clear();
    qv::Page::dealloc();
}

qv::Document* VSRStartPage::makeDocument(qv::Glyph*& focus)
{
    return vsrProgressDocument(this, qv::Page::makeDocument(focus), _progress);
}

qv::Menu* VSRStartPage::makeActionMenu() { return vsrCancelMenu(this, &VSRStartPage::cancelClicked); }

// The thread shares the page's identity object, through which the submission that was found or
// created reaches the caller.
qv::Thread* VSRStartPage::makeThread()
{
    auto* thread = com::autorelease(new VSRStartThread(this, _submission.get(), _early));
    thread->setProgress(_progress.get());
    return thread;
}

// With a failure the base class takes over and the page stays where it is in the sequence; without
// one the page goes on to the next step.
void VSRStartPage::threadDidFinish(e::Trace* trace)
{
    if (trace != nullptr) {
        qv::Page::threadDidFinish(trace);
        return;
    }
    nextStep();
}

// ---- VSRStartThread -----------------------------------------------------------------------------

VSRStartThread::VSRStartThread(qv::Page* page, var::Identity* submission, bool early)
    : qv::Thread(page), _early(early), _identity(submission)
{
    com::Object::assertValid(submission, "submission", __FILE__, __LINE__);
}

void VSRStartThread::dealloc()
{
    _courses.clear();
    _modules.clear();
    _identity.clear();
    qv::Thread::dealloc();
}

int32_t VSRStartThread::run(com::Progress* progress)
{
    // Bounds the lifetime of autoreleased objects to this run.
    com::AutoreleaseScope scope;
    try {
        // Reads go through query commands: a read on the write command would open a transaction
        // that only the next save ends, holding its locks (and, on MariaDB, its snapshot). The write
        // command serves the saves of the whole run: a run's.
        _command = vsrSubmissionApplication()->database()->alterCommandForRun();
        _today.setToday();
        // Cleared for each run, so a change to a course or module since the last run is seen.
        _courses.clear();
        _modules.clear();
        vsrAddStep(progress, "Start submission");
        vsrAddStep(progress, "Collect submission");
        // start must come first: it leaves in _record the submission that collect then fills.
        start(vsrNextStep(progress));
        collect(vsrNextStep(progress));
        // Written after both steps have succeeded, so a failed run leaves the caller's identity as
        // it was.
        _identity->setIdentity(_record.identity());
    } catch (com::Exception& failure) {
        // The command is given up on both ways out, so no pointer to it is left behind after the
        // run.
        _command = nullptr;
        failure.beginContext();
        failure.add("Unable to start submission");
        throw;
    }
    _command = nullptr;
    return 0;
}

// Chooses the submission to work on. With none at all it creates one for last month; otherwise it
// takes the latest and goes on with that if it has not been uploaded. If it has been, the
// following month is created when due, and until then the uploaded one stays in _record.
void VSRStartThread::start(com::Progress*)
{
    try {
        VSRLatestMonth settings;
        {
            fabrication::QueryClosing closing(settings);
            settings.select();
            if (!settings.fetch())
                throw e::Assertion("settings.next()", __FILE__, __LINE__);
        }
        if (settings.latest.isNull()) {
            // The day is set to 1 before going back a month. On 31 March 2024 this gives 1
            // February, with no day 31 to be fitted into a shorter month.
            com::Calendar month;
            month.setYear(_today.year);
            month.setMonth(_today.month);
            month.setDay(1);
            month.addMonths(-1);
            _record.reset();
            _record.month.storage().setSystemTime(month);
            // The new record is committed at once, before any students are collected. If
            // collecting fails, the next run finds this month again and takes it up.
            _record.started.storage().setNow();
            odbc::Transaction transaction(_command);
            _record.save(transaction);
            transaction.commit();
            return;
        }
        // The record is found by its month, which the query above has just given as the latest; no
        // identity is known at this point.
        _record.reset();
        _record.month.storage().assign(settings.latest.date());
        if (!_record.loadByValue(_record.month))
            throw e::Failure("Record not found!");
        // An unfinished month is returned to before a new one is begun, so months are not skipped.
        if (_record.uploaded.isNull())
            return;
        com::Calendar next = vsrCalendarOf(_record.month.storage());
        next.addMonths(1);
        com::Calendar after = vsrCalendarOf(_record.month.storage());
        after.addMonths(2);
        const std::int64_t today = vsrDay(_today).value();
        // With January 2024 as the latest month, next is 1 February and after is 1 March. The
        // February submission is created from 1 March on, when February is complete, or already
        // from 1 February when starting early.
        if (today >= vsrDay(after).value() || (_early && today >= vsrDay(next).value())) {
            _record.reset();
            _record.month.storage().setSystemTime(next);
            _record.started.storage().setNow();
            odbc::Transaction transaction(_command);
            _record.save(transaction);
            transaction.commit();
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to start submission");
        throw;
    }
}

// Fills the submission with the students enrolled during its month who meet the age, funding or
// accreditation rule, then stamps the time and saves everything in one transaction. The query
// narrows the enrolments by state, status, dates and age; the loop applies the rules that need
// more than a column.
void VSRStartThread::collect(com::Progress* progress)
{
    // A submission already collected is left as it is, including changes made to its list by hand.
    if (!_record.collected.isNull())
        return;
    try {
        // Students left over from before are first marked as not present, and those who qualify
        // now are marked present again further down. Those who no longer qualify keep the mark and
        // are handled as deleted by the save.
        for (VSRStudentsOf::Iterate walk(_record.students); VSRSubmissionAlter::Student* each = walk.next();)
            each->record().setPresent(false);
        // Twenty-five years ago: on 29 February the day clamps to the 28th of a year without it.
        com::Calendar limit = _today;
        limit.addMonths(-300);
        const com::Calendar first = vsrCalendarOf(_record.month.storage());
        com::Calendar end = first;
        // The first day of the following month, used as a bound that is itself left out. This
        // avoids working out whether the month has 28, 29, 30 or 31 days.
        end.addMonths(1);

        VSRCollectQuery query;
        query.addChoiceIn2(query.enrolment.reportTo.state, CHOICE(AvetmissState, victoria),
                           CHOICE(AvetmissState, ncver));
        query.addChoiceEqualsState(query.location.state, com::State(com::State::VIC));
        query.addChoiceIn3(query.status, CHOICE(ModuleEnrolmentStatus, training),
                           CHOICE(ModuleEnrolmentStatus, assessed), CHOICE(ModuleEnrolmentStatus, withdrawn));
        // A student without a date of birth is not known to be 25 and is collected. (A query's
        // own close ends its selection: the brackets are the Where's.)
        query.open(false);
        // The limit day itself is left out. With today as 10 May 2024, the limit is 10 May 1999: a
        // student born that day has turned 25 and is not collected, while one born on 11 May 1999
        // still is.
        query.addNull(query.enrolment.student.person.dob);
        query.addDateCompare(query.enrolment.student.person.dob, VSRAfter, vsrDay(limit));
        query.Where::close();
        // Together with the end date below, this keeps enrolments that overlap the month. For
        // March 2024 the start must be before 1 April, and the end must be missing or be 1 March
        // or later, so a course from January to May counts.
        query.addDateCompare(query.actualStartDate, VSRBefore, vsrDay(end));
        query.open(false);
        query.addNull(query.actualEndDate);
        query.addDateCompare(query.actualEndDate, VSRAtLeast, vsrDay(first));
        query.Where::close();

        const std::int32_t count = query.count();
        com::Progress* items = nullptr;
        // The display of items is created just when there is something to count; without it the
        // loop runs the same way.
        if (count > 0 && progress != nullptr)
            items = progress->stepOfItems(com::String("Collecting..."),
                                          framework::localize(com::String("{Module} Enrolment")), count);
        {
            fabrication::QueryClosing closing(query);
            query.selectSorted(&query.byStudent);
            // Remember the last student and whether one of the enrolments has already qualified.
            // The pair works because the rows are sorted by student.
            std::int32_t previous = 0;
            bool taken = false;
            while (query.fetch()) {
                if (items != nullptr)
                    items->nextItem();
                const std::int32_t student = query.enrolment.student.identityBuffer().value();
                // One qualifying enrolment is enough, so the rest are skipped. A student whose
                // enrolment did not qualify is tested again with the next one.
                if (student == previous && taken)
                    continue;
                if (student != previous) {
                    previous = student;
                    taken = false;
                }
                const fabrication::DateValue& dob = query.enrolment.student.person.dob;
                // The cheap tests stand first: age and funding come with the row, while the two
                // accreditation tests may load further rows. A student without a date of birth
                // qualifies outright, which also keeps the age from being worked out from a null
                // date.
                const bool qualifies = dob.isNull() || studentAgeAt(dob, _today) <= 16 ||
                    query.funding.type.codeNational.isOneOf("11", "13", "15") ||
                    (!query.enrolment.course.isNull() &&
                     isCourseAccredited(query.enrolment.course.identityBuffer().value())) ||
                    (!query.module.isNull() && isModuleAccredited(query.module.identityBuffer().value()));
                if (!qualifies)
                    continue;
                taken = true;
                VSRSubmissionAlter::Student* listed = nullptr;
                // Looks for a row the student already has in this submission, so that it is marked
                // present again instead of a second one being added.
                for (VSRStudentsOf::Iterate walk(_record.students); VSRSubmissionAlter::Student* each = walk.next();)
                    if (each->student.identityBuffer().value() == student)
                        listed = each;
                if (listed == nullptr)
                    _record.students.addNew(listed);
                listed->student.storeIdentity(student);
                listed->record().setPresent(true);
            }
        }
        vsrBeginStep(progress, "Saving...");
        // Stamped before the save, so the time and the students are stored together and the
        // submission is not taken as collected without its list.
        _record.collected.storage().setNow();
        odbc::Transaction transaction(_command);
        _record.save(transaction);
        transaction.commit();
    } catch (com::Exception& failure) {
        // The stamp was set before the save, so it is taken back here; a record that failed to
        // save must not look collected in memory.
        _record.collected.setNull();
        failure.beginContext();
        failure.add("Unable to collect Students");
        throw;
    }
}

// The codes compared are those of the course's recognition, and both count. The memo for courses
// is kept apart from that for modules, as the identities come from different tables.
bool VSRStartThread::isCourseAccredited(std::int32_t course)
{
    return vsrIsAccredited(_courses, course, &RawCourse::recognition, "11", "12",
                           "Unable to determine accreditation of Course");
}

// A single code decides here; it is passed twice because the shared function takes two.
bool VSRStartThread::isModuleAccredited(std::int32_t module)
{
    return vsrIsAccredited(_modules, module, &RawModule::type, "C", "C", "Unable to determine accreditation of Module");
}

// ---- VSRUploadPage ------------------------------------------------------------------------------

VSRUploadPage::VSRUploadPage(var::Identity* submission)
    : VSRProxyPage(com::String("VSR Upload")), _submission(submission)
{
    com::Object::assertValid(submission, "submission", __FILE__, __LINE__);
}

VSRUploadPage* VSRUploadPage::create(var::Identity* submission)
{
    return com::autorelease(new VSRUploadPage(submission));
}

void VSRUploadPage::dealloc()
{
    _progress.clear();
    _submission.clear();
    VSRProxyPage::dealloc();
}

qv::Document* VSRUploadPage::makeDocument(qv::Glyph*& focus)
{
    // Drops the display of an earlier document before a new one is made for this page.
    _progress.clear();
    return vsrProgressDocument(this, qv::Page::makeDocument(focus), _progress);
}

qv::Menu* VSRUploadPage::makeActionMenu() { return vsrCancelMenu(this, &VSRUploadPage::cancelClicked); }

// Each thread gets a flag of its own from the proxy page and passes it to runForProxy when it
// runs.
qv::Thread* VSRUploadPage::makeThread()
{
    auto* thread = com::autorelease(new VSRUploadThread(this, _submission.get(), newProxyFlag()));
    thread->setProgress(_progress.get());
    return thread;
}

// ---- VSRUploadThread ----------------------------------------------------------------------------

VSRUploadThread::VSRUploadThread(qv::Page* page, var::Identity* submission, var::Boolean* proxy)
    : VSRThread(page), _proxy(proxy), _submission(submission)
{
    com::Object::assertValid(submission, "submission", __FILE__, __LINE__);
}

// Releases its own objects before the base class takes down the rest.
void VSRUploadThread::dealloc()
{
    _proxy.clear();
    _submission.clear();
    VSRThread::dealloc();
}

int32_t VSRUploadThread::run(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    // The three captions must match the three calls below in number and order, since each call
    // moves on to the next caption.
    vsrAddStep(progress, "Connect to server");
    vsrAddStep(progress, "Encode submission");
    vsrAddStep(progress, "Upload submission");
    runForProxy(_proxy.get(), "Unable to upload to the Victorian Student Register", [&] {
        // The connection is made first, so when it fails nothing has been encoded or written to
        // the folder. encode leaves its result in _data, from which upload takes it.
        connect(vsrNextStep(progress));
        encode(vsrNextStep(progress));
        upload(vsrNextStep(progress));
    });
    return 0;
}

// Builds the file in memory, encodes it and keeps the encoded text for upload. Both forms are also
// written to the folder before anything is sent, so they remain there if the upload fails.
void VSRUploadThread::encode(com::Progress* progress)
{
    try {
        for (const char* step :
             {"Students", "Convert to Base64", "Convert to String", "Save CSV File", "Save Base64 File"})
            vsrAddStep(progress, step);
        std::string file;
        // Takes the first caption itself, as a step that counts items, so there is no separate
        // move to a step before it.
        writeStudents(file, progress);
        vsrNextStep(progress);
        com::String encoded;
        base64::Base64::encodeToString(encoded, file.data(), int(file.size()));
        vsrNextStep(progress);
        _data = encoded;
        vsrNextStep(progress);
        writeRegisterFile(folder(), "Student.csv", file);
        vsrNextStep(progress);
        // The length is given explicitly, so exactly the text held in _data is written, the same
        // that upload sends.
        writeRegisterFile(folder(), "Student.txt", std::string(_data.text(), size_t(_data.length())));
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to encode submission");
        throw;
    }
}

// Appends one line per student, in the order of the identifiers, and stops with an exception at
// the first student with quality issues. In that case nothing is sent, as encode passes the
// failure on.
void VSRUploadThread::writeStudents(std::string& file, com::Progress* progress)
{
    VSRStudent students;
    students.addReferEquals(students.submission, _submission->identity());
    const std::int32_t count = students.count();
    com::Progress* items = progress ? progress->nextStepOfItems(com::String("Student"), count) : nullptr;
    fabrication::QueryClosing closing(students);
    students.selectSorted(&students.byIdentifier);
    VSRProblems problems;
    bool first = true;
    while (students.fetch()) {
        if (items != nullptr)
            items->nextItem();
        // The check is made again here although the page has made it, because a student may have
        // been changed between the two. It also comes before the values of the row are put into
        // the line.
        if (students.check(&problems)) {
            e::Failure failure("Cannot upload student with quality issues!");
            failure.add(" - Student: %s, %s %s", students.surname().text(), students.givenName().text(),
                        students.middleNames().text());
            throw failure;
        }
        // Line ends go between the lines, so the file does not end with one. A submission without
        // students gives an empty file.
        if (!first)
            file += "\r\n";
        first = false;
        // The date is written as day, month and year with leading zeros: 5 March 2008 becomes
        // 05/03/2008. The comma at the end of the format leaves an empty last field.
        const odbc::Date& dob = students.student.person.dob.storage();
        const com::String line =
            com::String::formatted("%s,%s,%s,%02d/%02d/%04d,%s,%s,%s,", students.fileNumber().text(),
                                   students.givenName().text(), students.surname().text(), dob.day(), dob.month(),
                                   dob.year(), students.student.person.gender.identifier().text(),
                                   students.middleNames().text(), students.identifierText().text());
        file.append(line.text(), size_t(line.length()));
    }
}

// Sends the encoded file for the month and then stamps the submission. The stamp decides whether
// start may go on to the next month and whether the page still offers the upload.
void VSRUploadThread::upload(com::Progress* progress)
{
    try {
        vsrAddStep(progress, "Upload");
        vsrAddStep(progress, "Save");
        VSRSubmissionAlter record;
        // Loaded before anything is sent, so a submission that cannot be read fails while the
        // register is still untouched.
        record.load(_submission->identity());
        const odbc::Date& month = record.month.storage();
        // Four digits for the year and two for the month, without a separator: March 2024 gives
        // 202403.
        const com::String period = com::String::formatted("%04d%02d", month.year(), month.month());
        uploadTrainingFile(period, _data, vsrNextStep(progress));
        vsrNextStep(progress);
        try {
            // Set after the register has taken the file, so a failed upload leaves the submission
            // open for another attempt.
            record.uploaded.storage().setNow();
            // Taken for the save alone, not held through the upload.
            odbc::Transaction transaction(vsrSubmissionApplication()->alterCommand());
            record.save(transaction);
            transaction.commit();
        } catch (com::Exception& failure) {
            // The register has the month: a new upload sends it again.
            failure.beginContext();
            // This case has its own message because the user would otherwise read the failure as a
            // failed upload; the outer handler adds its general line as well.
            failure.add("The register accepted the file, but the submission could not be marked as uploaded");
            throw;
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to upload submission");
        throw;
    }
}

// ---- VSRDownloadPage ----------------------------------------------------------------------------

VSRDownloadPage::VSRDownloadPage() : VSRProxyPage(com::String("VSR Download")) {}

VSRDownloadPage* VSRDownloadPage::create() { return com::autorelease(new VSRDownloadPage()); }

void VSRDownloadPage::dealloc()
{
    _progress.clear();
    VSRProxyPage::dealloc();
}

qv::Document* VSRDownloadPage::makeDocument(qv::Glyph*& focus)
{
    _progress.clear();
    return vsrProgressDocument(this, qv::Page::makeDocument(focus), _progress);
}

qv::Menu* VSRDownloadPage::makeActionMenu() { return vsrCancelMenu(this, &VSRDownloadPage::cancelClicked); }

// No submission is passed on: the thread looks for outstanding students across all of them.
qv::Thread* VSRDownloadPage::makeThread()
{
    auto* thread = com::autorelease(new VSRDownloadThread(this, newProxyFlag()));
    thread->setProgress(_progress.get());
    return thread;
}

// ---- VSRDownloadThread --------------------------------------------------------------------------

VSRDownloadThread::VSRDownloadThread(qv::Page* page, var::Boolean* proxy) : VSRThread(page), _proxy(proxy) {}

void VSRDownloadThread::dealloc()
{
    // Also drops the command when a failure has made run end before its own last lines.
    _command = nullptr;
    _proxy.clear();
    VSRThread::dealloc();
}

int32_t VSRDownloadThread::run(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    runForProxy(_proxy.get(), "Unable to download from the Victorian Student Register", [&] {
        VSROutstandingQuery query;
        // A save for each student answered, between downloads: the write command is a run's.
        _command = vsrSubmissionApplication()->database()->alterCommandForRun();
        // Selects students listed in a submission whose number is still outstanding. The null test
        // stands beside the comparison because in SQL a missing status does not satisfy a
        // not-equals, and students without a number row would be left out.
        query.addSubQueryExists(query.listed);
        query.open(false);
        query.addNull(query.vsn.status);
        query.addChoiceNotEquals(query.vsn.status, CHOICE(VictorianStudentNumberIs, supplied));
        query.Where::close();
        // Read whole before the first save: the saves change what the query selects.
        std::vector<std::pair<std::int32_t, com::String>> students;
        {
            fabrication::QueryClosing closing(query);
            // The selection is closed at the end of this block, so it is not open during the slow
            // calls to the register.
            query.selectSorted(&query.byIdentifier);
            while (query.fetch())
                students.emplace_back(query.identity(),
                                      query.identifier.isNull() ? com::String("") : query.identifier.displayText());
        }
        vsrAddStep(progress, "Connect to server");
        // Added after the query has been read, as the step needs the number of students.
        if (progress != nullptr)
            progress->addStepOfItems(com::String("Download"), com::String("Student"), std::int32_t(students.size()));
        connect(vsrNextStep(progress));
        com::Progress* download = vsrNextStep(progress);
        // Each student is saved in a transaction of its own. If the tenth fails, the numbers of
        // the first nine are kept, and the next run asks just for those still outstanding.
        for (const auto& [student, identifier] : students) {
            if (download != nullptr)
                download->nextItemNamed(identifier);
            downloadStudent(student, identifier, download);
        }
    });
    _command = nullptr;
    return 0;
}

// Asks the register for one student's number and stores it with the status supplied. The row is
// looked up before the call, and the transaction opens after it, so no transaction of this method
// is held while waiting for the answer.
void VSRDownloadThread::downloadStudent(std::int32_t student, const com::String& identifier, com::Progress* progress)
{
    // A scope for each student, so that autoreleased objects do not pile up over a long list.
    com::AutoreleaseScope scope;
    try {
        vsrAddStep(progress, "Download");
        vsrAddStep(progress, "Save");
        VictorianStudentNumberAlter row;
        row.student.storeIdentity(student);
        // A student without a number row gets a new one. The identity is stored again because the
        // reset clears the values set for the search.
        if (!row.loadByValue(row.student)) {
            row.reset();
            row.student.storeIdentity(student);
        }
        com::String number("");
        studentVSNReport(identifier, number, vsrNextStep(progress));
        vsrNextStep(progress);
        // No number has been given yet. The student stays outstanding and is asked for again in
        // the next download.
        if (number.isEmpty())
            return;
        // The number goes into a column of nine characters and onto the student's notice.
        if (!isNineDigits(number)) {
            e::Failure failure(
                framework::localize(com::String("The register sent an invalid {VictorianStudentNumber}")));
            failure.add(" - Student: %s", identifier.text());
            failure.add(" - VSN: %s", number.text());
            throw failure;
        }
        if (!row.vsn.isNull() && row.vsn.displayText() == number)
            return;
        odbc::Transaction transaction(_command);
        // The status, the time and the number are saved together, so a row does not become
        // supplied without its number. The new status also takes the student out of the next
        // download's selection.
        row.is.setItem(CHOICE(VictorianStudentNumberIs, supplied));
        row.allocated.storage().setNow();
        row.unique.storage().set(0);
        row.vsn.set(number);
        row.save(transaction);
        transaction.commit();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to download student's VSN");
        throw;
    }
}
