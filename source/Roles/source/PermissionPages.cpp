/*
 * Manages the permission rules of four families (entries, events, features and reports) with one
 * set of templates, each family described by its traits. The grid reads its rows from the database
 * whenever it is written and adds placeholders, so that an item without a rule can still be given
 * one. Adding runs from the selected row through a role picker to an edit lightbox; editing and
 * deleting open a lightbox directly. Each change creates an AdministratorGuard before it writes
 * and has it check within the same transaction. Rules and default rules live in separate tables,
 * so the code keeps track of which one a row came from.
 */
#include "Roles/PermissionPages.h"

#include <map>
#include <set>

#include "Application/AdministratorGuard.h"
#include "Application/Application.h"
#include "Roles/RolePages.h"
#include "Roles/SelectRolePage.h"
#include "containers/adtSortedList.h"
#include "definition/schemaHandles.h"
#include "entries/EditPage.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcTransaction.h"
#include "records/Query.h"
#include "records/SequenceValue.h"
#include "records/StringValue.h"
#include "schema/Framework.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvWrite.h"

namespace {

// Why a link of the page cannot be followed now, beside its right.
const char* const NoRule = "Highlight a rule of the list first: the row highlighted holds none.";

}  // namespace

namespace permissionpages {

namespace {

// Adding 16384 to a key's code makes it the Ctrl combination: CtrlA is 16384 + 65 = 16449 and
// CtrlUp is 16384 + 38 = 16422.
constexpr int CtrlA = 16384 + 'A';
constexpr int CtrlE = 16384 + 'E';
constexpr int CtrlUp = 16384 + 0x26;
constexpr int CtrlDown = 16384 + 0x28;
constexpr int DeleteKey = 46;
// The room around the Edit link, which stands apart from the others.
constexpr int EditLinkSpacing = 8;

// Throws when the schema has no such table, so callers can use the result without a null test.
framework::ModelOfTable* tableNamed(const char* name)
{
    framework::ModelOfTable* table = nullptr;
    if (!framework::findTable(table, com::Atom::intern(name)))
        throw e::Assertion("findTable(table, name)", __FILE__, __LINE__);
    return table;
}

framework::ModelOfTableSequence* sequenceOf(framework::ModelOfTable* table)
{
    framework::ModelOfTableField* field = nullptr;
    // A field called "sequence" that is of another type fails the cast and counts as missing, just
    // like no field at all.
    auto* sequence = table->findFieldByName(field, com::Atom::intern("sequence"))
        ? dynamic_cast<framework::ModelOfTableSequence*>(field)
        : nullptr;
    if (sequence == nullptr)
        throw e::Assertion("sequence", __FILE__, __LINE__);
    return sequence;
}

// The rules of a family's rule or default table, of every role: the item (for a rule table),
// the role with its name, the sequence and the rights in the grid's order; by item, then sequence.
class RuleQuery : public fabrication::Query {
public:
    RuleQuery(const Family& family, bool defaults, bool reports)
        : Query(tableNamed(defaults ? family.defaultTable : family.ruleTable)),
          role(*this, model()->fieldRefer(com::Atom::intern("role"))), sequence(*this, sequenceOf(model())),
          order(*this)
    {
        // A rule table fills exactly one of `choice` and `report`. A default table has no item
        // column, so both stay null, and the code below and in readRules tests for that.
        if (!defaults) {
            com::Atom* column = com::Atom::intern(family.itemColumn);
            if (reports)
                report = std::make_unique<fabrication::ReferValue>(values(), model()->fieldRefer(column));
            else
                choice = std::make_unique<fabrication::ChoiceValue>(values(), model()->fieldChoice(column));
        }
        // Added in the order of family.rights, which readRules and the grid's header rely on to
        // match values to columns by position.
        for (const char* right : family.rights)
            rights.push_back(
                std::make_unique<fabrication::ChoiceValue>(values(), model()->fieldChoice(com::Atom::intern(right))));
        // The item's term is made before the sequence's, so that rules are sorted by item first. A
        // default table gets the sequence term alone.
        if (choice)
            byItem = std::make_unique<fabrication::SortBy>(order, *choice);
        else if (report)
            byItem = std::make_unique<fabrication::SortBy>(order, *report);
        bySequence = std::make_unique<fabrication::SortBy>(order, sequence);
    }
    ~RuleQuery() override = default;
    fabrication::ValueContainer& values() { return *this; }

