#include "Home/ManageEnrolmentsByFundingPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/WrittenDocument.h"
#include "formats/RtfPrinter.h"
#include "io/comFileStream.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "spreadsheets/ExcelWriter.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvTick.h"
#include "values/comCalendar.h"
#include "values/varVariable.h"

namespace {

using fabrication::Comparison;
constexpr Comparison AtLeast = 2;
constexpr Comparison AtMost = 4;

PermissionEntry entryRights(framework::ModelOfChoiceItem* item)
{
    PermissionTables& tables = Application::singleton()->permissions();
    const PermissionEntry* found = nullptr;
    return item != nullptr && tables.entryPermissionFind(found, item) ? *found : tables.defaultEntryPermission();
}

// The date as the documents write it, "dd/mm/yyyy".
com::String dateText(const fabrication::DateValue& value) { return value.storage().toText(); }

void calendarOf(const fabrication::DateValue& value, com::Calendar& calendar)
{
    calendar.clear();
    value.storage().toCalendar(calendar);
}

// Text of the user's or of stored rows, escaped, with no run read as markup: the printer's
// escaping takes "~b" and "~n" for bold on and off, so a tilde always ends the run it is in.
void writeTyped(rtf::RtfPrinter& printer, const com::String& text)
{
    const char* characters = text.cString();
    const int length = text.length();
    int start = 0;
    for (int i = 0; i < length; ++i)
        if (characters[i] == '~') {
            printer.writeText(characters + start, i + 1 - start);
            start = i + 1;
        }
    if (length > start)
        printer.writeText(characters + start, length - start);
}

// A cell of such text: the cell's group opened first, as the printer's own cells do.
void typedCell(rtf::RtfPrinter& printer, const com::String& text)
{
    printer.writeRawString(com::String(""));
    writeTyped(printer, text);
    printer.endCell();
}

const char* yesNo(const fabrication::BooleanValue& value) { return value.storage().value() != 0 ? "Yes" : "No"; }

}  // namespace

// ---- References -----------------------------------------------------------------------------

ManageEnrolmentsByFundingPage::FundingWithType::TypeWithName::TypeWithName(fabrication::ValueContainer& container,
                                                                           framework::ModelOfTableRefer* column)
    : ReferValue(container, column), name(*this, schema::column::FundingType_name)
{}

ManageEnrolmentsByFundingPage::FundingWithType::FundingWithType(fabrication::ValueContainer& container,
                                                                framework::ModelOfTableRefer* column)
    : ReferValue(container, column), type(*this, schema::column::Funding_type)
{}

ManageEnrolmentsByFundingPage::MarkWithSuccess::MarkWithSuccess(fabrication::ValueContainer& container,
                                                                framework::ModelOfTableRefer* column)
    : ReferValue(container, column), isSuccess(*this, schema::column::Mark_isSuccess)
{}

ManageEnrolmentsByFundingPage::Modules::Modules(fabrication::ValueContainer& enrolments)
    : SubQuery(enrolments, schema::column::ModuleEnrolment_enrolment),
      actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      funding(*this, schema::column::ModuleEnrolment_funding), mark(*this, schema::column::ModuleEnrolment_mark),
      status(*this, schema::column::ModuleEnrolment_status)
{}

// ---- The query ------------------------------------------------------------------------------

