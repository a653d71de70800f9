// Include directives: an "i:include" element names another XML source whose content replaces
// it; the included content may carry "i:insert", "i:remove", "i:update", "i:assign" and further
// "i:include" elements that edit the document around the place of inclusion.
//
// The user says how a source name becomes a document (loadSource). A source that includes
// itself without "i:once" is refused once includes nest 64 deep.
#pragma once

#include <set>

#include "containers/comAtom.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "formats/xmlItem.h"

namespace xml {

class Include : public com::DisableCopying {
public:
    static constexpr int MaximumNesting = 64;

    // The place where new content goes.
    struct Point {
        enum Mode { Start = 0, Before = 1, After = 2, End = 3 };
        int mode = End;
        com::Retained<Item> item;
        Point* enclosing = nullptr;
    };

    // The target a directive describes: an element with up to eight attribute tests, or an
    // attribute with the value to set.
    struct Selector {
        int testCount = 0;
        com::Atom* testNames[8] = {};
        com::String testValues[8];
        com::Atom* name = nullptr;
        int form = 1;  // 1 element, 0 attribute
        com::String value;

        void parse(Item* directive, Item* attribute);
        bool find(const Point& point, Item*& out) const;
    };

    // Expands every directive reachable from the document's body, in place.
    void process(Item* document);
    // The parsed document of a source (autoreleased), or null when there is no such source.
    virtual Item* loadSource(const com::String& name) = 0;

private:
    bool scan(Point& point, Item* element);
    bool doInclude(Point& point, Item* directive);
    void insertContent(Point& point, Item* source);
    void place(Point& point, Item* item);
    // The directive's children go in as the last children of the target.
    void insertInside(Point& point, Item* target, Item* directive);
    void doInsert(Point& point, Item* directive);
    void doRemove(Point& point, Item* directive);
    void doUpdate(Point& point, Item* directive);
    void doAssign(Point& point, Item* directive);
    static void itemRemoved(Point* chain, Item* removed);
    static Item* container(const Point& point);

    std::set<com::Atom*> _included;
    int _nesting = 0;
};

}  // namespace xml
