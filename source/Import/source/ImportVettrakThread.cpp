/*
 * Reads a VETtrak database over ODBC and writes its rows into this program's own records, in an
 * order where later steps lean on earlier ones. The steps leave maps from VETtrak's keys to the
 * records they saved; courses look up modules there, and enrolments look up students, courses,
 * locations, employers and marks. Rows are written in transactions of their own, so a refused row
 * leaves the committed ones standing. The first import step also sets stateIdentity, which selects
 * the units and qualifications read afterwards. The source gives two commands, so that a nested
 * query can run while an outer one is still being fetched.
 */
#include "Import/ImportVettrakThread.h"

#include <iterator>
#include <optional>

#include "Application/Application.h"
#include "Avetmiss/AvetmissRecord.h"
#include "Import/ImportEnrolment.h"
#include "Import/ImportMaps.h"
#include "Import/ImportMatching.h"
#include "Import/ImportOptions.h"
#include "Import/ImportStandIns.h"
#include "Import/ImportWhole.h"
#include "ImportRowsOfCodes.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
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
#include "reference/comLocadex.h"
#include "system/comProgress.h"
#include "values/AvetmissState.h"
#include "values/AvetmissSystem.h"

namespace vettrakimport {

constexpr std::int16_t Input = 1;  // SQL_PARAM_INPUT

// Eleven captions stand against the ten entries of Steps, the first being spent on opening the
// database. Nothing in the code ties the two arrays together, so a step added to one needs its
// caption at the matching place in the other, or the progress shows the wrong name.
const char* const StepCaptions[] = {"Open Database",
                                    "Import Training Organisation",
                                    "Import Delivery Locations",
                                    "Import Employers",
                                    "Import Marks",
                                    "Import Modules",
                                    "Import Courses",
                                    "Import Courses (Units from)",
                                    "Import Courses (Not specified)",
                                    "Import Students",
                                    "Import Enrolments"};

// The ten import steps, in the order of their captions after "Open Database".
void (ImportVettrakThread::*const Steps[])(com::Progress*) = {
    &ImportVettrakThread::importTrainingOrganisation,
    &ImportVettrakThread::importDeliveryLocations,
    &ImportVettrakThread::importEmployers,
    &ImportVettrakThread::importMarks,
    &ImportVettrakThread::importModules,
    &ImportVettrakThread::importCourses,
    &ImportVettrakThread::importUnitsFromCourses,
    &ImportVettrakThread::importNotSpecifiedCourse,
    &ImportVettrakThread::importStudents,
    &ImportVettrakThread::importEnrolments,
};

// VettrakQualification::bind reads these ten columns by position, so a column added or moved here
// has to move there too. The text ends without WHERE or ORDER BY, which both callers append, and
// its single ? is parameter 1, the state. The joins are inner: a qualification without a QUALSTAT
// row for that state, or without a match in a joined code table, yields no row at all and reaches
// neither callback of eachRow.
const char* const QualificationQuery =
    "SELECT QUALIFICATION.QUAL_ID, QUAL_ACTIVE, QUAL_CODE, QUAL_NAME, QUAL_VETFLAG, FOED_CODE, REST_CODE, QUCA_CODE, "
    "ANZO_CODE, QUST_HOURS FROM QUALIFICATION INNER JOIN QUALSTAT ON QUALSTAT.QUAL_ID = QUALIFICATION.QUAL_ID AND "
    "QUALSTAT.STAT_ID = ? INNER JOIN ANZSCO ON ANZSCO.ANZO_ID = QUALIFICATION.ANZO_ID INNER JOIN FIELDOFEDUCATION ON "
    "FIELDOFEDUCATION.FOED_ID = QUALIFICATION.FOED_ID INNER JOIN QUALIFICATIONCATEGORY ON "
    "QUALIFICATIONCATEGORY.QUCA_ID = QUALIFICATION.QUCA_ID INNER JOIN RECOGNITIONSTATUS ON "
    "RECOGNITIONSTATUS.REST_ID = QUALIFICATION.REST_ID";

constexpr const char* SourceName = "VETtrak database";
// The one number outside 0 to 9 that knownState lets through. For the training organisation it
// switches the country code and makes the report-to fall back to state 9.
constexpr int Overseas = 99;

// NULL and an empty text come out alike. Code that has to tell them apart asks isNull() first, as
// charsOrNotStated does.
com::String textOf(const odbc::CharT& chars) { return chars.isNull() ? com::String("") : chars.toString(); }

// A VETtrak state number the program knows, else none.
int knownState(const odbc::Integer& given)
{
    // NULL, 0 and a number outside the list all end as 0: 3 stays 3, 99 stays 99, while 12 and -1
    // become 0. The original is lost here, which is why setRequiredState takes it as a separate
    // argument.
    const int value = given.isNull() ? 0 : given.value();
    return (value >= 0 && value <= 9) || value == Overseas ? value : 0;
}

void setState(fabrication::StateValue& value, int number)
{
    com::State state;
    state.setValue(number);
    value.set(state);
}

// The addresses of an organisation and a delivery location always name a state: a VETtrak number
// that names none refuses the row.
void setRequiredState(fabrication::StateValue& value, int number, const char* what, const odbc::Integer& given)
{
    // number is what knownState made of given, and given serves the message alone. A STAT_ID of 12
    // arrives as number 0 and is reported as 12, and a missing one is reported as NULL, so the
    // reader sees what the source holds and not the 0.
    if (number == 0) {
        const com::String found =
            given.isNull() ? com::String("NULL") : com::String::formatted("%d", static_cast<int>(given.value()));
        throw e::Failure(com::String::formatted("The VETtrak %s is not imported: STAT_ID is %s, which names no state",
                                                what, found.text()));
    }
    setState(value, number);
}

// VETtrak's flags of a value it holds but this import does not take: the row is refused naming the
// field and the value found.
void refuseUnlessZero(const char* what, const char* field, const odbc::Integer& value)
{
    // Callers run this before they save the record, so the throw leaves the row's transaction
    // uncommitted. A UNIT_TYPE of 1 gives "The VETtrak unit is not imported: UNIT_TYPE is 1".
    if (value.value() != 0)
        throw e::Failure(com::String::formatted("The VETtrak %s is not imported: %s is %d", what, field,
                                                static_cast<int>(value.value()))
                             .cString());
}

// Hours the column cannot leave blank: VETtrak's, or 0 where its row gives none, which stands in
// for them in the NAT file of the index (none: -1) and is said once the row is in (listStandIn).
std::optional<ImportStandIn> setHours(fabrication::NumberValue& hours, const odbc::Integer& given, int natFile,
                                      const char* table, const char* column, const odbc::Integer& row)
{
    hours.storage().set(given.isNull() ? 0 : given.value());
    if (!given.isNull())
        return std::nullopt;
    return ImportStandIn(natFile, "Nominal Hours", ImportStandIn::writtenNumber(0, 4),
                         com::String("0, as its source gives no hours"),
                         com::String::formatted("VETtrak table %s row %d, field %s: none", table,
                                                row.isNull() ? 0 : int(row.value()), column));
}

void listStandIn(ImportBaseThread& thread, const std::optional<ImportStandIn>& standIn, const com::String& code,
                 const com::String& name)
{
    if (!standIn)
        return;
    e::Failure warning = standIn->warning();
    warning.add(" - Identifier: %s", code.text());
    warning.add(" - Name: %s", name.text());
    thread.addError(warning);
}

// "@" codes of not stated for NULL or 0.
com::String codeOrNotStated(const odbc::Integer& given, const char* notStated)
{
    if (given.isNull() || given.value() == 0)
        return com::String(notStated);
    return com::String::formatted("%d", static_cast<int>(given.value()));
}

// NULL alone counts as not stated. An empty text that is not NULL is passed on as it is.
com::String charsOrNotStated(const odbc::CharT& given, const char* notStated)
{
    return given.isNull() ? com::String(notStated) : given.toString();
}

// 1 gives "Y", 2 gives "N", and both 0 and NULL give "@". Another number, such as 3, is thrown
// with the caller's own wording; line is a format and has to take exactly one integer, the value
// found.
com::String flagCode(const odbc::Integer& given, const char* failure, const char* line)
{
    const int value = given.isNull() ? 0 : given.value();
    if (value == 1)
        return com::String("Y");
    if (value == 2)
        return com::String("N");
    if (value == 0)
        return com::String("@");
    e::Failure refused(failure);
    refused.add(line, value);
    throw refused;
}

}  // namespace vettrakimport

namespace vt = vettrakimport;

ImportVettrakThread* ImportVettrakThread::create(qv::Page* page, com::Progress* progress, ImportOptions* options,
                                                 adt::List<e::Trace>* errors)
{
    // A missing error list is refused before a thread exists, since failures of the import are
    // reported through it. Missing options are accepted here, because run makes a default set.
    if (errors == nullptr)
        throw e::Assertion("errors", __FILE__, __LINE__);
    ImportVettrakThread* made = com::autorelease(new ImportVettrakThread(page));
    made->setProgress(progress);
    made->_options.assign(options);
    made->setErrors(errors);
    return made;
}

ImportVettrakThread::ImportVettrakThread(qv::Page* page) : ImportBaseThread(page), _database(this)
{
    // This value holds until importTrainingOrganisation replaces it with the organisation's own
    // state.
    state.setValue(2);
}

void ImportVettrakThread::dealloc()
{
    // run closes the database as well, so an ordinary thread comes to close() twice, and it has to
    // bear being called on a closed database. The base's dealloc stays last, after the references
    // of this class are dropped.
    _database.close();
    _options.clear();
    _postcodes.clear();
    _deliveryLocations.clear();
    _deliveryMethods.clear();
    _employers.clear();
    _marks.clear();
    _modules.clear();
    _courses.clear();
    _notSpecifiedCourse.clear();
    _students.clear();
    _reportTos.clear();
    _reportTo.clear();
    ImportBaseThread::dealloc();
}

std::vector<const char*> ImportVettrakThread::stepCaptions()
{
    return std::vector<const char*>(std::begin(vt::StepCaptions), std::end(vt::StepCaptions));
}

