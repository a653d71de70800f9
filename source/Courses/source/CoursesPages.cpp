/*
 * Registers the course pages by name and offers a few functions that open such pages without using
 * their classes. Opener and factory meet only in PageArguments: the opener fills number, object,
 * text and caption, and the factory turns them back into typed arguments, so both must agree on
 * what each field means. Where the object is missing or of another kind, most factories make a new
 * holder; the page then works, but its answer stays out of the caller's reach.
 * registerCoursesPages is the entry point and also calls the registrations kept with the module,
 * unit and template pages.
 */
#include "Courses/CoursesPages.h"

#include <string>

#include "Application/PageFactories.h"
#include "Courses/CourseFolderPages.h"
#include "Courses/CourseModulePages.h"
#include "Courses/CoursePricingPages.h"
#include "Courses/CourseStudyModePages.h"
#include "Courses/CourseTemplatePages.h"
#include "Courses/CourseUnitOfStudyPages.h"
#include "Courses/DeleteCoursePage.h"
#include "Courses/EditCoursePage.h"
#include "Courses/EditCourseTemplatePage.h"
#include "Courses/ListCoursesPage.h"
#include "Shared/PickerRequest.h"
#include "core/comException.h"
#include "schema/Localize.h"
#include "toolkit/qvProcess.h"

// Sets neither stepHolder nor recognitionFilter. A caller who needs them sets them on the returned
// request before passing it on; stepHolderOf fills in a missing holder.
SelectCourseRequest* SelectCourseRequest::create(var::Identity* answer, const com::String& searchText,
                                                 const com::String& titlePattern, bool fixedTitle)
{
    auto* request = com::autorelease(new SelectCourseRequest);
    request->answer = answer;
    request->searchText = searchText;
    request->titlePattern = titlePattern;
    request->fixedTitle = fixedTitle;
    return request;
}

qv::Page* selectCoursePage(var::Identity* answer, const com::String& searchText, const com::String& titlePattern,
                           bool fixedTitle)
{
    PageArguments arguments;
    arguments.object = SelectCourseRequest::create(answer, searchText, titlePattern, fixedTitle);
    arguments.text = searchText.text();
    // The placeholder, until the picker is built, is titled as the picker would be.
    std::string caption = titlePattern.text();
    // Only the first pair of braces is replaced, and before localizing, so that the term is
    // translated too: "Move to {}" becomes "Move to {Course}". A pattern without braces is kept as
    // it is.
    if (const size_t at = caption.find("{}"); at != std::string::npos)
        caption.replace(at, 2, "{Course}");
    arguments.caption = framework::localize(com::String(caption.c_str())).text();
    return PageFactories::makePage("SelectCoursePage", arguments);
}

// The page is found by its registered name, so this string has to match the registration exactly;
// the compiler cannot check it.
qv::Page* selectSingleCourseModule(std::int32_t course, CourseModules* modules)
{
    PageArguments arguments;
    arguments.number = course;
    arguments.object = modules;
    return PageFactories::makePage("SelectCourseModulesPage.createSingle", arguments);
}

// Also supplies the step that follows when a course is made from a module, so the user arrives at
// the new course.
qv::Page* viewCourseOnTemplates(std::int32_t course)
{
    PageArguments arguments;
    arguments.number = course;
    return PageFactories::makePage("ViewCoursePage.openOnTemplates", arguments);
}

