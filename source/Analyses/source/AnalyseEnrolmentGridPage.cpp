/*
 * Builds a grid of module enrolments, a row an enrolment and a column a module, on the page, as an
 * RTF print and as a workbook, and adds a course template's modules to the listed enrolments. The
 * search values become query conditions in restrict(), which the rows, the columns and the
 * background run share. AnalysisGrid::write() reads the data and drives a Writer through filters,
 * headings, rows and finish(), so the three outputs differ in their writers alone. The template
 * run goes from the menu through a picker to a lightbox, whose thread commits one enrolment at a
 * time.
 */
#include "Analyses/AnalyseEnrolmentGridPage.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Courses/CourseTemplatePages.h"
#include "Courses/ListCoursesPage.h"
#include "Enrolments/SelectIntakePage.h"
#include "Events/EnrolModule.h"
#include "People/TrainerPages.h"
#include "Shared/Documents.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/WrittenDocument.h"
#include "odbc/odbcTransaction.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "spreadsheets/ExcelWriter.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvPara.h"
#include "toolkit/qvProcess.h"
#include "values/AvetmissState.h"
#include "values/comCalendar.h"

namespace enrolmentgrid {

// Identity 0 stands for no choice just as null does, so a filter holding either one restricts
// nothing and gets no filter line in the output.
bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

// The enrolments of the grid's rows, by their row date and their student's names.
class Enrolments : public fabrication::Query {
public:
    // Members are initialised in the order they are declared, not in the order written here:
    // byDate has to be declared before _dateTerm and _namesTerm, which take it in their
    // constructors, and the date term before the names term so that names order the rows of one
    // date.
    Enrolments()
        : Query(schema::table::Enrolment), course(*this, schema::column::Enrolment_course),
          commencementDate(*this, schema::column::Enrolment_commencementDate),
          deliveryLocation(*this, schema::column::Enrolment_defaultDeliveryLocation),
          employer(*this, schema::column::Enrolment_employer), intake(*this, schema::column::Enrolment_intake),
          enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
          proposedCommencementDate(*this, schema::column::Enrolment_proposedCommencementDate),
          reportTo(*this, schema::column::Enrolment_reportTo), status(*this, schema::column::Enrolment_status),
          student(*this, schema::column::Enrolment_student), trainer(*this, schema::column::Enrolment_trainer),
          vetInSchools(*this, schema::column::Enrolment_vetInSchools),
          byDate(*this, com::String("{Enrolment.commencementDate}"), com::Atom::intern("date")),
          _dateTerm(byDate, commencementDate, proposedCommencementDate, enrolmentDate),
          _namesTerm(byDate, student.person.name.family, student.person.name.given, student.person.name.middle)
    {}
    fabrication::ReferValue course;
    fabrication::DateValue commencementDate;
    fabrication::ReferValue deliveryLocation;
    EmployerRefer employer;
    fabrication::ReferValue intake;
    fabrication::DateValue enrolmentDate;
    fabrication::DateValue proposedCommencementDate;
    fabrication::ReferValue reportTo;
    fabrication::ChoiceValue status;
    StudentRefer student;
    fabrication::ReferValue trainer;
    fabrication::BooleanValue vetInSchools;
    fabrication::Sort byDate;

private:
    // Sorts by the first date that is set: commencement, then proposed commencement, then
    // enrolment date. AnalysisGrid::write() picks the date it shows in the same order, so a change
    // here without one there would leave the rows looking unsorted.
    fabrication::SortByCoalesce3 _dateTerm;
    fabrication::SortByNames _namesTerm;
};

// The modules the selected enrolments' module enrolments use.
class ModuleUses : public fabrication::Query {
public:
    class Enrolment : public fabrication::ReferValue {
    public:
        // The fields hang on this reference rather than on the query itself, so a condition on one
        // of them is a condition on the enrolment behind the module enrolment. That lets
        // restrict() serve this query and Enrolments alike.
        explicit Enrolment(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::ModuleEnrolment_enrolment),
              course(*this, schema::column::Enrolment_course),
              deliveryLocation(*this, schema::column::Enrolment_defaultDeliveryLocation),
              employer(*this, schema::column::Enrolment_employer), intake(*this, schema::column::Enrolment_intake),
              status(*this, schema::column::Enrolment_status), trainer(*this, schema::column::Enrolment_trainer),
              vetInSchools(*this, schema::column::Enrolment_vetInSchools)
        {}
        fabrication::ReferValue course;
        fabrication::ReferValue deliveryLocation;
        fabrication::ReferValue employer;
        fabrication::ReferValue intake;
        fabrication::ChoiceValue status;
        fabrication::ReferValue trainer;
        fabrication::BooleanValue vetInSchools;
    };
    // No report-to is declared here, since the columns are not narrowed by it; write() leaves that
    // part of the fields out when it restricts this query.
    ModuleUses()
        : Query(schema::table::ModuleEnrolment), module(*this, schema::column::ModuleEnrolment_module), enrolment(*this)
    {}
    fabrication::ReferValue module;
    Enrolment enrolment;
};

// The modules of the columns, by code.
class Modules : public fabrication::Query {
public:
    Modules()
        : Query(schema::table::Module), identifier(*this, schema::column::Module_identifier),
          name(*this, schema::column::Module_name),
          byCode(*this, com::String("{Module.identifier}"), com::Atom::intern("code")), _codeTerm(byCode, identifier)
    {}
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::Sort byCode;

private:
    // Takes byCode and identifier in its constructor, so it stays declared after both.
    fabrication::SortBy _codeTerm;
};

// The module enrolments of the enrolment the rows' query stands on, in module date order.
class Cells : public fabrication::Query {
public:
    class Mark : public fabrication::ReferValue {
    public:
        explicit Mark(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::ModuleEnrolment_mark), code(*this, schema::column::Mark_code)
        {}
        fabrication::StringValue code;
    };
    explicit Cells(Enrolments& rows)
        : Query(schema::table::ModuleEnrolment), enrolment(*this, schema::column::ModuleEnrolment_enrolment),
          mark(*this), module(*this, schema::column::ModuleEnrolment_module),
          moduleDate(*this, schema::column::ModuleEnrolment_moduleDate),
          status(*this, schema::column::ModuleEnrolment_status),
          byDate(*this, com::String("{ModuleEnrolment.moduleDate}"), com::Atom::intern("date")),
          _dateTerm(byDate, moduleDate)
    {
        // Ties the cells to the rows' query: the select runs for the enrolment that rows has
        // fetched, which is why write() can repeat it after each fetch without giving an identity.
        // The rows object must outlive this one.
        addReferInQuery(enrolment, rows);
    }
    fabrication::ReferValue enrolment;
    Mark mark;
    fabrication::ReferValue module;
    fabrication::DateValue moduleDate;
    fabrication::ChoiceValue status;
    fabrication::Sort byDate;

private:
    fabrication::SortBy _dateTerm;
};

}  // namespace enrolmentgrid

// ---- Cells --------------------------------------------------------------------------------------

