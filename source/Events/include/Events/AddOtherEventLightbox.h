// The box of "Add Other {Event}": every event type the user may add to the enrolment, in two
// columns of links. Choosing one writes it into the opener's type variable and accepts the box;
// closing it leaves the variable as it was. GUI thread only.
#pragma once

#include <utility>
#include <vector>

#include "entries/EntryLightbox.h"
#include "values/varPointer.h"

namespace framework {
class ModelOfChoiceItem;
}

class AddOtherEventLightbox : public fabrication::EntryLightbox {
public:
    using Item = framework::ModelOfChoiceItem;
    using TypeVariable = var::Pointer<Item>;

    // Autoreleased; a null variable fails the assertion "eventType".
    static AddOtherEventLightbox* create(TypeVariable* typeVariable, int reportToState, bool vetFeeHelp);
    void dealloc() override;

    void writeBody(fabrication::SectWriter& writer) override;

    // The types offered, in the choice's order.
    std::vector<Item*> offeredTypes() const;

private:
    AddOtherEventLightbox(TypeVariable* typeVariable, int reportToState, bool vetFeeHelp);
    void typeChosen(qv::Link* link);

    com::Retained<TypeVariable> _typeVariable;
    int _reportToState;
    bool _vetFeeHelp;
    // The links of the last document with the type each names.
    std::vector<std::pair<qv::Link*, Item*>> _links;
};