ManageEnrolmentsByFundingPage::Enrolments::Enrolments()
    : Query(schema::table::Enrolment), commencementDate(*this, schema::column::Enrolment_commencementDate),
      completionDate(*this, schema::column::Enrolment_completionDate),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      proposedCommencementDate(*this, schema::column::Enrolment_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::Enrolment_proposedCompletionDate),
      course(*this, schema::column::Enrolment_course), defaultFunding(*this, schema::column::Enrolment_defaultFunding),
      employer(*this, schema::column::Enrolment_employer), reportTo(*this, schema::column::Enrolment_reportTo),
      status(*this, schema::column::Enrolment_status), vetInSchools(*this, schema::column::Enrolment_vetInSchools),
      student(*this, schema::column::Enrolment_student), fundedModules(*this),
      fundedModulesCount(fundedModules, fundedModules.status), fundedSuccesses(*this),
      fundedSuccessesCount(fundedSuccesses, fundedSuccesses.status), otherModules(*this),
      otherModulesCount(otherModules, otherModules.status), otherSuccesses(*this),
      otherSuccessesCount(otherSuccesses, otherSuccesses.status), totalSuccesses(*this),
      totalSuccessesCount(totalSuccesses, totalSuccesses.status),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      byCommencement(*this, com::String("{Enrolment.commencementDate}"), com::Atom::intern("commencementDate")),
      byCompletion(*this, com::String("{Enrolment.completionDate}"), com::Atom::intern("completionDate")),
      _identifierTerm(byIdentifier, student.identifier), _identifierCommencement(byIdentifier, commencementDate),
      _nameTerm(byName, student.person.name.family, student.person.name.given, student.person.name.middle),
      _nameIdentifier(byName, student.identifier), _nameCommencement(byName, commencementDate),
      _commencementTerm(byCommencement, commencementDate, proposedCommencementDate, enrolmentDate),
      _commencementName(byCommencement, student.person.name.family, student.person.name.given,
                        student.person.name.middle),
      _commencementIdentifier(byCommencement, student.identifier), _completionTerm(byCompletion, completionDate),
      _completionName(byCompletion, student.person.name.family, student.person.name.given, student.person.name.middle),
      _completionIdentifier(byCompletion, student.identifier)
{}

// ---- The grid -------------------------------------------------------------------------------

ManageEnrolmentsByFundingPage::EnrolmentGrid::EnrolmentGrid(ManageEnrolmentsByFundingPage& page, Enrolments& query)
    : SimpleGridEntry(page, com::String("{Enrolment}"), query,
                      gridLinkRights(entryRights(schema::item::Entry_enrolment)), 1, 0),
      _page(page), _enrolments(query)
{
    addColumn(query.employer);
    setColumnWrap(query.employer, 20);
    addColumn(query.student.identifier);
    addColumn(query.student.person.name);
    addColumn(query.status);
    setColumnWrap(query.status, 10);
    addCustomColumn(start);
    addCustomColumn(end);
    addColumn(query.course);
    setColumnWrap(query.course, 40);
    addCustomColumnAligned(fundedModules, 2);
    addCustomColumnAligned(fundedSuccesses, 2);
    addCustomColumnAligned(otherModules, 2);
    addCustomColumnAligned(otherSuccesses, 2);
    addCustomColumnAligned(totalSuccesses, 2);
    setShowRecordCount(true);
    showOtherFunding.setTicked(true);
    applyVisibility();
}

void ManageEnrolmentsByFundingPage::EnrolmentGrid::loadSettings()
{
    exportVetInSchools.setTicked(settingOr(ExportVetInSchools, false));
    showEmployer.setTicked(settingOr(ShowEmployer, false));
    showOtherFunding.setTicked(settingOr(ShowOtherFunding, true));
    showTotal.setTicked(settingOr(ShowTotal, false));
    applyVisibility();
}

void ManageEnrolmentsByFundingPage::EnrolmentGrid::applyVisibility()
{
    setColumnVisible(_enrolments.employer, showEmployer.isTicked());
    setCustomColumnVisible(otherModules, showOtherFunding.isTicked());
    setCustomColumnVisible(otherSuccesses, showOtherFunding.isTicked());
    setCustomColumnVisible(totalSuccesses, showTotal.isTicked());
}

