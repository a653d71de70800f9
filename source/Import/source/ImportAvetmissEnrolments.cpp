// The enrolments of an AVETMISS data set: the training activities of one client in one program
// (for Victoria, of one program commencement date) become one enrolment with a module enrolment
// each; an activity without a program, or every activity when each module is to be an enrolment
// of its own, becomes an enrolment alone; a RAPT student's enrolments become one enrolment in
// the RAPT course. Each enrolment is built and saved in its own handler: one that fails is one
// error, nothing of it is written, and the next is built.
#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/AvetmissRecord.h"
#include "Avetmiss/RaptStudyReason.h"
#include "Import/ImportAvetmissThread.h"
#include "Import/ImportEnrolment.h"
#include "Import/ImportMaps.h"
#include "Import/ImportMatching.h"
#include "Import/ImportOptions.h"
#include "ImportFieldWarnings.h"
#include "core/comException.h"
#include "core/comInteger.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/raw/RawDeliveryMethod.h"
#include "system/comProgress.h"
#include "values/AvetmissSystem.h"
#include "values/comCalendar.h"

// Its own namespace: the unity batch of the module holds the other steps' files too.
namespace avetmissenrolments {
namespace {

bool isOneOfCodes(const com::String& code, std::initializer_list<const char*> codes)
{
    return std::any_of(codes.begin(), codes.end(), [&](const char* each) { return code.equalsText(each); });
}

com::String trimmed(const com::String& text)
{
    com::String cut(text);
    cut.trimLeft();
    cut.trimRight();
    return cut;
}

using importkind::Enrolments;
using importkind::ModuleEnrolments;

constexpr int SystemVictoria = 2;
constexpr int SystemQueensland = 3;
constexpr int SystemWesternAustralia = 5;
constexpr int SystemSouthAustralia = 4;
constexpr int SystemTasmania = 6;
constexpr int SystemEReporting = 14;
constexpr int ReleaseEightPointZero = 3;
// The longest enrolment identifier a module enrolment keeps.
constexpr int UuidLength = 50;
// The titles of the activity's fields (AvetmissCollection::field): the predominant delivery mode,
// and those the outcome and the save may put a value in place of.
constexpr int PredominantDeliveryMode = 30;
constexpr int StartDate = 5, EndDate = 6, ScheduledHoursBefore80 = 10, ScheduledHours80 = 29, AttendedHours = 27,
              VetInSchools = 16, DeliveryModeCombination = 8, FundingNational = 11, ApprenticeContract = 13,
              ApprenticeStudent = 14, EligibilityExemption = 34, VetFeeHelp = 35, IndustryCode = 36,
              FullTimeAttendance = 43, DeliveryModeBefore80 = 7, TuitionFeeBefore80 = 21, TuitionFee80 = 22;
// The titles of a program completed's fields: its commencement and its parchment's date.
constexpr int CompletedCommencementDate = 10, ParchmentIssued = 6, ActivityCommencementDate = 33,
              ActivityEnrolmentIdentifier = 38, IsIssued = 5, ParchmentNumber = 7, UniqueSupervisedHours = 12,
              CompletionDate = 4, YearCompleted = 3;
// The titles of a RAPT enrolment's.
constexpr int RaptUnitHours = 4, RaptStartDate = 8, RaptEndDate = 9;
// The title of a RAPT student's study reason.
constexpr int RaptStudyReason = 30;

// The systems whose files state the enrolment's own tuition fee on each activity; the others state
// a share or a rate of a fee event.
bool statesEnrolmentFee(int system)
{
    return system != SystemVictoria && system != SystemQueensland && system != SystemWesternAustralia &&
        system != SystemTasmania;
}

template <class Kind>
std::vector<Kind*> recordsOf(const AvetmissCollection& collection)
{
    std::vector<Kind*> records;
    for (typename com::Contains<AvetmissCollection, Kind>::Iterate each(&collection); Kind* record = each.next();)
        records.push_back(record);
    return records;
}

// The map an earlier step filled; a step that failed before making it leaves nothing to enrol.
template <class Map>
void requireMap(const Map& map, const char* kinds)
{
    if (!map)
        throw e::Failure(com::String::formatted("%s were not imported", kinds));
}

// A Queensland line of a User Choice administration payment ("SRTO1" prepare for training, "SRTO2"
// apprentice or trainee completion) reports a fee of its enrolment, not training: the pseudo-unit
// is no module the client studied. Fees are events this import does not make, so such a line
// makes nothing.
bool isAdministrationPayment(int system, const AvetmissActivity& activity)
{
    const AvetmissModule* subject = activity.module();
    return system == SystemQueensland && subject != nullptr &&
        (subject->identifier().equalsIgnoringCase(com::String("SRTO1")) ||
         subject->identifier().equalsIgnoringCase(com::String("SRTO2")));
}

// Groups in the order first met at each level: by course, then student, then commencement day
// and program enrolment (Victoria's release 8.0 names it; none elsewhere).
class ActivityGroups {
public:
    struct Day {
        int32_t day = 0;
        const AvetmissQualification* programEnrolment = nullptr;
        std::vector<const AvetmissActivity*> activities;
    };
    struct Student {
        ImportStudent* student = nullptr;
        std::vector<Day> days;
    };
    struct Course {
        ImportCourse* course = nullptr;
        std::vector<Student> students;
        std::unordered_map<const ImportStudent*, size_t> studentAt;
    };

    // Answers whether the activity began a group.
    bool add(ImportCourse* course, ImportStudent* student, int32_t day, const AvetmissQualification* programEnrolment,
             const AvetmissActivity* activity)
    {
        auto [courseAt, newCourse] = _courseAt.try_emplace(course, _courses.size());
        if (newCourse)
            _courses.push_back(Course{course, {}, {}});
        Course& inCourse = _courses[courseAt->second];
        auto [studentAt, newStudent] = inCourse.studentAt.try_emplace(student, inCourse.students.size());
        if (newStudent)
            inCourse.students.push_back(Student{student, {}});
        std::vector<Day>& days = inCourse.students[studentAt->second].days;
        for (Day& each : days)
            if (each.day == day && each.programEnrolment == programEnrolment) {
                each.activities.push_back(activity);
                return false;
            }
        days.push_back(Day{day, programEnrolment, {activity}});
        return true;
    }

    template <class Body>
    void each(Body&& body) const
    {
        for (const Course& course : _courses)
            for (const Student& student : course.students)
                for (const Day& day : student.days)
                    body(course.course, student.student, day);
    }

private:
    std::vector<Course> _courses;
    std::unordered_map<const ImportCourse*, size_t> _courseAt;
};

// The enrolments of each RAPT student, students in the order first met.
class RaptGroups {
public:
    struct Student {
        ImportStudent* student = nullptr;
        std::vector<const AvetmissRAPTEnrolment*> enrolments;
    };

