/*
 * Shows, edits and deletes the rules that say which reports a parchment kind is printed with under
 * which conditions. ParchmentRuleFamily::of picks the one shared family of a kind, and its start
 * methods open the edit and delete pages for a row. A kind with a type table takes the WithType
 * classes, which add a type field; the create functions of those two pages make that choice, build
 * the record, hand it to the page and set the identity last. The brand policy is asked at each
 * writing, so no page keeps it.
 */
#include "Parchments/ParchmentRulePages.h"

#include "Application/LinkRights.h"
#include "Application/Policy.h"
#include "Courses/CoursesPages.h"
#include "Report/ReportPages.h"
#include "core/comException.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

namespace parchmentrulepages {

// The list, the editor and the delete page ask this while they write, so a page already open
// follows a changed policy the next time it is written.
bool brandsEnabled() { return Policy::global().get(Policy::brand); }

// Returns the kind it checked, so the test can stand inside a constructor's argument and fail
// before the page is constructed. With typed false, a kind that has a type table throws
// "!kind.hasTypeTable()".
const Parchment& checkedTyped(const Parchment& kind, bool typed)
{
    if (kind.hasTypeTable() != typed)
        throw e::Assertion(typed ? "kind.hasTypeTable()" : "!kind.hasTypeTable()", __FILE__, __LINE__);
    return kind;
}

}  // namespace parchmentrulepages

using namespace parchmentrulepages;

// ---- The family ---------------------------------------------------------------------------------

const ParchmentRuleFamily& ParchmentRuleFamily::of(const Parchment& kind)
{
    // Built once, at the first call, and shared from then on, so the references handed out stay
    // valid. The entry is found by kind.kind(), so the entries must stand in the order of the kind
    // numbers, from 0 without a gap; a new kind needs its entry at its own number.
    static const ParchmentRuleFamily families[] = {
        ParchmentRuleFamily(*Parchment::forKind(Parchment::CertificateKind)),
        ParchmentRuleFamily(*Parchment::forKind(Parchment::StatementOfAttainmentKind)),
        ParchmentRuleFamily(*Parchment::forKind(Parchment::StatementOfAttendanceKind)),
        ParchmentRuleFamily(*Parchment::forKind(Parchment::StatementOfParticipationKind)),
        ParchmentRuleFamily(*Parchment::forKind(Parchment::AcademicTranscriptKind)),
        ParchmentRuleFamily(*Parchment::forKind(Parchment::LetterKind)),
    };
    return families[kind.kind()];
}

const char* ParchmentRuleFamily::table() const { return _kind.R_->name()->text(); }

// Taken from the same Entry_rule as linkRights below, so the permission and the links shown rest
// on one entry.
const PermissionEntry& ParchmentRuleFamily::rights() const { return entryPermission(_kind.Entry_rule); }

fabrication::GridLinkRights ParchmentRuleFamily::linkRights() const { return entryLinkRights(_kind.Entry_rule); }

// Adding and editing open the same page; only the identity passed tells them apart, and create
// sends it through orNewRow.
void ParchmentRuleFamily::startAdd(fabrication::EntryStart& starter, var::Identity* identity) const
{
    starter.startPageInProcess(EditParchmentRulePage::create(_kind, identity));
}

void ParchmentRuleFamily::startEdit(fabrication::EntryStart& starter, var::Identity* identity) const
{
    starter.startPageInProcess(EditParchmentRulePage::create(_kind, identity));
}

void ParchmentRuleFamily::startDelete(fabrication::EntryStart& starter, var::Identity* identity) const
{
    starter.startPageInProcess(DeleteParchmentRulePage::create(_kind, identity));
}

// Uses startPage where the other three starts use startPageInProcess: a delete asked for from
// within a page does not request a process of its own.
void ParchmentRuleFamily::startDeleteFromPage(fabrication::EntryStart& starter, var::Identity* identity) const
{
    starter.startPage(DeleteParchmentRulePage::create(_kind, identity));
}

