/*
 * Writes the VCU file of one submission anew, with one record for each of its rows. The
 * submission's own date gives the period, and a sorted query brings the rows with the codes of
 * student, course and unit. A single call of write does the whole job, from deleting the old files
 * to the commit. An exception on the way leaves before the commit.
 */
#include "StudentLoans/HEPCAT_UC.h"

#include <string>

#include "StudentLoans/UnitOfStudyCompletions.h"
#include "StudentLoansSchema.h"
#include "core/comException.h"
#include "odbc/odbcException.h"
#include "recordclasses/alter/VetFeeHelpUcAlter.h"
#include "records/ChoiceValues.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "schema/Localize.h"

namespace {

// The submission's rows with the codes a record names, sorted by student, course and unit codes.
class UcRows : public fabrication::Query {
public:
    UcRows()
        : Query(schema::table::VetFeeHelpUcUnitOfStudy), mark(*this, schema::column::VetFeeHelpUcUnitOfStudy_mark),
          submission(*this, schema::column::VetFeeHelpUcUnitOfStudy_submission),
          enrolled(*this, schema::column::VetFeeHelpUcUnitOfStudy_unitOfStudy),
          censusDate(enrolled, schema::column::UnitOfStudyEnrolment_censusDate),
          unit(enrolled, schema::column::UnitOfStudyEnrolment_unitOfStudy),
          unitIdentifier(unit, schema::column::UnitOfStudy_identifier),
          enrolment(enrolled, schema::column::UnitOfStudyEnrolment_enrolment),
          course(enrolment, schema::column::Enrolment_course),
          courseIdentifier(course, schema::column::Course_identifier),
          student(enrolment, schema::column::Enrolment_student),
          studentIdentifier(student, schema::column::Student_identifier),
          chessnRow(student, schema::column::CHESSN_student), chessn(chessnRow, schema::column::CHESSN_chessn),
          lines(enrolled), byCodes(*this), _student(byCodes, studentIdentifier), _course(byCodes, courseIdentifier),
          _unit(byCodes, unitIdentifier)
    {}
    fabrication::ChoiceValue mark;
    fabrication::ReferValue submission;
    fabrication::ReferValue enrolled;
    fabrication::DateValue censusDate;
    fabrication::ReferValue unit;
    fabrication::IdentifierValue unitIdentifier;
    fabrication::ReferValue enrolment;
    fabrication::ReferValue course;
    fabrication::IdentifierValue courseIdentifier;
    fabrication::ReferValue student;
    fabrication::IdentifierValue studentIdentifier;
    fabrication::ReverseValue chessnRow;
    fabrication::StringValue chessn;
    // Built on the enrolled unit, so enrolled must be declared above it. write calls require on it
    // before the select.
    studentloans::NoticeLineTest lines;
    fabrication::Sort byCodes;

private:
    // The order of declaration decides the order of sorting, since each one joins byCodes as it is
    // built: student first, then course, then unit. Student A with course Z thus comes before
    // student B with course C.
    fabrication::SortBy _student, _course, _unit;
};

}  // namespace

HEPCAT_UC::HEPCAT_UC() : _vcu(_submission, "VCU") {}

HEPCAT_UC::HEPCAT_UC(const std::string& folder, const com::String& providerCode)
    : _submission(folder, providerCode), _vcu(_submission, "VCU")
{}

HEPCAT_UC::~HEPCAT_UC() = default;

void HEPCAT_UC::write(std::int32_t submission)
{
    VetFeeHelpUcAlter loaded;
    loaded.load(submission);
    // One period for the whole submission. The rows' census dates go into the records but do not
    // choose the file.
    int year = 0, half = 0;
    HEPCAT::periodOf(loaded.date.storage().year(), loaded.date.storage().month(), year, half);
    // Earlier files go before the new one is opened, so exporting a submission again replaces its
    // records instead of adding to them.
    _vcu.deleteAll();
    _vcu.openTruncate(year, half);

    UcRows rows;
    rows.addReferEquals(rows.submission, submission);
    // Both conditions have to be set before select, which runs the query.
    rows.lines.require();
    rows.select();
    {
        fabrication::QueryClosing closing(rows);
        while (rows.fetch()) {
            const com::String student = rows.studentIdentifier.displayText();
            // "4" remains only for a null mark: failed gives "2", successful "3", withdrawn "1",
            // and any other mark throws below.
            const char* outcome = "4";
            if (rows.mark.is(CHOICE(UnitOfStudyMark, failed)))
                outcome = "2";
            else if (rows.mark.is(CHOICE(UnitOfStudyMark, successful)))
                outcome = "3";
            else if (rows.mark.is(CHOICE(UnitOfStudyMark, withdrawn)))
                outcome = "1";
            else if (!rows.mark.isNull()) {
                e::Failure failure(framework::localize(
                    com::String("A credit transfer cannot be reported as a {UnitOfStudy} completion")));
                failure.add(" - Student: %s", student.cString());
                failure.add("%s",
                            framework::localize(com::String::formatted(" - {UnitOfStudy}: %s",
                                                                       rows.unitIdentifier.displayText().cString()))
                                .cString());
                // Thrown before this row's record is begun and before close and commit. Records of
                // earlier rows may already be written, but the submission is not committed by this
                // call.
                throw failure;
            }
            const com::String unit = rows.unitIdentifier.displayText();
            // Fields are known by place alone: the widths from here to endRecord add up to 99, so
            // a row without a CHESSN still fills its ten characters, with Z's.
            _vcu.beginRecord(student,
                             framework::localize(com::String::formatted("{UnitOfStudy} %s", unit.cString())).cString());
            _vcu.writeKey(10, student, framework::localize(com::String("{Student} identifier")).cString());
            _vcu.writeKey(10, rows.courseIdentifier.displayText(),
                          framework::localize(com::String("{Course} code")).cString());
            _vcu.writeKey(10, unit, framework::localize(com::String("{UnitOfStudy} code")).cString());
            _vcu.writeText(1, outcome);
            if (rows.chessn.isNull() || rows.chessn.displayText().isEmpty())
                _vcu.writeText(10, "ZZZZZZZZZZ");
            else
                _vcu.writeKey(10, rows.chessn.displayText(), "CHESSN");
            _vcu.writeDate(8, rows.censusDate);
            _vcu.writeBlank(50);
            _vcu.endRecord();
        }
    }
    // Reached only when every row was written. The query is closed by the end of the block above,
    // then the file, and the commit comes last.
    _vcu.close();
    _submission.commit();
}
