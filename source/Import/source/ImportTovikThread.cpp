/*
 * Copies Tovik databases into this program's own database, file by file, through one fixed row of
 * steps. run wraps importFile in the error handling, and importFile opens the file and calls the
 * operations of Steps in order. Steps fill lists from Tovik keys to saved identities, such as
 * _modules, _courses and _students, and later steps look their references up there, so the order
 * matters: modules come before courses, and locations, marks and students before enrolments. Tovik
 * rows are read through _database, while records are saved through command() in transactions.
 * Refused rows are listed as errors.
 */
#include "Import/ImportTovikThread.h"

#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Avetmiss/AvetmissRecord.h"
#include "Import/ImportEnrolment.h"
#include "Import/ImportMaps.h"
#include "Import/ImportMatching.h"
#include "Import/ImportOptions.h"
#include "Import/ImportWhole.h"
#include "ImportRowsOfCodes.h"
#include "creation/IdentifierCounter.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
#include "odbc/odbcLongData.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/StudentAlter.h"
#include "recordclasses/raw/RawCourse.h"
#include "recordclasses/raw/RawDeliveryLocation.h"
#include "recordclasses/raw/RawEmployer.h"
#include "recordclasses/raw/RawMark.h"
#include "recordclasses/raw/RawModule.h"
#include "recordclasses/raw/RawReportTo.h"
#include "recordclasses/raw/RawStudentAvetmiss.h"
#include "recordclasses/raw/RawTrainingOrganisation.h"
#include "recordclasses/raw/RawVictorianStudentNumber.h"
#include "records/IdentifierValue.h"
#include "records/Numbering.h"
#include "records/Record.h"
#include "schema/FrameworkIdentifier.h"
#include "schema/ModelOfTableIdentifier.h"
#include "system/comProgress.h"
#include "values/comState.h"

namespace {

// The sixteen captions are matched to the work by position alone: the first belongs to opening the
// file, the next fourteen to the entries of Steps, the last to the history beside the file. A new
// step needs a caption here and an entry in Steps at the same place; otherwise the steps after it
// run under a neighbour's caption.
const char* const StepCaptions[] = {"Open Database",
                                    "Import Training Organisation",
                                    "Import Delivery Locations",
                                    "Import Delivery Methods",
                                    "Import Marks",
                                    "Import Funding",
                                    "Import Modules",
                                    "Import Courses",
                                    "Import Short Courses",
                                    "Import Employers",
                                    "Import Student Identifiers",
                                    "Import Students",
                                    "Import Enrolments",
                                    "Import Enrolments Outside of Course",
                                    "Import General History",
                                    "Import VSR"};

// Wraps a pointer to a member function, which lets importFile run the steps in a plain loop and
// check for a stop before each of them. An operation takes its progress node and returns nothing,
// so whatever it finds for later steps goes into the members of the thread.
struct Step {
    void (ImportTovikThread::*operation)(com::Progress*);
};

// The fourteen import steps, in the order of their captions after "Open Database".
const Step Steps[] = {
    {&ImportTovikThread::importTrainingOrganisation},
    {&ImportTovikThread::importDeliveryLocations},
    {&ImportTovikThread::importDeliveryMethods},
    {&ImportTovikThread::importMarks},
    {&ImportTovikThread::importFundings},
    {&ImportTovikThread::importModules},
    {&ImportTovikThread::importCourses},
    {&ImportTovikThread::importShortCourses},
    {&ImportTovikThread::importEmployers},
    {&ImportTovikThread::importStudentIdentifierSettings},
    {&ImportTovikThread::importStudents},
    {&ImportTovikThread::importEnrolments},
    {&ImportTovikThread::importEnrolmentsOutsideOfCourse},
    {&ImportTovikThread::importGeneralHistory},
};

// Null becomes empty text, so a caller can no longer tell a null column from an empty one. Where
// the difference counts, as for vetProgram in importStudent, the code asks isNull first.
com::String textOf(const odbc::CharT& chars) { return chars.isNull() ? com::String("") : chars.toString(); }

void setTovikState(fabrication::StateValue& value, const odbc::CharT& code)
{
    // The addresses of organisations, locations and employers take no null state: a code that
    // names no state is refused with the code, rather than by the server.
    const int state = com::State::fromAvetmissCode(textOf(code));
    // 0 is the answer for a code that names no state. The throw leaves the caller before its
    // commit, so the organisation, location or employer is refused as a whole and not saved with a
    // gap in its address.
    if (state == 0) {
        e::Failure failure("The state code names no state");
        failure.add(" - State: %s", textOf(code).text());
        throw failure;
    }
    com::State given;
    given.setValue(state);
    value.set(given);
}

// A person's address: a code that names no state gives none; the country is overseas for the
// state 99, else Australia.
void setPersonAddress(fabrication::AddressValue& address, const odbc::CharT& street, const odbc::CharT& suburb,
                      const odbc::CharT& postcode, const odbc::CharT& stateCode)
{
    whole(address.street1).setCharsCapitalisedIfCaps(street);
    whole(address.suburb).set(suburb);
    whole(address.postcode).setChars(postcode);
    const int state = com::State::fromAvetmissCode(textOf(stateCode));
    // Unlike setTovikState, an unknown code does not stop the person's import: the state alone is
    // emptied and the rest of the address is kept.
    if (state == 0) {
        address.state.setNull();
    } else {
        com::State given;
        given.setValue(state);
        address.state.set(given);
    }
    // Decided by the number and not by the state field, which may be null by now. A code that
    // gives 99 ends with "0001", one that gives 2 with "1101", and one that gives 0 has no state
    // but also "1101".
    address.country.set(com::String(state == 99 ? "0001" : "1101"));
}

// Trims the right end only. Since null also becomes empty text, one isEmpty on the result covers a
// null, an empty and a blank column.
com::String trimmed(const odbc::CharT& chars)
{
    com::String text = textOf(chars);
    text.trimRight();
    return text;
}

// The codes of a Tovik list: the text split at its commas, each part trimmed, the empty parts
// skipped, so the last code counts with or without a comma after it.
std::set<std::string> codesOf(const odbc::CharT& list)
{
    // A set, so a code listed twice counts once; selectCodes only asks whether a code is in it.
    std::set<std::string> codes;
    const std::string text = textOf(list).text();
    std::size_t start = 0;
    // Traced for "011, 012,": the first part is "011", the second " 012", which is trimmed to
    // "012". Then start is 9, equal to the size, and the last round finds an empty part and skips
    // it. start becomes 10 and the loop ends. An empty text makes one such round and gives no
    // codes. The bound also keeps substr from a start beyond the end, for which it would throw.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        std::string part = text.substr(start, end - start);
        // A part of blanks and tabs alone has no such position; it is skipped before the second
        // search, which relies on there being at least one other character.
        const std::size_t first = part.find_first_not_of(" \t");
        if (first != std::string::npos)
            codes.insert(part.substr(first, part.find_last_not_of(" \t") - first + 1));
        start = end + 1;
    }
    return codes;
}

// The flag and the preloaded children of one list: "@" as it is, no text "N", else "Y" with the
// children of the codes selected and every other one not.
template <class Child, class Code>
void selectCodes(fabrication::RecordChildren<RawStudentAvetmiss, Child>& children,
                 fabrication::ClassificationValue& flag, const odbc::CharT& list, Code code)
{
    const com::String text = trimmed(list);
    // For "@" the set stays empty, so the loop below clears every child instead of looking for a
    // code named "@".
    const std::set<std::string> codes = text.equalsText("@") ? std::set<std::string>() : codesOf(list);
    typename fabrication::RecordChildren<RawStudentAvetmiss, Child>::Iterate each(children);
    // Presence is set both ways, so a code that has left the Tovik list is cleared when the
    // student is imported again. With children 11, 12 and 13 and the list "11,13", the first and
    // last become present, 12 does not, and the flag is "Y". A listed code without a child changes
    // nothing here, so the children have to be loaded before the call.
    while (Child* child = each.next())
        child->record().setPresent(codes.count((child->*code).code().text()) > 0);
    if (text.equalsText("@"))
        flag.set(com::String("@"));
    else
        flag.set(com::String(text.isEmpty() ? "N" : "Y"));
}

}  // namespace

ImportTovikThread* ImportTovikThread::create(qv::Page* page, com::Progress* progress, ImportOptions* options,
                                             adt::List<e::Trace>* errors, const std::vector<com::String>& files)
{
    // Refused before a thread is made, because the refusals of the whole run are reported through
    // this list and run itself returns 0 even after a failure.
    if (errors == nullptr)
        throw e::Assertion("errors", __FILE__, __LINE__);
    // The thread is handed out autoreleased, so a caller that wants to keep it has to retain it.
    ImportTovikThread* made = com::autorelease(new ImportTovikThread(page));
    made->setProgress(progress);
    made->_options.assign(options);
    made->_files = files;
    made->setErrors(errors);
    return made;
}

ImportTovikThread::ImportTovikThread(qv::Page* page) : ImportBaseThread(page), _database(this) {}

// The Tovik database is closed first and the lists are let go after it. The base class comes last,
// since it may end the object, and no member may be touched after that.
void ImportTovikThread::dealloc()
{
    _database.close();
    _courses.clear();
    _deliveryLocations.clear();
    _deliveryMethods.clear();
    _employers.clear();
    _marks.clear();
    _modules.clear();
    _options.clear();
    _reportTo.clear();
    _singleModuleCourses.clear();
    _students.clear();
    _studentIdentifier.clear();
    ImportBaseThread::dealloc();
}

std::vector<const char*> ImportTovikThread::stepCaptions()
{
    // Copied from the array importFile walks, so the captions given out and the steps run cannot
    // drift apart.
    return std::vector<const char*>(std::begin(StepCaptions), std::end(StepCaptions));
}

std::vector<std::string> ImportTovikThread::tablesRead()
{
    // Names each table that a select statement of this thread reads, joined ones such as
    // CourseStream included. importFile hands the list over before it opens the file, so a new
    // query on a further table needs its name added here.
    return {"Provider", "Option", "Location",     "SelModule", "SelCourse", "Mark",          "Module",
            "Course",   "Attach", "CourseStream", "Client",    "Trainee",   "GeneralHistory"};
}

