#include "Courses/CoursesPages.h"

#include <string>

#include "Application/PageFactories.h"
#include "Courses/EditCoursePage.h"
#include "core/comException.h"
#include "schema/Localize.h"
#include "toolkit/qvProcess.h"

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
    if (const size_t at = caption.find("{}"); at != std::string::npos)
        caption.replace(at, 2, "{Course}");
    arguments.caption = framework::localize(com::String(caption.c_str())).text();
    return PageFactories::makePage("SelectCoursePage", arguments);
}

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
    if (!record->find(com::String(given.text.c_str())))
        throw e::Failure(com::String::formatted("No %s \"%s\" in the register", kind, given.text.c_str()));
    return record;
}

}  // namespace

void registerCoursesPages()
{
    PageFactories::addPage("EditCoursePage",
                           [](const PageArguments& given) { return EditCoursePage::create(identityOf(given)); });
    PageFactories::addPage("EditCoursePage.createBasedOn", [](const PageArguments& given) {
        auto* identity = dynamic_cast<var::Identity*>(given.object);
        return EditCoursePage::createBasedOn(identity, given.number);
    });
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
        if (identity == nullptr)
            throw e::Assertion("identity", __FILE__, __LINE__);
        EditCoursePage::makeCourseFromModule(identity, given.number);
        process.appendStep(viewCourseOnTemplates(identity->identity()));
    });
}