// The result is 0 whether or not the import succeeded: failures are told through the error list,
// so a caller cannot learn of them from the return value. An exception that leaves a step ends the
// loop, and the remaining steps do not run.
int32_t ImportVettrakThread::run(com::Progress* given)
{
    const Finishing finishing{*this};
    com::Progress* progress = progressOrNowhere(given);
    try {
        com::AutoreleaseScope scope;
        for (const char* caption : vt::StepCaptions)
            progress->addStep(com::String(caption));
        // The eleven captions are added before the first move. This call takes "Open Database",
        // and the loop over Steps makes ten more, which comes to eleven.
        progress->nextStep();
        prepare();
        // importEnrolments builds its ImportEnrolment on _options, so a set has to be there before
        // the steps start, even when create was given none.
        if (!_options)
            _options.assign(ImportOptions::create());
        _database.openVettrak();
        // VETtrak's delivery methods are those of reporting system 3, whatever the options say.
        avetmiss::AvetmissSystem system;
        system.setIdentity(3);
        _deliveryMethods.assign(ImportDeliveryMethods::create(command(), system));
        // The array order is the order of need. importCourses places modules found in _modules,
        // importUnitsFromCourses starts from the entries of _courses, and importEnrolments uses
        // the maps of nearly every other step as well as _reportTo. Moving a step ahead of one it
        // needs makes its look-ups fail.
        for (auto step : vt::Steps)
            (this->*step)(progressOrNowhere(progress->nextStep()));
    } catch (com::Exception& failure) {
        // What was committed before the failure stays in the database, as rows have transactions
        // of their own. The extra entry made by refuseWhole tells the user that the rows not
        // reached are absent too.
        failure.beginContext();
        failure.add("Unable to import from VETtrak database");
        addError(failure);
        refuseWhole(com::String("The rest of the VETtrak database: the import ended early"));
    }
    // Stands after the catch so that it is reached both when the steps finish and when one of them
    // throws.
    _database.close();
    return 0;
}

// The listing is built at the first address that asks for it and then kept until dealloc, so a
// source without employers does not pay for it.
com::Locadex* ImportVettrakThread::postcodes()
{
    if (!_postcodes)
        _postcodes.adopt(new com::Locadex());
    return _postcodes;
}

// ---- Reference data -----------------------------------------------------------------------------

void ImportVettrakThread::importTrainingOrganisation(com::Progress*)
{
    // Writes the organisation and its report-to in one transaction, so that neither is stored
    // without the other. It is the one step that passes true to runSourceStep. Later steps depend
    // on what it leaves in the object: stateIdentity as a query parameter and _reportTo for the
    // funding types.
    runSourceStep("Unable to import training organisation", true, [&] {
        _reportTos.assign(ImportReportTos::create());
        odbc::Command* source = _database.command();
        odbc::Char<10> code;
        odbc::Char<100> name;
        odbc::Char<50> address1, address2, address3;
        odbc::Char<4> postcode;
        odbc::Char<60> contact;
        odbc::Char<20> phone, facsimile;
        odbc::Char<100> email;
        odbc::Char<2> type;
        odbc::Char<11> abn;
        odbc::Char<10> reportToCode;
        source->reset();
        source->execute(com::String(
            "SELECT ORGA_RTO_CODE, ORGA_NAME, ORGA_ADDR1, ORGA_ADDR2, ORGA_ADDR3, ORGA_PCODE, ORGANISATION.STAT_ID, "
            "ORGA_CONTACT, ORGA_PHONE, ORGA_FAX, ORGA_EMAIL, PRTY_CODE, ORGA_ABN, ORST_CODE FROM [ORGANISATION] "
            "INNER JOIN [PROVIDERTYPE] on [PROVIDERTYPE].[PRTY_ID] = [ORGANISATION].[PRTY_ID] INNER JOIN ORGASTAT "
            "ON ORGASTAT.ORGA_ID = ORGANISATION.ORGA_ID AND ORGASTAT.STAT_ID = ORGANISATION.STAT_ID"));
        source->bindChar(1, code);
        source->bindChar(2, name);
        source->bindChar(3, address1);
        source->bindChar(4, address2);
        source->bindChar(5, address3);
        source->bindChar(6, postcode);
        // Column 7 is bound to a field of the object and not to a local buffer, because the module
        // step and both qualification steps pass it as their query parameter. It keeps VETtrak's
        // raw number, whereas state below holds the one cleaned by knownState.
        source->bindInteger(7, stateIdentity);
        source->bindChar(8, contact);
        source->bindChar(9, phone);
        source->bindChar(10, facsimile);
        source->bindChar(11, email);
        source->bindChar(12, type);
        source->bindChar(13, abn);
        source->bindChar(14, reportToCode);
        const bool found = source->fetch();
        // One row is all that is wanted. Its values already lie in the buffers above, so the
        // command can be reset before they are used, and it is free on each way out from here.
        source->reset();
        if (!found)
            throw e::Failure("VETtrak's RTO record is empty!");
        // Turns true only after the commit. A refusal or a failed save on the way leaves it false
        // for the counting object declared next.
        bool imported = false;
        const CountAtEnd counting{*this, importkind::TrainingOrganisation, imported};
        state.setValue(vt::knownState(stateIdentity));

        odbc::Transaction transaction(command());
        RawTrainingOrganisation organisation;
        const bool existed = organisation.selectSingleton(command());
        // An organisation that is already here keeps its own identifier. The name, address and
        // contact fields below are overwritten from VETtrak in either case.
        if (!existed)
            whole(organisation.identifier).setChars(code);
        whole(organisation.name).setCharsCapitalisedIfCaps(name);
        whole(organisation.address.street1).setCharsCapitalisedIfCaps(address1);
        whole(organisation.address.street2).setCharsCapitalisedIfCaps(address2);
        // VETtrak's third address line is taken as the suburb, and the first two as the street.
        whole(organisation.address.suburb).set(vt::textOf(address3));
        whole(organisation.address.postcode).setChars(postcode);
        // A state of 0 is thrown out here, so below this line state is 1 to 9 or 99. A state of 3
        // gives country 1101 and a report-to of state 3; 99 gives country 0001 and a report-to of
        // state 9.
        vt::setRequiredState(organisation.address.state, state.value(), "organisation", stateIdentity);
        organisation.address.country.set(com::String(state.value() == vt::Overseas ? "0001" : "1101"));
        whole(organisation.contact).setCharsCapitalisedIfCaps(contact);
        whole(organisation.phone).setCharsPhone(phone);
        whole(organisation.facsimile).setCharsPhone(facsimile);
        whole(organisation.email).setCharsLowerIfCaps(email);
        whole(organisation.type).set(vt::textOf(type));
        whole(organisation.abn).setChars(abn);
        // Saved before the report-to is built, because the report-to refers to the organisation by
        // its identity.
        organisation.save(transaction);
        // A report-to names an AVETMISS state: an organisation of no state or overseas reports
        // to NCVER.
        const int reportState = state.value() >= 1 && state.value() <= 9 ? state.value() : 9;
        avetmiss::AvetmissState reported;
        reported.setValue(reportState);
        RawReportTo reportTo;
        reportTo.trainingOrganisation.setIdentity(organisation.identity());
        reportTo.state.set(reported);
        // The pair of organisation and state picks the report-to to update. An organisation made
        // just above cannot have one yet, so the look-up is left out for it.
        if (existed)
            reportTo.loadByValues2Using(command(), reportTo.trainingOrganisation, reportTo.state);
        // Owner and state are set a second time so that they hold whatever the look-up left in the
        // record.
        reportTo.trainingOrganisation.setIdentity(organisation.identity());
        whole(reportTo.identifier).setChars(reportToCode);
        reportTo.state.set(reported);
        reportTo.save(transaction);
        transaction.commit();
        if (existed)
            noteFoundAgain();
        imported = true;
        // These fields are filled after the commit, so that they do not point at records that were
        // rolled back.
        _trainingOrganisation = organisation.identity();
        _trainingOrganisationIdentifier = organisation.identifier.string();
        _reportTo.assign(
            _reportTos->addReportTo(static_cast<unsigned int>(reportTo.identity()), reportState, command()));
    });
}

void ImportVettrakThread::importDeliveryLocations(com::Progress*)
{
    runSourceStep("Unable to import delivery locations", false, [&] {
        _deliveryLocations.assign(ImportIdentities::create("Delivery Location"));
        odbc::Command* source = _database.command();
        odbc::Integer identity, stateNumber, addressed;
        odbc::Char<10> code;
        odbc::Char<100> name;
        odbc::Char<50> city;
        odbc::Char<4> postcode;
        source->reset();
        // Every location a row names, an enrolment's or a unit enrolment's; one without its
        // address is read too, and refused by its code.
        source->execute(com::String(
            "select LOCATION.LOCA_ID, LOCATION.LOCA_CODE, LOCATION.LOCA_NAME, ADDRESS.ADDR_CITY, ADDRESS.ADDR_PCODE, "
            "ADDRESS.STAT_ID, ADDRESS.LOCA_ID FROM LOCATION LEFT JOIN ADDRESS ON ADDRESS.LOCA_ID = LOCATION.LOCA_ID "
            "WHERE LOCATION.LOCA_ID IN (SELECT LOCA_ID FROM ENROLMENT) OR LOCATION.LOCA_ID IN (SELECT LOCA_ID FROM "
            "ENROUNIT) ORDER BY LOCATION.LOCA_ID"));
        source->bindInteger(1, identity);
        source->bindChar(2, code);
        source->bindChar(3, name);
        source->bindChar(4, city);
        source->bindChar(5, postcode);
        source->bindInteger(6, stateNumber);
        source->bindInteger(7, addressed);
        // Rows arrive in LOCA_ID order, so among locations that share a code the one with the
        // lowest LOCA_ID comes first and the later ones are mapped to it.
        importrows::RowsOfCodes codes(*this, "VETtrak", "LOCATION", "LOCA_CODE");
        eachRow(
            source, importkind::DeliveryLocations,
            [&] {
                // The code is noted before anything can refuse the row. The map then knows the
                // code even of a location that was not taken.
                _deliveryLocations->setCode(identity, vt::textOf(code));
                if (codes.mappedAsEarlier(*_deliveryLocations, vt::textOf(code), identity))
                    return;
                // ADDRESS.LOCA_ID is the column to test, because the LEFT JOIN leaves it NULL just
                // when no address matched. A NULL city or postcode would prove nothing, as an
                // address row that exists may lack either.
                if (addressed.isNull())
                    throw e::Failure("The VETtrak location is not imported: no ADDRESS row holds its LOCA_ID");
                odbc::Transaction transaction(command());
                RawDeliveryLocation location;
                codes.setCode(location.identifier, code, identity.value());
                // A location already held under this code is loaded and overwritten, so a second
                // run updates it where it would otherwise add another.
                const bool existing = location.loadByValueUsing(command(), location.identifier);
                whole(location.name).setChars(name);
                // The query reads no street line, so a fixed text fills the field.
                location.address.street1.set(com::String("Not specified"));
                whole(location.address.suburb).set(vt::textOf(city));
                whole(location.address.postcode).setChars(postcode);
                vt::setRequiredState(location.address.state, vt::knownState(stateNumber), "location", stateNumber);
                location.address.country.set(com::String("1101"));
                location.save(transaction);
                transaction.commit();
                if (existing)
                    noteFoundAgain();
                // A location of several addresses is written for each; the map keeps its row.
                _deliveryLocations->add(identity, static_cast<unsigned int>(location.identity()));
            },
            [&](com::Exception& failure) {
                _deliveryLocations->setCode(identity, vt::textOf(code));
                failure.add("Unable to import delivery locations");
                failure.add(" - Code: %s", vt::textOf(code).text());
                failure.add(" - Name: %s", vt::textOf(name).text());
                addRowLines(failure, "VETtrak", "LOCATION", identity);
                // The join gives one row for each address of a location, so this can run for a
                // LOCA_ID that an earlier row has already mapped.
                _deliveryLocations->ensure(identity);
            });
    });
}