int32_t ImportTovikThread::run(com::Progress* given)
{
    // Declared before everything else, so it is destroyed last, after the progress and file
    // handling, on the early return as well as on the normal one.
    const Finishing finishing{*this};
    com::Progress* progress = progressOrNowhere(given);
    try {
        // The handlers are tried in their order, and ThreadTerminated is itself a com::Exception.
        // It is caught first so that a stop asked for during the preparation goes on to the caller
        // and is not listed as a failed import.
        prepare();
    } catch (e::ThreadTerminated&) {
        throw;
    } catch (com::Exception& failure) {
        // Refused before its first file (another import runs): listed, and the run ends on its page
        // of counts as any import's end.
        failure.beginContext();
        failure.add("Unable to import from Tovik database");
        for (const com::String& file : _files)
            failure.add(" - File: %s", file.text());
        addError(failure);
        refuseWhole(com::String("The Tovik files, whole: the import ended early"));
        return 0;
    }
    com::Progress* files =
        progressOrNowhere(progress->stepOfItems(com::String("Import"), com::String(""), int32_t(_files.size())));
    // One file's failure does not end the others: if the second of three files fails, it is listed
    // and the third is still imported. Only a stop leaves the loop. What was committed from a file
    // before its failure stays.
    for (const com::String& file : _files) {
        try {
            // What is autoreleased during one file is let go at the end of its round, so a long
            // list of files does not pile it up.
            com::AutoreleaseScope scope;
            files->nextItemNamed(file);
            importFile(file, files);
        } catch (com::Exception& failure) {
            failure.beginContext();
            failure.add("Unable to import from Tovik database");
            failure.add(" - File: %s", file.text());
            addError(failure);
            refuseWhole(com::String::formatted("The rest of the Tovik file %s: its import ended early", file.text()));
            // importFile closes the database only when its steps have run through; after an
            // exception from one of them it is still open, and this close makes it ready for the
            // next file.
            _database.close();
            // A stop ends the import, not only its file.
            if (dynamic_cast<e::ThreadTerminated*>(&failure) != nullptr)
                break;
        }
    }
    // The result is 0 whatever happened; failures are told through the error list and the counts,
    // not through this value.
    return 0;
}

void ImportTovikThread::importFile(const com::String& file, com::Progress* node)
{
    for (const char* caption : StepCaptions)
        node->addStep(com::String(caption));
    // nextStep is called once for each caption added above: here for the opening, fourteen times
    // in the loop, and once more after the close, sixteen in all.
    node->nextStep();
    _database.copyTables("Tovik", tablesRead());
    _database.openFile(file);
    // A stop asked for during a step ends the file before the next one begins.
    for (const Step& step : Steps) {
        checkTerminated();
        (this->*step.operation)(progressOrNowhere(node->nextStep()));
    }
    // Asked once more after the loop, whose check comes before each step: without this, a stop
    // during the last step would still let the history beside the file be imported.
    checkTerminated();
    _database.close();
    importRegisterHistoryBeside(file, progressOrNowhere(node->nextStep()));
}

// Runs on _database.command(), the command the steps read their own rows with. A step therefore
// has to count before it executes its main query, or the count would take the place of the rows
// being read. It serves any query that gives one number, such as the max in
// importStudentIdentifierSettings.
int32_t ImportTovikThread::countRows(const char* sql, const char* table)
{
    return ImportBaseThread::countRows(_database.command(), sql, "Tovik file", table);
}

// ---- Training organisation and reporting state ------------------------------------------------

avetmiss::AvetmissState ImportTovikThread::readReportToState()
{
    odbc::Command* command = _database.command();
    avetmiss::AvetmissState state;
    readOn(command, "Unable to import Report To state", [&] {
        odbc::Char<255> value;
        command->execute(com::String("select [value] from [Option] where [name] = 'Report.To' and [user] = '.'"));
        command->bindChar(1, value);
        if (!command->fetch())
            throw e::Failure("Tovik's reporting state has not been selected!");
        // Reset before the value is looked at, so the command is free again for the Provider query
        // that importTrainingOrganisation executes next.
        command->reset();
        const com::String code = textOf(value);
        // "Nat" is Tovik's own word for the national body and is translated by hand. Any other
        // code has to be known to setFromCode and also be spelled exactly as the state's own code;
        // one that is accepted but reads differently when written back is refused.
        if (code.equalsText("Nat"))
            state.setValue(avetmiss::AvetmissState::NCVER);
        else if (!state.setFromCode(code) || !code.equalsText(state.code())) {
            e::Failure failure("Invalid reporting state");
            failure.add(" - State: %s", code.text());
            throw failure;
        }
    });
    return state;
}

void ImportTovikThread::importTrainingOrganisation(com::Progress* progress)
{
    // The reporting state is read first, since both reads share one command and nothing may be
    // saved without a valid state. Organisation and report-to are then saved in one transaction,
    // so neither can be left without the other, and _reportTo is made for the later steps.
    inStep("Unable to import training organisation", true, [&] {
        const avetmiss::AvetmissState state = readReportToState();
        odbc::Command* source = _database.command();
        odbc::Integer iProvider;
        odbc::Char<10> ident;
        odbc::Char<100> name;
        odbc::Char<2> type;
        odbc::Char<60> contact;
        odbc::Char<20> phone;
        odbc::Char<20> facsimile;
        // As wide as the organisation's e-mail.
        odbc::Char<100> email;
        source->execute(com::String("select [iProvider], [ident], [name], [type], [address1], [address2], "
                                    "[address3], [postcode], [state], [contact], [phone], [facsimile], [email] "
                                    "from [Provider]"));
        source->bindInteger(1, iProvider);
        source->bindChar(2, ident);
        source->bindChar(3, name);
        source->bindChar(4, type);
        // These five columns go into a member of the thread and not into locals, because
        // importEmployers later gives this same address to each new employer. The step has to run
        // before that one.
        source->bindChar(5, providerAddress.address1);
        source->bindChar(6, providerAddress.address2);
        source->bindChar(7, providerAddress.address3);
        source->bindChar(8, providerAddress.postcode);
        source->bindChar(9, providerAddress.state);
        source->bindChar(10, contact);
        source->bindChar(11, phone);
        source->bindChar(12, facsimile);
        source->bindChar(13, email);
        const bool found = source->fetch();
        source->reset();
        if (!found)
            throw e::Failure("Tovik's provider record is empty!");
        // Turns true only after the commit, so a throw anywhere between, such as for an unknown
        // state code, leaves it false for the count.
        bool imported = false;
        const CountAtEnd counting{*this, importkind::TrainingOrganisation, imported};

        odbc::Transaction transaction(command());
        RawTrainingOrganisation organisation;
        RawReportTo reportTo;
        const bool existing = organisation.selectSingleton(command());
        // An organisation already there keeps its identifier, while its name, address and contacts
        // are overwritten from the file. Its report-to is looked up by organisation and state
        // together, so an import for a second state does not find the first state's row and saves
        // one of its own.
        if (existing) {
            reportTo.trainingOrganisation.setIdentity(organisation.identity());
            reportTo.state.set(state);
            reportTo.loadByValues2Using(command(), reportTo.trainingOrganisation, reportTo.state);
        } else {
            whole(organisation.identifier).setChars(ident);
        }
        whole(organisation.name).setChars(name);
        whole(organisation.address.street1).setChars(providerAddress.address1);
        whole(organisation.address.street2).setChars(providerAddress.address2);
        whole(organisation.address.suburb).set(textOf(providerAddress.address3));
        whole(organisation.address.postcode).setChars(providerAddress.postcode);
        // Throws when the provider's code names no state, which ends the step with nothing saved.
        setTovikState(organisation.address.state, providerAddress.state);
        organisation.address.country.setAustralia();
        whole(organisation.contact).setChars(contact);
        whole(organisation.phone).setCharsPhone(phone);
        whole(organisation.facsimile).setCharsPhone(facsimile);
        whole(organisation.email).setCharsLowerIfCaps(email);
        whole(organisation.type).set(textOf(type));
        organisation.save(transaction);
        // Set after the save, since a new organisation has no identity until then. For an existing
        // one it repeats the value used for the lookup above.
        reportTo.trainingOrganisation.setIdentity(organisation.identity());
        whole(reportTo.identifier).setChars(ident);
        reportTo.state.set(state);
        reportTo.save(transaction);
        transaction.commit();
        if (existing)
            noteFoundAgain();
        imported = true;
        // Made last, from the identity the save gave. Students, fundings and enrolments check for
        // it before their work and read the reporting state from it.
        _reportTo.assign(
            ImportReportTo::create(static_cast<unsigned int>(reportTo.identity()), state.value(), command()));
    });
}

// ---- Delivery locations and methods -----------------------------------------------------------

void ImportTovikThread::importDeliveryLocations(com::Progress* progress)
{
    inStep("Unable to import delivery locations", false, [&] {
        _deliveryLocations.assign(ImportIdentities::create("Delivery Location"));
        odbc::Command* source = _database.command();
        odbc::Integer iLocation, iProvider;
        odbc::Char<10> ident;
        odbc::Char<100> name;
        odbc::Char<50> suburb;
        odbc::Char<4> postcode;
        odbc::Char<2> state;
        source->execute(com::String("select [iLocation], [ident], [name], [iProvider], [suburb], [postcode], "
                                    "[state] from [Location] order by [iLocation]"));
        source->bindInteger(1, iLocation);
        source->bindChar(2, ident);
        source->bindChar(3, name);
        source->bindInteger(4, iProvider);
        source->bindChar(5, suburb);
        source->bindChar(6, postcode);
        source->bindChar(7, state);
        // Watches the identifiers seen so far. The query is ordered by the Tovik key, so of
        // several rows with one identifier the row with the smallest key comes first and the later
        // ones count as repeats.
        importrows::RowsOfCodes codes(*this, "Tovik", "Location", "ident");
        eachRow(
            source, importkind::DeliveryLocations,
            [&] {
                _deliveryLocations->setCode(iLocation, textOf(ident));
                // A repeated identifier is mapped to the location of the earlier row and nothing
                // is saved for it; both Tovik keys then lead to one location.
                if (codes.mappedAsEarlier(*_deliveryLocations, textOf(ident), iLocation))
                    return;
                odbc::Transaction transaction(command());
                RawDeliveryLocation location;
                whole(location.identifier).set(codes.code(textOf(ident), iLocation.value()));
                const bool existing = location.loadByValueUsing(command(), location.identifier);
                whole(location.name).setCapitalisedIfCaps(textOf(name));
                // The Tovik query brings no street for a location, so this fixed text stands in
                // its place, also on a location found again.
                location.address.street1.set(com::String("Not specified"));
                whole(location.address.suburb).set(textOf(suburb));
                whole(location.address.postcode).set(textOf(postcode));
                setTovikState(location.address.state, state);
                location.address.country.set(com::String("1100"));
                location.save(transaction);
                transaction.commit();
                if (existing)
                    noteFoundAgain();
                // Added after the commit, so the list never leads to a location whose transaction
                // was rolled back.
                _deliveryLocations->add(iLocation, static_cast<unsigned int>(location.identity()));
            },
            [&](com::Exception& failure) {
                _deliveryLocations->setCode(iLocation, textOf(ident));
                // The key is entered even though the row failed, so an enrolment that names it can
                // be told apart from one naming a key the file never had. prepareEnrolment passes
                // over entries with identity 0 when it chooses the default location.
                _deliveryLocations->ensure(iLocation);
                failure.add("Unable to import delivery location");
                failure.add(" - Identifier: %s", textOf(ident).text());
                failure.add(" - Name: %s", textOf(name).text());
                addRowLines(failure, "Tovik", "Location", iLocation);
            });
    });
}

