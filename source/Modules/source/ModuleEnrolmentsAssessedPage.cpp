#include "Modules/ModuleEnrolmentsAssessedPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "ModulesPickers.h"
#include "Shared/Documents.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/WrittenDocument.h"
#include "formats/RtfPrinter.h"
#include "io/comFileStream.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "spreadsheets/ExcelWriter.h"
#include "spreadsheets/excelSheet.h"
#include "values/comCalendar.h"
#include "values/comClock.h"
#include "values/varVariable.h"

namespace assessed {

constexpr fabrication::Comparison AtLeast = 2;
constexpr fabrication::Comparison AtMost = 4;

bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

bool outcomeIs(const fabrication::ClassificationValue& outcome, const char* code)
{
    if (outcome.isNull())
        return false;
    com::String text(outcome.storage().text());
    text.trimRight();
    return text == code;
}

}  // namespace assessed

// ---- The query ----------------------------------------------------------------------------------

ModuleEnrolmentsAssessedPage::Assessed::Enrolment::Enrolment(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::ModuleEnrolment_enrolment), course(*this, schema::column::Enrolment_course),
      employer(*this, schema::column::Enrolment_employer), reportTo(*this, schema::column::Enrolment_reportTo),
      student(*this, schema::column::Enrolment_student)
{}

ModuleEnrolmentsAssessedPage::Assessed::Funding::Funding(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::ModuleEnrolment_funding), type(*this, schema::column::Funding_type)
{}

ModuleEnrolmentsAssessedPage::Assessed::Mark::Mark(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::ModuleEnrolment_mark), name(*this, schema::column::Mark_name),
      outcome(*this, schema::column::Mark_outcome)
{}

ModuleEnrolmentsAssessedPage::Assessed::Assessed()
    : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      assessor(*this, schema::column::ModuleEnrolment_assessor),
      attendedHours(*this, schema::column::ModuleEnrolment_attendedHours),
      scheduledHours(*this, schema::column::ModuleEnrolment_scheduledHours),
      status(*this, schema::column::ModuleEnrolment_status), module(*this, schema::column::ModuleEnrolment_module),
      mark(*this), enrolment(*this), funding(*this),
      byEndDate(*this, com::String("{ModuleEnrolment.actualEndDate}"), com::Atom::intern("actualEndDate")),
      byEmployer(*this, com::String("{Employer}"), com::Atom::intern("Employer")),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")), _endDate(byEndDate, actualEndDate),
      _endNames(byEndDate, enrolment.student.person.name.family, enrolment.student.person.name.given,
                enrolment.student.person.name.middle),
      _endIdentifier(byEndDate, enrolment.student.identifier), _employerName(byEmployer, enrolment.employer.name),
      _employerEndDate(byEmployer, actualEndDate),
      _employerNames(byEmployer, enrolment.student.person.name.family, enrolment.student.person.name.given,
                     enrolment.student.person.name.middle),
      _employerIdentifier(byEmployer, enrolment.student.identifier),
      _identifier(byIdentifier, enrolment.student.identifier),
      _names(byName, enrolment.student.person.name.family, enrolment.student.person.name.given,
             enrolment.student.person.name.middle),
      _namesIdentifier(byName, enrolment.student.identifier)
{}

ModuleEnrolmentsAssessedPage::Assessed::~Assessed() = default;

std::int32_t ModuleEnrolmentsAssessedPage::hoursOf(Assessed& row)
{
    const framework::ModelOfChoiceItem* status = row.status.item();
    if (status == CHOICE(ModuleEnrolmentStatus, didNotStart))
        return 0;
    if (status == CHOICE(ModuleEnrolmentStatus, withdrawn))
        return row.attendedHours.isNull() ? 0 : row.attendedHours.storage().value();
    if (!row.mark.outcome.isNull() && assessed::outcomeIs(row.mark.outcome, "60"))
        return 0;
    return row.scheduledHours.isNull() ? 0 : row.scheduledHours.storage().value();
}

com::String ModuleEnrolmentsAssessedPage::markTextOf(Assessed& row)
{
    const framework::ModelOfChoiceItem* status = row.status.item();
    if (status == CHOICE(ModuleEnrolmentStatus, didNotStart) || status == CHOICE(ModuleEnrolmentStatus, withdrawn))
        return framework::localize(status->title());
    return row.mark.name.displayText();
}

// ---- The grid -----------------------------------------------------------------------------------

