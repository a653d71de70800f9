#include "Fees/DueToInvoicePage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Events/EditEventPage.h"
#include "Fees/EditEventInvoice.h"
#include "FeesExports.h"
#include "Shared/WorkbookTableWriter.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/WorkbookColumns.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcException.h"
#include "query/ApplicationDatabase.h"
#include "records/BufferBinding.h"
#include "records/Numbering.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "values/varVariable.h"

namespace duetoinvoice {

constexpr fabrication::Comparison AtLeast = 2;

bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

// The enrolments that have a due module enrolment, each once, for MariaDB to start from. Asked as
// "exists" of the enrolment, MariaDB read every enrolment and looked each up among the due ones,
// and asked each assessed module enrolment its "not exists" of an invoice through a sub-select run
// again for every one; here the invoiced ones drop out of one left join, read in the order of the
// module enrolments' status and enrolment, and only the enrolments found are read. The same rows
// as the due sub-query's "exists": assessed, ended on or after the date (no end date never is),
// and no module event whose event is an invoice.
// Grouped rather than distinct: the rows come in enrolment order, so MariaDB groups them as they
// come where "distinct" put every due module enrolment through a temporary table. Each module
// enrolment's module events come with their events from the index on both, and each event's type
// from the index on the type, which carries the identity, rather than from the rows of either.
//
// All of them cost the anti-join over every assessed module enrolment, which a page in the order
// of the students' identifiers need not pay: where the driver holds every condition of the query
// (the course, report-to and funding type chosen by identity) the count is its own, and the page
// comes from the count's identities when they are few, or else from the students walked in the
// order of their identifiers. Each of those students has a due enrolment and no two share an
// identifier, so the first rows of the page are among the due enrolments of as many students as
// the page reads rows. Few due enrolments among many students make that walk long, hence listing
// them rather than walking below some thousand.
//
// On PostgreSQL it only counts (Enrolments::countBy): the query's own statement finds a page there
// in milliseconds, but its count was one anti-join of every assessed module enrolment.
class DueEnrolments : public fabrication::WhereDriver {
public:
    static constexpr std::int32_t MostListed = 1000;
    // A walk is chosen only for a page whose rows are a tenth of the count or fewer: the walk
    // reads about as many students as the page's rows times students to a due enrolment.
    static constexpr std::int32_t RowsToWalk = 10;
    // At most this many parts of the count at once, each of at least so many enrolments'
    // identities.
    static constexpr int Parts = 4;
    static constexpr std::int32_t PartEnrolments = 500;

    DueEnrolments(const com::Clock& since, const fabrication::Sort& byIdentifier)
        : _byIdentifier(&byIdentifier), _invoice(CHOICE(EventType, invoice)->identity()),
          _assessed(CHOICE(ModuleEnrolmentStatus, assessed)->identity())
    {
        _since.setClock(since);
    }
    // The query's conditions are these alone (0 for none chosen), written here as well.
    void holdConditions(std::int32_t course, std::int32_t reportTo, std::int32_t fundingType)
    {
        _holds = true;
        _course = course;
        _reportTo = reportTo;
        _fundingType = fundingType;
    }
    bool holdsConditions() const { return _holds; }

    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter) override
    {
        writeRanged(text, command, parameter, nullptr, nullptr);
    }

    void writeForRows(com::String& text, odbc::Command& command, std::uint16_t& parameter,
                      const fabrication::Sort* sort, int rows) override
    {
        if (listed()) {
            // Tested again: the page reads them as they are now.
            text.append(fabrication::listedIdentities("Enrolment", _identities));
            text.append(" and ");
            writeDue(text, command, parameter);
        } else if (walks(sort, rows)) {
            // The scalar sub-select, where "exists" would do, keeps MariaDB from turning it into a
            // semi-join: it then found every student's due enrolments before it took the first.
            text.append("select [Enrolment].[_identity] from (select [Student].[_identity] from [Student] where "
                        "(select 1 from [Enrolment] where [Enrolment].[student] = [Student].[_identity]");
            writeConditions(text);
            text.append(" and ");
            writeDue(text, command, parameter);
            text.appendFormat(" limit 1) is not null order by [Student].[identifier] limit %d) [_students] "
                              "straight_join [Enrolment] on [Enrolment].[student] = [_students].[_identity] where ",
                              rows);
            writeDue(text, command, parameter);
        } else {
            write(text, command, parameter);
        }
    }

    bool narrowsPagesUnder(const fabrication::Sort* sort) const override { return _holds && sort == _byIdentifier; }