void ImportTovikThread::importDeliveryMethods(com::Progress* progress)
{
    inStep("Unable to import delivery methods", false, [&] {
        _deliveryMethods.assign(ImportDeliveryMethods::create(command(), _options->avetmissSystem));
        odbc::Command* source = _database.command();
        odbc::Char<2> delivery;
        // The grouping gives each delivery code once, however many module enrolments use it.
        source->execute(com::String("select [SelModule].[delivery] from [SelModule] group by [SelModule].[delivery]"));
        source->bindChar(1, delivery);
        eachRow(
            source, importkind::DeliveryMethods,
            [&] {
                ImportBaseThread::DeliveryMethod key;
                key.avetmiss7 = textOf(delivery);
                ImportDeliveryMethod* held = nullptr;
                // Asked before ensure, since afterwards the method is there in either case and a
                // new one could not be told from one found again. mapEnrolmentDetails later looks
                // methods up by a key built in the same way.
                const bool existing = _deliveryMethods->find(held, key);
                _deliveryMethods->ensure(key, command());
                if (existing)
                    noteFoundAgain();
            },
            [&](com::Exception& failure) {
                failure.add("Unable to import delivery method");
                failure.add(" - AVETMISS 7: %s", textOf(delivery).text());
            });
    });
}

// ---- Marks and funding --------------------------------------------------------------------------

void ImportTovikThread::importMarks(com::Progress* progress)
{
    inStep("Unable to import marks", false, [&] {
        // The list takes in every mark read, but only some become records. Kinds 3 and 4 are saved
        // as interim and final assessments; the other kinds keep identity 0 and serve through
        // their outcome alone.
        _marks.assign(ImportMarks::create());
        // The mark of module enrolments without a result.
        _marks->add(static_cast<unsigned int>(-1), com::String(""), com::String(""), 0);
        odbc::Command* source = _database.command();
        odbc::Integer iMark;
        // As wide as the mark's name.
        odbc::Char<40> name;
        odbc::Char<3> local;
        odbc::Char<2> avetmiss;
        source->execute(com::String("select [iMark], [name], [local], [avetmiss] from [Mark]"));
        source->bindInteger(1, iMark);
        source->bindChar(2, name);
        source->bindChar(3, local);
        source->bindChar(4, avetmiss);
        {
            // The inner block ends the reading, and with it the use of the source command, before
            // the work after the loop begins.
            odbc::CommandResetting resetting(*source);
            while (source->fetch()) {
                com::AutoreleaseScope scope;
                const com::String outcome = textOf(avetmiss);
                const int32_t kind = ImportMark::kindOf(outcome);
                unsigned int identity = 0;
                if (kind == 3 || kind == 4) {
                    try {
                        odbc::Transaction transaction(command());
                        RawMark mark;
                        whole(mark.name).setChars(name);
                        // Marks are matched by name. One that is found keeps its record, and its
                        // code, outcome, type and success are overwritten from the file.
                        const bool existing = mark.loadByValueUsing(command(), mark.name);
                        whole(mark.code).setChars(local);
                        whole(mark.outcome).set(outcome);
                        mark.type.setItem(kind == 3 ? CHOICE(MarkType, interimAssessment)
                                                    : CHOICE(MarkType, finalAssessment));
                        mark.isSuccess.storage().setBoolean(ImportMark::isPassed(outcome));
                        mark.save(transaction);
                        transaction.commit();
                        identity = static_cast<unsigned int>(mark.identity());
                        if (existing)
                            noteFoundAgain();
                        count(importkind::Marks, true);
                    } catch (com::Exception& failure) {
                        count(importkind::Marks, false);
                        failure.beginContext();
                        failure.add("Unable to import mark");
                        failure.add(" - Name: %s", textOf(name).text());
                        addRowLines(failure, "Tovik", "Mark", iMark);
                        // Thrown on after it is listed, so the first mark that cannot be saved
                        // ends the whole step, and the marks after it never enter the list. Module
                        // enrolments using those are refused one by one in mapEnrolmentDetails
                        // with "Mark not found!".
                        throw;
                    }
                }
                // Outside the branch above, so marks of every kind are entered; for those not
                // saved the identity is still 0.
                _marks->add(static_cast<unsigned int>(iMark.value()), outcome, textOf(local), identity);
            }
        }
        setupRplUnderway(_marks);
    });
}

void ImportTovikThread::importFundings(com::Progress* progress)
{
    // Collects the distinct funding keys of all module enrolments and makes sure each has a
    // funding type before the enrolments come. mapEnrolmentDetails builds its keys by the same
    // rules, so a change to the trimming, the prefix or the code mapping has to be made in both
    // places or its lookups will miss.
    inStep("Unable to import fundings", false, [&] {
        if (!_reportTo)
            throw e::Failure("Report To not available due to earlier error");
        odbc::Command* source = _database.command();
        const int state = _reportTo->avetmissState.value();
        odbc::Char<3> fundingSource;
        odbc::Integer apprenticeship;
        odbc::Char<12> third;
        odbc::Char<3> schedule;
        // A left join, because module enrolments outside a course have no SelCourse row. They stay
        // in the result with null apprenticeship columns, which makes them count as no
        // apprenticeship.
        const char* const join = " from [SelModule] left join [SelCourse] on ([SelCourse].[iCourse] = "
                                 "[SelModule].[iCourse]) and ([SelCourse].[attempt] = [SelModule].[attempt]) and "
                                 "([SelCourse].[iTrainee] = [SelModule].[iTrainee]) group by ";
        const bool nsw = state == avetmiss::AvetmissState::NSW;
        // For NSW only the contract decides about the apprenticeship, and the student text is kept
        // as a column of its own. Elsewhere either of the two is enough, and the purchasing
        // contract and schedule are read instead. So there are three columns for NSW and four
        // otherwise, and the third means something different in each.
        const char* const columns = nsw
            ? "[SelModule].[fundingSource], not IsNull([SelCourse].[apprenticeshipContract]), "
              "[SelCourse].[apprenticeshipStudent]"
            : "[SelModule].[fundingSource], not (IsNull([SelCourse].[apprenticeshipContract]) "
              "and IsNull([SelCourse].[apprenticeshipStudent])), "
              "[SelModule].[purchasingContract], [SelModule].[purchasingSchedule]";
        // The same column text goes in twice, behind select and behind group by, so every selected
        // expression is also grouped and each combination comes once.
        source->execute(com::String::formatted("select %s%s%s", columns, join, columns));
        source->bindChar(1, fundingSource);
        source->bindInteger(2, apprenticeship);
        source->bindChar(3, third);
        // The NSW query has no fourth column to bind.
        if (!nsw)
            source->bindChar(4, schedule);
        odbc::CommandResetting resetting(*source);
        while (source->fetch()) {
            com::AutoreleaseScope scope;
            ImportBaseThread::FundingType key;
            key.fundingCode = textOf(fundingSource);
            // Any number but 0 is true, so it does not matter whether the database writes true as
            // 1 or as -1.
            key.apprenticeship = apprenticeship.value() != 0;
            com::String text = textOf(third);
            text.trimRight();
            if (nsw) {
                // Two codes become one here, so rows with "01A" and "01C" that agree in the rest
                // give the same key, and the second finds the type the first one made.
                if (key.fundingCode.equalsText("01A") || key.fundingCode.equalsText("01C"))
                    key.fundingCode = com::String("11");
                // The text behind the four characters of the prefix is the booking: "CTP-123"
                // gives the booking "123" and no site, while "123" alone gives the course site
                // "123" and no booking.
                if (text.hasPrefix("CTP-"))
                    key.bookingId.setFromIndex(text, 4);
                else
                    key.courseSiteId = text;
            } else {
                key.purchasingContract = text;
                com::String scheduled = textOf(schedule);
                scheduled.trimRight();
                // The schedule column is stored under the intake number for WA and under the
                // purchasing schedule for every other state on this branch.
                if (state == avetmiss::AvetmissState::WA)
                    key.intakeNumber = scheduled;
                else
                    key.purchasingSchedule = scheduled;
            }
            ImportFundingType* held = nullptr;
            // Looked up before ensure for the same reason as the delivery methods: ensure makes
            // what is missing and would hide the difference.
            const bool existing = _reportTo->fundingTypes()->find(held, key);
            _reportTo->fundingTypes()->ensure(key, command());
            if (existing)
                noteFoundAgain();
            count(importkind::FundingTypes, true);
        }
    });
}

// ---- Modules, courses and short courses ---------------------------------------------------------

