// The master list of units of study: the list with its code and name search, the picker other pages
// open to choose one unit or several, the editor and the delete page: a family of
// `Shared/RowFamily.h` over the table `UnitOfStudy` (`unitOfStudyFamily`). Registered by name
// (registerStudentLoansPages) under the names the unit-of-study openers of the course pages use.
//
// Every grid follows the signed-in user's rights on the "unitOfStudy" entry, and each action asks
// them again when it runs (e::AccessDenied "<action> Unit Of Study", in words where the family's
// bases name the schema table). The family opens the view by its page name, and from a grid for the
// row, as the grids always have. Pages are made autoreleased by their create functions and own their
// records, entries and grids as members; identities and answers are retained. GUI thread only.
#pragma once

#include <cstdint>

#include "Shared/RowFamily.h"
#include "containers/adtSet.h"
#include "entries/ClassificationEntry.h"
#include "entries/DeletePage.h"
#include "entries/EditPage.h"
#include "entries/EntryPage.h"
#include "entries/NumberEntries.h"
#include "entries/SimpleGridEntry.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/SearchAlter.h"
#include "recordclasses/alter/UnitOfStudyAlter.h"
#include "records/FixedPointValues.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/StringValue.h"
#include "values/varVariable.h"

namespace qv {
class Link;
}

// The units of study as a family: the "unitOfStudy" entry's rights and the pages below.
const RowFamily& unitOfStudyFamily();

// The family's editor: "Save Changes" greyed while the user may not add (or edit), and the save
// refused in the unit's words when the user may not now.
class EditUnitOfStudyPage : public EditRowPage {
public:
    // By name: the number is the unit's identity (0 adds).
    static constexpr const char* FactoryName = "EditUnitOfStudyPage";

    // An identity without a value adds a unit, and holds the new one's after the save.
    static EditUnitOfStudyPage* create(var::Identity* identity);
    static void push(qv::Page& page, var::Identity* identity);

    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    UnitOfStudyAlter row;
    fabrication::IdentifierEntry codeEntry;
    fabrication::StringEntry nameEntry;
    fabrication::EFTSLEntry eftslEntry;
    fabrication::MoneyEntry fullFeeEntry;
    fabrication::MoneyEntry subsidisedFeeEntry;
    fabrication::ClassificationEntry fieldOfEducationEntry;

private:
    explicit EditUnitOfStudyPage(var::Identity* identity);
};

// Deletes one unit with the rows the schema makes its dependants (its links to courses and
// modules). Refused while unit-of-study enrolments refer to it, it says how many.
class DeleteUnitOfStudyPage : public DeleteRowPage {
public:
    // By name: the number is the unit's identity.
    static constexpr const char* FactoryName = "DeleteUnitOfStudyPage";

    static DeleteUnitOfStudyPage* create(var::Identity* identity);

    void dealloc() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form,
                    const com::String& constraint) override;

    UnitOfStudyAlter row;

private:
    DeleteUnitOfStudyPage();

    com::Retained<var::Identity> _kept;
};

// The units of study of the lists, with their two sort orders.
class UnitOfStudyListQuery : public fabrication::Query {
public:
    UnitOfStudyListQuery();
    ~UnitOfStudyListQuery() override;

    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::EFTSLValue eftsl;
    fabrication::MoneyValue tuitionFee;
    fabrication::MoneyValue tuitionFeeSubsidised;
    fabrication::Sort byIdentifier;
    fabrication::Sort byName;

private:
    fabrication::SortBy _identifierTerm, _nameTerm, _nameIdentifier;
};

// The family's list, with no headings: the search entry (the unit chosen there opens, typed text
// filters the grid), then the grid.
class ManageUnitsOfStudyPage : public ManageRowsPage {
public:
    static constexpr const char* FactoryName = "ManageUnitsOfStudyPage";