// ---- The list -----------------------------------------------------------------------------------

qv::Page* createManageParchmentRulesPage(const Parchment& kind)
{
    // Each create checks the form again, so calling one directly with the wrong kind throws
    // instead of showing a list without its type column.
    if (kind.hasTypeTable())
        return ManageParchmentRulesPageWithType::create(kind);
    return ManageParchmentRulesPage::create(kind);
}

ManageParchmentRulesPage0::Query0::Query0(const Parchment& kind) : ParchmentRuleValues(kind) {}

ManageParchmentRulesPage0::Query0::~Query0() = default;

namespace parchmentrulepages {

// A null type name gives a null term, which lets the same field sets serve kinds with and without
// a type table.
std::unique_ptr<fabrication::SortBy> typeTerm(fabrication::Sort& sort, fabrication::Value* typeName)
{
    return typeName != nullptr ? std::make_unique<fabrication::SortBy>(sort, *typeName) : nullptr;
}

}  // namespace parchmentrulepages

// Rules of one type and course are told apart by the two flags. C++ constructs these members in
// the order of their declaration, so reordering this list alone changes nothing.
ManageParchmentRulesPage0::SortByCodeFields::SortByCodeFields(fabrication::Sort& sort, Query0& query,
                                                              fabrication::Value* typeName)
    : type(typeTerm(sort, typeName)), identifier(sort, query.course.identifier),
      isApprenticeship(sort, query.isApprenticeship), isDisclosed(sort, query.isDisclosed)
{}

ManageParchmentRulesPage0::SortByCodeFields::~SortByCodeFields() = default;

// The identifier follows the name so that two courses of the same name do not have their rules
// mixed.
ManageParchmentRulesPage0::SortByNameFields::SortByNameFields(fabrication::Sort& sort, Query0& query,
                                                              fabrication::Value* typeName)
    : type(typeTerm(sort, typeName)), name(sort, query.course.name), identifier(sort, query.course.identifier),
      isApprenticeship(sort, query.isApprenticeship), isDisclosed(sort, query.isDisclosed)
{}

ManageParchmentRulesPage0::SortByNameFields::~SortByNameFields() = default;

// The field set receives *this as a Sort, so the Sort base has to be constructed first; that
// depends on the order of the bases in the class declaration.
ManageParchmentRulesPage0::SortByCode::SortByCode(Query0& query, fabrication::Value* typeName)
    : Sort(query, com::String("{Course.identifier}"), com::Atom::intern("identifier")),
      SortByCodeFields(*this, query, typeName)
{}

ManageParchmentRulesPage0::SortByName::SortByName(Query0& query, fabrication::Value* typeName)
    : Sort(query, com::String("{Course.name}"), com::Atom::intern("name")), SortByNameFields(*this, query, typeName)
{}

// The FamilyGrid base is constructed before the member query, so its constructor may keep a
// reference to the query but not read it.
ManageParchmentRulesPage0::Grid0::Grid0(ManageParchmentRulesPage0& page, const Parchment& kind)
    : FamilyGrid(page, ParchmentRuleFamily::of(kind), query), query(kind), _kind(kind)
{}

ManageParchmentRulesPage0::Grid0::~Grid0() = default;

// Index 1 is the brand's place in conditionOf; the two must move together.
void ManageParchmentRulesPage0::Grid0::setBrandShown(bool shown) { setCustomColumnVisible(_conditions[1], shown); }

void ManageParchmentRulesPage0::Grid0::writeLinks(fabrication::MenuWriter& writer,
                                                  const fabrication::GridLinkRights& rights, bool focused,
                                                  int selectionState)
{
    writeAddLink(writer, rights.add);
    writeEditLink(writer, rights.edit, focused, selectionState, true);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writeSortMenu(writer);
}

