#include "Events/AuditEventReferenceBookPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/WrittenDocument.h"
#include "formats/RtfPrinter.h"
#include "io/comFileStream.h"
#include "odbc/odbcException.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "values/comCalendar.h"
#include "values/varVariable.h"

namespace bookaudit {

using fabrication::Comparison;
constexpr Comparison AtLeast = 2;

const PermissionEntry& enrolmentRights() { return entryPermission(CHOICE(Entry, enrolment)); }

// A stored number is the book's expected one when it begins with it.
bool beginsWith(const com::String& number, const std::string& expected)
{
    const char* text = number.isNull() ? "" : number.cString();
    return std::string(text).compare(0, expected.size(), expected) == 0;
}

com::String text(const std::string& number) { return com::String(number.c_str()); }

}  // namespace bookaudit

// ---- The book -----------------------------------------------------------------------------------

AuditEventReferenceBookPage::Book* AuditEventReferenceBookPage::Book::create(std::int32_t type, std::int32_t size,
                                                                             const com::String& startsWith)
{
    Book* book = com::autorelease(new Book());
    book->type = type;
    book->size = size;
    book->startsWith = startsWith;
    return book;
}

// ---- The listing --------------------------------------------------------------------------------

AuditEventReferenceBookPage::Writer::References::References()
    : Query(schema::table::EventReference), event(*this, schema::column::EventReference_event),
      date(event, schema::column::Event_date), trainer(event, schema::column::Event_trainer),
      enrolment(event, schema::column::Event_enrolment), course(enrolment, schema::column::Enrolment_course),
      student(enrolment, schema::column::Enrolment_student), number(*this, schema::column::EventReference_number),
      type(*this, schema::column::EventReference_type),
      byNumber(*this, com::String("{EventReference.number}"), com::Atom::intern("number")),
      _numberTerm(byNumber, number)
{}

AuditEventReferenceBookPage::Writer::References::~References() = default;

AuditEventReferenceBookPage::Writer::Writer() = default;
AuditEventReferenceBookPage::Writer::~Writer() = default;

void AuditEventReferenceBookPage::Writer::incrementExpected(std::string& number)
{
    for (size_t at = number.size(); at-- > 0;) {
        char& c = number[at];
        if (c < '0' || c > '9')
            continue;
        if (c != '9') {
            ++c;
            return;
        }
        c = '0';
    }
}

void AuditEventReferenceBookPage::Writer::writeBook(AuditEventReferenceBookPage& page)
{
    const std::int32_t size = page.book.size.isNull() ? 0 : page.book.size.storage().value();
    write(page.book.type.identity(), size, page.startsWithEntry.text(), false);
}

void AuditEventReferenceBookPage::Writer::write(std::int32_t type, std::int32_t size, const com::String& startsWith,
                                                bool restricted)
{
    com::AutoreleaseScope scope;
    try {
        writeListing(type, size, startsWith, restricted);
    } catch (com::Exception& failure) {
        references.close();
        failure.add("Could not write book items");
        throw;
    }
}

void AuditEventReferenceBookPage::Writer::writeListing(std::int32_t type, std::int32_t size,
                                                       const com::String& startsWith, bool restricted)
{
    begin(com::String(Title));
    if (size < 10 || size > 100) {
        writeMessage(com::String(SizeMessage));
        end();
        return;
    }
    std::string expected = startsWith.isNull() ? std::string() : std::string(startsWith.cString());
    if (expected.size() < 4) {
        writeMessage(com::String(StartMessage));
        end();
        return;
    }
    writeHeadings();
    references.Where::clear();
    references.addReferEquals(references.type, type);
    references.addStringCompare(references.number, bookaudit::AtLeast, startsWith);
    if (restricted)
        references.addNotExistsForChoiceEquals(references.enrolment, schema::column::Event_enrolment,
                                               schema::column::Event_type, CHOICE(EventType, archiveBox));
    references.selectSorted(&references.byNumber);
    int done = 0;
    while (references.fetch()) {
        const com::String number = references.number.displayText();
        while (!bookaudit::beginsWith(number, expected)) {
            writeMissing(bookaudit::text(expected));
            incrementExpected(expected);
            if (++done >= size) {
                references.close();
                end();
                return;
            }
        }
        writeFound(bookaudit::text(expected), references.enrolment.identity());
        incrementExpected(expected);
        if (++done >= size)
            break;
    }
    references.close();
    end();
}

// ---- Grid rows ----------------------------------------------------------------------------------

void AuditEventReferenceBookPage_Writer_Grid::writeHeadings()
{
    _writer.addHeaderRow();
    for (const fabrication::Value* value : std::initializer_list<const fabrication::Value*>{
             &references.number, &references.date, &references.student, &references.course, &references.trainer}) {
        _writer.newCell();
        _writer.writeValueTitle(*value);
    }
}

