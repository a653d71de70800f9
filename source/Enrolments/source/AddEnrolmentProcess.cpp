/*
 * Builds the run of pages through which an enrolment is added. Each way in ends at appendSteps
 * with an AddEnrolmentDetail, which holds what is already known and is shared by the steps. The
 * steps are chosen once, from what the detail holds at that moment, so anything known must be set
 * on it before the process is created. When the last page is done, Completion reads the new
 * enrolment from the same detail and opens a view of it.
 */
#include "Enrolments/AddEnrolmentProcess.h"

#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Courses/CoursesPages.h"
#include "Enrolments/EditEnrolmentPage.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "People/ViewStudentPage.h"
#include "core/comException.h"
#include "entries/Entry.h"
#include "recordclasses/raw/RawPreEnrolment.h"
#include "schema/Localize.h"
#include "toolkit/qvPage.h"

namespace addenrolment {

constexpr const char* ForEnrolment = "Select {} for {Enrolment}";

// The page is found by its registered name, so the step's own class need not be known here. The
// object goes to the page as it is, and that is how the steps come to work on one detail.
qv::Page* namedStep(const char* name, com::Object* object, const char* pattern = "")
{
    PageArguments arguments;
    arguments.object = object;
    arguments.text = pattern;
    return PageFactories::makePage(name, arguments);
}

// The request is built on the detail's own course and qualification holders, not on new ones. When
// the policy asks for the qualification first, both course steps therefore carry the same
// qualification holder.
qv::Page* courseStep(const char* name, AddEnrolmentDetail* detail, const char* pattern)
{
    SelectCourseRequest* request =
        SelectCourseRequest::create(detail->course(), com::String(), com::String(pattern), false);
    request->stepHolder = detail->qualification();
    request->recognitionFilter = detail->nonAvetmiss();
    return namedStep(name, request, pattern);
}

// A missing identity and one of 0 both count as absent; a pre-enrolment without a student, for
// instance, yields an identity of 0.
bool filled(const var::Identity* identity) { return identity != nullptr && identity->identity() != 0; }

// The completion of a task, the process's answer: the closure's target must live as long as the
// process, which retains its answer, and whether the student was there is fixed when the task is
// built, before the student step fills the holder.
class Completion : public com::Object {
public:
    Completion(AddEnrolmentDetail* detail, bool studentExisted) : _detail(detail), _studentExisted(studentExisted) {}
    void dealloc() override
    {
        _detail.clear();
        com::Object::dealloc();
    }

    // The enrolment's view for a student who was there before, else the new student's view with
    // that enrolment's view over it; either starts the course template's event pages. Pushed from
    // the page that started the task.
    void completed(qv::Page* sender, com::Object* answer, bool&)
    {
        // A missing sender is a programming error and throws, while an answer of another type only
        // ends the task without opening a view.
        if (sender == nullptr)
            throw e::Assertion("sender", __FILE__, __LINE__);
        // The answer is this same object: appendSteps passes it both as the closure's target and
        // as the answer.
        auto* self = dynamic_cast<Completion*>(answer);
        AddEnrolmentDetail* detail = self != nullptr ? self->_detail.get() : nullptr;
        if (detail == nullptr)
            return;
        if (_studentExisted) {
            sender->pushPage(ViewEnrolmentPage::createForCourseTemplate(detail->enrolment(), detail->courseTemplate()));
            return;
        }
        sender->pushPage(ViewStudentPage::createOpeningEnrolment(detail->student(), detail->enrolment(),
                                                                 detail->courseTemplate(), nullptr));
    }

private:
    com::Retained<AddEnrolmentDetail> _detail;
    bool _studentExisted;
};

}  // namespace addenrolment

// Conditions are tested while building, so nothing the user enters later adds or drops a step.
// With nothing filled or known, intakes enabled and courses based on qualifications, there are
// eight steps: report-to, student, AVETMISS, qualification, course, intake, template and the
// enrolment itself. A null detail throws before any step is added.
void AddEnrolmentProcess::appendSteps(qv::Process& process, AddEnrolmentDetail* detail)
{
    if (detail == nullptr)
        throw e::Assertion("detail", __FILE__, __LINE__);
    const Policy& policy = Policy::global();
    const bool studentExisted = addenrolment::filled(detail->student());
    // The process may also be a plain one, handed in by the page factories; then only the
    // Completion carries the flag.
    if (auto* own = dynamic_cast<AddEnrolmentProcess*>(&process))
        own->_studentExisted = studentExisted;
    if (!addenrolment::filled(detail->reportTo()))
        process.appendStep(addenrolment::namedStep("SelectReportToPage", detail));
    // Appended for a student already on record too; only the view opened at the end differs.
    process.appendStep(addenrolment::namedStep("EditStudentPage", detail->student()));
    if (!detail->nonAvetmiss())
        process.appendStep(addenrolment::namedStep("EditStudentAvetmissPage", detail));
    // The flag decides, not the course identity: a caller that sets a course without setting
    // courseKnown still gets the course steps.
    if (!detail->courseKnown()->value()) {
        if (policy.get(Policy::enrolmentBasedOn)) {
            process.appendStep(addenrolment::courseStep("SelectCoursePage.createQualificationStep", detail,
                                                        "Select Qualification for {Enrolment}"));
            process.appendStep(addenrolment::courseStep("SelectCoursePage.createWithinQualificationStep", detail,
                                                        addenrolment::ForEnrolment));
        } else {
            process.appendStep(addenrolment::courseStep("SelectCoursePage.createWithRecognitionFilter", detail,
                                                        addenrolment::ForEnrolment));
        }
    }
    // Skipped when either the intake is known or the policy has no intakes.
    if (!detail->intakeKnown()->value() && policy.intakesEnabled())
        process.appendStep(
            addenrolment::namedStep("SelectIntakePage.createForEnrolment", detail, addenrolment::ForEnrolment));
    if (!detail->courseTemplateKnown()->value())
        process.appendStep(
            addenrolment::namedStep("SelectCourseTemplatePage.createForEnrolment", detail, addenrolment::ForEnrolment));
    process.appendStep(EditEnrolmentPage::createForAdd(detail));
    auto* completion = com::autorelease(new addenrolment::Completion(detail, studentExisted));
    process.setCompletion(qv::Page::Completion(completion, &addenrolment::Completion::completed), completion);
    process.setName(framework::localize(com::String("Add {Enrolment}")));
}