// Called by the derived grids' constructors and not by Grid0's, which lets the typed grid add its
// type column in front of these.
void ManageParchmentRulesPage0::Grid0::addRuleColumns()
{
    for (CustomColumn& condition : _conditions)
        addCustomColumn(condition);
    addColumn(query.report);
    addColumn(query.report2);
    addColumn(query.report3);
}

// In the order of the columns: reporting body, brand, course, apprenticeship, disclosure.
fabrication::Value& ManageParchmentRulesPage0::Grid0::conditionOf(const CustomColumn& key)
{
    // The column's address gives its index: for &_conditions[3] the difference is 3, which picks
    // isApprenticeship. The key must therefore be an element of _conditions, and this array must
    // keep the same length and order.
    fabrication::Value* const values[] = {&query.reportTo, &query.brand, &query.course, &query.isApprenticeship,
                                          &query.isDisclosed};
    return *values[&key - _conditions];
}

void ManageParchmentRulesPage0::Grid0::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    // The references' titles and the flags' short names ("Apprentice?", "Disclosed?").
    writer.writeValueAbbreviation(conditionOf(key));
}

void ManageParchmentRulesPage0::Grid0::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    // Only a null condition reads "Any"; a flag that is set to either value is written as that
    // value.
    fabrication::Value& value = conditionOf(key);
    if (value.isNull())
        writer.writeText(com::String("Any"));
    else
        writer.writeValue(value);
}

ManageParchmentRulesPage0::ManageParchmentRulesPage0(const Parchment& kind)
    : EntryPage(ParchmentRuleFamily::of(kind).caption(RowFamily::Plural)), _kind(kind)
{}

void ManageParchmentRulesPage0::writeBody(fabrication::SectWriter& writer)
{
    Grid0& rules = grid();
    // The brand column follows the policy as it is now; the brands stored stay.
    rules.setBrandShown(brandsEnabled());
    // Written after the visibility is set, so this very output already has or lacks the brand
    // column.
    writer.writeGridEntry(rules);
}

// With nullptr for the type name, typeTerm adds no type term and both sorts begin with the course.
ManageParchmentRulesPage::Grid::Grid(ManageParchmentRulesPage& page, const Parchment& kind)
    : Grid0(page, kind), byCode(query, nullptr), byName(query, nullptr)
{
    addRuleColumns();
}

ManageParchmentRulesPage::ManageParchmentRulesPage(const Parchment& kind)
    : ManageParchmentRulesPage0(kind), _grid(*this, kind)
{}

ManageParchmentRulesPage* ManageParchmentRulesPage::create(const Parchment& kind)
{
    // The page goes through com::autorelease, so the caller does not delete it.
    return com::autorelease(new ManageParchmentRulesPage(checkedTyped(kind, false)));
}

// The fields form a chain: type hangs on the query, typeName on type, and both sorts take
// typeName's address. They need to be declared in that order, after which each sort groups the
// rules by type name before the course.
ManageParchmentRulesPageWithType::Grid::Grid(ManageParchmentRulesPageWithType& page, const Parchment& kind)
    : Grid0(page, kind), type(query, kind.R_type), typeName(type, kind.T_name), byCode(query, &typeName),
      byName(query, &typeName)
{
    addCustomColumn(typeColumn);
    addRuleColumns();
}

void ManageParchmentRulesPageWithType::Grid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    // typeColumn is no element of _conditions, so it has to be caught here; passed on to Grid0,
    // its address would yield a meaningless index.
    if (&key == &typeColumn)
        writer.writeValueTitle(type);
    else
        Grid0::writeCustomHeader(writer, key);
}

void ManageParchmentRulesPageWithType::Grid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    // The cell shows the type's name, not the reference itself, and has no "Any" case as the
    // conditions do.
    if (&key == &typeColumn)
        writer.writeValue(typeName);
    else
        Grid0::writeCustomCell(writer, key);
}

ManageParchmentRulesPageWithType::Grid::~Grid() = default;

ManageParchmentRulesPageWithType::ManageParchmentRulesPageWithType(const Parchment& kind)
    : ManageParchmentRulesPage0(kind), _grid(*this, kind)
{}