    bool add(ImportStudent* student, const AvetmissRAPTEnrolment* enrolment)
    {
        auto [at, made] = _studentAt.try_emplace(student, _students.size());
        if (made)
            _students.push_back(Student{student, {}});
        _students[at->second].enrolments.push_back(enrolment);
        return made;
    }
    const std::vector<Student>& students() const { return _students; }

private:
    std::vector<Student> _students;
    std::unordered_map<const ImportStudent*, size_t> _studentAt;
};

com::Progress* enrolmentItems(com::Progress* progress, size_t total)
{
    // A progress of no items is refused: a step with nothing to walk shows its caption alone.
    if (total > 0)
        progress->setItems(com::String("Enrolment"), static_cast<int>(total));
    return progress;
}

// Whole dollars of a RAPT fee in cents; null when the field was blank.
void setCents(odbc::Integer& buffer, bool isNull, int32_t dollars)
{
    if (isNull)
        buffer.setNull();
    else
        buffer.set(dollars * 100);
}

// An activity that is not imported while its enrolment's others are: recorded where it was read
// (its file and line, and the field at fault where one is), with the module enrolment's lines, and
// counted.
void refuseModuleEnrolment(ImportAvetmissThread& thread, const ImportEnrolment& enrolment,
                           const ImportModuleEnrolment& module, e::Failure& failure,
                           const com::String& fieldLine = com::String())
{
    if (module.sourceLine > 0) {
        failure.add(" - File: %s", module.sourceFile.text());
        failure.add(" - Line: %d", int(module.sourceLine));
        if (!fieldLine.isEmpty())
            failure.addText(fieldLine);
    }
    ImportBaseThread::printEnrolmentContext(failure, enrolment, &module);
    failure.beginContext();
    failure.add("Unable to import Module Enrolment");
    thread.addError(failure);
    thread.count(ModuleEnrolments, false);
}

// A RAPT line that is not imported while its student's others are: recorded with its lines and
// where it stands, and counted.
void refuseRaptLine(ImportAvetmissThread& thread, const AvetmissRAPTEnrolment& record, e::Failure& failure)
{
    failure.beginContext();
    failure.add("Unable to import RAPT Enrolment");
    thread.addRaptEnrolmentLines(failure, record);
    thread.addError(failure);
    thread.count(ModuleEnrolments, false);
}

bool refusedDate(ImportAvetmissThread& thread, ImportEnrolment& enrolment, ImportModuleEnrolment& module,
                 const odbc::Date& date, const char* caption)
{
    e::Failure failure;
    if (!ImportBaseThread::checkDate(failure, date, caption))
        return false;
    refuseModuleEnrolment(thread, enrolment, module, failure);
    return true;
}

// The proposed dates of a module enrolment; the first that the checks refuse is recorded with
// the module enrolment's lines, and the module enrolment is then dropped while the enrolment's
// others go on.
bool refusedDates(ImportAvetmissThread& thread, ImportEnrolment& enrolment, ImportModuleEnrolment& module,
                  const com::Clock& start, const com::Clock& end)
{
    module.proposedStartDate.setClock(start);
    if (refusedDate(thread, enrolment, module, module.proposedStartDate, "Start Date"))
        return true;
    module.proposedEndDate.setClock(end);
    return refusedDate(thread, enrolment, module, module.proposedEndDate, "End Date");
}

// A completion field the checks refused: recorded as what it is, a warning, for the enrolment is
// still saved.
void recordCompletionFailure(ImportAvetmissThread& thread, e::Failure& failure, const ImportEnrolment& enrolment)
{
    ImportBaseThread::printEnrolmentContext(failure, enrolment, nullptr);
    failure.beginContext();
    failure.add("Warning: Imported without a value of its program completed record, which the checks refuse");
    thread.addError(failure);
}

// A value of the program completed's field put in place of the one its line gives (`given`, as
// read), written with the enrolment's row.
void completedInPlace(const ImportAvetmissThread& thread, ImportEnrolment& enrolment,
                      const AvetmissQualification& completed, int title, const com::String& written,
                      const com::String& stored, const com::String& given)
{
    const AvetmissCollection& files = *thread.collection();
    enrolment.standIns.emplace_back(
        AvetmissQualification::File, AvetmissCollection::field(AvetmissQualification::File, title), written, stored,
        thread.readOf(AvetmissQualification::File, completed.lineRead, title,
                      completed.fieldLine(files.release, files.system, title),
                      given.isEmpty() ? com::String("blank")
                                      : com::String::formatted("\"%s\"", avetmissVisibleBytes(given).text())));
}

// Whether the program completed's line gives its parchment's date and number: release 8.0's, and
// South Australia's of the releases before, the number first there.
bool givesParchment(const AvetmissCollection& files)
{
    return files.release.identity() == ReleaseEightPointZero || files.system.identity() == SystemSouthAustralia;
}
int parchmentIssuedTitle(const AvetmissCollection& files)
{
    return files.release.identity() == ReleaseEightPointZero ? ParchmentIssued : 9;
}
int parchmentNumberTitle(const AvetmissCollection& files)
{
    return files.release.identity() == ReleaseEightPointZero ? ParchmentNumber : 8;
}

// The issued flag of neither Y nor N is no parchment: "N", and the parchment's date and number
// the line gives are not kept.
void notIssued(const ImportAvetmissThread& thread, ImportEnrolment& enrolment, const AvetmissQualification& completed)
{
    if (!completed.issued.equalsText("N"))
        completedInPlace(thread, enrolment, completed, IsIssued, com::String("N"),
                         com::String("N, as the flag is neither Y nor N"), completed.issued);
    if (!givesParchment(*thread.collection()))
        return;
    if (!completed.parchmentIssued.isNull())
        completedInPlace(thread, enrolment, completed, parchmentIssuedTitle(*thread.collection()), com::String(""),
                         com::String("blank, as the record issues no parchment"),
                         ImportStandIn::writtenDate(completed.parchmentIssued));
    if (!completed.parchmentNumber.isEmpty())
        completedInPlace(thread, enrolment, completed, parchmentNumberTitle(*thread.collection()), com::String(""),
                         com::String("blank, as the record issues no parchment"), completed.parchmentNumber);
}

// A Victorian record that completes no program (one under way or withdrawn) issues no parchment.
void issuesNone(const ImportAvetmissThread& thread, ImportEnrolment& enrolment, const AvetmissQualification& completed)
{
    if (!completed.issued.equalsText("N"))
        completedInPlace(thread, enrolment, completed, IsIssued, com::String("N"),
                         completed.issued.equalsText("Y") ? com::String("N, as the record completes no program")
                                                          : com::String("N, as the flag is neither Y nor N"),
                         completed.issued);
}

void issueParchment(ImportAvetmissThread& thread, ImportEnrolment& enrolment, const AvetmissQualification& completed);

// A completion on the record's date: the enrolment completed, of the type given (Victoria's), with
// its parchment when the record says it was issued. A date the checks refuse is recorded and the
// enrolment saved without what it would have given.
void completeOnDate(ImportAvetmissThread& thread, ImportEnrolment& enrolment, const AvetmissQualification& completed,
                    framework::ModelOfChoiceItem* type)
{
    enrolment.completionDate.setClock(completed.completionDate);
    e::Failure failure;
    if (ImportBaseThread::checkDate(failure, enrolment.completionDate, "Qualification Completion Date")) {
        recordCompletionFailure(thread, failure, enrolment);
        return;
    }
    enrolment.completionKind.set(2);
    if (type != nullptr)
        enrolment.completionType = type;
    issueParchment(thread, enrolment, completed);
}

// The parchment the record issues, of the date and number its line gives, or none.
void issueParchment(ImportAvetmissThread& thread, ImportEnrolment& enrolment, const AvetmissQualification& completed)
{
    if (!(completed.issued == com::String("Y"))) {
        enrolment.isParchmentIssued.set(0);
        notIssued(thread, enrolment, completed);
        return;
    }
    enrolment.isParchmentIssued.set(-1);
    if (!givesParchment(*thread.collection()))
        return;
    e::Failure failure;
    enrolment.parchmentIssuedDate.setClock(completed.parchmentIssued);
    // The award is then dated its completion, which stands in for the date the record lacks.
    if (completed.parchmentIssued.isNull())
        enrolment.parchmentSource =
            thread.readOf(AvetmissQualification::File, completed.lineRead, parchmentIssuedTitle(*thread.collection()),
                          completed.fieldLine(thread.collection()->release, thread.collection()->system,
                                              parchmentIssuedTitle(*thread.collection())),
                          com::String("blank"));
    if (ImportBaseThread::checkDate(failure, enrolment.parchmentIssuedDate, "Parchment Issued"))
        recordCompletionFailure(thread, failure, enrolment);
    else if (completed.parchmentNumber.isEmpty())
        enrolment.parchmentNumber.setNull();
    else
        enrolment.parchmentNumber.setString(completed.parchmentNumber);
}

// The last day of a year completed of four digits.
com::Clock lastDayOf(const com::String& year)
{
    com::Calendar day;
    day.setYear(com::integerOf(year.cString()));
    day.setMonth(12);
    day.setDay(31);
    return com::Clock(day.clock());
}

// The date (release 8.0) or year a record completes its program on, for a warning's line.
com::String completionText(const AvetmissQualification& completed, bool release8)
{
    if (!release8)
        return completed.year;
    return com::String(completed.completionDate.isNull() ? "-" : completed.completionDate.dateText());
}

// The delivery method an enrolment takes when none of its module enrolments names one: an
// enrolment cannot be saved without one. Found by its name; made with the codes given and no mode
// ticked when the database lacks it.
uint32_t unstatedDeliveryMethod(odbc::Command* command, const char* name, const char* avetmiss7,
                                const char* predominant)
{
    RawDeliveryMethod record;
    record.name.set(com::String(name));
    if (!record.loadByValueUsing(command, record.name)) {
        record.avetmiss7.set(com::String(avetmiss7));
        record.predominant.set(com::String(predominant));
        for (fabrication::ClassificationValue* none : {&record.help, &record.rapt7, &record.raptPredominant,
                                                       &record.raptSupplementary1, &record.raptSupplementary2})
            none->set(com::String(""));
        record.keyValue.set(com::String(""));
        for (fabrication::BooleanValue* flag : {&record.internal, &record.external, &record.workplace})
            flag->storage().setBoolean(false);
        odbc::Transaction transaction(command);
        record.save(transaction);
        transaction.commit();
    }
    return static_cast<uint32_t>(record.identity());
}

// A failed save is the enrolment's own error; the import goes on with the next.
void saveStaged(ImportAvetmissThread& thread, ImportEnrolment& enrolment, const char* line, bool fromActivities)
{
    ImportBaseThread::OwnCommits commits(thread);
    try {
        bool methodNamed = false;
        for (ImportEnrolment::ModuleEnrolments::Iterate each(&enrolment); ImportModuleEnrolment* module = each.next();)
            methodNamed = methodNamed || module->deliveryMethodIdentity != 0;
        // Kept by the enrolment for the rest of the step once found. Training activities name no
        // method only for recognition of prior learning or a credit transfer, whose codes the
        // method then states, so that a report of the enrolment gives them back; a RAPT unit's
        // enrolment states none.
        if (!methodNamed && enrolment.defaultDeliveryMethodIdentity == 0)
            enrolment.defaultDeliveryMethodIdentity = fromActivities
                ? unstatedDeliveryMethod(thread.command(), "Recognition or credit transfer", "90", "N")
                : unstatedDeliveryMethod(thread.command(), "Not specified", "", "");
        enrolment.save(thread.command());
        thread.countEnrolment(enrolment, true);
    } catch (e::ThreadTerminated&) {
        throw;
    } catch (com::Exception& failure) {
        thread.countEnrolment(enrolment, false);
        ImportBaseThread::printEnrolmentContext(failure, enrolment, nullptr);
        failure.beginContext();
        commits.failed(failure);
        failure.add("%s", line);
        thread.addError(failure);
    }
    commits.ended();
}

}  // namespace
}  // namespace avetmissenrolments

