#include "Modules/ModuleEnrolmentsMissedPage.h"

#include "Application/PageFactories.h"
#include "ModulesPickers.h"
#include "Shared/Documents.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/WrittenDocument.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

namespace missed {

constexpr fabrication::Comparison AtLeast = 2;
constexpr fabrication::Comparison AtMost = 4;

// The module enrolments due last month, with what decides their group and their counts.
class DueRows : public fabrication::Query {
public:
    class Enrolment : public fabrication::ReferValue {
    public:
        explicit Enrolment(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::ModuleEnrolment_enrolment),
              course(*this, schema::column::Enrolment_course), employer(*this, schema::column::Enrolment_employer),
              reportTo(*this, schema::column::Enrolment_reportTo)
        {}
        fabrication::ReferValue course;
        fabrication::ReferValue employer;
        fabrication::ReferValue reportTo;
    };

    DueRows()
        : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
          actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate), enrolment(*this),
          trainer(*this, schema::column::ModuleEnrolment_trainer),
          proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
          proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate)
    {}
    fabrication::DateValue actualEndDate;
    fabrication::DateValue actualStartDate;
    Enrolment enrolment;
    fabrication::ReferValue trainer;
    fabrication::DateValue proposedEndDate;
    fabrication::DateValue proposedStartDate;
};

bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

bool within(const fabrication::DateValue& date, const com::Clock& start, const com::Clock& end)
{
    if (date.isNull())
        return false;
    const std::int64_t day = date.storage().clock().value();
    return day >= start.value() && day <= end.value();
}

void addWithin(DueRows& rows, fabrication::DateValue& date, const com::Clock& start, const com::Clock& end)
{
    rows.Where::open(true);
    rows.addDateCompare(date, AtLeast, start);
    rows.addDateCompare(date, AtMost, end);
    rows.Where::close();
}

}  // namespace missed

// ---- Counts -------------------------------------------------------------------------------------

void ModuleEnrolmentsMissedPage::Counter::countStart(bool missed)
{
    ++startDue;
    if (missed)
        ++startMissed;
}

void ModuleEnrolmentsMissedPage::Counter::countAssessment(bool missed)
{
    ++assessmentDue;
    if (missed)
        ++assessmentMissed;
}

void ModuleEnrolmentsMissedPage::Counter::clear() { assessmentDue = assessmentMissed = startDue = startMissed = 0; }

ModuleEnrolmentsMissedPage::Writer::~Writer() = default;

// ---- The analysis -------------------------------------------------------------------------------

ModuleEnrolmentsMissedPage::AnalysisGrid::AnalysisGrid(ModuleEnrolmentsMissedPage& page, fabrication::Query& groups,
                                                       fabrication::Sort& order, const char* title)
    : GridEntry(page, com::String(title), 1), _groups(groups), _order(order), _page(page), _title(title)
{}

ModuleEnrolmentsMissedPage::AnalysisGrid::~AnalysisGrid() = default;

void ModuleEnrolmentsMissedPage::AnalysisGrid::periodOf(const com::Calendar& today, com::Clock& start, com::Clock& end)
{
    com::Calendar day;
    day.setYear(today.year);
    day.setMonth(today.month);
    day.setDay(1);
    day.addMonths(-1);
    start = com::Clock(day);
    day.addMonths(1);
    day.addDays(-1);
    end = com::Clock(day);
}

const ModuleEnrolmentsMissedPage::AnalysisGrid::Group*
ModuleEnrolmentsMissedPage::AnalysisGrid::groupOf(std::uint32_t key) const
{
    Group* group = nullptr;
    if (!_groupMap || !_groupMap->find(group, key))
        return nullptr;
    return group;
}