com::String AnalyseEnrolmentGridPage::cellText(const framework::ModelOfChoiceItem* status, const com::String& text,
                                               bool multiple, bool screen)
{
    // One proposed module enrolment shows a dot and several show a plus. A mark kept from an
    // earlier module enrolment of the same module is not shown here, as text is not looked at.
    if (status == CHOICE(ModuleEnrolmentStatus, proposed))
        return com::String(multiple ? "+" : ".");
    // An assessed module without a mark code gives an empty text, which the writers leave as an
    // empty cell.
    if (status == CHOICE(ModuleEnrolmentStatus, assessed))
        return text;
    // A mark already given wins over the training sign. Without one, a single enrolment shows
    // three dots; several show three pluses on the screen and one plus in the print and the
    // workbook.
    if (status == CHOICE(ModuleEnrolmentStatus, training)) {
        if (!text.isEmpty())
            return text;
        return com::String(!multiple ? "..." : screen ? "+++" : "+");
    }
    if (status == CHOICE(ModuleEnrolmentStatus, withdrawn))
        return com::String("!!!");
    if (status == CHOICE(ModuleEnrolmentStatus, didNotStart))
        return com::String("---");
    // A null status, meaning that the enrolment has no such module, ends here as well as any
    // status not named above.
    return com::String();
}

// Splits a code into its first three characters, a middle part, the digits at the end and a
// closing letter, and returns how many lines were filled. "ABCDE123X" gives "ABC", "DE", "123" and
// "X" and returns 4; "ABC12D34" gives "ABC", "12D" and "34" and returns 3. A middle line may be
// empty: "ABC12" gives "ABC", "" and "12".
int AnalyseEnrolmentGridPage::codeLines(const com::String& code, com::String lines[4])
{
    const std::string whole(code.cString());
    auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const bool letter = !whole.empty() && isLetter(whole.back());
    // The size is tested first because substr throws when its start lies beyond the end of the
    // string.
    std::string tail = whole.size() > 3 ? whole.substr(3) : std::string();
    // The closing letter gets a line of its own, so it leaves the tail before the digits are
    // counted; otherwise the count would stop at once on the letter.
    if (letter && !tail.empty())
        tail.pop_back();
    // Walks back from the end while there are digits. For the tail "12D34" it stops at 3, just
    // after the D, so the earlier "12" stays in the middle part.
    std::size_t digits = tail.size();
    while (digits > 0 && isDigit(tail[digits - 1]))
        --digits;
    lines[0] = com::String(whole.substr(0, 3).c_str());
    lines[1] = com::String(tail.substr(0, digits).c_str());
    lines[2] = com::String(tail.substr(digits).c_str());
    // The fourth string is left untouched in this case, so callers must go by the returned count
    // and not read all four.
    if (!letter)
        return 3;
    lines[3] = com::String(whole.substr(whole.size() - 1).c_str());
    return 4;
}

// ---- The grid -----------------------------------------------------------------------------------

AnalyseEnrolmentGridPage::AnalysisGrid::AnalysisGrid(AnalyseEnrolmentGridPage& page)
    : GridEntry(page, com::String("{Student}"), 1), _page(page)
{}

// Puts the search values on a query as conditions, through whichever fields the caller passes. The
// grid's rows, its columns and the template run all come through here, so a new filter added here
// reaches them together, provided that EnrolmentFields and its callers supply the field.
void AnalyseEnrolmentGridPage::restrict(const EnrolmentFields& fields)
{
    fabrication::Where& where = fields.where;
    // An unset or zero value puts no condition on the status at all: switching it off widens the
    // list to enrolments of any status, rather than turning it to the inactive ones.
    if (!search.active.isNull() && search.active.storage().value() != 0)
        where.addChoiceIn2(fields.status, CHOICE(EnrolmentStatus, enrolled), CHOICE(EnrolmentStatus, training));
    where.addReferEquals(fields.course, search.course.identity());
    // From here on a condition is added for a chosen value alone. The course above has no such
    // test: write() returns before it calls this when no course is chosen.
    if (enrolmentgrid::chosen(search.intake))
        where.addReferEquals(fields.intake, search.intake.identity());
    if (enrolmentgrid::chosen(search.deliveryLocation))
        where.addReferEquals(fields.deliveryLocation, search.deliveryLocation.identity());
    if (enrolmentgrid::chosen(search.employer))
        where.addReferEquals(fields.employer, search.employer.identity());
    // The report-to and its funding type choose among the rows only: the columns stay those of
    // the whole selection without them.
    if (fields.reportTo != nullptr && enrolmentgrid::chosen(search.reportTo)) {
        where.addReferEquals(*fields.reportTo, search.reportTo.identity());
        // Nested on purpose: a funding type counts together with a report-to and puts no condition
        // on the rows without one. Funding stands in a table of its own, so the test is that a
        // matching record exists, which does not multiply the rows as a join could.
        if (enrolmentgrid::chosen(search.fundingType))
            where.addExistsFieldEqualsRef(schema::column::Funding_enrolment, schema::column::Funding_type,
                                          search.fundingType);
    }
    // Three states: null lists both kinds, while true and false each select their own. Testing the
    // value alone would make an unset filter behave as false.
    if (!search.vetInSchools.isNull())
        where.addBooleanEquals(fields.vetInSchools, search.vetInSchools.storage().value() != 0);
    if (enrolmentgrid::chosen(search.trainer))
        where.addReferEquals(fields.trainer, search.trainer.identity());
}