// Serves the text of failures alone. _unitCodes is filled from the whole UNIT table, so a unit
// that has no row for this state is still named by its code. A number found nowhere, say 57, gives
// "none: no UNIT row holds UNIT_ID 57".
com::String ImportVettrakThread::unitNamed(const odbc::Integer& unit) const
{
    if (unit.isNull())
        return com::String("none: its UNIT_ID is NULL");
    const auto code = _unitCodes.find(unit.value());
    return code != _unitCodes.end()
        ? code->second
        : com::String::formatted("none: no UNIT row holds UNIT_ID %d", static_cast<int>(unit.value()));
}

// The map is missing when the location step ended before making it. The test turns that into a
// failure of the row at hand; an enrolment or unit enrolment is then refused with a readable
// reason.
unsigned int ImportVettrakThread::deliveryLocationOf(const odbc::Integer& location) const
{
    if (!_deliveryLocations)
        throw e::Failure("Delivery Location not available due to earlier error");
    return _deliveryLocations->findNamed(location, "LOCATION", "LOCA_ID");
}

void ImportVettrakThread::importEmployers(com::Progress*)
{
    runSourceStep("Unable to import employers", false, [&] {
        _employers.assign(ImportIdentities::create("Employer"));
        odbc::Command* source = _database.command();
        odbc::Integer identity;
        odbc::Char<100> name;
        odbc::Char<50> street, streetCity, mailing, mailingCity;
        odbc::Char<4> streetPostcode, mailingPostcode;
        odbc::Char<20> phone, facsimile;
        odbc::Char<100> email;
        source->reset();
        source->execute(com::String("select [EMPL_ID], [EMPL_NAME], [EMPL_BADDR], [EMPL_BCITY], [EMPL_BPCODE], "
                                    "[EMPL_PADDR], [EMPL_PCITY], [EMPL_PPCODE], [EMPL_PHONE], [EMPL_FAX], "
                                    "[EMPL_EMAIL] from [EMPLOYER] order by [EMPL_ID]"));
        // The array follows the SELECT list from its second column on, and entry i is bound to
        // column i + 2: name, entry 0, is column 2, and email, entry 9, is column 11. A column
        // added to the query has to be added here at the same place.
        odbc::CharT* columns[] = {&name,        &street,          &streetCity, &streetPostcode, &mailing,
                                  &mailingCity, &mailingPostcode, &phone,      &facsimile,      &email};
        source->bindInteger(1, identity);
        for (std::uint16_t i = 0; i < std::size(columns); ++i)
            source->bindChar(static_cast<std::uint16_t>(i + 2), *columns[i]);
        auto fillAddress = [&](fabrication::AddressValue& address, const odbc::CharT& line, const odbc::CharT& city,
                               const odbc::CharT& postcode) {
            whole(address.street1).setChars(line);
            whole(address.suburb).set(vt::textOf(city));
            whole(address.postcode).setChars(postcode);
            address.country.set(com::String("1101"));
            try {
                address.suburb.completeFromPostcode(*postcodes());
            } catch (e::ThreadTerminated&) {
                // A request to stop the thread has to get out of the step. Without this clause the
                // general handler below would turn it into an address warning and the import would
                // go on.
                throw;
            } catch (com::Exception& exception) {
                // An address that cannot be completed does not cost the employer. The trace of the
                // exception goes into a warning, the address is kept as VETtrak gives it, and the
                // row carries on to its save.
                e::Failure failure(exception.trace());
                failure.beginContext();
                failure.add("Warning: Imported with its address as VETtrak gives it, which the postcode listing "
                            "does not hold");
                failure.add(" - Name: %s", vt::textOf(name).text());
                keepAddressUnchecked(address, failure);
            }
        };
        // Employers are matched by their name: a later row of an earlier one's name is that one.
        importrows::RowsOfCodes names(*this, "VETtrak", "EMPLOYER", "EMPL_NAME", true);
        eachRow(
            source, importkind::Employers,
            [&] {
                if (names.mappedAsEarlier(*_employers, vt::textOf(name), identity))
                    return;
                odbc::Transaction transaction(command());
                RawEmployer employer;
                whole(employer.name).setChars(name);
                // The name is the key here, as the query brings no employer code. An employer
                // already held under that name is updated.
                const bool existing = employer.loadByValueUsing(command(), employer.name);
                fillAddress(employer.address, street, streetCity, streetPostcode);
                // The mailing street line alone decides. When it is NULL the street address is
                // copied whole, which is why that one has to be filled first.
                if (mailing.isNull())
                    employer.mailingAddress.assign(employer.address);
                else
                    fillAddress(employer.mailingAddress, mailing, mailingCity, mailingPostcode);
                whole(employer.phone).setCharsPhone(phone);
                whole(employer.facsimile).setCharsPhone(facsimile);
                whole(employer.email).setCharsLowerIfCaps(email);
                employer.save(transaction);
                transaction.commit();
                if (existing)
                    noteFoundAgain();
                // The key is VETtrak's EMPL_ID. Students carry that number along, and
                // mapEnrolmentDetails turns it into the identity stored here.
                _employers->add(identity, static_cast<unsigned int>(employer.identity()));
            },
            [&](com::Exception& failure) {
                failure.add("Unable to import employer");
                failure.add(" - Name: %s", vt::textOf(name).text());
                addRowLines(failure, "VETtrak", "EMPLOYER", identity);
                _employers->ensure(identity);
            });
    });
}

void ImportVettrakThread::importMarks(com::Progress*)
{
    runSourceStep("Unable to import marks", false, [&] {
        _marks.assign(ImportMarks::create());
        odbc::Command* source = _database.command();
        odbc::Integer identity, result;
        odbc::Char<50> name;
        odbc::Char<3> code, providerCode;
        odbc::Char<2> outcome;
        source->reset();
        source->execute(com::String("SELECT RETY_ID, RETY_NAME, RETY_CODE, RETY_PROVIDER_CODE, OUTC_CODE, RETY_RESULT, "
                                    "RETY_RTYPE FROM RESULTTYPE INNER JOIN OUTCOME ON OUTCOME.OUTC_ID = "
                                    "RESULTTYPE.OUTC_ID WHERE RETY_ID IN (SELECT RETY_ID FROM ENROUNIT)"));
        source->bindInteger(1, identity);
        source->bindChar(2, name);
        source->bindChar(3, code);
        source->bindChar(4, providerCode);
        source->bindChar(5, outcome);
        source->bindInteger(6, result);
        // No kind is given to eachRow, unlike in the neighbouring steps, because this step counts
        // by hand: a result type that needs no mark record must not be counted as an imported
        // mark.
        eachRow(
            source,
            [&] {
                const com::String outcomeCode = vt::textOf(outcome);
                // The first code that is not NULL wins: the provider's, then VETtrak's own, then
                // the outcome's. With no provider code, a code of "P" and an outcome of "20", the
                // mark is called "P".
                const com::String markCode =
                    !providerCode.isNull() ? providerCode.toString() : (!code.isNull() ? code.toString() : outcomeCode);
                const int32_t kind = ImportMark::kindOf(outcomeCode);
                unsigned int mark = 0;
                // Just kinds 3 and 4 get a mark record; for the others mark stays 0.
                // mapEnrolmentDetails keeps to the same split, as it takes no mark identity from
                // an entry of kind 2 or below.
                if (kind == 3 || kind == 4) {
                    odbc::Transaction transaction(command());
                    RawMark record;
                    whole(record.name).setChars(name);
                    const bool existing = record.loadByValueUsing(command(), record.name);
                    whole(record.code).set(markCode);
                    whole(record.outcome).set(outcomeCode);
                    record.type.setItem(CHOICE(MarkType, finalAssessment));
                    record.isSuccess.storage().setBoolean(ImportMark::isPassed(outcomeCode));
                    record.save(transaction);
                    transaction.commit();
                    mark = static_cast<unsigned int>(record.identity());
                    if (existing)
                        noteFoundAgain();
                    count(importkind::Marks, true);
                }
                // An entry is made for result types without a record too, because unit enrolments
                // take their kind and whether they passed from it.
                _marks->add(static_cast<unsigned int>(identity.value()), outcomeCode, markCode, mark);
            },
            [&](com::Exception& failure) {
                count(importkind::Marks, false);
                failure.add("Unable to import mark");
                failure.add(" - Name: %s", vt::textOf(name).text());
                addRowLines(failure, "VETtrak", "RESULTTYPE", identity);
            });
    });
}

// ---- Modules and courses --------------------------------------------------------------------------