    RoleRefer role;
    fabrication::SequenceValue sequence;
    std::unique_ptr<fabrication::ChoiceValue> choice;
    std::unique_ptr<fabrication::ReferValue> report;
    std::vector<std::unique_ptr<fabrication::ChoiceValue>> rights;
    // Members are destroyed in reverse order, so the two SortBy terms below go before the Sort and
    // the values they refer to. Keep them declared after both.
    fabrication::Sort order;
    std::unique_ptr<fabrication::SortBy> byItem;
    std::unique_ptr<fabrication::SortBy> bySequence;
};

// Every report by name (then identity, so that reports of one name keep their rules together).
class ReportQuery : public fabrication::Query {
public:
    ReportQuery()
        : Query(schema::table::Report), name(*this, schema::column::Report_name),
          byName(*this, fabrication::Sort::Identity), byNameTerm(byName, name)
    {}
    ~ReportQuery() override = default;

    fabrication::StringValue name;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
};

// The rows of the rules the query selects.
template <class Row>
void readRules(RuleQuery& query, std::vector<com::Retained<Row>>& into)
{
    // Rows are appended and `into` is not cleared, which lets readRows collect rules and default
    // rules in one vector.
    query.selectSorted(&query.order);
    while (query.fetch()) {
        com::Retained<Row> row;
        row.adopt(new Row());
        row->identity = query.identity();
        row->sequence = query.sequence.number.value();
        row->roleName = query.role.name.displayText();
        // A rule of an item the schema's choice lacks names nothing the sign-in applies.
        if (query.choice && (row->item.choice = query.choice->item()) == nullptr)
            continue;
        if (query.report)
            row->item.report = query.report->identity();
        // Position i means the same right on both sides. The loop counts by the row, so the family
        // must list at least as many rights as a row has room for.
        for (size_t i = 0; i < row->rights.size(); ++i)
            row->rights[i] = query.rights[i]->item();
        into.push_back(row);
    }
}

// Makes a row that stands for an item without a rule. Its identity is never set from a record, and
// the grid takes an identity of 0 to mean that there is nothing to edit, move or delete.
template <class Row>
com::Retained<Row> placeholder(const RuleItem& item)
{
    com::Retained<Row> row;
    row.adopt(new Row());
    row->item = item;
    return row;
}

// Default rows leave both fields as RuleItem sets them up, so they equal one another and form a
// group of their own.
bool sameGroup(const RuleItem& a, const RuleItem& b) { return a.choice == b.choice && a.report == b.report; }

// Default rows first; the others by the item's caption as the schema stores it, byte by byte (the
// item's identity apart items of one caption), then by sequence.
template <class Row>
int compareRows(const Row* a, const Row* b)
{
    // Only readRows sorts with this function; report rows take their order from ReportQuery
    // instead.
    if (a->item.isDefault() != b->item.isDefault())
        return a->item.isDefault() ? -1 : 1;
    // From here on either both rows are default or neither is. Default rows share a null choice
    // and go straight to the sequence. The others have a choice to compare, since readRules drops
    // rules without one and readRows makes the remaining placeholders from existing items.
    if (a->item.choice != b->item.choice) {
        if (const int byCaption = a->item.choice->compare(b->item.choice))
            return byCaption;
        // Without this tie-break, the rules of two items with the same caption could mix, and
        // markGroups would see several groups for one item.
        return a->item.choice->identity() < b->item.choice->identity() ? -1 : 1;
    }
    // Compares instead of subtracting, so far apart sequences cannot overflow: 2 against 5 gives
    // -1, 5 against 2 gives 1.
    return a->sequence < b->sequence ? -1 : (a->sequence > b->sequence ? 1 : 0);
}

template <class Row>
void markGroups(std::vector<com::Retained<Row>>& rows)
{
    // Compares each row with its neighbours only, so the rows must already stand group by group.
    // For items A, A, B the `first` flags are true, false, true and the `last` flags false, true,
    // true. A group of one row is both, which turns off both Move links.
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->first = i == 0 || !sameGroup(rows[i - 1]->item, rows[i]->item);
        rows[i]->last = i + 1 == rows.size() || !sameGroup(rows[i + 1]->item, rows[i]->item);
    }
}

// Falls back to the schema name when there is no title. The pointer may point into `title`, so use
// it before that string goes; a temporary argument lasts until the end of the calling statement.
const char* titleOf(const com::String& title, const com::Atom* name)
{
    return title.isEmpty() ? com::Atom::text(name) : title.text();
}

// The rule of the identity one place up or down its group, in a guarded transaction of its own.
template <class Rule>
void moveRule(bool up, std::int32_t identity)
{
    // Declared outside the try block because the handler below still needs its table and sequence
    // for the message.
    Rule record;
    try {
        // Declared first and so destroyed last: the guard and the transaction are gone before the
        // scope ends.
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(Application::singleton()->alterCommand());
        AdministratorGuard guard(transaction);
        if (up)
            record.sequence.moveUp(transaction, identity);
        else
            record.sequence.moveDown(transaction, identity);
        // Comes after the move, so that it judges the new order, and before the commit, so that a
        // move it refuses by throwing is not committed.
        guard.check();
        transaction.commit();
    } catch (com::Exception& failure) {
        failure.add(up ? "Failed to move '%s' up for sequence '%s'" : "Failed to move '%s' down for sequence '%s'",
                    titleOf(record.tableModel()->title(), record.table()),
                    titleOf(record.sequence.model()->title(), record.sequence.name()));
        // Rethrows the same exception object, with the text added above, so the caller sees both
        // the cause and what was being moved.
        throw;
    }
}

template <class Traits, class Rule>
void writeItem(fabrication::FormWriter& form, Rule& rule)
{
    // The choice is made at compile time because a report's item and a choice item are values of
    // different types, and only the branch that fits the type is compiled.
    if constexpr (Traits::Reports)
        form.writeReferValueWithLabel(Traits::item(rule));
    else
        form.writeValueWithLabel(Traits::item(rule));
}

}  // namespace

