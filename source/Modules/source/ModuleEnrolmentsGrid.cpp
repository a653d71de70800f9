/*
 * Writes a grid of module enrolments grouped under course folders, followed by those that belong
 * to none of the folders shown. The base grid adds a temporary condition to the item query for the
 * length of one write: it first ties items to the current folder row and collects the folder
 * identities, then turns round to select what is left over. The derived grid adds start, end and
 * mark columns whose content depends on the status and on whether the item is an internal
 * transfer.
 */
#include "Modules/ModuleEnrolmentsGrid.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "definition/schemaHandles.h"
#include "entries/GridWriter.h"
#include "records/Numbering.h"
#include "records/WhereRules.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "values/varVariable.h"

namespace {

// The actual date, else the proposed one greyed (nothing when both are empty).
void writeDateCell(fabrication::GridWriter& writer, fabrication::DateValue& actual, fabrication::DateValue& proposed)
{
    if (!actual.isNull())
        writer.writeValue(actual);
    else if (!proposed.isNull())
        writer.writeGreyedValue(proposed);
}

}  // namespace

// The condition that ties the item query to the folder rows. While the folder rows are written it
// is the folder of the row being written; after the last it selects the items whose folder is
// empty or none of the folders written, which a correlation with the folder query could not.
class ModuleEnrolmentsBaseGrid::FolderTie : public fabrication::WhereRule {
public:
    // Both arguments are kept as references, so the rule must not outlive the grid's queries;
    // writeGrid takes it off again when the write ends.
    FolderTie(fabrication::ReferValue& folder, odbc::Integer& folderRow) : _folder(folder), _folderRow(folderRow) {}

    // Writes one of two conditions into the statement, chosen by the state of unfiled at that
    // moment.
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter,
               fabrication::Where::Stack*& level) override
    {
        const char* alias = com::Atom::text(_folder.tableAlias());
        const char* column = com::Atom::text(_folder.name());
        if (!unfiled) {
            level->beginCondition(text);
            text.appendFormat("[%s].[%s] = ?", alias, column);
            // The parameter is bound to the folder query's own identity buffer, so the condition
            // follows the folder row that was fetched and no number is written into the text.
            fabrication::bindParameterOf(command, fabrication::nextNumber(parameter), _folderRow);
            return;
        }
        // Without folder rows every item is unfiled: no condition.
        if (written.empty())
            return;
        // Begun after the test for an empty list, so that no condition is opened and left without
        // text. With folders 4 and 7 written it reads "([T].[c] is null or [T].[c] not in (4,
        // 7))". The null test is needed because in SQL a null compared by "not in" is not true,
        // and items without a folder would drop out.
        level->beginCondition(text);
        // The identities are the folder rows' own, written as numbers as the choice lists write
        // theirs: no text from outside reaches the statement.
        text.appendFormat("([%s].[%s] is null or [%s].[%s] not in (", alias, column, alias, column);
        for (size_t i = 0; i < written.size(); ++i)
            text.appendFormat(i == 0 ? "%d" : ", %d", written[i]);
        text.appendText("))");
    }

    // False while folder rows are being written; selectUnfiledItems sets it for the remaining
    // items. It is not set back, as each write makes a new rule.
    bool unfiled = false;
    // The identities of the folder rows written so far, gathered by folderRowIdentity. A repeated
    // identity would merely repeat a number in the list.
    std::vector<std::int32_t> written;

private:
    fabrication::ReferValue& _folder;
    odbc::Integer& _folderRow;
};

// ---- Queries -------------------------------------------------------------------------------------

ModuleEnrolmentsBaseGrid::Folders::Folders()
    : Query(schema::table::CourseFolder), course(*this, schema::column::CourseFolder_course),
      name(*this, schema::column::CourseFolder_name), sequence(*this, schema::column::CourseFolder_sequence),
      bySequence(*this, com::String("{CourseFolder.sequence}"), com::Atom::intern("sequence")),
      _sequenceTerm(bySequence, sequence)
{}