// Writes the whole grid through the given writer: title, chosen filters, headings, then the rows.
// The columns must be known before the first row, so the modules are read completely first. Each
// of its returns comes after finish(), on which the print and the workbook depend to produce their
// file; an exception leaves without it.
void AnalyseEnrolmentGridPage::AnalysisGrid::write(Writer& writer)
{
    // Objects autoreleased while the grid is written are let go when this method ends, instead of
    // gathering in the caller's scope.
    com::AutoreleaseScope scope;
    SearchAlter& search = _page.search;
    using enrolmentgrid::chosen;
    writer.begin(framework::localize(com::String("{Enrolment} Grid")));
    if (chosen(search.course))
        writer.writeCourseFilter(search.course);
    if (chosen(search.intake))
        writer.writeIntakeFilter(search.intake);
    if (chosen(search.reportTo))
        writer.writeReportToFilter(search.reportTo);
    if (chosen(search.fundingType))
        writer.writeFundingTypeFilter(search.fundingType);
    if (chosen(search.employer))
        writer.writeEmployerFilter(search.employer);
    if (chosen(search.deliveryLocation))
        writer.writeDeliveryLocationFilter(search.deliveryLocation);
    if (chosen(search.trainer))
        writer.writeTrainerFilter(search.trainer);
    // The chosen filters have been written by now, so the output shows them above the note.
    // Without a course no query is run.
    if (!chosen(search.course)) {
        writer.writeNoCourse();
        writer.finish();
        return;
    }
    enrolmentgrid::Enrolments rows;
    _page.restrict({rows, rows.course, rows.intake, rows.deliveryLocation, rows.employer, rows.trainer, rows.status,
                    rows.vetInSchools, &rows.reportTo});
    // Selects the module enrolments behind the columns. It is not fetched itself but serves as the
    // inner query of modules below.
    enrolmentgrid::ModuleUses uses;
    auto& through = uses.enrolment;
    // The report-to is left out, which restrict() sees as a null pointer. Choosing a report-to
    // therefore takes rows away but keeps the columns, some of which may then stand empty.
    _page.restrict({uses, through.course, through.intake, through.deliveryLocation, through.employer, through.trainer,
                    through.status, through.vetInSchools});
    Column column[MaximumColumns];
    int columnCount = 0;
    {
        enrolmentgrid::Modules modules;
        // A module is taken when it occurs among the uses, so it comes once however many
        // enrolments hold it. The uses must be restricted before this point.
        modules.addInQuery(uses, uses.module);
        modules.selectSorted(&modules.byCode);
        fabrication::QueryClosing closing(modules);
        while (modules.fetch()) {
            // A selection wider than a grid can show is told so in the grid's place.
            if (columnCount == MaximumColumns) {
                modules.close();
                writer.writeTooManyModules();
                writer.finish();
                return;
            }
            // The identity is what the cells are matched on later; code and name are kept as text
            // because the query is closed before the headings are written.
            Column& each = column[columnCount++];
            each.module = modules.identity();
            each.code = modules.identifier.displayText();
            each.name = modules.name.displayText();
        }
    }
    // With an employer chosen the column would repeat that one name in each row, so it is left
    // out. The headings and the rows test this same flag; they have to agree or the module cells
    // would shift by one column.
    const bool employerColumn = !chosen(search.employer);
    // The names come as a row of their own before the codes, in the same column order. A writer
    // without use for them leaves these calls unoverridden, as the screen and print writers do.
    writer.beginNameHeadings(columnCount);
    if (employerColumn)
        writer.writeEmployerNameHeading();
    for (int at = 0; at < columnCount; ++at)
        writer.writeModuleNameHeading(column[at].name);
    writer.endNameHeadings();
    writer.beginCodeHeadings(columnCount);
    if (employerColumn)
        writer.writeEmployerCodeHeading();
    for (int at = 0; at < columnCount; ++at)
        writer.writeModuleCodeHeading(column[at]);
    writer.endCodeHeadings();

    // Made once, outside the loop, so that its select can be repeated row after row.
    enrolmentgrid::Cells cells(rows);
    rows.selectSorted(&rows.byDate);
    fabrication::QueryClosing closing(rows);
    while (rows.fetch()) {
        // The same order of preference as the sort term of Enrolments. With no commencement date,
        // a proposed one of 3 March is shown and sorted on; with none of the three the pointer is
        // null. It points into rows, so its value holds until the next fetch and a writer that
        // needs it later must copy it.
        fabrication::DateValue* date = !rows.commencementDate.storage().isNull() ? &rows.commencementDate
            : !rows.proposedCommencementDate.storage().isNull()                  ? &rows.proposedCommencementDate
            : !rows.enrolmentDate.storage().isNull()                             ? &rows.enrolmentDate
                                                                                 : nullptr;
        writer.beginRow(rows.identity(), rows.student, date);
        if (employerColumn)
            writer.writeEmployerCell(rows.employer);
        for (int at = 0; at < columnCount; ++at) {
            // Clears what the previous row left. Module, code and name belong to the column and
            // stay. Without this an enrolment lacking a module would show the sign of the row
            // before it.
            column[at].status = nullptr;
            column[at].text.clear();
            column[at].multiple = false;
        }
        // The same select for every row, prepared once: only the enrolment bound to it changes.
        cells.selectRepeated(&cells.byDate);
        // Closes the select at the end of each row, before it is repeated for the next one.
        fabrication::QueryClosing cellsClosing(cells);
        while (cells.fetch()) {
            // A missing module becomes 0 and then goes through the same search as the others.
            const std::int32_t module = cells.module.isNull() ? 0 : cells.module.identity();
            int at = 0;
            while (at < columnCount && column[at].module != module)
                ++at;
            // A module enrolment whose module has no column is passed over. This test also keeps
            // the index below inside the filled part of the array.
            if (at == columnCount)
                continue;
            Column& each = column[at];
            // A status left by an earlier module enrolment of this row shows that the module
            // occurs more than once. It has to be read before the next statement replaces it.
            if (each.status != nullptr)
                each.multiple = true;
            // The cells come in module date order, so the latest one decides the status. Assessed
            // with "C" in March and then withdrawn in May shows "!!!".
            each.status = cells.status.item();
            // The mark is taken from assessed and training enrolments alone, and the later one
            // replaces the earlier even when it is empty: assessed with "C" followed by training
            // without a mark ends as several trainings, "+++" on the screen.
            if (each.status == CHOICE(ModuleEnrolmentStatus, assessed) ||
                each.status == CHOICE(ModuleEnrolmentStatus, training))
                each.text = cells.mark.code.displayText();
        }
        // A cell is written for every column, filled or not, since the writers place cells by the
        // order of the calls.
        for (int at = 0; at < columnCount; ++at)
            writer.writeModuleCell(column[at].status, column[at], column[at].multiple);
        writer.endRow();
    }
    writer.finish();
}

// ---- The writers --------------------------------------------------------------------------------

namespace enrolmentgrid {

const char* const NoCourse = "Grid not printed because no Course was specified.";
// The number stands in the text, while write() tests MaximumColumns: change the two together. The
// braces are terms that localize() replaces, so the writers pass this text through it, unlike the
// one above, which has none.
const char* const TooManyModules = "The grid shows at most 100 {Module|s}: narrow the filters.";

}  // namespace enrolmentgrid

// The page's grid: the student and the date, then the codes standing in lines over narrow cells.
class AnalyseEnrolmentGridPage_Writer_Grid final : public AnalyseEnrolmentGridPage::Writer {
public:
    // Writes straight into the page's grid and keeps nothing back; the caller's grid writer must
    // live as long as this object.
    explicit AnalyseEnrolmentGridPage_Writer_Grid(fabrication::GridWriter& grid) : _grid(grid) {}
    // Called in place of the headings, so this one header cell is all the grid holds.
    void writeTooManyModules() override
    {
        _grid.addHeaderRow();
        _grid.newCell();
        _grid.writeText(framework::localize(com::String(enrolmentgrid::TooManyModules)));
    }
    void beginCodeHeadings(int) override
    {
        _grid.addHeaderRow();
        _grid.newCell();
        _grid.writeText(framework::localize(com::String("{Student}")));
        _grid.newCell();
        _grid.writeText(framework::localize(com::String("{Enrolment.commencementDate}")));
    }
    void writeModuleCodeHeading(const AnalyseEnrolmentGridPage::Column& column) override
    {
        _grid.newCell();
        _grid.setAlignment(qv::Para::Centre);
        // Setting the parts of the code under each other keeps the column about three characters
        // wide for a code such as "ABCDE123X", instead of nine.
        com::String lines[4];
        const int count = AnalyseEnrolmentGridPage::codeLines(column.code, lines);
        for (int at = 0; at < count; ++at) {
            if (at > 0)
                _grid.breakLine();
            _grid.writeText(lines[at]);
        }
    }
    void beginRow(std::int32_t enrolment, StudentRefer& student, fabrication::DateValue* date) override
    {
        // The row carries the enrolment's identity, which activate() reads back as the selected
        // number when the user opens a row.
        _grid.addRowForIdentity(enrolment, 0);
        _grid.newCell();
        _grid.writeValue(student);
        // The cell is opened even when there is no date; otherwise the module cells would move one
        // place to the left under the wrong headings.
        _grid.newCell();
        if (date != nullptr)
            _grid.writeValue(*date);
    }
    void writeModuleCell(const framework::ModelOfChoiceItem* status, const AnalyseEnrolmentGridPage::Column& column,
                         bool multiple) override
    {
        _grid.newCell();
        // The last argument asks for the screen's form of the signs, where several trainings show
        // as three pluses.
        const com::String text = AnalyseEnrolmentGridPage::cellText(status, column.text, multiple, true);
        if (!text.isEmpty())
            _grid.writeText(text);
    }

private:
    fabrication::GridWriter& _grid;
};