ManageParchmentRulesPageWithType* ManageParchmentRulesPageWithType::create(const Parchment& kind)
{
    return com::autorelease(new ManageParchmentRulesPageWithType(checkedTyped(kind, true)));
}

// ---- The records --------------------------------------------------------------------------------

ParchmentRuleRecord::ParchmentRuleRecord(const Parchment& kind) : ParchmentRuleValues(kind) {}

ParchmentRuleRecord::~ParchmentRuleRecord() = default;

// typeName is built on type, so type must be constructed first.
ParchmentRuleRecordWithType::ParchmentRuleRecordWithType(const Parchment& kind)
    : ParchmentRuleRecord(kind), type(*this, kind.R_type), typeName(type, kind.T_name)
{}

ParchmentRuleRecordWithType::~ParchmentRuleRecordWithType() = default;

// ---- The editor ---------------------------------------------------------------------------------

EditParchmentRulePage::EditParchmentRulePage(const Parchment& kind, std::unique_ptr<ParchmentRuleRecord> made)
    : EditRowPage(ParchmentRuleFamily::of(kind), *made), _kind(kind), _rule(std::move(made)), rule(*_rule),
      reportToEntry(*this, rule.reportTo), brandEntry(*this, rule.brand), courseEntry(*this, rule.course),
      isApprenticeshipEntry(*this, rule.isApprenticeship), isDisclosedEntry(*this, rule.isDisclosed),
      reportEntry(*this, rule.report), report2Entry(*this, rule.report2), report3Entry(*this, rule.report3)
{}

EditParchmentRulePage* EditParchmentRulePage::create(const Parchment& kind, var::Identity* identity)
{
    // Callers may pass either form of kind; the typed page's own create does the rest, so the code
    // below sees plain kinds only.
    if (kind.hasTypeTable())
        return EditParchmentRulePageWithType::create(kind, identity);
    auto* page = com::autorelease(new EditParchmentRulePage(kind, std::make_unique<ParchmentRuleRecord>(kind)));
    // The identity is set once the page and its entries are bound to the record, not in the
    // constructor.
    page->setIdentity(orNewRow(identity));
    return page;
}

void EditParchmentRulePage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeHeading(com::String("Conditions"));
    // Hook for the typed page, which puts its type entry here, ahead of the other conditions.
    writeTypeRow(form);
    form.writeEntry(reportToEntry);
    // Only the row is left out; the constructor binds brandEntry to the record whatever the policy
    // says.
    if (brandsEnabled())
        form.writeEntry(brandEntry);
    form.writeEntry(courseEntry);
    form.writeEntry(isApprenticeshipEntry);
    form.writeEntry(isDisclosedEntry);
    // A table name of Letter gives "Print {Letter} with".
    form.writeHeading(com::String::formatted("Print {%s} with", _kind.tableName()));
    form.writeEntry(reportEntry);
    form.writeEntry(report2Entry);
    form.writeEntry(report3Entry);
}

qv::Page* EditParchmentRulePage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // Entries are recognised by address, so the comparison holds for this page's own members only.
    if (entry == &courseEntry)
        return selectCoursePage(courseEntry.selectionAnswer(), courseEntry.text(), com::String("Select {}"), false);
    // One select page serves three entries; each passes its own selectionAnswer, so the choice
    // returns to the entry that asked.
    for (ReportEntry* report : {&reportEntry, &report2Entry, &report3Entry})
        if (entry == report)
            return reports::SelectReportPage::create(report->selectionAnswer(), report, com::String("Select {}"),
                                                     false);
    return EditRowPage::pageFor(entry, action, argument);
}

// The cast holds because this constructor accepts only a typed record; the base takes ownership of
// it, and rule and typedRule refer to that same object.
EditParchmentRulePageWithType::EditParchmentRulePageWithType(const Parchment& kind,
                                                             std::unique_ptr<ParchmentRuleRecordWithType> made)
    : EditParchmentRulePage(kind, std::move(made)), typedRule(static_cast<ParchmentRuleRecordWithType&>(rule)),
      typeEntry(*this, typedRule.type, typedRule.typeName)
{}