void ImportVettrakThread::importModules(com::Progress* progress)
{
    runSourceStep("Unable to import modules", false, [&] {
        _modules.assign(ImportModules::create());
        odbc::Command* source = _database.command();
        const int32_t total = countRows(source, "SELECT COUNT(*) FROM UNIT", vt::SourceName, "UNIT");
        // Every unit's code, those of another state's too, to name a unit this import did not take.
        _unitCodes.clear();
        // Runs to its end before the main query starts, as both use the same command.
        readOn(source, "Unable to read the codes of the units", [&] {
            odbc::Integer unit;
            odbc::Char<12> unitCode;
            source->reset();
            source->execute(com::String("SELECT UNIT_ID, UNIT_CODE FROM UNIT"));
            source->bindInteger(1, unit);
            source->bindChar(2, unitCode);
            while (source->fetch())
                if (!unit.isNull())
                    _unitCodes[unit.value()] = vt::textOf(unitCode);
            source->reset();
        });
        com::Progress* items =
            progressOrNowhere(progress->stepOfItems(com::String("Import Module"), com::String("Module"), total));
        odbc::Integer identity, active, type, vet, hours;
        odbc::Char<12> code;
        odbc::Char<100> name;
        odbc::Char<6> field;
        source->reset();
        // The parameter takes the organisation's raw STAT_ID, so the units that come are those
        // with a UNITSTAT row for that state, along with that state's hours. It is bound before
        // execute, which needs its value, while the result columns can be bound afterwards.
        source->bindIntegerParameter(1, vt::Input, stateIdentity);
        source->execute(com::String(
            "SELECT UNIT.UNIT_ID, UNIT_ACTIVE, UNIT_CODE, UNIT_NAME, UNIT_TYPE, UNIT_VETFLAG, FOED_CODE, UNST_HOURS "
            "FROM UNIT INNER JOIN UNITSTAT ON UNITSTAT.UNIT_ID = UNIT.UNIT_ID AND UNITSTAT.STAT_ID = ? INNER JOIN "
            "FIELDOFEDUCATION ON FIELDOFEDUCATION.FOED_ID = UNIT.FOED_ID ORDER BY UNIT.UNIT_ID"));
        source->bindInteger(1, identity);
        source->bindInteger(2, active);
        source->bindChar(3, code);
        source->bindChar(4, name);
        source->bindInteger(5, type);
        source->bindInteger(6, vet);
        source->bindChar(7, field);
        source->bindInteger(8, hours);
        importrows::RowsOfCodes codes(*this, "VETtrak", "UNIT", "UNIT_CODE");
        eachRow(
            source, importkind::Modules,
            [&] {
                items->nextItemNamed(vt::textOf(code));
                // A twin is the earlier's module under its own code, for the lines naming it.
                int32_t first = 0;
                // earlier() puts the UNIT_ID of the first row with this code into first. The twin
                // can be mapped only if that row succeeded: no entry, or an entry of identity 0,
                // refuses the twin as well.
                if (codes.earlier(vt::textOf(code), identity.value(), first)) {
                    ImportModule* earlier = nullptr;
                    if (!_modules->adt::Map<unsigned int, ImportModule>::find(earlier,
                                                                              static_cast<unsigned int>(first)) ||
                        earlier->identity == 0)
                        throw importrows::RowsOfCodes::earlierRefused(first);
                    // The twin gets an entry of its own that points at the same module. If units
                    // 12 and 40 share a code and 12 became module 7, unit 40 writes nothing and is
                    // mapped to module 7 too.
                    ImportModule* entry = _modules->add(identity, earlier->identity);
                    entry->code = vt::textOf(code);
                    entry->name = earlier->name;
                    return;
                }
                odbc::Transaction transaction(command());
                RawModule module;
                codes.setCode(module.identifier, code, identity.value());
                const bool existing = module.loadByValueUsing(command(), module.identifier);
                // The package is chosen for a new module only. One that is already here keeps the
                // package it has.
                if (!existing)
                    setModulePackage(transaction, module);
                // As VETtrak's own export takes them: only units whose three flags are 0.
                vt::refuseUnlessZero("unit", "UNIT_ACTIVE", active);
                whole(module.name).setChars(name);
                vt::refuseUnlessZero("unit", "UNIT_TYPE", type);
                module.type.set(com::String("C"));
                vt::refuseUnlessZero("unit", "UNIT_VETFLAG", vet);
                module.isVet.storage().setBoolean(true);
                whole(module.fieldOfEducation).set(vt::textOf(field));
                const std::optional<ImportStandIn> noHours =
                    vt::setHours(module.nominalHours, hours, AvetmissModule::File, "UNITSTAT", "UNST_HOURS", identity);
                module.countAs.setItem(CHOICE(ModuleCountAs, self));
                module.reportAs.setItem(CHOICE(ModuleReportAs, self));
                module.save(transaction);
                if (noHours)
                    noHours->write(transaction, CHOICE(AvetmissErrorType, module), module.identity());
                transaction.commit();
                if (existing)
                    noteFoundAgain();
                // The unit is mapped after the commit, so that courses and enrolments cannot pick
                // up a module that was rolled back.
                ImportModule* entry = _modules->add(identity, static_cast<unsigned int>(module.identity()));
                entry->code = vt::textOf(code);
                entry->name = vt::textOf(name);
                vt::listStandIn(*this, noHours, module.identifier.string(), vt::textOf(name));
            },
            [&](com::Exception& failure) {
                failure.add("Unable to import module");
                failure.add(" - Identifier: %s", vt::textOf(code).text());
                failure.add(" - Name: %s", vt::textOf(name).text());
                addRowLines(failure, "VETtrak", "UNIT", identity);
                // The refused unit stays in the map as unavailable. A course or unit enrolment
                // that names it later is then refused in its turn.
                _modules->addUnavailable(identity);
            });
    });
}

// The columns of a qualification row, shared by the courses and the "Units from" courses. Their
// rows come in QUAL_ID order (and units in UNIT_ID order), so that of twin rows the earlier is the
// earlier VETtrak row by its key whatever the server's collation.
struct VettrakQualification {
    odbc::Integer identity, active, vet, hours;
    odbc::Char<10> code;
    odbc::Char<100> name;
    odbc::Char<4> field;
    odbc::Char<2> recognition;
    odbc::Char<3> level;
    odbc::Char<6> anzsco;

    // The numbers follow the column order of QualificationQuery. Each fetch writes into these
    // members, so the object has to stay where it is for as long as rows are being read.
    void bind(odbc::Command* source)
    {
        source->bindInteger(1, identity);
        source->bindInteger(2, active);
        source->bindChar(3, code);
        source->bindChar(4, name);
        source->bindInteger(5, vet);
        source->bindChar(6, field);
        source->bindChar(7, recognition);
        source->bindChar(8, level);
        source->bindChar(9, anzsco);
        source->bindInteger(10, hours);
    }
    // The identifier is passed in and not taken from code, because a "Units from" course goes by
    // another code than its row. The line goes through "%s", so that a percent sign in it is not
    // read as a format.
    void describe(com::Exception& failure, const char* line, const com::String& identifier) const
    {
        failure.add("%s", line);
        failure.add(" - Identifier: %s", identifier.text());
        failure.add(" - Name: %s", vt::textOf(name).text());
        ImportBaseThread::addRowLines(failure, "VETtrak", "QUALIFICATION", identity);
    }
};

void ImportVettrakThread::importQualificationFolders(odbc::Transaction& transaction, ImportCourse* course,
                                                     const odbc::Integer& qualification)
{
    // The first command is still in the middle of the qualification rows when this is called.
    // Running the query on it would end that outer read, hence the second one.
    odbc::Command* source = _database.secondCommand();
    readOn(source, "Unable to import course folders", [&] {
        importCourseFolders(transaction, course, true);
        odbc::Integer type, unit;
        odbc::Char<100> typeName;
        odbc::Integer parameter;
        // The parameter is a local copy that lives through the execute, leaving the caller's row
        // buffer untouched.
        parameter.set(qualification.value());
        source->reset();
        source->bindIntegerParameter(1, vt::Input, parameter);
        source->execute(com::String(
            "SELECT QUUNTYPE.QUTY_ID, QUUNTYPE.QUTY_NAME, QUALUNIT.UNIT_ID FROM QUALQUTY INNER JOIN QUUNTYPE ON "
            "QUUNTYPE.QUTY_ID = QUALQUTY.QUTY_ID LEFT JOIN QUALUNIT ON QUALUNIT.QUAL_ID = QUALQUTY.QUAL_ID AND "
            "QUALUNIT.QUTY_ID = QUALQUTY.QUTY_ID WHERE QUALQUTY.QUAL_ID = ? ORDER BY QUUNTYPE.QUTY_TYPE"));
        source->bindInteger(1, type);
        source->bindChar(2, typeName);
        source->bindInteger(3, unit);
        while (source->fetch()) {
            ImportModule* module = nullptr;
            try {
                // The LEFT JOIN gives a unit type without units one row whose UNIT_ID is NULL. It
                // goes on with a null module, so that the type still gets its place in the course.
                module = unit.isNull() ? nullptr : _modules->findAvailable(unit);
            } catch (e::Failure& failure) {
                failure.add(" - Unit: %s", unitNamed(unit).text());
                // One unit without a usable module refuses the whole qualification. The failure
                // travels through the caller's row callback before its commit, so the course and
                // the folders made so far are rolled back together.
                throw;
            }
            placeModuleInFolder(transaction, course, type, typeName, module);
        }
        source->reset();
    });
}

void ImportVettrakThread::importCourses(com::Progress* progress)
{
    runSourceStep("Unable to import courses", false, [&] {
        _courses.assign(ImportCourses::create());
        odbc::Command* source = _database.command();
        const int32_t total = countRows(source, "SELECT COUNT(*) FROM QUALIFICATION", vt::SourceName, "QUALIFICATION");
        com::Progress* items =
            progressOrNowhere(progress->stepOfItems(com::String("Searching..."), com::String("Course"), total));
        VettrakQualification row;
        source->reset();
        source->bindIntegerParameter(1, vt::Input, stateIdentity);
        source->execute(com::String::formatted("%s ORDER BY QUALIFICATION.QUAL_ID", vt::QualificationQuery));
        row.bind(source);
        importrows::RowsOfCodes codes(*this, "VETtrak", "QUALIFICATION", "QUAL_CODE");
        eachRow(
            source, importkind::Courses,
            [&] {
                items->nextItemNamed(vt::textOf(row.code));
                // A twin is the earlier's course, which takes its unit types too.
                int32_t first = 0;
                // As with units, the earlier row of the same code has to have succeeded; otherwise
                // the twin is refused as well.
                if (codes.earlier(vt::textOf(row.code), row.identity.value(), first)) {
                    ImportCourse* earlier = nullptr;
                    if (!_courses->adt::Map<unsigned int, ImportCourse>::find(earlier,
                                                                              static_cast<unsigned int>(first)) ||
                        earlier->identity == 0)
                        throw importrows::RowsOfCodes::earlierRefused(first);
                    odbc::Transaction transaction(command());
                    // The twin's unit types and units are added to the folders of the earlier
                    // course, in a transaction of their own. If a unit is missing, the earlier
                    // course stays as it was committed and the twin alone is refused.
                    importQualificationFolders(transaction, earlier, row.identity);
                    transaction.commit();
                    // Both keys now share one ImportCourse object, not two copies. When
                    // importUnitsFromCourses sets the derived course on it through either key,
                    // enrolments of both qualifications find it.
                    _courses->insert(static_cast<unsigned int>(row.identity.value()), earlier);
                    return;
                }
                odbc::Transaction transaction(command());
                RawCourse course;
                codes.setCode(course.identifier, row.code, row.identity.value());
                const bool existing = course.loadByValueUsing(command(), course.identifier);
                // As with modules, a course that is already here keeps its package.
                if (!existing)
                    setCoursePackage(transaction, course);
                vt::refuseUnlessZero("qualification", "QUAL_ACTIVE", row.active);
                whole(course.name).setChars(row.name);
                vt::refuseUnlessZero("qualification", "QUAL_VETFLAG", row.vet);
                course.isVet.storage().setBoolean(true);
                whole(course.fieldOfEducation).set(vt::textOf(row.field));
                whole(course.recognition).set(vt::textOf(row.recognition));
                whole(course.levelOfEducation).set(vt::textOf(row.level));
                whole(course.anzsco).set(vt::textOf(row.anzsco));
                const std::optional<ImportStandIn> noHours = vt::setHours(
                    course.nominalHours, row.hours, AvetmissCourse::File, "QUALSTAT", "QUST_HOURS", row.identity);
                course.countAs.setItem(CHOICE(CourseCountAs, self));
                course.reportAs.setItem(CHOICE(CourseReportAs, self));
                course.vetFeeHelp.storage().setBoolean(false);
                course.save(transaction);
                if (noHours)
                    noHours->write(transaction, CHOICE(AvetmissErrorType, course), course.identity());
                ImportCourse* entry =
                    ImportCourses::makeCourse(static_cast<unsigned int>(course.identity()), vt::textOf(row.level));
                entry->code = vt::textOf(row.code);
                entry->name = vt::textOf(row.name);
                // Works in the same transaction as the course, so a course is not stored with half
                // of its units.
                importQualificationFolders(transaction, entry, row.identity);
                transaction.commit();
                if (existing)
                    noteFoundAgain();
                // Mapped once committed: a course whose folders fail is rolled back and unknown.
                _courses->insert(static_cast<unsigned int>(row.identity.value()), entry);
                vt::listStandIn(*this, noHours, course.identifier.string(), vt::textOf(row.name));
            },
            [&](com::Exception& failure) {
                row.describe(failure, "Unable to import course", vt::textOf(row.code));
                // A later look-up finds it failed.
                _courses->addUnavailable(row.identity);
            });
    });
}