namespace {

// The identity the caller gave, else one of the number (0: a new course).
var::Identity* identityOf(const PageArguments& given)
{
    // The caller's own object has priority over the number, so whatever the page stores in it can
    // be read by the caller.
    if (auto* identity = dynamic_cast<var::Identity*>(given.object))
        return identity;
    return var::Identity::create(given.number);
}

// The register record of the code, or a failure naming it: the register may have changed since the
// import page listed it.
template <class Kind>
Kind* registerRecord(const PageArguments& given, const char* kind)
{
    Kind* record = Kind::create();
    // The code arrives as the text. An unknown one ends in a message such as: No skill set "X1" in
    // the register.
    if (!record->find(com::String(given.text.c_str())))
        throw e::Failure(com::String::formatted("No %s \"%s\" in the register", kind, given.text.c_str()));
    return record;
}

// What the picker is asked with: the request, else the answer alone (a new one without), the
// text and the caption read by the pickers' rule (the one holding "{}" the title pattern, any
// other text the typed search; no pattern leaves the fixed title) and a nonzero number for the
// fixed title.
SelectCourseRequest* requestOf(const PageArguments& given)
{
    // A ready request is taken whole; text, caption and number are then not read.
    if (auto* request = dynamic_cast<SelectCourseRequest*>(given.object))
        return request;
    com::Retained<var::Identity> answer = dynamic_cast<var::Identity*>(given.object);
    if (!answer)
        answer = var::Identity::create(0);
    // Tested on the raw text and caption, so that a pattern from pickerRequest is passed on only
    // when one of them really held braces. Text "nurs" with caption "Pick {}" gives the typed
    // search "nurs" and the pattern "Pick {}"; "nurs" alone gives an empty pattern.
    const bool patternGiven =
        given.text.find("{}") != std::string::npos || given.caption.find("{}") != std::string::npos;
    const PickerRequest asked = pickerRequest(given);
    return SelectCourseRequest::create(answer, asked.typed, patternGiven ? asked.pattern : com::String(),
                                       given.number != 0);
}

// The steps share their holder; one not given is the step's own (the pair then cannot meet).
var::Identity* stepHolderOf(SelectCourseRequest* request)
{
    // The new holder is stored in the request as well as returned, so a later call with the same
    // request gets the same holder.
    if (!request->stepHolder)
        request->stepHolder = var::Identity::create(0);
    return request->stepHolder;
}

// The selecting pages all read their arguments through requestOf, so each can be opened with a
// full request, with just an identity, or with no object.
void registerCourseLists()
{
    PageFactories::addPage("ManageCoursesPage", [](const PageArguments&) { return ManageCoursesPage::create(); });
    PageFactories::addPage(DeleteCoursePage::FactoryName, [](const PageArguments& given) {
        return DeleteCoursePage::create(var::Identity::create(given.number));
    });
    PageFactories::addPage("SelectCoursePage", [](const PageArguments& given) {
        SelectCourseRequest* request = requestOf(given);
        return SelectCoursePage::create(request->answer, request->searchText, request->titlePattern,
                                        request->fixedTitle);
    });
    // This step and the one registered next work as a pair only if they get the same stepHolder,
    // through one shared request or through two requests carrying the same holder.
    PageFactories::addPage("SelectCoursePage.createQualificationStep", [](const PageArguments& given) {
        SelectCourseRequest* request = requestOf(given);
        return SelectCoursePage::createQualificationStep(request->answer, request->titlePattern, stepHolderOf(request));
    });
    PageFactories::addPage("SelectCoursePage.createWithinQualificationStep", [](const PageArguments& given) {
        SelectCourseRequest* request = requestOf(given);
        return SelectCoursePage::createWithinQualificationStep(request->answer, request->titlePattern,
                                                               stepHolderOf(request));
    });
    // requestOf never sets a recognition filter, so a caller who wants one has to pass a
    // SelectCourseRequest that carries it.
    PageFactories::addPage("SelectCoursePage.createWithRecognitionFilter", [](const PageArguments& given) {
        SelectCourseRequest* request = requestOf(given);
        return SelectCoursePage::createWithRecognitionFilter(request->answer, request->titlePattern,
                                                             request->recognitionFilter);
    });
    PageFactories::addPage("SelectSingleCoursePage", [](const PageArguments& given) {
        SelectCourseRequest* request = requestOf(given);
        return SelectSingleCoursePage::create(request->answer, var::Identity::create(given.number),
                                              request->titlePattern, request->fixedTitle);
    });
}

// The course a page adds into (the number); the identity to receive the new row (the object, a
// new one without).
var::Identity* receiverOf(const PageArguments& given)
{
    // Unlike identityOf, this does not fall back on the number: here the number is the course, and
    // using it would pass a course's identity off as that of the new row.
    if (auto* identity = dynamic_cast<var::Identity*>(given.object))
        return identity;
    return var::Identity::create(0);
}

// The pages of one kind of a course's rows: the editor (the row as the object or the number), its
// form adding into a course, and the other pages of the row (its number).
template <class Edit>
void registerCourseRowEditor(const std::string& name)
{
    // Each call of this template adds two names, for example "EditCourseFolderPage" and
    // "EditCourseFolderPage.createIntoCourse". Edit must therefore offer both create and
    // createIntoCourse, or the instantiation does not compile.
    PageFactories::addPage(name, [](const PageArguments& given) { return Edit::create(identityOf(given)); });
    PageFactories::addPage(name + ".createIntoCourse", [](const PageArguments& given) {
        return Edit::createIntoCourse(receiverOf(given), var::Identity::create(given.number));
    });
}

// For pages that need nothing but the row's number. The page type is fixed by the template
// argument, so the lambda captures nothing, not even the name.
template <class Page>
void registerCourseRowPage(const char* name)
{
    PageFactories::addPage(
        name, [](const PageArguments& given) { return Page::create(var::Identity::create(given.number)); });
}

void registerCourseParts()
{
    registerCourseRowEditor<EditCourseFolderPage>("EditCourseFolderPage");
    registerCourseRowPage<DeleteCourseFolderPage>("DeleteCourseFolderPage");
    PageFactories::addPage("SelectCourseFolderPage.createForIdentity", [](const PageArguments& given) {
        return SelectCourseFolderPage::createForIdentity(var::Identity::create(given.number), receiverOf(given));
    });
    PageFactories::addPage("SelectCourseFolderPage.createForModules", [](const PageArguments& given) {
        CourseModules* modules = dynamic_cast<CourseModules*>(given.object);
        // Without a modules object from the caller, a new one is made, so the page is never handed
        // null.
        return SelectCourseFolderPage::createForModules(var::Identity::create(given.number),
                                                        modules != nullptr ? modules : CourseModules::create(0));
    });
    registerCourseRowEditor<EditCourseStudyModePage>("EditCourseStudyModePage");
    registerCourseRowPage<ViewCourseStudyModePage>("ViewCourseStudyModePage");
    registerCourseRowPage<DeleteCourseStudyModePage>("DeleteCourseStudyModePage");
    registerCourseRowEditor<EditCoursePricingPage>("EditCoursePricingPage");
    registerCourseRowPage<ViewCoursePricingPage>("ViewCoursePricingPage");
    registerCourseRowPage<DeleteCoursePricingPage>("DeleteCoursePricingPage");
}

}  // namespace