void AuditEventReferenceBookPage_Writer_Grid::writeMissing(const com::String& expected)
{
    _writer.addRowForIdentity(0, 0);
    _writer.writeTextCell(expected);
}

void AuditEventReferenceBookPage_Writer_Grid::writeFound(const com::String&, std::int32_t enrolment)
{
    _writer.addRowForIdentity(enrolment, 0);
    _writer.writeValueCell(references.number);
    _writer.writeValueCell(references.date);
    _writer.writeValueCell(references.student);
    _writer.setNoWrap(30);
    _writer.writeValueCell(references.course);
    _writer.setNoWrap(40);
    if (!references.trainer.isNull()) {
        _writer.writeValueCell(references.trainer);
        _writer.setNoWrap(20);
    }
}

// ---- The print ----------------------------------------------------------------------------------

AuditEventReferenceBookPage_Writer_Print::~AuditEventReferenceBookPage_Writer_Print() = default;

void AuditEventReferenceBookPage_Writer_Print::begin(const com::String& title)
{
    const com::String name = com::String::formatted("%s.rtf", title.cString());
    _stream = Application::singleton()->createTemporaryFile(_written, name);
    if (!_stream) {
        e::Failure failure{com::String("Cannot make a temporary file")};
        failure.add(" - File: %s", name.cString());
        throw failure;
    }
    rtf::RtfStyle style;
    style.page = rtf::RtfStyle::A4Landscape;
    _printer = rtf::RtfPrinter::create(_stream, style);
    _printer->beginDocument();
    _printer->beginParagraphWithSize(40);
    _printer->writeRawText("\\qc\\b ");
    _printer->writeData(title);
    _printer->endParagraph();
    _printer->beginDefaultParagraph();
    _printer->writeRawText("\\qc ");
}

void AuditEventReferenceBookPage_Writer_Print::writeMessage(const com::String& text)
{
    _printer->writeData(text);
    _printer->endParagraph();
}

void AuditEventReferenceBookPage_Writer_Print::writeBoldLine(const com::String& text)
{
    _printer->writeRawText("{\\b ");
    _printer->writeData(text);
    _printer->writeRawText("}");
    _printer->endParagraph();
}

void AuditEventReferenceBookPage_Writer_Print::writeHeadings()
{
    com::Calendar today;
    today.setToday();
    _printer->writeFormat("Printed on %s", today.relativeDateText(false));
    _printer->endParagraph();
    _printer->beginDefaultParagraph();
    _printer->endParagraph();

    _printer->resetColumns();
    _printer->setTopBorder(1);
    _printer->setLeftBorder(1);
    _printer->addColumn(25, 1000, 1);
    _printer->addColumn(25, 1000, 1);
    for (int weight : {40, 40, 15})
        _printer->addWeightedColumn(weight, 1000, 1);
    _printer->beginHeaderRow(3, false);
    // The space ends the control word, whatever the first caption begins with.
    _printer->writeRawText("\\b ");
    framework::ModelOfTableField* const captions[] = {schema::column::EventReference_number, schema::column::Event_date,
                                                      schema::column::Enrolment_student,
                                                      schema::column::Enrolment_course, schema::column::Event_trainer};
    for (framework::ModelOfTableField* field : captions)
        _printer->dataCell(framework::localize(field->title()));
    _printer->endRow();
    _printer->setColumnsShading(0);
}

void AuditEventReferenceBookPage_Writer_Print::writeMissing(const com::String& expected)
{
    _printer->beginRow(1, false);
    _printer->dataCell(expected);
    for (int empty = 0; empty < 4; ++empty)
        _printer->dataCell(com::String(""));
    _printer->endRow();
}

void AuditEventReferenceBookPage_Writer_Print::writeFound(const com::String&, std::int32_t)
{
    _printer->beginRow(1, false);
    _printer->dataCell(references.number.displayText());
    _printer->dataCell(references.date.displayText());
    _printer->writeRawString(com::String("{\\b "));
    _printer->writeData(references.student.identifier.displayText());
    _printer->writeRawText("} ");
    _printer->writeData(references.student.person.name.surnameFirst());
    _printer->endCell();
    _printer->writeRawString(com::String("{\\b "));
    _printer->writeData(references.course.identifier.displayText());
    _printer->writeRawText("} ");
    _printer->writeData(references.course.name.displayText());
    _printer->endCell();
    _printer->dataCell(references.trainer.isNull() ? com::String("") : references.trainer.person.name.surnameFirst());
    _printer->endRow();
}

void AuditEventReferenceBookPage_Writer_Print::end()
{
    _printer->endDocument();
    _stream->close();
}