// Makes a second course for each qualification that some enrolment holds with ENRO_COMMENCING 8.
// Its code is that of the qualification with a U behind it, so ABC20 gives ABC20U, and its name
// begins with "Units from". It carries recognition 14 and level 991, is based on the
// qualification's course and takes the same units. mapCoreEnrolment sends the enrolments with 8 to
// it.
void ImportVettrakThread::importUnitsFromCourses(com::Progress* progress)
{
    runSourceStep("Unable to import courses (units from)", false, [&] {
        odbc::Command* source = _database.command();
        const int32_t total = countRows(source,
                                        "SELECT COUNT(*) FROM QUALIFICATION WHERE QUAL_ID IN (SELECT QUAL_ID FROM "
                                        "ENROLMENT WHERE ENRO_COMMENCING = 8)",
                                        vt::SourceName, "QUALIFICATION");
        com::Progress* items =
            progressOrNowhere(progress->stepOfItems(com::String("Searching..."), com::String("Course"), total));
        VettrakQualification row;
        // Lives outside the callbacks because both use it: the row callback builds it, and the
        // failure callback names the refused course by it.
        com::String identifier;
        source->reset();
        source->bindIntegerParameter(1, vt::Input, stateIdentity);
        source->execute(com::String::formatted("%s WHERE QUALIFICATION.QUAL_ID IN (SELECT ENROLMENT.QUAL_ID FROM "
                                               "ENROLMENT WHERE ENRO_COMMENCING = 8) ORDER BY QUALIFICATION.QUAL_ID",
                                               vt::QualificationQuery));
        row.bind(source);
        // A new object for this step, so earlier means earlier among the rows of this query. A
        // twin whose partner has no enrolment with 8 is therefore handled as a first row and makes
        // the derived course itself.
        importrows::RowsOfCodes codes(*this, "VETtrak", "QUALIFICATION", "QUAL_CODE");
        eachRow(
            source, importkind::Courses,
            [&] {
                items->nextItemNamed(vt::textOf(row.code));
                // The qualification's own row warned of a code that began with blanks.
                identifier = com::String::formatted("%sU", withoutLeadingBlanks(vt::textOf(row.code)).text());
                // Throws when the qualification itself was refused by importCourses, so no derived
                // course is made without the course it is based on.
                ImportCourse* base = _courses->findAvailable(row.identity);
                // The twin of a qualification made its "Units from" course already, which takes
                // this one's unit types too.
                int32_t first = 0;
                // If qualifications 5 and 9 share a code, row 9 finds 5 in first and adds its
                // units to the derived course made for 5. Where that course was not made, row 9 is
                // refused too.
                if (codes.earlier(vt::textOf(row.code), row.identity.value(), first)) {
                    ImportCourse* earlier = nullptr;
                    if (!_courses->adt::Map<unsigned int, ImportCourse>::find(earlier,
                                                                              static_cast<unsigned int>(first)) ||
                        earlier->derivedCourse() == nullptr)
                        throw importrows::RowsOfCodes::earlierRefused(first);
                    odbc::Transaction transaction(command());
                    importQualificationFolders(transaction, earlier->derivedCourse(), row.identity);
                    transaction.commit();
                    return;
                }
                odbc::Transaction transaction(command());
                RawCourse course;
                whole(course.identifier).set(identifier);
                // An earlier run may have left this course here. It is then updated, but only if
                // its recognition shows that it is of the kind this step makes.
                const bool existing = course.loadByValueUsing(command(), course.identifier);
                if (existing) {
                    // A course of ours under that code is not VETtrak's to take over.
                    if (!course.recognition.code().equals(com::String("14")))
                        throw e::Failure(
                            com::String::formatted("The {Course} %s already exists with another recognition",
                                                   identifier.text())
                                .cString());
                } else {
                    setCoursePackage(transaction, course);
                }
                vt::refuseUnlessZero("qualification", "QUAL_ACTIVE", row.active);
                course.name.set(com::String::formatted("Units from %s", vt::textOf(row.name).text()));
                vt::refuseUnlessZero("qualification", "QUAL_VETFLAG", row.vet);
                course.isVet.storage().setBoolean(true);
                whole(course.fieldOfEducation).set(vt::textOf(row.field));
                course.recognition.set(com::String("14"));
                course.levelOfEducation.set(com::String("991"));
                whole(course.anzsco).set(vt::textOf(row.anzsco));
                // Reported as the course it is based on: its own hours are written nowhere.
                const std::optional<ImportStandIn> noHours =
                    vt::setHours(course.nominalHours, row.hours, -1, "QUALSTAT", "QUST_HOURS", row.identity);
                course.countAs.setItem(CHOICE(CourseCountAs, self));
                course.reportAs.setItem(CHOICE(CourseReportAs, basedOnNoCompletion));
                // The base was committed by importCourses, so its identity is final by now and can
                // be referred to.
                course.basedOn.setIdentity(static_cast<int32_t>(base->identity));
                course.vetFeeHelp.storage().setBoolean(false);
                course.save(transaction);
                ImportCourse* derived =
                    ImportCourses::makeCourse(static_cast<unsigned int>(course.identity()), com::String("991"));
                // The entry carries the code with the U, while the map key stays with the
                // qualification: the derived course is reached through its base and has no key of
                // its own.
                derived->code = identifier;
                derived->name = course.name.string();
                importQualificationFolders(transaction, derived, row.identity);
                transaction.commit();
                if (existing)
                    noteFoundAgain();
                vt::listStandIn(*this, noHours, identifier, course.name.string());
                // The qualification's enrolments of units alone name it once it is committed.
                base->setDerivedCourse(derived);
            },
            [&](com::Exception& failure) {
                row.describe(failure, "Unable to import course (units from)", identifier);
            });
    });
}

void ImportVettrakThread::importNotSpecifiedCourse(com::Progress*)
{
    runSourceStep("Unable to import course (not specified)", false, [&] {
        // The local count hides the inherited method of that name for the rest of this block,
        // which matters where the step is counted below.
        const int32_t count = countRows(_database.command(), "SELECT COUNT(*) FROM ENROLMENT WHERE QUAL_ID IS NULL",
                                        vt::SourceName, "ENROLMENT");
        // Every enrolment names its qualification: no enrolment needs the course.
        if (count < 1)
            return;
        odbc::Transaction transaction(command());
        RawCourse course;
        // One course with the fixed code UNITS serves every enrolment without a qualification, so
        // a later run finds the same record again.
        course.identifier.set(com::String("UNITS"));
        const bool existing = course.loadByValueUsing(command(), course.identifier);
        // Recognition 14 is what this step writes below. A UNITS course that has it is taken as
        // one this step may overwrite, and a course with another recognition is left alone and the
        // step fails.
        if (existing && !course.recognition.code().equals(com::String("14")))
            throw e::Failure("The {Course} UNITS already exists with another recognition");
        course.name.set(com::String("Units only"));
        course.isVet.storage().setBoolean(true);
        course.fieldOfEducation.setEmpty();
        course.recognition.set(com::String("14"));
        course.levelOfEducation.set(com::String("991"));
        course.anzsco.setEmpty();
        course.nominalHours.storage().set(0);
        course.countAs.setItem(CHOICE(CourseCountAs, nothing));
        course.reportAs.setItem(CHOICE(CourseReportAs, blank));
        course.vetFeeHelp.storage().setBoolean(false);
        course.save(transaction);
        com::Retained<ImportCourse> made =
            ImportCourses::makeCourse(static_cast<unsigned int>(course.identity()), com::String("991"));
        made->code = com::String("UNITS");
        made->name = com::String("Units only");
        importCourseFolders(transaction, made, true);
        // There is no VETtrak unit type behind this course, so a key of 1 and the name "Units"
        // take the place of one. The null module leaves the folder without units.
        odbc::Integer key;
        key.set(1);
        odbc::Char<10> name;
        name.set("Units");
        placeModuleInFolder(transaction, made, key, name, nullptr);
        transaction.commit();
        if (existing)
            noteFoundAgain();
        // Named with its class because the local variable count would be found first.
        ImportBaseThread::count(importkind::Courses, true);
        // Set once the course is committed. Until then mapCoreEnrolment reports the course as not
        // available to an enrolment without a qualification.
        _notSpecifiedCourse = made;
    });
}

// ---- Clients and enrolments ---------------------------------------------------------------------