ModuleEnrolmentsAssessedPage::EnrolmentGrid::EnrolmentGrid(ModuleEnrolmentsAssessedPage& page, Assessed& query)
    : SimpleGridEntry(page, com::String("{ModuleEnrolment}"), query, fabrication::GridLinkRights::allLinks, 1, 0),
      _page(page), _assessed(query)
{
    addColumn(query.enrolment.employer);
    setColumnWrap(query.enrolment.employer, 20);
    addColumn(query.enrolment.student.identifier);
    addColumn(query.enrolment.student.person);
    setColumnWrap(query.enrolment.student.person, 20);
    addColumn(query.enrolment.course);
    setColumnWrap(query.enrolment.course, 40);
    addColumn(query.module);
    setColumnWrap(query.module, 40);
    addColumn(query.actualEndDate);
    addCustomColumn(hoursColumn);
    addCustomColumn(markColumn);
    setCustomColumnWrap(markColumn, 12);
    addColumn(query.assessor);
    setColumnWrap(query.assessor, 20);
    setShowRecordCount(true);
    applyColumns();
}

const fabrication::GridLinkRights& ModuleEnrolmentsAssessedPage::EnrolmentGrid::linkRights()
{
    _rights = entryLinkRights(CHOICE(Entry, moduleEnrolment));
    return _rights;
}

void ModuleEnrolmentsAssessedPage::EnrolmentGrid::loadSettings()
{
    showAssessor.setTicked(settingOr("showAssessor", false));
    showEmployer.setTicked(settingOr("showEmployer", false));
    applyColumns();
}

void ModuleEnrolmentsAssessedPage::EnrolmentGrid::applyColumns()
{
    setColumnVisible(_assessed.enrolment.employer, showEmployer.isTicked());
    setColumnVisible(_assessed.assessor, showAssessor.isTicked());
    setColumnVisible(_assessed.enrolment.course, !showAssessor.isTicked());
}

void ModuleEnrolmentsAssessedPage::EnrolmentGrid::viewRecord(var::Identity* identity)
{
    modules::startByName(*this, "ViewEnrolmentPage", identity != nullptr ? identity->identity() : 0);
}

std::int32_t ModuleEnrolmentsAssessedPage::EnrolmentGrid::rowIdentity() { return _assessed.enrolment.identity(); }

bool ModuleEnrolmentsAssessedPage::EnrolmentGrid::rowObject(com::Object*& out)
{
    out = var::Identity::create(_assessed.enrolment.student.identity());
    return true;
}

void ModuleEnrolmentsAssessedPage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                             const fabrication::GridLinkRights& rights, bool focused,
                                                             int selectionState)
{
    writeViewLink(writer, rights.view != 0, focused, selectionState, false);
    writer.link(entryLinkRights(CHOICE(Entry, student)).view != 0, com::String("View {Student}"));
    writer.linkAction().bind(this, &EnrolmentGrid::viewStudentClicked);
    writer.setLinkEnabled(focused && selectionState == 1);
    writeSortMenu(writer);
    writer.tick(com::String("Show {ModuleEnrolment.assessor}"), showAssessor);
    writer.tickAction().bind(this, &EnrolmentGrid::rememberedTicked);
    writer.tick(com::String("Show {Employer}"), showEmployer);
    writer.tickAction().bind(this, &EnrolmentGrid::rememberedTicked);
    // Read at the next export only.
    writer.tick(com::String("Export {FundingType}"), exportFundingType);
}

void ModuleEnrolmentsAssessedPage::EnrolmentGrid::rememberedTicked(qv::Tick*)
{
    setSetting("showAssessor", showAssessor.isTicked());
    setSetting("showEmployer", showEmployer.isTicked());
    applyColumns();
    _page.refresh();
}

void ModuleEnrolmentsAssessedPage::EnrolmentGrid::viewStudentClicked(qv::Link*) { modules::viewSelectedStudent(*this); }

void ModuleEnrolmentsAssessedPage::EnrolmentGrid::writeCustomHeader(fabrication::GridWriter& writer,
                                                                    const CustomColumn& key)
{
    if (&key == &hoursColumn)
        writer.writeText(com::String("Hours"));
    else
        writer.writeText(framework::localize(com::String("{ModuleEnrolment.mark}")));
}

void ModuleEnrolmentsAssessedPage::EnrolmentGrid::writeCustomCell(fabrication::GridWriter& writer,
                                                                  const CustomColumn& key)
{
    if (&key == &hoursColumn)
        writer.writeText(com::String::formatted("%d", static_cast<int>(hoursOf(_assessed))));
    else
        writer.writeText(markTextOf(_assessed));
}

// ---- The page -----------------------------------------------------------------------------------

ModuleEnrolmentsAssessedPage* ModuleEnrolmentsAssessedPage::create()
{
    return com::autorelease(new ModuleEnrolmentsAssessedPage());
}