// The print: the title and filters centred, then the grid in tables of at most PrintBand module
// columns (an RTF table holds 32 columns), each with the student columns and a header row of its
// own. The rows are kept until the end, so each band can write them all.
class AnalyseEnrolmentGridPage_Writer_Print final : public AnalyseEnrolmentGridPage::Writer {
public:
    // Keeps a reference to the caller's path, which is handed on when the document ends in
    // finish().
    explicit AnalyseEnrolmentGridPage_Writer_Print(file::Path& written) : _written(written) {}
    // Must come before any other call, as printer() reaches through the document made here. It
    // leaves a centred paragraph open, and each filter fills the open one, closes it and opens the
    // next, so the following text always has a paragraph to go to.
    void begin(const com::String& title) override
    {
        _document = std::make_unique<shared::LandscapeRtf>(com::String::formatted("%s.rtf", title.cString()));
        rtf::RtfPrinter& out = printer();
        out.beginParagraphWithSize(40);
        out.writeRawText("\\qc\\b ");
        out.writeData(title);
        out.endParagraph();
        out.beginDefaultParagraph();
        out.writeRawText("\\qc ");
    }
    void writeCourseFilter(CourseRefer& course) override
    {
        filter("Course:", course.identifier.displayText(), course.name.displayText());
    }
    void writeDeliveryLocationFilter(DeliveryLocationRefer& location) override
    {
        filter("Location:", location.identifier.displayText(), location.name.displayText());
    }
    void writeEmployerFilter(EmployerRefer& employer) override { line("Employer:", employer.name.displayText()); }
    void writeFundingTypeFilter(FundingTypeRefer& type) override { line("Funding Type:", type.name.displayText()); }
    void writeIntakeFilter(IntakeRefer& intake) override
    {
        filter("Intake:", intake.identifier.displayText(), intake.name.displayText());
    }
    void writeReportToFilter(ReportToRefer& reportTo) override
    {
        line("Report To:", com::String(reportTo.state.get().title()));
    }
    void writeTrainerFilter(TrainerRefer& trainer) override { line("Trainer:", trainer.person.name.surnameFirst()); }
    void writeNoCourse() override { paragraph(com::String(enrolmentgrid::NoCourse)); }
    void writeTooManyModules() override { paragraph(framework::localize(com::String(enrolmentgrid::TooManyModules))); }
    // The filters left a paragraph open, and the printing date goes into it. The empty paragraph
    // after it separates this heading from the first table.
    void beginCodeHeadings(int) override
    {
        rtf::RtfPrinter& out = printer();
        com::Calendar today;
        today.setToday();
        out.writeFormat("Printed on %s", today.relativeDateText(false));
        out.endParagraph();
        out.beginDefaultParagraph();
        out.endParagraph();
        // Tells finish() that headings were reached. On the two early ways out, no course or too
        // many modules, it stays false and the document ends after its message without a table.
        _table = true;
    }
    void writeModuleCodeHeading(const AnalyseEnrolmentGridPage::Column& column) override
    {
        // Headings are gathered and not printed here: how the codes split into bands is worked out
        // in finish().
        _codes.push_back(column.code);
    }
    // Copies the texts out, because the student and the date are fields of a query that moves on
    // to the next row before anything is printed.
    void beginRow(std::int32_t, StudentRefer& student, fabrication::DateValue* date) override
    {
        Row row;
        row.identifier = student.identifier.displayText();
        row.names = student.person.name.surnameFirst();
        if (date != nullptr)
            row.date = date->displayText();
        _rows.push_back(std::move(row));
    }
    void writeModuleCell(const framework::ModelOfChoiceItem* status, const AnalyseEnrolmentGridPage::Column& column,
                         bool multiple) override
    {
        // Goes to the row begun last, so beginRow() must have come first. One text is kept for
        // each column, empty ones too, so that position n in cells belongs to position n in
        // _codes.
        _rows.back().cells.push_back(AnalyseEnrolmentGridPage::cellText(status, column.text, multiple, false));
    }
    void finish() override
    {
        if (_table) {
            const std::size_t count = _codes.size();
            std::size_t from = 0;
            // Runs at least once, so a grid without modules still prints its student columns. With
            // one code more than PrintBand, the first table takes 0 up to PrintBand and the second
            // the single one left over.
            do {
                const std::size_t to = std::min(count, from + AnalyseEnrolmentGridPage::PrintBand);
                band(from, to);
                from = to;
            } while (from < count);
        }
        // Reached with or without a table, since the message alone also makes a document.
        _document->end(_written);
    }

private:
    struct Row {
        com::String identifier{};
        com::String names{};
        com::String date{};
        // Runs parallel to _codes; band() indexes both with the same number and makes no check of
        // its own.
        std::vector<com::String> cells{};
    };

