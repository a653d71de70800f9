// A choice list of the schema, held by the Framework in the order of its name.
//
// A choice list is also a value type, "Choice of %s" (a kind of Choice), whose typeOfChoice gives
// the list; the face is held inside the list and lives as long as it. Its items, options and
// loading come with the choice lists.
#pragma once

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfObject.h"

namespace framework {

class Framework;

class ModelOfChoice : public ModelOfObject, public com::Contains<Framework, ModelOfChoice>::Item {
public:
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

    com::Atom* name() const { return _name; }
    void setName(com::Atom* name) { _name = name; }
    FrameworkType const& type() const { return _type; }

    // Byte order of the names, a null name first: the order of the Framework's list.
    int compare(ModelOfChoice const* other) const { return com::Atom::compare(_name, other->_name); }

private:
    ChoiceType _type;
    com::Atom* _name = nullptr;
};

}  // namespace framework
