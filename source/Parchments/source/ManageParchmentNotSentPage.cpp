#include "Parchments/ManageParchmentNotSentPage.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "ParchmentListing.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "values/comClock.h"
#include "values/varPair.h"
#include "values/varVariable.h"

namespace parchmentnotsent {

using fabrication::Comparison;
constexpr Comparison AtLeast = 2;

using EventPair = var::Pair<var::Identity, var::Identity>;

template <class Q>
std::unique_ptr<fabrication::Sort> schoolSort(Q& query, bool schools, const com::String& caption, const char* name)
{
    return schools ? std::make_unique<fabrication::Sort>(query, caption, com::Atom::intern(name)) : nullptr;
}

std::unique_ptr<fabrication::SortBy> term(const std::unique_ptr<fabrication::Sort>& sort, fabrication::Value& value,
                                          bool descending)
{
    return sort ? std::make_unique<fabrication::SortBy>(*sort, value, descending) : nullptr;
}

}  // namespace parchmentnotsent

// ---- The queries --------------------------------------------------------------------------------

ManageParchmentNotSentPage0::Query0::Query0(const Parchment& kind)
    : Query(schema::table::Event), date(*this, schema::column::Event_date), type(*this, schema::column::Event_type),
      enrolment(*this, schema::column::Event_enrolment), student(enrolment, schema::column::Enrolment_student),
      course(enrolment, schema::column::Enrolment_course), school(enrolment, schema::column::Enrolment_school),
      sent(*this, schema::column::Sent_sent), parchment(*this, kind.P_event)
{}

ManageParchmentNotSentPage0::Query0::~Query0() = default;

ManageParchmentNotSentPage::NotSent::NotSent(const Parchment& kind, bool schools)
    : Query0(kind), number(parchment, kind.P_number),
      byDate(*this, com::String("{Event.date}"), com::Atom::intern("date")),
      bySchoolThenDate(
          parchmentnotsent::schoolSort(*this, schools, com::String("{School} then {Event.date}"), "school-then-date")),
      byNumber(*this, parchmentlisting::kindCaption(kind, "{%s.number}"), com::Atom::intern("number")),
      bySchoolThenNumber(parchmentnotsent::schoolSort(
          *this, schools, parchmentlisting::kindCaption(kind, "{School} then {%s.number}"), "school-then-number")),
      _dateTerm(byDate, date, true),
      _dateNumberTerm(byDate, number, true), _schoolDateTerms{parchmentnotsent::term(bySchoolThenDate, school.name,
                                                                                     false),
                                                              parchmentnotsent::term(bySchoolThenDate, date, true),
                                                              parchmentnotsent::term(bySchoolThenDate, number, true)},
      _numberTerm(byNumber, number, true), _schoolNumberTerms{
                                               parchmentnotsent::term(bySchoolThenNumber, school.name, false),
                                               parchmentnotsent::term(bySchoolThenNumber, number, true)}
{}

ManageParchmentNotSentPage::NotSent::~NotSent() = default;

ManageParchmentNotSentPageWithType::NotSent::NotSent(const Parchment& kind, bool schools)
    : Query0(kind), type(parchment, kind.P_type), typeName(type, kind.T_name),
      notSentSince(type, kind.Type_notSentSince), byDate(*this, com::String("{Event.date}"), com::Atom::intern("date")),
      bySchoolThenDate(
          parchmentnotsent::schoolSort(*this, schools, com::String("{School} then {Event.date}"), "school-then-date")),
      _dateTerm(byDate, date, true), _schoolDateTerms{parchmentnotsent::term(bySchoolThenDate, school.name, false),
                                                      parchmentnotsent::term(bySchoolThenDate, date, true)}
{}

ManageParchmentNotSentPageWithType::NotSent::~NotSent() = default;

// ---- The grids ----------------------------------------------------------------------------------

template <class Q>
void ManageParchmentNotSentPage0::Grid0<Q>::recordAction(var::Identity* identity)
{
    this->refuseRightless("Print");
    if (identity == nullptr || identity->identity() == 0)
        return;
    const std::int32_t enrolment = this->selectedEnrolment();
    if (enrolment == 0) {
        printEventByKind(*this, identity->identity(), this->kind().EventType_parchment);
        return;
    }
    parchmentnotsent::EventPair* answer = parchmentnotsent::EventPair::create(
        var::Identity::create(enrolment), var::Identity::create(identity->identity()));
    printEventWithKind(*this, identity->identity(), this->kind().EventType_parchment,
                       qv::Page::Completion(this, &Grid0::printCompleted), answer);
}