    rtf::RtfPrinter& printer() { return *_document->printer; }
    // A filter of a code in bold with its label, then its name: stored texts are data, never markup.
    void filter(const char* label, const com::String& code, const com::String& name)
    {
        // The label is a constant of this class and goes out raw within the markup. Code and name
        // go through writeData(), so a brace or backslash in a stored name prints as itself and
        // cannot break the RTF groups.
        rtf::RtfPrinter& out = printer();
        out.writeRawFormat("{\\b %s ", label);
        out.writeData(code);
        out.writeRawText("} ");
        out.writeData(name);
        out.endParagraph();
        out.beginDefaultParagraph();
        out.writeRawText("\\qc ");
    }
    void line(const char* label, const com::String& text)
    {
        // As filter(), but with the label alone in bold. It keeps the same rule of closing the
        // current paragraph and leaving a new centred one open.
        rtf::RtfPrinter& out = printer();
        out.writeRawFormat("{\\b %s} ", label);
        out.writeData(text);
        out.endParagraph();
        out.beginDefaultParagraph();
        out.writeRawText("\\qc ");
    }
    // Closes the centred paragraph left open by begin() or a filter and writes the text in a
    // default one. It leaves no paragraph open, which suits its use as the last text before
    // finish().
    void paragraph(const com::String& text)
    {
        rtf::RtfPrinter& out = printer();
        out.endParagraph();
        out.beginDefaultParagraph();
        out.writeData(text);
        out.endParagraph();
    }
    // One table: the student columns and the module columns from..to.
    void band(std::size_t from, std::size_t to)
    {
        rtf::RtfPrinter& out = printer();
        // The columns of the band before are dropped first; without this the second table would
        // add its columns to those of the first.
        out.resetColumns();
        out.setTopBorder(1);
        out.setLeftBorder(1);
        // The header row is tall because the module codes stand upright in it; the height is taken
        // back before the data rows.
        out.setRowHeight(2000);
        out.addColumn(30, 1000, 1);
        out.addColumn(80, 1000, 1);
        out.addColumn(30, 1000, 1);
        for (std::size_t at = from; at < to; ++at) {
            out.addColumn(10, 1000, 1);
            // These two settings act on the column added just before, so they have to stay inside
            // the loop, after addColumn().
            out.setLastColumnUpwards(true);
            out.setLastColumnVerticalAlignment(1);
        }
        out.beginHeaderRow(3, false);
        out.writeRawText("\\b");
        out.cell(com::String("Identifier"));
        out.cell(com::String("Student"));
        out.cell(com::String("Commencement"));
        // Centring starts here, after the three student headings, and so holds for the module
        // codes alone. The data rows below do the same.
        out.writeRawText("\\qc");
        for (std::size_t at = from; at < to; ++at)
            out.dataCell(_codes[at]);
        out.endRow();
        // Takes back what was meant for the header: shading, upright text and height. The same
        // column definitions serve the data rows, which would otherwise print like headings.
        out.setColumnsShading(0);
        out.setColumnsUpwards(false);
        out.setRowHeight(0);
        // Each band goes through all the rows again, with the student's columns repeated, so that
        // a table can be read without the one before it.
        for (const Row& row : _rows) {
            out.beginRow(1, false);
            out.dataCell(row.identifier);
            out.dataCell(row.names);
            out.dataCell(row.date);
            out.writeRawText("\\qc");
            for (std::size_t at = from; at < to; ++at)
                out.dataCell(row.cells[at]);
            out.endRow();
        }
    }

    file::Path& _written;
    std::unique_ptr<shared::LandscapeRtf> _document;
    std::vector<com::String> _codes;
    std::vector<Row> _rows;
    bool _table = false;
};

// The workbook: the title, a row a filter, "Printed on:", the module names rotated over their
// codes, the heading row and a row an enrolment, the cells centred.
class AnalyseEnrolmentGridPage_Writer_Excel final : public AnalyseEnrolmentGridPage::Writer {
public:
    explicit AnalyseEnrolmentGridPage_Writer_Excel(file::Path& written) : _written(written) {}
    void begin(const com::String& title) override
    {
        // The file gets its name from the title but is written at the end; until finish() the
        // workbook is held in _book.
        Application::singleton()->temporaryFilePath(_path, com::String::formatted("%s.xls", title.cString()));
        _book.beginBook();
        _book.addSheet(title);
        _book.nextTitleRow();
        _book.writeString(title);
    }
    void writeCourseFilter(CourseRefer& course) override
    {
        label("Course:");
        _book.writeTwoStrings(course.identifier.displayText(), course.name.displayText());
    }
    void writeDeliveryLocationFilter(DeliveryLocationRefer& location) override
    {
        label("Location:");
        _book.writeTwoStrings(location.identifier.displayText(), location.name.displayText());
    }
    void writeEmployerFilter(EmployerRefer& employer) override
    {
        label("Employer:");
        _book.writeString(employer.name.displayText());
    }
    void writeFundingTypeFilter(FundingTypeRefer& type) override
    {
        label("Funding Type:");
        _book.writeString(type.name.displayText());
    }
    void writeIntakeFilter(IntakeRefer& intake) override
    {
        label("Intake:");
        _book.writeTwoStrings(intake.identifier.displayText(), intake.name.displayText());
    }
    void writeReportToFilter(ReportToRefer& reportTo) override
    {
        label("Report To:");
        _book.writeString(com::String(reportTo.state.get().title()));
    }
    void writeTrainerFilter(TrainerRefer& trainer) override
    {
        label("Trainer:");
        _book.writeString(trainer.person.name.surnameFirst());
    }
    void writeNoCourse() override
    {
        _book.newRow();
        _book.writeString(com::String(enrolmentgrid::NoCourse));
    }
    void writeTooManyModules() override
    {
        _book.newRow();
        _book.writeString(framework::localize(com::String(enrolmentgrid::TooManyModules)));
    }
    // Comes after the last filter, so the printing date closes the block of labelled rows. The
    // three skipped columns are those of Identifier, Student and Commencement, which puts the
    // module names above their codes.
    void beginNameHeadings(int) override
    {
        label("Printed on:");
        com::Calendar today;
        today.setToday();
        _book.writeCalendar(today);
        _book.newRow();
        _book.newRow();
        _book.skipColumns(3);
    }
    // Holds the place of the employer column in the row of names. It is called under the same
    // condition as the employer heading and cells, so the three rows stay aligned.
    void writeEmployerNameHeading() override { _book.skipCell(); }
    void writeModuleNameHeading(const com::String& name) override { _book.writeUpwards(name); }
    void beginCodeHeadings(int) override
    {
        _book.nextHeadingRow();
        heading("Identifier", 10);
        heading("Student", 30);
        heading("Commencement", 10);
    }
    void writeEmployerCodeHeading() override { heading("Employer", 20); }
    void writeModuleCodeHeading(const AnalyseEnrolmentGridPage::Column& column) override
    {
        // The code stands upright like the name above it, which allows the column to be narrow.
        _book.writeHeadingUpwards(column.code);
        _book.setColumnWidthUnits(_book.columnIndex(), 1024);
    }
    void beginRow(std::int32_t, StudentRefer& student, fabrication::DateValue* date) override
    {
        // Asked before the row is started, so a full sheet ends the export with a message instead
        // of losing rows. The exception passes by finish(), and the caller's path is then left as
        // it was.
        if (_book.sheetIsFull())
            throw excel::ExcelWriter::sheetFullFailure("grid", _headingRow);
        _book.newRow();
        _book.writeString(student.identifier.displayText());
        _book.writeString(student.person.name.surnameFirst());
        // A skipped cell keeps the employer and module cells in their columns when none of the
        // three dates is set.
        if (date == nullptr) {
            _book.skipCell();
            return;
        }
        com::Calendar day;
        // The date goes in as a calendar day and not as the display text that the print uses.
        date->storage().toCalendar(day);
        _book.writeCalendar(day);
    }
    void writeEmployerCell(EmployerRefer& employer) override { _book.writeString(employer.name.displayText()); }
    void writeModuleCell(const framework::ModelOfChoiceItem* status, const AnalyseEnrolmentGridPage::Column& column,
                         bool multiple) override
    {
        // Takes the short signs, as the print does: several trainings show one plus here.
        const com::String text = AnalyseEnrolmentGridPage::cellText(status, column.text, multiple, false);
        if (text.isEmpty())
            _book.skipCell();
        else
            _book.writeStringCentred(text);
    }
    void finish() override
    {
        // Saved first, and the caller's path set afterwards: if saving throws, the caller is not
        // handed a path to a file that was not written.
        _book.saveAs(_path);
        _written = _path;
    }

private:
    void label(const char* text)
    {
        // Gives each filter a row of its own, with the label right-aligned in the second column
        // and the value written by the caller in the next.
        _book.newRow();
        _book.skipCell();
        _book.writeHeadingRight(com::String(text));
    }
    void heading(const char* text, int width)
    {
        _book.writeString(com::String(text));
        _book.setColumnWidth(width);
        // Remembers the row the headings stand in, for the message about a full sheet. All the
        // headings share one row, so setting it again changes nothing.
        _headingRow = _book.rowIndex();
    }