// ---- The page -----------------------------------------------------------------------------------

template <class Traits>
ManagePermissionsPage<Traits>::ManagePermissionsPage() : EntryPage(com::String(Traits::family().title)), _grid(*this)
{}

template <class Traits>
ManagePermissionsPage<Traits>* ManagePermissionsPage<Traits>::create()
{
    return com::autorelease(new ManagePermissionsPage());
}

template <class Traits>
void ManagePermissionsPage<Traits>::dealloc()
{
    EntryPage::dealloc();
}

template <class Traits>
void ManagePermissionsPage<Traits>::writeBody(fabrication::SectWriter& writer)
{
    // Rights are read at sign-in: a rule changed here reaches nobody signed in now.
    writer.openParagraph();
    writer.writeText(framework::localize(com::String(
        "A change here counts for each {User} from their next sign-in: whoever is signed in now keeps the rights "
        "they signed in with until they sign in again.")));
    writer.endParagraph();
    writer.writeGridEntry(_grid);
}

// ---- The grid -----------------------------------------------------------------------------------

template <class Traits>
ManagePermissionsPage<Traits>::Grid::Grid(ManagePermissionsPage& page)
    : GridEntry(page, com::String("{Permission}"), 1), _page(page)
{}

// Builds the rows for families whose items come from a schema choice: the rules, the default
// rules, then a placeholder for each item that has no rule. They are gathered in any order and
// sorted at the end.
template <class Traits>
void ManagePermissionsPage<Traits>::Grid::readRows()
{
    const Family& family = Traits::family();
    std::vector<com::Retained<Permission>> read;
    {
        // The block ends this query before the one for the default rules begins.
        RuleQuery rules(family, false, false);
        readRules(rules, read);
    }
    // Both reads share one vector, so an unchanged size means there are no default rules. With 5
    // rules and no defaults the size is still 5, and a default placeholder is added as the sixth
    // row.
    const size_t rules = read.size();
    {
        RuleQuery defaults(family, true, false);
        readRules(defaults, read);
    }
    if (read.size() == rules)
        read.push_back(placeholder<Permission>(RuleItem()));
    // A default row puts a null into this set, which does no harm: the walk below stops at null
    // and never looks it up.
    std::set<framework::ModelOfChoiceItem*> withRules;
    for (const com::Retained<Permission>& row : read)
        withRules.insert(row->item.choice);
    // When there is no choice to walk, only the rows read from the tables are listed, along with
    // the default placeholder.
    if (framework::ModelOfChoice* items = Traits::items()) {
        framework::ModelOfChoice::Items::Iterate walk(items);
        while (framework::ModelOfChoiceItem* item = walk.next())
            if (withRules.count(item) == 0)
                read.push_back(placeholder<Permission>(RuleItem{item, 0}));
    }

    adt::SortedList<Permission> sorted(&compareRows<Permission>);
    for (const com::Retained<Permission>& row : read)
        sorted.insert(row);
    // `read` holds a reference to each row until the end of the method, so the rows outlive the
    // move from the sorted list into _rows.
    _rows.clear();
    typename adt::SortedList<Permission>::Iterate walk(&sorted);
    Permission* row = nullptr;
    while (walk.next(row))
        _rows.emplace_back(row);
    // Must follow the sort, since it looks only at neighbouring rows.
    markGroups(_rows);
}