void ImportTovikThread::importModules(com::Progress* progress)
{
    inStep("Unable to import modules", false, [&] {
        _modules.assign(ImportModules::create());
        progress->clearPercent();
        // Counted before the query below is executed, as both run on the same command.
        const int32_t total = countRows("select count(*) from [Module]", "Module");
        com::Progress* items =
            progressOrNowhere(progress->stepOfItems(com::String("Import Module"), com::String("Module"), total));
        odbc::Command* source = _database.command();
        odbc::Integer iModule, isActive, isVet, isUnit, supervised;
        odbc::Char<12> ident;
        odbc::Char<100> name;
        odbc::Char<6> foe;
        source->execute(com::String("select [iModule], [isActive], [ident], [name], [isVet], [isUnit], [foe], "
                                    "[supervised] from [Module] order by [iModule]"));
        source->bindInteger(1, iModule);
        source->bindInteger(2, isActive);
        source->bindChar(3, ident);
        source->bindChar(4, name);
        source->bindInteger(5, isVet);
        source->bindInteger(6, isUnit);
        source->bindChar(7, foe);
        source->bindInteger(8, supervised);
        importrows::RowsOfCodes codes(*this, "Tovik", "Module", "ident");
        eachRow(
            source, importkind::Modules,
            [&] {
                items->nextItemNamed(textOf(ident));
                int32_t first = 0;
                // A later row with the code of an earlier one saves nothing: its key is entered
                // for the first row's entry, so both keys share one module. If rows 5 and 9 have
                // one code, key 9 leads to the entry of 5. Without an entry for the first row,
                // this row is refused with a reference to it.
                if (codes.earlier(textOf(ident), iModule.value(), first)) {
                    ImportModule* entry = nullptr;
                    if (!_modules->adt::Map<unsigned int, ImportModule>::find(entry, static_cast<unsigned int>(first)))
                        throw importrows::RowsOfCodes::earlierRefused(first);
                    _modules->insert(static_cast<unsigned int>(iModule.value()), entry);
                    return;
                }
                odbc::Transaction transaction(command());
                RawModule module;
                codes.setCode(module.identifier, ident, iModule.value());
                const bool existing = module.loadByValueUsing(command(), module.identifier);
                // The archived mark and the package are set on new modules only, so a repeated
                // import leaves what was since changed there. Name, hours and the other fields
                // below are overwritten each time. A null isActive counts as active.
                if (!existing) {
                    if (!isActive.isNull() && isActive.value() == 0)
                        module.archived.archive();
                    setModulePackage(transaction, module);
                }
                whole(module.name).setCharsCapitalisedIfCaps(name);
                module.isVet.storage().setBoolean(!isVet.isNull() && isVet.value() != 0);
                module.type.set(com::String(!isUnit.isNull() && isUnit.value() != 0 ? "C" : "M"));
                whole(module.fieldOfEducation).set(textOf(foe));
                // A module may go without hours, so null is kept; importCourses has to write 0 in
                // the same case.
                if (supervised.isNull())
                    module.nominalHours.setNull();
                else
                    module.nominalHours.storage().set(supervised.value());
                module.countAs.setItem(CHOICE(ModuleCountAs, self));
                module.reportAs.setItem(CHOICE(ModuleReportAs, self));
                module.save(transaction);
                transaction.commit();
                if (existing)
                    noteFoundAgain();
                // Entered after the commit. Courses, short courses and enrolments find the module
                // through this entry by its Tovik key.
                ImportModule* entry = _modules->add(iModule, static_cast<unsigned int>(module.identity()));
                entry->code = textOf(ident);
                entry->name = textOf(name);
            },
            [&](com::Exception& failure) {
                // Kept as failed under its code: what names it fails naming it.
                _modules->addUnavailable(iModule);
                // The entry has to be added by the line above first, as this one changes it
                // through the lookup.
                _modules->find(iModule)->code = textOf(ident);
                failure.add("Unable to import module");
                failure.add(" - Identifier: %s", textOf(ident).text());
                failure.add(" - Name: %s", textOf(name).text());
                addRowLines(failure, "Tovik", "Module", iModule);
            });
    });
}

void ImportTovikThread::importCourses(com::Progress* progress)
{
    inStep("Unable to import courses", false, [&] {
        _courses.assign(ImportCourses::create());
        odbc::Command* source = _database.command();
        odbc::Integer iCourse, isActive, isVet, supervised;
        // As wide as the course's identifier and name.
        odbc::Char<16> ident;
        odbc::Char<110> name;
        odbc::Char<4> foe;
        odbc::Char<2> recognition;
        odbc::Char<3> qualification;
        odbc::Char<6> anzsco;
        source->execute(com::String("select [iCourse], [isActive], [ident], [name], [isVet], [foe], [recognition], "
                                    "[qualification], [anzsco], [supervised] from [Course] order by [iCourse]"));
        source->bindInteger(1, iCourse);
        source->bindInteger(2, isActive);
        source->bindChar(3, ident);
        source->bindChar(4, name);
        source->bindInteger(5, isVet);
        source->bindChar(6, foe);
        source->bindChar(7, recognition);
        source->bindChar(8, qualification);
        source->bindChar(9, anzsco);
        source->bindInteger(10, supervised);
        // Works together with the order by of the query: of several courses with one identifier
        // the smallest key is met first, and its row makes the course.
        importrows::RowsOfCodes codes(*this, "Tovik", "Course", "ident");
        eachRow(
            source, importkind::Courses,
            [&] {
                // A later row of an earlier one's code attaches its modules to that row's course.
                int32_t first = 0;
                if (codes.earlier(textOf(ident), iCourse.value(), first)) {
                    // The map's own lookup answers by its result and does not throw, so a first
                    // row that made no course can be answered here with a refusal that names it.
                    ImportCourse* earlier = nullptr;
                    if (!_courses->adt::Map<unsigned int, ImportCourse>::find(earlier,
                                                                              static_cast<unsigned int>(first)))
                        throw importrows::RowsOfCodes::earlierRefused(first);
                    odbc::Transaction transaction(command());
                    importCourseStreams(transaction, iCourse, earlier);
                    transaction.commit();
                    // Entered only after the streams are committed. If attaching them fails, this
                    // key stays without the course and its enrolments are refused, while the
                    // course of the earlier row is untouched.
                    _courses->insert(static_cast<unsigned int>(iCourse.value()), earlier);
                    return;
                }
                // The course is recorded only once its folders are in: a course whose folders
                // fail is rolled back whole and stays unknown to the enrolments.
                odbc::Transaction transaction(command());
                RawCourse course;
                codes.setCode(course.identifier, ident, iCourse.value());
                const bool existing = course.loadByValueUsing(command(), course.identifier);
                // As with modules, the archived mark and the package are given to new courses
                // only, and the fields below are written on each import.
                if (!existing) {
                    if (!isActive.isNull() && isActive.value() == 0)
                        course.archived.archive();
                    setCoursePackage(transaction, course);
                }
                whole(course.name).setCharsCapitalisedIfCaps(name);
                course.isVet.storage().setBoolean(!isVet.isNull() && isVet.value() != 0);
                whole(course.fieldOfEducation).set(textOf(foe));
                whole(course.recognition).set(textOf(recognition));
                whole(course.levelOfEducation).set(textOf(qualification));
                whole(course.anzsco).set(textOf(anzsco));
                // The course's hours take no null: a course without them has 0, which stands in
                // for them where the national files write them.
                course.nominalHours.storage().set(supervised.isNull() ? 0 : supervised.value());
                // Holds a value only when the hours are null. It is prepared here from the source
                // row, written behind the save, since it needs the course's identity, and listed
                // as a warning after the commit. A course that is rolled back therefore leaves
                // neither the record nor the warning.
                std::optional<ImportStandIn> noHours;
                if (supervised.isNull())
                    noHours.emplace(AvetmissCourse::File, "Nominal Hours", ImportStandIn::writtenNumber(0, 4),
                                    com::String("0, as its source gives no hours"),
                                    com::String::formatted("Tovik table Course row %d, field supervised: none",
                                                           int(iCourse.value())));
                course.countAs.setItem(CHOICE(CourseCountAs, self));
                course.reportAs.setItem(CHOICE(CourseReportAs, self));
                course.vetFeeHelp.storage().setBoolean(false);
                course.save(transaction);
                if (noHours)
                    noHours->write(transaction, CHOICE(AvetmissErrorType, course), course.identity());
                // Made here but not entered in _courses until the commit, since
                // importCourseStreams still has to fill its folders and may throw.
                ImportCourse* made =
                    ImportCourses::makeCourse(static_cast<unsigned int>(course.identity()), textOf(qualification));
                made->code = textOf(ident);
                made->name = textOf(name);
                importCourseStreams(transaction, iCourse, made);
                transaction.commit();
                if (existing)
                    noteFoundAgain();
                _courses->insert(static_cast<unsigned int>(iCourse.value()), made);
                if (noHours) {
                    e::Failure warning = noHours->warning();
                    warning.add(" - Identifier: %s", textOf(ident).text());
                    warning.add(" - Name: %s", textOf(name).text());
                    addError(warning);
                }
            },
            [&](com::Exception& failure) {
                // Kept as failed under its code: its enrolments fail naming it.
                _courses->addUnavailable(iCourse);
                _courses->find(iCourse)->code = textOf(ident);
                failure.add("Unable to import course");
                failure.add(" - Identifier: %s", textOf(ident).text());
                failure.add(" - Name: %s", textOf(name).text());
                addRowLines(failure, "Tovik", "Course", iCourse);
            });
    });
}

void ImportTovikThread::importCourseStreams(odbc::Transaction& transaction, const odbc::Integer& iCourse,
                                            ImportCourse* course)
{
    // The second command, since the first is in the middle of reading the Course rows and has to
    // keep its place.
    odbc::Command* streams = _database.secondCommand();
    try {
        odbc::CommandResetting resetting(*streams);
        importCourseFolders(transaction, course, true);
        // A local copy of the key, since the parameter is bound to a variable that has to live
        // until the query is executed.
        odbc::Integer key(iCourse.value());
        odbc::Integer iCourseStream, iModule;
        odbc::Char<100> name;
        streams->bindIntegerParameter(1, fabrication::InputParameter, key);
        // The left join keeps modules attached to the course without a stream: they come with a
        // null stream key and a null name. An inner join would drop them without a word.
        streams->execute(com::String(
            "select [CourseStream].[iCourseStream], [CourseStream].[name], [Attach].[iModule] from [Attach] "
            "left join [CourseStream] on [Attach].[iCourseStream] = [CourseStream].[iCourseStream] "
            "where [Attach].[iCourse] = ? order by [CourseStream].[name]"));
        streams->bindInteger(1, iCourseStream);
        streams->bindChar(2, name);
        streams->bindInteger(3, iModule);
        // Each row places one module. findAvailable relies on the modules step; if it throws for a
        // refused module, the error goes on to the caller, whose transaction with all folders of
        // the course is rolled back.
        while (streams->fetch())
            placeModuleInFolder(transaction, course, iCourseStream, name, _modules->findAvailable(iModule));
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to import course folders");
        throw;
    }
}

void ImportTovikThread::importShortCourses(com::Progress* progress)
{
    inStep("Unable to import short courses", false, [&] {
        // Made before the early return for a file without such enrolments, so the list exists,
        // empty, once this step has run. importEnrolmentsOutsideOfCourse checks for the list
        // before using it.
        _singleModuleCourses.assign(ImportCourses::create());
        progress->clearPercent();
        // The inner select takes out repeats: three module enrolments on the modules 5, 5 and 9
        // give a total of 2, the number of courses to make. The key -1 marks a module enrolment
        // taken outside any course.
        const int32_t total = countRows(
            "select count(*) from (select distinct [iModule] from [SelModule] where [iCourse] = -1) AS t", "SelModule");
        com::Progress* items =
            progressOrNowhere(progress->stepOfItems(com::String("Import Short Course"), com::String("Course"), total));
        if (total == 0)
            return;
        // Loaded before the loop, so makeSingleModuleCourse works on a list that already knows the
        // courses of earlier imports.
        loadSingleModuleCourses(_singleModuleCourses);
        odbc::Command* source = _database.command();
        odbc::Integer iModule, supervised;
        odbc::Char<12> ident;
        odbc::Char<100> name;
        source->execute(com::String("select [iModule], [ident], [name], [supervised] from [Module] where [iModule] "
                                    "in (select distinct [iModule] from [SelModule] where [iCourse] = -1)"));
        source->bindInteger(1, iModule);
        source->bindChar(2, ident);
        source->bindChar(3, name);
        source->bindInteger(4, supervised);
        eachRow(
            source, importkind::ShortCourses,
            [&] {
                items->nextItemNamed(textOf(ident));
                // A true result means the course was there before. Null hours are passed as 0,
                // since a course takes no null there.
                if (makeSingleModuleCourse(_singleModuleCourses, textOf(ident), textOf(name),
                                           supervised.isNull() ? 0 : supervised.value(),
                                           _modules->findAvailable(iModule)))
                    noteFoundAgain();
            },
            [&](com::Exception& failure) {
                failure.add("Unable to import short course");
                failure.add(" - Identifier: %s", textOf(ident).text());
                failure.add(" - Name: %s", textOf(name).text());
                addRowLines(failure, "Tovik", "Module", iModule);
            });
    });
}