void ManageEnrolmentsByFundingPage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                              const fabrication::GridLinkRights& rights, bool focused,
                                                              int selectionState)
{
    writeAddLink(writer, rights.add != 0, true);
    writeViewLink(writer, rights.view != 0, focused, selectionState, true);
    writer.writeLink(entryRights(schema::item::Entry_student).view != 0, true, true, com::String("View {Student}"));
    writer.linkAction().bind(this, &EnrolmentGrid::viewStudent);
    writer.setLinkEnabled(hasSelection());
    writeSortMenu(writer);
    const struct {
        const char* caption;
        qv::TickValue* value;
    } ticks[] = {{"Show {Employer}", &showEmployer},
                 {"Show Other Funding", &showOtherFunding},
                 {"Show Total", &showTotal},
                 {"Export {Enrolment.vetInSchools}", &exportVetInSchools}};
    for (const auto& tick : ticks) {
        writer.tick(com::String(tick.caption), *tick.value);
        writer.tickAction().bind(this, &EnrolmentGrid::tickChanged);
    }
}

void ManageEnrolmentsByFundingPage::EnrolmentGrid::tickChanged(qv::Tick* tick)
{
    const struct {
        const char* name;
        qv::TickValue* value;
        bool shown;
    } settings[] = {{ShowEmployer, &showEmployer, true},
                    {ShowOtherFunding, &showOtherFunding, true},
                    {ShowTotal, &showTotal, true},
                    {ExportVetInSchools, &exportVetInSchools, false}};
    for (const auto& setting : settings) {
        if (tick == nullptr || tick->value().value() != setting.value->value())
            continue;
        setSetting(setting.name, setting.value->isTicked());
        // A tick is kept at once, not only when the page is left.
        _page.storeSettings();
        if (setting.shown) {
            applyVisibility();
            _page.refresh();
        }
        return;
    }
}

void ManageEnrolmentsByFundingPage::EnrolmentGrid::addRecord(var::Identity*)
{
    startProcess(PageFactories::makeProcess("AddEnrolmentProcess"));
}

void ManageEnrolmentsByFundingPage::EnrolmentGrid::viewRecord(var::Identity* identity)
{
    if (identity == nullptr || identity->identity() == 0)
        return;
    PageArguments arguments;
    arguments.number = identity->identity();
    startPage(PageFactories::makePage("ViewEnrolmentPage", arguments));
}

bool ManageEnrolmentsByFundingPage::EnrolmentGrid::rowObject(com::Object*& out)
{
    out = var::Identity::create(_enrolments.student.identity());
    return true;
}

void ManageEnrolmentsByFundingPage::EnrolmentGrid::viewStudent(qv::Link*)
{
    com::Object* object = nullptr;
    if (!selectedObject(object))
        return;
    auto* student = dynamic_cast<var::Identity*>(object);
    if (student == nullptr || student->identity() == 0)
        return;
    PageArguments arguments;
    arguments.number = student->identity();
    startPage(PageFactories::makePage("ViewStudentPage", arguments));
}

void ManageEnrolmentsByFundingPage::EnrolmentGrid::writeCustomHeader(fabrication::GridWriter& writer,
                                                                     const CustomColumn& key)
{
    auto twoLines = [&](const char* first, const char* second) {
        writer.writeText(com::String(first));
        writer.breakLine();
        writer.writeText(com::String(second));
    };
    if (&key == &start)
        writer.writeValueTitle(_enrolments.commencementDate);
    else if (&key == &end)
        writer.writeValueTitle(_enrolments.completionDate);
    else if (&key == &fundedModules)
        twoLines("Module(s)", "Funded");
    else if (&key == &fundedSuccesses)
        twoLines("Success", "Funded");
    else if (&key == &otherModules)
        twoLines("Module(s)", "Other");
    else if (&key == &otherSuccesses)
        twoLines("Success", "Other");
    else if (&key == &totalSuccesses)
        twoLines("Success", "Total");
}

void ManageEnrolmentsByFundingPage::EnrolmentGrid::writeCustomCell(fabrication::GridWriter& writer,
                                                                   const CustomColumn& key)
{
    if (&key == &start)
        writer.writeText(_page.startText());
    else if (&key == &end)
        writer.writeText(_page.endText());
    else if (&key == &fundedModules)
        writer.writeValue(_enrolments.fundedModulesCount);
    else if (&key == &fundedSuccesses)
        writer.writeValue(_enrolments.fundedSuccessesCount);
    else if (&key == &otherModules)
        writer.writeValue(_enrolments.otherModulesCount);
    else if (&key == &otherSuccesses)
        writer.writeValue(_enrolments.otherSuccessesCount);
    else if (&key == &totalSuccesses)
        writer.writeValue(_enrolments.totalSuccessesCount);
}