void ModuleEnrolmentsMissedPage::AnalysisGrid::compute()
{
    if (_computed)
        return;
    com::AutoreleaseScope scope;
    missed::DueRows rows;
    _groupMap.adopt(new adt::Map<unsigned int, Group>());
    _totals.clear();
    com::Calendar today;
    today.setToday();
    periodOf(today, _periodStart, _periodEnd);

    SearchAlter& search = _page.search;
    if (missed::chosen(search.employer))
        rows.addReferEquals(rows.enrolment.employer, search.employer.identity());
    if (missed::chosen(search.reportTo))
        rows.addReferEquals(rows.enrolment.reportTo, search.reportTo.identity());
    if (missed::chosen(search.trainer))
        rows.addReferEquals(rows.trainer, search.trainer.identity());
    rows.Where::open(false);
    missed::addWithin(rows, rows.proposedStartDate, _periodStart, _periodEnd);
    missed::addWithin(rows, rows.proposedEndDate, _periodStart, _periodEnd);
    rows.Where::close();

    rows.select();
    try {
        while (rows.fetch()) {
            const fabrication::ReferValue& keyed = _page.mode() == 0 ? rows.enrolment.employer : rows.trainer;
            const std::uint32_t key = keyed.isNull() ? 0u : static_cast<std::uint32_t>(keyed.identity());
            Group* group = nullptr;
            if (!_groupMap->find(group, key)) {
                group = Group::create();
                _groupMap->insert(key, group);
            }
            if (missed::within(rows.proposedStartDate, _periodStart, _periodEnd)) {
                const bool missing = rows.actualStartDate.isNull();
                group->counter.countStart(missing);
                _totals.countStart(missing);
            }
            if (missed::within(rows.proposedEndDate, _periodStart, _periodEnd)) {
                const bool missing = rows.actualEndDate.isNull();
                group->counter.countAssessment(missing);
                _totals.countAssessment(missing);
            }
        }
    } catch (...) {
        rows.close();
        throw;
    }
    rows.close();
    _computed = true;
}

void ModuleEnrolmentsMissedPage::AnalysisGrid::write(Writer& writer)
{
    compute();
    com::AutoreleaseScope scope;
    writer.begin(framework::localize(com::String(ModuleEnrolmentsMissedPage::Title)));
    writer.period(_periodStart, _periodEnd);
    SearchAlter& search = _page.search;
    if (missed::chosen(search.employer))
        writer.employer(search.employer);
    if (missed::chosen(search.reportTo))
        writer.reportTo(search.reportTo);
    if (missed::chosen(search.trainer))
        writer.trainer(search.trainer);
    writer.headings(_title);
    _groups.selectSorted(&_order);
    try {
        while (_groups.fetch()) {
            if (const Group* group = groupOf(static_cast<std::uint32_t>(_groups.identity())))
                writeGroupRow(writer, group->counter);
        }
    } catch (...) {
        _groups.close();
        throw;
    }
    _groups.close();
    if (const Group* unassigned = groupOf(0))
        writer.unassignedRow(unassigned->counter);
    writer.totalRow(_totals);
    writer.finish();
}

void ModuleEnrolmentsMissedPage::AnalysisGrid::writeGrid(fabrication::GridWriter& writer)
{
    ModuleEnrolmentsMissedPage_Writer_Grid grid(writer);
    write(grid);
}

// ---- The page -----------------------------------------------------------------------------------

ModuleEnrolmentsMissedPage::ModuleEnrolmentsMissedPage(int mode)
    : EntryPage(com::String(Title)), employerEntry(*this, search.employer), reportToEntry(*this, search.reportTo),
      trainerEntry(*this, search.trainer), _mode(mode)
{}

void ModuleEnrolmentsMissedPage::setGrid(AnalysisGrid& grid)
{
    _grid = &grid;
    prepareEntries();
}

void ModuleEnrolmentsMissedPage::dealloc() { EntryPage::dealloc(); }

void ModuleEnrolmentsMissedPage::writeBody(fabrication::SectWriter& writer)
{
    _grid->compute();
    {
        fabrication::FormWriter form(writer, false);
        form.writeFieldLabel(com::String("Due"), false);
        form.writeFormat("Last month (%s .. ", _grid->periodStart().dateText());
        form.writeFormat("%s)", _grid->periodEnd().dateText());
        if (_mode == 1)
            form.writeEntry(employerEntry);
        form.writeEntry(reportToEntry);
        if (_mode == 0)
            form.writeEntry(trainerEntry);
    }
    writer.writeGridEntry(*_grid);
}

void ModuleEnrolmentsMissedPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(false, com::String("Search"));
    writer.linkAction().bind(this, &ModuleEnrolmentsMissedPage::searchClicked);
    writer.link(false, com::String("Print"));
    writer.linkAction().bind(this, &ModuleEnrolmentsMissedPage::printClicked);
    writer.link(false, com::String("Export to Excel"));
    writer.linkAction().bind(this, &ModuleEnrolmentsMissedPage::exportClicked);
}

void ModuleEnrolmentsMissedPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &employerEntry || after == &reportToEntry || after == &trainerEntry) {
        _grid->invalidate();
        refresh();
        return;
    }
    EntryPage::advanceFrom(after);
}

qv::Page* ModuleEnrolmentsMissedPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    qv::Page* picker = nullptr;
    if (entry == &employerEntry)
        picker = modules::pickerPage("SelectEmployerPage", employerEntry, search.employer);
    else if (entry == &trainerEntry)
        picker = modules::pickerPage("SelectTrainerPage", trainerEntry, search.trainer);
    return picker != nullptr ? picker : EntryPage::pageFor(entry, action, argument);
}

void ModuleEnrolmentsMissedPage::searchClicked(qv::Link*)
{
    _grid->invalidate();
    refresh();
}

void ModuleEnrolmentsMissedPage::writePrint(file::Path& written)
{
    file::Path path;
    ModuleEnrolmentsMissedPage_Writer_Print print(path);
    _grid->write(print);
    written = path;
}

void ModuleEnrolmentsMissedPage::writeExcel(file::Path& written)
{
    file::Path path;
    ModuleEnrolmentsMissedPage_Writer_Excel book(path);
    _grid->write(book);
    written = path;
}

void ModuleEnrolmentsMissedPage::openWritten(void (ModuleEnrolmentsMissedPage::*write)(file::Path&))
{
    shared::openWritten(*this, [this, write](file::Path& written) { (this->*write)(written); });
}

void ModuleEnrolmentsMissedPage::printClicked(qv::Link*) { openWritten(&ModuleEnrolmentsMissedPage::writePrint); }

void ModuleEnrolmentsMissedPage::exportClicked(qv::Link*) { openWritten(&ModuleEnrolmentsMissedPage::writeExcel); }

// ---- By employer --------------------------------------------------------------------------------

ModuleEnrolmentsMissedPage_Employer::Grid::Employers::Employers()
    : Query(schema::table::Employer), name(*this, schema::column::Employer_name),
      byName(*this, com::String("{Employer.name}"), com::Atom::intern("name")), _nameTerm(byName, name)
{}

ModuleEnrolmentsMissedPage_Employer::Grid::Employers::~Employers() = default;

ModuleEnrolmentsMissedPage_Employer::Grid::Grid(ModuleEnrolmentsMissedPage& page)
    : AnalysisGrid(page, employers, employers.byName, "{Employer}")
{}

void ModuleEnrolmentsMissedPage_Employer::Grid::writeGroupRow(Writer& writer, const Counter& counter)
{
    writer.employerRow(employers.identity(), employers.name, counter);
}

ModuleEnrolmentsMissedPage_Employer* ModuleEnrolmentsMissedPage_Employer::create()
{
    return com::autorelease(new ModuleEnrolmentsMissedPage_Employer());
}

void ModuleEnrolmentsMissedPage_Employer::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

ModuleEnrolmentsMissedPage_Employer::ModuleEnrolmentsMissedPage_Employer() : ModuleEnrolmentsMissedPage(0), grid(*this)
{
    setGrid(grid);
}

// ---- By trainer ---------------------------------------------------------------------------------

ModuleEnrolmentsMissedPage_Trainer::Grid::Trainers::Trainers()
    : Query(schema::table::Trainer), person(*this, schema::column::Trainer_person),
      byNames(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      _namesTerm(byNames, person.name.family, person.name.given, person.name.middle)
{}

ModuleEnrolmentsMissedPage_Trainer::Grid::Trainers::~Trainers() = default;

ModuleEnrolmentsMissedPage_Trainer::Grid::Grid(ModuleEnrolmentsMissedPage& page)
    : AnalysisGrid(page, trainers, trainers.byNames, "{Trainer}")
{}

void ModuleEnrolmentsMissedPage_Trainer::Grid::writeGroupRow(Writer& writer, const Counter& counter)
{
    writer.trainerRow(trainers.identity(), trainers.person, counter);
}

ModuleEnrolmentsMissedPage_Trainer* ModuleEnrolmentsMissedPage_Trainer::create()
{
    return com::autorelease(new ModuleEnrolmentsMissedPage_Trainer());
}

void ModuleEnrolmentsMissedPage_Trainer::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

ModuleEnrolmentsMissedPage_Trainer::ModuleEnrolmentsMissedPage_Trainer() : ModuleEnrolmentsMissedPage(1), grid(*this)
{
    setGrid(grid);
}