    file::Path& _written;
    file::Path _path;
    excel::ExcelWriter _book;
    std::int32_t _headingRow = 0;
};

// The screen goes through the same write() as the files, so the queries run again each time the
// page writes its grid.
void AnalyseEnrolmentGridPage::AnalysisGrid::writeGrid(fabrication::GridWriter& writer)
{
    AnalyseEnrolmentGridPage_Writer_Grid screen(writer);
    write(screen);
}

void AnalyseEnrolmentGridPage::AnalysisGrid::activate()
{
    try {
        // Nothing happens without a selected row or when no page is registered under this name;
        // the enrolment page is asked for by name and may be absent.
        int identity = 0;
        if (!selectedIdentityNumber(identity) || identity == 0 || !PageFactories::has("ViewEnrolmentPage"))
            return;
        // Asked here, where the row is opened, not left to the enrolment's page to refuse.
        refuseRight(entryRight(schema::item::Entry_enrolment, fabrication::Right::View), "View {Enrolment}");
        PageArguments arguments;
        arguments.number = identity;
        // The factory may give no page even for a registered name, hence the test before the page
        // is started.
        if (qv::Page* page = PageFactories::makePage("ViewEnrolmentPage", arguments))
            startPage(page);
    } catch (const com::Exception& failure) {
        // A refusal or a failure raised above is shown to the user here and does not leave the
        // handler.
        showException(failure);
    }
}

// ---- The page -----------------------------------------------------------------------------------

AnalyseEnrolmentGridPage::AnalyseEnrolmentGridPage()
    : EntryPage(com::String("Enrolment Grid")), courseEntry(*this, search.course), intakeEntry(*this, search.intake),
      reportToEntry(*this, search.reportTo), fundingTypeEntry(*this, search.fundingType),
      vetInSchoolsEntry(*this, search.vetInSchools), employerEntry(*this, search.employer),
      deliveryLocationEntry(*this, search.deliveryLocation), trainerEntry(*this, search.trainer),
      activeEntry(*this, search.active), grid(*this)
{}

// Gives an autoreleased page: a caller that wants to keep it has to retain it. The active filter
// is set, so the first grid lists enrolments that are enrolled or in training.
AnalyseEnrolmentGridPage* AnalyseEnrolmentGridPage::create()
{
    auto* page = com::autorelease(new AnalyseEnrolmentGridPage());
    page->search.active.storage().set(1);
    page->prepareEntries();
    return page;
}

void AnalyseEnrolmentGridPage::dealloc() { EntryPage::dealloc(); }

void AnalyseEnrolmentGridPage::advanceFrom(fabrication::Entry* after)
{
    // The employer column comes and goes with the employer filter.
    if (after == &employerEntry) {
        // The whole page is written again, not just the next entry moved to, because the headings
        // and the rows both change. The other entries keep the usual way of advancing.
        refresh();
        return;
    }
    EntryPage::advanceFrom(after);
}

void AnalyseEnrolmentGridPage::writeBody(fabrication::SectWriter& writer)
{
    const Policy& policy = Policy::global();
    {
        // The form writer lives in a block of its own, so it is destroyed, and the form with it
        // ended, before the grid is written.
        fabrication::FormWriter form(writer, false);
        form.writeEntryAs(courseEntry, false);
        // Some entries depend on the policy and are left out of the form without it. Their
        // conditions in restrict() are not tied to the policy but to the search values alone.
        if (policy.intakesEnabled())
            form.writeEntry(intakeEntry);
        form.writeEntry(reportToEntry);
        form.writeEntry(fundingTypeEntry);
        if (policy.get(Policy::vetInSchools))
            form.writeEntryAutoLabel(vetInSchoolsEntry);
        if (policy.get(Policy::employer))
            form.writeEntry(employerEntry);
        form.writeEntry(deliveryLocationEntry);
        form.writeEntry(trainerEntry);
        form.writeEntryAutoLabel(activeEntry);
    }
    writer.writeGrid(grid, 0);
}

// Each action is bound to the link written just before it, so a link and its binding must stay
// together as a pair.
void AnalyseEnrolmentGridPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &AnalyseEnrolmentGridPage::searchClicked);
    writer.link(fabrication::noRight(), com::String("Print"));
    writer.linkAction().bind(this, &AnalyseEnrolmentGridPage::printClicked);
    writer.link(fabrication::noRight(), com::String("Export to Excel"));
    writer.linkAction().bind(this, &AnalyseEnrolmentGridPage::exportClicked);
    // It adds module enrolments: greyed without the right to, refused when followed without it.
    writer.link(entryRight(schema::item::Entry_moduleEnrolment, fabrication::Right::Add),
                com::String("Add {ModuleEnrolment|s} from {CourseTemplate}"));
    writer.linkAction().bind(this, &AnalyseEnrolmentGridPage::addFromTemplateClicked);
}

// The entries have already put their values in search; writing the page again is what runs the
// queries with them.
void AnalyseEnrolmentGridPage::searchClicked(qv::Link*) { refresh(); }

void AnalyseEnrolmentGridPage::printClicked(qv::Link*)
{
    // The function is given a path to fill, which the writer does in its finish(). The export
    // works the same way.
    fabrication::openWritten(*this, [this](file::Path& written) { print(written); });
}

void AnalyseEnrolmentGridPage::exportClicked(qv::Link*)
{
    fabrication::openWritten(*this, [this](file::Path& written) { exportToExcel(written); });
}

void AnalyseEnrolmentGridPage::print(file::Path& written)
{
    // The writer gathers the document and is gone when this returns; what remains is the path it
    // filled.
    AnalyseEnrolmentGridPage_Writer_Print writer(written);
    grid.write(writer);
}

void AnalyseEnrolmentGridPage::exportToExcel(file::Path& written)
{
    AnalyseEnrolmentGridPage_Writer_Excel writer(written);
    grid.write(writer);
}

namespace enrolmentgrid {

// A picker of another module, asked for by name, answering into the entry; none while it is not
// there, so the entry searches as the user types.
qv::Page* pickerByName(const char* name, var::Identity* answer, std::int32_t number = 0)
{
    // Asked first, so that an unregistered page gives null, which pageFor() takes as a sign to
    // fall back on the entry's own behaviour.
    if (!PageFactories::has(name))
        return nullptr;
    PageArguments arguments;
    arguments.object = answer;
    // The meaning of the number is up to the page named: the funding type picker gets the
    // report-to's identity, and the others take the default 0.
    arguments.number = number;
    arguments.text = "Select {} for Analysis";
    return PageFactories::makePage(name, arguments);
}

}  // namespace enrolmentgrid