// ---- The page -------------------------------------------------------------------------------

ManageEnrolmentsByFundingPage* ManageEnrolmentsByFundingPage::create()
{
    return com::autorelease(new ManageEnrolmentsByFundingPage());
}

void ManageEnrolmentsByFundingPage::registerFactory()
{
    PageFactories::addPage(FactoryName, [](const PageArguments&) -> qv::Page* { return create(); });
}

ManageEnrolmentsByFundingPage::ManageEnrolmentsByFundingPage()
    : EntryPage(com::String("{Enrolment|s} by {Funding}")),
      reportToEntry(*this, searchRecord.reportTo, searchRecord.reportTo.state),
      fundingTypeEntry(*this, searchRecord.fundingType, searchRecord.fundingType.name),
      vetInSchoolsEntry(*this, searchRecord.vetInSchools),
      courseEntry(*this, searchRecord.course, searchRecord.course.identifier, searchRecord.course.name),
      datesFromEntry(*this, searchRecord.datesFrom), datesThruEntry(*this, searchRecord.datesThru),
      grid(*this, enrolments)
{}

void ManageEnrolmentsByFundingPage::advanceFrom(fabrication::Entry* after)
{
    // The criteria that narrow the list most run the search at once.
    if (after == &courseEntry || after == &reportToEntry || after == &fundingTypeEntry || after == &datesThruEntry) {
        refresh();
        return;
    }
    EntryPage::advanceFrom(after);
}

void ManageEnrolmentsByFundingPage::load() { grid.loadSettings(); }

bool ManageEnrolmentsByFundingPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &datesFromEntry || entry == &datesThruEntry)
        return true;
    return entry->allowsNull();
}

qv::Page* ManageEnrolmentsByFundingPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // The selection pages of courses and funding types are other modules' (found by name); without
    // one registered, the entries search as the user types.
    const char* name = entry == &courseEntry ? "SelectCoursePage"
        : entry == &fundingTypeEntry         ? "SelectFundingTypePage"
                                             : nullptr;
    if (name == nullptr || !PageFactories::has(name))
        return EntryPage::pageFor(entry, action, argument);
    PageArguments arguments;
    if (entry == &fundingTypeEntry) {
        arguments.number = searchRecord.reportTo.identity();
    } else {
        // The course picker puts its choice into the entry's answer, which the entry reads back.
        arguments.object = courseEntry.selectionAnswer();
        arguments.text = courseEntry.text().text();
    }
    return PageFactories::makePage(name, arguments);
}

void ManageEnrolmentsByFundingPage::writeBody(fabrication::SectWriter& writer)
{
    {
        fabrication::FormWriter form(writer, false);
        form.writeEntry(reportToEntry);
        form.writeEntry(fundingTypeEntry);
        if (Policy::global().get(Policy::vetInSchools))
            form.writeEntry(vetInSchoolsEntry);
        form.writeEntry(courseEntry);
        // Both period dates may stay empty (allowsNull), so neither carries the mandatory mark.
        form.writeEntryAs(datesFromEntry, true);
        form.writeInlineEntry(datesThruEntry);
    }
    if (_awaitingSearch && (searchRecord.reportTo.identity() == 0 || !fundingTypeChosen())) {
        writer.endParagraph();
        writer.writeText(com::String(AwaitingSearch));
        return;
    }
    setRules();
    writer.writeGridEntry(grid);
}

void ManageEnrolmentsByFundingPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(false, com::String("Search"));
    writer.linkAction().bind(this, &ManageEnrolmentsByFundingPage::searchClicked);
    writer.link(false, com::String("Print"));
    writer.linkAction().bind(this, &ManageEnrolmentsByFundingPage::printClicked);
    writer.link(false, com::String("Export to Excel"));
    writer.linkAction().bind(this, &ManageEnrolmentsByFundingPage::exportClicked);
}