void ModuleEnrolmentsAssessedPage::open(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

ModuleEnrolmentsAssessedPage::ModuleEnrolmentsAssessedPage()
    : EntryPage(com::String(Title)), datesTypeEntry(*this, search.datesType), datesFromEntry(*this, search.datesFrom),
      datesThruEntry(*this, search.datesThru), courseEntry(*this, search.course), employerEntry(*this, search.employer),
      reportToEntry(*this, search.reportTo), fundingTypeEntry(*this, search.fundingType),
      assessorEntry(*this, search.assessor), showWithdrawnEntry(*this, search.showWithdrawn), grid(*this, query)
{
    search.datesType.setItem(CHOICE(DatesType, lastMonth));
    com::Calendar from, thru;
    from.clear();
    thru.clear();
    periodDateRange(CHOICE(DatesType, lastMonth), from, thru);
    search.datesFrom.storage().setClock(com::Clock(from));
    search.datesThru.storage().setClock(com::Clock(thru));
    search.showWithdrawn.storage().setBoolean(false);
    prepareEntries();
    followReportTo();
}

void ModuleEnrolmentsAssessedPage::load()
{
    EntryPage::load();
    grid.loadSettings();
}

void ModuleEnrolmentsAssessedPage::followReportTo()
{
    const bool any = !reportToChosen();
    if (any && !search.fundingType.isNull()) {
        search.fundingType.setNull();
        fundingTypeEntry.refresh();
    }
    fundingTypeEntry.setEnabled(!any);
}

void ModuleEnrolmentsAssessedPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &assessorEntry) {
        searchClicked();
        return;
    }
    EntryPage::advanceFrom(after);
}

void ModuleEnrolmentsAssessedPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry == &datesTypeEntry) {
        com::Calendar from, thru;
        from.clear();
        thru.clear();
        periodDateRange(search.datesType.item(), from, thru);
        if (from.year != 0) {
            datesFromEntry.setDate(from);
            datesThruEntry.setDate(thru);
        }
    } else if (entry == &datesFromEntry || entry == &datesThruEntry) {
        datesTypeEntry.setChoice(CHOICE(DatesType, custom));
    } else if (entry == &reportToEntry) {
        followReportTo();
    }
}

qv::Page* ModuleEnrolmentsAssessedPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    qv::Page* picker = nullptr;
    if (entry == &courseEntry)
        picker = modules::pickerPage("SelectCoursePage", courseEntry, search.course, "Select {} for Analysis");
    else if (entry == &employerEntry)
        picker = modules::pickerPage("SelectEmployerPage", employerEntry, search.employer);
    else if (entry == &assessorEntry)
        picker = modules::pickerPage("SelectTrainerPage", assessorEntry, search.assessor);
    return picker != nullptr ? picker : EntryPage::pageFor(entry, action, argument);
}

bool ModuleEnrolmentsAssessedPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &courseEntry || entry == &employerEntry || entry == &reportToEntry || entry == &fundingTypeEntry ||
        entry == &assessorEntry)
        return true;
    return entry->allowsNull();
}

void ModuleEnrolmentsAssessedPage::applyCriteria()
{
    query.Where::clear();
    if (withdrawnShown()) {
        query.Where::open(false);
        query.addChoiceEquals(query.status, CHOICE(ModuleEnrolmentStatus, assessed));
        query.addChoiceEquals(query.status, CHOICE(ModuleEnrolmentStatus, withdrawn));
        query.addChoiceEquals(query.status, CHOICE(ModuleEnrolmentStatus, didNotStart));
        query.Where::close();
    } else {
        query.addChoiceEquals(query.status, CHOICE(ModuleEnrolmentStatus, assessed));
    }
    // No end date is never within the period: the comparisons leave nulls out.
    query.addNotNull(query.actualEndDate);
    if (!search.datesFrom.isNull())
        query.addDateCompare(query.actualEndDate, assessed::AtLeast, search.datesFrom.storage().clock());
    if (!search.datesThru.isNull())
        query.addDateCompare(query.actualEndDate, assessed::AtMost, search.datesThru.storage().clock());
    if (assessed::chosen(search.course))
        query.addReferEquals(query.enrolment.course, search.course.identity());
    if (assessed::chosen(search.employer))
        query.addReferEquals(query.enrolment.employer, search.employer.identity());
    if (reportToChosen()) {
        query.addReferEquals(query.enrolment.reportTo, search.reportTo.identity());
        if (assessed::chosen(search.fundingType))
            query.addReferEquals(query.funding.type, search.fundingType.identity());
    }
    if (assessed::chosen(search.assessor))
        query.addReferEquals(query.assessor, search.assessor.identity());
}

