/*
 * Opens the pages for units of study by name through PageFactories, so callers do not depend on
 * the page classes. The pickers receive one request object holding the title pattern and the place
 * for the answer; the other pages receive an identity's number and an object. Functions beginning
 * with open start the page from an entry, those beginning with push from another page.
 */
#include "Courses/UnitOfStudyOpeners.h"

#include <string>

#include "Application/PageFactories.h"
#include "entries/Entry.h"
#include "schema/Localize.h"
#include "toolkit/qvPage.h"

namespace {

qv::Page* picker(SelectUnitOfStudyRequest* request)
{
    PageArguments arguments;
    arguments.object = request;
    // A null pattern becomes an empty string, since a std::string must not be built from a null
    // pointer.
    arguments.text = request->pattern.isNull() ? std::string() : std::string(request->pattern.text());
    arguments.number = request->fixedTitle ? 1 : 0;
    // The placeholder, until the picker is built, is titled as the picker would be.
    std::string caption = request->fixedTitle ? std::string("Select {a UnitOfStudy}") : arguments.text;
    // Fills the first empty slot only: "Add {}" becomes "Add {UnitOfStudy|s}", which is then
    // localized. A caption without a slot stays as it is.
    if (const size_t at = caption.find("{}"); at != std::string::npos)
        caption.replace(at, 2, "{UnitOfStudy|s}");
    arguments.caption = framework::localize(com::String(caption.c_str())).text();
    return PageFactories::makePage("SelectUnitOfStudyPage", arguments);
}

// Sets only what all pickers share. The caller still has to set either answer or answers before
// passing the request to picker().
SelectUnitOfStudyRequest* request(const com::String& pattern, bool fixedTitle)
{
    auto* made = com::autorelease(new SelectUnitOfStudyRequest);
    made->pattern = pattern;
    made->fixedTitle = fixedTitle;
    return made;
}

// Without a separate object the identity itself is passed, so a page can write back to it. A null
// identity gives the number 0.
qv::Page* unitPage(const char* name, var::Identity* identity, com::Object* object = nullptr)
{
    PageArguments arguments;
    arguments.number = identity != nullptr ? identity->identity() : 0;
    arguments.object = object != nullptr ? object : identity;
    return PageFactories::makePage(name, arguments);
}

}  // namespace

namespace unitsofstudy {

qv::Page* selectForEntry(var::Identity* answer, const com::String& currentText, const com::String& pattern,
                         bool fixedTitle)
{
    SelectUnitOfStudyRequest* asked = request(pattern, fixedTitle);
    asked->answer = answer;
    asked->searchText = currentText;
    return picker(asked);
}

qv::Page* selectIntoIdentity(var::Identity* answer, const com::String& pattern, bool fixedTitle)
{
    SelectUnitOfStudyRequest* asked = request(pattern, fixedTitle);
    asked->answer = answer;
    return picker(asked);
}

qv::Page* selectIntoSet(adt::Set<unsigned int>* answers, const com::String& pattern, bool fixedTitle)
{
    SelectUnitOfStudyRequest* asked = request(pattern, fixedTitle);
    asked->answers = answers;
    return picker(asked);
}

void openSelectIntoSet(fabrication::Entry& grid, adt::Set<unsigned int>* answers, const com::String& pattern,
                       bool fixedTitle)
{
    grid.startPage(selectIntoSet(answers, pattern, fixedTitle));
}

void openEditor(fabrication::Entry& grid, var::Identity* identity)
{
    grid.startPage(unitPage("EditUnitOfStudyPage", identity));
}

void openNewEditor(fabrication::Entry& grid, var::Identity* identity) { openEditor(grid, identity); }

void pushEditor(qv::Page& page, var::Identity* identity) { page.pushPage(unitPage("EditUnitOfStudyPage", identity)); }

void openDelete(fabrication::Entry& grid, var::Identity* identity)
{
    grid.startPage(unitPage("DeleteUnitOfStudyPage", identity));
}

void pushDelete(qv::Page& page, var::Identity* identity)
{
    page.pushPageThenPreviousStep(unitPage("DeleteUnitOfStudyPage", identity));
}

void pushManage(qv::Page& page) { page.pushPage(PageFactories::makePage("ManageUnitsOfStudyPage")); }

void openViewWithContext(fabrication::Entry& grid, var::Identity* identity, var::Identity* course)
{
    // Here the number carries the unit and the object carries the course. If course is null,
    // unitPage passes the unit's identity as the object instead.
    grid.startPage(unitPage("ViewUnitOfStudyPage.openWithContext", identity, course));
}

}  // namespace unitsofstudy