// Does the work of readRows for reports. These are rows of a table and not items of a schema
// choice, so their names and their order come from ReportQuery. A rule whose report that query
// does not return gets no row.
template <class Traits>
void ManagePermissionsPage<Traits>::Grid::readReportRows()
{
    const Family& family = Traits::family();
    _rows.clear();
    {
        // Read straight into _rows, so the default rules stand first without any sorting.
        RuleQuery defaults(family, true, true);
        readRules(defaults, _rows);
    }
    if (_rows.empty())
        _rows.push_back(placeholder<Permission>(RuleItem()));
    std::vector<com::Retained<Permission>> rules;
    {
        RuleQuery query(family, false, true);
        readRules(query, rules);
    }
    // Rules are added in the query's order, by report and then by sequence, so each report's
    // vector is already in sequence.
    std::map<std::int32_t, std::vector<com::Retained<Permission>>> byReport;
    for (const com::Retained<Permission>& rule : rules)
        byReport[rule->item.report].push_back(rule);
    ReportQuery reports;
    reports.selectSorted(&reports.byName);
    while (reports.fetch()) {
        const std::int32_t report = reports.identity();
        const com::String name = reports.name.displayText();
        auto found = byReport.find(report);
        // A report without rules gets one placeholder, which carries its identity so that a rule
        // can be added to it.
        if (found == byReport.end()) {
            _rows.push_back(placeholder<Permission>(RuleItem{nullptr, report}));
            _rows.back()->itemName = name;
            continue;
        }
        // Each rule of the report becomes a row of its own, and all of them are added together, as
        // markGroups needs.
        for (const com::Retained<Permission>& rule : found->second) {
            rule->itemName = name;
            _rows.push_back(rule);
        }
    }
    markGroups(_rows);
}

template <class Traits>
void ManagePermissionsPage<Traits>::Grid::writeGrid(fabrication::GridWriter& writer)
{
    const Family& family = Traits::family();
    // The rows are read anew at each write, so pointers into the earlier _rows may dangle; whoever
    // needs a row for longer must retain it, as addRule does.
    if constexpr (Traits::Reports)
        readReportRows();
    else
        readRows();
    writer.addHeaderRow();
    writer.writeTextCell(com::String(family.itemHeading));
    writer.writeTextCell(com::String("{Role}"));
    for (const char* right : family.rights)
        writer.writeTextCell(com::String::formatted("{%s.%s}?", family.ruleTable, right));
    for (const com::Retained<Permission>& row : _rows) {
        const bool isDefault = row->item.isDefault();
        // The identity alone is not enough as a key: a rule 12 and a default rule 12 come from
        // different tables, hence the 0 or 1. boxClosed must select with the same numbers.
        // Placeholders of different items can share a key, so the row object is passed along, and
        // selectedRow reads that object.
        writer.addRowForIdentityAndObject(row->identity, row, isDefault ? 0 : 1);
        writer.newCell();
        if (isDefault)
            writer.writeTextBold(com::String("Default"));
        else if (row->item.choice != nullptr)
            writer.writeText(row->item.choice->title());
        else
            writer.write()->textString(row->itemName);
        // Names the users gave are written as they are, not as captions.
        writer.newCell();
        writer.write()->textString(row->roleName);
        for (framework::ModelOfChoiceItem* right : row->rights) {
            // The cell is opened even when the right has no value, so that the rights after it
            // stay under their own headings.
            writer.newCell();
            if (right != nullptr)
                writer.writeText(right->title());
        }
    }
}