// ---- The steps ----------------------------------------------------------------------------------

void ImportAvetmissThread::refuseActivitiesWithoutConversion() const
{
    using namespace avetmissenrolments;
    const int system = _option->avetmissSystem.identity();
    // Their own fields of an activity would be lost: none of their activities is taken.
    if (system == SystemWesternAustralia || system == SystemEReporting)
        throw e::Failure(com::String::formatted("Training activities of %s AVETMISS files are not imported",
                                                _option->avetmissSystem.title()));
}

void ImportAvetmissThread::requireActivityMaps() const
{
    using namespace avetmissenrolments;
    refuseActivitiesWithoutConversion();
    requireMap(_reportTo, "Report To records");
    requireMap(_marks, "Marks");
    requireMap(_deliveryLocations, "Delivery Locations");
    requireMap(_deliveryMethods, "Delivery Methods");
    requireMap(_modules, "Modules");
    requireMap(_courses, "Courses");
    requireMap(_shortCourses, "Short Courses");
    requireMap(_students, "Students");
}

ImportStudent* ImportAvetmissThread::studentOf(const AvetmissActivity& activity) const
{
    using namespace avetmissenrolments;
    const AvetmissStudent* client = activity.student();
    if (client == nullptr)
        throw e::Failure("Student not found!");
    return _students->findAvailable(static_cast<unsigned int>(client->sequence));
}

void ImportAvetmissThread::importEnrolments(com::Progress* progress)
{
    using namespace avetmissenrolments;
    inStep("Unable to import Enrolments", false, [&] {
        ImportEnrolment enrolment(_option);
        // Each activity is then an enrolment of its own, made by the module enrolments step.
        if (_option->singleModuleEnrolments)
            return;
        const std::vector<AvetmissActivity*> activities = recordsOf<AvetmissActivity>(*_collection);
        if (activities.empty())
            return;
        requireActivityMaps();
        const int system = _option->avetmissSystem.identity();
        const bool victoria = system == SystemVictoria;
        ActivityGroups groups;
        size_t count = 0;
        for (const AvetmissActivity* activity : activities)
            carryOn(
                [&] {
                    com::AutoreleaseScope scope;
                    if (isAdministrationPayment(system, *activity))
                        return;
                    // An activity outside a program is the module enrolments step's, which
                    // counts it: its student is asked for there.
                    const AvetmissCourse* program = activity->course();
                    if (program == nullptr || program->identifier().isEmpty())
                        return;
                    ImportStudent* student = studentOf(*activity);
                    ImportCourse* course = _courses->findAvailable(static_cast<unsigned int>(program->sequence));
                    const int32_t day = victoria ? activity->commencementDate.days() : 0;
                    if (groups.add(course, student, day, programEnrolmentOf(*activity), activity))
                        ++count;
                },
                [&](com::Exception& failure) {
                    ImportBaseThread::count(ModuleEnrolments, false);
                    failure.add("Unable to import Enrolment");
                    addActivityLines(failure, *activity);
                });
        com::Progress* items = enrolmentItems(progress, count);
        // The enrolment dates of each client's enrolments in a program saved so far.
        std::map<std::pair<const ImportCourse*, const ImportStudent*>, std::vector<com::Clock>> enrolmentDays;
        groups.each([&](ImportCourse* course, ImportStudent* student, const ActivityGroups::Day& group) {
            items->nextItem();
            std::vector<PlannedEnrolment> planned;
            carryOn([&] { planned = planEnrolments(group.activities, group.programEnrolment); },
                    [&](com::Exception& failure) {
                        ImportBaseThread::count(ModuleEnrolments, false, static_cast<int>(group.activities.size()));
                        failure.add("Unable to import Enrolment");
                        addActivityLines(failure, *group.activities.front());
                    });
            std::vector<com::Clock>& days = enrolmentDays[{course, student}];
            for (const PlannedEnrolment& each : planned)
                carryOn(
                    [&] {
                        com::AutoreleaseScope scope;
                        beginEnrolment(enrolment, course, student);
                        if (group.day != 0) {
                            com::Clock commencement;
                            commencement.setDays(group.day);
                            enrolment.proposedCommencementDate.setClock(commencement);
                        } else if (victoria && each.completion != nullptr &&
                                   !each.completion->commencementDate.isNull()) {
                            // Activities that do not give their program's commencement: its
                            // program completed record gives it.
                            enrolment.proposedCommencementDate.setClock(each.completion->commencementDate);
                        }
                        completeFrom(enrolment, *each.activities.front(), each.completion);
                        for (const AvetmissActivity* activity : each.activities)
                            try {
                                importActivity(enrolment, *activity);
                            } catch (e::ThreadTerminated&) {
                                throw;
                            } catch (com::Exception& failure) {
                                // The group is named by its first activity; this one by its own
                                // lines.
                                failure.beginContext();
                                failure.add("Unable to import Module Enrolment");
                                addActivityLines(failure, *activity);
                                throw;
                            }
                        warnOfMergedFields(each.activities);
                        if (enrolment.first() != nullptr) {
                            enrolment.aggregate();
                            const com::Clock day = enrolment.enrolmentDay();
                            if (std::any_of(days.begin(), days.end(),
                                            [&](const com::Clock& saved) { return saved.equals(day); })) {
                                enrolment.joinsEnrolmentOfTheDay = true;
                                e::Failure failure(
                                    "Warning: Imported into the client's enrolment in the program of the same "
                                    "enrolment date, which the files tell apart: the database keeps one enrolment of "
                                    "a student in a course a day");
                                addActivityLines(failure, *each.activities.front());
                                failure.add(" - Enrolment Date: %s", day.dateText());
                                addError(failure);
                            }
                            days.push_back(day);
                        }
                        saveEnrolment(enrolment);
                    },
                    [&](com::Exception& failure) {
                        ImportBaseThread::count(Enrolments, false);
                        ImportBaseThread::count(ModuleEnrolments, false, static_cast<int>(each.activities.size()));
                        failure.add("Unable to import Enrolment");
                        addActivityLines(failure, *each.activities.front());
                    });
        });
    });
}