// ---- The grid -----------------------------------------------------------------------------------

AuditEventReferenceBookPage::AnalysisGrid::AnalysisGrid(AuditEventReferenceBookPage& page)
    : GridEntry(page, com::String("{Enrolment}"), 1), _page(page)
{}

AuditEventReferenceBookPage::AnalysisGrid::~AnalysisGrid() = default;

void AuditEventReferenceBookPage::AnalysisGrid::activate() { viewEnrolmentClicked(); }

void AuditEventReferenceBookPage::AnalysisGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    writer.link(bookaudit::enrolmentRights().view != 0, com::String("View {Enrolment}"));
    writer.linkAction().bind(this, &AnalysisGrid::viewEnrolmentClicked);
    writer.setLinkEnabled(focused);
    writer.link(bookaudit::enrolmentRights().edit != 0, com::String("Archive {Enrolment|s}"));
    writer.linkAction().bind(this, &AnalysisGrid::archiveClicked);
}

void AuditEventReferenceBookPage::AnalysisGrid::writeGrid(fabrication::GridWriter& writer)
{
    AuditEventReferenceBookPage_Writer_Grid listing(writer);
    listing.writeBook(_page);
}

void AuditEventReferenceBookPage::AnalysisGrid::viewEnrolmentClicked(qv::Link*)
{
    int enrolment = 0;
    if (!selectedIdentityNumber(enrolment) || enrolment == 0)
        return;
    try {
        PageArguments arguments;
        arguments.number = enrolment;
        startPageInProcess(PageFactories::makePage("ViewEnrolmentPage", arguments));
    } catch (const com::Exception& failure) {
        showException(failure);
    }
}

void AuditEventReferenceBookPage::AnalysisGrid::archiveClicked(qv::Link*)
{
    // The archive page changes enrolments: the same right greys the link and refuses here.
    if (bookaudit::enrolmentRights().edit != 0) {
        showException(e::AccessDenied(framework::localize(com::String("{Enrolment|s}"))));
        return;
    }
    PageArguments arguments;
    arguments.number = _page.book.type.identity();
    arguments.text = _page.startsWithEntry.text().isNull() ? std::string() : _page.startsWithEntry.text().cString();
    com::Retained<Book> book =
        Book::create(_page.book.type.identity(), _page.book.size.isNull() ? 0 : _page.book.size.storage().value(),
                     _page.startsWithEntry.text());
    arguments.object = book.get();
    startPageInProcess(PageFactories::makePage("ArchiveEnrolmentsPage", arguments));
}

// ---- The page -----------------------------------------------------------------------------------

AuditEventReferenceBookPage* AuditEventReferenceBookPage::create()
{
    return com::autorelease(new AuditEventReferenceBookPage());
}

void AuditEventReferenceBookPage::open(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

AuditEventReferenceBookPage::AuditEventReferenceBookPage()
    : EntryPage(com::String(Title)), typeEntry(*this, book.type, book.type.name), sizeEntry(*this, book.size),
      startsWithEntry(*this, book.startsWith), grid(*this)
{
    book.size.storage().set(50);
    prepareEntries();
}

void AuditEventReferenceBookPage::dealloc() { EntryPage::dealloc(); }

void AuditEventReferenceBookPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &startsWithEntry) {
        refresh();
        return;
    }
    EntryPage::advanceFrom(after);
}

void AuditEventReferenceBookPage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Book"));
    {
        fabrication::FormWriter form(writer, false);
        form.writeEntry(typeEntry);
        form.writeEntry(sizeEntry);
        form.writeEntry(startsWithEntry);
    }
    writer.heading(com::String("{Enrolment|s}"));
    writer.writeGridEntry(grid);
}

void AuditEventReferenceBookPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(false, com::String("Search"));
    writer.linkAction().bind(this, &AuditEventReferenceBookPage::searchClicked);
    writer.link(false, com::String("Print"));
    writer.linkAction().bind(this, &AuditEventReferenceBookPage::printClicked);
}

void AuditEventReferenceBookPage::searchClicked(qv::Link*) { refresh(); }

void AuditEventReferenceBookPage::printClicked(qv::Link*)
{
    file::Path written;
    try {
        writePrint(written);
        fabrication::openWrittenList(written);
    } catch (const fabrication::DocumentNotOpened& failure) {
        pushPageOnFore(fabrication::DocumentNotOpenedPage::create(failure));
    } catch (const com::Exception& failure) {
        showAttentionForException(failure);
    }
}

void AuditEventReferenceBookPage::writePrint(file::Path& written)
{
    file::Path path;
    AuditEventReferenceBookPage_Writer_Print print(path);
    print.writeBook(*this);
    written = path;
}
