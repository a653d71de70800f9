/*
 * Turns one notice of an enrolment into records of three files: a VLL record for each of its unit
 * lines, then one VDU and one VEN record for the student. The selects share one reading
 * transaction, opened at the first read and then kept. readAhead can fill a store for a whole
 * batch; write takes what it finds there and selects the rest itself. write only appends, so
 * finish has to follow the last call: it closes the three files and commits the submission they
 * share.
 */
#include "StudentLoans/HEPCAT_CAN.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "StudentLoansSchema.h"
#include "core/comException.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "query/ApplicationDatabase.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/FixedPointValues.h"
#include "records/IdentifierValue.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/Localize.h"
#include "values/AvetmissState.h"

namespace hepcatcan {

// The notice: its event's date, and the invoice notice it follows (its census date and event).
class CanNoticeRow : public fabrication::Query {
public:
    // Each value is built from the reference before it, and C++ initialises members in the order
    // they are declared, not in the order of this list. A reference must therefore stay declared
    // above the values read through it; the same holds for the other query classes here.
    CanNoticeRow()
        : Query(schema::table::VetFeeHelpCan), event(*this, schema::column::VetFeeHelpCan_event),
          eventDate(event, schema::column::Event_date), in(*this, schema::column::VetFeeHelpCan_in),
          censusDate(in, schema::column::VetFeeHelpIn_censusDate), inEvent(in, schema::column::VetFeeHelpIn_event)
    {}
    fabrication::ReferValue event;
    fabrication::DateValue eventDate;
    fabrication::ReferValue in;
    fabrication::DateValue censusDate;
    // The event of the invoice notice, not of this one. The unit lines hang on that event, so this
    // is the key that leads from a notice to its lines.
    fabrication::ReferValue inEvent;
};

// The notice's lines: the invoice notice's units with their amounts.
class CanUnitLines : public fabrication::Query {
public:
    CanUnitLines()
        : Query(schema::table::VetFeeHelpInUnitOfStudy),
          line(*this, schema::column::VetFeeHelpInUnitOfStudy_unitOfStudy),
          event(line, schema::column::UnitOfStudyEvent_event),
          enrolled(line, schema::column::UnitOfStudyEvent_unitOfStudyEnrolment),
          unit(enrolled, schema::column::UnitOfStudyEnrolment_unitOfStudy),
          identifier(unit, schema::column::UnitOfStudy_identifier), eftsl(unit, schema::column::UnitOfStudy_eftsl),
          fieldOfEducation(unit, schema::column::UnitOfStudy_fieldOfEducation),
          creditTransfer(*this, schema::column::VetFeeHelpInUnitOfStudy_creditTransfer),
          loan(*this, schema::column::VetFeeHelpInUnitOfStudy_loan),
          loanFee(*this, schema::column::VetFeeHelpInUnitOfStudy_loanFee),
          tuitionFee(*this, schema::column::VetFeeHelpInUnitOfStudy_tuitionFee),
          upfrontPayment(*this, schema::column::VetFeeHelpInUnitOfStudy_upfrontPayment), byCode(*this),
          _code(byCode, identifier)
    {}
    // The path from a notice's line to its unit runs through three references: line, enrolled,
    // unit. The event branches off at the first of them and is what the selects filter by.
    fabrication::ReferValue line;
    fabrication::ReferValue event;
    fabrication::ReferValue enrolled;
    fabrication::ReferValue unit;
    fabrication::IdentifierValue identifier;
    fabrication::EFTSLValue eftsl;
    fabrication::ClassificationValue fieldOfEducation;
    // Serves only as a filter: both selects of this class ask for false, so a credit transfer
    // never becomes a CanLine.
    fabrication::BooleanValue creditTransfer;
    fabrication::MoneyValue loan;
    fabrication::MoneyValue loanFee;
    fabrication::MoneyValue tuitionFee;
    fabrication::MoneyValue upfrontPayment;
    // Orders the rows by unit identifier. A select over several invoice notices mixes their rows,
    // but the lines of each one still arrive in identifier order, so its VLL records come out the
    // same as from a select of that notice alone.
    fabrication::Sort byCode;

private:
    fabrication::SortBy _code;
};

// The enrolment with its student and person, and the student's rows the records read.
class CanEnrolmentRow : public fabrication::Query {
public:
    // One select brings all that the three records need of the enrolment and student, except the
    // disabilities. Everything hangs on the Enrolment row, by references forward and, from the
    // student, by reverse ones.
    CanEnrolmentRow()
        : Query(schema::table::Enrolment), commencementDate(*this, schema::column::Enrolment_commencementDate),
          attendance(*this, schema::column::Enrolment_attendance),
          studyReason(*this, schema::column::Enrolment_studyReason),
          location(*this, schema::column::Enrolment_defaultDeliveryLocation),
          locationAddress(location, schema::column::DeliveryLocation_address),
          method(*this, schema::column::Enrolment_defaultDeliveryMethod),
          help(method, schema::column::DeliveryMethod_help), funding(*this, schema::column::Enrolment_defaultFunding),
          fundingType(funding, schema::column::Funding_type),
          codeNational(fundingType, schema::column::FundingType_codeNational),
          reportTo(*this, schema::column::Enrolment_reportTo), state(reportTo, schema::column::ReportTo_state),
          course(*this, schema::column::Enrolment_course), courseIdentifier(course, schema::column::Course_identifier),
          student(*this, schema::column::Enrolment_student),
          studentIdentifier(student, schema::column::Student_identifier),
          citizenship(student, schema::column::Student_citizenship), chessnRow(student, schema::column::CHESSN_student),
          chessn(chessnRow, schema::column::CHESSN_chessn), tfnRow(student, schema::column::TaxFileNumber_student),
          tfn(tfnRow, schema::column::TaxFileNumber_tfn),
          usiRow(student, schema::column::UniqueStudentIdentifier_student),
          usi(usiRow, schema::column::UniqueStudentIdentifier_usi),
          avetmiss(student, schema::column::StudentAvetmiss_student),
          country(avetmiss, schema::column::StudentAvetmiss_country),
          disabilityAdvice(avetmiss, schema::column::StudentAvetmiss_disabilityAdvice),
          employmentStatus(avetmiss, schema::column::StudentAvetmiss_employmentStatus),
          hasDisability(avetmiss, schema::column::StudentAvetmiss_hasDisability),
          indigenousStatus(avetmiss, schema::column::StudentAvetmiss_indigenousStatus),
          language(avetmiss, schema::column::StudentAvetmiss_language), person(student, schema::column::Student_person),
          dob(person, schema::column::Person_dob), gender(person, schema::column::Person_gender),
          title(person, schema::column::Person_title), name(person, schema::column::Person_name),
          postal(person, schema::column::Person_postalAddress),
          residential(person, schema::column::Person_residentialAddress)
    {}
    fabrication::DateValue commencementDate;
    fabrication::ClassificationValue attendance;
    fabrication::ClassificationValue studyReason;
    fabrication::ReferValue location;
    fabrication::AddressValue locationAddress;
    fabrication::ReferValue method;
    fabrication::ClassificationValue help;
    fabrication::ReferValue funding;
    fabrication::ReferValue fundingType;
    fabrication::ClassificationValue codeNational;
    fabrication::ReferValue reportTo;
    // write goes on only when this holds the value 2.
    fabrication::AvetmissStateValue state;
    fabrication::ReferValue course;
    fabrication::IdentifierValue courseIdentifier;
    fabrication::ReferValue student;
    fabrication::IdentifierValue studentIdentifier;
    fabrication::ClassificationValue citizenship;
    // A reverse value goes from the student to the row that refers to it. Such a row need not
    // exist, so what is read through it can be null and is tested before it is written.
    fabrication::ReverseValue chessnRow;
    fabrication::StringValue chessn;
    fabrication::ReverseValue tfnRow;
    fabrication::StringValue tfn;
    fabrication::ReverseValue usiRow;
    fabrication::StringValue usi;
    fabrication::ReverseValue avetmiss;
    fabrication::CountryValue country;
    fabrication::BooleanValue disabilityAdvice;
    fabrication::ClassificationValue employmentStatus;
    fabrication::ClassificationValue hasDisability;
    fabrication::ClassificationValue indigenousStatus;
    fabrication::ClassificationValue language;
    fabrication::ReferValue person;
    fabrication::DateValue dob;
    fabrication::ChoiceValue gender;
    fabrication::StringValue title;
    fabrication::NamesValue name;
    fabrication::AddressValue postal;
    fabrication::AddressValue residential;
};

// A student can have several of these rows, so they get a select of their own; the enrolment row
// is fetched just once.
class CanDisabilityRows : public fabrication::Query {
public:
    CanDisabilityRows()
        : Query(schema::table::StudentDisability), avetmiss(*this, schema::column::StudentDisability_studentAvetmiss),
          disability(*this, schema::column::StudentDisability_disability)
    {}
    fabrication::ReferValue avetmiss;
    fabrication::ClassificationValue disability;
};

// One line of the notice, read before any record is begun.
struct CanLine {
    com::String identifier;
    // Nullness is kept beside each value because the record shows the difference: an amount of 0
    // is written as 00000000, a null one as eight blanks.
    bool eftslNull = true;
    std::int32_t eftsl = 0;
    com::String fieldOfEducation;
    bool fieldNull = true;
    bool loanNull = true, loanFeeNull = true, tuitionFeeNull = true, upfrontNull = true;
    std::int32_t loan = 0, loanFee = 0, tuitionFee = 0, upfront = 0;
};

// Copies the current row out of the query, so the line stays good after the next fetch and after
// the query is closed. The numbers are copied even when null and mean something only while their
// flag is false.
CanLine lineOf(const CanUnitLines& units)
{
    CanLine line;
    line.identifier = units.identifier.displayText();
    line.eftslNull = units.eftsl.isNull();
    line.eftsl = units.eftsl.storage().value();
    line.fieldNull = units.fieldOfEducation.isNull();
    line.fieldOfEducation = units.fieldOfEducation.code();
    line.loanNull = units.loan.isNull();
    line.loan = units.loan.storage().value();
    line.loanFeeNull = units.loanFee.isNull();
    line.loanFee = units.loanFee.storage().value();
    line.tuitionFeeNull = units.tuitionFee.isNull();
    line.tuitionFee = units.tuitionFee.storage().value();
    line.upfrontNull = units.upfrontPayment.isNull();
    line.upfront = units.upfrontPayment.storage().value();
    return line;
}

// The distinct identities of the list, in order.
std::vector<std::int32_t> distinct(std::vector<std::int32_t> identities)
{
    // std::unique drops only equal neighbours, hence the sort first: 7, 3, 7 becomes 3, 7, 7 and
    // then 3, 7.
    std::sort(identities.begin(), identities.end());
    identities.erase(std::unique(identities.begin(), identities.end()), identities.end());
    return identities;
}

// A row of the query read into a kept copy, of a pool that grows as needed and is used again.
template <class Row>
Row& keptCopy(std::vector<std::unique_ptr<Row>>& pool, std::size_t& used, Row& read)
{
    // The pool holds pointers, so when the vector grows the rows themselves stay where they are
    // and the references given out remain good. The caller starts used at 0 for each select: with
    // three rows in the pool the first three calls overwrite them and the fourth makes a new one.
    if (used == pool.size())
        pool.push_back(std::make_unique<Row>());
    Row& kept = *pool[used++];
    kept.assign(read);
    return kept;
}

// Building a std::string from a null pointer is undefined, so a null text becomes an empty string
// here and callers need to test only for empty.
std::string textOf(const com::String& text) { return text.cString() != nullptr ? text.cString() : std::string(); }

// Rule Z: the code right-justified in four characters with leading zeros; a longer code whole.
std::string zeroPadded4(const std::string& code)
{
    // "95" gives "0095" and "20345" comes back whole. An empty code would give "0000", so the
    // callers deal with empty before they call. The size test also keeps the unsigned subtraction
    // from wrapping round.
    return code.size() >= 4 ? code : std::string(4 - code.size(), '0') + code;
}

void writeCanMoney(HEPCAT::File& file, bool isNull, std::int32_t cents)
{
    // The amount is written as the stored whole number, with no decimal point: 12345 gives
    // "00012345".
    if (isNull)
        file.writeBlank(8);
    else
        file.writeFormatted(8, "%08d", int(cents));
}

// Rule A: the residential location, "A" and the postcode for an Australian address, "99999" for
// a country not stated, else "X" and the country code; a missing part leaves the field blank.
void writeLocation(HEPCAT::File& file, const fabrication::AddressValue& address)
{
    // With the postcode "800" an Australian address gives "A0800"; a foreign one with the country
    // code "913" gives "X0913". "@@@@" has to be caught before the last branch, which would
    // otherwise write it as a country code.
    const std::string country = textOf(address.country.code());
    if (address.country.isAustralian()) {
        if (address.postcode.isNull() || address.postcode.displayText().isEmpty())
            file.writeBlank(5);
        else
            file.writeWhole(5, com::String(("A" + zeroPadded4(textOf(address.postcode.displayText()))).c_str()));
    } else if (country == "@@@@")
        file.writeText(5, "99999");
    else if (country.empty())
        file.writeBlank(5);
    else
        file.writeWhole(5, com::String(("X" + zeroPadded4(country)).c_str()));
}

}  // namespace hepcatcan

