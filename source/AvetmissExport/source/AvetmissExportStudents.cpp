// The look-up of a student: its client record with postal details, disabilities and prior
// educations, read and checked once a run.
#include "AvetmissExport/AvetmissExportThread.h"

#include <memory>
#include <set>
#include <utility>

#include "Avetmiss/AvetmissStreetParts.h"
#include "AvetmissExportText.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcException.h"
#include "recordclasses/alter/StudentAlter.h"
#include "recordclasses/alter/StudentAvetmissAlter.h"
#include "recordclasses/alter/VictorianStudentNumberAlter.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SuburbValue.h"
#include "schema/ModelOfTable.h"
#include "values/comCalendar.h"

namespace avetmissexportstudents {

using namespace avetmissexport;

// The four street parts of a client or postal record.
template <class Record>
void copyStreet(const AvetmissStreetParts& parts, Record* record)
{
    // Works for both the client and the postal record because they share these four member names.
    // The delivery box in the parts is left out; the look-up copies it itself, for the postal
    // record.
    record->building = parts.building;
    record->flat = parts.flat;
    record->streetNumber = parts.number;
    record->streetName = parts.name;
}

// The student's enrolments from a date on.
class EnrolmentsSince : public fabrication::Query {
public:
    // Both columns attach themselves to this query by taking it as their first argument, so
    // conditions set on the members become conditions of its select. The base is constructed
    // before them, as they need it.
    EnrolmentsSince()
        : Query(schema::table::Enrolment), enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
          student(*this, schema::column::Enrolment_student)
    {}
    fabrication::DateValue enrolmentDate;
    fabrication::ReferValue student;
};

}  // namespace avetmissexportstudents

using namespace avetmissexportstudents;

// The rows the look-up of a student reads (the student with its person, its AVETMISS details with
// their lists, the Victorian student number), read for a batch of students at once: the batch is
// the student asked for and the next ones the run's plan says it will meet. A whole collection so
// reads its students in a few statements a batch instead of five or more a student; the look-up
// uses the rows just as it would have used its own, and its checks run when it meets the student,
// so that every answer and every stored error comes in the same order. The person's name list
// (the words a search finds it by) is not read: nothing of the export looks at it.
class AvetmissStudentReads {
public:
    struct Rows {
        // Filled in place: readStudents hands out the address of this member for the row to be
        // loaded into, so the struct has to stay where it is on the heap while it loads.
        StudentAlter student;
        // Blank (never loaded) when the student has none.
        std::unique_ptr<StudentAvetmissAlter> details;
        // Needed beside the pointer, since readBatch puts a blank record into details when the
        // student has none. Testing the pointer afterwards would tell nothing; the look-up uses
        // this flag to choose between one error for the missing details and separate checks of
        // their fields.
        bool hasDetails = false;
        com::String victorianNumber{""};
        // Victoria from 2015: whether the student has an enrolment dated 2015 or later.
        bool since2015 = false;
    };

    // The students the run expects to meet, in that order; what was read for an earlier plan goes.
    void plan(std::vector<int32_t> identities)
    {
        // Clearing first puts the cursor back to 0 and empties the asked set. Otherwise a student
        // met under the earlier plan would be passed over in the new one and read later in a
        // statement of its own.
        forget();
        _plan = std::move(identities);
    }
    void forget()
    {
        // Rows read ahead but not yet taken are destroyed here with the map that owns them.
        // Answers already kept in the thread's own student map are not touched.
        _plan.clear();
        _cursor = 0;
        _asked.clear();
        _read.clear();
    }

