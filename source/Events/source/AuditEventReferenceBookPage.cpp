/*
 * Lists a run of numbered events of one type and shows where numbers are skipped. Screen and print
 * share one path: writeBook reads the page's entries, write guards the query, and writeListing
 * merges the sorted stored numbers with an expected number counted up beside them, calling virtual
 * row methods for what it finds. The grid class turns those calls into screen rows, TableListing
 * into table rows. The criteria live in the page's book, which the entries edit and a listing
 * reads when it is written, so changed criteria show after a refresh.
 */
#include "Events/AuditEventReferenceBookPage.h"

#include <iterator>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/ListGrid.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "values/varVariable.h"

namespace bookaudit {

using fabrication::Comparison;
constexpr Comparison AtLeast = 2;

const PermissionEntry& enrolmentRights() { return entryPermission(CHOICE(Entry, enrolment)); }

// A stored number is the book's expected one when it begins with it.
bool beginsWith(const com::String& number, const std::string& expected)
{
    // A null number is compared as empty text. The comparison looks at no more than the expected
    // length: "1204-B" begins with "1204", while the shorter "120" does not.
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

// Counts up in place from the last character, stepping over what is not a digit. A digit below 9
// is raised and ends the walk; a 9 becomes 0 and carries to the next digit on its left. So "A1299"
// becomes "A1300" and "12-9" becomes "13-0". The length stays the same: "9999" turns into "0000".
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
    // A null size is passed as 0, which writeListing answers with the size message, so an empty
    // entry needs no check here.
    const std::int32_t size = page.book.size.isNull() ? 0 : page.book.size.storage().value();
    write(page.book.type.identity(), size, page.startsWithEntry.text(), false);
}

// On an exception the query is closed before the failure travels on, so no open result is left
// behind. The failure gains a line of context and is thrown again; the caller still has to handle
// it.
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

// Walks the stored numbers in ascending order beside the expected one. With a start of 1001 and
// 1001 and 1003 stored, it writes 1001 as found, 1002 as missing and 1003 as found. Both kinds of
// row count towards size. When the stored numbers run out the listing ends, even below size, with
// no missing rows after the last stored number. Each return comes after a call of end, to match
// begin.
void AuditEventReferenceBookPage::Writer::writeListing(std::int32_t type, std::int32_t size,
                                                       const com::String& startsWith, bool restricted)
{
    begin(com::String(Title));
    // Both limits are allowed: 10 and 100 pass, 9 and 101 give the message.
    if (size < 10 || size > 100) {
        writeMessage(com::String(SizeMessage));
        end();
        return;
    }
    // Null becomes an empty string, which fails the test for four characters. That minimum also
    // keeps an empty expected number from beginsWith, where it would match whatever is stored.
    std::string expected = startsWith.isNull() ? std::string() : std::string(startsWith.cString());
    if (expected.size() < 4) {
        writeMessage(com::String(StartMessage));
        end();
        return;
    }
    writeHeadings();
    // Conditions of an earlier listing are dropped first; otherwise a second write on the same
    // writer would add its type and start to the old ones.
    references.Where::clear();
    references.addReferEquals(references.type, type);
    references.addStringCompare(references.number, bookaudit::AtLeast, startsWith);
    if (restricted)
        references.addNotExistsForChoiceEquals(references.enrolment, schema::column::Event_enrolment,
                                               schema::column::Event_type, CHOICE(EventType, archiveBox));
    // The merge depends on ascending numbers: in another order, a number still to come would be
    // written as missing.
    references.selectSorted(&references.byNumber);
    int done = 0;
    while (references.fetch()) {
        const com::String number = references.number.displayText();
        // Catches up with the stored number, one missing row a step: from 1004, with 1007 stored,
        // it writes 1004, 1005 and 1006. If size is reached on the way, the number just fetched is
        // left unwritten.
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

// The row carries identity 0, as no enrolment stands behind a skipped number; viewEnrolmentClicked
// takes 0 as nothing to view.
void AuditEventReferenceBookPage_Writer_Grid::writeMissing(const com::String& expected)
{
    _writer.addRowForIdentity(0, 0);
    _writer.writeTextCell(expected);
}

// The row carries the enrolment's identity, not the event's, for viewEnrolmentClicked to read
// back. The expected number is ignored: the cell shows the stored one, which may be longer.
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

namespace bookaudit {

using References = AuditEventReferenceBookPage::Writer::References;
using Column = fabrication::TableColumn<References>;
using fabrication::TableWriter;

// A code in bold before the name it stands for.
void coded(TableWriter& out, const com::String& code, const com::String& name)
{
    const TableWriter::Part parts[] = {{TableWriter::Part::Bold, code}, {TableWriter::Part::Plain, name}};
    out.textParts(parts);
}

// The print's columns. The grid keeps a writer of its own, the archive page's base, whose cells
// the screen cuts short and which writes no cell for a missing trainer. The student, the course
// and the trainer share what the number and the date leave of the page.
constexpr Column Columns[] = {
    {.caption = "{EventReference.number}",
     .value = [](References& q) -> fabrication::Value& { return q.number; },
     .format = {10, 25}},
    {.caption = "{Event.date}",
     .value = [](References& q) -> fabrication::Value& { return q.date; },
     .format = {10, 25}},
    {.caption = "{Enrolment.student}",
     .cell =
         [](References& q, TableWriter& out) {
             coded(out, q.student.identifier.displayText(), q.student.person.name.surnameFirst());
         },
     .format = {.workbookWidth = 30, .printWeight = 40}},
    {.caption = "{Enrolment.course}",
     .cell = [](References& q,
                TableWriter& out) { coded(out, q.course.identifier.displayText(), q.course.name.displayText()); },
     .format = {.workbookWidth = 40, .printWeight = 40}},
    {.caption = "{Event.trainer}",
     .cell =
         [](References& q, TableWriter& out) {
             // The test comes before the name is read. A missing trainer still gives a cell, an
             // empty one, so the row keeps its five cells.
             out.text(q.trainer.isNull() ? com::String() : q.trainer.person.name.surnameFirst());
         },
     .format = {.workbookWidth = 20, .printWeight = 15}},
};

// The listing as a table's rows: a skipped number alone in its row, one in use with its event; a
// message in place of the table.
class TableListing : public AuditEventReferenceBookPage::Writer {
public:
    explicit TableListing(TableWriter& writer) : _writer(writer) {}

    void begin(const com::String& title) override { _writer.begin(title); }
    void writeMessage(const com::String& text) override { _writer.line(com::String(), text); }
    void writeBoldLine(const com::String& text) override { _writer.line(text, com::String()); }
    void writeHeadings() override { fabrication::writeHeadings<References>(_writer, Columns); }
    void writeMissing(const com::String& expected) override
    {
        _writer.row(0);
        _writer.text(expected);
        // The number fills one of the five columns, so four are skipped; the count follows
        // Columns.
        _writer.skip(static_cast<int>(std::size(Columns)) - 1);
    }
    void writeFound(const com::String&, std::int32_t enrolment) override
    {
        _writer.row(enrolment);
        fabrication::writeCells<References>(_writer, references, Columns);
    }
    void end() override { _writer.end(); }

private:
    TableWriter& _writer;
};

}  // namespace bookaudit

// ---- The grid -----------------------------------------------------------------------------------

AuditEventReferenceBookPage::AnalysisGrid::AnalysisGrid(AuditEventReferenceBookPage& page)
    : GridEntry(page, com::String("{Enrolment}"), 1), _page(page)
{}

AuditEventReferenceBookPage::AnalysisGrid::~AnalysisGrid() = default;

void AuditEventReferenceBookPage::AnalysisGrid::activate()
{
    // Enter views the row's enrolment past the link.
    try {
        // A missing right arrives as an exception, which is shown and ends the call before the
        // page is opened.
        refuseRight(entryRight(CHOICE(Entry, enrolment), fabrication::Right::View), "View {Enrolment}");
    } catch (const com::Exception& refused) {
        showException(refused);
        return;
    }
    viewEnrolmentClicked();
}

// The view link needs a highlighted row, as it works on the selection. The archive link has no
// such condition, because archiveClicked takes its values from the page's entries.
void AuditEventReferenceBookPage::AnalysisGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    writer.link(entryRight(CHOICE(Entry, enrolment), fabrication::Right::View), com::String("View {Enrolment}"));
    writer.linkAction().bind(this, &AnalysisGrid::viewEnrolmentClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    writer.link(entryRight(CHOICE(Entry, enrolment), fabrication::Right::Edit), com::String("Archive {Enrolment|s}"));
    writer.linkAction().bind(this, &AnalysisGrid::archiveClicked);
}

void AuditEventReferenceBookPage::AnalysisGrid::writeGrid(fabrication::GridWriter& writer)
{
    AuditEventReferenceBookPage_Writer_Grid listing(writer);
    listing.writeBook(_page);
}

// Serves the menu link and activate alike, so the link argument is not used. It returns quietly
// when no row is selected or the row is a skipped number. A failure to open the page is shown
// here, not thrown to the caller.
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
    PageArguments arguments;
    arguments.number = _page.book.type.identity();
    arguments.text = _page.startsWithEntry.text().isNull() ? std::string() : _page.startsWithEntry.text().cString();
    // Retained here so that the book lives through makePage, since the arguments hold just a
    // pointer. It is a new Book, not the page's own, so later typing on this page does not reach
    // it.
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
    : ListPage(com::String(Title), true, {}, fabrication::TableWriter::Print),
      typeEntry(*this, book.type, book.type.name), sizeEntry(*this, book.size), startsWithEntry(*this, book.startsWith),
      grid(*this)
{
    book.size.storage().set(50);
    prepareEntries();
}

void AuditEventReferenceBookPage::dealloc() { ListPage::dealloc(); }

// Leaving the start number, the last criterion written, brings up the new listing instead of
// moving to another entry.
void AuditEventReferenceBookPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &startsWithEntry) {
        refresh();
        return;
    }
    ListPage::advanceFrom(after);
}

void AuditEventReferenceBookPage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Book"));
    ListPage::writeBody(writer);
}

void AuditEventReferenceBookPage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntry(typeEntry);
    form.writeEntry(sizeEntry);
    form.writeEntry(startsWithEntry);
}

void AuditEventReferenceBookPage::writeList(fabrication::SectWriter& writer)
{
    writer.heading(com::String("{Enrolment|s}"));
    writer.writeGridEntry(grid);
}

// Runs the grid's listing into a table, with the entries as they stand at the call; a refused size
// or start gives its message here too.
void AuditEventReferenceBookPage::writeTo(fabrication::TableWriter& writer)
{
    bookaudit::TableListing listing(writer);
    listing.writeBook(*this);
}