void ImportAvetmissThread::importModuleEnrolments(com::Progress* progress)
{
    using namespace avetmissenrolments;
    inStep("Unable to import Module Enrolments", false, [&] {
        ImportEnrolment enrolment(_option);
        const std::vector<AvetmissActivity*> activities = recordsOf<AvetmissActivity>(*_collection);
        if (activities.empty())
            return;
        requireActivityMaps();
        com::Progress* items = enrolmentItems(progress, activities.size());
        for (const AvetmissActivity* activity : activities)
            carryOn(
                [&] {
                    com::AutoreleaseScope scope;
                    items->nextItem();
                    const AvetmissCourse* program = activity->course();
                    const bool alone = program == nullptr || program->identifier().isEmpty();
                    // Enrolled with its group, whose step has recorded it when it failed.
                    if (!alone && !_option->singleModuleEnrolments)
                        return;
                    if (isAdministrationPayment(_option->avetmissSystem.identity(), *activity))
                        return;
                    ImportStudent* student = studentOf(*activity);
                    const AvetmissModule* subject = activity->module();
                    ImportCourse* course = nullptr;
                    if (alone) {
                        if (subject == nullptr)
                            throw e::Failure("Module not found!");
                        ImportModule* module = _modules->findAvailable(static_cast<unsigned int>(subject->sequence));
                        course = _shortCourses->findAvailable(module->identity);
                    } else {
                        if (subject == nullptr)
                            throw e::Failure("Module not found!");
                        ImportCourse* whole = _courses->findAvailable(static_cast<unsigned int>(program->sequence));
                        // Each subject of the program has its per-module course, made with the
                        // program's: one missing was refused there.
                        const auto key = static_cast<unsigned int>(subject->sequence);
                        if (!whole->derivedCourses()->contains(key)) {
                            e::Failure failure("Course not available due to earlier error");
                            failure.add(" - Course: the course of %s in %s", subject->identifier().text(),
                                        program->identifier().text());
                            throw failure;
                        }
                        course = whole->derivedCourses()->findAvailable(key);
                    }
                    beginEnrolment(enrolment, course, student);
                    // A Victorian activity states its program's commencement, alone as in a group.
                    if (_option->avetmissSystem.identity() == SystemVictoria && !activity->commencementDate.isNull())
                        enrolment.proposedCommencementDate.setClock(activity->commencementDate);
                    importActivity(enrolment, *activity);
                    saveEnrolment(enrolment);
                },
                [&](com::Exception& failure) {
                    ImportBaseThread::count(Enrolments, false);
                    ImportBaseThread::count(ModuleEnrolments, false);
                    failure.add("Unable to import Module Enrolment");
                    addActivityLines(failure, *activity);
                });
    });
}

void ImportAvetmissThread::importRaptEnrolments(com::Progress* progress)
{
    using namespace avetmissenrolments;
    inStep("Unable to import RAPT Enrolments", true, [&] {
        ImportEnrolment enrolment(_option);
        const std::vector<AvetmissRAPTEnrolment*> records = recordsOf<AvetmissRAPTEnrolment>(*_collection);
        if (records.empty())
            return;
        requireMap(_reportTo, "Report To records");
        requireMap(_marksByCode, "Marks");
        requireMap(_deliveryLocationsByCode, "Delivery Locations");
        requireMap(_modulesByCode, "Units");
        requireMap(_raptCourse, "RAPT Courses");
        requireMap(_students, "Students");
        RaptGroups groups;
        // The students whose enrolment is not imported for want of them, counted once each.
        std::unordered_set<const AvetmissRAPTStudent*> wanting;
        for (const AvetmissRAPTEnrolment* record : records)
            carryOn(
                [&] {
                    com::AutoreleaseScope scope;
                    const AvetmissRAPTStudent* line = record->student();
                    if (line == nullptr)
                        throw e::Failure("Student not found!");
                    groups.add(_students->findAvailable(static_cast<unsigned int>(line->sequence)), record);
                },
                [&](com::Exception& failure) {
                    if (wanting.insert(record->student()).second)
                        ImportBaseThread::count(Enrolments, false);
                    ImportBaseThread::count(ModuleEnrolments, false);
                    failure.add("Unable to import RAPT Enrolment");
                    addRaptEnrolmentLines(failure, *record);
                });
        com::Progress* items = enrolmentItems(progress, groups.students().size());
        for (const RaptGroups::Student& student : groups.students()) {
            bool unfinished = false, resulted = false, qualificationIssued = false;
            // The lines refused alone, each counted so when it was recorded.
            int refusedAlone = 0;
            items->nextItem();
            carryOn(
                [&] {
                    com::AutoreleaseScope scope;
                    beginRaptEnrolment(enrolment, _raptCourse, student.student);
                    for (const AvetmissRAPTEnrolment* record : student.enrolments) {
                        const int staged = enrolment.count();
                        importRaptEnrolment(enrolment, *record, unfinished, resulted, qualificationIssued);
                        if (enrolment.count() == staged)
                            ++refusedAlone;
                    }
                    if (!unfinished) {
                        if (resulted) {
                            enrolment.completionKind.set(1);
                        } else {
                            enrolment.completionKind.set(2);
                            enrolment.isParchmentIssued.set(qualificationIssued ? -1 : 0);
                        }
                    }
                    saveRaptEnrolment(enrolment);
                },
                [&](com::Exception& failure) {
                    ImportBaseThread::count(Enrolments, false);
                    ImportBaseThread::count(ModuleEnrolments, false,
                                            static_cast<int>(student.enrolments.size()) - refusedAlone);
                    failure.add("Unable to import RAPT Enrolment");
                    addRaptEnrolmentLines(failure, *student.enrolments.front());
                });
        }
    });
}

// ---- Beginning, converting and saving one enrolment ----------------------------------------------

void ImportAvetmissThread::beginEnrolment(ImportEnrolment& enrolment, ImportCourse* course, ImportStudent* student)
{
    using namespace avetmissenrolments;
    enrolment.prepareUsage();
    enrolment.reportTo = _reportTo;
    enrolment.rplMarkIdentity = rplUnderwayMark;
    enrolment.setStudent(student);
    if (course != nullptr)
        enrolment.setCourse(course);
    // Victoria needs the completion type of an enrolment that ended without completing, which
    // only release 8.0's program status states. Earlier files, and an enrolment whose record
    // states none, tell a withdrawal by its activities' outcomes alone: withdrawn or
    // discontinued, the one type they support.
    if (_option->avetmissSystem.identity() == SystemVictoria)
        enrolment.withdrawalType = CHOICE(CompletionType, withdrawnOfficial);
}

void ImportAvetmissThread::beginRaptEnrolment(ImportEnrolment& enrolment, ImportCourse* course, ImportStudent* student)
{
    using namespace avetmissenrolments;
    enrolment.prepareUsage();
    enrolment.reportTo = _reportTo;
    enrolment.setStudent(student);
    enrolment.setCourse(course);
}