template <class Q>
void ManageParchmentNotSentPage0::Grid0<Q>::printCompleted(qv::Page*, com::Object* answer, bool&)
{
    auto* printed = dynamic_cast<parchmentnotsent::EventPair*>(answer);
    if (printed == nullptr || printed->first() == nullptr || printed->second() == nullptr)
        return;
    openSendingPage(printed->first()->identity(), printed->second()->identity());
}

template <class Q>
void ManageParchmentNotSentPage0::Grid0<Q>::otherRecordAction(var::Identity* identity)
{
    this->refuseRightless("Send");
    if (identity == nullptr)
        return;
    openSendingPage(this->selectedEnrolment(), identity->identity());
}

template <class Q>
void ManageParchmentNotSentPage0::Grid0<Q>::openSendingPage(std::int32_t enrolment, std::int32_t event)
{
    if (enrolment == 0 || event == 0)
        return;
    PageArguments arguments;
    arguments.number = enrolment;
    arguments.object = var::Identity::create(event);
    this->startPageInProcess(PageFactories::makePage("EditEventPage.openSend", arguments));
}

template <class Q>
void ManageParchmentNotSentPage0::Grid0<Q>::writeLinks(fabrication::MenuWriter& writer,
                                                       const fabrication::GridLinkRights& rights, bool focused,
                                                       int selectionState)
{
    this->writeViewLink(writer, rights.view, focused, selectionState, true);
    this->writeRecordActionLinkPlain(writer, rights.view, focused, selectionState, com::String("Print {}"));
    this->writeOtherRecordActionLinkPlain(writer, rights.view, focused, selectionState, com::String("Send {}"));
    this->writeSortMenu(writer);
}

namespace parchmentnotsent {

using fabrication::TableWriter;
using Plain = ManageParchmentNotSentPage::NotSent;
using Typed = ManageParchmentNotSentPageWithType::NotSent;

// The school's column is the last: the pages hide it while schools are not in use.
constexpr fabrication::TableColumn<Plain> PlainColumns[] = {
    {.value = [](Plain& q) -> fabrication::Value& { return q.date; }},
    {.value = [](Plain& q) -> fabrication::Value& { return q.number; }},
    {.value = [](Plain& q) -> fabrication::Value& { return q.student; }, .wrap = 30},
    {.value = [](Plain& q) -> fabrication::Value& { return q.course; }, .wrap = 40},
    {.value = [](Plain& q) -> fabrication::Value& { return q.school; }, .wrap = 30},
};

// The type's column is headed by the parchment's type field: the page sets its caption.
constexpr fabrication::TableColumn<Typed> TypedColumns[] = {
    {.value = [](Typed& q) -> fabrication::Value& { return q.date; }},
    {.cell = [](Typed& q, TableWriter& out) { parchmentlisting::trimmedText(out, q.typeName.displayText()); }},
    {.value = [](Typed& q) -> fabrication::Value& { return q.student; }, .wrap = 30},
    {.value = [](Typed& q) -> fabrication::Value& { return q.course; }, .wrap = 40},
    {.value = [](Typed& q) -> fabrication::Value& { return q.school; }, .wrap = 30},
};

bool schoolsInUse() { return Policy::global().get(Policy::school); }

}  // namespace parchmentnotsent

// ---- The base page ------------------------------------------------------------------------------

ManageParchmentNotSentPage0::ManageParchmentNotSentPage0(const Parchment& kind)
    : EntryPage(parchmentlisting::kindCaption(kind, "{%s|s} not Sent")), schoolEntry(*this, search.school), _kind(kind),
      _schools(parchmentnotsent::schoolsInUse())
{}

void ManageParchmentNotSentPage0::writeBody(fabrication::SectWriter& writer)
{
    if (hasSearchForm()) {
        writer.heading(com::String("Search for"));
        fabrication::FormWriter form(writer, false);
        writeSearchForm(form);
    }
    writer.heading(parchmentlisting::kindCaption(_kind, "{%s|s}"));
    applyCriteria();
    writer.writeGridEntry(gridEntry());
}

void ManageParchmentNotSentPage0::writeSearchForm(fabrication::FormWriter& form)
{
    if (_schools)
        form.writeEntry(schoolEntry);
}

void ManageParchmentNotSentPage0::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &ManageParchmentNotSentPage0::searchClicked);
}