void ImportVettrakThread::importStudents(com::Progress* progress)
{
    runSourceStep("Unable to import students", false, [&] {
        _students.assign(ImportStudents::create());
        odbc::Command* source = _database.command();
        const int32_t total = countRows(source, "SELECT COUNT(*) FROM CLIENT", vt::SourceName, "CLIENT");
        com::Progress* items =
            progressOrNowhere(progress->stepOfItems(com::String("Searching..."), com::String("Student"), total));
        odbc::Integer identity, gender, employer, residentialState, postalState, yearCompleted, aboriginal, english,
            disability, priorEducation, atSchool;
        odbc::Date dob;
        odbc::Char<20> code;
        odbc::Char<4> title;
        odbc::Char<40> surname, given, other;
        odbc::Char<50> residential, residentialCity, postal, postalCity;
        odbc::Char<4> residentialPostcode, postalPostcode;
        odbc::Char<20> homePhone, workPhone, mobile;
        odbc::Char<80> email;
        odbc::Char<2> schoolLevel;
        odbc::Char<4> language;
        odbc::Char<2> employment;
        odbc::Char<4> country;
        odbc::Char<10> delta, usi;
        odbc::Char<1> survey;
        source->reset();
        source->execute(com::String(
            "select CLIENT.CLIE_ID, CLIE_CODE, CLIE_GENDER, CLIE_DOB, CLIE_TITLE, CLIE_SURNAME, CLIE_GIVEN, "
            "CLIE_OTHER, "
            "EMPL_ID, CLIE_RADDR, CLIE_RCITY, CLIE_RPCODE, CLIE_RSTAT_ID, CLIE_PADDR, CLIE_PCITY, CLIE_PPCODE, "
            "CLIE_PSTAT_ID, CLIE_HOMEPHONE, CLIE_WORKPHONE, CLIE_MOBILEPHONE, CLIE_EMAIL, SCLE_CODE, "
            "CLIE_YEARCOMPLETED, CLIE_ABORIGINAL, CLIE_PROF_SPOK_ENG, LANG_CODE, EMCA_CODE, COUN_CODE, "
            "CLIE_DISABILITY, CLIE_PRIORED, CLIE_ATSCHOOL, CLIE_DELTA, CLIE_USI, SUCS_CODE FROM CLIENT LEFT JOIN "
            "SCHOOLLEVEL ON SCHOOLLEVEL.SCLE_ID = CLIENT.SCLE_ID LEFT JOIN LANGUAGE ON LANGUAGE.LANG_ID = "
            "CLIENT.LANG_ID LEFT JOIN EMPLOYMENTCATEGORY ON EMPLOYMENTCATEGORY.EMCA_ID = CLIENT.EMCA_ID LEFT JOIN "
            "COUNTRY ON COUNTRY.COUN_ID = CLIENT.COUN_ID LEFT JOIN SURVEYCONTACTSTATUS ON SURVEYCONTACTSTATUS.SUCS_ID "
            "= CLIENT.SUCS_ID ORDER BY CLIE_SURNAME, CLIE_GIVEN"));
        std::uint16_t column = 0;
        auto integer = [&](odbc::Integer& buffer) { source->bindInteger(++column, buffer); };
        auto chars = [&](odbc::CharT& buffer) { source->bindChar(++column, buffer); };
        // Each call raises column before it binds, so the order of the calls is the order of the
        // SELECT list: identity is column 1, dob is 4 and survey is 34. The comma operator runs
        // from left to right, which keeps several calls on one line in order. Adding a column
        // means adding its call at the same place.
        integer(identity), chars(code), integer(gender);
        source->bindDate(++column, dob);
        chars(title), chars(surname), chars(given), chars(other), integer(employer);
        chars(residential), chars(residentialCity), chars(residentialPostcode), integer(residentialState);
        chars(postal), chars(postalCity), chars(postalPostcode), integer(postalState);
        chars(homePhone), chars(workPhone), chars(mobile), chars(email), chars(schoolLevel), integer(yearCompleted);
        integer(aboriginal), integer(english), chars(language), chars(employment), chars(country);
        integer(disability), integer(priorEducation), integer(atSchool), chars(delta), chars(usi), chars(survey);
        const auto name = [&] {
            return com::String::formatted("%s, %s", vt::textOf(surname).text(), vt::textOf(given).text());
        };
        eachRow(
            source, importkind::Students,
            [&] {
                items->nextItemNamed(name());
                odbc::Transaction transaction(command());
                StudentAlter student;
                // CLIE_CODE is the key. A student already held under that code is loaded and
                // updated, which makes a repeated import possible.
                whole(student.identifier).setChars(code);
                const bool existing = student.loadByValueUsing(command(), student.identifier);
                // A reference into the student's own record, so student.save below stores the
                // person too and there is no second save.
                PersonAlter& person = student.person.superRecord();
                // A name part VETtrak leaves NULL is an empty part of ours.
                whole(person.name.family).set(vt::textOf(surname));
                whole(person.name.given).set(vt::textOf(given));
                whole(person.name.middle).set(vt::textOf(other));
                e::Failure dateFailure;
                // checkDate returns true for a date that cannot be taken and fills dateFailure
                // with the reason. That costs the date alone: the failure is listed, the field is
                // emptied and the student is still imported.
                if (checkDate(dateFailure, dob, "Date of Birth")) {
                    dateFailure.add(" - Identifier: %s", vt::textOf(code).text());
                    dateFailure.add(" - Name: %s", name().text());
                    addError(dateFailure);
                    person.dob.setNull();
                } else if (dob.isNull()) {
                    person.dob.setNull();
                } else {
                    person.dob.storage().assign(dob);
                }
                whole(person.title).setCharsCapitalisedIfCaps(title);
                const int genderNumber = gender.isNull() ? 0 : gender.value();
                if (genderNumber == 1)
                    person.gender.setItem(CHOICE(Gender, male));
                else if (genderNumber == 2)
                    person.gender.setItem(CHOICE(Gender, female));
                else if (genderNumber == 0)
                    person.gender.setItem(CHOICE(Gender, notSpecified));
                else {
                    // Thrown before anything of this student has been saved, so the row is refused
                    // as a whole.
                    e::Failure failure("Invalid gender");
                    failure.add(" - Gender: %d", genderNumber);
                    throw failure;
                }
                auto address = [&](fabrication::AddressValue& value, const odbc::CharT& line, const odbc::CharT& city,
                                   const odbc::CharT& postcode, const odbc::Integer& number) {
                    whole(value.street1).setCharsCapitalisedIfCaps(line);
                    whole(value.suburb).set(vt::textOf(city));
                    whole(value.postcode).setChars(postcode);
                    // A student's address need not name a state. NULL becomes 0 here, where
                    // setRequiredState would refuse the row.
                    value.state.set(com::State(number.isNull() ? 0 : number.value()));
                    value.country.set(com::String("1101"));
                };
                address(person.postalAddress, postal, postalCity, postalPostcode, postalState);
                address(person.residentialAddress, residential, residentialCity, residentialPostcode, residentialState);
                whole(person.homePhone).setCharsPhone(homePhone);
                whole(person.workPhone).setCharsPhone(workPhone);
                whole(person.mobile).setCharsPhone(mobile);
                whole(person.email).setCharsLowerIfCaps(email);
                // A client without a USI leaves the student's present one alone; an empty value
                // does not erase it. When the student had none, the two verified names start out
                // empty and only the number comes from VETtrak.
                if (usi.hasText()) {
                    StudentAlter::UniqueStudentIdentifier& identifier = student.uniqueStudentIdentifier;
                    if (!identifier.isPresent()) {
                        identifier.setPresent(true);
                        identifier.verifiedSurname.set(com::String(""));
                        identifier.verifiedGivenName.set(com::String(""));
                    }
                    whole(identifier.usi).setChars(usi);
                }
                // Saved first because the AVETMISS record refers to the student by identity. Both
                // are in one transaction, so a bad flag found further down takes the student back
                // as well.
                student.save(transaction);

                RawStudentAvetmiss avetmiss;
                avetmiss.student.setIdentity(student.identity());
                if (avetmiss.loadByValueUsing(command(), avetmiss.student)) {
                    // VETtrak's lists replace what the student had.
                    decltype(avetmiss.disability)::Iterate disabilities(avetmiss.disability);
                    while (RawStudentAvetmiss::Disability* child = disabilities.next())
                        child->record().setPresent(false);
                    decltype(avetmiss.priorEducation)::Iterate prior(avetmiss.priorEducation);
                    while (RawStudentAvetmiss::PriorEducation* child = prior.next())
                        child->record().setPresent(false);
                } else {
                    // The loops over the nested queries switch on children that exist already and
                    // add none. A new record therefore has to be given its lists first, or the
                    // codes would find nothing to match.
                    avetmiss.disability.preload();
                    avetmiss.priorEducation.preload();
                }
                whole(avetmiss.highestSchoolLevel).set(vt::charsOrNotStated(schoolLevel, "@@"));
                whole(avetmiss.yearOfHighestSchoolLevel).set(vt::codeOrNotStated(yearCompleted, "@@@@"));
                whole(avetmiss.indigenousStatus).set(vt::codeOrNotStated(aboriginal, "@"));
                whole(avetmiss.proficiencyInEnglish).set(vt::codeOrNotStated(english, "@"));
                whole(avetmiss.language).set(vt::charsOrNotStated(language, "@@@@"));
                whole(avetmiss.employmentStatus).set(vt::charsOrNotStated(employment, "@@"));
                whole(avetmiss.country).set(vt::charsOrNotStated(country, "@@@@"));
                // The three flags refuse the student on a number other than 0, 1 or 2, each with
                // its own message. The coded fields above fall back to a filler of @ signs
                // instead.
                avetmiss.hasDisability.set(vt::flagCode(disability, "Invalid disability flag", " - flag: %d"));
                avetmiss.hasPriorEducation.set(vt::flagCode(priorEducation, "Invalid prior ed flag", " - flag: %d"));
                avetmiss.atSchool.set(vt::flagCode(atSchool, "Invalid at school flag", " - flag: %d"));
                avetmiss.industryOfEmployment.setEmpty();
                avetmiss.occupation.setEmpty();
                whole(avetmiss.surveyContactStatus).set(vt::charsOrNotStated(survey, "@"));

                // The outer command is still reading clients, so the two lists come over the
                // second one. The buffer of the outer row, identity, serves directly as the
                // parameter and keeps its value until the next client is fetched.
                odbc::Command* nested = _database.secondCommand();
                {
                    odbc::CommandResetting resetting(*nested);
                    odbc::Char<2> disabilityCode;
                    nested->reset();
                    nested->bindIntegerParameter(1, vt::Input, identity);
                    nested->execute(com::String("SELECT DISA_CODE FROM CLIEDISA INNER JOIN DISABILITY ON "
                                                "DISABILITY.DISA_ID = CLIEDISA.DISA_ID WHERE CLIE_ID = ?"));
                    nested->bindChar(1, disabilityCode);
                    while (nested->fetch()) {
                        decltype(avetmiss.disability)::Iterate each(avetmiss.disability);
                        while (RawStudentAvetmiss::Disability* child = each.next())
                            if (child->disability.code().equals(vt::textOf(disabilityCode)))
                                child->record().setPresent(true);
                    }
                    // Ends the first nested query. The second binds its parameter and its columns
                    // anew, so it does not rely on what was bound before.
                    nested->reset();
                    odbc::Char<3> priorCode;
                    odbc::Char<1> recognition;
                    nested->bindIntegerParameter(1, vt::Input, identity);
                    nested->execute(com::String("SELECT PRED_CODE, CLPR_RECOGNITION FROM CLIEPRED INNER JOIN "
                                                "PRIOREDUCATION ON PRIOREDUCATION.PRED_ID = CLIEPRED.PRED_ID WHERE "
                                                "CLIE_ID = ?"));
                    nested->bindChar(1, priorCode);
                    nested->bindChar(2, recognition);
                    while (nested->fetch()) {
                        decltype(avetmiss.priorEducation)::Iterate each(avetmiss.priorEducation);
                        while (RawStudentAvetmiss::PriorEducation* child = each.next())
                            if (child->priorEducation.code().equals(vt::textOf(priorCode))) {
                                child->record().setPresent(true);
                                whole(child->recognition).set(vt::textOf(recognition));
                            }
                    }
                }
                avetmiss.save(transaction);
                transaction.commit();
                if (existing)
                    noteFoundAgain();
                ImportStudent* entry = _students->add(identity, static_cast<unsigned int>(student.identity()));
                // This is VETtrak's EMPL_ID, not an identity of ours. It is looked up when an
                // enrolment needs it, so an employer that was refused does not stop the student
                // from being imported.
                if (!employer.isNull())
                    entry->employer = static_cast<unsigned int>(employer.value());
                entry->studentIdentifier = vt::textOf(code);
                entry->studentName = name();
                // CLIE_DELTA waits here for mapEnrolmentDetails, which gives it to enrolments that
                // have an apprenticeship contract.
                entry->firstOwnText = vt::textOf(delta);
            },
            [&](com::Exception& failure) {
                failure.add("Unable to import student");
                failure.add(" - Identifier: %s", vt::textOf(code).text());
                failure.add(" - Name: %s", name().text());
                addRowLines(failure, "VETtrak", "CLIENT", identity);
                _students->addUnavailable(identity);
            });
    });
}