void registerCoursesPages()
{
    registerCourseLists();
    registerCourseParts();
    registerCourseModulePages();
    registerCourseUnitOfStudyPages();
    PageFactories::addPage("EditCoursePage",
                           [](const PageArguments& given) { return EditCoursePage::create(identityOf(given)); });
    // The number is the course to start from, so it cannot also stand in for a missing identity;
    // the identity is passed on as it is, null included.
    PageFactories::addPage("EditCoursePage.createBasedOn", [](const PageArguments& given) {
        auto* identity = dynamic_cast<var::Identity*>(given.object);
        return EditCoursePage::createBasedOn(identity, given.number);
    });
    // This and the next two forms differ only in the kind of register record. The record is looked
    // up while the arguments are evaluated, so an unknown code fails before a page is made.
    PageFactories::addPage("EditCoursePage.createForQualification", [](const PageArguments& given) {
        return EditCoursePage::createForQualification(
            dynamic_cast<var::Identity*>(given.object),
            registerRecord<fabrication::TgaQualification>(given, "qualification"));
    });
    PageFactories::addPage("EditCoursePage.createForSkillSet", [](const PageArguments& given) {
        return EditCoursePage::createForSkillSet(dynamic_cast<var::Identity*>(given.object),
                                                 registerRecord<fabrication::TgaSkillSet>(given, "skill set"));
    });
    PageFactories::addPage("EditCoursePage.createForAccreditedCourse", [](const PageArguments& given) {
        return EditCoursePage::createForAccreditedCourse(
            dynamic_cast<var::Identity*>(given.object),
            registerRecord<fabrication::TgaAccreditedCourse>(given, "accredited course"));
    });
    PageFactories::addSteps("EditCoursePage.addCourseFromModule", [](qv::Process& process, const PageArguments& given) {
        auto* identity = dynamic_cast<var::Identity*>(given.object);
        // No holder is made here when one is missing, unlike in the picker factories: the caller
        // must supply the identity.
        if (identity == nullptr)
            throw e::Assertion("identity", __FILE__, __LINE__);
        // The course is made at once, while the steps are being put together. It has to come
        // before the next line, which reads the new course's number from identity.
        EditCoursePage::makeCourseFromModule(identity, given.number);
        process.appendStep(viewCourseOnTemplates(identity->identity()));
    });
    registerCourseTemplatePages();
    registerCourseTemplateViewPages();
}