template <class Traits>
void ManagePermissionsPage<Traits>::Grid::writeGridMenu(fabrication::MenuWriter& writer, bool)
{
    const fabrication::LinkRule denied = roleFamily().rule(fabrication::GridLinkRights::Edit);
    Permission* row = selectedRow();
    // False for a placeholder as well as for no selection; the links that act on an existing rule
    // depend on it.
    const bool rule = row != nullptr && row->identity != 0;
    writer.writeLink(denied, true, true, com::String("Add {Permission}"));
    writer.setShortcut(CtrlA);
    writer.linkAction().bind(this, &Grid::addClicked);
    // Adding needs only a row, not a rule, since a placeholder is exactly where the first rule of
    // an item is added.
    writer.setLinkEnabled({fabrication::aRowHighlighted(row != nullptr)});
    writer.writeLink(denied, true, true, com::String("Edit {Permission}"));
    writer.write()->setSpacingBefore(EditLinkSpacing);
    writer.setShortcut(CtrlE);
    writer.linkAction().bind(this, &Grid::editClicked);
    writer.setLinkEnabled({{rule, NoRule}});
    writer.writeLink(denied, true, true, com::String("Move {Permission} Up"));
    writer.write()->setSpacingBefore(EditLinkSpacing);
    writer.setShortcut(CtrlUp);
    writer.linkAction().bind(this, &Grid::moveUpClicked);
    // `rule` is tested again before row->first because `row` may be null here. The first pair
    // gives the reason for a row without a rule, the second for a rule already at the top of its
    // group.
    writer.setLinkEnabled({{rule, NoRule}, {rule && !row->first, "The rule is the first of its item already."}});
    writer.writeLink(denied, true, true, com::String("Move {Permission} Down"));
    writer.setShortcut(CtrlDown);
    writer.linkAction().bind(this, &Grid::moveDownClicked);
    writer.setLinkEnabled({{rule, NoRule}, {rule && !row->last, "The rule is the last of its item already."}});
    writer.writeLink(denied, true, true, com::String("Delete {Permission}"));
    writer.setShortcut(DeleteKey);
    writer.linkAction().bind(this, &Grid::deleteClicked);
    writer.setLinkEnabled({{rule, NoRule}});
}

// Returns null when nothing is selected or the selected object is not a Permission. The pointer is
// borrowed and should be used before the grid is written again.
template <class Traits>
typename ManagePermissionsPage<Traits>::Permission* ManagePermissionsPage<Traits>::Grid::selectedRow() const
{
    com::Object* object = nullptr;
    if (!selectedObject(object))
        return nullptr;
    return dynamic_cast<Permission*>(object);
}

template <class Traits>
void ManagePermissionsPage<Traits>::Grid::activate()
{
    try {
        // Enter edits the rule past its link.
        refuseRight(roleFamily().rule(fabrication::GridLinkRights::Edit), "Edit {Permission}");
        // Does nothing on a placeholder, so Enter there opens no box.
        editRule();
    } catch (const com::Exception& refused) {
        showAttentionForException(refused);
    }
}

template <class Traits>
void ManagePermissionsPage<Traits>::Grid::addRule()
{
    Permission* row = selectedRow();
    if (row == nullptr)
        return;
    // The group is the one of the row the add started from: the page is written again while the
    // role is chosen, and a placeholder's row is a new object each time.
    _adding = row;
    // Starts at 0, which roleReturned takes to mean that no role was chosen.
    com::Retained<var::Identity> answer = var::Identity::create(0);
    SelectRolePage* select =
        SelectRolePage::create(answer, com::String(), com::String("Add {Permission} to {}"), false);
    startPageWithReturn(select, qv::Page::Completion(this, &Grid::roleReturned), answer);
}

template <class Traits>
void ManagePermissionsPage<Traits>::Grid::roleReturned(qv::Page*, com::Object* answer, bool&)
{
    // The local reference keeps the row alive while _adding is cleared, so the row is let go on
    // every path, including when no role was chosen.
    com::Retained<Permission> row = _adding;
    _adding.clear();
    auto* chosen = dynamic_cast<var::Identity*>(answer);
    if (row && chosen != nullptr && chosen->identity() != 0)
        roleChosen(*row, chosen->identity());
}

template <class Traits>
void ManagePermissionsPage<Traits>::Grid::roleChosen(Permission& row, std::int32_t role)
{
    // Chosen in the picker the link opened, after its right may have gone.
    refuseRight(roleFamily().rule(fabrication::GridLinkRights::Edit), "Add {Permission}");
    // The grid and the lightbox share this identity: it is 0 while the rule is new, and boxClosed
    // reads it to find the row to select.
    com::Retained<var::Identity> saved = var::Identity::create(0);
    _saved = saved;
    // The second template argument picks the table: false saves a default rule without an item,
    // true a rule for the row's item.
    if (row.item.isDefault())
        showBox(EditPermissionLightbox<Traits, false>::create(saved, row.item, role), true);
    else
        showBox(EditPermissionLightbox<Traits, true>::create(saved, row.item, role), true);
}

