// One item of a choice list: the number that columns store (its identity), its name, the texts
// that pages and reports show, the identifier exchanged with outside systems and the words of its
// title. Held by its ModelOfChoice, which retains it; choice() is that list.
#pragma once

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "core/comString.h"
#include "schema/ModelOfObject.h"

namespace xml {
class Item;
}

namespace framework {

class ModelOfChoice;

class ModelOfChoiceItem : public ModelOfObject, public com::Contains<ModelOfChoice, ModelOfChoiceItem>::Item {
public:
    explicit ModelOfChoiceItem(FrameworkSource* source);
    ~ModelOfChoiceItem() override;

    // The "item" element: a name new to the list, and a title, abbreviation and identifier each
    // once; failed without a name or with the name or identifier of another item.
    com::Success* read(ModelOfChoice* choice);
    // An "item" element with the name, title, abbreviation and (when there is one) identifier.
    void write(::xml::Item* element) const;
    // An empty title becomes the name spelled as words, then an empty abbreviation the title.
    void setDefaults();
    // Byte order of the titles: the order of a list sorted by title.
    int compare(ModelOfChoiceItem const* other) const { return _title.compareTo(other->_title); }
    // The words of the title, localised first when it holds a brace marker, unless already made.
    void prepareTitleWords();

    ModelOfChoice* choice() const { return parent(); }
    com::String const& abbreviation() const { return _abbreviation; }
    void setAbbreviation(com::String const& text) { _abbreviation = text; }
    com::String const& identifier() const { return _identifier; }
    void setIdentifier(com::String const& text) { _identifier = text; }
    int identity() const { return _identity; }
    void setIdentity(int identity) { _identity = identity; }
    int occurrence() const { return _occurrence; }
    com::Atom* name() const { return _name; }
    void setName(com::Atom* name) { _name = name; }
    com::Atomi::Chain* titleWords() const { return _titleWords; }
    com::String const& title() const { return _title; }
    // The schema builder retitles an item and then re-places it (ModelOfChoice::resortItem).
    void setTitle(com::String const& title) { _title = title; }

    void dealloc() override;

private:
    friend class ModelOfChoice;

    com::String _abbreviation;
    com::String _identifier;
    int _identity = 0;
    int _occurrence = 0;
    com::Atom* _name = nullptr;
    com::Retained<com::Atomi::Chain> _titleWords;
    com::String _title;
};

}  // namespace framework