// The three files are built on the one _submission, which is why a single commit in finish covers
// them all.
HEPCAT_CAN::HEPCAT_CAN() : _vdu(_submission, "VDU"), _ven(_submission, "VEN"), _vll(_submission, "VLL") {}

HEPCAT_CAN::HEPCAT_CAN(const std::string& folder, const com::String& providerCode)
    : _submission(folder, providerCode), _vdu(_submission, "VDU"), _ven(_submission, "VEN"), _vll(_submission, "VLL")
{}

HEPCAT_CAN::~HEPCAT_CAN() = default;

odbc::Transaction& HEPCAT_CAN::reading()
{
    // Opened at the first read and used by every later one. _reading is set last, so if making the
    // transaction throws, the next call starts again with a new command.
    if (!_reading) {
        {
            // The reading transaction lasts the whole export: its command is a run's.
            com::AutoreleaseScope scope;
            _command = framework::ApplicationDatabase::alterCommandForRun();
        }
        // The transaction gets a plain pointer to the command, so the command is held in a member
        // and not in a local of this method.
        _reading = std::make_unique<odbc::Transaction>(_command.get());
    }
    return *_reading;
}

// What readAhead read, by the identities write asks for. The kept rows are copies of the rows of
// one select each; their pools are used again by the next chunk.
struct HEPCAT_CAN::Ahead {
    // These pointers do not own the rows, the pools below do. They hold good until the next
    // readAhead, which fills the same rows with other data.
    std::map<std::int32_t, hepcatcan::CanNoticeRow*> notices;  // by the notice's event
    // An entry with an empty vector means that the invoice notice was read and has no lines; a
    // missing entry means that it was not read, and write then selects for itself.
    std::map<std::int32_t, std::vector<hepcatcan::CanLine>> lines;  // by the invoice notice's event
    std::map<std::int32_t, hepcatcan::CanEnrolmentRow*> enrolments;
    std::vector<std::unique_ptr<hepcatcan::CanNoticeRow>> noticePool;
    std::vector<std::unique_ptr<hepcatcan::CanEnrolmentRow>> enrolmentPool;
};

