#include "Events/ManageEventReferenceRegisterPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Events/EventReferenceType.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/WrittenDocument.h"
#include "odbc/odbcException.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "spreadsheets/ExcelWriter.h"
#include "spreadsheets/excelSheet.h"
#include "values/comCalendar.h"
#include "values/comClock.h"
#include "values/comState.h"
#include "values/varVariable.h"

namespace registerpage {

using fabrication::Comparison;
constexpr Comparison AtLeast = 2;
constexpr Comparison AtMost = 4;

void startByName(fabrication::EntryStart& start, const char* name, std::int32_t identity)
{
    if (identity == 0)
        return;
    PageArguments arguments;
    arguments.number = identity;
    start.startPageInProcess(PageFactories::makePage(name, arguments));
}

}  // namespace registerpage

// ---- The query ----------------------------------------------------------------------------------

ManageEventReferenceRegisterPage::Register::Register()
    : Query(schema::table::Event), date(*this, schema::column::Event_date),
      enrolment(*this, schema::column::Event_enrolment), student(enrolment, schema::column::Enrolment_student),
      dateOfBirth(student.person, schema::column::Person_dob),
      residentialAddress(student.person, schema::column::Person_residentialAddress),
      homePhone(student.person, schema::column::Person_homePhone),
      workPhone(student.person, schema::column::Person_workPhone),
      mobile(student.person, schema::column::Person_mobile), email(student.person, schema::column::Person_email),
      moduleEvent(*this, schema::column::ModuleEvent_event),
      moduleEventType(moduleEvent, schema::column::ModuleEvent_type),
      moduleEnrolment(moduleEvent, schema::column::ModuleEvent_moduleEnrolment),
      module(moduleEnrolment, schema::column::ModuleEnrolment_module),
      reference(*this, schema::column::EventReference_event), number(reference, schema::column::EventReference_number),
      type(reference, schema::column::EventReference_type),
      byDate(*this, com::String("{Event.date}"), com::Atom::intern("date")),
      byNumber(*this, com::String("{EventReference.number}"), com::Atom::intern("number")),
      _dateTerm(byDate, date, true), _dateNumberTerm(byDate, number, true), _numberTerm(byNumber, number, true)
{}

ManageEventReferenceRegisterPage::Register::~Register() = default;

// ---- The grid -----------------------------------------------------------------------------------

ManageEventReferenceRegisterPage::Grid::Grid(ManageEventReferenceRegisterPage& page, Register& query)
    : SimpleGridEntry(page, com::String("{ModuleEnrolment}"), query, entryLinkRights(CHOICE(Entry, moduleEnrolment)), 1,
                      0),
      _register(query)
{
    addColumn(query.date);
    addColumn(query.type);
    addColumn(query.number);
    addColumn(query.student);
    setColumnWrap(query.student, 30);
    addColumn(query.module);
    setColumnWrap(query.module, 40);
    setShowRecordCount(true);
}

void ManageEventReferenceRegisterPage::Grid::openRecord(var::Identity* identity) { viewRecord(identity); }

void ManageEventReferenceRegisterPage::Grid::viewRecord(var::Identity* identity)
{
    registerpage::startByName(*this, "ViewEventPage", identity != nullptr ? identity->identity() : 0);
}

std::int32_t ManageEventReferenceRegisterPage::Grid::rowIdentity() { return _register.identity(); }

bool ManageEventReferenceRegisterPage::Grid::rowObject(com::Object*& out)
{
    out = var::Identity::create(_register.enrolment.identity());
    return true;
}

void ManageEventReferenceRegisterPage::Grid::writeLinks(fabrication::MenuWriter& writer,
                                                        const fabrication::GridLinkRights& rights, bool focused,
                                                        int selectionState)
{
    writeViewLink(writer, rights.view != 0, focused, selectionState, true);
    writer.link(entryPermission(CHOICE(Entry, enrolment)).view != 0, com::String("View {Enrolment}"));
    writer.linkAction().bind(this, &Grid::viewEnrolmentClicked);
    writer.setLinkEnabled(focused && selectionState == 1);
    writeSortMenu(writer);
}

void ManageEventReferenceRegisterPage::Grid::viewEnrolmentClicked(qv::Link*)
{
    com::Object* object = nullptr;
    if (!selectedObject(object))
        return;
    if (auto* enrolment = dynamic_cast<var::Identity*>(object))
        registerpage::startByName(*this, "ViewEnrolmentPage", enrolment->identity());
}

// ---- The page -----------------------------------------------------------------------------------

ManageEventReferenceRegisterPage* ManageEventReferenceRegisterPage::create()
{
    return com::autorelease(new ManageEventReferenceRegisterPage());
}