void ModuleEnrolmentsAssessedPage::writeBody(fabrication::SectWriter& writer)
{
    {
        fabrication::FormWriter form(writer, false);
        form.writeFieldLabel(com::String("Assessed"), true);
        form.makeDocument(datesTypeEntry);
        form.writeText(com::String(" "));
        form.makeDocument(datesFromEntry);
        form.writeText(com::String(" "));
        form.makeDocument(datesThruEntry);
        form.writeEntry(courseEntry);
        form.writeEntry(employerEntry);
        form.writeEntry(reportToEntry);
        form.writeEntry(fundingTypeEntry);
        form.writeEntry(assessorEntry);
        form.writeEntry(showWithdrawnEntry);
    }
    applyCriteria();
    writer.writeGridEntry(grid);
}

void ModuleEnrolmentsAssessedPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(false, com::String("Search"));
    writer.linkAction().bind(this, &ModuleEnrolmentsAssessedPage::searchClicked);
    writer.link(false, com::String("Print"));
    writer.linkAction().bind(this, &ModuleEnrolmentsAssessedPage::printClicked);
    writer.link(false, com::String("Export to Excel"));
    writer.linkAction().bind(this, &ModuleEnrolmentsAssessedPage::exportClicked);
}

void ModuleEnrolmentsAssessedPage::searchClicked(qv::Link*)
{
    if (!check())
        return;
    refresh();
}

void ModuleEnrolmentsAssessedPage::printClicked(qv::Link*)
{
    shared::openChecked(*this, [this](file::Path& written) { writePrint(written); });
}

void ModuleEnrolmentsAssessedPage::exportClicked(qv::Link*)
{
    shared::openChecked(*this, [this](file::Path& written) { writeWorkbook(written); });
}

void ModuleEnrolmentsAssessedPage::writeWorkbook(file::Path& written)
{
    com::AutoreleaseScope scope;
    const com::String title = framework::localize(com::String(Title));
    const bool fundingColumn = grid.exportFundingType.isTicked();
    Application::singleton()->temporaryFilePath(written, com::String::formatted("%s.xls", title.cString()));

    excel::ExcelWriter writer;
    writer.beginBook();
    writer.addSheet(excel::Sheet::fittingName(writer.book(), title));
    writer.nextTitleRow();
    writer.writeString(title);
    auto label = [&](const com::String& text) {
        writer.newRow();
        writer.writeHeadingRight(text);
    };
    label(com::String("Assessed:"));
    writer.writeClock(search.datesFrom.storage().clock());
    writer.writeClock(search.datesThru.storage().clock());
    if (withdrawnShown()) {
        label(com::String("Show Withdrawn enrolments?:"));
        writer.writeString(com::String("Yes"));
    }
    if (assessed::chosen(search.course)) {
        label(framework::localize(com::String("{Course}:")));
        writer.writeString(search.course.identifier.displayText());
        writer.writeString(search.course.name.displayText());
    }
    if (assessed::chosen(search.employer)) {
        label(framework::localize(com::String("{Employer}:")));
        writer.writeString(search.employer.name.displayText());
    }
    if (reportToChosen()) {
        label(framework::localize(com::String("{ReportTo}:")));
        writer.writeString(com::String(search.reportTo.state.get().title()));
    }
    if (assessed::chosen(search.fundingType)) {
        label(framework::localize(com::String("{FundingType}:")));
        writer.writeString(search.fundingType.name.displayText());
    }
    if (assessed::chosen(search.assessor)) {
        label(framework::localize(com::String("{ModuleEnrolment.assessor}:")));
        writer.writeString(search.assessor.person.name.surnameFirst());
    }
    label(com::String("Printed:"));
    com::Calendar today;
    today.setToday();
    writer.writeCalendar(today);
    writer.newRow();
    writer.nextHeadingRow();
    const struct {
        bool shown;
        const char* text;
        int width;
    } headings[] = {{true, "Identifier", 10},
                    {true, "Surname", 10},
                    {true, "Given Names", 10},
                    {true, "Course Code", 10},
                    {true, "Course Name", 20},
                    {true, "Module Code", 16},
                    {true, "Module Name", 20},
                    {true, "Date", 10},
                    {true, "Hours", 10},
                    {true, "Mark", 16},
                    {true, "Assessor", 20},
                    {true, "Employer", 20},
                    {fundingColumn, "Funding Type", 20}};
    for (const auto& each : headings)
        if (each.shown) {
            writer.writeHeading(com::String(each.text));
            writer.setColumnWidth(each.width);
        }

    auto cell = [&](const com::String& content) {
        if (content.isEmpty())
            writer.skipCell();
        else
            writer.writeString(content);
    };
    const std::int32_t headingRow = writer.rowIndex();
    applyCriteria();
    query.selectSorted(&query.byEndDate);
    try {
        while (query.fetch()) {
            com::AutoreleaseScope row;
            if (writer.sheetIsFull())
                throw excel::ExcelWriter::sheetFullFailure("list", headingRow);
            writer.newRow();
            StudentRefer& student = query.enrolment.student;
            cell(student.identifier.displayText());
            cell(student.person.name.family.displayText());
            cell(student.person.name.givenNames());
            cell(query.enrolment.course.identifier.displayText());
            cell(query.enrolment.course.name.displayText());
            cell(query.module.identifier.displayText());
            cell(query.module.name.displayText());
            writer.writeClock(query.actualEndDate.storage().clock());
            writer.writeInteger(hoursOf(query));
            cell(markTextOf(query));
            cell(query.assessor.isNull() ? com::String() : query.assessor.person.name.surnameFirst());
            cell(query.enrolment.employer.name.displayText());
            if (fundingColumn)
                cell(query.funding.type.name.displayText());
        }
    } catch (...) {
        query.close();
        throw;
    }
    query.close();
    writer.saveAs(written);
}