ModuleEnrolmentsBaseGrid::Items::Items()
    : Query(schema::table::ModuleEnrolment), moduleDate(*this, schema::column::ModuleEnrolment_moduleDate),
      enrolment(*this, schema::column::ModuleEnrolment_enrolment),
      folder(*this, schema::column::ModuleEnrolment_folder),
      internalTransfer(*this, schema::column::ModuleEnrolment_internalTransfer),
      module(*this, schema::column::ModuleEnrolment_module), status(*this, schema::column::ModuleEnrolment_status),
      byIdentifier(*this, com::String("{Module.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Module.name}"), com::Atom::intern("name")),
      _identifierTerm(byIdentifier, module.identifier), _identifierDate(byIdentifier, moduleDate),
      _nameTerm(byName, module.name), _nameIdentifier(byName, module.identifier), _nameDate(byName, moduleDate)
{}

// ---- ModuleEnrolmentsBaseGrid ------------------------------------------------------------------

ModuleEnrolmentsBaseGrid::ModuleEnrolmentsBaseGrid(fabrication::EntryContainer& page, int displayOption)
    : FolderGridEntry(page, com::String("{ModuleEnrolment}"), folders, items,
                      entryLinkRights(CHOICE(Entry, moduleEnrolment)), displayOption)
{
    addItemColumn(items.module.identifier);
    // One column serves both kinds of row: the folder's name on folder rows, the module's name on
    // item rows.
    addColumnWithWrap(folders.name, items.module.name, 40);
}

ModuleEnrolmentsBaseGrid::~ModuleEnrolmentsBaseGrid() = default;

void ModuleEnrolmentsBaseGrid::writeGrid(fabrication::GridWriter& writer)
{
    // The tie stands last among the item query's conditions for this write alone.
    items.closeAll();
    com::Retained<FolderTie> tie;
    tie.adopt(new FolderTie(items.folder, folders.identityBuffer()));
    tie->retain();
    items.addRule(tie.get());
    // Lets folderRowIdentity and selectUnfiledItems reach the rule while the base class writes.
    // Outside a write the pointer is null.
    _tie = tie.get();
    // Its destructor takes the rule off the query and clears the pointer on every way out, an
    // exception included. Being declared after tie, it is destroyed first, while the rule is still
    // held. A rule left behind would restrict the next use of the item query.
    struct Untie {
        ModuleEnrolmentsBaseGrid& grid;
        FolderTie* rule;
        ~Untie()
        {
            grid.items.Where::Rules::remove(rule);
            grid._tie = nullptr;
        }
    } untie{*this, tie.get()};
    FolderGridEntry::writeGrid(writer);
}

// Besides answering the base class, notes the identity during a write, so that the later condition
// knows which folders have had their items shown.
std::int32_t ModuleEnrolmentsBaseGrid::folderRowIdentity()
{
    const std::int32_t identity = FolderGridEntry::folderRowIdentity();
    if (_tie != nullptr)
        _tie->written.push_back(identity);
    return identity;
}

// Returns false when no write is under way, as there is no rule to switch. Otherwise the item
// query's next statement selects the left-over items.
bool ModuleEnrolmentsBaseGrid::selectUnfiledItems()
{
    if (_tie == nullptr)
        return false;
    _tie->unfiled = true;
    return true;
}

com::String ModuleEnrolmentsBaseGrid::unfiledFolderTitle() { return com::String("Not in a {CourseFolder}"); }

// Items with an internal transfer, the ones the derived grid marks as nested, cannot be selected.
bool ModuleEnrolmentsBaseGrid::itemRowsSelectable() { return items.internalTransfer.isNull(); }

// The identity must not be null; both viewItem methods test it before calling.
qv::Page* ModuleEnrolmentsBaseGrid::makeViewPage(var::Identity* identity)
{
    PageArguments arguments;
    arguments.number = identity->identity();
    arguments.object = pageContext();
    return PageFactories::makePage("ViewModuleEnrolmentPage", arguments);
}