    // The rows of the student, null when its row is gone. `known` tells a student the run has
    // already met, which is not read again.
    template <class Known>
    std::unique_ptr<Rows> take(odbc::Command* command, int32_t identity, bool victorian, bool since2015Asked,
                               Known known)
    {
        // A row read ahead by an earlier batch is handed over without a statement. With a plan of
        // 600 students met in plan order, all present, the first call reads 250, the 251st call
        // the next 250 and the 501st the last 100.
        auto found = _read.find(identity);
        if (found == _read.end()) {
            std::vector<int32_t> batch{identity};
            // Marked before the plan is walked, so that the student asked for, usually in the plan
            // as well, is not put into the batch twice.
            _asked.insert(identity);
            while (batch.size() < BatchSize && _cursor < _plan.size()) {
                // The cursor moves on even past a student that is skipped, so the plan is walked
                // once in total. Asked for 7 with the plan 5, 7, 9, 12 and 5 already known, the
                // batch becomes 7, 9, 12, and the later calls for 9 and 12 find their rows
                // waiting.
                const int32_t next = _plan[_cursor++];
                if (_asked.count(next) == 0 && !known(next)) {
                    _asked.insert(next);
                    batch.push_back(next);
                }
            }
            // The batch is complete before this call, so a second attempt reads the same students
            // without moving the cursor again. If the read fails for good, the planned ones stay
            // marked as asked but have no rows; each is then read when its own turn comes.
            odbc::retryAfterLostConnection(command, [&] { readBatch(*command, batch, victorian, since2015Asked); });
            // The first search came before the read, so it has to be repeated. No entry now means
            // that the select returned no row for this identity, which the look-up turns into an
            // exception.
            found = _read.find(identity);
            if (found == _read.end())
                return nullptr;
        }
        std::unique_ptr<Rows> rows = std::move(found->second);
        // Ownership passes to the caller and the emptied entry goes, which keeps the number of
        // rows held down. Asking for the same student again would read it afresh; the look-up
        // avoids that by keeping its finished answers.
        _read.erase(found);
        return rows;
    }

private:
    // Enough to make the statements few, few enough that the rows held stay small and every
    // server takes the keys as parameters of one statement.
    static constexpr std::size_t BatchSize = 250;

    void readBatch(odbc::Command& command, const std::vector<int32_t>& batch, bool victorian, bool since2015Asked)
    {
        // Everything is gathered in this local map and moved to the member at the very end. An
        // attempt that breaks off halfway leaves nothing behind, so a retry starts from an empty
        // map.
        std::map<int32_t, std::unique_ptr<Rows>> read;
        // Comes first because the rows found here decide whom the later statements ask about, and
        // because details, numbers and enrolments are all attached to these entries.
        readStudents(command, batch, read);
        if (!read.empty()) {
            // Taken from the rows found and not from the batch, so identities whose student row is
            // gone are not asked about again. The surrounding test keeps this list from being
            // empty.
            std::vector<int32_t> students;
            for (const auto& [identity, rows] : read)
                students.push_back(identity);
            // Holds pointers so that a record already handed out for loading keeps its address
            // when the vector grows.
            std::vector<std::unique_ptr<StudentAvetmissAlter>> details;
            StudentAvetmissAlter detailsWriter;
            fabrication::Record::loadRowsWhere(command, detailsWriter, schema::column::StudentAvetmiss_student,
                                               students, [&] {
                                                   details.push_back(std::make_unique<StudentAvetmissAlter>());
                                                   return details.back().get();
                                               });
            // A second row of one student is ignored, as the look-up of one takes the first.
            for (std::unique_ptr<StudentAvetmissAlter>& each : details) {
                // The rows come back in no order that is relied on here, so each is matched to its
                // student by the reference it carries.
                auto owner = read.find(each->student.identity());
                if (owner != read.end() && !owner->second->hasDetails) {
                    owner->second->details = std::move(each);
                    owner->second->hasDetails = true;
                }
            }
            if (victorian) {
                std::vector<std::unique_ptr<VictorianStudentNumberAlter>> numbers;
                VictorianStudentNumberAlter numberWriter;
                fabrication::Record::loadRowsWhere(
                    command, numberWriter, schema::column::VictorianStudentNumber_student, students, [&] {
                        numbers.push_back(std::make_unique<VictorianStudentNumberAlter>());
                        return numbers.back().get();
                    });
                // Remembers who has had a number row, so the first row counts even when its number
                // is blank. Testing the text for emptiness instead would let a second row fill it
                // in.
                std::set<int32_t> numbered;
                for (const std::unique_ptr<VictorianStudentNumberAlter>& each : numbers) {
                    const int32_t student = each->student.identity();
                    auto owner = read.find(student);
                    // The order of the two tests matters: the insert runs just for a student of
                    // this batch, and its result is true the first time that student comes up.
                    if (owner != read.end() && numbered.insert(student).second)
                        owner->second->victorianNumber = reportedText(each->vsn);
                }
            }
            if (since2015Asked)
                for (int32_t student : studentsEnrolledSince2015(command, students))
                    read[student]->since2015 = true;
            // Lets the look-up dereference the details without a test for null. The flag stays
            // false for these students, so the blank record is not mistaken for a stored one.
            for (auto& [identity, rows] : read)
                if (!rows->details)
                    rows->details = std::make_unique<StudentAvetmissAlter>();
        }
        // The move into the waiting rows comes after the last statement, so take never sees a
        // student whose details or number are still to be read.
        for (auto& [identity, rows] : read)
            _read[identity] = std::move(rows);
    }