template <class Traits>
void ManagePermissionsPage<Traits>::Grid::editRule()
{
    Permission* row = selectedRow();
    // Tested here as well as in the menu, because Enter reaches this method through activate
    // without passing the Edit link.
    if (row == nullptr || row->identity == 0)
        return;
    var::Identity* identity = var::Identity::create(row->identity);
    if (row->item.isDefault())
        showBox(EditPermissionLightbox<Traits, false>::create(identity), false);
    else
        showBox(EditPermissionLightbox<Traits, true>::create(identity), false);
}

// Works as editRule does, with the delete lightboxes. Nothing is selected afterwards, since the
// rule is then gone.
template <class Traits>
void ManagePermissionsPage<Traits>::Grid::deleteRule()
{
    Permission* row = selectedRow();
    if (row == nullptr || row->identity == 0)
        return;
    var::Identity* identity = var::Identity::create(row->identity);
    if (row->item.isDefault())
        showBox(DeletePermissionLightbox<Traits, false>::create(identity), false);
    else
        showBox(DeletePermissionLightbox<Traits, true>::create(identity), false);
}

template <class Traits>
void ManagePermissionsPage<Traits>::Grid::move(bool up)
{
    Permission* row = selectedRow();
    if (row == nullptr || row->identity == 0)
        return;
    // The identity is valid only in the table the row was read from, so the record type has to
    // follow the kind of row.
    if (row->item.isDefault())
        moveRule<typename Traits::Default>(up, row->identity);
    else
        moveRule<typename Traits::Rule>(up, row->identity);
    // The refresh reads the rows again and with them the `first` and `last` flags, which the move
    // may have changed. When moveRule throws, the refresh is skipped.
    _page.refresh();
}

template <class Traits>
void ManagePermissionsPage<Traits>::Grid::showBox(qv::Lightbox* box, bool selectSaved)
{
    // True only when a rule is being added; after an edit or a delete, boxClosed leaves the
    // selection alone.
    _selectSaved = selectSaved;
    // Holds the box while it is open; boxClosed lets it go, whether it was accepted or not.
    _box = box;
    _page.showLightboxForAnswer(box, qv::Lightbox::Completion(this, &Grid::boxClosed), nullptr, nullptr);
}

template <class Traits>
void ManagePermissionsPage<Traits>::Grid::boxClosed(qv::Lightbox* box, com::Object*, bool& accepted)
{
    _box.clear();
    // Closing without accepting leaves _saved as it was. That has no effect later, since _saved is
    // read only when _selectSaved is true, and roleChosen sets a new one before that.
    if (!accepted)
        return;
    if (_selectSaved && _saved && _saved->identity() != 0) {
        // The type of the box tells which table the rule was saved to, and so which second key, 0
        // or 1, its row has in writeGrid.
        const bool isDefault = dynamic_cast<EditPermissionLightbox<Traits, false>*>(box) != nullptr;
        select(_saved->identity(), isDefault ? 0 : 1);
    }
    _saved.clear();
    _page.refresh();
}

// ---- The lightboxes -----------------------------------------------------------------------------

template <class Traits, bool WithItem>
EditPermissionLightbox<Traits, WithItem>::EditPermissionLightbox(var::Identity* identity, const RuleItem& item,
                                                                 std::int32_t role)
    : EditLightbox(
          _rule, com::String::formatted("{%s}", WithItem ? Traits::family().ruleTable : Traits::family().defaultTable)),
      _item(item), _role(role)
{
    // The pointers lead to values inside _rule, so each entry edits the record that is saved. They
    // must keep the order of _rights, which is filled by position.
    const std::array<fabrication::ChoiceValue*, Traits::Rights> values = Traits::rights(_rule);
    for (size_t i = 0; i < values.size(); ++i)
        _rights[i] = std::make_unique<fabrication::ChoiceEntry>(*this, *values[i]);
    // A caller may pass no identity; a fresh one of 0 then stands for a new rule.
    setIdentity(identity != nullptr ? identity : var::Identity::create(0));
}

template <class Traits, bool WithItem>
EditPermissionLightbox<Traits, WithItem>*
EditPermissionLightbox<Traits, WithItem>::create(var::Identity* identity, const RuleItem& item, std::int32_t role)
{
    return com::autorelease(new EditPermissionLightbox(identity, item, role));
}