void ModuleEnrolmentsAssessedPage::writePrint(file::Path& written)
{
    com::AutoreleaseScope scope;
    const com::String title = framework::localize(com::String(Title));
    shared::LandscapeRtf document(com::String::formatted("%s.rtf", title.cString()));
    rtf::RtfPrinter* printer = document.printer;
    printer->beginParagraphWithSize(40);
    printer->writeRawText("\\qc\\b ");
    printer->writeData(title);
    printer->endParagraph();

    printer->beginDefaultParagraph();
    printer->writeRawText("\\qc{\\b Assessed:}");
    printer->writeData(com::String::formatted(" %s", search.datesFrom.displayText().cString()));
    printer->writeData(com::String::formatted(" thru %s", search.datesThru.displayText().cString()));
    printer->endParagraph();
    auto line = [&](const char* label, const com::String& text) {
        printer->beginDefaultParagraph();
        printer->writeRawFormatDirect("\\qc{\\b %s} ", label);
        printer->writeData(text);
        printer->endParagraph();
    };
    if (withdrawnShown())
        line("Show Withdrawn enrolments?:", com::String("Yes"));
    if (assessed::chosen(search.course)) {
        printer->beginDefaultParagraph();
        printer->writeRawText("\\qc{\\b Course: ");
        printer->writeData(search.course.identifier.displayText());
        printer->writeRawText("} ");
        printer->writeData(search.course.name.displayText());
        printer->endParagraph();
    }
    if (assessed::chosen(search.employer))
        line("Employer:", search.employer.name.displayText());
    if (reportToChosen())
        line("Report To:", com::String(search.reportTo.state.get().title()));
    if (assessed::chosen(search.fundingType))
        line("Funding Type:", search.fundingType.name.displayText());
    if (assessed::chosen(search.assessor))
        line("Assessor:", search.assessor.person.name.surnameFirst());
    com::Calendar today;
    today.setToday();
    printer->beginDefaultParagraph();
    printer->writeRawText("\\qc ");
    printer->writeFormat("Printed on %s", today.relativeDateText(false));
    printer->endParagraph();
    printer->beginDefaultParagraph();
    printer->endParagraph();

    printer->resetColumns();
    printer->setTopBorder(1);
    printer->setLeftBorder(1);
    for (int millimetres : {30, 77, 40, 40, 30, 60})
        printer->addColumn(millimetres, 1000, 1);
    printer->beginHeaderRow(1, false);
    printer->writeRawText("\\b ");
    for (const char* heading : {"Identifier", "Student", "Course", "Module", "Date", "Mark"})
        printer->dataCell(com::String(heading));
    printer->endRow();
    printer->setColumnsShading(0);

    applyCriteria();
    query.selectSorted(&query.byEndDate);
    try {
        while (query.fetch()) {
            com::AutoreleaseScope row;
            printer->beginRow(1, false);
            printer->dataCell(query.enrolment.student.identifier.displayText());
            printer->dataCell(query.enrolment.student.person.name.surnameFirst());
            printer->dataCell(query.enrolment.course.identifier.displayText());
            printer->dataCell(query.module.identifier.displayText());
            printer->dataCell(query.actualEndDate.displayText());
            printer->dataCell(query.mark.name.displayText());
            printer->endRow();
        }
    } catch (...) {
        query.close();
        throw;
    }
    query.close();
    document.end(written);
}