// Chooses the picker for an entry. Course, intake and trainer pages are made directly; location,
// employer and funding type pages are asked for by name and may be absent, in which case, as for
// any other entry, the base class answers.
qv::Page* AnalyseEnrolmentGridPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    const com::String pattern("Select {} for Analysis");
    if (entry == &courseEntry)
        return SelectCoursePage::create(courseEntry.selectionAnswer(), courseEntry.text(), pattern, false);
    if (entry == &intakeEntry)
        return SelectIntakePage::create(intakeEntry.selectionAnswer(),
                                        enrolmentgrid::chosen(search.course) ? search.course.identity() : 0, pattern,
                                        false);
    if (entry == &trainerEntry)
        return SelectTrainerPage::create(trainerEntry.selectionAnswer(), trainerEntry.text());
    qv::Page* picker = nullptr;
    if (entry == &deliveryLocationEntry)
        picker = enrolmentgrid::pickerByName("SelectDeliveryLocationPage", deliveryLocationEntry.selectionAnswer());
    else if (entry == &employerEntry)
        picker = enrolmentgrid::pickerByName("SelectEmployerPage", employerEntry.selectionAnswer());
    else if (entry == &fundingTypeEntry)
        // The funding types of the chosen reporting body.
        picker = enrolmentgrid::pickerByName("SelectFundingTypePage", fundingTypeEntry.selectionAnswer(),
                                             enrolmentgrid::chosen(search.reportTo) ? search.reportTo.identity() : 0);
    return picker != nullptr ? picker : EntryPage::pageFor(entry, action, argument);
}

bool AnalyseEnrolmentGridPage::allowsNull(fabrication::Entry* entry)
{
    // The grid is the one entry that this page answers for itself; the rest follow the base class.
    return entry == &grid ? false : EntryPage::allowsNull(entry);
}

// ---- Module enrolments from a course template ---------------------------------------------------

void AnalyseEnrolmentGridPage::addFromTemplateClicked(qv::Link*)
{
    // This object carries the choice: the picker is given it to fill in, and the same object comes
    // back to templateChosen() as the answer. It starts at 0, which is read there as nothing
    // chosen.
    com::Retained<var::Identity> answer = var::Identity::create(0);
    com::Retained<var::Identity> course =
        var::Identity::create(enrolmentgrid::chosen(search.course) ? search.course.identity() : 0);
    // A process of one step, used so that a completion can be attached that runs after the picker
    // has ended.
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(SelectCourseTemplatePage::create(course, answer, com::String("Add from {} "), true));
    process->setCompletion(qv::Page::Completion(this, &AnalyseEnrolmentGridPage::templateChosen), answer);
    startProcess(process);
}

void AnalyseEnrolmentGridPage::templateChosen(qv::Page*, com::Object* answer, bool&)
{
    auto* chosen = dynamic_cast<var::Identity*>(answer);
    // Covers an answer that is missing or of another type, where the cast gives null, and a picker
    // left without a choice, where the identity is still 0.
    if (chosen == nullptr || chosen->identity() == 0)
        return;
    addFromTemplate(chosen);
}

void AnalyseEnrolmentGridPage::addFromTemplate(var::Identity* courseTemplate)
{
    com::Retained<AnalyseEnrolmentGridLightbox> box;
    // adopt() takes over the reference that new created, so no further release is needed here.
    box.adopt(new AnalyseEnrolmentGridLightbox(*this, courseTemplate));
    showLightboxForAnswer(box, qv::Lightbox::Completion(this, &AnalyseEnrolmentGridPage::runEnded), nullptr, nullptr);
}

// The page is written again however the lightbox ended, since a stopped or failed run may already
// have committed some enrolments.
void AnalyseEnrolmentGridPage::runEnded(qv::Lightbox*, com::Object*, bool&) { refresh(); }

AnalyseEnrolmentGridLightbox::AnalyseEnrolmentGridLightbox(AnalyseEnrolmentGridPage& page,
                                                           var::Identity* courseTemplate)
    : _page(page), _template(courseTemplate)
{}

void AnalyseEnrolmentGridLightbox::dealloc()
{
    // The retained objects are let go before the base class's dealloc, which must come last as it
    // ends the object.
    _template.clear();
    _progress.clear();
    EntryLightbox::dealloc();
}

void AnalyseEnrolmentGridLightbox::mayClose(bool& allow)
{
    // The lightbox stays until the stopped thread has ended; its end closes it.
    if (controller() != nullptr && controller()->stopLightboxThread(this))
        allow = false;
}

void AnalyseEnrolmentGridLightbox::writeBody(fabrication::SectWriter& writer)
{
    writer.writeCText(framework::localize(com::String("Adding {ModuleEnrolment|s} from {CourseTemplate}")).cString());
    writer.endParagraph();
    writer.openParagraph();
    // Kept because makeThread() passes it to the thread. The body therefore has to be written
    // before the thread is made if the run is to show its progress.
    _progress = writer.writeProgress();
    writer.endParagraph();
    writer.linkLine(fabrication::noRight(), com::String("Cancel"));
    if (qv::Link* link = writer.lastLink())
        link->action().bind(this, &AnalyseEnrolmentGridLightbox::cancelClicked);
}

void AnalyseEnrolmentGridLightbox::cancelClicked(qv::Link*)
{
    // While the run goes, a stop: the thread's end closes the lightbox and refreshes the page.
    if (!stopThread())
        cancel();
}

qv::Thread* AnalyseEnrolmentGridLightbox::makeThread()
{
    // Asked at every build: the run goes once.
    if (_started)
        return nullptr;
    // Set before the thread is made and never cleared: a second call would otherwise start a
    // second run over the same enrolments.
    _started = true;
    // The thread's own query command, taken here: the thread reads nothing of the application.
    com::Retained<odbc::Command> command = Application::singleton()->queryCommand();
    return com::autorelease(new AnalyseEnrolmentGridThread(*this, _progress, _page, _template, command));
}

void AnalyseEnrolmentGridLightbox::threadDidFinish(e::Trace* trace)
{
    // A run that ended normally has no trace, and neither has a stop caught within run(). A stop
    // outside its try block, such as while the template is being read, arrives as a terminated
    // trace and is treated alike, not shown as an error.
    if (trace == nullptr || trace->isTerminated()) {
        accept();
        return;
    }
    // Closing may release the last other reference to this lightbox, so it is held until the
    // method returns.
    com::Retained<AnalyseEnrolmentGridLightbox> keep = this;
    // Fetched before cancel(), since a closed lightbox may no longer have a controller. The error
    // is then put on the page beneath it.
    qv::PageController* shownOn = controller();
    cancel();
    if (shownOn != nullptr)
        shownOn->pushPageOnFore(qv::Error::create(trace));
}