// ---- Employers and the student identifier numbering --------------------------------------------

void ImportTovikThread::importEmployers(com::Progress* progress)
{
    inStep("Unable to import employers", false, [&] {
        _employers.assign(ImportIdentities::create("Employer"));
        odbc::Command* source = _database.command();
        odbc::Integer iClient;
        odbc::Char<100> name;
        source->execute(com::String("select [iClient], [name] from [Client]"));
        source->bindInteger(1, iClient);
        source->bindChar(2, name);
        eachRow(
            source, importkind::Employers,
            [&] {
                odbc::Transaction transaction(command());
                RawEmployer employer;
                whole(employer.name).setChars(name);
                // Employers are matched by name alone, so two Tovik clients of one name end at the
                // same employer.
                const bool existing = employer.loadByValueUsing(command(), employer.name);
                // The Tovik query gives no address, so a new employer gets the one of the
                // provider, read by importTrainingOrganisation. An employer found again is not
                // saved at all, which keeps an address entered since.
                if (!existing) {
                    whole(employer.address.street1).setChars(providerAddress.address1);
                    whole(employer.address.street2).setChars(providerAddress.address2);
                    whole(employer.address.suburb).set(textOf(providerAddress.address3));
                    whole(employer.address.postcode).setChars(providerAddress.postcode);
                    setTovikState(employer.address.state, providerAddress.state);
                    employer.address.country.setAustralia();
                    // Copied after the last field of the address is set, or the mailing address
                    // would miss part of it.
                    employer.mailingAddress.assign(employer.address);
                    employer.save(transaction);
                }
                transaction.commit();
                if (existing)
                    noteFoundAgain();
                _employers->add(iClient, static_cast<unsigned int>(employer.identity()));
            },
            [&](com::Exception& failure) {
                // Kept as failed: the enrolments naming it fail saying so.
                _employers->ensure(iClient);
                failure.add("Unable to import employer");
                failure.add(" - Name: %s", textOf(name).text());
                addRowLines(failure, "Tovik", "Client", iClient);
            });
    });
}

void ImportTovikThread::importStudentIdentifierSettings(com::Progress* progress)
{
    inStep("Unable to import automatic Student identifiers", true, [&] {
        odbc::Command* source = _database.command();
        odbc::Char<64> name;
        odbc::Char<255> value;
        // Stays false when the file has no such option, and the step then ends without touching
        // the numbering. "-1" is the only text that turns it on.
        bool automatic = false;
        com::String format;
        source->execute(com::String("select [name], [value] from [Option] where ([name] = 'Trainee.Ident.Auto' or "
                                    "[name] = 'Trainee.Ident.Auto.Format') and [user] = '.'"));
        source->bindChar(1, name);
        source->bindChar(2, value);
        {
            // Ends its use of the command with the inner block, since countRows below needs the
            // same command.
            odbc::CommandResetting resetting(*source);
            // Of several rows of one option the last read counts.
            while (source->fetch()) {
                if (textOf(name).equalsText("Trainee.Ident.Auto"))
                    automatic = textOf(value).equalsText("-1");
                else
                    format = textOf(value);
            }
        }
        if (!automatic)
            return;
        // Not a number of rows but the largest Tovik key: trainees with the keys 3, 9 and 40 give
        // 40, which is handed to the counter together with the format.
        const int32_t largest = countRows("select max([iTrainee]) from [Trainee]", "Trainee");
        // The counter is made once and kept for the following files; only the reload below is done
        // for each.
        if (!_studentIdentifier) {
            com::Retained<framework::FrameworkIdentifier> identifier;
            schema::column::Student_identifier->makeIdentifier(identifier);
            if (!identifier)
                throw e::Assertion("Student_identifier->makeIdentifier", __FILE__, __LINE__);
            _studentIdentifier.adopt(
                new framework::IdentifierCounter(identifier, schema::column::Student_identifier->length()));
        }
        odbc::Transaction transaction(command());
        // Reloaded inside the transaction and before define, so the new format and number are set
        // on the stored state and not on what an earlier file left in memory.
        _studentIdentifier->reload(command());
        _studentIdentifier->define(command(), format, largest);
        transaction.commit();
    });
}

// ---- Students -----------------------------------------------------------------------------------

void ImportTovikThread::importStudents(com::Progress* progress)
{
    inStep("Unable to import students", false, [&] {
        _students.assign(ImportStudents::create());
        // Checked at the start, since importStudent reads the reporting state for every student
        // and would otherwise fail on each one.
        if (!_reportTo)
            throw e::Failure("Report To not available due to earlier error");
        const int reportState = _reportTo->avetmissState.value();
        progress->clearPercent();
        const int32_t total = countRows("select count(*) from [Trainee]", "Trainee");
        com::Progress* items =
            progressOrNowhere(progress->stepOfItems(com::String("Import Student"), com::String("Student"), total));
        odbc::Command* source = _database.command();
        Trainee row;
        source->execute(com::String(
            "select [iTrainee], [isActive], [ident], [gender], [dob], [title], [surname], [firstname], "
            "[bestInternational], [bestStreet], [bestSuburb], [bestPostcode], [bestState], [street], [suburb], "
            "[postCode], [state], [homePhone], [workPhone], [mobile], [email], [highSchool], [yearSchool], "
            "[atSchool], [indigenous], [proficiency], [language], [country], [employment], [priorEd], [disability], "
            "[vetProgram], [learnerUniqueIdentifier], [usi] from [Trainee] order by [surname], [firstName]"));
        // Bound once for the whole query: each fetch overwrites the same row, so importStudent has
        // to copy what the list of students keeps.
        row.bind(*source);
        eachRow(
            source, importkind::Students,
            [&] {
                items->nextItemNamed(
                    com::String::formatted("%s, %s", textOf(row.surname).text(), textOf(row.firstname).text()));
                importStudent(row, reportState);
            },
            [&](com::Exception& failure) {
                // Kept as failed: its enrolments and notes fail saying so.
                _students->addUnavailable(row.iTrainee);
                failure.add("Unable to import student");
                failure.add(" - Identifier: %s", textOf(row.ident).text());
                failure.add(" - Name: %s, %s", textOf(row.surname).text(), textOf(row.firstname).text());
                addRowLines(failure, "Tovik", "Trainee", row.iTrainee);
            });
    });
}

// The positions are those of the 34 columns selected in importStudents. A column added or moved
// there has to be moved here too; nothing but the order ties them together. The fields are the
// targets of every fetch, so the row has to outlive the reading.
void ImportTovikThread::Trainee::bind(odbc::Command& command)
{
    command.bindInteger(1, iTrainee);
    command.bindInteger(2, isActive);
    command.bindChar(3, ident);
    command.bindChar(4, gender);
    command.bindDate(5, dob);
    command.bindChar(6, title);
    command.bindChar(7, surname);
    command.bindChar(8, firstname);
    command.bindInteger(9, bestInternational);
    command.bindChar(10, bestStreet);
    command.bindChar(11, bestSuburb);
    command.bindChar(12, bestPostcode);
    command.bindChar(13, bestState);
    command.bindChar(14, street);
    command.bindChar(15, suburb);
    command.bindChar(16, postCode);
    command.bindChar(17, state);
    command.bindChar(18, homePhone);
    command.bindChar(19, workPhone);
    command.bindChar(20, mobile);
    command.bindChar(21, email);
    command.bindChar(22, highSchool);
    command.bindChar(23, yearSchool);
    command.bindChar(24, atSchool);
    command.bindChar(25, indigenous);
    command.bindChar(26, proficiency);
    command.bindChar(27, language);
    command.bindChar(28, country);
    command.bindChar(29, employment);
    command.bindChar(30, priorEd);
    command.bindChar(31, disability);
    command.bindChar(32, vetProgram);
    command.bindChar(33, learnerUniqueIdentifier);
    command.bindChar(34, usi);
}

