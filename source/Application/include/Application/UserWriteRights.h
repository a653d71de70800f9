// The signed-in user's rights as a writer in their name asks them (records/WriteRights.h): an import
// binds them to its write commands, and each record it writes is asked for before it is written.
// They are the rights as they were when the writer took them, on the GUI thread (a copy, so that
// the writer's thread never reads the program's tables); a writer runs on with what it took.
//
// What a row asks is what guards its table (Application/TableRights.h), the mapping the pages
// read too:
// - an item of "Entry": its right to add a new row, to edit one that changes, to delete one;
// - events: the right on events of the row's type (or of the type the table's pages follow);
// - the guard of the row it belongs to (its parent, extension or container): that row's right to
//   edit it, since a change below a row is a change of it;
// - nothing, for a table that needs no right (a form's, a setting, a numbering); a table guarded
//   by nothing and on no such list is refused, a mistake of ours.
// A row the writer made is its own: going on writing it, or what belongs to it, asks the right to
// add it again, never to edit it (an enrolment made and then given its default funding, a course
// made and then given its folders). A refusal is the one refusal of a click
// (fabrication::refuseClick): "Access denied to: Add Course" and "Your Roles do not give the right
// to add Courses.", which the writer lists with the record it was writing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Application/Permissions.h"
#include "Application/TableRights.h"
#include "records/WriteRights.h"

namespace framework {
class ModelOfChoiceItem;
class ModelOfTable;
class ModelOfTableField;
class ModelOfTableRefer;
}  // namespace framework

class UserWriteRights : public fabrication::WriteRights {
public:
    // The rights of the user signed in now; autoreleased. GUI thread.
    static UserWriteRights* ofSignedIn();
    // These rights; `guest` for a session signed in as no user (what it is told).
    static UserWriteRights* create(const PermissionTables& rights, bool guest);

    void ask(fabrication::Record& record, Write write) override;
    void made(fabrication::Record& record) override;

    // What looks after a row of the table (Application/TableRights.h).
    using Guard = tablerights::Guard;
    static Guard guardOf(framework::ModelOfTable* table) { return tablerights::guardOf(table); }

    // Row identities, kept as runs of consecutive ones in order: the rows a writer makes of a
    // table are numbered one after another, so that what it keeps of them stays a few runs
    // however many rows it makes.
    class Identities {
    public:
        bool holds(std::int32_t identity) const;
        void add(std::int32_t identity);
        std::size_t runs() const { return _runs.size(); }

    private:
        // First and last of each run, ascending, none touching the next.
        std::vector<std::pair<std::int32_t, std::int32_t>> _runs;
    };

private:
    UserWriteRights(const PermissionTables& rights, bool guest) : _rights(rights), _guest(guest) {}

    // What a write of the record asks: the guard, the event type of an event row (null for none
    // known) and the right.
    struct Asking {
        Guard guard;
        framework::ModelOfChoiceItem* type = nullptr;
        Write right = Write::Edit;
        bool operator==(const Asking& other) const
        {
            return guard.entry == other.guard.entry && guard.events == other.guard.events && type == other.type &&
                right == other.right;
        }
    };
    Asking askingOf(fabrication::Record& record, Write write) const;

    // What the rows of a table ask by the table alone: its own guard (with an event's type
    // field), else the reference to the row a row belongs to and that row's guard; whether nothing
    // guards them though the table stands on no list of those that need no right. Found once a
    // table: a run asks for every row.
    struct OfTable {
        Guard own;
        framework::ModelOfTableField* type = nullptr;
        framework::ModelOfTableRefer* owner = nullptr;
        Guard ofOwner;
        bool unlisted = false;
    };
    const OfTable& ofTable(framework::ModelOfTable* table) const;

    // The rows made of a table whose writes ask one thing.
    struct Made {
        const framework::ModelOfTable* table;
        Asking asking;
        Identities identities;
    };
    // What a write of a row made asks; null for a row not made.
    const Asking* madeAsking(const framework::ModelOfTable* table, std::int32_t identity) const;

    PermissionTables _rights;
    bool _guest;
    mutable std::unordered_map<const framework::ModelOfTable*, OfTable> _tables;
    std::vector<Made> _made;
};
