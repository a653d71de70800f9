/*
 * Writes the statements of attainment gained in one course over a period to an XML file, one
 * ciApplication element for each. The page collects period and course; startExport sets _started
 * and refreshes, the body then shows progress instead of the form, and makeThread passes the
 * values on to the thread. The thread queries the rows, builds the document in memory and only
 * then touches the file, which it deletes when there were no rows. Failures leave the thread as
 * exceptions and come back to the page in threadDidFinish.
 */
#include "AvetmissExport/WorksafeVictoriaExport.h"

#include <array>
#include <string>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Shared/PeriodEntries.h"
#include "Shared/PickerRequest.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "formats/xmlItem.h"
#include "io/comMemoryStream.h"
#include "io/comStream.h"
#include "io/filePath.h"
#include "platform/System.h"
#include "records/ChoiceValues.h"
#include "records/IdentifierValue.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/ModelOfChoiceItem.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"
#include "values/comState.h"
#include "values/varVariable.h"

namespace worksafevictoria {

constexpr fabrication::Comparison AtLeast = 2;
constexpr fabrication::Comparison AtMost = 4;

// The statements of attainment of a course's enrolments completed successfully, with what the
// file tells of each student.
class Statements : public fabrication::Query {
public:
    // The nested classes follow the references from statement to event, enrolment, student and
    // person. Each passes itself as the container of the next, so a single select reads the
    // columns of all of them.
    class Person : public fabrication::ReferValue {
    public:
        explicit Person(fabrication::ValueContainer& student)
            : ReferValue(student, schema::column::Student_person), dob(*this, schema::column::Person_dob),
              email(*this, schema::column::Person_email), homePhone(*this, schema::column::Person_homePhone),
              name(*this, schema::column::Person_name), postal(*this, schema::column::Person_postalAddress),
              residential(*this, schema::column::Person_residentialAddress), title(*this, schema::column::Person_title),
              workPhone(*this, schema::column::Person_workPhone)
        {}
        fabrication::DateValue dob;
        fabrication::StringValue email;
        fabrication::StringValue homePhone;
        fabrication::NamesValue name;
        fabrication::AddressValue postal;
        fabrication::AddressValue residential;
        fabrication::StringValue title;
        fabrication::StringValue workPhone;
    };
    class Student : public fabrication::ReferValue {
    public:
        explicit Student(fabrication::ValueContainer& enrolment)
            : ReferValue(enrolment, schema::column::Enrolment_student),
              identifier(*this, schema::column::Student_identifier), person(*this)
        {}
        fabrication::IdentifierValue identifier;
        Person person;
    };
    // The student member is built on this reference, which is why its constructor takes the
    // enrolment as its container.
    class Enrolment : public fabrication::ReferValue {
    public:
        explicit Enrolment(fabrication::ValueContainer& event)
            : ReferValue(event, schema::column::Event_enrolment), course(*this, schema::column::Enrolment_course),
              status(*this, schema::column::Enrolment_status), student(*this)
        {}
        fabrication::ReferValue course;
        fabrication::ChoiceValue status;
        Student student;
    };
    class Event : public fabrication::ReferValue {
    public:
        explicit Event(fabrication::ValueContainer& statement)
            : ReferValue(statement, schema::column::StatementOfAttainment_event),
              date(*this, schema::column::Event_date), type(*this, schema::column::Event_type), enrolment(*this)
        {}
        fabrication::DateValue date;
        fabrication::ChoiceValue type;
        Enrolment enrolment;
    };

    Statements()
        : Query(schema::table::StatementOfAttainment), number(*this, schema::column::StatementOfAttainment_number),
          event(*this)
    {}
    ~Statements() override = default;

    // The period's days both included; no order: the rows come as the database gives them.
    void select(std::int32_t course, const com::Clock& from, const com::Clock& thru)
    {
        // The conditions lie on the event and its enrolment, not on the statement. They are added
        // to those already held, so select is meant to be called once on a fresh object.
        addReferEquals(event.enrolment.course, course);
        addChoiceEquals(event.enrolment.status, CHOICE(EnrolmentStatus, completedSuccessfully));
        addChoiceEquals(event.type, CHOICE(EventType, statementOfAttainment));
        addDateCompare(event.date, AtLeast, from);
        addDateCompare(event.date, AtMost, thru);
        fabrication::Query::select();
    }