void ImportAvetmissThread::importActivity(ImportEnrolment& enrolment, const AvetmissActivity& activity)
{
    using namespace avetmissenrolments;
    com::Retained<ImportModuleEnrolment> module;
    module.adopt(new ImportModuleEnrolment());
    module->reportTo = _reportTo;
    module->sourceFile = _collection->fileName(AvetmissActivity::File);
    module->sourceLine = activity.lineRead;

    // A location, subject, mark or funding type the earlier steps refused costs the activities
    // that name it, each named by its code, and their enrolments' others are imported.
    const auto refused = [&](e::Failure& failure) { refuseModuleEnrolment(*this, enrolment, *module, failure); };
    const AvetmissLocation* location = activity.location();
    if (location == nullptr)
        throw e::Failure("Delivery Location not found!");
    // Named by its code: the row number is no one's.
    const bool locationHeld =
        _deliveryLocations->find(static_cast<unsigned int>(location->sequence), module->deliveryLocationIdentity);
    if (!locationHeld || module->deliveryLocationIdentity == 0) {
        e::Failure failure(locationHeld ? "Delivery Location not available due to earlier error"
                                        : "Delivery Location not found!");
        failure.add(" - Delivery Location: %s", location->identifier().text());
        refused(failure);
        return;
    }
    const AvetmissModule* subject = activity.module();
    if (subject == nullptr)
        throw e::Failure("Module not found!");
    ImportModule* held = nullptr;
    const bool moduleHeld =
        _modules->adt::Map<unsigned int, ImportModule>::find(held, static_cast<unsigned int>(subject->sequence));
    if (!moduleHeld || held->identity == 0) {
        e::Failure failure(moduleHeld ? "Module not available due to earlier error" : "Module not found!");
        failure.add(" - Module: %s", subject->identifier().text());
        refused(failure);
        return;
    }
    module->setModule(held);

    if (refusedDates(*this, enrolment, *module, activity.startDate, activity.endDate))
        return;
    module->deliveryMode.setString(activity.deliveryMode);

    // A release 8.0 line without its predominant delivery mode (a line cut short loses it) names no
    // delivery method, which every module enrolment the export writes needs: the activity alone
    // is not imported, named where its mode stands, and its enrolment's others are.
    ImportBaseThread::DeliveryMethod method;
    if (!readDeliveryMethod(method, activity)) {
        e::Failure failure("The predominant delivery mode is blank");
        refuseModuleEnrolment(
            *this, enrolment, *module, failure,
            activity.fieldLine(_option->avetmissRelease, _option->avetmissSystem, PredominantDeliveryMode));
        return;
    }
    try {
        _deliveryMethods->lookup(module, method);
    } catch (e::Failure& failure) {
        refused(failure);
        return;
    }

    const bool eReporting = _option->avetmissSystem.identity() == SystemEReporting;
    com::String organisationOutcome = activity.outcomeOrganisation;
    if (eReporting && organisationOutcome.equalsText("TNC")) {
        enrolment.completionKind.set(1);
        organisationOutcome = com::String("");
    }
    ImportMark* mark = nullptr;
    if (!_marks->find(activity.outcomeNational, organisationOutcome, mark)) {
        e::Failure failure("Mark not found!");
        failure.add(" - Outcome: %s / %s", activity.outcomeNational.text(), organisationOutcome.text());
        refused(failure);
        return;
    }
    module->kind = mark->kind;
    module->markIdentity = mark->mark;
    module->isPassed = mark->passed;
    switch (mark->kind) {
    case 0:
    case 3: module->actualStartDate.setClock(activity.startDate); break;
    case 1:
    case 2:
    case 4:
        module->actualStartDate.setClock(activity.startDate);
        module->actualEndDate.setClock(activity.endDate);
        break;
    case 5:
        // Only a RAPT outcome gives this kind.
        throw e::ShouldNotGetHere(__FILE__, __LINE__);
    default: break;
    }
    const avetmiss::AvetmissRelease release = _option->avetmissRelease;
    const avetmiss::AvetmissSystem system = _option->avetmissSystem;
    // What the file gives none of is left for the outcome and the save, which say what they put in
    // its place and where the file held it.
    const auto sourceOf = [&](int title) {
        return readOf(AvetmissActivity::File, activity.lineRead, title, activity.fieldLine(release, system, title));
    };
    // A value of the field put in place of the one the line gives (`given`, as read).
    const auto putInPlace = [&](int title, const com::String& written, const com::String& stored,
                                const com::String& given) {
        module->standIns.emplace_back(
            AvetmissActivity::File, AvetmissCollection::field(AvetmissActivity::File, title), written, stored,
            readOf(AvetmissActivity::File, activity.lineRead, title, activity.fieldLine(release, system, title),
                   given.isEmpty() ? com::String("blank")
                                   : com::String::formatted("\"%s\"", avetmissVisibleBytes(given).text())));
    };
    // The three flags of a release 8.0 delivery mode, each a character other than "Y" taken as "N";
    // none of them for a recognition of prior learning or a credit transfer.
    const bool recognised = isOneOfCodes(activity.outcomeNational, {"50", "51", "52", "53", "54", "60"});
    if (release.identity() == ReleaseEightPointZero) {
        const com::String flags = recognised
            ? com::String("NNN")
            : com::String::formatted("%c%c%c", method.internal ? 'Y' : 'N', method.external ? 'Y' : 'N',
                                     method.workplace ? 'Y' : 'N');
        if (!flags.equals(activity.deliveryModeCombination))
            putInPlace(DeliveryModeCombination, flags,
                       recognised ? com::String("NNN, as a recognition or credit transfer is written delivered by "
                                                "none of the modes")
                                  : com::String::formatted(
                                        "%s, each of the three flags that is not \"Y\" taken as \"N\"", flags.text()),
                       activity.deliveryModeCombination);
    }
    if (activity.startDate.isNull())
        module->startSource = sourceOf(StartDate);
    if (activity.endDate.isNull())
        module->endSource = sourceOf(EndDate);
    if (activity.scheduledHoursNull) {
        module->scheduledHours.setNull();
        module->scheduledSource =
            sourceOf(release.identity() == ReleaseEightPointZero ? ScheduledHours80 : ScheduledHoursBefore80);
    } else {
        module->scheduledHours.set(activity.scheduledHours);
    }
    unreadValues(AvetmissActivity::File, activity.lineRead, importfieldwarnings::writtenOf(activity, release, system),
                 module->standIns);
    importfieldwarnings::warnOfNotKept(
        AvetmissActivity::File, importfieldwarnings::writtenOf(activity, release, system),
        [&](e::Failure& warning, int title) {
            addActivityLines(warning, activity);
            warning.addText(activity.fieldLine(release, system, title));
        },
        module->warnings, module->standIns);
    // A recognition of prior learning or a credit transfer is written delivered by none of the
    // modes, and a credit transfer's hours as none.
    if (recognised && release.identity() != ReleaseEightPointZero && !activity.deliveryMode.equalsText("90"))
        putInPlace(DeliveryModeBefore80, com::String("90"),
                   com::String("90, as a recognition or credit transfer is written delivered by none of the modes"),
                   activity.deliveryMode);
    if (activity.outcomeNational.equalsText("60") && !activity.scheduledHoursNull && activity.scheduledHours != 0)
        putInPlace(release.identity() == ReleaseEightPointZero ? ScheduledHours80 : ScheduledHoursBefore80,
                   ImportStandIn::writtenNumber(0, 4),
                   com::String("0000, as a credit transfer's hours are written as none"),
                   ImportStandIn::writtenNumber(activity.scheduledHours, 4));
    // A Victorian activity that does not give its program's commencement is written with the one
    // its enrolment takes from its program completed record.
    if (system.identity() == SystemVictoria && activity.commencementDate.isNull() &&
        !enrolment.proposedCommencementDate.isNull())
        module->standIns.emplace_back(
            AvetmissActivity::File, AvetmissCollection::field(AvetmissActivity::File, ActivityCommencementDate),
            ImportStandIn::writtenDate(enrolment.proposedCommencementDate.clock()),
            com::String::formatted("%s, the commencement date of its program completed record",
                                   ImportStandIn::dateInWords(enrolment.proposedCommencementDate.clock()).text()),
            sourceOf(ActivityCommencementDate));

    ImportBaseThread::FundingType funding;
    readFundingType(funding, activity);
    try {
        _reportTo->fundingTypes()->lookup(module, funding);
    } catch (e::Failure& failure) {
        refused(failure);
        return;
    }
    module->apprenticeshipContract.setString(activity.apprenticeContract);
    module->apprenticeshipStudent.setString(activity.apprenticeStudent);
    // The funding type found gives the national code the export writes, and keeps an apprentice's
    // identifier given without its contract's as the contract's.
    ImportFundingType* found = nullptr;
    if (_reportTo->fundingTypes()->find(found, funding) && !found->codeNational.equals(activity.fundingNational))
        putInPlace(FundingNational, found->codeNational,
                   com::String::formatted("%s, the national code of the funding type found for the line's funding",
                                          found->codeNational.text()),
                   activity.fundingNational);
    if (trimmed(activity.apprenticeContract).isEmpty() && !trimmed(activity.apprenticeStudent).isEmpty()) {
        const com::String student = trimmed(activity.apprenticeStudent);
        putInPlace(ApprenticeContract, student,
                   com::String::formatted("%s, the client identifier - apprenticeships, as the line gives no "
                                          "training contract identifier",
                                          student.text()),
                   activity.apprenticeContract);
        putInPlace(ApprenticeStudent, com::String(""),
                   com::String("blank, as the line's client identifier - apprenticeships is taken as its training "
                               "contract identifier"),
                   activity.apprenticeStudent);
    }

    // The enrolment's own fields: the group's last activity gives them, the tuition fee the last
    // that states one (a credit transfer states none beside its enrolment's units).
    enrolment.studyReason.setString(activity.studyReason);
    enrolment.vetInSchools.setBoolean(activity.vetInSchools == com::String("Y"));
    if (!activity.vetInSchools.equalsText("Y") && !activity.vetInSchools.equalsText("N"))
        module->standIns.emplace_back(
            AvetmissActivity::File, AvetmissCollection::field(AvetmissActivity::File, VetInSchools), com::String("N"),
            com::String("N, as the flag is neither Y nor N"),
            readOf(AvetmissActivity::File, activity.lineRead, VetInSchools,
                   activity.fieldLine(release, system, VetInSchools),
                   activity.vetInSchools.isEmpty()
                       ? com::String("blank")
                       : com::String::formatted("\"%s\"", avetmissVisibleBytes(activity.vetInSchools).text())));
    if (!activity.tuitionFeeNull)
        enrolment.tuitionFee.set(activity.tuitionFee);
    else if (statesEnrolmentFee(system.identity()) && enrolment.tuitionFee.isNull())
        // An enrolment's fee cannot be blank: none of its activities stating one so far, it is 0.
        putInPlace(release.identity() == ReleaseEightPointZero ? TuitionFee80 : TuitionFeeBefore80,
                   ImportStandIn::writtenNumber(0, release.identity() == ReleaseEightPointZero ? 5 : 4),
                   com::String("0, as an enrolment's fee cannot be blank"), com::String(""));
    module->concessionType.setString(activity.concessionType);
    if (activity.attendedHoursNull) {
        // Read as 0 by the outcome, which says so where it keeps it.
        module->attendedHours.setNull();
        module->attendedSource = sourceOf(AttendedHours);
    } else {
        module->attendedHours.set(activity.attendedHours);
    }

    switch (_option->avetmissSystem.identity()) {
    case SystemVictoria:
        enrolment.eligibilityExemption.setString(activity.eligibilityExemption);
        enrolment.vetFeeHelp.setString(activity.vetFeeHelp);
        enrolment.anzsic.setString(activity.industryCode);
        // The save's rules for what the enrolment keeps: no exemption is "N", a flag of neither Y
        // nor N is "N", and only a Victorian guarantee funding keeps an industry code.
        if (activity.eligibilityExemption.isEmpty())
            putInPlace(EligibilityExemption, com::String("N"), com::String("N, as the line gives no exemption"),
                       activity.eligibilityExemption);
        if (!activity.vetFeeHelp.equalsText("Y") && !activity.vetFeeHelp.equalsText("N"))
            putInPlace(VetFeeHelp, com::String("N"), com::String("N, as the flag is neither Y nor N"),
                       activity.vetFeeHelp);
        if (!activity.industryCode.isEmpty() && !module->usesIndustryCode)
            putInPlace(IndustryCode, com::String(""),
                       com::String("blank, as only a funding of the Victorian guarantee keeps an industry code"),
                       activity.industryCode);
        enrolment.enrolmentDate.setClock(activity.enrolmentDate);
        module->uuid.setTextUpTo(activity.enrolmentIdentifier.text(), UuidLength);
        if (activity.enrolmentIdentifier.isEmpty())
            module->uuidSource = sourceOf(ActivityEnrolmentIdentifier);
        break;
    case SystemQueensland:
        enrolment.isFullTimeAttendance.setString(activity.fullTimeAttendance);
        // The enrolment keeps an attendance of these codes alone; the export refuses none.
        if (!activity.fullTimeAttendance.equalsText("Y") && !activity.fullTimeAttendance.equalsText("N") &&
            !activity.fullTimeAttendance.equalsText("F") && !activity.fullTimeAttendance.equalsText("P") &&
            !activity.fullTimeAttendance.hasPrefix("?")) {
            e::Failure warning("Warning: Imported without an attendance, which the AVETMISS export requires: the "
                               "enrolment keeps \"Y\", \"N\", \"F\" or \"P\"");
            addActivityLines(warning, activity);
            warning.addText(activity.fieldLine(release, system, FullTimeAttendance));
            warning.add(" - Attendance: \"%s\"", avetmissVisibleBytes(activity.fullTimeAttendance).text());
            module->warnings.push_back(warning);
        }
        break;
    case SystemWesternAustralia:
    case SystemEReporting: refuseActivitiesWithoutConversion(); break;
    default:
        // The other systems' activities hold no field beyond the national ones.
        break;
    }
    // Two activities of twin subject codes on one day are one module enrolment twice.
    if (const ImportModuleEnrolment* earlier = enrolment.earlierOnTheDayOf(*module)) {
        e::Failure failure = ImportEnrolment::twiceOnTheDay(*earlier, *module);
        refuseModuleEnrolment(*this, enrolment, *module, failure);
        return;
    }
    enrolment.add(module);
}