template <class Traits, bool WithItem>
EditPermissionLightbox<Traits, WithItem>::~EditPermissionLightbox() = default;

template <class Traits, bool WithItem>
void EditPermissionLightbox<Traits, WithItem>::dealloc()
{
    _guard.reset();
    EditLightbox::dealloc();
}

// Fills in the item and the role of a new rule from what the grid passed on. An existing rule has
// both from its record, and the early return keeps them from being overwritten with the
// constructor's arguments.
template <class Traits, bool WithItem>
void EditPermissionLightbox<Traits, WithItem>::afterLoad()
{
    if (!isAdding())
        return;
    // The record of a default rule has no item, so this block must not even be compiled for it.
    if constexpr (WithItem) {
        if constexpr (Traits::Reports)
            Traits::item(_rule).loadReferred(_item.report);
        else
            Traits::item(_rule).setItem(_item.choice);
    }
    _rule.role.loadReferred(_role);
}

// The item and the role are written as plain values and only the rights as entries, so a rule's
// rights can be changed here but not whom or what it is for.
template <class Traits, bool WithItem>
void EditPermissionLightbox<Traits, WithItem>::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    if constexpr (WithItem)
        writeItem<Traits>(form, _rule);
    form.writeReferValueWithLabel(_rule.role);
    for (const std::unique_ptr<fabrication::ChoiceEntry>& right : _rights)
        form.writeEntry(*right);
}

template <class Traits, bool WithItem>
void EditPermissionLightbox<Traits, WithItem>::beforeSave(odbc::Transaction& transaction)
{
    // The lightbox's save, past the link that opened it.
    refuseRight(roleFamily().rule(fabrication::GridLinkRights::Edit), "Save Changes");
    // Created only after the right has been checked and before the rule is written.
    // afterSaveInTransaction needs it to judge the result.
    _guard = std::make_unique<AdministratorGuard>(transaction);
}

template <class Traits, bool WithItem>
void EditPermissionLightbox<Traits, WithItem>::afterSaveInTransaction(odbc::Transaction&)
{
    // Taken out of the member first, so no guard is left behind for a later save, even if check()
    // throws.
    std::unique_ptr<AdministratorGuard> guard = std::move(_guard);
    if (guard)
        guard->check();
}

template <class Traits, bool WithItem>
DeletePermissionLightbox<Traits, WithItem>::DeletePermissionLightbox(var::Identity* identity)
    : DeleteLightbox(
          _rule,
          com::String::formatted("Delete {%s}?", WithItem ? Traits::family().ruleTable : Traits::family().defaultTable))
{
    setIdentity(identity);
}

template <class Traits, bool WithItem>
DeletePermissionLightbox<Traits, WithItem>* DeletePermissionLightbox<Traits, WithItem>::create(var::Identity* identity)
{
    return com::autorelease(new DeletePermissionLightbox(identity));
}

template <class Traits, bool WithItem>
DeletePermissionLightbox<Traits, WithItem>::~DeletePermissionLightbox() = default;

template <class Traits, bool WithItem>
void DeletePermissionLightbox<Traits, WithItem>::dealloc()
{
    // Still set when a delete began but did not reach its check; released before the base class
    // takes the box down.
    _guard.reset();
    DeleteLightbox::dealloc();
}

// Shows the item and the role, enough to tell which rule is meant; the rights are left out.
template <class Traits, bool WithItem>
void DeletePermissionLightbox<Traits, WithItem>::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    if constexpr (WithItem)
        writeItem<Traits>(form, _rule);
    form.writeReferValueWithLabel(_rule.role);
}

template <class Traits, bool WithItem>
void DeletePermissionLightbox<Traits, WithItem>::beforeDelete(odbc::Transaction& transaction)
{
    // The lightbox's delete, past the link that opened it.
    refuseRight(roleFamily().rule(fabrication::GridLinkRights::Edit), "Confirm Delete");
    // A delete is guarded as a save is, since removing a rule changes rights too. The guard is
    // created before the rule goes.
    _guard = std::make_unique<AdministratorGuard>(transaction);
}

template <class Traits, bool WithItem>
void DeletePermissionLightbox<Traits, WithItem>::afterDeleteInTransaction(odbc::Transaction&)
{
    // Runs while the transaction is still open, so an exception from check() comes before the
    // delete is final.
    std::unique_ptr<AdministratorGuard> guard = std::move(_guard);
    if (guard)
        guard->check();
}