namespace enrolmentgrid {

// The modules of a course template with their folders and the template's own hours.
class TemplateModules : public fabrication::Query {
public:
    // The hours are those set on the link between template and module; run() passes them on beside
    // the hours found for the module and its variation.
    TemplateModules()
        : Query(schema::table::CourseTemplateHasModule),
          courseFolder(*this, schema::column::CourseTemplateHasModule_courseFolder),
          module(*this, schema::column::CourseTemplateHasModule_module),
          scheduledHours(*this, schema::column::CourseTemplateHasModule_scheduledHours),
          courseTemplate(*this, schema::column::CourseTemplateHasModule_courseTemplate)
    {}
    fabrication::ReferValue courseFolder;
    fabrication::ReferValue module;
    fabrication::NumberValue scheduledHours;
    fabrication::ReferValue courseTemplate;
};

// The modules an enrolment holds, in any status.
class HeldModules : public fabrication::Query {
public:
    // No status is read, so a withdrawn module counts as held and the template does not add it a
    // second time.
    HeldModules()
        : Query(schema::table::ModuleEnrolment), enrolment(*this, schema::column::ModuleEnrolment_enrolment),
          module(*this, schema::column::ModuleEnrolment_module)
    {}
    fabrication::ReferValue enrolment;
    fabrication::ReferValue module;
};

// A plain copy of a template row, so that the run can go through the modules for each enrolment
// without asking the database again. In both identities 0 stands for null.
struct TemplateModule {
    std::int32_t module = 0;
    std::int32_t folder = 0;
    odbc::Integer hours{};
};

}  // namespace enrolmentgrid

// The lightbox and the page are held by reference, the template and the command are cleared in
// dealloc(). The progress may be null, in which case the run goes on without showing any.
AnalyseEnrolmentGridThread::AnalyseEnrolmentGridThread(AnalyseEnrolmentGridLightbox& lightbox, com::Progress* progress,
                                                       AnalyseEnrolmentGridPage& page, var::Identity* courseTemplate,
                                                       odbc::Command* command)
    : qv::Thread(&lightbox), _lightbox(lightbox), _page(page), _template(courseTemplate), _command(command)
{
    if (progress != nullptr)
        setProgress(progress);
}

void AnalyseEnrolmentGridThread::dealloc()
{
    _command.clear();
    _template.clear();
    qv::Thread::dealloc();
}

// Reads the template's modules once, selects the enrolments, and adds to each the modules it
// lacks, in a transaction of its own. A stop or a failure thus costs at most the enrolment in
// hand. Running it again is harmless to those already done, as their modules are then held.
std::int32_t AnalyseEnrolmentGridThread::run(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    std::vector<enrolmentgrid::TemplateModule> modules;
    {
        enrolmentgrid::TemplateModules q;
        q.addReferEquals(q.courseTemplate, _template->identity());
        q.selectOn(_command);
        fabrication::QueryClosing closing(q);
        while (q.fetch()) {
            enrolmentgrid::TemplateModule each;
            each.module = q.module.isNull() ? 0 : q.module.identity();
            each.folder = q.courseFolder.isNull() ? 0 : q.courseFolder.identity();
            // Taken over now, because the query's value changes with the next fetch.
            each.hours.assign(q.scheduledHours.storage());
            modules.push_back(std::move(each));
        }
    }
    // Exactly the enrolments the grid lists: the same rule chooses them.
    enrolmentgrid::Enrolments rows;
    _page.restrict({rows, rows.course, rows.intake, rows.deliveryLocation, rows.employer, rows.trainer, rows.status,
                    rows.vetInSchools, &rows.reportTo});
    // Serves the progress display alone. It is asked before the rows are selected, as both use the
    // same command.
    const std::int32_t total = rows.countOn(_command);
    // The module and variation hours depend on the report-to only: read once for each report-to
    // the rows name, not again for every enrolment.
    std::map<std::int32_t, std::vector<ModuleHourValues>> hoursByReportTo;
    try {
        // Declared before the transactions, whose rollback calls its records back.
        EnrolModule enrol;
        enrol.startTransaction();
        com::Progress* students = progress != nullptr
            ? progress->stepOfItems(com::String("Students..."), com::String("Student"), total)
            : nullptr;
        // The rows are read on _command while the additions go through enrol.command(). Keeping
        // them apart lets this select stay open while one enrolment after another is committed.
        rows.selectUsing(_command, &rows.byDate, nullptr, 0, 0);
        fabrication::QueryClosing closing(rows);
        while (rows.fetch()) {
            if (students != nullptr)
                students->nextItemNamed(rows.student.person.name.surnameFirst());
            com::Progress* adding = students != nullptr
                ? students->stepOfItems(com::String("Adding..."), com::String("Module"),
                                        static_cast<std::int32_t>(modules.size()))
                : nullptr;
            // One transaction an enrolment: leaving the loop body by an exception before the
            // commit destroys it uncommitted, which rolls this enrolment back.
            odbc::Transaction transaction(enrol.command());
            enrol.bindEnrolment(rows.identity());
            const std::int32_t reportTo = rows.reportTo.isNull() ? 0 : rows.reportTo.identity();
            auto known = hoursByReportTo.find(reportTo);
            // For 200 enrolments that name two report-tos, the hours are read twice for each
            // module and not 200 times.
            if (known == hoursByReportTo.end()) {
                std::vector<ModuleHourValues> read(modules.size());
                for (std::size_t at = 0; at < modules.size(); ++at)
                    loadModuleHours(*enrol.command(), modules[at].module, reportTo, read[at]);
                // Stored after all its modules have been read, so a failure halfway leaves no
                // incomplete entry in the map.
                known = hoursByReportTo.emplace(reportTo, std::move(read)).first;
            }
            // What the enrolment holds is read once, not asked again for every module.
            std::set<std::int32_t> held;
            {
                enrolmentgrid::HeldModules q;
                q.addReferEquals(q.enrolment, rows.identity());
                // Read within the enrolment's transaction, and closed at the end of this block
                // before the new rows are written.
                q.selectInTransaction(transaction);
                fabrication::QueryClosing heldClosing(q);
                while (q.fetch())
                    held.insert(q.module.isNull() ? 0 : q.module.identity());
            }
            for (std::size_t at = 0; at < modules.size(); ++at) {
                const enrolmentgrid::TemplateModule& each = modules[at];
                const ModuleHourValues& hours = known->second[at];
                // Advanced before the test for held modules, so that the count reaches the total
                // of the template's modules even when some are skipped.
                if (adding != nullptr)
                    adding->nextItem();
                // insert() tells whether the module was new. With 5 held and a template of 5, 8
                // and 8, the 5 is skipped, the first 8 is planned and the second one skipped, so a
                // module named twice in the template is added once.
                if (!held.insert(each.module).second)
                    continue;
                // Folder, module and hours are set on enrol first and plan() then records them as
                // one new row, so the folder has to be set for each module, even when it is 0, or
                // the one before would carry over.
                enrol.setFolder(each.folder);
                enrol.setModuleAndHours(each.module, each.hours, hours.moduleNominal, hours.moduleScheduled,
                                        hours.variationNominal, hours.variationScheduled);
                enrol.plan();
            }
            // The enrolment's new rows in one statement, not a round trip each.
            enrol.enrolPlanned(transaction);
            // From here the enrolment's additions stay, whatever happens to the later ones.
            transaction.commit();
        }
    } catch (const e::ThreadTerminated&) {
        // A stop: the enrolment in hand was rolled back, those before it keep their rows.
        _lightbox.stopped = true;
    }
    // Also reached after a stop, which the lightbox can tell by its stopped flag. Failures of
    // another kind are not caught above and reach threadDidFinish() as a trace.
    return 0;
}