    // The number of due enrolments under the conditions held, with their identities kept when
    // they are few. Over many enrolments the count runs in parts of the enrolments' identities
    // at once, each on a connection of its own: its anti-join looks up every assessed module
    // enrolment's module events, and MariaDB runs one statement on one core.
    std::int32_t count(odbc::Command& command)
    {
        _identities.clear();
        _counted = -1;
        std::int32_t low = 0, high = 0;
        odbc::retryAfterLostConnection(&command, [&] {
            // From the index on status and enrolment: two look-ups.
            command.execute(com::String::formatted("select min([enrolment]), max([enrolment]) from "
                                                   "[ModuleEnrolment] where [status] = %d",
                                                   int(_assessed.value())));
            odbc::Integer first, last;
            if (command.fetch()) {
                command.getInteger(1, first);
                command.getInteger(2, last);
            }
            command.reset();
            low = first.value();
            high = last.value();
        });
        const std::int64_t span = std::int64_t(high) - low + 1;
        const int most = int(std::clamp<std::int64_t>(span / PartEnrolments, 1, Parts));
        struct Part {
            odbc::Integer from, to;
            std::int32_t counted = 0;
            std::vector<std::int32_t> identities;
        };
        std::vector<Part> counts(static_cast<std::size_t>(most));
        auto countOne = [&](odbc::Command& on, int at, int parts) {
            Part& part = counts[static_cast<std::size_t>(at)];
            part.from.set(std::int32_t(low + span * at / parts));
            part.to.set(std::int32_t(low + span * (at + 1) / parts - 1));
            odbc::retryAfterLostConnection(
                &on, [&] { countPart(on, parts > 1 ? &part.from : nullptr, &part.to, part.counted, part.identities); });
        };
        odbc::Database* database = framework::ApplicationDatabase::get();
        if (database != nullptr && most > 1)
            database->runApart(command, most, countOne);
        else
            countOne(command, 0, 1);
        std::int64_t total = 0;
        for (const Part& part : counts)
            total += part.counted;
        _counted = std::int32_t(total);
        if (listed())
            for (const Part& part : counts)
                _identities.insert(_identities.end(), part.identities.begin(), part.identities.end());
        return _counted;
    }

private:
    // Only a count of the conditions held is ever taken (Enrolments::countOn).
    bool listed() const { return _counted >= 0 && _counted <= MostListed; }
    bool walks(const fabrication::Sort* sort, int rows) const
    {
        return sort == _byIdentifier && _counted >= 0 && std::int64_t(rows) * RowsToWalk <= _counted;
    }
    // The due enrolments' identities, among those from..to when a range is given. PostgreSQL kept
    // the left join of the invoiced module events and filtered its rows after it, building a hash
    // of every invoice's module events for any range; asked "not exists", it looks each assessed
    // module enrolment's module events up in turn, as a range's few need.
    void writeRanged(com::String& text, odbc::Command& command, std::uint16_t& parameter, odbc::Integer* from,
                     odbc::Integer* to)
    {
        const bool antiJoin = command.dbmsKind() == odbc::PostgreSql;
        if (antiJoin) {
            text.append("select [ModuleEnrolment].[enrolment] as [_identity] from [ModuleEnrolment] where ");
        } else {
            text.append("select [ModuleEnrolment].[enrolment] as [_identity] from [ModuleEnrolment] left join "
                        "([ModuleEvent] inner join [Event] ignore index (primary) on [Event].[_identity] = "
                        "[ModuleEvent].[event] and [Event].[type] = ?) on [ModuleEvent].[moduleEnrolment] = "
                        "[ModuleEnrolment].[_identity] where ");
            fabrication::bindParameterOf(command, fabrication::nextNumber(parameter), _invoice);
        }
        text.append("[ModuleEnrolment].[status] = ? and ");
        fabrication::bindParameterOf(command, fabrication::nextNumber(parameter), _assessed);
        if (from != nullptr) {
            text.append("[ModuleEnrolment].[enrolment] between ? and ? and ");
            fabrication::bindParameterOf(command, fabrication::nextNumber(parameter), *from);
            fabrication::bindParameterOf(command, fabrication::nextNumber(parameter), *to);
        }
        text.append("[ModuleEnrolment].[actualEndDate] >= ? and ");
        fabrication::bindParameterOf(command, fabrication::nextNumber(parameter), _since);
        if (antiJoin) {
            text.append("not exists (select * from [ModuleEvent] inner join [Event] on [Event].[_identity] = "
                        "[ModuleEvent].[event] where [ModuleEvent].[moduleEnrolment] = [ModuleEnrolment].[_identity] "
                        "and [Event].[type] = ?)");
            fabrication::bindParameterOf(command, fabrication::nextNumber(parameter), _invoice);
        } else {
            text.append("[ModuleEvent].[_identity] is null");
        }
        text.append(" group by [ModuleEnrolment].[enrolment]");
    }
    // The due enrolments (of the range when given) under the conditions held: their number, and
    // their identities up to one more than are ever listed.
    void countPart(odbc::Command& command, odbc::Integer* from, odbc::Integer* to, std::int32_t& counted,
                   std::vector<std::int32_t>& identities)
    {
        identities.clear();
        counted = 0;
        com::String text("select count(*) over (), [_due].[_identity] from (");
        std::uint16_t parameter = 0;
        writeRanged(text, command, parameter, from, to);
        text.append(") [_due]");
        if (_course != 0 || _reportTo != 0 || _fundingType != 0) {
            text.appendFormat(" %s [Enrolment] on [Enrolment].[_identity] = [_due].[_identity] where 1 = 1",
                              command.dbmsKind() == odbc::MySql ? "straight_join" : "inner join");
            writeConditions(text);
        }
        text.appendFormat(" limit %d", int(MostListed) + 1);
        command.executeRepeated(text);
        odbc::Integer rows, identity;
        while (command.fetch()) {
            command.getInteger(1, rows);
            command.getInteger(2, identity);
            identities.push_back(identity.value());
        }
        command.reset();
        counted = identities.empty() ? 0 : rows.value();
    }
    // Of the enrolment named [Enrolment] where the text stands.
    void writeConditions(com::String& text) const
    {
        if (_course != 0)
            text.appendFormat(" and [Enrolment].[course] = %d", int(_course));
        if (_reportTo != 0)
            text.appendFormat(" and [Enrolment].[reportTo] = %d", int(_reportTo));
        if (_fundingType != 0)
            text.appendFormat(" and exists (select * from [Funding] where [Funding].[enrolment] = "
                              "[Enrolment].[_identity] and [Funding].[type] = %d)",
                              int(_fundingType));
    }
    // The enrolment named [Enrolment] where the text stands has a due module enrolment. Scalar
    // sub-selects rather than "exists": planned over statistics that did not yet know the rows,
    // MariaDB turned the "exists" into every assessed module enrolment materialized for each
    // student, minutes for a few thousand; a limited scalar sub-select stays a look-up.
    void writeDue(com::String& text, odbc::Command& command, std::uint16_t& parameter)
    {
        text.appendFormat("(select 1 from [ModuleEnrolment] where [ModuleEnrolment].[status] = %d and "
                          "[ModuleEnrolment].[enrolment] = [Enrolment].[_identity] and "
                          "[ModuleEnrolment].[actualEndDate] >= ? and (select 1 from [ModuleEvent] inner join "
                          "[Event] on [Event].[_identity] = [ModuleEvent].[event] where "
                          "[ModuleEvent].[moduleEnrolment] = [ModuleEnrolment].[_identity] and [Event].[type] = %d "
                          "limit 1) is null limit 1) is not null",
                          int(_assessed.value()), int(_invoice.value()));
        fabrication::bindParameterOf(command, fabrication::nextNumber(parameter), _since);
    }

