// Choice lists: short, fixed lists of named items that a column can hold (a status, a kind of
// event). The column stores the item's identity; pages, reports and formulas show its title.
//
// A choice list is held by the Framework in the order of its name and owns its items (one
// reference each), kept in the order of addition or by title. It is also a value type,
// "Choice of %s" (a kind of Choice), whose typeOfChoice gives the list; the face is held inside the
// list and lives as long as it. Lists are read from "choice" elements, built by the schema builder,
// or built in (AvetmissRelease, AvetmissState, AvetmissSystem and State, from their fixed tables).
// A list that is not in memory has a database table of its own (_identity, name) from which the
// step "Load choice items" takes the identities of its items, one batch for every list.
#pragma once

#include <vector>

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfObject.h"
#include "schema/PickList.h"

namespace odbc {
class Command;
}

namespace com {
class Progress;
}

namespace framework {

class Framework;
class ModelOfChoice;

class ModelOfChoice : public ModelOfObject,
                      public com::Contains<Framework, ModelOfChoice>::Item,
                      public com::Contains<ModelOfChoice, ModelOfChoiceItem> {
public:
    using Items = com::Contains<ModelOfChoice, ModelOfChoiceItem>;

    class ChoiceType : public com::DisableCopying, public FrameworkType {
    public:
        explicit ChoiceType(ModelOfChoice* choice) : FrameworkType(&frameworkType::choice), _choice(choice) {}
        bool typeOfChoice(ModelOfChoice*& choice) const override;
        com::String title() const override;

    private:
        ModelOfChoice* _choice;
    };

    // Both out of line: unlinking from the Framework's list needs the whole Framework.
    explicit ModelOfChoice(FrameworkSource* source);
    ~ModelOfChoice() override;

    // The "choice" element: its name (new among lists and tables), memory flag, sort order, title,
    // identifier length and items, then the identifier checks; failed when the list cannot be kept.
    com::Success* read(Framework* framework);
    // A "choice" element with the title, the identifier length and the items; nothing for a list
    // that lives in memory.
    void write(::xml::Item* element) const;

    // Byte order of the names, a null name first: the order of the Framework's list.
    int compare(ModelOfChoice const* other) const { return com::Atom::compare(_name, other->_name); }

    // The item takes the next occurrence number and its place in the order (e::Assertion
    // "item->_parent==0" for an item of a list).
    void addItem(ModelOfChoiceItem* item);
    // Puts an item whose title changed back in its place.
    void resortItem(ModelOfChoiceItem* item);
    // An empty title becomes the name spelled as words.
    void setDefaultTitle();
    void prepareTitleWords();

    // The first item that matches, in list order.
    bool findItemByIdentity(ModelOfChoiceItem*& item, int identity) const;
    bool findItemByName(ModelOfChoiceItem*& item, com::Atom const* name) const;
    bool findItemByIdentifier(ModelOfChoiceItem*& item, com::String const& identifier) const;
    bool findItemByTitle(ModelOfChoiceItem*& item, com::String const& title) const;
    bool findItemByTitleWords(ModelOfChoiceItem*& item, com::Atomi::Chain const* words) const;

    // The items of a drop-down list, after "---" (value 0) when withNone.
    void fillOptions(OptionList& options, bool withNone) const;
    // "select [_identity], [name] from [Name]", after "; " when the batch holds a statement.
    void appendLoadStatement(com::String& batch) const;
    // Each item's identity becomes its position (lists in memory).
    void numberItems();
    // The identities from the command's current result: rows whose name is no item's are passed
    // over; items without a row keep 0.
    void loadIdentities(odbc::Command* command);

    // What the step "Load choice items" executes for these lists on a product: the statements of
    // every list in the database in one batch, or one statement a list on Firebird, which takes one
    // statement an execute. Nothing when no list is in the database.
    static std::vector<com::String> loadStatements(std::int32_t dbmsKind, std::vector<ModelOfChoice*> const& choices);
    // Numbers the lists in memory and loads the identities of the others with loadStatements,
    // moving to the next result between lists of one batch.
    // The progress (may be null) moves to its next step before each list in the database.
    static void loadItems(odbc::Command* command, std::vector<ModelOfChoice*> const& choices,
                          com::Progress* progress = nullptr);

    // A new list made as one of the built-in lists (the name set, fixed identities, the title, the
    // items of its table with their identities).
    void buildAvetmissRelease();
    void buildAvetmissState();
    void buildAvetmissSystem();
    void buildState();

    bool hasFixedIdentities() const { return _hasFixedIdentities; }
    int identifierLength() const { return _identifierLength; }
    void setIdentifierLength(int length) { _identifierLength = length; }
    bool isMemory() const { return _memory; }
    void setMemory(bool flag) { _memory = flag; }
    com::Atom* name() const { return _name; }
    void setName(com::Atom* name) { _name = name; }
    int addedCount() const { return _count; }
    bool sortByOccurrence() const { return _sortByOccurrence; }
    void setSortByOccurrence(bool flag) { _sortByOccurrence = flag; }
    com::String const& title() const { return _title; }
    void setTitle(com::String const& title) { _title = title; }
    FrameworkType const& type() const { return _type; }

    void dealloc() override;

private:
    // The place for an item: the end when sorted by occurrence, else after the equal titles.
    int place(ModelOfChoiceItem const* existing, ModelOfChoiceItem const* item) const;
    void builtIn(char const* name);
    ModelOfChoiceItem* addBuiltInItem(int identity, char const* name, char const* title, char const* abbreviation);

    ChoiceType _type;
    bool _hasFixedIdentities = false;
    int _identifierLength = 0;
    bool _memory = false;
    com::Atom* _name = nullptr;
    int _count = 0;
    bool _sortByOccurrence = false;
    com::String _title;
};

}  // namespace framework
