// One item of a choice list: the number that columns store (its identity), its name and the texts
// that pages and reports show. Held by its ModelOfChoice, which retains it; choice() is that list.
//
// Here an item has what typed values and functions ask of it; its reading, writing and ordering
// rules come with the choice lists.
#pragma once

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "core/comString.h"
#include "schema/ModelOfObject.h"

namespace framework {

class ModelOfChoice;

class ModelOfChoiceItem : public ModelOfObject, public com::Contains<ModelOfChoice, ModelOfChoiceItem>::Item {
public:
    // Both out of line: unlinking from the list needs the whole ModelOfChoice.
    explicit ModelOfChoiceItem(FrameworkSource* source);
    ~ModelOfChoiceItem() override;

    // The list that holds the item; null until it is added.
    ModelOfChoice* choice() const { return parent(); }

    com::String const& abbreviation() const { return _abbreviation; }
    void setAbbreviation(com::String const& abbreviation) { _abbreviation = abbreviation; }
    int identity() const { return _identity; }
    void setIdentity(int identity) { _identity = identity; }
    com::Atom* name() const { return _name; }
    void setName(com::Atom* name) { _name = name; }
    com::String const& title() const { return _title; }
    void setTitle(com::String const& title) { _title = title; }

private:
    com::String _abbreviation;
    int _identity = 0;
    com::Atom* _name = nullptr;
    com::String _title;
};

}  // namespace framework
