// A classification (a code list of the catalogue) of the schema, held by the Framework in the
// order of its name.
//
// A classification is also a value type, "Classification of %s" (a kind of Classification), whose
// typeOfClassification gives it; the face is held inside it and lives as long as it. Its codes,
// folders and catalogue binding come with the classifications.
#pragma once

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfObject.h"

namespace framework {

class Framework;

class ModelOfClassification : public ModelOfObject, public com::Contains<Framework, ModelOfClassification>::Item {
public:
    class ClassificationType : public com::DisableCopying, public FrameworkType {
    public:
        explicit ClassificationType(ModelOfClassification* classification)
            : FrameworkType(&frameworkType::classification), _classification(classification)
        {}
        bool typeOfClassification(ModelOfClassification*& classification) const override;
        com::String title() const override;

    private:
        ModelOfClassification* _classification;
    };

    // Both out of line: unlinking from the Framework's list needs the whole Framework.
    explicit ModelOfClassification(FrameworkSource* source);
    ~ModelOfClassification() override;

    com::Atom* name() const { return _name; }
    void setName(com::Atom* name) { _name = name; }
    FrameworkType const& type() const { return _type; }

    // Byte order of the names, a null name first: the order of the Framework's list.
    int compare(ModelOfClassification const* other) const { return com::Atom::compare(_name, other->_name); }

private:
    ClassificationType _type;
    com::Atom* _name = nullptr;
};

}  // namespace framework