// The pairs are (enrolment, event), in the order of write's parameters. The notices must be read
// first, as only their rows tell which invoice notices the lines are wanted for. Each block closes
// its query before the next one selects on the same command.
void HEPCAT_CAN::readAhead(const std::vector<std::pair<std::int32_t, std::int32_t>>& notices)
{
    using namespace hepcatcan;
    if (!_ahead)
        _ahead = std::make_unique<Ahead>();
    Ahead& ahead = *_ahead;
    // The maps are emptied before any pooled row is overwritten. Otherwise an old key would still
    // be found and would lead to the row of another notice.
    ahead.notices.clear();
    ahead.lines.clear();
    ahead.enrolments.clear();
    std::vector<std::int32_t> events, enrolments;
    for (const auto& [enrolment, event] : notices) {
        enrolments.push_back(enrolment);
        events.push_back(event);
    }
    std::vector<std::int32_t> inEvents;
    {
        CanNoticeRow read;
        read.addReferInList(read.event, distinct(std::move(events)));
        read.selectInTransaction(reading());
        // Closes the query at the end of the block, also when a fetch throws, so that the command
        // is free for the next select.
        fabrication::QueryClosing closing(read);
        std::size_t used = 0;
        while (read.fetch()) {
            // The first row of an event, as a select of the one notice takes it.
            if (ahead.notices.count(read.event.identity()) == 0)
                ahead.notices.emplace(read.event.identity(), &keptCopy(ahead.noticePool, used, read));
            // Added for every row, even for one whose event is already kept; distinct removes the
            // repeats below.
            inEvents.push_back(read.inEvent.identity());
        }
    }
    inEvents = distinct(std::move(inEvents));
    // An invoice notice without lines is read too: it has none.
    for (std::int32_t inEvent : inEvents)
        ahead.lines[inEvent];
    {
        CanUnitLines read;
        read.addReferInList(read.event, inEvents);
        // This filter must stay the same as in write's own select, or a notice would get different
        // lines depending on whether it was read ahead.
        read.addBooleanEquals(read.creditTransfer, false);
        read.selectInTransaction(reading());
        fabrication::QueryClosing closing(read);
        while (read.fetch())
            ahead.lines[read.event.identity()].push_back(lineOf(read));
    }
    {
        CanEnrolmentRow read;
        read.addIdentityInList(distinct(std::move(enrolments)));
        read.selectInTransaction(reading());
        fabrication::QueryClosing closing(read);
        std::size_t used = 0;
        // Should the joined rows give an enrolment more than once, the first is kept, just as
        // write's own select fetches only one row.
        while (read.fetch())
            if (ahead.enrolments.count(read.identity()) == 0)
                ahead.enrolments.emplace(read.identity(), &keptCopy(ahead.enrolmentPool, used, read));
    }
}

