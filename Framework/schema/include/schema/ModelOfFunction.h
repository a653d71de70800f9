// One built-in function of the formula layer's library, held by the Framework in a list that
// each registration enters at its head, so that the function registered last is found first.
//
// Here a function has what the Framework's look-ups ask of it: its formula name, the words of its
// report-template caption, and its two match tests. Its parameter and result types, SQL template
// and evaluation come with the function library.
#pragma once

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "core/comObject.h"

namespace framework {

class Framework;
class FrameworkType;

class ModelOfFunction : public com::Object, public com::Contains<Framework, ModelOfFunction>::Item {
public:
    // The caption is retained. Both out of line: unlinking from the Framework's list needs the
    // whole Framework.
    ModelOfFunction(com::Atom* name, com::Atomi::Chain* caption);
    ~ModelOfFunction() override;

    com::Atom* name() const { return _name; }
    com::Atomi::Chain* caption() const { return _caption; }
    bool hasName(com::Atom const* name) const { return _name == name; }
    bool hasCaption(com::Atomi::Chain const* caption) const;

    // Whether arguments of these types can be passed to the function.
    virtual bool matchesTypes(FrameworkType const* const* types, int count) const = 0;
    bool matchesNameAndTypes(com::Atom const* name, FrameworkType const* const* types, int count) const
    {
        return hasName(name) && matchesTypes(types, count);
    }
    bool matchesCaptionAndTypes(com::Atomi::Chain const* caption, FrameworkType const* const* types, int count) const
    {
        return hasCaption(caption) && matchesTypes(types, count);
    }

    void dealloc() override;

private:
    com::Atom* _name;
    com::Retained<com::Atomi::Chain> _caption;
};

}  // namespace framework
