/*
 * Lets the user pick one role or several, from a grid or by a search entry, and writes the pick
 * into an object the caller supplied. Both routes end in choose(), which fills the answer and then
 * calls nextStep(). The two factories set either a single identity or a set as the answer, and
 * that choice also decides the grid's selection mode and the singular or plural wording.
 */
#include "Roles/SelectRolePage.h"

#include "Roles/RolePages.h"
#include "definition/schemaHandles.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"

// ---- The grid -----------------------------------------------------------------------------------

SelectRolePage::RoleGrid::RoleQuery::RoleQuery()
    : Query(schema::table::Role), name(*this, schema::column::Role_name),
      byName(*this, com::String("{Role.name}"), com::Atom::intern("name")), byNameTerm(byName, name)
{}

SelectRolePage::RoleGrid::RoleQuery::~RoleQuery() = default;

SelectRolePage::RoleGrid::RoleGrid(SelectRolePage& page, bool several)
    : FamilyActions(roleFamily(), page, roleFamily().caption(RowFamily::Item), query,
                    fabrication::GridLinkRights::allLinks, several ? 0 : 1, 0),
      _page(page)
{
    addColumn(query.name);
}

void SelectRolePage::RoleGrid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights,
                                          bool focused, int selectionState)
{
    // An empty template falls back to "Select {}", and patternText puts the item name into the
    // pattern.
    const com::String pattern = _page.titleTemplate().isEmpty() ? com::String("Select {}") : _page.titleTemplate();
    // The item name is plural for several rows, and on a page for several roles while none is
    // selected; the link waits for a selection (a single-selection grid counts one row selected
    // even when none is).
    const bool plural = _page.several() && selectionState != 1;
    // A page for one role gets the singular whatever the state. A page for several gets it just
    // for selectionState 1, so 0 and 2 both give the plural.
    writer.writeLink(fabrication::noRight(), true, false, patternText(pattern, itemName(), plural));
    writer.linkAction().bind(static_cast<SimpleGridEntry*>(this), &SelectRolePage::RoleGrid::selectClicked);
    // Focus and a selection are both needed: with rows selected but the focus elsewhere the link
    // stays disabled.
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused && hasSelection())});
    writeStandardLinks(writer, rights, focused, selectionState, false);
}

void SelectRolePage::RoleGrid::recordReturned(var::Identity* identity) { selectRecord(identity); }

void SelectRolePage::RoleGrid::openRecord(var::Identity* identity) { selectRecord(identity); }

// Wraps the one identity in a set, so that a single row takes the same path as a multiple
// selection.
void SelectRolePage::RoleGrid::selectRecord(var::Identity* identity)
{
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    // This set is needed just for the call, because choose() copies the numbers out of it.
    com::Retained<adt::Set<unsigned int>> one;
    one.adopt(new adt::Set<unsigned int>);
    one->insert(static_cast<unsigned int>(identity->identity()));
    _page.choose(*one);
}

void SelectRolePage::RoleGrid::selectRecords(adt::Set<unsigned int>* identities)
{
    if (identities == nullptr)
        throw e::Assertion("identities", __FILE__, __LINE__);
    // The set is handed on without a copy, so it can be the very object the page holds as its
    // answer; choose() checks for that.
    _page.choose(*identities);
}

// ---- The page -----------------------------------------------------------------------------------

SelectRolePage* SelectRolePage::create(var::Identity* answer, const com::String& searchText,
                                       const com::String& titleTemplate, bool keepTitle)
{
    // The constructor takes a null answer for a page with a set, so null has to be stopped here:
    // with neither, choose() would have nothing to write to.
    if (answer == nullptr)
        throw e::Assertion("answer", __FILE__, __LINE__);
    SelectRolePage* page = com::autorelease(new SelectRolePage(answer, nullptr, titleTemplate, keepTitle));
    // An existing answer wins over the search text. With answer 7 and text "adm", row 7 is
    // selected and focused and the text is dropped; the text is used just when the identity is 0.
    if (answer->identity() != 0) {
        page->_grid.select(answer->identity(), 0);
        page->setFocusGrid(&page->_grid, false);
    } else if (!searchText.isEmpty()) {
        page->_searchEntry.setSearchText(searchText);
    }
    return page;
}