void ManageEnrolmentsByFundingPage::search()
{
    // A date typed that is no day (32/13/2020) or an entry left empty that must not be stops the
    // search with the entry's own message, the entry focused: no list from half the criteria.
    if (!check())
        return;
    _awaitingSearch = false;
    refresh();
}

void ManageEnrolmentsByFundingPage::printClicked(qv::Link*)
{
    file::Path written;
    try {
        print(written);
    } catch (const fabrication::DocumentNotOpened& failure) {
        pushPageOnFore(fabrication::DocumentNotOpenedPage::create(failure));
    }
}

void ManageEnrolmentsByFundingPage::exportClicked(qv::Link*)
{
    file::Path written;
    try {
        exportToExcel(written);
    } catch (const fabrication::DocumentNotOpened& failure) {
        pushPageOnFore(fabrication::DocumentNotOpenedPage::create(failure));
    }
}

void ManageEnrolmentsByFundingPage::setRules()
{
    using fabrication::DateValue;
    const std::int32_t type = searchRecord.fundingType.identity();
    const bool from = !searchRecord.datesFrom.isNull();
    const bool thru = !searchRecord.datesThru.isNull();
    const com::Clock fromDay = searchRecord.datesFrom.storage().clock();
    const com::Clock thruDay = searchRecord.datesThru.storage().clock();

    auto success = [&](Modules& modules, bool inPeriod) {
        modules.addBooleanEquals(modules.mark.isSuccess, true);
        modules.addChoiceEquals(modules.status, schema::item::ModuleEnrolmentStatus_assessed);
        if (inPeriod && from)
            modules.addDateCompare(modules.actualEndDate, AtLeast, fromDay);
        if (inPeriod && thru)
            modules.addDateCompare(modules.actualEndDate, AtMost, thruDay);
    };
    // Other funding is any other type; with no type chosen, a funding without one (or none).
    auto other = [&](Modules& modules) {
        if (type != 0)
            modules.addReferNotEquals(modules.funding.type, type);
        else
            modules.addNull(modules.funding.type);
    };

    for (Modules* modules : {&enrolments.fundedModules, &enrolments.fundedSuccesses, &enrolments.otherModules,
                             &enrolments.otherSuccesses, &enrolments.totalSuccesses})
        modules->Where::clear();
    if (type != 0) {
        enrolments.fundedModules.addReferEquals(enrolments.fundedModules.funding.type, type);
        enrolments.fundedSuccesses.addReferEquals(enrolments.fundedSuccesses.funding.type, type);
    }
    success(enrolments.fundedSuccesses, true);
    other(enrolments.otherModules);
    other(enrolments.otherSuccesses);
    success(enrolments.otherSuccesses, true);
    success(enrolments.totalSuccesses, false);

    enrolments.Where::clear();
    if (searchRecord.reportTo.identity() != 0)
        enrolments.addReferEquals(enrolments.reportTo, searchRecord.reportTo.identity());
    if (type != 0)
        enrolments.addExistsFieldEqualsRef(schema::column::Funding_enrolment, schema::column::Funding_type,
                                           searchRecord.fundingType);
    courseEntry.fillReferValue(enrolments, enrolments.course);
    if (!searchRecord.vetInSchools.isNull())
        enrolments.addBooleanEquals(enrolments.vetInSchools, searchRecord.vetInSchools.storage().value() != 0);

    if (!from && !thru) {
        enrolments.addChoiceNotEquals(enrolments.status, schema::item::EnrolmentStatus_didNotStart);
        return;
    }
    // Active in the period: enrolled by its end, or started by its end and not finished before
    // its start. (The brackets are the Where's: Query::close would end a selection.)
    enrolments.Where::open(false);
    enrolments.Where::open(true);
    enrolments.addChoiceEquals(enrolments.status, schema::item::EnrolmentStatus_enrolled);
    if (thru)
        enrolments.addDateCompare(enrolments.enrolmentDate, AtMost, thruDay);
    enrolments.Where::close();
    enrolments.Where::open(true);
    enrolments.addChoiceNotIn2(enrolments.status, schema::item::EnrolmentStatus_didNotStart,
                               schema::item::EnrolmentStatus_enrolled);
    if (from) {
        enrolments.Where::open(false);
        enrolments.addNull(enrolments.completionDate);
        enrolments.addDateCompare(enrolments.completionDate, AtLeast, fromDay);
        enrolments.Where::close();
    }
    if (thru)
        enrolments.addDateCompare(enrolments.commencementDate, AtMost, thruDay);
    enrolments.Where::close();
    enrolments.Where::close();
}