// Turns VETtrak's letters and delivery type into the key by which a delivery method is found or
// made. Modes of "EI" and type "10" give the name "EI (10)", the predominant mode "E", and
// external and internal but not workplace. Without modes the predominant one is empty and all
// three flags are false.
void ImportVettrakThread::deliveryMethodFor(ImportBaseThread::DeliveryMethod& key, const odbc::CharT& modes,
                                            const odbc::CharT& type)
{
    const com::String text = vt::textOf(modes);
    key.name = com::String::formatted("%s (%s)", text.text(), vt::textOf(type).text());
    key.avetmiss7 = vt::textOf(type);
    // The first letter as written, with its case unchanged; the order of the letters matters here
    // and nowhere else in the key but the name.
    key.predominant = text.isEmpty() ? com::String("") : com::String::formatted("%c", text.text()[0]);
    // Finds the letter in either case at any place in the text: adding 'a' - 'A' to the capital
    // gives its small form, so "we" sets workplace and external just as "WE" does.
    auto holds = [&](char letter) {
        for (int i = 0; i < text.length(); ++i)
            if (text.text()[i] == letter || text.text()[i] == letter + ('a' - 'A'))
                return true;
        return false;
    };
    key.external = holds('E');
    key.internal = holds('I');
    key.workplace = holds('W');
}

com::String ImportVettrakThread::moduleEnrolmentUuid(int32_t enrolmentUnit, int32_t difference)
{
    // Enrolment unit 1234 with a difference of 5 gives 00001234-0005-0000-0000-000000000000. The
    // text depends on these two numbers alone, so a repeated import gives a unit enrolment the
    // same one as long as the difference is the same.
    return com::String::formatted("%08d-%04d-0000-0000-000000000000", static_cast<int>(enrolmentUnit),
                                  static_cast<int>(difference));
}

void ImportVettrakThread::importEnrolments(com::Progress* progress)
{
    runSourceStep("Unable to import enrolments", false, [&] {
        ImportEnrolment enrolment(_options);
        odbc::Command* source = _database.command();
        const int32_t total = countRows(source, "SELECT COUNT(*) FROM ENROLMENT", vt::SourceName, "ENROLMENT");
        com::Progress* items =
            progressOrNowhere(progress->stepOfItems(com::String("Searching..."), com::String("Enrolment"), total));
        odbc::Integer commencing, location;
        odbc::Char<10> modes;
        odbc::Char<2> type;
        source->reset();
        source->execute(com::String(
            "select ENRO_ID, ENROLMENT.CLIE_ID, ENROLMENT.QUAL_ID, ENRO_COMMENCING, LOCA_ID, ENRO_STARTDATE, "
            "ENRO_ENDDATE, ENRO_DELIVERY_MODES, DETY_CODE, CONT_CODE, CONT_COMMENCEDATE, CONT_COMPLETEDATE, PUCO_CODE, "
            "PUCO_SCHEDULE, STRE_CODE, ENRO_QLD_LEARNING, ENROLMENT.STUS_ID, STUS_NAME FROM ENROLMENT LEFT JOIN "
            "DELIVERYTYPE ON DELIVERYTYPE.DETY_ID = ENROLMENT.DETY_ID LEFT JOIN CONTRACT ON CONTRACT.CONT_ID = "
            "ENROLMENT.CONT_ID LEFT JOIN PURCHASINGCONTRACT ON PURCHASINGCONTRACT.PUCO_ID = ENROLMENT.PUCO_ID LEFT "
            "JOIN STUDYREASON ON STUDYREASON.STRE_ID = ENROLMENT.STRE_ID LEFT JOIN STATUS ON STATUS.STUS_ID = "
            "ENROLMENT.STUS_ID ORDER BY ENRO_ID"));
        try {
            odbc::CommandResetting resetting(*source);
            while (source->fetch()) {
                com::AutoreleaseScope scope;
                // A single ImportEnrolment serves all the rows. It has to be made ready before
                // each is read into it, and it is given its report-to anew each time.
                enrolment.prepareUsage();
                enrolment.reportTo = _reportTo;
                // Counts along with the SELECT list: the 18 reads below take its 18 columns in
                // order, so a column put into the query needs its read at the same place.
                std::uint16_t column = 0;
                source->getInteger(++column, enrolment.enrolmentNumber);
                source->getInteger(++column, enrolment.studentNumber);
                source->getInteger(++column, enrolment.courseNumber);
                source->getInteger(++column, commencing);
                source->getInteger(++column, location);
                source->getDate(++column, enrolment.startDate);
                source->getDate(++column, enrolment.endDate);
                source->getChar(++column, modes);
                source->getChar(++column, type);
                source->getChar(++column, enrolment.apprenticeshipContract);
                source->getDate(++column, enrolment.apprenticeshipCommencementDate);
                source->getDate(++column, enrolment.apprenticeshipCompletionDate);
                source->getChar(++column, enrolment.purchasingContract);
                source->getChar(++column, enrolment.purchasingSchedule);
                source->getChar(++column, enrolment.studyReason);
                source->getChar(++column, enrolment.isFullTimeAttendance);
                source->getInteger(++column, enrolment.sourceStatus);
                source->getChar(++column, enrolment.statusText);
                items->nextItemNamed(
                    com::String::formatted("Reference # %d", static_cast<int>(enrolment.enrolmentNumber.value())));
                enrolment.commencementDate.assign(enrolment.startDate);
                enrolment.isCommencementDateGiven = true;
                bool emptied = false;
                // The block stops at the first failure, which is listed with the enrolment's
                // context, and the loop goes on with the next row. The outcome alone does not say
                // that something was stored, since an emptied enrolment comes through without
                // failing.
                const bool saved = carryOn(
                    [&] {
                        // Its student and course first, so that whatever refuses it names them.
                        mapCoreEnrolment(enrolment, commencing);
                        enrolment.defaultDeliveryLocationIdentity = deliveryLocationOf(location);
                        ImportBaseThread::DeliveryMethod key;
                        deliveryMethodFor(key, modes, type);
                        // Where no method comes back, the default is left as it was and the
                        // enrolment goes on.
                        if (ImportDeliveryMethod* method = _deliveryMethods->findOrCreate(nullptr, key, command()))
                            enrolment.defaultDeliveryMethodIdentity = method->identity;
                        const int read = loadModuleEnrolments(enrolment);
                        // Has to follow loadModuleEnrolments, because it walks through the unit
                        // enrolments loaded there to hand down contracts and to set funding and
                        // marks.
                        mapEnrolmentDetails(enrolment);
                        // Every unit enrolment of it was refused, each listed: nothing to enrol.
                        emptied = read > 0 && enrolment.first() == nullptr;
                        // read counts the rows VETtrak holds, refused ones included. An enrolment
                        // of three units that were all refused is emptied and not saved, while one
                        // that never had a unit has read 0 and is saved without any.
                        if (!emptied)
                            enrolment.save(command());
                    },
                    [&](com::Exception& failure) {
                        failure.add("Unable to import enrolment");
                        printEnrolmentContext(failure, enrolment, nullptr);
                    });
                // Tested before saved, because an emptied enrolment ended without a failure and
                // would otherwise count as imported.
                if (emptied)
                    count(importkind::Enrolments, false);
                else
                    countEnrolment(enrolment, saved);
                // The enrolment stands without its comment, whose failure is its own.
                if (saved && !emptied)
                    carryOn([&] { addStatusComment(enrolment); },
                            [&](com::Exception& failure) {
                                failure.add("Unable to add the status comment of enrolment");
                                printEnrolmentContext(failure, enrolment, nullptr);
                            });
            }
        } catch (e::ThreadTerminated&) {
            // A request to stop ends the reading here, and the enrolments saved so far stay. This
            // is the last entry of Steps, so run has nothing left to do but close the database.
            return;
        }
    });
}

void ImportVettrakThread::mapCoreEnrolment(ImportEnrolment& enrolment, const odbc::Integer& commencing)
{
    try {
        if (!_students)
            throw e::Failure("Student not available due to earlier error");
        ImportStudent* student = _students->findAvailable(enrolment.studentNumber);
        // Set before the course is looked up, so that a failure over the course can already name
        // the student.
        enrolment.setStudent(student);
        ImportCourse* course = nullptr;
        if (enrolment.courseNumber.isNull()) {
            if (!_notSpecifiedCourse)
                throw e::Failure("Course not available due to earlier error");
            course = _notSpecifiedCourse;
        } else {
            if (!_courses)
                throw e::Failure("Course not available due to earlier error");
            course = _courses->findAvailable(enrolment.courseNumber);
            // An enrolment with 8 goes to the "Units from" course when there is one. If that
            // course was refused, the enrolment falls back to the qualification's own course and
            // is not lost.
            if (commencing.value() == 8 && course->derivedCourse() != nullptr)
                course = course->derivedCourse();
        }
        enrolment.setCourse(course);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to map core enrolment details");
        // Sends on the same exception with the added context. importEnrolments adds its own line
        // to it and lists it, so the message shows both levels.
        throw;
    }
}