void ImportAvetmissThread::importRaptEnrolment(ImportEnrolment& enrolment, const AvetmissRAPTEnrolment& record,
                                               bool& unfinished, bool& resulted, bool& qualificationIssued)
{
    using namespace avetmissenrolments;
    com::Retained<ImportModuleEnrolment> module;
    module.adopt(new ImportModuleEnrolment());
    module->reportTo = _reportTo;
    module->sourceFile = _collection->fileName(AvetmissRAPTEnrolment::File);
    module->sourceLine = record.lineRead;

    // A location or unit that was refused costs the lines that name it, not the student's others.
    unsigned int location = 0;
    const bool located = _deliveryLocationsByCode->find(location, record.locationPostcode);
    if (!located || location == 0) {
        e::Failure failure(located ? "Delivery Location not available due to earlier error"
                                   : "Delivery Location not found!");
        failure.add(" - Postcode: %s", record.locationPostcode.text());
        refuseRaptLine(*this, record, failure);
        return;
    }
    module->deliveryLocationIdentity = location;
    try {
        module->setModule(_modulesByCode->findAvailable(record.unitCode));
    } catch (e::Failure& failure) {
        refuseRaptLine(*this, record, failure);
        return;
    }

    if (refusedDates(*this, enrolment, *module, record.startDate, record.endDate))
        return;
    module->deliveryMode.setString(record.deliveryStrategy);

    // An outcome the marks step refused costs its line too.
    ImportMark* mark = nullptr;
    if (!_marksByCode->find(mark, record.outcome)) {
        e::Failure failure("Mark not found!");
        failure.add(" - Outcome: %s", record.outcome.text());
        refuseRaptLine(*this, record, failure);
        return;
    }
    module->kind = mark->kind;
    module->markIdentity = mark->mark;
    module->isPassed = mark->passed;
    switch (mark->kind) {
    case 0:
    case 3:
        unfinished = true;
        module->actualStartDate.setClock(record.startDate);
        break;
    case 1:
    case 2:
        resulted = true;
        module->actualStartDate.setClock(record.startDate);
        module->actualEndDate.setClock(record.endDate);
        break;
    case 4:
        module->actualStartDate.setClock(record.startDate);
        module->actualEndDate.setClock(record.endDate);
        break;
    case 5: unfinished = true; break;
    default: break;
    }
    if (record.qualificationIssued == com::String("Y"))
        qualificationIssued = true;
    const auto sourceOf = [&](int title) {
        return readOf(AvetmissRAPTEnrolment::File, record.lineRead, title,
                      com::String::formatted(" - Field: %s (field %d)",
                                             AvetmissCollection::field(AvetmissRAPTEnrolment::File, title), title + 1));
    };
    if (record.startDate.isNull())
        module->startSource = sourceOf(RaptStartDate);
    if (record.endDate.isNull())
        module->endSource = sourceOf(RaptEndDate);
    if (record.unitHoursNull) {
        module->scheduledHours.setNull();
        module->scheduledSource = sourceOf(RaptUnitHours);
    } else {
        module->scheduledHours.set(record.unitHours);
    }
    unreadValues(AvetmissRAPTEnrolment::File, record.lineRead,
                 importfieldwarnings::writtenOf(record, _option->avetmissRelease, _option->avetmissSystem),
                 module->standIns);

    ImportBaseThread::FundingType funding;
    readRaptFundingType(funding, record);
    try {
        _reportTo->fundingTypes()->lookup(module, funding);
    } catch (e::Failure& failure) {
        refuseRaptLine(*this, record, failure);
        return;
    }
    module->apprenticeshipContract.setString(record.trsNumber);

    const AvetmissRAPTStudent* line = record.student();
    com::String reason("@@");
    const com::String reasonField = com::String::formatted(
        " - Field: %s (field %d)", AvetmissCollection::field(AvetmissRAPTStudent::File, RaptStudyReason),
        RaptStudyReason + 1);
    if (line != nullptr && !line->studyReason.isEmpty()) {
        try {
            studyReasonFromRapt(reason, line->studyReason);
        } catch (e::Failure& failure) {
            // The student's line gives the reason: named where it stands, as its warnings are.
            failure.add(" - Read: %s",
                        readOf(AvetmissRAPTStudent::File, line->lineRead, RaptStudyReason, reasonField,
                               com::String::formatted("\"%s\"", line->studyReason.text()))
                            .text());
            throw;
        }
    } else if (line != nullptr && enrolment.count() == 0)
        // Once for the student's enrolment, with its first unit.
        module->standIns.emplace_back(
            -1, AvetmissCollection::field(AvetmissRAPTStudent::File, RaptStudyReason), com::String("@@"),
            com::String("@@, not stated, as the files state no study reason"),
            readOf(AvetmissRAPTStudent::File, line->lineRead, RaptStudyReason, reasonField, com::String("blank")));
    enrolment.studyReason.setString(reason);
    enrolment.vetInSchools.setBoolean(false);
    enrolment.tuitionFee.setNull();

    setCents(module->tuitionFee, record.courseFeeNull, record.courseFee);
    setCents(module->resourceFee, record.resourceFeeNull, record.resourceFee);
    // The fees are the unit's own, invoiced as such.
    module->hasOwnFees = true;
    module->concessionType.setString(record.concessionType);
    // Two lines of one unit (or of twin codes of it) on one day are one module enrolment twice.
    if (const ImportModuleEnrolment* earlier = enrolment.earlierOnTheDayOf(*module)) {
        e::Failure failure = ImportEnrolment::twiceOnTheDay(*earlier, *module);
        refuseRaptLine(*this, record, failure);
        return;
    }
    enrolment.add(module);
}