void ImportTovikThread::importStudent(const Trainee& row, int reportState)
{
    // One student a key: a file that holds a key twice is refused at the second row.
    ImportStudent* held = nullptr;
    // An entry with identity 0 stands for a row that gave no student, so it does not make this one
    // a repeat.
    if (_students->adt::Map<unsigned int, ImportStudent>::find(held, static_cast<unsigned int>(row.iTrainee.value())) &&
        held->identity != 0) {
        e::Failure failure("The Tovik file holds the trainee twice");
        failure.add(" - Trainee: # %d", row.iTrainee.value());
        throw failure;
    }
    const com::String name = com::String::formatted("%s, %s", textOf(row.surname).text(), textOf(row.firstname).text());
    // One transaction covers the student, the national details and the Victorian number. If any of
    // them cannot be saved, none is, and the student stays out of the list.
    odbc::Transaction transaction(command());
    StudentAlter student;
    whole(student.identifier).setChars(row.ident);
    const bool existing = student.loadByValueUsing(command(), student.identifier);
    // Only a new student is archived for being inactive; one found again keeps the state it has
    // here.
    if (!existing && !row.isActive.isNull() && row.isActive.value() == 0)
        student.archived.archive();
    PersonAlter& person = student.person.superRecord();
    whole(person.name.family).setCharsCapitalisedIfCaps(row.surname);
    com::String given = textOf(row.firstname);
    given.trimRight();
    person.name.setGivenAndMiddleCapitalised(given);
    e::Failure invalid("");
    // checkDate answers true for a date that cannot be taken and puts the reason into invalid. The
    // student is then imported without a date of birth, and the failure is listed as a note on the
    // side instead of being thrown.
    if (checkDate(invalid, row.dob, "Date of Birth")) {
        person.dob.setNull();
        invalid.add(" - Identifier: %s", textOf(row.ident).text());
        invalid.add(" - Name: %s", name.text());
        addError(invalid);
    } else {
        person.dob.storage().assign(row.dob);
    }
    whole(person.title).setCharsCapitalisedIfCaps(row.title);
    // A code that names no gender changes none; a new student without one is not stated, since
    // the column takes no null.
    if (!person.gender.setByIdentifier(textOf(row.gender)) && person.gender.isNull())
        person.gender.setItem(CHOICE(Gender, notSpecified));
    // The "best" columns give the postal address and the plain ones the residential address. Each
    // is converted on its own, so an unknown state in one does not affect the other.
    setPersonAddress(person.postalAddress, row.bestStreet, row.bestSuburb, row.bestPostcode, row.bestState);
    setPersonAddress(person.residentialAddress, row.street, row.suburb, row.postCode, row.state);
    whole(person.homePhone).setPhone(trimmed(row.homePhone));
    whole(person.workPhone).setPhone(trimmed(row.workPhone));
    whole(person.mobile).setPhone(trimmed(row.mobile));
    whole(person.email).setLowerIfCaps(trimmed(row.email));
    // Null stays null here, while an empty text is stored as empty; textOf alone would make them
    // the same.
    if (row.vetProgram.isNull())
        student.comment.setNull();
    else
        student.comment.storage().set(textOf(row.vetProgram).text());

    // The student's one identifier row: kept as it is for the same number; a new number is not
    // yet verified.
    const com::String usi = trimmed(row.usi);
    // An empty number changes nothing, so an identifier entered here is not lost to a file without
    // one. With the stored number equal to the file's, the row and its verification stay. A
    // different one replaces it, and all that was verified about the old number is cleared, since
    // it says nothing about the new.
    if (!usi.isEmpty()) {
        StudentAlter::UniqueStudentIdentifier& identifier = student.uniqueStudentIdentifier;
        if (!identifier.isPresent() || !identifier.usi.string().equals(usi)) {
            identifier.setPresent(true);
            whole(identifier.usi).set(usi);
            identifier.verified.setNull();
            identifier.verifiedBy.setNull();
            identifier.verifiedDob.setNull();
            identifier.verifiedGivenName.set(com::String(""));
            identifier.verifiedSurname.set(com::String(""));
        }
    }
    // Saved before the parts below, which refer to the student by the identity that a new one only
    // gets now.
    student.save(transaction);

    RawStudentAvetmiss avetmiss;
    avetmiss.student.setIdentity(student.identity());
    // A student without national details yet gets the full set of children loaded, as selectCodes
    // only marks children that are there. The student is then set again, so the new row names its
    // owner whatever the failed lookup and the loading did to the field.
    if (!avetmiss.loadByValueUsing(command(), avetmiss.student)) {
        avetmiss.preloadChildren();
        avetmiss.student.setIdentity(student.identity());
    }
    avetmiss.surveyContactStatus.set(com::String("A"));
    whole(avetmiss.highestSchoolLevel).set(textOf(row.highSchool));
    const com::String year = trimmed(row.yearSchool);
    // An empty or blank year is written as "@@@@"; any other text goes through as it stands.
    whole(avetmiss.yearOfHighestSchoolLevel).set(year.isEmpty() ? com::String("@@@@") : year);
    whole(avetmiss.language).set(textOf(row.language));
    // Tovik's "-" stands for no answer in this column and empties the field; any other value, also
    // empty text, takes the ordinary way.
    if (textOf(row.proficiency).equalsText("-"))
        avetmiss.proficiencyInEnglish.setEmpty();
    else
        whole(avetmiss.proficiencyInEnglish).set(textOf(row.proficiency));
    whole(avetmiss.indigenousStatus).set(textOf(row.indigenous));
    whole(avetmiss.employmentStatus).set(textOf(row.employment));
    whole(avetmiss.country).set(textOf(row.country));
    whole(avetmiss.atSchool).set(textOf(row.atSchool));
    // The member pointer tells selectCodes which field of the child holds the code, so one
    // function serves both disabilities and prior education.
    selectCodes(avetmiss.disability, avetmiss.hasDisability, row.disability,
                &RawStudentAvetmiss::Disability::disability);
    selectCodes(avetmiss.priorEducation, avetmiss.hasPriorEducation, row.priorEd,
                &RawStudentAvetmiss::PriorEducation::priorEducation);

    const com::String learner = trimmed(row.learnerUniqueIdentifier);
    // With an empty number nothing is written, and a Victorian number stored earlier stays. The
    // Queensland branch below has no such check and writes the column as it comes.
    if (reportState == avetmiss::AvetmissState::Vic && !learner.isEmpty()) {
        RawVictorianStudentNumber number;
        number.student.setIdentity(student.identity());
        if (!number.loadByValueUsing(command(), number.student))
            number.student.setIdentity(student.identity());
        if (learner.equalsText("UNKNOWN") || learner.equalsText("888888888")) {
            number.is.setItem(learner.equalsText("UNKNOWN") ? CHOICE(VictorianStudentNumberIs, unknown)
                                                            : CHOICE(VictorianStudentNumberIs, new));
            // Students without a number all have the same empty vsn, so the student's own identity
            // keeps their rows apart: students 41 and 57, both "UNKNOWN", give an empty vsn with
            // 41 and an empty vsn with 57.
            number.unique.storage().set(student.identity());
            number.vsn.set(com::String(""));
        } else {
            number.is.setItem(CHOICE(VictorianStudentNumberIs, supplied));
            // The column takes no null: a supplied number is unique by itself, as the register's
            // download stores it.
            number.unique.storage().set(0);
            whole(number.vsn).set(learner);
        }
        number.save(transaction);
    } else if (reportState == avetmiss::AvetmissState::Qld) {
        whole(avetmiss.queenslandStudentNumber).setChars(row.learnerUniqueIdentifier);
    }
    avetmiss.save(transaction);
    transaction.commit();
    if (existing)
        noteFoundAgain();

    // Added after the commit. The identifier and name are copied from the row, which the next
    // fetch overwrites; enrolments and notes find the student through this entry.
    ImportStudent* made = _students->add(row.iTrainee, static_cast<unsigned int>(student.identity()));
    made->studentIdentifier = textOf(row.ident);
    made->studentName = name;
    made->state = _reportTo->state;
}

// ---- Enrolments and general history ----------------------------------------------------------------

namespace {

// Fifteen columns, in the order bindModuleEnrolment binds them. moduleEnrolmentQuery appends to
// this text, so further columns have to come behind these for the positions to hold.
const char* const ModuleEnrolmentColumns =
    "select [iSelModule], [iModule], [isAvetmiss], [iLocation], [startDate], [endDate], [delivery], [scheduled], "
    "[iMark], [isParticipated], [fundingSource], [feeExcemption], [attended], [purchasingContract], "
    "[purchasingSchedule]";

void trimChars(odbc::CharT& chars)
{
    // Null has to stay null: setString with the empty text would turn a missing value into a given
    // one.
    if (chars.isNull())
        return;
    com::String text = chars.toString();
    text.trimRight();
    chars.setString(text);
}

}  // namespace

void ImportTovikThread::prepareEnrolment(ImportEnrolment& enrolment)
{
    // Every missing default ends the step here, before an enrolment is read, so the reason is
    // listed once and not again for each enrolment.
    if (!_reportTo)
        throw e::Failure("Report To not available due to earlier error");
    enrolment.reportTo = _reportTo;
    enrolment.rplMarkIdentity = rplUnderwayMark;
    // The default location is the one of the smallest Tovik key; a file that gave none, or no
    // method for the code "10", leaves the enrolments without their defaults.
    unsigned int smallest = 0, location = 0, key = 0, identity = 0;
    bool any = false;
    if (_deliveryLocations) {
        // Goes through the whole list, so the result does not depend on its order. With key 7 for
        // identity 31, key 3 for identity 12 and key 5 for identity 0, 7 is taken first, 3
        // replaces it, 5 is passed over, and the default is 12. any is needed because a key may
        // itself be 0.
        for (ImportIdentities::Iterate each(_deliveryLocations); each.next(key, identity);) {
            if (identity != 0 && (!any || key < smallest)) {
                smallest = key;
                location = identity;
                any = true;
            }
        }
    }
    if (!any)
        throw e::Failure("No delivery location was imported");
    enrolment.defaultDeliveryLocationIdentity = location;
    ImportBaseThread::DeliveryMethod internal;
    internal.avetmiss7 = com::String("10");
    ImportDeliveryMethod* method = nullptr;
    // Three ways to have no method: the step made no list, the list lacks the code, or it holds an
    // empty entry. All end in the same failure, before method is used below.
    if (!_deliveryMethods || !_deliveryMethods->find(method, internal) || method == nullptr) {
        e::Failure failure("No delivery method was imported");
        failure.add(" - AVETMISS 7: 10");
        throw failure;
    }
    enrolment.defaultDeliveryMethodIdentity = method->identity;
}

// Both module queries begin with these fifteen columns, so one binding serves them. The addresses
// bound are those of the given module, which is why it has to be called again for each new object
// and before its fetch.
void ImportTovikThread::bindModuleEnrolment(odbc::Command& command, ImportModuleEnrolment& module)
{
    command.bindInteger(1, module.moduleEnrolmentNumber);
    command.bindInteger(2, module.moduleNumber);
    command.bindInteger(3, module.isAvetmiss);
    command.bindInteger(4, module.deliveryLocationNumber);
    command.bindDate(5, module.proposedStartDate);
    command.bindDate(6, module.proposedEndDate);
    command.bindChar(7, module.deliveryMode);
    command.bindInteger(8, module.scheduledHours);
    command.bindInteger(9, module.mark);
    command.bindInteger(10, module.isParticipated);
    command.bindChar(11, module.fundingSource);
    command.bindChar(12, module.concessionType);
    command.bindInteger(13, module.attendedHours);
    command.bindChar(14, module.purchasingContract);
    command.bindChar(15, module.purchasingSchedule);
}

com::String ImportTovikThread::moduleEnrolmentQuery(bool outsideOfCourse)
{
    com::String sql(ModuleEnrolmentColumns);
    // Outside a course the student, attempt and course have to come from the row itself, as
    // columns 16 to 18. Inside one they are already known from SelCourse and become the three
    // parameters, in the order trainee, attempt, course that loadModuleEnrolments binds.
    if (outsideOfCourse) {
        sql.appendText(", [iTrainee], [attempt], [iCourse]");
        sql.appendText(" from [SelModule]");
        sql.appendText(" where [iCourse] = -1 order by [iSelModule]");
    } else {
        sql.appendText(" from [SelModule]");
        sql.appendText(" where [iTrainee] = ? and [attempt] = ? and [iCourse] = ? order by [startDate], [endDate]");
    }
    return sql;
}