    fabrication::IdentifierValue number;
    Event event;
};

// The text as stored; empty for NULL.
template <class Text>
com::String stored(const Text& value)
{
    return value.storage().toString();
}

// An element holding the text; an empty element for none.
void element(xml::Item* parent, const char* name, const com::String& text)
{
    // The element is written even without text, so the elements of an application are the same for
    // each student and only their content varies.
    if (text.isEmpty())
        parent->addElement(name);
    else
        parent->addElementWithText(name, text);
}

// Shared by both addresses. The state is written as its code, not as stored text.
void suburbLines(xml::Item* parent, fabrication::AddressValue& address)
{
    element(parent, "suburb", stored(address.suburb));
    element(parent, "postcode", stored(address.postcode));
    element(parent, "state", com::String(address.state.get().code()));
}

// Adds one application below the root from the row now fetched; it must be called before the next
// fetch replaces the values.
void addApplication(xml::Item* root, Statements& row)
{
    Statements::Person& person = row.event.enrolment.student.person;
    xml::Item* application = root->addElement("ciApplication");
    element(application, "title", stored(person.title));
    element(application, "firstName", stored(person.name.given));
    element(application, "middleName", stored(person.name.middle));
    element(application, "surname", stored(person.name.family));
    element(application, "dateOfBirth", person.dob.storage().toText());
    element(application, "daytimePhone", stored(person.workPhone));
    element(application, "afterHoursPhone", stored(person.homePhone));
    element(application, "emailAddress", stored(person.email));

    xml::Item* residential = application->addElement("residentialAddress");
    com::String street = stored(person.residential.street1);
    const com::String second = stored(person.residential.street2);
    // The second street line is joined to the first: "Unit 2" and "10 High St" become "Unit 2, 10
    // High St". Without a second line no comma is added.
    if (!second.isEmpty())
        street.appendFormat(", %s", second.cString());
    element(residential, "streetNameNumber", street);
    suburbLines(residential, person.residential);

    xml::Item* postal = application->addElement("postalAddress");
    // A working copy: the split below shortens it in place, and the address of the row stays as it
    // was read.
    com::String box = stored(person.postal.street1);
    com::String type;
    // "PO Box 123" gives the type "PO BOX" and the number "123". The suburb, postcode and state of
    // the postal address are written only in this case.
    if (splitPostalDelivery(box, type)) {
        element(postal, "postalDeliveryType", type);
        element(postal, "postalDeliveryNumber", box);
        suburbLines(postal, person.postal);
    } else {
        // A postal address that is not a box or bag is not reported at all: its five elements are
        // present but empty, and the suburb is left out with the street.
        for (const char* name : {"postalDeliveryType", "postalDeliveryNumber", "suburb", "postcode", "state"})
            postal->addElement(name);
    }

    xml::Item* details = application->addElement("ciApplicationDetails");
    element(details, "rtoReference1", stored(row.event.enrolment.student.identifier));
    // Written empty for each application, as is redCardNumber below; nothing in the row supplies
    // them.
    details->addElement("rtoReference2");
    element(details, "applicationType", com::String("N"));
    element(details, "dateOfAttainment", row.event.date.storage().toText());
    element(details, "statementOfAttainmentNumber", stored(row.number));
    details->addElement("redCardNumber");
}

// Renders the whole document before any file is opened. The length is passed with the bytes, so
// the copy does not depend on a terminating zero.
std::string documentBytes(const xml::Item* document)
{
    com::MemoryStream* stream = com::MemoryStream::create(16384);
    com::Stream::Sink sink(stream);
    document->writeDocument(sink, 1);
    return std::string(stream->bytes(), size_t(stream->size()));
}

}  // namespace worksafevictoria

namespace wsv = worksafevictoria;

