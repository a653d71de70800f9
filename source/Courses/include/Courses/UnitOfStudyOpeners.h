// The openers of the unit-of-study pages (the picker of the master list, the editor, the delete
// page, the list and the view), which the units-of-study area builds and registers by name:
// "SelectUnitOfStudyPage" (a SelectUnitOfStudyRequest as the object, its title pattern also as the
// text and its fixed-title flag as the number), "EditUnitOfStudyPage" (the identity as the object
// and the number; 0 adds), "DeleteUnitOfStudyPage" (the unit as the number),
// "ManageUnitsOfStudyPage", and "ViewUnitOfStudyPage.openWithContext" (the unit as the number, the
// course as the object). Each opener only makes the page by name and hands it on: returned, pushed
// on a page, pushed so that the page steps back once it completes, or started from a grid in a
// new page process. Until that area registers its pages each opens a placeholder titled as the
// page would be. GUI thread only.
#pragma once

#include "containers/adtSet.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "values/varVariable.h"

namespace fabrication {
class Entry;
}
namespace qv {
class Page;
}

// What the picker is asked with: one unit into the answer identity, or several into the set; the
// text typed so far; the title pattern whose "{}" stands for "{UnitOfStudy|s}", unless the title
// stays fixed. Retains the answer and the set.
class SelectUnitOfStudyRequest : public com::Object {
public:
    com::Retained<var::Identity> answer;
    com::Retained<adt::Set<unsigned int>> answers;
    com::String searchText;
    com::String pattern;
    bool fixedTitle = false;
};

namespace unitsofstudy {

// The pickers, autoreleased: one unit with the typed text (for a picker entry), one unit, several.
qv::Page* selectForEntry(var::Identity* answer, const com::String& currentText, const com::String& pattern,
                         bool fixedTitle);
qv::Page* selectIntoIdentity(var::Identity* answer, const com::String& pattern, bool fixedTitle);
qv::Page* selectIntoSet(adt::Set<unsigned int>* answers, const com::String& pattern, bool fixedTitle);
void openSelectIntoSet(fabrication::Entry& grid, adt::Set<unsigned int>* answers, const com::String& pattern,
                       bool fixedTitle);
// The editor of the identity (an empty one adds).
void openEditor(fabrication::Entry& grid, var::Identity* identity);
void openNewEditor(fabrication::Entry& grid, var::Identity* identity);
void pushEditor(qv::Page& page, var::Identity* identity);
// The delete page; pushed on a view, the view steps back once the unit is deleted.
void openDelete(fabrication::Entry& grid, var::Identity* identity);
void pushDelete(qv::Page& page, var::Identity* identity);
void pushManage(qv::Page& page);
// The view of a unit with the course it is seen from.
void openViewWithContext(fabrication::Entry& grid, var::Identity* identity, var::Identity* course);

}  // namespace unitsofstudy