// write opens its files to append, so an export that is to start afresh calls this before the
// first write; otherwise new records would follow those already there.
void HEPCAT_CAN::deleteFiles()
{
    _vdu.deleteAll();
    _ven.deleteAll();
    _vll.deleteAll();
}

// Called once, after the last notice. The files are closed before the commit, so no file is still
// being written when the submission is committed.
void HEPCAT_CAN::finish()
{
    _vdu.close();
    _ven.close();
    _vll.close();
    _submission.commit();
}

// Takes the identity of the enrolment and that of the notice's event. Throws RecordNotFound when
// either has no row, and a Failure when the state is not the one accepted or no line is left to
// report. The VLL records are ended before the VDU and VEN records are begun.
void HEPCAT_CAN::write(std::int32_t enrolment, std::int32_t event)
{
    using namespace hepcatcan;
    // Everything the notice's records hold is read and checked first: a notice that cannot be
    // written whole begins none of its records.
    // Each select is read to its end (or closed) before the next runs on the reading command.
    std::unique_ptr<CanNoticeRow> ownNotice;
    const CanNoticeRow* found = nullptr;
    if (_ahead) {
        if (auto at = _ahead->notices.find(event); at != _ahead->notices.end())
            found = at->second;
    }
    if (found == nullptr) {
        ownNotice = std::make_unique<CanNoticeRow>();
        CanNoticeRow& notice = *ownNotice;
        notice.addReferEquals(notice.event, event);
        notice.selectRepeatedInTransaction(reading());
        // Ends with this branch, which frees the command for the enrolment's select. The fetched
        // values stay in the row and are read long after the query is closed.
        fabrication::QueryClosing closingNotice(notice);
        if (!notice.fetch())
            throw e::RecordNotFound();
        found = &notice;
    }
    const CanNoticeRow& notice = *found;
    const std::int32_t inEvent = notice.inEvent.identity();
    const com::String noticeDate = notice.eventDate.displayText();

    std::unique_ptr<CanEnrolmentRow> ownRow;
    CanEnrolmentRow* enrolmentRow = nullptr;
    if (_ahead) {
        if (auto at = _ahead->enrolments.find(enrolment); at != _ahead->enrolments.end())
            enrolmentRow = at->second;
    }
    if (enrolmentRow == nullptr) {
        ownRow = std::make_unique<CanEnrolmentRow>();
        enrolmentRow = ownRow.get();
        enrolmentRow->addIdentityEquals(enrolment);
        enrolmentRow->selectRepeatedInTransaction(reading());
        fabrication::QueryClosing closingRow(*enrolmentRow);
        if (!enrolmentRow->fetch())
            throw e::RecordNotFound();
    }
    CanEnrolmentRow& row = *enrolmentRow;
    const com::String student = row.studentIdentifier.displayText();
    // What a problem of the notice's records names besides the student.
    const std::string context =
        framework::localize(com::String::formatted("{VetFeeHelpCan} %s", noticeDate.cString())).cString();
    const com::String studentField = framework::localize(com::String("{Student} identifier"));
    const com::String courseField = framework::localize(com::String("{Course} code"));
    const com::String course = row.courseIdentifier.displayText();
    // The funding codes chosen further down hold for this state alone, so the test has to come
    // before them.
    if (row.state.get().value() != 2) {
        e::Failure failure("HEPCAT funding codes are written for Victorian enrolments only");
        failure.add(" - Student: %s", student.cString());
        failure.add(
            "%s",
            framework::localize(com::String::formatted(" - {VetFeeHelpCan}: %s", noticeDate.cString())).cString());
        throw failure;
    }

    std::vector<CanLine> lines;
    // The key is looked for with count because operator[] would add an empty entry, and an invoice
    // notice not yet read would then look like one without lines.
    if (_ahead && _ahead->lines.count(inEvent) != 0) {
        lines = _ahead->lines[inEvent];
    } else {
        CanUnitLines units;
        units.addReferEquals(units.event, inEvent);
        units.addBooleanEquals(units.creditTransfer, false);
        units.selectRepeatedInTransaction(reading());
        fabrication::QueryClosing closingUnits(units);
        while (units.fetch())
            lines.push_back(lineOf(units));
    }
    // Empty means that there are no units at all or that each one is a credit transfer, as the
    // select leaves those out.
    if (lines.empty()) {
        e::Failure failure(
            framework::localize(com::String("The {VetFeeHelpCan} has no {UnitOfStudy} that is not a credit transfer")));
        failure.add(" - Student: %s", student.cString());
        failure.add(
            "%s",
            framework::localize(com::String::formatted(" - {VetFeeHelpCan}: %s", noticeDate.cString())).cString());
        throw failure;
    }
    // The census date, not the notice's own date, picks the period. Notices with the same event
    // date can therefore go to files of different periods.
    int year = 0, half = 0;
    HEPCAT::periodOf(notice.censusDate.storage().year(), notice.censusDate.storage().month(), year, half);
    if (notice.censusDate.isNull())
        throw e::Assertion("year!=0", __FILE__, __LINE__);

    // Rule V: the national funding code of a Victorian enrolment; the student status it is part
    // of is published for these two only.
    const std::string national = textOf(row.codeNational.code());
    // "11" gives "03" and "20" gives "01". Any other code leaves null, which is not reported here
    // but at the student status field of the VLL record, where the record and field are known.
    const char* funding = national == "11" ? "03" : national == "20" ? "01" : nullptr;
    // An empty code gets the first message, a code such as "13" the second, with the code quoted.
    // The joined text is a temporary that lives to the end of this statement, so its c_str() is
    // still good while the com::String is built.
    const std::string noFunding =
        framework::localize(com::String(national.empty()
                                            ? "The {FundingType} has no national code, which HEPCAT needs (11 or 20)"
                                            : ("The {FundingType} national code \"" + national +
                                               "\" has no published HEPCAT form (only 11 and 20 have one)")
                                                  .c_str()))
            .cString();
    // Null and empty both count as having none. The files show it differently: VLL takes ten Z's,
    // VDU and VEN ten blanks.
    const bool hasChessn = !row.chessn.isNull() && !row.chessn.displayText().isEmpty();
    const com::String unitField = framework::localize(com::String("{UnitOfStudy} code"));

    // Load liability: one record a line.
    _vll.openAppend(year, half);
    for (const CanLine& line : lines) {
        // The fields have no names in the file, only places: each call fills the next characters,
        // and the widths up to endRecord add up to 170. Leaving out a field or changing its width
        // shifts all that follow, so a missing value is written as blanks and never skipped.
        _vll.beginRecord(student, context);
        _vll.writeKey(10, student, studentField.cString());
        _vll.writeKey(10, course, courseField.cString());
        if (row.commencementDate.isNull())
            _vll.writeBlank(6);
        else
            _vll.writeFormatted(6, "%04d%02d", row.commencementDate.storage().year(),
                                row.commencementDate.storage().month());
        _vll.writeText(3, "AOU");
        if (line.eftslNull)
            _vll.writeBlank(10);
        else
            _vll.writeFormatted(10, "%010d", int(line.eftsl));
        _vll.writeKey(10, line.identifier, unitField.cString());
        _vll.writeDate(8, notice.censusDate);
        if (line.fieldNull)
            _vll.writeBlank(6);
        else
            _vll.writeText(6, line.fieldOfEducation);
        _vll.writeClassification(1, row.help);
        _vll.writeText(1, "A");
        // The postcode of the enrolment's default delivery location, not of the student's address.
        _vll.writeString(4, row.locationAddress.postcode);
        _vll.writeClassification(1, row.citizenship);
        _vll.writeBlank(1);
        // A null loan and a loan of 0 both give "5", any other amount "4". The loan field further
        // on still tells them apart, as blanks or zeros.
        _vll.writeText(1, !line.loanNull && line.loan != 0 ? "4" : "5");
        if (funding != nullptr)
            _vll.writeText(2, funding);
        else
            _vll.refuse(2, "Student status", noFunding);
        writeCanMoney(_vll, line.tuitionFeeNull, line.tuitionFee);
        writeCanMoney(_vll, line.upfrontNull, line.upfront);
        writeCanMoney(_vll, line.loanFeeNull, line.loanFee);
        if (hasChessn)
            _vll.writeKey(10, row.chessn.displayText(), "CHESSN");
        else
            _vll.writeText(10, "ZZZZZZZZZZ");
        _vll.writeBlank(3);
        writeCanMoney(_vll, line.loanNull, line.loan);
        _vll.writeBlank(50);
        _vll.writeText(1, "0");
        _vll.endRecord();
    }

    _vdu.openAppend(year, half);
    _ven.openAppend(year, half);

    // Personal details.
    _vdu.beginRecord(student, context);
    _vdu.writeKey(10, student, studentField.cString());
    _vdu.writeTaxFileNumber(11, row.tfn);
    _vdu.writeDate(8, row.dob);
    _vdu.writeGender(row.gender);
    _vdu.writeKey(10, course, courseField.cString());
    _vdu.writeString(15, row.title, "Title");
    _vdu.writeString(30, row.name.family, "Surname");
    _vdu.writeString(15, row.name.given, "Given name");
    _vdu.writeString(30, row.name.middle, "Middle names");
    // Pairs an address with the names of its fields, so that both addresses run through the same
    // calls and a problem still names the right one. The reference points into row, which outlives
    // the array.
    struct Address {
        const fabrication::AddressValue& value;
        const char* names[5];
    };
    const Address addresses[] = {
        {row.postal,
         {"Postal street line 1", "Postal street line 2", "Postal suburb", "Postal postcode", "Postal country"}},
        {row.residential,
         {"Residential street line 1", "Residential street line 2", "Residential suburb", "Residential postcode",
          "Residential country"}}};
    // Postal first, then residential. Each takes 130 characters (38, 38, 27, 3, 4 and 20), so the
    // order of the array is part of the record's layout.
    for (const Address& address : addresses) {
        _vdu.writeString(38, address.value.street1, address.names[0]);
        _vdu.writeString(38, address.value.street2, address.names[1]);
        _vdu.writeSuburb(27, address.value.suburb, address.names[2]);
        _vdu.writeState(3, address.value);
        _vdu.writeString(4, address.value.postcode, address.names[3]);
        _vdu.writeTitle(20, address.value.country, address.names[4]);
    }
    _vdu.writeBlank(9);
    if (hasChessn)
        _vdu.writeKey(10, row.chessn.displayText(), "CHESSN");
    else
        _vdu.writeBlank(10);

    // Enrolment details.
    _ven.beginRecord(student, context);
    _ven.writeKey(10, student, studentField.cString());
    _ven.writeKey(10, course, courseField.cString());
    _ven.writeDate(8, row.dob);
    _ven.writeGender(row.gender);
    const std::string indigenous = textOf(row.indigenousStatus.code());
    // The codes are renumbered, not copied: "1" gives "3" and "4" gives "2". An empty or unknown
    // code falls through to "9".
    _ven.writeText(1,
                   indigenous == "1"       ? "3"
                       : indigenous == "2" ? "4"
                       : indigenous == "3" ? "5"
                       : indigenous == "4" ? "2"
                                           : "9");
    // Two fields of five characters in a row take the same residential address, so both calls are
    // needed to keep the later fields in place.
    writeLocation(_ven, row.residential);
    writeLocation(_ven, row.residential);
    _ven.writeText(2, "34");
    const std::string attendance = textOf(row.attendance.code());
    _ven.writeText(1, attendance == "F" ? "1" : attendance == "P" ? "2" : " ");
    const std::string country = textOf(row.country.code());
    // The order of the tests matters: a missing country is blank, an Australian one is "1100"
    // whatever its own code, and "@@@@" is taken out before padding. Only other codes are padded,
    // as "913" to "0913".
    if (row.country.isNull() || country.empty())
        _ven.writeBlank(4);
    else if (row.country.isAustralian())
        _ven.writeText(4, "1100");
    else if (country == "@@@@")
        _ven.writeText(4, "9999");
    else
        _ven.writeWhole(4, com::String(zeroPadded4(country).c_str()));
    _ven.writeText(4, row.country.isAustralian() ? "0001" : "");
    const std::string language = textOf(row.language.code());
    // Unlike the country, a language of "@@@@" is left blank. "1201" is replaced by "0001"; any
    // other code is padded, as "7" to "0007".
    if (language.empty() || language == "@@@@")
        _ven.writeBlank(4);
    else if (language == "1201")
        _ven.writeText(4, "0001");
    else
        _ven.writeWhole(4, com::String(zeroPadded4(language).c_str()));
    _ven.writeBlank(4);
    _ven.writeBlank(4);
    _ven.writeBlank(3);
    // Disability flags.
    const std::string has = textOf(row.hasDisability.code());
    // Eight places: the first tells whether there is a disability, the next six which kinds, the
    // last the advice. "@" and "N" are final, while any other code, an empty one included, starts
    // with "1". With disabilities "11" and "17" and the advice true, "10000000" becomes
    // "11001002".
    std::string flags = has == "@" ? "00000000" : has == "N" ? "20000000" : "10000000";
    // Without the student's avetmiss row there is no identity to select the disabilities by, so
    // the starting flags are written unchanged.
    if (has != "@" && has != "N" && !row.avetmiss.isNull()) {
        CanDisabilityRows disabilities;
        disabilities.addReferEquals(disabilities.avetmiss, row.avetmiss.identity());
        disabilities.selectRepeatedInTransaction(reading());
        fabrication::QueryClosing closingDisabilities(disabilities);
        while (disabilities.fetch()) {
            const std::string code = textOf(disabilities.disability.code());
            if (code == "11")
                flags[1] = '1';
            else if (code == "14")
                flags[2] = '1';
            else if (code == "12")
                flags[3] = '1';
            else if (code == "17")
                flags[4] = '1';
            else if (code == "18")
                flags[5] = '1';
            else if (code == "13" || code == "15" || code == "16")
                flags[7] = '?';
            else
                flags[6] = '1';
        }
        // Stands after the loop so that a stated advice has the last word on the final place; a
        // null advice leaves that place as it was.
        if (!row.disabilityAdvice.isNull())
            flags[7] = row.disabilityAdvice.storage().value() != 0 ? '2' : '1';
    }
    _ven.writeText(8, flags.c_str());
    _ven.writeBlank(5);
    _ven.writeBlank(5);
    _ven.writeBlank(27);
    _ven.writeBlank(5);
    _ven.writeBlank(6);
    _ven.writeBlank(2);
    if (hasChessn)
        _ven.writeKey(10, row.chessn.displayText(), "CHESSN");
    else
        _ven.writeBlank(10);
    // The period as five digits, the year followed by the half: 2015 and 1 give "20151".
    _ven.writeFormatted(5, "%04d%d", year, half);
    _ven.writeBlank(4);
    _ven.writeBlank(4);
    _ven.writeBlank(4);
    _ven.writeBlank(3);
    _ven.writeBlank(2);
    _ven.writeBlank(4);
    _ven.writeBlank(50);
    _ven.writeBlank(4);
    _ven.writeClassification(2, row.studyReason);
    _ven.writeClassification(2, row.employmentStatus);
    if (row.usi.isNull())
        _ven.writeBlank(10);
    else
        _ven.writeKey(10, row.usi.displayText(), "USI");

    // Both records are ended only once every field of both is written, so an exception at an
    // enrolment field leaves neither of them ended. The VLL records are already ended by then.
    _vdu.endRecord();
    _ven.endRecord();
}