void ManageParchmentNotSentPage0::searchClicked(qv::Link*)
{
    if (check())
        refresh();
}

void ManageParchmentNotSentPage0::advanceFrom(fabrication::Entry* after)
{
    if (after == lastEntry() || (after == &schoolEntry && _schools)) {
        searchClicked();
        return;
    }
    EntryPage::advanceFrom(after);
}

qv::Page* ManageParchmentNotSentPage0::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &schoolEntry && PageFactories::has("SelectSchoolPage")) {
        PageArguments arguments;
        arguments.object = schoolEntry.selectionAnswer();
        arguments.text = "Select {}";
        return PageFactories::makePage("SelectSchoolPage", arguments);
    }
    return EntryPage::pageFor(entry, action, argument);
}

void ManageParchmentNotSentPage0::applyCriteria()
{
    Query0& query = notSentQuery();
    query.Where::clear();
    // No sending recorded: the left join of the Sent rows finds none.
    query.addNull(query.sent);
    query.addChoiceEquals(query.type, this->kind().EventType_parchment);
    if (_schools && search.school.identity() != 0)
        query.addReferEquals(query.school, search.school.identity());
    applyDateFilter();
}

// ---- The plain page -----------------------------------------------------------------------------

ManageParchmentNotSentPage* ManageParchmentNotSentPage::create(const Parchment& kind, std::int32_t since)
{
    return com::autorelease(new ManageParchmentNotSentPage(parchmentlisting::plainKind(kind), since));
}

ManageParchmentNotSentPage::ManageParchmentNotSentPage(const Parchment& kind, std::int32_t since)
    : ManageParchmentNotSentPage0(kind), query(kind, schoolsInUse()),
      grid(*this, query, parchmentnotsent::PlainColumns), _since(since)
{
    grid.showColumn(parchmentnotsent::PlainColumns[4], schoolsInUse());
    prepareEntries();
}

void ManageParchmentNotSentPage::applyDateFilter()
{
    com::Clock since;
    since.setDays(_since);
    query.addDateCompare(query.date, parchmentnotsent::AtLeast, since);
}

// ---- The typed page -----------------------------------------------------------------------------

ManageParchmentNotSentPageWithType* ManageParchmentNotSentPageWithType::create(const Parchment& kind)
{
    return com::autorelease(new ManageParchmentNotSentPageWithType(parchmentlisting::typedKind(kind)));
}

namespace parchmentnotsent {

// The columns with the type column's heading of the kind.
std::span<const fabrication::TableColumn<Typed>> headedColumns(std::vector<fabrication::TableColumn<Typed>>& columns,
                                                               const std::string& heading)
{
    columns[1].caption = heading.c_str();
    return columns;
}

}  // namespace parchmentnotsent

ManageParchmentNotSentPageWithType::ManageParchmentNotSentPageWithType(const Parchment& kind)
    : ManageParchmentNotSentPage0(kind), _typeHeading(parchmentlisting::typeFieldHeading(kind)),
      _columns(std::begin(parchmentnotsent::TypedColumns), std::end(parchmentnotsent::TypedColumns)),
      query(kind, schoolsInUse()), searchType(parchmentlisting::searchTypeOf(search, kind)),
      searchTypeName(parchmentlisting::typeNameOf(searchType, kind)), typeEntry(*this, searchType, searchTypeName),
      grid(*this, query, parchmentnotsent::headedColumns(_columns, _typeHeading))
{
    grid.showColumn(_columns[4], schoolsInUse());
    prepareEntries();
}

void ManageParchmentNotSentPageWithType::writeSearchForm(fabrication::FormWriter& form)
{
    ManageParchmentNotSentPage0::writeSearchForm(form);
    form.writeEntry(typeEntry);
}

void ManageParchmentNotSentPageWithType::applyDateFilter()
{
    // A type without its date is never listed.
    query.Where::open(true);
    query.addNotNull(query.notSentSince);
    query.addDateCompareValue(query.date, parchmentnotsent::AtLeast, query.notSentSince);
    query.Where::close();
    if (searchType.identity() != 0)
        query.addReferEquals(query.type, searchType.identity());
}

qv::Page* ManageParchmentNotSentPageWithType::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry != &typeEntry)
        return ManageParchmentNotSentPage0::pageFor(entry, action, argument);
    PageArguments arguments;
    arguments.object = typeEntry.selectionAnswer();
    arguments.text = typeEntry.text().isNull() ? std::string() : std::string(typeEntry.text().text());
    return kind().createSelectTypePage(arguments);
}