EditParchmentRulePageWithType* EditParchmentRulePageWithType::create(const Parchment& kind, var::Identity* identity)
{
    auto* page = com::autorelease(new EditParchmentRulePageWithType(
        checkedTyped(kind, true), std::make_unique<ParchmentRuleRecordWithType>(kind)));
    page->setIdentity(orNewRow(identity));
    return page;
}

void EditParchmentRulePageWithType::writeTypeRow(fabrication::FormWriter& form) { form.writeEntry(typeEntry); }

qv::Page* EditParchmentRulePageWithType::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // Requests pass down in steps: the type is answered here, course and reports in
    // EditParchmentRulePage, the rest in EditRowPage.
    if (entry != &typeEntry)
        return EditParchmentRulePage::pageFor(entry, action, argument);
    PageArguments arguments;
    arguments.object = typeEntry.selectionAnswer();
    arguments.text = typeEntry.text().text();
    // The kind makes the select page itself, so this class needs no case for each kind.
    return kind().createSelectTypePage(arguments);
}

// ---- The delete page ----------------------------------------------------------------------------

DeleteParchmentRulePage::DeleteParchmentRulePage(const Parchment& kind, std::unique_ptr<ParchmentRuleRecord> made)
    : DeleteRowPage(ParchmentRuleFamily::of(kind), *made), _kind(kind), _rule(std::move(made)), rule(*_rule)
{}

DeleteParchmentRulePage* DeleteParchmentRulePage::create(const Parchment& kind, var::Identity* identity)
{
    // Same path as the editor's create: typed kinds branch off first, and the identity is set
    // last.
    if (kind.hasTypeTable())
        return DeleteParchmentRulePageWithType::create(kind, identity);
    auto* page = com::autorelease(new DeleteParchmentRulePage(kind, std::make_unique<ParchmentRuleRecord>(kind)));
    page->setIdentity(orNewRow(identity));
    return page;
}

// Follows the row order of the editor's form, but writes labelled values instead of entries, so
// the rule can be read here and not changed.
void DeleteParchmentRulePage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeHeading(com::String("Conditions"));
    writeTypeRow(form);
    form.writeValueWithLabel(rule.reportTo);
    if (brandsEnabled())
        form.writeValueWithLabel(rule.brand);
    form.writeValueWithLabel(rule.course);
    form.writeValueWithLabel(rule.isApprenticeship);
    form.writeValueWithLabel(rule.isDisclosed);
    form.writeHeading(com::String::formatted("Print {%s} with", _kind.tableName()));
    form.writeValueWithLabel(rule.report);
    form.writeValueWithLabel(rule.report2);
    form.writeValueWithLabel(rule.report3);
}

// As in the typed editor, the parameter's type guarantees what the cast assumes about the record.
DeleteParchmentRulePageWithType::DeleteParchmentRulePageWithType(const Parchment& kind,
                                                                 std::unique_ptr<ParchmentRuleRecordWithType> made)
    : DeleteParchmentRulePage(kind, std::move(made)), typedRule(static_cast<ParchmentRuleRecordWithType&>(rule))
{}

DeleteParchmentRulePageWithType* DeleteParchmentRulePageWithType::create(const Parchment& kind, var::Identity* identity)
{
    auto* page = com::autorelease(new DeleteParchmentRulePageWithType(
        checkedTyped(kind, true), std::make_unique<ParchmentRuleRecordWithType>(kind)));
    page->setIdentity(orNewRow(identity));
    return page;
}

void DeleteParchmentRulePageWithType::writeTypeRow(fabrication::FormWriter& form)
{
    // The label is the title of the type reference while the value is the type's name, so the two
    // come from different fields.
    form.writeTextWithValue(framework::localize(kind().R_type->title()), typedRule.typeName);
}