int ImportVettrakThread::loadModuleEnrolments(ImportEnrolment& enrolment)
{
    // The first command holds the enrolments that are still being read, so their units come over
    // the second.
    odbc::Command* source = _database.secondCommand();
    int read = 0;
    readOn(source, "Unable to load module enrolments", [&] {
        odbc::Integer unit, result;
        odbc::Char<10> modes;
        odbc::Char<2> type;
        // Rows of one start come in VETtrak's order, so that of two on one day the earlier is kept.
        source->reset();
        source->bindIntegerParameter(1, vt::Input, enrolment.enrolmentNumber);
        source->execute(com::String(
            "SELECT ENROUNIT.ENUN_ID, ENROUNIT.UNIT_ID, ENROUNIT.LOCA_ID, ENUN_STARTED, ENUN_RECORDED, ENUN_STAMP, "
            "ENUN_DELIVERY_MODES, DETY_CODE, ENUN_HOURS, ENUN_WD_HOURS, FUST_CODE, PUCO_CODE, PUCO_SCHEDULE, RETY_ID, "
            "FEEX_CODE, 100 * ENPR_AMOUNT FROM ENROUNIT LEFT JOIN DELIVERYTYPE ON DELIVERYTYPE.DETY_ID = "
            "ENROUNIT.DETY_ID LEFT JOIN FUNDINGSTATE ON FUNDINGSTATE.FUST_ID = ENROUNIT.FUST_ID LEFT JOIN "
            "PURCHASINGCONTRACT ON PURCHASINGCONTRACT.PUCO_ID = ENROUNIT.PUCO_ID LEFT JOIN FEEEXEMPTION ON "
            "FEEEXEMPTION.FEEX_ID = ENROUNIT.FEEX_ID LEFT JOIN ENROPRIC ON ENROPRIC.ENUN_ID = ENROUNIT.ENUN_ID AND "
            "ENROPRIC.PRIC_ID = 4 WHERE ENROUNIT.ENRO_ID = ? ORDER BY ENUN_STARTED, ENUN_RECORDED, ENROUNIT.ENUN_ID"));
        // Falls back to 0 when there is no Application object, so that the text of the uuid can be
        // formed all the same.
        const int difference = Application::singleton() != nullptr ? Application::singleton()->uuidDifference() : 0;
        while (source->fetch()) {
            // Counted before any check, so that the caller can tell an enrolment whose units were
            // all refused from one that had none.
            ++read;
            // Holds the new object for this turn of the loop, so that a row left by one of the
            // continue statements below does not leak it.
            com::Retained<ImportModuleEnrolment> module;
            module.adopt(new ImportModuleEnrolment());
            std::uint16_t column = 0;
            source->getInteger(++column, module->moduleEnrolmentNumber);
            source->getInteger(++column, module->moduleNumber);
            source->getInteger(++column, module->deliveryLocationNumber);
            source->getDate(++column, module->actualStartDate);
            source->getDate(++column, module->actualEndDate);
            source->getDate(++column, module->proposedStartDate);
            source->getChar(++column, modes);
            source->getChar(++column, type);
            source->getInteger(++column, module->scheduledHours);
            source->getInteger(++column, module->withdrawnHours);
            source->getChar(++column, module->fundingSource);
            source->getChar(++column, module->purchasingContract);
            source->getChar(++column, module->purchasingSchedule);
            source->getInteger(++column, module->mark);
            source->getChar(++column, module->concessionType);
            // The query multiplies the amount by 100 so that it fits an integer column: 125.50
            // arrives as 12550.
            source->getInteger(++column, module->tuitionFee);
            // A unit enrolment that cannot be imported costs itself: the enrolment's others are.
            const auto refuse = [&](e::Failure& failure) { refuseModuleEnrolmentAlone(failure, enrolment, *module); };
            try {
                module->setModule(_modules->findAvailable(module->moduleNumber));
                module->deliveryLocationIdentity = deliveryLocationOf(module->deliveryLocationNumber);
            } catch (e::Failure& failure) {
                // The module is set before the location is looked up. If it is still missing here,
                // the unit look-up was what failed, and the line names the unit; if it is set, the
                // failure is about the location and says so itself.
                if (!module->module)
                    failure.add(" - Unit: %s", unitNamed(module->moduleNumber).text());
                refuse(failure);
                continue;
            }
            ImportBaseThread::DeliveryMethod key;
            deliveryMethodFor(key, modes, type);
            _deliveryMethods->findOrCreate(module, key, command());
            // Dates VETtrak holds that cannot be imported: a unit without a usable start is left out.
            e::Failure failure;
            // checkDate returns true for a date that cannot be imported and writes the reason into
            // failure. An unusable start drops the row, and the loop below then passes over the
            // other two dates.
            bool dropped = checkDate(failure, module->actualStartDate, "Actual Start Date");
            for (auto [date, caption] : {std::pair{&module->actualEndDate, "Actual End Date"},
                                         std::pair{&module->proposedStartDate, "Proposed Start Date"}}) {
                if (dropped || !checkDate(failure, *date, caption))
                    continue;
                // A bad end or proposed date is replaced by the actual start. With no start to
                // borrow from, the row is dropped as well.
                if (module->actualStartDate.isNull()) {
                    dropped = true;
                    break;
                }
                printEnrolmentContext(failure, enrolment, module);
                addError(failure);
                // The row is kept and its bad date is listed. With a start of 3 March and an end
                // that cannot be imported, the end becomes 3 March.
                date->assign(module->actualStartDate);
            }
            if (dropped) {
                refuse(failure);
                continue;
            }
            // Two unit enrolments of one unit (or of twin units) on one day are one twice.
            if (const ImportModuleEnrolment* earlier = enrolment.earlierOnTheDayOf(*module)) {
                e::Failure twice = ImportEnrolment::twiceOnTheDay(*earlier, *module);
                twice.add(" - Module Enrolments: # %d, # %d", static_cast<int>(earlier->moduleEnrolmentNumber.value()),
                          static_cast<int>(module->moduleEnrolmentNumber.value()));
                refuse(twice);
                continue;
            }
            // Formed once the row has passed its checks, so the enrolment's list holds accepted
            // unit enrolments only, which earlierOnTheDayOf relies on for the next row.
            module->uuid = moduleEnrolmentUuid(module->moduleEnrolmentNumber.value(), difference);
            enrolment.add(module);
        }
        source->reset();
    });
    return read;
}

void ImportVettrakThread::mapEnrolmentDetails(ImportEnrolment& enrolment)
{
    try {
        ImportStudent* student = enrolment.student.get();
        // importStudents stored EMPL_ID as an unsigned number. The cast turns a stored -1 back
        // into -1, so that it can be tested below beside 0, both meaning that there is no
        // employer.
        const int employer = static_cast<int>(student->employer);
        if (employer != 0 && employer != -1) {
            if (!_employers)
                throw e::Failure("Employer not available due to earlier error");
            enrolment.clientNumber.set(employer);
            enrolment.employerIdentity = _employers->findAvailable(static_cast<unsigned int>(employer));
        }
        // The client's CLIE_DELTA is used only where the enrolment has a contract; without one it
        // would mark the enrolment as an apprenticeship further down.
        if (enrolment.apprenticeshipContract.hasText())
            enrolment.apprenticeshipStudent.setString(student->firstOwnText);
        const int status = enrolment.sourceStatus.isNull() ? -1 : enrolment.sourceStatus.value();
        // Statuses 3, 6, 7, 9, 16 and 18 set completion kind 1 and take the end date as the
        // cancellation date, 4 sets kind 2, and 1, 13 and 14 leave both fields alone. The rest,
        // NULL among them as -1, refuse the enrolment with the status name, so that a status
        // without a meaning here is not imported as a plain one.
        switch (status) {
        case 3:
        case 6:
        case 7:
        case 9:
        case 16:
        case 18:
            enrolment.completionKind.set(1);
            enrolment.cancellationDate.assign(enrolment.endDate);
            break;
        case 4: enrolment.completionKind.set(2); break;
        case 1:
        case 13:
        case 14: break;
        default: {
            e::Failure refused(
                enrolment.sourceStatus.isNull()
                    ? com::String("The VETtrak enrolment status NULL is not imported").cString()
                    : com::String::formatted("The VETtrak enrolment status %d is not imported", status).cString());
            refused.add(" - Status: %s", vt::textOf(enrolment.statusText).text());
            throw refused;
        }
        }
        // Here the field still holds the raw ENRO_QLD_LEARNING text. Anything but "0" refuses the
        // enrolment, NULL included.
        if (!enrolment.isFullTimeAttendance.equals("0"))
            throw e::Failure(com::String::formatted("The VETtrak enrolment is not imported: ENRO_QLD_LEARNING is %s",
                                                    enrolment.isFullTimeAttendance.isNull()
                                                        ? "NULL"
                                                        : enrolment.isFullTimeAttendance.toString().text())
                                 .cString());
        // The field is used twice: once its VETtrak value has been checked it is overwritten with
        // the code to be saved. Moving this above the check would refuse every enrolment.
        enrolment.isFullTimeAttendance.set("P");
        ImportEnrolment::Iterate each(&enrolment);
        while (ImportModuleEnrolment* module = each.next()) {
            // Contract and student number are handed down as a pair, and only to a unit that has
            // neither. A contract is thus not joined to a number that belongs to another one.
            if (!module->apprenticeshipContract.hasText() && !module->apprenticeshipStudent.hasText()) {
                module->apprenticeshipContract.assign(enrolment.apprenticeshipContract);
                module->apprenticeshipStudent.assign(enrolment.apprenticeshipStudent);
            }
            // The same rule for purchasing: a unit with a contract but no schedule keeps its empty
            // schedule, even when the enrolment has one.
            if (!module->purchasingContract.hasText() && !module->purchasingSchedule.hasText()) {
                module->purchasingContract.assign(enrolment.purchasingContract);
                module->purchasingSchedule.assign(enrolment.purchasingSchedule);
            }
            // Built after the two hand-downs, because the key is made from the values they may
            // have filled in. A unit without a funding code goes under "03".
            ImportBaseThread::FundingType key;
            key.fundingCode = module->fundingSource.hasText() ? module->fundingSource.toString() : com::String("03");
            key.apprenticeship = module->apprenticeshipContract.hasText() || module->apprenticeshipStudent.hasText();
            key.purchasingContract = vt::textOf(module->purchasingContract);
            key.purchasingSchedule = vt::textOf(module->purchasingSchedule);
            // The report-to comes from importTrainingOrganisation and owns the funding types
            // searched below, so no unit enrolment can be mapped without it.
            if (_reportTo == nullptr || _reportTo->fundingTypes() == nullptr)
                throw e::Assertion("_reportTo->fundingTypes()", __FILE__, __LINE__);
            _reportTo->fundingTypes()->findOrCreate(module, key, command());
            ImportMark* mark = nullptr;
            // The result type is looked up among the entries made by importMarks. Entries of kind
            // 2 or below have no record, so their mark identity is 0 while kind and passed are
            // still taken over.
            if (_marks && !module->mark.isNull() &&
                _marks->findBySourceKey(static_cast<unsigned int>(module->mark.value()), mark)) {
                module->kind = mark->kind;
                module->markIdentity = mark->kind <= 2 ? 0 : mark->mark;
                module->isPassed = mark->passed;
            } else {
                // A unit enrolment without a result type, or with one that has no entry, is
                // imported as having no mark and is not refused.
                module->kind = 0;
                module->markIdentity = 0;
                module->isPassed = false;
            }
            // Done here, after the unusable dates were dealt with during loading, so what is
            // copied is a date that passed the check or was put in its place.
            if (module->proposedStartDate.isNull())
                module->proposedStartDate.assign(module->actualStartDate);
            // The query has no column for a proposed end, so the actual one is used, which may
            // itself be NULL for a unit that has not ended.
            if (module->proposedEndDate.isNull())
                module->proposedEndDate.assign(module->actualEndDate);
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to map enrolment details");
        throw;
    }
}

void ImportVettrakThread::addStatusComment(ImportEnrolment& enrolment)
{
    // The value is read without a test for NULL because mapEnrolmentDetails has refused such an
    // enrolment, and this runs only for enrolments that were saved.
    const int status = enrolment.sourceStatus.value();
    // These two get no comment. For the others the VETtrak name is written down, since several
    // statuses end in the same completion kind and would be indistinguishable without it: a status
    // named "Deferred" adds "VETtrak = Deferred".
    if (status == 1 || status == 4)
        return;
    com::Clock today;
    today.setToday();
    enrolment.addComment(command(), today,
                         com::String::formatted("VETtrak = %s", vt::textOf(enrolment.statusText).text()));
}