bool ImportTovikThread::loadModuleEnrolment(ImportEnrolment& enrolment, ImportModuleEnrolment* module)
{
    // Trimmed before anything compares them, since importFundings trimmed the same two columns for
    // its keys. With trailing blanks left on, the lookup of the funding type would not match.
    trimChars(module->purchasingContract);
    trimChars(module->purchasingSchedule);
    e::Failure invalid("");
    // Without a usable start date the row is listed, counted as failed and not added, and false
    // tells the caller so. It does not throw, so the other rows of the enrolment go on.
    if (checkDate(invalid, module->proposedStartDate, "Start Date")) {
        printEnrolmentContext(invalid, enrolment, module);
        invalid.add("Unable to import Module Enrolment");
        addError(invalid);
        count(importkind::ModuleEnrolments, false);
        return false;
    }
    // A bad end date is less grave: it is listed, and the start date takes its place, so a module
    // from 3 March with an unusable end also ends on 3 March. The row is kept and the result is
    // true.
    if (checkDate(invalid, module->proposedEndDate, "End Date")) {
        printEnrolmentContext(invalid, enrolment, module);
        addError(invalid);
        module->proposedEndDate.assign(module->proposedStartDate);
    }
    enrolment.add(module);
    return true;
}

int ImportTovikThread::loadModuleEnrolments(ImportEnrolment& enrolment)
{
    // The second command, as the first is still reading the enrolment this is called for.
    odbc::Command* rows = _database.secondCommand();
    int read = 0;
    try {
        odbc::CommandResetting resetting(*rows);
        rows->bindIntegerParameter(1, fabrication::InputParameter, enrolment.studentNumber);
        rows->bindIntegerParameter(2, fabrication::InputParameter, enrolment.attemptNumber);
        rows->bindIntegerParameter(3, fabrication::InputParameter, enrolment.courseNumber);
        rows->execute(moduleEnrolmentQuery(false));
        // Each row is read straight into a module enrolment of its own.
        for (;;) {
            com::Retained<ImportModuleEnrolment> module;
            module.adopt(new ImportModuleEnrolment());
            bindModuleEnrolment(*rows, *module);
            // The fetch after the last row fills nothing, and the module made for it is let go
            // unused.
            if (!rows->fetch())
                break;
            // Counts what was read and not what was kept, dropped rows included. importEnrolments
            // needs this to tell an enrolment without modules from one whose modules were all
            // refused.
            ++read;
            loadModuleEnrolment(enrolment, module);
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to load module enrolments");
        throw;
    }
    return read;
}

void ImportTovikThread::mapCoreEnrolment(ImportEnrolment& enrolment)
{
    try {
        // Throws for a student that was not imported, which refuses the enrolment before its
        // modules are read.
        enrolment.setStudent(_students->findAvailable(enrolment.studentNumber));
        // The course -1 means outside any course and is left unset;
        // importEnrolmentsOutsideOfCourse sets the module's own short course afterwards. A null
        // key is no such mark and goes to the lookup.
        if (enrolment.courseNumber.isNull() || enrolment.courseNumber.value() != -1)
            enrolment.setCourse(_courses->findAvailable(enrolment.courseNumber));
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to map core enrolment details");
        throw;
    }
}

void ImportTovikThread::mapEnrolmentDetails(ImportEnrolment& enrolment)
{
    try {
        const int state = _reportTo->avetmissState.value();
        const bool nsw = state == avetmiss::AvetmissState::NSW;
        ImportBaseThread::FundingType apprenticeship;
        com::String student = textOf(enrolment.apprenticeshipStudent);
        student.trimRight();
        if (nsw) {
            // The same split as in importFundings: the contract alone for NSW, contract or student
            // elsewhere. This half of the funding key belongs to the enrolment and is worked out
            // once, then copied into the key of each module.
            apprenticeship.apprenticeship = !enrolment.apprenticeshipContract.isNull();
            if (student.hasPrefix("CTP-"))
                apprenticeship.bookingId.setFromIndex(student, 4);
            else
                apprenticeship.courseSiteId = student;
        } else {
            apprenticeship.apprenticeship =
                !enrolment.apprenticeshipContract.isNull() || !enrolment.apprenticeshipStudent.isNull();
        }
        // Null, 0 and negative keys mean no employer and are passed over. A positive one has to be
        // found, so a refused employer refuses the enrolment.
        if (!enrolment.clientNumber.isNull() && enrolment.clientNumber.value() > 0)
            enrolment.employerIdentity = _employers->findAvailable(enrolment.clientNumber);
        // Only 0, 1 and 2 are taken; anything else becomes null. For 2 the year has to be usable
        // too: a bad one is listed and cleared, and the enrolment goes on without it.
        if (enrolment.completionKind.isNull() || enrolment.completionKind.value() < 0 ||
            enrolment.completionKind.value() > 2) {
            enrolment.completionKind.setNull();
        } else if (enrolment.completionKind.value() == 2) {
            e::Failure invalid("");
            if (checkYear(invalid, enrolment.yearCompleted, "Qualification Completed Year")) {
                enrolment.yearCompleted.setNull();
                printEnrolmentContext(invalid, enrolment, nullptr);
                addError(invalid);
            }
        }
        // An iterator that allows removal, as refused modules are taken out while the list is
        // walked.
        ImportEnrolment::ModuleEnrolments::IterateWithRemove each(&enrolment);
        while (ImportModuleEnrolment* module = each.next()) {
            // A module enrolment whose module, location or mark was not imported costs itself: the
            // enrolment's others are imported.
            const auto refuse = [&](e::Failure& failure) {
                // Listed first and removed second, as the removed module may be gone and the
                // message still needs its details. For the same reason the loop does nothing more
                // with a module after calling this.
                refuseModuleEnrolmentAlone(failure, enrolment, *module);
                each.remove(module);
            };
            ImportMark* mark = nullptr;
            // Only e::Failure is caught here and costs the one module; another kind of exception
            // goes to the outer handler and refuses the whole enrolment.
            try {
                module->setModule(_modules->findAvailable(module->moduleNumber));
                module->deliveryLocationIdentity =
                    _deliveryLocations->findNamed(module->deliveryLocationNumber, "Location", "iLocation");
                // A mark the marks step did not reach is the file's gap, not ours.
                if (module->mark.isNull() || !_marks ||
                    !_marks->findBySourceKey(static_cast<unsigned int>(module->mark.value()), mark) ||
                    mark == nullptr) {
                    e::Failure failure("Mark not found!");
                    failure.add(" - Mark: # %d", module->mark.isNull() ? 0 : module->mark.value());
                    throw failure;
                }
            } catch (e::Failure& failure) {
                refuse(failure);
                continue;
            }
            module->reportTo = _reportTo;

            ImportBaseThread::DeliveryMethod method;
            method.avetmiss7 = textOf(module->deliveryMode);
            _deliveryMethods->lookup(module, method);

            ImportBaseThread::FundingType funding;
            funding.fundingCode = textOf(module->fundingSource);
            funding.apprenticeship = apprenticeship.apprenticeship;
            if (nsw) {
                // The same mapping as in importFundings; "01A" left as it is would look for a type
                // that was stored under "11".
                if (funding.fundingCode.equalsText("01A") || funding.fundingCode.equalsText("01C"))
                    funding.fundingCode = com::String("11");
                funding.courseSiteId = apprenticeship.courseSiteId;
                funding.bookingId = apprenticeship.bookingId;
            } else {
                funding.purchasingContract = textOf(module->purchasingContract);
                if (state == avetmiss::AvetmissState::WA)
                    funding.intakeNumber = textOf(module->purchasingSchedule);
                else
                    funding.purchasingSchedule = textOf(module->purchasingSchedule);
            }
            _reportTo->fundingTypes()->lookup(module, funding);

            module->kind = mark->kind;
            module->markIdentity = mark->mark;
            module->isPassed = mark->passed;
            const bool participated = !module->isParticipated.isNull() && module->isParticipated.value() != 0;
            // Kind 2 without participation is brought down to kind 1, before the dates are chosen
            // and before an enrolment outside a course takes its completion from the kind.
            if (module->kind == 2 && !participated)
                module->kind = 1;
            // The dates follow the kind. Kind 0 gets a start only if the student took part, and no
            // end. Kind 3 has started but not ended. The rest, kinds 1, 2 and 4 among them, get
            // both: planned from 1 to 30 June with kind 4, the module has actually run from 1 to
            // 30 June, while with kind 3 it has only begun on the 1st.
            if (module->kind == 0) {
                if (participated)
                    module->actualStartDate.assign(module->proposedStartDate);
            } else if (module->kind == 3) {
                module->actualStartDate.assign(module->proposedStartDate);
            } else {
                module->actualStartDate.assign(module->proposedStartDate);
                module->actualEndDate.assign(module->proposedEndDate);
            }
            module->apprenticeshipContract.assign(enrolment.apprenticeshipContract);
            module->apprenticeshipStudent.assign(enrolment.apprenticeshipStudent);
            // Two rows of one module (or of twin modules) on one day are one module enrolment twice.
            if (const ImportModuleEnrolment* earlier = enrolment.earlierOnTheDayOf(*module)) {
                e::Failure twice = ImportEnrolment::twiceOnTheDay(*earlier, *module);
                twice.add(" - Module Enrolments: # %d, # %d", static_cast<int>(earlier->moduleEnrolmentNumber.value()),
                          static_cast<int>(module->moduleEnrolmentNumber.value()));
                refuse(twice);
            }
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to map enrolment details");
        throw;
    }
}

void ImportTovikThread::importEnrolments(com::Progress* progress)
{
    inStep("Unable to import enrolments", false, [&] {
        progress->clearPercent();
        const int32_t total = countRows("select count(*) from [SelCourse]", "SelCourse");
        // A file without enrolments needs none of their defaults.
        if (total == 0)
            return;
        // One object serves all rows: prepareEnrolment gives it its defaults once, and
        // prepareUsage readies it for each new row.
        ImportEnrolment enrolment(_options);
        prepareEnrolment(enrolment);
        com::Progress* items =
            progressOrNowhere(progress->stepOfItems(com::String("Import Enrolment"), com::String("Enrolment"), total));
        odbc::Command* source = _database.command();
        source->execute(com::String(
            "select [iSelCourse], [iTrainee], [attempt], [iCourse], [isFinished], [yearFinished], [isIssued], "
            "[yearReported], [iClient], [apprenticeshipContract], [apprenticeshipStudent], [studyReason], "
            "[tuitionFee], [vetInSchools], [allOfQualification], [trainingType], [fullTimeAttendance], "
            "[courseCommencementDate], [eligibility], [vetFeeHelp], [anzsic], [trainingPlan] from [SelCourse] "
            "order by [iSelCourse]"));
        odbc::CommandResetting resetting(*source);
        for (;;) {
            com::AutoreleaseScope scope;
            // Called before the binding and the fetch, so nothing of the previous enrolment, its
            // modules above all, is carried into this one.
            enrolment.prepareUsage();
            bindEnrolment(*source, enrolment);
            if (!source->fetch())
                break;
            items->nextItemNamed(com::String::formatted("Reference # %d", enrolment.enrolmentNumber.value()));
            bool emptied = false;
            // A failure in one enrolment is listed by the second function, and the loop goes on
            // with the next row. saved tells which way it went.
            const bool saved = carryOn(
                [&] {
                    mapCoreEnrolment(enrolment);
                    // The modules are read after student and course are known and before the
                    // details, which work on the loaded list.
                    const int read = loadModuleEnrolments(enrolment);
                    mapEnrolmentDetails(enrolment);
                    // An enrolment outside a course has no row here to be saved into.
                    if (enrolment.course() == nullptr)
                        throw e::Failure("Course not found!");
                    // Every module enrolment of it was refused, each listed: nothing to enrol.
                    emptied = read > 0 && enrolment.first() == nullptr;
                    // With three rows read and all three refused, emptied is true and nothing is
                    // saved. With no rows read it is false, and the enrolment is saved without
                    // modules.
                    if (!emptied)
                        enrolment.save(command());
                },
                [&](com::Exception& failure) {
                    failure.add("Unable to import enrolment");
                    printEnrolmentContext(failure, enrolment, nullptr);
                });
            // Asked before saved, since leaving out the save is no failure to carryOn, and the
            // enrolment would otherwise count as imported.
            if (emptied)
                count(importkind::Enrolments, false);
            else
                countEnrolment(enrolment, saved);
        }
    });
}

// Twenty-two columns in the order of the query in importEnrolments; position alone ties the two
// together. It binds to the fields of the shared enrolment, which each fetch then fills.
void ImportTovikThread::bindEnrolment(odbc::Command& command, ImportEnrolment& enrolment)
{
    command.bindInteger(1, enrolment.enrolmentNumber);
    command.bindInteger(2, enrolment.studentNumber);
    command.bindInteger(3, enrolment.attemptNumber);
    command.bindInteger(4, enrolment.courseNumber);
    command.bindInteger(5, enrolment.completionKind);
    command.bindChar(6, enrolment.yearCompleted);
    command.bindInteger(7, enrolment.isParchmentIssued);
    command.bindInteger(8, enrolment.yearReported);
    command.bindInteger(9, enrolment.clientNumber);
    command.bindChar(10, enrolment.apprenticeshipContract);
    command.bindChar(11, enrolment.apprenticeshipStudent);
    command.bindChar(12, enrolment.studyReason);
    command.bindInteger(13, enrolment.tuitionFee);
    command.bindInteger(14, enrolment.vetInSchools);
    command.bindInteger(15, enrolment.allOfQualification);
    command.bindChar(16, enrolment.trainingType);
    command.bindChar(17, enrolment.isFullTimeAttendance);
    command.bindDate(18, enrolment.commencementDate);
    command.bindChar(19, enrolment.eligibilityExemption);
    command.bindChar(20, enrolment.vetFeeHelp);
    command.bindChar(21, enrolment.anzsic);
    command.bindChar(22, enrolment.trainingPlan);
}

void ImportTovikThread::importEnrolmentsOutsideOfCourse(com::Progress* progress)
{
    // Makes one enrolment of every module enrolment outside a course, on the short course of its
    // module. It needs the list made by importShortCourses as well as everything the ordinary
    // enrolments need.
    inStep("Unable to import enrolments", false, [&] {
        progress->clearPercent();
        const int32_t total = countRows("select count(*) from [SelModule] where [iCourse] = -1", "SelModule");
        if (total == 0)
            return;
        ImportEnrolment enrolment(_options);
        prepareEnrolment(enrolment);
        com::Progress* items =
            progressOrNowhere(progress->stepOfItems(com::String("Import Enrolment"), com::String("Enrolment"), total));
        odbc::Command* source = _database.command();
        source->execute(moduleEnrolmentQuery(true));
        odbc::CommandResetting resetting(*source);
        for (;;) {
            com::AutoreleaseScope scope;
            enrolment.prepareUsage();
            enrolment.reportTo = _reportTo;
            com::Retained<ImportModuleEnrolment> module;
            module.adopt(new ImportModuleEnrolment());
            bindModuleEnrolment(*source, *module);
            // Columns 16 to 18 are the ones moduleEnrolmentQuery adds for this case, behind the
            // fifteen shared ones.
            source->bindInteger(16, enrolment.studentNumber);
            source->bindInteger(17, enrolment.attemptNumber);
            source->bindInteger(18, enrolment.courseNumber);
            if (!source->fetch())
                break;
            items->nextItemNamed(com::String::formatted("Reference # %d", module->moduleEnrolmentNumber.value()));
            // A module enrolment dropped for its start date is listed already: its row has
            // nothing more to import.
            if (!loadModuleEnrolment(enrolment, module)) {
                // loadModuleEnrolment has counted the module enrolment as failed; the enrolment it
                // would have made is counted here as a second kind.
                count(importkind::Enrolments, false);
                continue;
            }
            bool emptied = false;
            const bool saved = carryOn(
                [&] {
                    mapCoreEnrolment(enrolment);
                    // These four come from SelCourse for an ordinary enrolment. A row outside a
                    // course has no such record, so fixed values are set in their place.
                    enrolment.studyReason.set("@@");
                    enrolment.vetInSchools.set(0);
                    enrolment.eligibilityExemption.set("N");
                    enrolment.vetFeeHelp.set("N");
                    ImportModule* unit = _modules->findAvailable(module->moduleNumber);
                    if (!_singleModuleCourses)
                        throw e::Failure("Course not found!");
                    // The short courses are looked up by the identity of the saved module and not
                    // by its Tovik key. Two Tovik modules of one code share an entry, so their
                    // enrolments come to the same course.
                    enrolment.setCourse(_singleModuleCourses->findAvailable(unit->identity));
                    mapEnrolmentDetails(enrolment);
                    // Its one module enrolment was refused, listed: nothing to enrol.
                    emptied = enrolment.first() == nullptr;
                    if (emptied)
                        return;
                    // Worked out after mapEnrolmentDetails, which fills kind and isPassed from the
                    // mark. Kinds 1 and 2 give 1; kind 4 gives 2 when passed and 1 when not, so a
                    // passed final mark completes the enrolment; kinds 0 and 3 leave it open as
                    // null.
                    if (module->kind == 1 || module->kind == 2)
                        enrolment.completionKind.set(1);
                    else if (module->kind == 4)
                        enrolment.completionKind.set(module->isPassed ? 2 : 1);
                    else
                        enrolment.completionKind.setNull();
                    enrolment.save(command());
                },
                [&](com::Exception& failure) {
                    failure.add("Unable to import enrolment outside of course");
                    printEnrolmentContext(failure, enrolment, module);
                });
            if (emptied)
                count(importkind::Enrolments, false);
            else
                countEnrolment(enrolment, saved);
        }
    });
}

void ImportTovikThread::importGeneralHistory(com::Progress* progress)
{
    inStep("Unable to import General Histories", false, [&] {
        progress->clearPercent();
        const int32_t total = countRows("select count(*) from [GeneralHistory]", "GeneralHistory");
        com::Progress* items =
            progressOrNowhere(progress->stepOfItems(com::String("Searching..."), com::String("#"), total));
        odbc::Command* source = _database.command();
        odbc::Integer iGeneralHistory, iTrainee, length;
        odbc::Date date;
        odbc::Char<100> subject;
        source->execute(com::String("select [iGeneralHistory], [iTrainee], [date], [subject], len([body]), [body] "
                                    "from [GeneralHistory] order by [date]"));
        source->bindInteger(1, iGeneralHistory);
        source->bindInteger(2, iTrainee);
        source->bindDate(3, date);
        source->bindChar(4, subject);
        source->bindInteger(5, length);
        eachRow(
            source,
            [&] {
                odbc::Memo body;
                // The body is the last column and is not bound but fetched on its own after the
                // others. ODBC drivers commonly allow long data to be read this way only behind
                // the last bound column, so it should stay at the end of the select.
                source->getMemo(6, body);
                items->nextItemNamed(date.isNull() ? com::String("") : date.toText());
                ImportStudent* student = _students->findAvailable(iTrainee);
                // A comment event is dated: a note without a date has none to become.
                if (date.isNull())
                    throw e::Failure("The note has no date");
                // The identities are gathered first and the query is reset before the saving
                // begins, because both use command() and an event saved in the middle would
                // disturb the reading.
                std::vector<int32_t> enrolments;
                odbc::Command* query = command();
                odbc::Integer owner(static_cast<int32_t>(student->identity)), found;
                {
                    odbc::CommandResetting resetting(*query);
                    query->bindIntegerParameter(1, fabrication::InputParameter, owner);
                    query->execute(com::String("select [_identity] from [Enrolment] where [student] = ? "
                                               "order by [_identity]"));
                    query->bindInteger(1, found);
                    while (query->fetch())
                        enrolments.push_back(found.value());
                }
                // A note stands on its student's enrolments: one of none is written nowhere.
                if (enrolments.empty())
                    throw e::Failure("The student has no enrolment for the note to stand on");
                com::String text;
                body.toString(text);
                // Found again when every enrolment holds the note already.
                bool made = false;
                // Each enrolment has a transaction of its own. If the third of three fails, the
                // first two keep the note; a repeated import finds it on those and adds only the
                // one missing.
                for (int32_t identity : enrolments) {
                    odbc::Transaction transaction(command());
                    RawEvent event;
                    event.type.setItem(CHOICE(EventType, comment));
                    event.enrolment.setIdentity(identity);
                    event.date.storage().assign(date);
                    whole(event.subject).setChars(subject);
                    // The note is recognised by type, enrolment, date and subject; its text is not
                    // compared. One that is found is left as it is, so a comment edited here
                    // survives a repeated import.
                    if (!event.loadByValues4Using(command(), event.type, event.enrolment, event.date, event.subject)) {
                        event.comment.storage().setString(text);
                        event.save(transaction);
                        made = true;
                    }
                    transaction.commit();
                }
                if (!made)
                    noteFoundAgain();
                // This form of eachRow is given no kind, so both functions count for themselves. A
                // note counts once, on however many enrolments it was written.
                count(importkind::HistoryNotes, true);
            },
            [&](com::Exception& failure) {
                count(importkind::HistoryNotes, false);
                failure.add("Unable to import General History");
                failure.add(" - Identity: #%d", iGeneralHistory.value());
                failure.add(" - Student: #%d", iTrainee.value());
            });
    });
}