// ---- Completions, and the enrolments a group of activities holds ---------------------------------

bool ImportAvetmissThread::sameCourse(const AvetmissCourse* one, const AvetmissCourse* other) const
{
    if (one == other)
        return true;
    if (one == nullptr || other == nullptr || !_courses)
        return false;
    // Two lines of one code, as codes compare, are imported as one course.
    ImportCourse *first = nullptr, *second = nullptr;
    return _courses->adt::Map<unsigned int, ImportCourse>::find(first, static_cast<unsigned int>(one->sequence)) &&
        _courses->adt::Map<unsigned int, ImportCourse>::find(second, static_cast<unsigned int>(other->sequence)) &&
        first == second;
}

std::vector<const AvetmissQualification*> ImportAvetmissThread::completionsOf(const AvetmissActivity& activity) const
{
    using namespace avetmissenrolments;
    std::vector<const AvetmissQualification*> found;
    const AvetmissStudent* client = activity.student();
    if (client == nullptr)
        return found;
    const bool victoria = _option->avetmissSystem.identity() == SystemVictoria;
    for (com::Contains<AvetmissStudent, AvetmissQualification>::Iterate each(client);
         const AvetmissQualification* qualification = each.next();) {
        if (!sameCourse(qualification->course(), activity.course()))
            continue;
        // Victoria tells a client's enrolments in a program apart by their commencement: a date
        // that one of the two lines does not give (blank, or not read) tells nothing apart.
        if (victoria && !qualification->commencementDate.isNull() && !activity.commencementDate.isNull() &&
            qualification->commencementDate.value() != activity.commencementDate.value())
            continue;
        found.push_back(qualification);
    }
    return found;
}

const AvetmissQualification* ImportAvetmissThread::programEnrolmentOf(const AvetmissActivity& activity) const
{
    using namespace avetmissenrolments;
    if (_option->avetmissSystem.identity() != SystemVictoria ||
        _option->avetmissRelease.identity() != ReleaseEightPointZero)
        return nullptr;
    // A key that names another client's, program's or commencement's record (a blank key names
    // the first record without one) is no program enrolment of this activity.
    const AvetmissQualification* named = activity.qualification();
    for (const AvetmissQualification* each : completionsOf(activity))
        if (each == named)
            return named;
    return nullptr;
}

std::vector<ImportAvetmissThread::PlannedEnrolment>
ImportAvetmissThread::planEnrolments(const std::vector<const AvetmissActivity*>& group,
                                     const AvetmissQualification* programEnrolment)
{
    using namespace avetmissenrolments;
    const AvetmissActivity& first = *group.front();
    if (programEnrolment != nullptr)
        return {PlannedEnrolment{group, programEnrolment}};
    const bool release8 = _option->avetmissRelease.identity() == ReleaseEightPointZero;
    const std::vector<const AvetmissQualification*> records = completionsOf(first);
    std::vector<const AvetmissQualification*> completions;
    for (const AvetmissQualification* each : records)
        if (release8 ? !each->completionDate.isNull() : isFourDigits(each->year))
            completions.push_back(each);
    if (completions.size() < 2)
        return {PlannedEnrolment{group, records.empty() ? nullptr : records.front()}};
    // The files complete the program for the client more than once: so many enrolments, each
    // activity in the first whose completion is not before the activity's start, the last taking
    // those that start after every completion.
    std::vector<std::pair<com::Clock, const AvetmissQualification*>> ends;
    for (const AvetmissQualification* each : completions)
        ends.emplace_back(release8 ? each->completionDate : lastDayOf(each->year), each);
    std::stable_sort(ends.begin(), ends.end(),
                     [](const auto& one, const auto& other) { return one.first.isLessThan(other.first); });
    std::vector<PlannedEnrolment> planned;
    for (const auto& [end, record] : ends)
        planned.push_back(PlannedEnrolment{{}, record});
    for (const AvetmissActivity* activity : group) {
        size_t at = ends.size() - 1;
        for (size_t index = 0; index < ends.size(); ++index)
            if (!activity->startDate.isGreaterThan(ends[index].first)) {
                at = index;
                break;
            }
        planned[at].activities.push_back(activity);
    }
    std::vector<PlannedEnrolment> kept;
    for (const PlannedEnrolment& each : planned) {
        if (!each.activities.empty()) {
            kept.push_back(each);
            continue;
        }
        e::Failure failure("Warning: A program completed record was not imported: the client's activities in the "
                           "program fall to the client's other completions of it");
        addActivityLines(failure, first);
        failure.add(" - Completed: %s", completionText(*each.completion, release8).text());
        addError(failure);
    }
    return kept;
}

void ImportAvetmissThread::warnOfMergedFields(const std::vector<const AvetmissActivity*>& activities)
{
    using namespace avetmissenrolments;
    const int system = _option->avetmissSystem.identity();
    const bool statesOwnFee = statesEnrolmentFee(system);
    struct Field {
        const char* name;
        const char* plural;
        com::String (*value)(const AvetmissActivity&);
        bool isFee;
    };
    const Field fields[] = {
        {"study reason", "Study Reasons", [](const AvetmissActivity& a) { return a.studyReason; }, false},
        {"VET in schools flag", "VET in Schools Flags", [](const AvetmissActivity& a) { return a.vetInSchools; },
         false},
        {"client tuition fee", "Tuition Fees",
         [](const AvetmissActivity& a) {
             return a.tuitionFeeNull ? com::String("blank") : com::String::formatted("%d", int(a.tuitionFee));
         },
         true},
    };
    com::String named;
    std::vector<com::String> lines;
    for (const Field& field : fields) {
        if (field.isFee && !statesOwnFee)
            continue;
        std::vector<com::String> seen;
        for (const AvetmissActivity* activity : activities) {
            const com::String value = field.value(*activity);
            if (std::none_of(seen.begin(), seen.end(), [&](const com::String& each) { return each.equals(value); }))
                seen.push_back(value);
        }
        if (seen.size() < 2)
            continue;
        if (!named.isEmpty())
            named.appendText(", ");
        named.appendText(field.name);
        com::String line = com::String::formatted(" - %s: ", field.plural);
        for (size_t at = 0; at < seen.size(); ++at) {
            if (at != 0)
                line.appendText(", ");
            line.append(seen[at].isEmpty() ? com::String("blank") : seen[at]);
        }
        lines.push_back(line);
    }
    if (named.isEmpty())
        return;
    e::Failure failure(com::String::formatted(
        "Warning: Imported as one enrolment, keeping its last activity's: its activities state more than one %s, "
        "as two enrolments of the client in the program would, which the files do not tell apart",
        named.text()));
    addActivityLines(failure, *activities.back());
    for (const com::String& line : lines)
        failure.add("%s", line.text());
    addError(failure);
}

