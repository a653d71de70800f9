// Include directives: scanning, including, and the editing directives of included content.
#include "formats/xmlInclude.h"

#include "core/comException.h"
#include "formats/xmlReader.h"

namespace xml {

namespace {

struct Names {
    com::Atom* include = com::Atom::intern("i:include");
    com::Atom* insert = com::Atom::intern("i:insert");
    com::Atom* remove = com::Atom::intern("i:remove");
    com::Atom* update = com::Atom::intern("i:update");
    com::Atom* assign = com::Atom::intern("i:assign");
    com::Atom* source = com::Atom::intern("i:source");
    com::Atom* optional = com::Atom::intern("i:optional");
    com::Atom* once = com::Atom::intern("i:once");
    com::Atom* at = com::Atom::intern("i:at");
    com::Atom* element = com::Atom::intern("i:element");
    com::Atom* attribute = com::Atom::intern("i:attribute");
    com::Atom* value = com::Atom::intern("i:value");
    com::Atom* body = com::Atom::intern("include");
};

const Names& names()
{
    static const Names table;
    return table;
}

[[noreturn]] void raiseAt(const Item* item, const char* text)
{
    e::Xml failure(item->line(), item->column(), item->file());
    failure.addText(text);
    throw failure;
}

bool flag(const Item* directive, com::Atom* name)
{
    com::String value;
    if (!directive->getAttribute(name, value))
        return false;
    const char first = value.isEmpty() ? 0 : value.cString()[0];
    return !(first == 'N' || first == 'n' || first == 'F' || first == 'f' || first == '0');
}

Item* attributeFrom(Item* item)
{
    while (item && item->type() != Attribute)
        item = item->next();
    return item;
}

Item* elementFrom(Item* item)
{
    while (item && item->type() != Element)
        item = item->next();
    return item;
}

// The element a remove or update directive selects. An attribute it selects takes the
// directive's value at once; then, as when nothing matches, there is no element to work on.
Item* selectedElement(const Include::Point& point, Item* directive)
{
    Include::Selector selector;
    selector.parse(directive, directive->first());
    Item* target;
    if (!selector.find(point, target))
        return nullptr;
    if (selector.form == 0) {
        target->setValue(selector.value);
        return nullptr;
    }
    return target;
}

}  // namespace

Item* Include::container(const Point& point)
{
    if (point.mode == Point::Start || point.mode == Point::End)
        return point.item;
    Item* parent = point.item->parentItem();
    if (!parent)
        raiseAt(point.item, "Cannot get to parent of insertion point");
    return parent;
}

void Include::Selector::parse(Item* directive, Item* attribute)
{
    const Names& n = names();
    attribute = attributeFrom(attribute);
    if (!attribute)
        raiseAt(directive, "Expecting i:element= or i:attribute");
    if (attribute->name() == n.attribute) {
        form = 0;
        name = com::Atom::intern(attribute->value().cString());
        if (Item* next = attributeFrom(attribute->next())) {
            if (next->name() != n.value)
                raiseAt(next, "Expecting i:value");
            value = next->value();
        }
        return;
    }
    if (attribute->name() != n.element)
        raiseAt(attribute, "Expecting i:element=");
    form = 1;
    name = com::Atom::intern(attribute->value().cString());
    for (Item* test = attributeFrom(attribute->next()); test && testCount < 8; test = attributeFrom(test->next())) {
        testNames[testCount] = test->name();
        testValues[testCount] = test->value();
        ++testCount;
    }
}

bool Include::Selector::find(const Point& point, Item*& out) const
{
    Item* place = container(point);
    for (Item* child = place->first(); child; child = child->next()) {
        if (form == 0) {
            if (child->type() == Attribute && child->name() == name) {
                out = child;
                return true;
            }
            continue;
        }
        if (child->type() != Element || child->name() != name)
            continue;
        bool passes = true;
        for (int i = 0; i < testCount && passes; ++i) {
            com::String actual;
            passes = child->getAttribute(testNames[i], actual) && actual.equals(testValues[i]);
        }
        if (passes) {
            out = child;
            return true;
        }
    }
    return false;
}

void Include::process(Item* document)
{
    try {
        Item* body = document->body();
        body->setMark(0);
        _included.clear();
        _nesting = 0;
        Point outermost;
        while (scan(outermost, body)) {
        }
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add("Processing xml includes");
        throw;
    }
}

bool Include::scan(Point& point, Item* element)
{
    const Names& n = names();
    Item* child = elementFrom(element->first());
    while (child) {
        // The element after a directive anchors its content; it is still looked at in this pass,
        // so its own directives run even when the directive included nothing.
        Item* following = elementFrom(child->next());
        if (child->name() == n.include) {
            Point here;
            here.enclosing = &point;
            if (following) {
                here.mode = Point::Before;
                here.item = following;
            } else {
                here.mode = Point::End;
                here.item = element;
            }
            if (doInclude(here, child))
                return true;
        } else if (!child->mark()) {
            while (scan(point, child)) {
            }
            child->setOwnMark(1);
        }
        child = following;
    }
    return false;
}

bool Include::doInclude(Point& point, Item* directive)
{
    const Names& n = names();
    com::String source;
    if (!directive->getAttribute(n.source, source))
        raiseAt(directive, "Expecting i:source=");
    const bool optional = flag(directive, n.optional);
    const bool once = flag(directive, n.once);
    com::Retained<Item> hold(directive);
    directive->detach();
    com::Atom* atom = com::Atom::intern(source.cString());
    if (_included.count(atom) && once)
        return false;
    _included.insert(atom);
    if (_nesting >= MaximumNesting) {
        e::Xml failure(directive->line(), directive->column(), directive->file());
        failure.addText("Includes nested too deeply");
        failure.add(" - Source: %s", source.cString());
        throw failure;
    }
    Item* document = loadSource(source);
    if (!document) {
        if (optional)
            return false;
        e::Xml failure(directive->line(), directive->column(), directive->file());
        failure.addText("Include source not found!");
        failure.add(" - Source: %s", source.cString());
        throw failure;
    }
    ++_nesting;
    try {
        Item* body = document->body(n.body);
        body->setMark(0);
        insertContent(point, body);
    } catch (com::Exception& ex) {
        --_nesting;
        ex.beginContext();
        ex.add("Including xml");
        ex.add(" - Source: %s", source.cString());
        throw;
    }
    --_nesting;
    return true;
}

void Include::insertContent(Point& point, Item* source)
{
    const Names& n = names();
    com::Retained<Item> hold(source);
    Item* child = source->first();
    while (child) {
        com::Retained<Item> next(child->next());
        if (child->type() == Attribute) {
        } else if (child->type() == Element && child->name() == n.assign) {
            doAssign(point, child);
        } else if (child->type() == Element && child->name() == n.include) {
            Point copy;
            copy.mode = point.mode;
            copy.item = point.item;
            copy.enclosing = &point;
            doInclude(copy, child);
        } else if (child->type() == Element && child->name() == n.insert) {
            doInsert(point, child);
        } else if (child->type() == Element && child->name() == n.remove) {
            doRemove(point, child);
        } else if (child->type() == Element && child->name() == n.update) {
            doUpdate(point, child);
        } else if (child->type() == Element) {
            place(point, child);
            while (scan(point, child)) {
            }
        } else {
            place(point, child);
        }
        child = next;
    }
}

void Include::place(Point& point, Item* item)
{
    switch (point.mode) {
    case Point::Start:
        item->attachAsHead(point.item);
        point.mode = Point::After;
        point.item = item;
        break;
    case Point::Before: item->attachBefore(point.item); break;
    case Point::After:
        item->attachAfter(point.item);
        point.item = item;
        break;
    default: item->attachAsTail(point.item); break;
    }
    item->setOwnMark(1);
}

void Include::doInsert(Point& point, Item* directive)
{
    const Names& n = names();
    Item* at = attributeFrom(directive->first());
    if (!at || at->name() != n.at)
        raiseAt(at ? at : directive, "Expecting i:at=");
    const com::String& where = at->value();
    if (where.equalsText("start") || where.equalsText("end")) {
        Item* place = container(point);
        point.mode = where.equalsText("start") ? Point::Start : Point::End;
        point.item = place;
        return;
    }
    if (!where.equalsText("before") && !where.equalsText("after"))
        raiseAt(directive, "i:at= must be: start, before, after or end");
    Selector selector;
    selector.parse(directive, at->next());
    Item* target;
    if (selector.find(point, target)) {
        point.mode = where.equalsText("before") ? Point::Before : Point::After;
        point.item = target;
    }
}

void Include::doRemove(Point& point, Item* directive)
{
    Item* target = selectedElement(point, directive);
    if (!target)
        return;
    com::Retained<Item> hold(target);
    itemRemoved(&point, target);
    target->detach();
}

void Include::insertInside(Point& point, Item* target, Item* directive)
{
    Point inside;
    inside.mode = Point::End;
    inside.item = target;
    inside.enclosing = &point;
    insertContent(inside, directive);
}

void Include::doUpdate(Point& point, Item* directive)
{
    if (Item* target = selectedElement(point, directive))
        insertInside(point, target, directive);
}

void Include::doAssign(Point& point, Item* directive)
{
    Selector selector;
    selector.parse(directive, directive->first());
    Item* target = nullptr;
    const bool found = selector.find(point, target);
    if (selector.form == 0) {
        if (found)
            target->setValue(selector.value);
        else
            container(point)->setAttribute(selector.name, selector.value);
        return;
    }
    if (found) {
        for (Item* child = target->first(); child;) {
            Item* next = child->next();
            if (child->type() != Attribute)
                child->detach();
            child = next;
        }
    } else {
        switch (point.mode) {
        case Point::Start:
            target = point.item->addElementAtHead(selector.name);
            point.mode = Point::After;
            point.item = target;
            break;
        case Point::Before: target = point.item->addElementBefore(selector.name); break;
        case Point::After:
            target = point.item->addElementAfter(selector.name);
            point.item = target;
            break;
        default: target = point.item->addElement(selector.name); break;
        }
        for (int i = 0; i < selector.testCount; ++i)
            target->addAttribute(selector.testNames[i], selector.testValues[i]);
        target->setOwnMark(1);
    }
    insertInside(point, target, directive);
}

void Include::itemRemoved(Point* chain, Item* removed)
{
    for (Point* point = chain; point; point = point->enclosing) {
        if (point->item.get() != removed)
            continue;
        if (point->mode == Point::Before) {
            if (removed->next()) {
                point->item = removed->next();
            } else {
                point->mode = Point::End;
                point->item = removed->parentItem();
            }
        } else if (removed->previous()) {
            point->item = removed->previous();
        } else {
            const int mode = point->mode;
            point->mode = Point::Start;
            point->item = mode == Point::After ? removed->parentItem() : removed;
        }
    }
}

}  // namespace xml
