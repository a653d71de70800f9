#pragma once
// A small catalogue made with cat::Writer, holding one of each thing the reader knows: a base table
// with two derived tables, the six field kinds, cycles owned by the System record and by another
// table (one owner with a single record, one with two), and a suggest index whose tree has a node
// with children and nodes without.
//
//   System   title (String, 1); heads: Thing.byCode 2, Thing.suggest 3, Group.byName 4
//   Thing    code (Code, 1-2), title (String, 3), count (Number, 4), flag (Boolean, 5), kind (Atom, 6);
//            byCode next 7; suggest "suggest"                               (a base table)
//   Plain    based on Thing; group (Link to Group, 8); inGroup next 9
//   Special  based on Thing; note (String, 8)
//   Group    name (Code, 1-3); head of Plain.inGroup 4; byName next 5
//
// Records, in Thing.byCode order: P1 "Apple pie" (group A), P2 "Apricot jam" (group B),
// S1 "Avocado" (Special), P3 "Banana" (chained in group B, its group link 0). Group.byName: A, B,
// C (C has no members).
// The suggest index lists at most two records a node over the titles and their later words.

#include <string>

#include "reference/catWriter.h"

namespace cattest {

// The writer's handles of the fixture's tables and records, in the order they are made.
enum FixtureTable { SystemTable, ThingTable, PlainTable, SpecialTable, GroupTable };
enum FixtureRecord { SystemRecord, GroupA, GroupB, GroupC, P1, P2, S1, P3 };

// The fixture's bytes (the same each time).
std::string fixtureBytes();
// A writer holding the fixture, to change before writing.
void describeFixture(cat::Writer& writer);

}  // namespace cattest