// A missing identity or one of 0 stands for no record, and nothing is opened.
void ModuleEnrolmentsBaseGrid::viewItem(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        startPageInProcess(makeViewPage(identity));
}

// ---- ModuleEnrolmentsGrid ----------------------------------------------------------------------

ModuleEnrolmentsGrid::ModuleEnrolmentsGrid(fabrication::EntryContainer& page, int displayOption)
    : ModuleEnrolmentsBaseGrid(page, displayOption),
      actualEndDate(items, schema::column::ModuleEnrolment_actualEndDate),
      actualStartDate(items, schema::column::ModuleEnrolment_actualStartDate),
      proposedEndDate(items, schema::column::ModuleEnrolment_proposedEndDate),
      proposedStartDate(items, schema::column::ModuleEnrolment_proposedStartDate),
      mark(items, schema::column::ModuleEnrolment_mark),
      scheduledHours(items, schema::column::ModuleEnrolment_scheduledHours),
      byStartDate(items, com::String("Start Date"), com::Atom::intern("startDate")),
      byEndDate(items, com::String("End Date"), com::Atom::intern("endDate")),
      _startTerm(byStartDate, actualStartDate, proposedStartDate),
      _startIdentifier(byStartDate, items.module.identifier), _endTerm(byEndDate, actualEndDate, proposedEndDate),
      _endIdentifier(byEndDate, items.module.identifier)
{
    // The three column members double as keys: the header and cell methods below recognise a
    // column by its address, so these same objects must be registered and not copies. The date
    // sorts use the actual date before the proposed one, as the cells do.
    addCustomColumn(startColumn);
    addCustomColumn(endColumn);
    addCustomColumn(markColumn);
}

ModuleEnrolmentsGrid::~ModuleEnrolmentsGrid() = default;

void ModuleEnrolmentsGrid::viewItem(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        startPageForItem(identity, makeViewPage(identity));
}

// Compares addresses, not contents. A key that is none of the three writes nothing.
void ModuleEnrolmentsGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    if (&key == &startColumn)
        writer.writeText(com::String("Start Date"));
    else if (&key == &endColumn)
        writer.writeText(com::String("End Date"));
    else if (&key == &markColumn)
        writer.writeText(com::String("Mark"));
}

void ModuleEnrolmentsGrid::writeCustomItemCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    // A filled internal transfer makes the item nested: both its date cells stay empty and its
    // mark cell takes the nested text, whatever the status.
    const bool nested = !items.internalTransfer.isNull();
    if (&key == &startColumn) {
        if (!nested)
            writeDateCell(writer, actualStartDate, proposedStartDate);
    } else if (&key == &endColumn) {
        if (!nested)
            writeDateCell(writer, actualEndDate, proposedEndDate);
    } else if (&key == &markColumn) {
        // The order of the tests matters. In training, a mark already entered is shown greyed, and
        // "Started" stands in where there is none; once assessed, the mark is written plainly. A
        // mark of 65 is thus grey during training and normal after assessment. Any other status is
        // written as itself.
        fabrication::ChoiceValue& status = items.status;
        if (nested)
            writeNestedMark(writer);
        else if (status.is(CHOICE(ModuleEnrolmentStatus, proposed)))
            writer.writeGreyedText(com::String("Proposed"));
        else if (status.is(CHOICE(ModuleEnrolmentStatus, training)) && !mark.isNull())
            writer.writeGreyedValue(mark);
        else if (status.is(CHOICE(ModuleEnrolmentStatus, training)))
            writer.writeGreyedText(com::String("Started"));
        else if (status.is(CHOICE(ModuleEnrolmentStatus, assessed)))
            writer.writeValue(mark);
        else
            writer.writeValue(status);
    }
}

void ModuleEnrolmentsGrid::writeNestedMark(fabrication::GridWriter& writer) { writer.writeText(com::String("Nested")); }