// Splits a line such as "gpo box 45" into the type "GPO BOX" and the remaining "45". On success
// both arguments are overwritten; on false neither is touched, so the caller can still use the
// line.
bool splitPostalDelivery(com::String& line, com::String& type)
{
    struct Prefix {
        const char* text;
        const char* normal;
    };
    // The first that matches wins: "GPO Box " comes after the PO boxes, which it does not begin
    // with; the trailing blank is part of each.
    static constexpr std::array<Prefix, 8> prefixes = {{{"POBox ", "PO BOX"},
                                                        {"PO Box ", "PO BOX"},
                                                        {"P.O Box ", "PO BOX"},
                                                        {"P.O. Box ", "PO BOX"},
                                                        {"P O Box ", "PO BOX"},
                                                        {"GPO Box ", "GPO BOX"},
                                                        {"Private Bag ", "PRIVATE BAG"},
                                                        {"Locked Bag ", "LOCKED BAG"}}};
    for (const Prefix& prefix : prefixes) {
        // The case of the stored text is ignored, but its spacing and stops are not: each accepted
        // spelling needs its own row in the table. "PO Boxes 4" does not match, as the prefix ends
        // in a blank.
        if (!line.hasPrefixIgnoringCase(prefix.text))
            continue;
        com::String rest;
        // The cut is as long as the prefix that matched, 7 characters for "PO Box " and 12 for
        // "Private Bag ". It goes through a second string because the line is both source and
        // target.
        rest.setFromIndex(line, int(std::char_traits<char>::length(prefix.text)));
        line.setTrimmed(rest);
        type = com::String(prefix.normal);
        return true;
    }
    return false;
}

// ---- The thread ---------------------------------------------------------------------------------

WorksafeVictoriaExportThread::WorksafeVictoriaExportThread(qv::Page* page, const com::Clock& from,
                                                           const com::Clock& thru, std::int32_t course)
    : qv::Thread(page), _from(from), _thru(thru), _course(course)
{}

// The thread is returned autoreleased, so a caller that wants to keep it must retain it. The
// progress may be null; the export then runs without one.
WorksafeVictoriaExportThread* WorksafeVictoriaExportThread::create(qv::Page* page, com::Progress* progress,
                                                                   const com::Clock& from, const com::Clock& thru,
                                                                   std::int32_t course)
{
    auto* thread = com::autorelease(new WorksafeVictoriaExportThread(page, from, thru, course));
    if (progress != nullptr)
        thread->setProgress(progress);
    return thread;
}

// Success is the plain return of 0. No rows or a failed write leave through an exception, which
// reaches the page as a trace.
std::int32_t WorksafeVictoriaExportThread::run(com::Progress*)
{
    com::AutoreleaseScope scope;
    file::Path path;
    exportApplications(_course, _from, _thru, path);
    return 0;
}

// Returns null instead of a document with an empty root, so that the caller can tell that no
// statement matched.
xml::Item* WorksafeVictoriaExportThread::applications(std::int32_t course, const com::Clock& from,
                                                      const com::Clock& thru)
{
    xml::Item* document = xml::Item::createDocument();
    xml::Item* prolog = document->addProlog("1.0", "utf-8");
    prolog->addAttribute("standalone", com::String("yes"));
    xml::Item* root = document->addElement("ciApplications");
    wsv::Statements rows;
    rows.select(course, from, thru);
    // The row count is not known beforehand, so the flag records whether at least one application
    // was added.
    bool found = false;
    while (rows.fetch()) {
        wsv::addApplication(root, rows);
        found = true;
    }
    rows.close();
    return found ? document : nullptr;
}

// The path is an output and is set before the query, since it is needed in both cases: to delete
// the earlier file or to write the new one.
void WorksafeVictoriaExportThread::exportApplications(std::int32_t course, const com::Clock& from,
                                                      const com::Clock& thru, file::Path& path)
{
    file::Path folder;
    Application::singleton()->documentsFolder(folder, com::String(FolderName));
    path.setFolderAndName(folder, com::String(FileName));
    xml::Item* document = applications(course, from, thru);
    if (document == nullptr) {
        // The earlier file told another period: it goes, as nothing replaces it.
        path.deleteFile();
        // Thrown after the deletion, so the user is told that nothing was found and no old file is
        // left to be mistaken for the result.
        throw e::Failure(com::String(NothingFound));
    }
    const std::string bytes = wsv::documentBytes(document);
    // The write reports failure by its result rather than by an exception. It is turned into one
    // here, carrying the error number, the call that failed and the file's path.
    if (platform::Result<void> written = platform::writePrivateFile(path.native(), bytes); !written) {
        e::Win32 failure = e::Win32::fromErrno(written.error().code(), com::String(written.error().call()));
        failure.beginContext();
        failure.add("Could not write file");
        failure.add(" - File: %s", path.cString());
        throw failure;
    }
    // Reached only after a successful write, so the folder opens when the new file is in it.
    folder.explore();
}