void ImportAvetmissThread::importCompletion(ImportEnrolment& enrolment, const AvetmissActivity& activity)
{
    const AvetmissQualification* named = programEnrolmentOf(activity);
    const std::vector<const AvetmissQualification*> records = completionsOf(activity);
    completeFrom(enrolment, activity, named != nullptr ? named : (records.empty() ? nullptr : records.front()));
}

void ImportAvetmissThread::completeFrom(ImportEnrolment& enrolment, const AvetmissActivity& activity,
                                        const AvetmissQualification* completed)
{
    using namespace avetmissenrolments;
    if (completed == nullptr)
        return;
    const bool victoria = _option->avetmissSystem.identity() == SystemVictoria;
    const avetmiss::AvetmissRelease release = _option->avetmissRelease;
    const avetmiss::AvetmissSystem system = _option->avetmissSystem;
    unreadValues(AvetmissQualification::File, completed->lineRead,
                 importfieldwarnings::writtenOf(*completed, release, system), enrolment.standIns);
    // A program completed record that does not give its commencement is written with its
    // activities'.
    if (victoria && completed->commencementDate.isNull() && !activity.commencementDate.isNull())
        enrolment.standIns.emplace_back(
            AvetmissQualification::File,
            AvetmissCollection::field(AvetmissQualification::File, CompletedCommencementDate),
            ImportStandIn::writtenDate(activity.commencementDate),
            com::String::formatted("%s, the commencement date its activities give",
                                   ImportStandIn::dateInWords(activity.commencementDate).text()),
            readOf(AvetmissQualification::File, completed->lineRead, CompletedCommencementDate,
                   completed->fieldLine(release, system, CompletedCommencementDate), com::String("blank")));
    if (victoria) {
        enrolment.uuid = completed->enrolmentIdentifier();
        enrolment.proposedCompletionDate.setClock(completed->proposedCompletionDate);
        enrolment.uniqueSupervisedHours = completed->uniqueSupervisedHoursNull ? 0 : completed->uniqueSupervisedHours;
        // The enrolment's funding keeps hours above none alone.
        if (!completed->uniqueSupervisedHoursNull && completed->uniqueSupervisedHours <= 0)
            completedInPlace(*this, enrolment, *completed, UniqueSupervisedHours, com::String(""),
                             com::String("blank, as the enrolment keeps supervised hours above none alone"),
                             com::String::formatted("%d", int(completed->uniqueSupervisedHours)));
    }
    if (_option->avetmissRelease.identity() == ReleaseEightPointZero) {
        if (completed->completionDate.isNull()) {
            // Victoria reports programs still under way here; any other system's line without its
            // date completes nothing, and the enrolment is imported without it.
            if (victoria) {
                issuesNone(*this, enrolment, *completed);
                return;
            }
            // Named where its date stands.
            e::Failure failure("Warning: A program completed record was not imported: it gives no completion date");
            addActivityLines(failure, activity);
            failure.add(" - Read: %s",
                        readOf(AvetmissQualification::File, completed->lineRead, CompletionDate,
                               completed->fieldLine(release, system, CompletionDate), com::String("blank"))
                            .text());
            addError(failure);
            return;
        }
        if (victoria)
            completeVictorianProgram(enrolment, activity, *completed);
        else
            completeOnDate(*this, enrolment, *completed, nullptr);
        return;
    }
    if (victoria && completed->year == com::String("@@@@")) {
        issuesNone(*this, enrolment, *completed);
        return;
    }
    enrolment.yearCompleted.setString(completed->year);
    e::Failure failure;
    if (checkYear(failure, enrolment.yearCompleted, "Qualification Completed Year")) {
        // The record completes nothing without its year: named where the year stands, and
        // nothing of its line is kept.
        enrolment.yearCompleted.setNull();
        enrolment.standIns.erase(
            std::remove_if(enrolment.standIns.begin(), enrolment.standIns.end(),
                           [](const ImportStandIn& standIn) { return standIn.natFile == AvetmissQualification::File; }),
            enrolment.standIns.end());
        e::Failure refused(
            "Warning: A program completed record was not imported: its year program completed is refused by the "
            "checks");
        addActivityLines(refused, activity);
        refused.add(" - Read: %s",
                    readOf(AvetmissQualification::File, completed->lineRead, YearCompleted,
                           completed->fieldLine(release, system, YearCompleted),
                           completed->year.isEmpty()
                               ? com::String("blank")
                               : com::String::formatted("\"%s\"", avetmissVisibleBytes(completed->year).text()))
                        .text());
        for (const e::Trace* line = failure.trace(); line != nullptr; line = line->next())
            refused.add("%s", line->text().text());
        addError(refused);
        return;
    }
    enrolment.completionKind.set(2);
    // A Victorian enrolment completed needs its completion type; a program-completed record with a
    // year is the qualification completed.
    if (victoria)
        enrolment.completionType = CHOICE(CompletionType, completed);
    issueParchment(*this, enrolment, *completed);
}

void ImportAvetmissThread::completeVictorianProgram(ImportEnrolment& enrolment, const AvetmissActivity& activity,
                                                    const AvetmissQualification& completed)
{
    using namespace avetmissenrolments;
    // The program status the export states, read back: completed as itself, nested or as an
    // additional stream, or ended without completing by one of the withdrawals (42 is also what
    // a suspension is reported as).
    struct Status {
        const char* code;
        framework::ModelOfChoiceItem* type;
        bool completes;
    };
    const Status statuses[] = {
        {"10", CHOICE(CompletionType, completed), true},
        {"20", CHOICE(CompletionType, completed), true},
        {"25", CHOICE(CompletionType, completed), true},
        {"60", CHOICE(CompletionType, completedNested), true},
        {"80", CHOICE(CompletionType, completedAdditionalStream), true},
        {"40", CHOICE(CompletionType, withdrawnOfficial), false},
        {"41", CHOICE(CompletionType, withdrawnApparent), false},
        {"42", CHOICE(CompletionType, withdrawnDeferred), false},
        {"50", CHOICE(CompletionType, withdrawnLowerLevel), false},
        {"70", CHOICE(CompletionType, withdrawnSuperseded), false},
    };
    for (const Status& status : statuses) {
        if (!completed.enrolmentStatus.equalsText(status.code))
            continue;
        if (status.completes) {
            completeOnDate(*this, enrolment, completed, status.type);
            return;
        }
        enrolment.cancellationDate.setClock(completed.completionDate);
        e::Failure failure;
        if (checkDate(failure, enrolment.cancellationDate, "Qualification Completion Date")) {
            enrolment.cancellationDate.setNull();
            recordCompletionFailure(*this, failure, enrolment);
            return;
        }
        enrolment.withdrawalType = status.type;
        issuesNone(*this, enrolment, completed);
        return;
    }
    // A status that states no end (30 in training, 85 not yet known) beside a completion date,
    // or one the export never writes: the date completes the enrolment, as for any system, and
    // the status is not kept.
    completeOnDate(*this, enrolment, completed, CHOICE(CompletionType, completed));
    e::Failure failure("Warning: The program status of the enrolment's program completed record was not imported: "
                       "it is none that ends a program beside a completion date, which completes the enrolment");
    addActivityLines(failure, activity);
    failure.add(" - Program Enrolment: %s", completed.enrolmentIdentifier().text());
    failure.add(" - Program Status: '%s'", completed.enrolmentStatus.text());
    failure.add(" - Completed: %s", completionText(completed, true).text());
    addError(failure);
}

void ImportAvetmissThread::saveEnrolment(ImportEnrolment& enrolment)
{
    using namespace avetmissenrolments;
    // Every module enrolment had a date the checks refused, each recorded: nothing to enrol.
    if (enrolment.first() == nullptr) {
        count(Enrolments, false);
        return;
    }
    saveStaged(*this, enrolment, "Unable to import Enrolment", true);
}

void ImportAvetmissThread::saveRaptEnrolment(ImportEnrolment& enrolment)
{
    using namespace avetmissenrolments;
    // Every line of the student was refused, each recorded: nothing to enrol.
    if (enrolment.first() == nullptr) {
        count(Enrolments, false);
        return;
    }
    saveStaged(*this, enrolment, "Unable to import RAPT Enrolment", false);
}