com::String ManageEnrolmentsByFundingPage::startText() const
{
    if (!enrolments.commencementDate.isNull())
        return dateText(enrolments.commencementDate);
    if (!enrolments.proposedCommencementDate.isNull())
        return com::String::formatted("%s ?", dateText(enrolments.proposedCommencementDate).cString());
    return com::String::formatted("%s !", dateText(enrolments.enrolmentDate).cString());
}

com::String ManageEnrolmentsByFundingPage::endText() const
{
    if (!enrolments.completionDate.isNull())
        return dateText(enrolments.completionDate);
    if (!enrolments.proposedCompletionDate.isNull())
        return com::String::formatted("%s ?", dateText(enrolments.proposedCompletionDate).cString());
    return com::String("");
}

// ---- Print ----------------------------------------------------------------------------------

void ManageEnrolmentsByFundingPage::writeRtfCriteria(rtf::RtfPrinter& printer)
{
    if (courseChosen()) {
        printer.writeRawText("{\\b ");
        writeTyped(printer, searchRecord.course.identifier.displayText());
        printer.writeRawText("} ");
        writeTyped(printer, searchRecord.course.name.displayText());
        printer.endParagraph();
    } else if (!courseEntry.text().isEmpty()) {
        printer.writeRawText("{\\b Course:} ");
        writeTyped(printer, courseEntry.text());
        printer.endParagraph();
    }
    if (searchRecord.reportTo.identity() != 0) {
        printer.writeRawText("{\\b Report To:} ");
        printer.writeCText(searchRecord.reportTo.state.get().title());
        printer.endParagraph();
    }
    if (fundingTypeChosen()) {
        printer.writeRawText("{\\b Funding Type:} ");
        writeTyped(printer, searchRecord.fundingType.name.displayText());
        printer.endParagraph();
    }
    if (!searchRecord.vetInSchools.isNull()) {
        printer.writeRawText("{\\b VET in Schools:} ");
        printer.writeCText(yesNo(searchRecord.vetInSchools));
        printer.endParagraph();
    }
    if (!searchRecord.datesFrom.isNull() || !searchRecord.datesThru.isNull()) {
        printer.writeRawText("Active");
        if (!searchRecord.datesFrom.isNull()) {
            printer.writeRawText(" {\\b from:} ");
            printer.writeString(dateText(searchRecord.datesFrom));
        }
        if (!searchRecord.datesThru.isNull()) {
            printer.writeRawText(" {\\b thru:} ");
            printer.writeString(dateText(searchRecord.datesThru));
        }
        printer.endParagraph();
    }
    com::Calendar today;
    today.setToday();
    printer.writeFormat("Printed on %s", today.relativeDateText(false));
    printer.endParagraph();
}