// The process is autoreleased before its steps are added, so it is still released if appendSteps
// throws.
AddEnrolmentProcess* AddEnrolmentProcess::create(AddEnrolmentDetail* detail)
{
    auto* process = com::autorelease(new AddEnrolmentProcess());
    appendSteps(*process, detail);
    return process;
}

void AddEnrolmentProcess::startNew(fabrication::EntryStart& opener)
{
    opener.startProcess(create(AddEnrolmentDetail::create(nullptr, nullptr)));
}

void AddEnrolmentProcess::startNonAvetmiss(fabrication::EntryStart& opener)
{
    AddEnrolmentDetail* detail = AddEnrolmentDetail::create(nullptr, nullptr);
    // Must come before create(): appendSteps reads the flag to leave out the AVETMISS step and to
    // set the recognition filter of the course requests.
    detail->setNonAvetmiss(true);
    opener.startProcess(create(detail));
}

void AddEnrolmentProcess::startForStudent(fabrication::EntryStart& opener, var::Identity* student)
{
    opener.startProcess(create(AddEnrolmentDetail::create(student, nullptr)));
}

// Carries over what the pre-enrolment settles. One with a course but no intake gives a process
// without course steps that still asks for the intake, if the policy uses intakes.
AddEnrolmentDetail* AddEnrolmentProcess::detailFromPreEnrolment(std::int32_t preEnrolment)
{
    RawPreEnrolment row;
    row.load(preEnrolment);
    AddEnrolmentDetail* detail = AddEnrolmentDetail::create(
        var::Identity::create(row.student.isNull() ? 0 : row.student.identity()), var::Identity::create(preEnrolment));
    if (!row.course.isNull()) {
        detail->course()->setIdentity(row.course.identity());
        // Set together with the identity, because appendSteps looks at this flag alone.
        detail->courseKnown()->setValue(true);
    }
    if (!row.intake.isNull()) {
        detail->intake()->setIdentity(row.intake.identity());
        detail->intakeKnown()->setValue(true);
    }
    return detail;
}

void AddEnrolmentProcess::startFromPreEnrolment(fabrication::EntryStart& opener, std::int32_t preEnrolment)
{
    opener.startProcess(create(detailFromPreEnrolment(preEnrolment)));
}

void AddEnrolmentProcess::startWithDetail(fabrication::EntryStart& opener, AddEnrolmentDetail* detail)
{
    opener.startProcess(create(detail));
}

void registerAddEnrolmentProcess()
{
    // The type of the object tells the callers apart: a detail is used as it stands, an identity
    // means the number is a student, and with neither a new detail is made.
    PageFactories::addSteps("AddEnrolmentProcess", [](qv::Process& process, const PageArguments& given) {
        if (auto* detail = dynamic_cast<AddEnrolmentDetail*>(given.object)) {
            AddEnrolmentProcess::appendSteps(process, detail);
            return;
        }
        // The student view passes its student as the number and the answer as the object.
        if (dynamic_cast<var::Identity*>(given.object) != nullptr) {
            // The student comes from the number; the object passed is only tested for its type and
            // its identity is not read.
            AddEnrolmentProcess::appendSteps(process,
                                             AddEnrolmentDetail::create(var::Identity::create(given.number), nullptr));
            return;
        }
        AddEnrolmentDetail* detail = AddEnrolmentDetail::create(nullptr, nullptr);
        // With no usable object the number is a switch: 1 starts a non-AVETMISS enrolment, any
        // other value an ordinary one.
        detail->setNonAvetmiss(given.number == 1);
        AddEnrolmentProcess::appendSteps(process, detail);
    });
    PageFactories::addSteps(
        "AddEnrolmentProcess.fromPreEnrolment", [](qv::Process& process, const PageArguments& given) {
            AddEnrolmentProcess::appendSteps(process, AddEnrolmentProcess::detailFromPreEnrolment(given.number));
        });
}