    const fabrication::Sort* _byIdentifier;
    odbc::Integer _invoice, _assessed;
    odbc::Date _since;
    bool _holds = false;
    std::int32_t _course = 0, _reportTo = 0, _fundingType = 0;
    // From the last count: -1 before one; its identities when listed().
    std::int32_t _counted = -1;
    std::vector<std::int32_t> _identities;
};

com::String abbreviationOf(const fabrication::ChoiceValue& value)
{
    const framework::ModelOfChoiceItem* item = value.item();
    return item == nullptr ? com::String() : framework::localize(item->abbreviation());
}

}  // namespace duetoinvoice

// ---- The queries --------------------------------------------------------------------------------

DueToInvoicePage::Invoiced::Invoiced(fabrication::ValueContainer& moduleEnrolments)
    : SubQuery(moduleEnrolments, schema::column::ModuleEvent_moduleEnrolment),
      event(*this, schema::column::ModuleEvent_event), type(event, schema::column::Event_type)
{}

DueToInvoicePage::Invoiced::~Invoiced() = default;

DueToInvoicePage::Fundings::Fundings(fabrication::ValueContainer& enrolments)
    : SubQuery(enrolments, schema::column::Funding_enrolment), type(*this, schema::column::Funding_type)
{}

DueToInvoicePage::Fundings::~Fundings() = default;

DueToInvoicePage::Due::Due(fabrication::ValueContainer& enrolments)
    : SubQuery(enrolments, schema::column::ModuleEnrolment_enrolment),
      actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      status(*this, schema::column::ModuleEnrolment_status), invoiced(*this)
{}