    // Those of the students with an enrolment dated 1 January 2015 or later, in one grouped count.
    static std::vector<int32_t> studentsEnrolledSince2015(odbc::Command& command, const std::vector<int32_t>& students)
    {
        // The lower limit is built from its calendar parts, 2015, 1 and 1, and then turned into
        // the clock value that the date column is compared with.
        com::Calendar day;
        day.setYear(2015);
        day.setMonth(1);
        day.setDay(1);
        com::Clock from;
        from.setCalendar(day);
        EnrolmentsSince enrolments;
        enrolments.student.whereEqualsAny(students);
        enrolments.enrolmentDate.whereCompare(2, from);
        // Selecting the student beside the count makes one result row per student, so someone with
        // three enrolments since the date appears once. A student with none is not returned, and
        // the flag keeps its default of false.
        enrolments.selectValue(enrolments.student);
        enrolments.selectOn(&command);
        std::vector<int32_t> enrolled;
        while (enrolments.fetch())
            if (enrolments.groupCount().value() > 0)
                enrolled.push_back(enrolments.student.identity());
        return enrolled;
    }

    // The student rows with their persons and extensions, in one select by identity.
    static void readStudents(odbc::Command& command, const std::vector<int32_t>& batch,
                             std::map<int32_t, std::unique_ptr<Rows>>& read)
    {
        // The rows are collected in a list first and keyed afterwards, since the identity is not
        // known until a row has been loaded.
        StudentAlter writer;
        std::vector<std::unique_ptr<Rows>> rows;
        rows.reserve(batch.size());
        fabrication::Record::readRowsWhere(command, writer, "_identity", batch, [&] {
            rows.push_back(std::make_unique<Rows>());
            return &rows.back()->student;
        });
        for (std::unique_ptr<Rows>& each : rows) {
            const int32_t identity = each->student.identity();
            // The map is keyed by what the row itself says, not by position in the batch, so
            // missing rows and the order of the result do no harm.
            read[identity] = std::move(each);
        }
    }

    std::vector<int32_t> _plan;
    std::size_t _cursor = 0;
    // Identities put into a batch since the last plan, whether or not a row came back. It keeps
    // the walk of the plan from reading ahead twice; it does not stop a student from being read
    // when asked for directly.
    std::set<int32_t> _asked;
    // Rows read ahead and not yet taken, owned here until take moves them out.
    std::map<int32_t, std::unique_ptr<Rows>> _read;
};

// The reader is made on first use, here or in the look-up, whichever comes first. Planning is
// therefore optional: without it the look-up still works, with batches of one student.
void AvetmissExportThread::planStudents(std::vector<int32_t> students)
{
    if (!_studentReads)
        _studentReads = std::make_shared<AvetmissStudentReads>();
    _studentReads->plan(std::move(students));
}

