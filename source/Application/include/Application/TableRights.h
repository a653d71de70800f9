// What guards the rows of each table of the schema: one mapping, read by the pages that keep the
// rows (their families and lookup kinds) and by a writer in the signed-in user's name (an import,
// UserWriteRights), so that what a page refuses no writer does unasked. A table's rows are
// guarded by, in this order:
// - the rights of events, for the table "Event" (by the row's type);
// - an item of the "Entry" choice of the table's name ("Course" for `course`, in any case);
// - the item or event type of the pages that keep the rows, where no item names the table (the
//   list in TableRights.cpp: a delivery method by the funding types', a payment method by the
//   invoices');
// - the guard of the row a row belongs to (its parent, else what it extends, else its container),
//   through any number of rows;
// - else nothing, and the table is a form's (never written) or stands on the list of tables that
//   need no right, with the reason (the same file). A table on neither is a mistake of ours: a writer refuses to write it
//   (unguardedRefusal), and the test over every table of the schema names it.
#pragma once

namespace framework {
class ModelOfChoiceItem;
class ModelOfTable;
class ModelOfTableRefer;
}  // namespace framework

namespace tablerights {

struct Guard {
    // An item of the "Entry" choice.
    framework::ModelOfChoiceItem* entry = nullptr;
    // The rights of events: of the type given, else of each row's own type.
    bool events = false;
    framework::ModelOfChoiceItem* eventType = nullptr;
    bool any() const { return entry != nullptr || events; }
};

// The guard of the table's own rows, without walking to a row they belong to.
Guard ownGuard(const framework::ModelOfTable* table);
// The reference by which a row of the table belongs to another: its parent, else what it extends,
// else its container; null for none.
framework::ModelOfTableRefer* ownerOf(const framework::ModelOfTable* table);
// The guard of the table's rows, through the rows they belong to; none where the walk ends
// unguarded.
Guard guardOf(framework::ModelOfTable* table);
// Why the table's rows need no right (a setting, a numbering, what a writer keeps of its own
// run); null for a table not on that list.
const char* unguardedReason(const framework::ModelOfTable* table);
// Whether a writer may write the table's rows without asking: a table on the list of those that
// need none. A table guarded by nothing and on no list is refused (unguardedRefusal).
bool needsNoRight(const framework::ModelOfTable* table);
// Raises the failure of a write of a table that nothing guards and no list names (e::Failure
// naming the table), before anything of it reaches the server.
[[noreturn]] void unguardedRefusal(const framework::ModelOfTable* table);

// The item of the "Entry" choice whose rights the pages of the table's rows ask; an assertion
// where the table's own guard is no item (the pages of such a table name their rights).
framework::ModelOfChoiceItem* entryOf(const char* table);

// The tables the two lists name, for the test that holds them to the schema.
struct Named {
    const char* table;
    const char* by;
};
const Named* lookedAfter(int& count);
const Named* unguarded(int& count);

}  // namespace tablerights