DueToInvoicePage::Due::~Due() = default;

DueToInvoicePage::Enrolments::Enrolments()
    : Query(schema::table::Enrolment), due(*this), assessments(due, due.actualEndDate),
      course(*this, schema::column::Enrolment_course), enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      defaultFunding(*this, schema::column::Enrolment_defaultFunding),
      reportTo(*this, schema::column::Enrolment_reportTo), status(*this, schema::column::Enrolment_status),
      student(*this, schema::column::Enrolment_student), fundings(*this),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      byEnrolmentDate(*this, com::String("{Enrolment.enrolmentDate}"), com::Atom::intern("enrolmentDate")),
      _identifier(byIdentifier, student.identifier), _identifierDate(byIdentifier, enrolmentDate),
      _names(byName, student.person.name.family, student.person.name.given, student.person.name.middle),
      _namesIdentifier(byName, student.identifier), _namesDate(byName, enrolmentDate),
      _date(byEnrolmentDate, enrolmentDate),
      _dateNames(byEnrolmentDate, student.person.name.family, student.person.name.given, student.person.name.middle),
      _dateIdentifier(byEnrolmentDate, student.identifier)
{}

DueToInvoicePage::Enrolments::~Enrolments() = default;

std::int32_t DueToInvoicePage::Enrolments::countOn(odbc::Command* command, bool distinct)
{
    auto* driving = dynamic_cast<duetoinvoice::DueEnrolments*>(driver() != nullptr ? driver() : _counter.get());
    if (driving == nullptr || distinct || !driving->holdsConditions())
        return Query::countOn(command, distinct);
    return driving->count(*command);
}

DueToInvoicePage::EnrolmentsWithEmployment::EnrolmentsWithEmployment()
    : avetmiss(student, schema::column::StudentAvetmiss_student),
      employmentStatus(avetmiss, schema::column::StudentAvetmiss_employmentStatus)
{}

DueToInvoicePage::EnrolmentsWithEmployment::~EnrolmentsWithEmployment() = default;

DueToInvoicePage::Modules::Enrolment::Enrolment(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::ModuleEnrolment_enrolment), course(*this, schema::column::Enrolment_course),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      reportTo(*this, schema::column::Enrolment_reportTo), status(*this, schema::column::Enrolment_status),
      student(*this, schema::column::Enrolment_student), fundings(*this)
{}

DueToInvoicePage::Modules::Enrolment::~Enrolment() = default;

DueToInvoicePage::Modules::Modules()
    : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      enrolment(*this), funding(*this, schema::column::ModuleEnrolment_funding), invoiced(*this),
      mark(*this, schema::column::ModuleEnrolment_mark), module(*this, schema::column::ModuleEnrolment_module),
      status(*this, schema::column::ModuleEnrolment_status),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      byEnrolmentDate(*this, com::String("{Enrolment.enrolmentDate}"), com::Atom::intern("enrolmentDate")),
      _identifier(byIdentifier, enrolment.student.identifier), _identifierDate(byIdentifier, enrolment.enrolmentDate),
      _identifierModule(byIdentifier, module.identifier),
      _names(byName, enrolment.student.person.name.family, enrolment.student.person.name.given,
             enrolment.student.person.name.middle),
      _namesIdentifier(byName, enrolment.student.identifier), _namesDate(byName, enrolment.enrolmentDate),
      _namesModule(byName, module.identifier), _date(byEnrolmentDate, enrolment.enrolmentDate),
      _dateNames(byEnrolmentDate, enrolment.student.person.name.family, enrolment.student.person.name.given,
                 enrolment.student.person.name.middle),
      _dateIdentifier(byEnrolmentDate, enrolment.student.identifier), _dateModule(byEnrolmentDate, module.identifier)
{}

DueToInvoicePage::Modules::~Modules() = default;

// ---- The grid -----------------------------------------------------------------------------------