SelectRolePage* SelectRolePage::createForMany(adt::Set<unsigned int>* answerSet, const com::String& titleTemplate,
                                              bool keepTitle)
{
    // A null set would pass for the single-role case in the constructor and leave the page without
    // an answer.
    if (answerSet == nullptr)
        throw e::Assertion("answerSet", __FILE__, __LINE__);
    return com::autorelease(new SelectRolePage(nullptr, answerSet, titleTemplate, keepTitle));
}

// Callers pass exactly one of answer and answerSet, the other being null. The caption given to the
// base is the title used when the template does not replace it.
SelectRolePage::SelectRolePage(var::Identity* answer, adt::Set<unsigned int>* answerSet,
                               const com::String& titleTemplate, bool keepTitle)
    : EntryPage(com::String("Select {a Role}")), _titleTemplate(titleTemplate), _keepTitle(keepTitle), _answer(answer),
      _answerSet(answerSet), _searchEntry(*this, _search.role), _grid(*this, answerSet != nullptr)
{
    // What is typed stays as typed: it is the grid's search.
    _searchEntry.setFilter(true);
}

SelectRolePage::~SelectRolePage() = default;

void SelectRolePage::dealloc()
{
    _answer.clear();
    _answerSet.clear();
    EntryPage::dealloc();
}

void SelectRolePage::title(com::String& out)
{
    // keepTitle affects the title alone: the grid's link still takes its wording from the
    // template.
    if (_keepTitle || _titleTemplate.isEmpty()) {
        EntryPage::title(out);
        return;
    }
    fillTitle(out, _titleTemplate, com::String(several() ? "{Role|s}" : "{Role}"));
}

void SelectRolePage::advanceFrom(fabrication::Entry* entry)
{
    if (entry != &_searchEntry) {
        EntryPage::advanceFrom(entry);
        return;
    }
    const std::int32_t chosen = _searchEntry.identityChosen();
    // Zero means the entry settled on no role, so the page is refreshed with the typed text as the
    // grid's search. A nonzero identity skips the grid and is chosen at once.
    if (chosen == 0) {
        refresh();
        return;
    }
    com::Retained<adt::Set<unsigned int>> one;
    one.adopt(new adt::Set<unsigned int>);
    one->insert(static_cast<unsigned int>(chosen));
    choose(*one);
}

void SelectRolePage::writeBody(fabrication::SectWriter& writer) { writeSearch(writer, com::String("Select from")); }

void SelectRolePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &SelectRolePage::searchClicked);
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &SelectRolePage::cancelClicked);
}

void SelectRolePage::choose(const adt::Set<unsigned int>& identities)
{
    unsigned int first = 0;
    // An empty set changes nothing: the answer keeps its value and the page does not move on.
    if (!identities.first(first))
        return;
    if (_answerSet) {
        // The set may be the answer itself (the caller's own set handed back).
        if (&identities != _answerSet.get()) {
            // The chosen roles replace the old answer, they are not merged: {3, 5} with 5 and 8
            // chosen becomes {5, 8}. Were both the same set, this call would empty the source
            // before the walk.
            _answerSet->removeAll();
            adt::Set<unsigned int>::Iterate walk(&identities);
            unsigned int identity = 0;
            while (walk.next(identity))
                _answerSet->insert(identity);
        }
    } else {
        // A single answer takes just the first identity of the set.
        _answer->setIdentity(static_cast<std::int32_t>(first));
    }
    // Comes last, so that whatever runs next finds the answer already filled.
    nextStep();
}