void ManageEnrolmentsByFundingPage::print(file::Path& written)
{
    com::AutoreleaseScope scope;
    com::FileStream* stream =
        Application::singleton()->createTemporaryFile(written, com::String::formatted("%s.rtf", DocumentName));
    if (stream == nullptr) {
        e::Failure failure{com::String("Cannot make a temporary file")};
        failure.add(" - File: %s.rtf", DocumentName);
        throw failure;
    }
    rtf::RtfStyle style;
    style.page = rtf::RtfStyle::A4Landscape;
    rtf::RtfPrinter* printer = rtf::RtfPrinter::create(stream, style);
    printer->beginDocument();
    printer->beginParagraphWithSize(40);
    printer->writeRawText("\\qc\\b ");
    printer->writeCText(DocumentName);
    printer->endParagraph();
    printer->beginDefaultParagraph();
    printer->writeRawText("\\qc ");
    writeRtfCriteria(*printer);
    printer->beginDefaultParagraph();
    printer->endParagraph();

    printer->resetColumns();
    printer->setTopBorder(1);
    printer->setLeftBorder(1);
    for (int width : {30, 55, 30, 30, 30, 102, 30, 30, 30, 30})
        printer->addColumn(width, 1000, 1);
    printer->beginHeaderRow(3, false);
    // The space ends the control word, whatever the first cell begins with.
    printer->writeRawText("\\b ");
    for (const char* heading : {"Identifier", "Student", "State", "Comm.", "Comp.", "Course", "# Fund",
                                "# Success Fund", "# Other", "# Success Other"})
        printer->cell(com::String(heading));
    printer->endRow();
    printer->setColumnsShading(0);

    setRules();
    int rows = 0;
    enrolments.selectSorted(&enrolments.byIdentifier);
    while (enrolments.fetch()) {
        ++rows;
        printer->beginRow(1, false);
        typedCell(*printer, enrolments.student.identifier.displayText());
        typedCell(*printer, enrolments.student.person.name.surnameFirst());
        typedCell(*printer, enrolments.status.abbreviation());
        typedCell(*printer, startText());
        typedCell(*printer, endText());
        printer->writeRawString(com::String("{\\b "));
        writeTyped(*printer, enrolments.course.identifier.displayText());
        printer->writeRawText("} ");
        writeTyped(*printer, enrolments.course.name.displayText());
        printer->endCell();
        for (fabrication::CountOf* count : {&enrolments.fundedModulesCount, &enrolments.fundedSuccessesCount,
                                            &enrolments.otherModulesCount, &enrolments.otherSuccessesCount})
            printer->cellFormat("%i", count->storage().value());
        printer->endRow();
    }
    enrolments.close();
    printer->beginDefaultParagraph();
    printer->writeFormat("%d Enrolments.", rows);
    printer->endParagraph();
    printer->endDocument();
    stream->close();
    fabrication::openWrittenList(written);
}

// ---- Export ---------------------------------------------------------------------------------

void ManageEnrolmentsByFundingPage::writeExcelCriteria(excel::ExcelWriter& writer)
{
    auto label = [&](const char* text) {
        writer.newRow();
        writer.skipCell();
        writer.writeHeadingRight(com::String(text));
    };
    if (courseChosen()) {
        label("Course:");
        writer.writeHeading(searchRecord.course.identifier.displayText());
        writer.writeString(searchRecord.course.name.displayText());
    } else if (!courseEntry.text().isEmpty()) {
        label("Course:");
        writer.writeString(courseEntry.text());
    }
    if (searchRecord.reportTo.identity() != 0) {
        label("Report To:");
        writer.writeString(com::String(searchRecord.reportTo.state.get().title()));
    }
    if (fundingTypeChosen()) {
        label("Funding Type:");
        writer.writeString(searchRecord.fundingType.name.displayText());
    }
    if (!searchRecord.vetInSchools.isNull()) {
        label("VET in Schools:");
        writer.writeString(com::String(yesNo(searchRecord.vetInSchools)));
    }
    if (!searchRecord.datesFrom.isNull() || !searchRecord.datesThru.isNull()) {
        label("Active");
        com::Calendar day;
        if (!searchRecord.datesFrom.isNull()) {
            writer.writeHeading(com::String("from:"));
            calendarOf(searchRecord.datesFrom, day);
            writer.writeCalendar(day);
        }
        if (!searchRecord.datesThru.isNull()) {
            writer.writeHeading(com::String("thru:"));
            calendarOf(searchRecord.datesThru, day);
            writer.writeCalendar(day);
        }
    }
    label("Printed on:");
    com::Calendar today;
    today.setToday();
    writer.writeCalendar(today);
}