namespace duetoinvoice {

using Enrolments = DueToInvoicePage::Enrolments;
using Modules = DueToInvoicePage::Modules;
using fabrication::TableColumn;
using fabrication::TableWriter;
using fabrication::Value;

// The student and the enrolment, which both lists begin with, of a row whose enrolment `Of`
// gives: the grid shows the person's names, the status's short form and the course as one value
// each; the workbooks the surname and given names, the status's abbreviation and the course's code
// and name.
template <class Q, auto Of>
constexpr std::array<TableColumn<Q>, 9> enrolmentColumns()
{
    return {{
        {.caption = "Identifier", .value = [](Q& q) -> Value& { return Of(q).student.identifier; }, .format = {10}},
        {.value = [](Q& q) -> Value& { return Of(q).student.person; }, .shown = TableWriter::Screen},
        fabrication::workbookColumn<Q>("Surname", 20, [](Q& q) -> Value& { return Of(q).student.person.name.family; }),
        {.caption = "Given Names",
         .cell = [](Q& q, TableWriter& out) { out.text(Of(q).student.person.name.givenNames()); },
         .format = {25},
         .shown = TableWriter::Workbook},
        {.caption = "Status",
         .value = [](Q& q) -> Value& { return Of(q).status; },
         .cell = [](Q& q, TableWriter& out) { out.text(abbreviationOf(Of(q).status)); },
         .format = {12},
         .wrap = 10,
         .isShort = true},
        {.caption = "Enrolment Date",
         .value = [](Q& q) -> Value& { return Of(q).enrolmentDate; },
         .cell = [](Q& q, TableWriter& out) { out.date(Of(q).enrolmentDate.storage().clock()); },
         .format = {10}},
        {.value = [](Q& q) -> Value& { return Of(q).course; }, .shown = TableWriter::Screen, .wrap = 40},
        fabrication::workbookColumn<Q>("Course Code", 10, [](Q& q) -> Value& { return Of(q).course.identifier; }),
        fabrication::workbookColumn<Q>("Course Name", 40, [](Q& q) -> Value& { return Of(q).course.name; }),
    }};
}

template <class T, std::size_t N, std::size_t M>
constexpr std::array<T, N + M> joined(const std::array<T, N>& first, const std::array<T, M>& second)
{
    std::array<T, N + M> both{};
    for (std::size_t at = 0; at < N; ++at)
        both[at] = first[at];
    for (std::size_t at = 0; at < M; ++at)
        both[N + at] = second[at];
    return both;
}

Enrolments& itself(Enrolments& q) { return q; }
DueToInvoicePage::Modules::Enrolment& enrolmentOf(Modules& q) { return q.enrolment; }

// A listed enrolment has a due module enrolment, so always a count. The employment status closes
// the table: without the tick the table is cut short, and its value is only ever asked of the
// query that holds it.
constexpr auto EnrolmentColumns = joined(
    enrolmentColumns<Enrolments, itself>(),
    std::to_array<TableColumn<Enrolments>>({
        {.caption = "Assessments",
         .cell = [](Enrolments& q,
                    TableWriter& out) { out.count(q.assessments.isNull() ? 0 : q.assessments.storage().value()); },
         .format = {10}},
        fabrication::workbookColumn<Enrolments>("Funding", 40,
                                                [](Enrolments& q) -> Value& { return q.defaultFunding.type.name; }),
        {.caption = "Employment Status",
         .cell =
             [](Enrolments& q, TableWriter& out) {
                 auto& employment = dynamic_cast<DueToInvoicePage::EnrolmentsWithEmployment&>(q).employmentStatus;
                 out.text(employment.isNull() ? com::String() : employment.lookupTitle());
             },
         .format = {40},
         .shown = TableWriter::Workbook},
    }));

constexpr auto ModuleColumns = joined(
    enrolmentColumns<Modules, enrolmentOf>(),
    std::to_array<TableColumn<Modules>>({
        fabrication::workbookColumn<Modules>("Module Code", 10,
                                             [](Modules& q) -> Value& { return q.module.identifier; }),
        fabrication::workbookColumn<Modules>("Module Name", 40, [](Modules& q) -> Value& { return q.module.name; }),
        {.caption = "Date",
         .cell = [](Modules& q, TableWriter& out) { out.date(q.actualEndDate.storage().clock()); },
         .format = {10},
         .shown = TableWriter::Workbook},
        fabrication::workbookColumn<Modules>("Mark", 20, [](Modules& q) -> Value& { return q.mark.name; }),
        fabrication::workbookColumn<Modules>("Funding", 40, [](Modules& q) -> Value& { return q.funding.type.name; }),
    }));

}  // namespace duetoinvoice

DueToInvoicePage::Grid::Grid(DueToInvoicePage& page, Enrolments& query)
    : ListGrid(page, com::String("{Enrolment}"), query, duetoinvoice::EnrolmentColumns,
               fabrication::GridLinkRights::allLinks, 1, 0)
{
    setShowRecordCount(true);
}

const fabrication::GridLinkRights& DueToInvoicePage::Grid::linkRights()
{
    _rights = entryLinkRights(CHOICE(Entry, enrolment));
    return _rights;
}