void ManageEventReferenceRegisterPage::open(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

ManageEventReferenceRegisterPage::ManageEventReferenceRegisterPage()
    : EntryPage(com::String("{EventReference} Register")),
      typeEntry(*this, search.eventReferenceType, search.eventReferenceType.name),
      datesTypeEntry(*this, search.datesType), datesFromEntry(*this, search.datesFrom),
      datesThruEntry(*this, search.datesThru), numberEntry(*this, search.number), moduleEntry(*this, search.module),
      grid(*this, query)
{
    search.datesType.setItem(CHOICE(DatesType, custom));
    prepareEntries();
}

void ManageEventReferenceRegisterPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &typeEntry || after == &datesThruEntry || after == &numberEntry || after == &moduleEntry) {
        searchClicked();
        return;
    }
    EntryPage::advanceFrom(after);
}

void ManageEventReferenceRegisterPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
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
    }
}

qv::Page* ManageEventReferenceRegisterPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &typeEntry)
        return EventReferenceType::instance()->createSelectPage(
            var::Identity::create(search.eventReferenceType.identity()), nullptr);
    if (entry == &moduleEntry) {
        // The module picker is the modules module's, found by name.
        PageArguments arguments;
        arguments.object = moduleEntry.selectionAnswer();
        arguments.text = "Select {}";
        return PageFactories::makePage("SelectModulePage", arguments);
    }
    return EntryPage::pageFor(entry, action, argument);
}

bool ManageEventReferenceRegisterPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &datesFromEntry || entry == &datesThruEntry)
        return true;
    return entry->allowsNull();
}

void ManageEventReferenceRegisterPage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Search for"));
    {
        fabrication::FormWriter form(writer, false);
        form.writeEntry(typeEntry);
        form.writeFieldLabel(com::String("Issued"), true);
        form.makeDocument(datesTypeEntry);
        form.writeText(com::String(" "));
        form.makeDocument(datesFromEntry);
        form.writeText(com::String(" "));
        form.makeDocument(datesThruEntry);
        form.writeEntry(numberEntry);
        form.writeEntry(moduleEntry);
    }
    writer.heading(com::String("{EventReference|s}"));
    applyCriteria();
    writer.writeGridEntry(grid);
}

void ManageEventReferenceRegisterPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(false, com::String("Search"));
    writer.linkAction().bind(this, &ManageEventReferenceRegisterPage::searchClicked);
    writer.link(!mayExport(), com::String("Export to Excel"));
    writer.linkAction().bind(this, &ManageEventReferenceRegisterPage::exportClicked);
}

void ManageEventReferenceRegisterPage::searchClicked(qv::Link*)
{
    if (!check())
        return;
    refresh();
}

void ManageEventReferenceRegisterPage::exportClicked(qv::Link*)
{
    if (!check())
        return;
    file::Path written;
    try {
        writeWorkbook(written);
        fabrication::openWrittenList(written);
    } catch (const fabrication::DocumentNotOpened& failure) {
        pushPageOnFore(fabrication::DocumentNotOpenedPage::create(failure));
    } catch (const com::Exception& failure) {
        showAttentionForException(failure);
    }
}

bool ManageEventReferenceRegisterPage::mayExport() { return entryPermission(CHOICE(Entry, student)).view == 0; }

void ManageEventReferenceRegisterPage::applyCriteria()
{
    query.Where::clear();
    if (!search.datesFrom.isNull())
        query.addDateCompare(query.date, registerpage::AtLeast, search.datesFrom.storage().clock());
    if (!search.datesThru.isNull())
        query.addDateCompare(query.date, registerpage::AtMost, search.datesThru.storage().clock());
    const com::String typed = numberEntry.text();
    if (!typed.isEmpty())
        query.addLikeContainsText(query.number, typed);
    const std::int32_t type = search.eventReferenceType.identity();
    const std::int32_t module = search.module.identity();
    if (type == 0) {
        query.addNotNull(query.reference);
        if (module != 0)
            query.addReferEquals(query.module, module);
    } else if (module == 0) {
        query.addReferEquals(query.type, type);
    } else {
        // The module's assessed events are listed too, with or without a reference of the type.
        query.addReferEquals(query.module, module);
        query.Where::open(false);
        query.addReferEquals(query.type, type);
        query.addChoiceEquals(query.moduleEventType, CHOICE(ModuleEventType, assessed));
        query.Where::close();
    }
}

com::String ManageEventReferenceRegisterPage::workbookTitle() const
{
    if (typeChosen())
        return com::String::formatted("%s Register", search.eventReferenceType.name.displayText().cString());
    return framework::localize(com::String("{EventReference} Register"));
}