// ---- The page -----------------------------------------------------------------------------------

WorksafeVictoriaExportPage::WorksafeVictoriaExportPage()
    : EntryPage(com::String("Worksafe Victoria Export")), datesTypeEntry(*this, search.datesType),
      datesFromEntry(*this, search.datesFrom), datesThruEntry(*this, search.datesThru),
      courseEntry(*this, search.course)
{
    // The period starts as last month, so the user often needs to choose only the course.
    shared::startPeriod(search.datesType, search.datesFrom, search.datesThru, CHOICE(DatesType, lastMonth));
}

// The entries are prepared after construction has finished, so pages should be made here and not
// with new.
WorksafeVictoriaExportPage* WorksafeVictoriaExportPage::create()
{
    auto* page = com::autorelease(new WorksafeVictoriaExportPage());
    page->prepareEntries();
    return page;
}

void WorksafeVictoriaExportPage::dealloc()
{
    _progress.clear();
    EntryPage::dealloc();
}

// The three period entries depend on one another: a change in one of them is passed on here so
// that the others can follow.
void WorksafeVictoriaExportPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    shared::followPeriodEntries(entry, datesTypeEntry, datesFromEntry, datesThruEntry);
}

qv::Page* WorksafeVictoriaExportPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // Only the course has its own picker. When none is made for it, the request falls through to
    // the base page like that of any other entry.
    if (entry == &courseEntry)
        if (qv::Page* picker = titledPicker("SelectCoursePage", courseEntry, "Select {}"))
            return picker;
    return EntryPage::pageFor(entry, action, argument);
}

// An export needs its period and its course: without either it could only find nothing, and
// take the earlier file with it.
bool WorksafeVictoriaExportPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &datesFromEntry || entry == &datesThruEntry || entry == &courseEntry)
        return false;
    return EntryPage::allowsNull(entry);
}

void WorksafeVictoriaExportPage::writeBody(fabrication::SectWriter& writer)
{
    // Once started, the form gives way to the progress display. It is kept in a member because
    // makeThread hands it to the thread.
    if (_started) {
        _progress = writer.writeProgress();
        return;
    }
    fabrication::FormWriter form(writer, false);
    form.writePeriod(com::String("Assessed"), false, datesTypeEntry, datesFromEntry, datesThruEntry);
    form.writeEntryAs(courseEntry, false);
}

void WorksafeVictoriaExportPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    // With no menu while _started is set, the link cannot ask for a second export.
    if (_started)
        return;
    writer.link(fabrication::noRight(), com::String("Export"));
    writer.linkAction().bind(this, &WorksafeVictoriaExportPage::startExport);
}

void WorksafeVictoriaExportPage::advanceFrom(fabrication::Entry* after)
{
    // Leaving the course, the last entry of the form, starts the export just as the link does.
    if (after == &courseEntry) {
        startExport();
        return;
    }
    EntryPage::advanceFrom(after);
}

void WorksafeVictoriaExportPage::startExport(qv::Link*)
{
    // Both the link and the course entry lead here. A start already under way or a failed check()
    // leaves the page as it is.
    if (_started || !check())
        return;
    _started = true;
    refresh();
}

qv::Thread* WorksafeVictoriaExportPage::makeThread()
{
    // Gives a thread only after startExport. Resetting the flag here makes each start yield one
    // thread, and lets the form return when the page is next written.
    if (!_started)
        return nullptr;
    _started = false;
    // The values are copied out of the search record, so the thread works on its own copy of
    // period and course.
    const com::Clock from = search.datesFrom.storage().clock();
    const com::Clock thru = search.datesThru.storage().clock();
    const std::int32_t course = search.course.isNull() ? 0 : search.course.identity();
    return WorksafeVictoriaExportThread::create(this, _progress.get(), from, thru, course);
}

void WorksafeVictoriaExportPage::threadDidFinish(e::Trace* trace)
{
    // A null trace means the run ended without failure, and the page steps back. Otherwise the
    // base page deals with the failure and the user stays here.
    if (trace == nullptr) {
        previousStep();
        return;
    }
    EntryPage::threadDidFinish(trace);
}