    class UnitOfStudyGrid : public FamilyActions<fabrication::SimpleGridEntry> {
    public:
        explicit UnitOfStudyGrid(ManageUnitsOfStudyPage& page);
        // The unit just added is shown.
        void recordReturned(var::Identity* identity) override;

        UnitOfStudyListQuery query;
    };

    static ManageUnitsOfStudyPage* create();
    static void push(qv::Page& page);

    void writeBody(fabrication::SectWriter& writer) override;

    UnitOfStudyEntry& picker() override { return _picker; }
    UnitOfStudyGrid& grid() override { return _grid; }

private:
    ManageUnitsOfStudyPage();

    SearchAlter _search;
    UnitOfStudyEntry _picker;
    UnitOfStudyGrid _grid;
};

// The picker: one unit into an identity, or several into a set whose contents the choice replaces;
// the choice completes the page's step, "Cancel" steps back and leaves the answer as it was. The
// title is the opener's pattern with "{}" standing for "{UnitOfStudy|s}", unless it stays fixed.
// The page searches as the family's pickers do (`RowSearch`); it is not a `PickRowPage`, which
// answers one identity, while this page also answers a set of several.
class SelectUnitOfStudyPage : public fabrication::EntryPage, public RowSearch {
public:
    static constexpr const char* FactoryName = "SelectUnitOfStudyPage";

    class UnitOfStudyGrid : public FamilyActions<fabrication::SimpleGridEntry> {
    public:
        UnitOfStudyGrid(SelectUnitOfStudyPage& page, bool single);
        // The unit just added is the answer.
        void recordReturned(var::Identity* identity) override;
        void openRecord(var::Identity* identity) override { selectRecord(identity); }
        // Assertions "identity" and "identities" without one.
        void selectRecord(var::Identity* identity) override;
        void selectRecords(adt::Set<unsigned int>* identities) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

        UnitOfStudyListQuery query;

    private:
        SelectUnitOfStudyPage& _page;
    };

    // The answer is required (assertion "answer").
    static SelectUnitOfStudyPage* createSingle(var::Identity* answer, const com::String& pattern, bool fixedTitle);
    // The search entry starts with the text typed so far.
    static SelectUnitOfStudyPage* createSingleWithSearch(var::Identity* answer, const com::String& typed,
                                                         const com::String& pattern, bool fixedTitle);
    static SelectUnitOfStudyPage* createMultiple(adt::Set<unsigned int>* answers, const com::String& pattern,
                                                 bool fixedTitle);
    // In a process of its own whose answer the grid receives.
    static void startMultipleFromGrid(fabrication::SimpleGridEntry& grid, adt::Set<unsigned int>* answers,
                                      const com::String& pattern, bool fixedTitle);

    void dealloc() override;
    // Enter in the search entry: a unit chosen there is the answer, typed text filters the grid.
    void advanceFrom(fabrication::Entry* entry) override;
    void detail(com::String& out) override { out = com::String("from Master list"); }
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void title(com::String& out) override;

    // The answer becomes the identities (an identity answer takes the first) and the page
    // completes its step; nothing happens for none.
    void choose(const adt::Set<unsigned int>& identities);
    void chooseOne(std::int32_t identity);

    const com::String& pattern() const { return _pattern; }
    UnitOfStudyEntry& picker() override { return _picker; }
    UnitOfStudyGrid& grid() override { return _grid; }

private:
    SelectUnitOfStudyPage(var::Identity* answer, adt::Set<unsigned int>* answers, const com::String& pattern,
                          bool fixedTitle);
    void searchClicked(qv::Link*) { refresh(); }
    void cancelClicked(qv::Link*) { previousStep(); }

    com::String _pattern;
    bool _fixedTitle;
    com::Retained<var::Identity> _answer;
    com::Retained<adt::Set<unsigned int>> _answers;
    SearchAlter _search;
    UnitOfStudyEntry _picker;
    UnitOfStudyGrid _grid;
};

namespace unitofstudypages {

void registerPages();

}  // namespace unitofstudypages
