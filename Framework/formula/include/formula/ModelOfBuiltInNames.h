// The words a name context offers besides its scopes: True, Yes, False, No and Today by atom (the
// formula language, exact case) and by chain (report templates, any case), and by chain only the
// units of time Days, Weeks, Months and Years and the two-word Report Date (the same value as
// Today) and Report Time.
//
// One set belongs to one context: it makes the Today and Report Time values once, when first asked
// for, so that every name of one reading stands for the same instant. Not counted; it retains the
// values it made.
#pragma once

#include <vector>

#include "formula/FrameworkConstant.h"
#include "schema/ModelOfValue.h"

namespace framework {

class ModelOfBuiltInNames : public com::DisableCopying {
public:
    void addByAtom(ModelOfValueSet& candidates, com::Atom* name);
    void addByChain(ModelOfValueSet& candidates, com::Atomi::Chain* path);

private:
    com::Retained<FrameworkConstantDate> _today;
    com::Retained<FrameworkConstantTime> _now;
    std::vector<com::Retained<FrameworkConstantChoice>> _units;
};

}  // namespace framework