void ManageEventReferenceRegisterPage::writeCriteria(excel::ExcelWriter& writer)
{
    auto label = [&](const com::String& text) {
        writer.newRow();
        writer.skipCell();
        writer.writeHeadingRight(text);
    };
    if (typeChosen()) {
        label(com::String("Type:"));
        writer.writeString(search.eventReferenceType.name.displayText());
    }
    const bool from = !search.datesFrom.isNull();
    const bool thru = !search.datesThru.isNull();
    if (from || thru) {
        label(com::String("Issued:"));
        writer.clearRuns();
        if (from) {
            writer.addRunAlternate(com::String("from "));
            writer.addRun(search.datesFrom.displayText());
        }
        if (thru) {
            writer.addRunAlternate(com::String(from ? " thru " : "thru "));
            writer.addRun(search.datesThru.displayText());
        }
        writer.writeRuns();
    }
    const com::String typed = numberEntry.text();
    if (!typed.isEmpty()) {
        label(com::String("Number:"));
        writer.writeString(typed);
    }
    if (moduleChosen()) {
        label(framework::localize(com::String("{Module}:")));
        writer.writeFormat("%s %s", search.module.identifier.displayText().cString(),
                           search.module.name.displayText().cString());
    }
    label(com::String("Printed:"));
    com::Calendar today;
    today.setToday();
    writer.writeCalendar(today);
}

void ManageEventReferenceRegisterPage::writeWorkbook(file::Path& written)
{
    if (!mayExport())
        throw e::AccessDenied(framework::localize(com::String("{Student|s}")));
    com::AutoreleaseScope scope;
    const com::String title = workbookTitle();
    const bool typeColumn = !typeChosen();
    const bool moduleColumns = !moduleChosen();
    Application::singleton()->temporaryFilePath(written, com::String::formatted("%s.xls", title.cString()));

    excel::ExcelWriter writer;
    writer.beginBook();
    writer.addSheet(excel::Sheet::fittingName(writer.book(), title));
    writer.nextTitleRow();
    writer.writeString(title);
    writeCriteria(writer);
    writer.newRow();
    writer.nextHeadingRow();
    const struct {
        bool shown;
        const char* text;
        int width;
    } headings[] = {{typeColumn, "Type", 20},
                    {true, "Date", 10},
                    {true, "Number", 10},
                    {true, "Identifier", 10},
                    {true, "Surname", 20},
                    {true, "Given Names", 25},
                    {true, "Date of Birth", 10},
                    {true, "Street 1", 20},
                    {true, "Street 2", 20},
                    {true, "Suburb", 10},
                    {true, "State", 10},
                    {true, "Post Code", 10},
                    {true, "Country", 10},
                    {true, "Home Phone", 20},
                    {true, "Work Phone", 20},
                    {true, "Mobile", 20},
                    {true, "Email", 20},
                    {moduleColumns, "Module Code", 15},
                    {moduleColumns, "Module Name", 40}};
    for (const auto& each : headings)
        if (each.shown) {
            writer.writeHeading(com::String(each.text));
            writer.setColumnWidth(each.width);
        }

    // What a row lacks stays an empty cell, as the date of birth does.
    auto cell = [&](const com::String& content) {
        com::String kept = content;
        kept.trimRight();
        if (kept.isEmpty())
            writer.skipCell();
        else
            writer.writeString(kept);
    };
    const std::int32_t headingRow = writer.rowIndex();
    applyCriteria();
    query.selectSortedOrFirst(grid.currentSort());
    while (query.fetch()) {
        com::AutoreleaseScope row;
        if (writer.sheetIsFull()) {
            query.close();
            throw excel::ExcelWriter::sheetFullFailure("register", headingRow);
        }
        writer.newRow();
        if (typeColumn)
            cell(query.type.name.displayText());
        writer.writeClock(query.date.storage().clock());
        cell(query.number.displayText());
        cell(query.student.identifier.displayText());
        cell(query.student.person.name.family.displayText());
        cell(query.student.person.name.givenNames());
        writer.writeClock(query.dateOfBirth.storage().clock());
        fabrication::AddressValue& address = query.residentialAddress;
        cell(address.street1.displayText());
        cell(address.street2.displayText());
        cell(address.suburb.displayText());
        cell(address.state.isNull() ? com::String() : com::String(address.state.get().code()));
        cell(address.postcode.displayText());
        cell(address.country.isNull() ? com::String() : address.country.lookupTitle());
        cell(query.homePhone.displayText());
        cell(query.workPhone.displayText());
        cell(query.mobile.displayText());
        cell(query.email.displayText());
        if (moduleColumns) {
            cell(query.module.identifier.displayText());
            cell(query.module.name.displayText());
        }
    }
    query.close();
    writer.saveAs(written);
}
