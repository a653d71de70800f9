#include "CatalogueFixture.h"

#include "reference/catSchema.h"

namespace cattest {

void describeFixture(cat::Writer& w)
{
    const int system = w.table("System");
    const int thing = w.table("Thing");
    const int plain = w.table("Plain", "Thing");
    const int special = w.table("Special", "Thing");
    const int group = w.table("Group");

    w.field(system, "title", cat::TypeString, 1);
    w.field(thing, "code", cat::TypeCode, 1, 8);
    w.field(thing, "title", cat::TypeString, 3);
    w.field(thing, "count", cat::TypeNumber, 4);
    w.field(thing, "flag", cat::TypeBoolean, 5);
    w.field(thing, "kind", cat::TypeAtom, 6);
    w.field(plain, "group", cat::TypeLink, 8, 0, group);
    w.field(special, "note", cat::TypeString, 8);
    w.field(group, "name", cat::TypeCode, 1, 12);

    const int byCode = w.cycle(thing, "byCode", system, 2, 7);
    const int suggest = w.suggest(thing, "suggest", system, 3);
    const int inGroup = w.cycle(plain, "inGroup", group, 4, 9);
    const int byName = w.cycle(group, "byName", system, 4, 5);

    const int root = w.record(system);
    w.setSystem(root);
    w.setString(root, 1, "Fixture");

    auto addGroup = [&](const char* name) {
        const int r = w.record(group);
        w.setCode(r, 1, name);
        w.setNumber(r, 5, 0);
        return r;
    };
    const int a = addGroup("A");
    const int b = addGroup("B");
    const int c = addGroup("C");
    w.setLink(c, 4, -1);

    auto addThing = [&](int table, const char* code, const char* title, int count, bool flag, const char* kind) {
        const int r = w.record(table);
        w.setCode(r, 1, code);
        w.setString(r, 3, title);
        w.setNumber(r, 4, count);
        w.setBoolean(r, 5, flag);
        w.setAtom(r, 6, kind);
        return r;
    };
    const int p1 = addThing(plain, "P1", "Apple pie", 1, true, "fruit");
    const int p2 = addThing(plain, "P2", "Apricot jam", -2, false, "fruit");
    const int s1 = addThing(special, "S1", "Avocado", 3, true, "");
    const int p3 = addThing(plain, "P3", "Banana", 4, false, "fruit");
    w.setLink(p1, 8, a);
    w.setLink(p2, 8, b);
    w.setLink(p3, 8, -1);  // in group B's chain, but its link holds 0
    w.setString(s1, 8, "");

    w.chain(byCode, root, {p1, p2, s1, p3});
    w.chain(byName, root, {a, b, c});
    w.chain(inGroup, a, {p1});
    w.chain(inGroup, b, {p2, p3});
    w.index(suggest, root,
            {{"Apple pie", p1}, {"pie", p1}, {"Apricot jam", p2}, {"jam", p2}, {"Avocado", s1}, {"Banana", p3}}, 2);
}

std::string fixtureBytes()
{
    cat::Writer writer;
    describeFixture(writer);
    return writer.bytes();
}

}  // namespace cattest