void DueToInvoicePage::Grid::openRecord(var::Identity*)
{
    // Enter and a double click add an invoice past the link.
    refuseRight(addInvoiceRight(), "Add {a Invoice}");
    addInvoiceClicked();
}

fabrication::Right DueToInvoicePage::Grid::addInvoiceRight()
{
    return eventRight(CHOICE(EventType, invoice), fabrication::Right::Add);
}

void DueToInvoicePage::Grid::viewRecord(var::Identity* identity)
{
    fees::startByName(*this, "ViewEnrolmentPage", identity != nullptr ? identity->identity() : 0);
}

void DueToInvoicePage::Grid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights,
                                        bool focused, int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writer.link(addInvoiceRight(), com::String("Add {a Invoice}"));
    writer.linkAction().bind(this, &Grid::addInvoiceClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    writeSortMenu(writer);
    writer.tick(com::String("Export {StudentAvetmiss.employmentStatus}"), exportEmployment);
}

void DueToInvoicePage::Grid::addInvoiceClicked(qv::Link*)
{
    if (selectionState() != 1)
        return;
    com::Retained<var::Identity> enrolment = var::Identity::create(0);
    if (!selectedIdentity(enrolment) || enrolment->identity() == 0)
        return;
    startPageInProcess(EditEventDelegate_invoice::createInvoiceFor(nullptr, enrolment));
}

// ---- The page -----------------------------------------------------------------------------------

DueToInvoicePage* DueToInvoicePage::create()
{
    DueToInvoicePage* page = com::autorelease(new DueToInvoicePage());
    std::int32_t identity = 0;
    avetmiss::AvetmissState state;
    if (Application::singleton()->singleReportTo(identity, state)) {
        page->search.reportTo.storeIdentity(identity);
        page->search.reportTo.state.set(state);
        page->reportToEntry.refresh();
        page->followReportTo();
    }
    return page;
}

void DueToInvoicePage::open(qv::Page& home) { home.pushPage(create()); }

DueToInvoicePage::DueToInvoicePage()
    : ListPage(com::String(Title), true,
               {.fileName = WorkbookTableWriter::searchFileName(framework::localize(com::String(Title))),
                .spaceUnderTitle = true,
                .todayInWords = true},
               // None of the base's documents: its two workbooks are links of its own.
               0),
      courseEntry(*this, search.course), reportToEntry(*this, search.reportTo),
      fundingTypeEntry(*this, search.fundingType), dueCountEntry(*this, search.dueCount),
      dueTypeEntry(*this, search.dueType), grid(*this, query)
{
    // Which module enrolments are invoiced is asked of every assessed one (a module event and its
    // event for each), and MariaDB asks it again for a count of its own: the page brings the count,
    // but in the order of the students' identifiers, whose page the driver finds without it.
    // PostgreSQL counts apart in a fifth of the time the window takes it.
    query.countWithPageOn(1u << odbc::MySql);
    search.dueCount.storage().set(6);
    search.dueType.setItem(CHOICE(DueType, months));
    sinceMarker.writer().bind(this, &DueToInvoicePage::writeSinceMarker);
    prepareEntries();
    followReportTo();
}

com::Clock DueToInvoicePage::sinceDateFrom(const com::Calendar& today, std::int32_t count,
                                           const framework::ModelOfChoiceItem* unit)
{
    com::Calendar since = today;
    if (unit == CHOICE(DueType, days))
        since.addDays(-count);
    else if (unit == CHOICE(DueType, weeks))
        since.addDays(-7 * count);
    else if (unit == CHOICE(DueType, months))
        since.addMonths(-count);
    else if (unit == CHOICE(DueType, years))
        since.addYears(-count);
    return com::Clock(since);
}

com::Clock DueToInvoicePage::sinceDate() const
{
    com::Calendar today;
    today.setToday();
    return sinceDateFrom(today, search.dueCount.isNull() ? 0 : search.dueCount.storage().value(),
                         search.dueType.item());
}

void DueToInvoicePage::writeSinceMarker(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    writer.text(com::String::formatted(" Since %s", sinceDate().relativeDateText(true)));
}

void DueToInvoicePage::followReportTo()
{
    const bool any = !reportToChosen();
    if (any && !search.fundingType.isNull()) {
        search.fundingType.setNull();
        fundingTypeEntry.refresh();
    }
    fundingTypeEntry.setEnabled(!any);
}

bool DueToInvoicePage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &courseEntry || entry == &reportToEntry || entry == &fundingTypeEntry || entry == &dueCountEntry)
        return true;
    return entry->allowsNull();
}