// Does nothing if no student was ever planned or looked up. Students already answered stay
// available, and those still to come are read one by one until there is a new plan.
void AvetmissExportThread::forgetPlannedStudents()
{
    if (_studentReads)
        _studentReads->forget();
}

// Reads the postcode and the unique student identifier off the client record, so both must be
// filled in before the call; a later change to them would not reach the answer.
AvetmissExportThread::Student* AvetmissExportThread::makeStudent(AvetmissStudent* client)
{
    com::Retained<Student> made;
    made.adopt(new Student());
    made->_student = client;
    made->_overseas = client->postcode.equalsText("OSPC");
    made->_usiState = client->uniqueStudentIdentifier.isEmpty() ? 0 : 5;
    // The local holder gives up its reference on return, so a second one is taken and left to the
    // autorelease scope. A caller that needs the object beyond that scope must retain it.
    return com::autorelease(com::retain(made.get()));
}

// Answers from the student map when it can, so a student's records and errors are added once
// however many enrolments lead here. Otherwise it takes the rows, adds the records, keeps the
// answer and then runs most of the checks. Faults in the data are stored as errors and the work
// goes on; a missing row or a failing call ends in an exception.
AvetmissExportThread::Student* AvetmissExportThread::lookupStudent(int32_t identity)
{
    auto found = _students.find(identity);
    if (found != _students.end())
        return found->second;
    // Declared outside the try block so that the handler can name the student. It stays empty
    // until the row has been read.
    com::String identifier;
    try {
        com::AutoreleaseScope scope;
        const framework::ModelOfChoiceItem* type = CHOICE(AvetmissErrorType, student);
        const int system = _detail->system.identity();
        const int release = _detail->release.identity();
        const int year = _detail->year;

        if (!_studentReads)
            _studentReads = std::make_shared<AvetmissStudentReads>();
        // The two conditions apply to the whole batch, not just to this student, so the rows read
        // ahead rely on system and year staying the same until they are taken or forgotten.
        std::unique_ptr<AvetmissStudentReads::Rows> read =
            _studentReads->take(_command.get(), identity, system == Victoria, system == Victoria && year >= 2015,
                                [this](int32_t student) { return _students.count(student) != 0; });
        if (!read)
            throw e::RecordNotFound();
        StudentAlter& row = read->student;
        identifier = reportedText(row.identifier);
        PersonAlter& person = row.person.superRecord();
        const com::String victorianNumber = read->victorianNumber;
        StudentAvetmissAlter& details = *read->details;
        const bool hasDetails = read->hasDetails;
        if (!hasDetails) {
            addError(type, identity, AvetmissTarget{4, -1}, "AVETMISS details are missing");
        }
        const bool since2015 = read->since2015;

        // The client.
        AvetmissStudent* client = addRecord<AvetmissStudent>(type, identity);
        const com::String historical = reportedText(details.historicalIdentifier);
        // The stored historical identifier goes before the current one. The choice rests on
        // whether the field is null, not on whether its text is empty.
        client->setIdentifier(!details.historicalIdentifier.isNull() ? historical : identifier);
        client->nameText = person.name.surnameFirst();
        client->highestSchoolLevel = details.highestSchoolLevel.code();
        client->yearHighestSchoolLevel = reportedText(details.yearOfHighestSchoolLevel);
        client->gender = person.gender.identifier();
        // Up to 2016 an X becomes @ in every system, and in 2017 and 2018 everywhere except
        // Victoria. So for 2018 Victoria reports X and Queensland @, while from 2019 both report
        // X.
        if (client->gender.equalsText("X") && (year <= 2016 || ((year == 2017 || year == 2018) && system != Victoria)))
            client->gender.setText("@");
        client->dateOfBirth = person.dob.isNull() ? com::Clock() : person.dob.storage().clock();
        fabrication::AddressValue& residential = person.residentialAddress;
        fabrication::AddressValue& postalAddress = person.postalAddress;
        if (residential.country.isAustralian()) {
            client->postcode = reportedText(residential.postcode);
            client->state = residential.state.get();
        } else {
            // This text is also the mark by which makeStudent recognises an overseas student.
            client->postcode.setText("OSPC");
            client->state = com::State(com::State::Overseas);
        }
        client->indigenousStatus = details.indigenousStatus.code();
        client->language = details.language.code();
        client->employmentStatus = details.employmentStatus.code();
        client->countryIdentifier = details.country.code();
        client->disabilityFlag = details.hasDisability.code();
        client->priorEducationFlag = details.hasPriorEducation.code();
        client->atSchoolFlag = details.atSchool.code();
        client->proficiencyInSpokenEnglish = details.proficiencyInEnglish.code();
        client->suburb = reportedText(residential.suburb);
        if (year >= 2015) {
            const com::String usi = reportedText(row.uniqueStudentIdentifier.usi);
            client->uniqueStudentIdentifier = usi;
            // An empty identifier is no error at this point; it shows in the state makeStudent
            // gives the student. A refused one is still reported in the client record, with the
            // error beside it.
            if (!usi.isEmpty()) {
                try {
                    usi.validateUSI();
                } catch (com::Exception& refused) {
                    // The rule's first line: an export fault is one line (the field already names
                    // where; the student's page tells which character).
                    e::Trace* trace = refused.trace();
                    // The message is passed on as an argument of "%s" and not as the format, so a
                    // percent sign in it cannot be taken for a placeholder.
                    com::String message(trace != nullptr ? trace->text() : com::String());
                    addError(type, identity, AvetmissTarget{4, 16}, "%s",
                             message.isEmpty() ? "Invalid USI" : message.text());
                }
            }
        }
        // A missing record's codes are all one fault, its own error.
        if (release == ReleaseEight) {
            if (hasDetails) {
                requireText(type, identity, AvetmissTarget{4, 22}, details.surveyContactStatus);
                requireValidCode(type, identity, AvetmissTarget{4, 22}, details.surveyContactStatus);
            }
            client->surveyContactStatus = details.surveyContactStatus.code();
        }
        if (system == Victoria) {
            client->victorianStudentNumber = victorianNumber;
            if (year >= 2015) {
                // Whatever is not one of these four codes counts as employed, so "01" makes the
                // industry and occupation below matter while "06" does not.
                const bool employed = !isOneOf(client->employmentStatus, {"06", "07", "08", "@@"});
                // Holds references, so that assigning to reported writes straight into the client
                // record. The table lives no longer than the objects it refers to.
                struct Coded {
                    const fabrication::ClassificationValue& value;
                    com::String& reported;
                    bool error;
                    const com::String& fallback;
                    int field;
                };
                const Coded coded[] = {
                    {details.industryOfEmployment, client->industryOfEmployment, _detail->industryOfEmploymentError,
                     _detail->industryOfEmploymentDefault, 26},
                    {details.occupation, client->occupation, _detail->occupationError, _detail->occupationDefault, 27}};
                for (const Coded& each : coded) {
                    each.reported = each.value.code();
                    // A code that was given is kept, even for someone not employed. The default or
                    // the error is for an employed student with stored details and a blank code.
                    if (!employed || !each.reported.isEmpty() || !hasDetails)
                        continue;
                    // With the error setting on and an enrolment since 2015, a blank occupation
                    // stays blank and is checked as required. With the setting off, or with no
                    // such enrolment, it takes the configured default and no error is raised.
                    if (!each.error || !since2015)
                        each.reported = each.fallback;
                    else
                        requireText(type, identity, AvetmissTarget{4, each.field}, each.value);
                }
            }
        } else if (system == Queensland || system == Csq || system == Bert) {
            client->learnerUniqueIdentifier = reportedText(details.queenslandStudentNumber);
        } else if (system == WesternAustralia) {
            client->englishMainLanguage.setText("@");
            client->educationIdentifier = reportedText(details.waStudentNumber);
        }
        // Has to follow the assignments of both language and proficiency, since it works out the
        // second from the two together and writes over it.
        client->proficiencyInSpokenEnglish =
            AvetmissStudent::proficiencyBeside(client->language, client->proficiencyInSpokenEnglish);

        // The postal details.
        AvetmissPostal* postal = addRecord<AvetmissPostal>(type, identity);
        postal->setStudent(client);
        postal->title = reportedText(person.title);
        postal->givenNames = reportedText(person.name.given);
        postal->surname = reportedText(person.name.family);
        if (system == Victoria && postal->givenNames.isEmpty())
            postal->givenNames.setText("NONE");
        // Release six carries the two address lines as they were entered; other releases get the
        // street cut into parts further down.
        if (release == ReleaseSix) {
            postal->address1 = reportedText(postalAddress.street1);
            postal->address2 = reportedText(postalAddress.street2);
        }
        postal->suburb = reportedText(postalAddress.suburb);
        // Decided by the postal country alone, so a student living in Australia with a postal
        // address abroad has OSPC here and a real postcode in the client record.
        if (postalAddress.country.isAustralian()) {
            postal->postcode = reportedText(postalAddress.postcode);
            postal->state = postalAddress.state.get();
        } else {
            postal->postcode.setText("OSPC");
            postal->state = com::State(com::State::Overseas);
        }
        phoneDigits(postal->phoneHome, reportedText(person.homePhone));
        phoneDigits(postal->phoneWork, reportedText(person.workPhone));
        phoneDigits(postal->mobile, reportedText(person.mobile));
        requireValidEmail(type, identity, AvetmissTarget{5, 17}, person.email);
        postal->email = reportedText(person.email);
        if (release == ReleaseEight) {
            requireValidEmail(type, identity, AvetmissTarget{5, 18}, person.emailAlternative);
            postal->emailAlternative = reportedText(person.emailAlternative);
        }

        // Disabilities and prior educations, in list order.
        fabrication::RecordChildren_::Children::Iterate disabilities(&details.disabilities);
        while (fabrication::RecordChild_* child = disabilities.next()) {
            // The list starts with a row for every code; only the stored ones are the student's.
            if (child->record().isNew())
                continue;
            auto* disability = static_cast<StudentAvetmissAlter::Disability*>(child);
            AvetmissDisability* record = addRecord<AvetmissDisability>(type, identity);
            record->setStudent(client);
            record->disabilityType = disability->disability.code();
        }
        fabrication::RecordChildren_::Children::Iterate priors(&details.priorEducations);
        while (fabrication::RecordChild_* child = priors.next()) {
            // As with the disabilities, rows that were never stored are passed over, so they
            // produce no record.
            if (child->record().isNew())
                continue;
            auto* prior = static_cast<StudentAvetmissAlter::PriorEducation*>(child);
            AvetmissPriorEducation* record = addRecord<AvetmissPriorEducation>(type, identity);
            record->setStudent(client);
            record->priorEducation = prior->priorEducation.code();
            if (system == Victoria && year >= 2015) {
                record->recognition = prior->recognition.code();
                if (record->recognition.isEmpty()) {
                    // Follows the same rule as occupation and industry: the default fills a blank
                    // unless errors are switched on and the student has an enrolment since 2015.
                    if (!_detail->recognitionError || !since2015)
                        record->recognition = _detail->recognitionDefault;
                    else
                        requireTextOf(type, identity, AvetmissTarget{7, 2},
                                      schema::table::StudentPriorEducation->title(), prior->recognition);
                }
            }
        }

        // Held by a retaining variable because the reference makeStudent returns ends with the
        // autorelease scope of this block. The student map then keeps the answer for later calls.
        com::Retained<Student> answer = makeStudent(client);
        _students[identity] = answer;

        requireText(type, identity, AvetmissTarget{4, 0}, row.identifier);
        requireText(type, identity, AvetmissTarget{5, 3}, person.name.family);
        requireAddress(type, identity, AvetmissTarget{4, 21}, AvetmissTarget{4, 15}, residential);
        // The first street line alone decides whether a postal address was given. With that line
        // blank, the postal record takes over the street parts of the residential address below.
        const bool postalGiven = !reportedText(postalAddress.street1).isEmpty();
        if (postalGiven)
            requireAddress(type, identity, AvetmissTarget{5, 9}, AvetmissTarget{5, 11}, postalAddress);

        if (release != ReleaseSix) {
            if (residential.country.isAustralian()) {
                AvetmissStreetParts parts;
                if (AvetmissStreetParts::cut(reportedText(residential.street1), reportedText(residential.street2),
                                             false, false, parts)) {
                    copyStreet(parts, client);
                    if (!postalGiven)
                        copyStreet(parts, postal);
                } else {
                    addError(type, identity, AvetmissTarget{4, 21}, "Invalid residential address");
                }
            } else {
                copyStreet(AvetmissStreetParts::notSpecified(), client);
                if (!postalGiven)
                    copyStreet(AvetmissStreetParts::notSpecified(), postal);
            }
            // Comes after the residential part on purpose: for a postal address abroad it
            // overwrites any parts just copied from the residence. An Australian one without a
            // first street line keeps them.
            if (!postalAddress.country.isAustralian()) {
                copyStreet(AvetmissStreetParts::notSpecified(), postal);
            } else if (postalGiven) {
                AvetmissStreetParts parts;
                // The fourth argument is false just for Victoria before 2015: Victoria in 2014
                // passes false, Victoria in 2015 and any other system pass true. If the cut fails,
                // the postal parts are left as they were and an error is stored.
                if (AvetmissStreetParts::cut(reportedText(postalAddress.street1), reportedText(postalAddress.street2),
                                             true, system != Victoria || year >= 2015, parts)) {
                    copyStreet(parts, postal);
                    postal->deliveryBox = parts.deliveryBox;
                } else {
                    addError(type, identity, AvetmissTarget{5, 9}, "Invalid postal address");
                }
            }
        }

        // The checks look at the numbers as stored on the person, not at the digits already copied
        // into the postal record.
        requireValidPhone(type, identity, AvetmissTarget{5, 14}, person.homePhone);
        requireValidPhone(type, identity, AvetmissTarget{5, 15}, person.workPhone);
        requireValidPhone(type, identity, AvetmissTarget{5, 16}, person.mobile);
        if (system == EReporting) {
            requireText(type, identity, AvetmissTarget{5, 1}, person.title);
            requireText(type, identity, AvetmissTarget{5, 17}, person.email);
            requireOneOf(type, identity, AvetmissTarget{5, 14}, person.homePhone, person.workPhone, person.mobile);
        }

        // Without stored details the codes are blank for that one reason, already reported above,
        // so checking them would add nothing but follow-on errors.
        if (hasDetails) {
            struct Coded {
                const fabrication::ClassificationValue& value;
                int field;
            };
            const Coded coded[] = {
                {details.highestSchoolLevel, 2}, {details.indigenousStatus, 7}, {details.language, 8},
                {details.employmentStatus, 9},   {details.country, 10},         {details.hasDisability, 11},
                {details.hasPriorEducation, 12}, {details.atSchool, 13},        {details.proficiencyInEnglish, 14}};
            for (const Coded& each : coded)
                requireValidCode(type, identity, AvetmissTarget{4, each.field}, each.value);
            // The same condition under which the two fields were filled in above. That step dealt
            // with blanks; this one checks the codes as stored, not a default put in their place.
            if (system == Victoria && year >= 2015) {
                requireValidCode(type, identity, AvetmissTarget{4, 26}, details.industryOfEmployment);
                requireValidCode(type, identity, AvetmissTarget{4, 27}, details.occupation);
            }
        }
        return answer;
    } catch (com::Exception& failure) {
        // Adds which student failed and rethrows the same exception, so callers can still tell its
        // kind. The identity is named when the failure came before the row was read or when the
        // student has no identifier.
        failure.beginContext();
        failure.add("Unable to export Student");
        if (identifier.isEmpty())
            failure.add(" - Identity: # %d", int(identity));
        else
            failure.add(" - Identifier: %s", identifier.text());
        throw;
    }
}