void ManageEnrolmentsByFundingPage::exportToExcel(file::Path& written)
{
    com::AutoreleaseScope scope;
    const bool employer = grid.showEmployer.isTicked();
    const bool vetInSchools = grid.exportVetInSchools.isTicked();
    const bool typeColumn = !fundingTypeChosen();
    const bool others = grid.showOtherFunding.isTicked() && fundingTypeChosen();
    const bool total = grid.showTotal.isTicked();

    excel::ExcelWriter writer;
    writer.beginBook();
    writer.addSheet(com::String(DocumentName));
    writer.nextTitleRow();
    writer.writeString(com::String(DocumentName));
    writer.newRow();
    writeExcelCriteria(writer);
    writer.newRow();

    writer.nextHeadingRow();
    auto heading = [&](bool shown, const char* text, int width) {
        if (!shown)
            return;
        writer.writeHeading(com::String(text));
        writer.setColumnWidth(width);
    };
    heading(employer, "Employer", 30);
    heading(true, "Identifier", 10);
    heading(true, "Last Name", 20);
    heading(true, "Given Names", 25);
    heading(true, "Status", 12);
    heading(true, "Commencement Date", 10);
    heading(true, "Completion Date", 10);
    heading(true, "Course Code", 10);
    heading(true, "Course Name", 40);
    heading(vetInSchools, "VET in Schools", 10);
    heading(typeColumn, "Funding Type", 20);
    heading(true, "# Funded", 10);
    heading(true, "# Success Funded", 10);
    heading(others, "# Other", 10);
    heading(others, "# Success Other", 10);
    heading(total, "# Success Total", 10);

    setRules();
    int rows = 0;
    enrolments.selectSorted(&enrolments.byIdentifier);
    while (enrolments.fetch()) {
        ++rows;
        writer.newRow();
        if (employer)
            writer.writeString(enrolments.employer.name.displayText());
        writer.writeString(enrolments.student.identifier.displayText());
        writer.writeString(enrolments.student.person.name.family.displayText());
        writer.writeString(enrolments.student.person.name.givenNames());
        writer.writeString(enrolments.status.abbreviation());
        com::Calendar day;
        const fabrication::DateValue& started = !enrolments.commencementDate.isNull() ? enrolments.commencementDate
            : !enrolments.proposedCommencementDate.isNull() ? enrolments.proposedCommencementDate
                                                            : enrolments.enrolmentDate;
        calendarOf(started, day);
        writer.writeCalendar(day);
        const fabrication::DateValue& ended =
            !enrolments.completionDate.isNull() ? enrolments.completionDate : enrolments.proposedCompletionDate;
        if (ended.isNull()) {
            writer.skipCell();
        } else {
            calendarOf(ended, day);
            writer.writeCalendar(day);
        }
        writer.writeString(enrolments.course.identifier.displayText());
        writer.writeString(enrolments.course.name.displayText());
        if (vetInSchools)
            writer.writeString(com::String(yesNo(enrolments.vetInSchools)));
        if (typeColumn)
            writer.writeString(enrolments.defaultFunding.type.name.displayText());
        writer.writeInteger(enrolments.fundedModulesCount.storage().value());
        writer.writeInteger(enrolments.fundedSuccessesCount.storage().value());
        if (others) {
            writer.writeInteger(enrolments.otherModulesCount.storage().value());
            writer.writeInteger(enrolments.otherSuccessesCount.storage().value());
        }
        if (total)
            writer.writeInteger(enrolments.totalSuccessesCount.storage().value());
    }
    enrolments.close();
    writer.newRow();
    writer.writeFormat("%d Enrolments", rows);
    Application::singleton()->temporaryFilePath(written, com::String::formatted("%s.xls", DocumentName));
    writer.saveAs(written);
    fabrication::openWrittenList(written);
}