void DueToInvoicePage::advanceFrom(fabrication::Entry* after)
{
    if (after == &courseEntry || after == &reportToEntry || after == &fundingTypeEntry || after == &dueTypeEntry) {
        refresh();
        return;
    }
    EntryPage::advanceFrom(after);
}

void DueToInvoicePage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry == &dueCountEntry || entry == &dueTypeEntry)
        sinceMarker.rewrite(this);
    else if (entry == &reportToEntry)
        followReportTo();
}

qv::Page* DueToInvoicePage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    const char* name = entry == &courseEntry ? "SelectCoursePage"
        : entry == &fundingTypeEntry         ? "SelectFundingTypePage"
                                             : nullptr;
    // The funding type picker lists one report-to's types: never asked for without one.
    if (entry == &fundingTypeEntry && !reportToChosen())
        return nullptr;
    if (name != nullptr && PageFactories::has(name)) {
        auto& refer = static_cast<fabrication::ReferEntry&>(*entry);
        PageArguments arguments;
        arguments.object = refer.selectionAnswer();
        arguments.number = entry == &fundingTypeEntry ? search.reportTo.identity() : 0;
        arguments.text = "Select {}";
        return PageFactories::makePage(name, arguments);
    }
    return EntryPage::pageFor(entry, action, argument);
}

void DueToInvoicePage::applyConditions(Enrolments& enrolments)
{
    Due& due = enrolments.due;
    due.invoiced.Where::clear();
    due.invoiced.addChoiceEquals(due.invoiced.type, CHOICE(EventType, invoice));
    due.Where::clear();
    // No end date is never on or after the since date: the comparison leaves nulls out.
    due.addDateCompare(due.actualEndDate, duetoinvoice::AtLeast, sinceDate());
    due.addSubQueryNotExists(due.invoiced);
    due.addChoiceEquals(due.status, CHOICE(ModuleEnrolmentStatus, assessed));
    enrolments.Where::clear();
    enrolments.fundings.Where::clear();
    duetoinvoice::DueEnrolments* driver = nullptr;
    const odbc::Command* command = framework::ApplicationDatabase::queryCommand();
    const std::int32_t kind = command != nullptr ? command->dbmsKind() : -1;
    if (kind == odbc::MySql) {
        driver = new duetoinvoice::DueEnrolments(sinceDate(), enrolments.byIdentifier);
        enrolments.driveBy(driver);
    } else {
        enrolments.addSubQueryExists(due);
    }
    // PostgreSQL finds a page from its own statement, but counted it as one anti-join over every
    // assessed module enrolment on a single connection: the count runs in ranges as MariaDB's.
    if (kind == odbc::PostgreSql) {
        driver = new duetoinvoice::DueEnrolments(sinceDate(), enrolments.byIdentifier);
        enrolments.countBy(driver);
    } else {
        enrolments.countBy(nullptr);
    }
    const std::int32_t course = courseEntry.identity();
    const fabrication::WhereRule* before = enrolments.Where::Rules::last();
    courseEntry.fillReferValue(enrolments, enrolments.course);
    // A course asked by its text is a condition the driver does not write.
    const bool courseByText = course == 0 && enrolments.Where::Rules::last() != before;
    std::int32_t reportTo = 0, fundingType = 0;
    if (reportToChosen()) {
        reportTo = search.reportTo.identity();
        enrolments.addReferEquals(enrolments.reportTo, reportTo);
        if (duetoinvoice::chosen(search.fundingType)) {
            fundingType = search.fundingType.identity();
            enrolments.fundings.addReferEquals(enrolments.fundings.type, fundingType);
            enrolments.addSubQueryExists(enrolments.fundings);
        }
    }
    if (driver != nullptr && !courseByText)
        driver->holdConditions(course, reportTo, fundingType);
}

void DueToInvoicePage::applyConditions(Modules& modules)
{
    modules.invoiced.Where::clear();
    modules.invoiced.addChoiceEquals(modules.invoiced.type, CHOICE(EventType, invoice));
    modules.enrolment.fundings.Where::clear();
    modules.Where::clear();
    modules.addDateCompare(modules.actualEndDate, duetoinvoice::AtLeast, sinceDate());
    modules.addSubQueryNotExists(modules.invoiced);
    modules.addChoiceEquals(modules.status, CHOICE(ModuleEnrolmentStatus, assessed));
    courseEntry.fillReferValue(modules, modules.enrolment.course);
    if (reportToChosen()) {
        modules.addReferEquals(modules.enrolment.reportTo, search.reportTo.identity());
        if (duetoinvoice::chosen(search.fundingType)) {
            Fundings& fundings = modules.enrolment.fundings;
            fundings.addReferEquals(fundings.type, search.fundingType.identity());
            modules.addSubQueryExists(fundings);
        }
    }
}