// ---- The families -------------------------------------------------------------------------------

const Family& EntryTraits::family()
{
    // Built on the first call and shared after that. The fields are filled by position, so they
    // must follow the order in which Family declares them. The order of the rights sets the order
    // of the grid's columns, in the header and in the rows.
    static const Family entry{"ManageEntryPermissionsPage",
                              "{EntryPermission|s}",
                              "{Entry}",
                              "EntryPermission",
                              "DefaultEntryPermission",
                              "entry",
                              {"add", "edit", "drop", "view"}};
    return entry;
}

// The schema's choice from which readRows takes the items that have no rule yet.
framework::ModelOfChoice* EntryTraits::items() { return schema::Entry_; }

const Family& EventTraits::family()
{
    static const Family event{"ManageEventPermissionsPage",
                              "{EventPermission|s}",
                              "{Event}",
                              "EventPermission",
                              "DefaultEventPermission",
                              "event",
                              {"add", "edit", "drop", "view"}};
    return event;
}

framework::ModelOfChoice* EventTraits::items() { return schema::EventType_; }

const Family& FeatureTraits::family()
{
    // With a single right, the grid has three columns: the item, the role and `execute`.
    static const Family feature{"ManageFeaturePermissionsPage",
                                "{FeaturePermission|s}",
                                "{Feature}",
                                "FeaturePermission",
                                "DefaultFeaturePermission",
                                "feature",
                                {"execute"}};
    return feature;
}

framework::ModelOfChoice* FeatureTraits::items() { return schema::Feature_; }

const Family& ReportTraits::family()
{
    // The column "report" refers to a row of another table, so RuleQuery must be told to read it
    // as a refer value. readReportRows does so by passing true as its last argument.
    static const Family report{"ManageReportPermissionsPage",
                               "{ReportPermission|s}",
                               "{Report}",
                               "ReportPermission",
                               "DefaultReportPermission",
                               "report",
                               {"execute"}};
    return report;
}

// The members of these templates are defined in this source file, so other files can link only to
// the instantiations listed here. A new family needs its page and both forms of the edit and
// delete lightboxes.
template class ManagePermissionsPage<EntryTraits>;
template class ManagePermissionsPage<EventTraits>;
template class ManagePermissionsPage<FeatureTraits>;
template class ManagePermissionsPage<ReportTraits>;
template class EditPermissionLightbox<EntryTraits, true>;
template class EditPermissionLightbox<EntryTraits, false>;
template class EditPermissionLightbox<EventTraits, true>;
template class EditPermissionLightbox<EventTraits, false>;
template class EditPermissionLightbox<FeatureTraits, true>;
template class EditPermissionLightbox<FeatureTraits, false>;
template class EditPermissionLightbox<ReportTraits, true>;
template class EditPermissionLightbox<ReportTraits, false>;
template class DeletePermissionLightbox<EntryTraits, true>;
template class DeletePermissionLightbox<EntryTraits, false>;
template class DeletePermissionLightbox<EventTraits, true>;
template class DeletePermissionLightbox<EventTraits, false>;
template class DeletePermissionLightbox<FeatureTraits, true>;
template class DeletePermissionLightbox<FeatureTraits, false>;
template class DeletePermissionLightbox<ReportTraits, true>;
template class DeletePermissionLightbox<ReportTraits, false>;

}  // namespace permissionpages

namespace {

template <class Page>
void pushPermissionsPage(qv::Page& page)
{
    // Opened by name too: the right to edit roles, which its links are written by.
    refuseRight(roleFamily().rule(fabrication::GridLinkRights::Edit), "Edit {Role}");
    // The page is created only after the right has been checked, so a refusal that throws leaves
    // nothing pushed.
    page.pushPage(Page::create());
}

}  // namespace

// Plain functions let callers such as ManageRolesPage open the pages without naming the templates.
void pushEntryPermissionsPage(qv::Page& page) { pushPermissionsPage<ManageEntryPermissionsPage>(page); }

void pushEventPermissionsPage(qv::Page& page) { pushPermissionsPage<ManageEventPermissionsPage>(page); }

void pushFeaturePermissionsPage(qv::Page& page) { pushPermissionsPage<ManageFeaturePermissionsPage>(page); }

void pushReportPermissionsPage(qv::Page& page) { pushPermissionsPage<ManageReportPermissionsPage>(page); }