void DueToInvoicePage::writeIntroduction(fabrication::SectWriter& writer)
{
    writer.writeText(com::String("{Invoice} {Module|s} as they are assessed."));
    writer.heading(com::String("Search for"));
}

void DueToInvoicePage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntryAs(courseEntry, true);
    form.writeEntryAs(reportToEntry, true);
    form.writeEntryAs(fundingTypeEntry, true);
    form.writeSubheading(com::String("Invoice for Assessments"));
    form.writeFieldLabel(com::String("Within last"), true);
    form.makeDocument(dueCountEntry);
    form.writeText(com::String(" "));
    form.makeDocument(dueTypeEntry);
    form.writeMarker(sinceMarker);
}

void DueToInvoicePage::writeList(fabrication::SectWriter& writer)
{
    writer.heading(com::String("{Enrolment|s}"));
    applyConditions(query);
    writer.writeGridEntry(grid);
}

void DueToInvoicePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    ListPage::writeActionMenu(writer);
    writer.link(fabrication::noRight(), com::String("Export {Enrolment|s} to Excel"));
    writer.linkAction().bind(this, &DueToInvoicePage::exportToExcelClicked);
    writer.link(fabrication::noRight(), com::String("Export {ModuleEnrolment|s} to Excel"));
    writer.linkAction().bind(this, &DueToInvoicePage::exportModuleEnrolmentsClicked);
}

void DueToInvoicePage::exportModuleEnrolmentsClicked(qv::Link*)
{
    writeAndOpen([this](file::Path& written) { writeModuleEnrolmentsWorkbook(written); });
}

void DueToInvoicePage::writeModuleEnrolmentsWorkbook(file::Path& written)
{
    com::AutoreleaseScope scope;
    WorkbookTableWriter writer(written, workbookLayout());
    writeModuleEnrolments(writer);
}

void DueToInvoicePage::beginList(fabrication::TableWriter& writer)
{
    writer.begin(framework::localize(com::String(Title)));
    if (duetoinvoice::chosen(search.course)) {
        // The code in bold before the name, in one cell.
        using Part = fabrication::TableWriter::Part;
        const Part course[] = {
            {Part::Bold, search.course.identifier.displayText()},
            {Part::Plain, com::String::formatted(" %s", search.course.name.displayText().cString()), {}, true}};
        writer.criterionParts(com::String("Course:"), course);
    } else if (!courseEntry.text().isEmpty()) {
        writer.criterion(com::String("Course:"), courseEntry.text());
    }
    // Whenever a report-to narrowed the list, whether the organisation has one or several.
    if (reportToChosen())
        writer.criterion(com::String("Report To:"), com::String(search.reportTo.state.get().title()));
    if (reportToChosen() && duetoinvoice::chosen(search.fundingType))
        writer.criterion(com::String("Funding Type:"), search.fundingType.name.displayText());
}

void DueToInvoicePage::writeTo(fabrication::TableWriter& writer)
{
    beginList(writer);
    EnrolmentsWithEmployment enrolments;
    applyConditions(enrolments);
    const std::span<const fabrication::TableColumn<Enrolments>> columns(duetoinvoice::EnrolmentColumns);
    fabrication::Sort* sort = grid.currentSort();
    fabrication::Sort* inGridOrder = &enrolments.byEnrolmentDate;
    if (sort == nullptr || sort->key() == enrolments.byIdentifier.key())
        inGridOrder = &enrolments.byIdentifier;
    else if (sort->key() == enrolments.byName.key())
        inGridOrder = &enrolments.byName;
    fabrication::writeQuery(writer, static_cast<Enrolments&>(enrolments),
                            grid.exportEmployment.isTicked() ? columns : columns.first(columns.size() - 1),
                            inGridOrder);
    writer.end();
}

void DueToInvoicePage::writeModuleEnrolments(fabrication::TableWriter& writer)
{
    Modules modules;
    fabrication::Sort* sort = grid.currentSort();
    fabrication::Sort* modulesSort = nullptr;
    if (sort == nullptr || sort == &query.byIdentifier)
        modulesSort = &modules.byIdentifier;
    else if (sort == &query.byName)
        modulesSort = &modules.byName;
    else if (sort == &query.byEnrolmentDate)
        modulesSort = &modules.byEnrolmentDate;
    else
        throw e::ShouldNotGetHere(__FILE__, __LINE__);
    beginList(writer);
    applyConditions(modules);
    fabrication::writeQuery(writer, modules, duetoinvoice::ModuleColumns, modulesSort);
    writer.end();
}
