// The Tovik tables the import reads, made in a MariaDB database that stands for a Tovik file
// (bracketed names and `not IsNull(x)` run there as the import writes them, and `len` is stored),
// with a file's usual rows: the Provider and the reporting state of Victoria. A module enrolment
// row states 10 scheduled hours unless it says otherwise.
#pragma once

namespace tovikfixture {

inline constexpr const char* TovikTables =
    "CREATE TABLE `Provider` (iProvider INT, ident VARCHAR(10), name VARCHAR(100), type VARCHAR(2), "
    "address1 VARCHAR(50), address2 VARCHAR(50), address3 VARCHAR(50), postcode VARCHAR(4), state VARCHAR(2), "
    "contact VARCHAR(60), phone VARCHAR(20), facsimile VARCHAR(20), email VARCHAR(80));"
    "CREATE TABLE `Option` (name VARCHAR(64), value VARCHAR(255), user VARCHAR(20));"
    "CREATE TABLE `Location` (iLocation INT, ident VARCHAR(10), name VARCHAR(100), iProvider INT, "
    "suburb VARCHAR(50), postcode VARCHAR(4), state VARCHAR(2));"
    "CREATE TABLE `Mark` (iMark INT, name VARCHAR(20), local VARCHAR(3), avetmiss VARCHAR(2));"
    "CREATE TABLE `Module` (iModule INT, isActive INT, ident VARCHAR(12), name VARCHAR(100), isVet INT, "
    "isUnit INT, foe VARCHAR(6), supervised INT);"
    "CREATE TABLE `Client` (iClient INT, name VARCHAR(100));"
    "CREATE TABLE `Course` (iCourse INT, isActive INT, ident VARCHAR(10), name VARCHAR(100), isVet INT, "
    "foe VARCHAR(4), recognition VARCHAR(2), qualification VARCHAR(3), anzsco VARCHAR(6), supervised INT);"
    "CREATE TABLE `CourseStream` (iCourseStream INT, name VARCHAR(100));"
    "CREATE TABLE `Attach` (iCourse INT, iCourseStream INT, iModule INT);"
    "CREATE TABLE `Trainee` (iTrainee INT, isActive INT, ident VARCHAR(20), gender VARCHAR(1), dob DATE, "
    "title VARCHAR(4), surname VARCHAR(29), firstname VARCHAR(29), bestInternational INT, bestStreet VARCHAR(50), "
    "bestSuburb VARCHAR(50), bestPostcode VARCHAR(6), bestState VARCHAR(2), street VARCHAR(50), suburb VARCHAR(50), "
    "postCode VARCHAR(6), state VARCHAR(2), homePhone VARCHAR(20), workPhone VARCHAR(20), mobile VARCHAR(20), "
    "email VARCHAR(80), highSchool VARCHAR(2), yearSchool VARCHAR(4), atSchool VARCHAR(1), indigenous VARCHAR(1), "
    "proficiency VARCHAR(1), language VARCHAR(4), country VARCHAR(4), employment VARCHAR(2), priorEd VARCHAR(100), "
    "disability VARCHAR(100), vetProgram VARCHAR(30), learnerUniqueIdentifier VARCHAR(10), usi VARCHAR(10));"
    "CREATE TABLE `SelCourse` (iSelCourse INT, iTrainee INT, attempt INT, iCourse INT, "
    "apprenticeshipContract VARCHAR(10), apprenticeshipStudent VARCHAR(12), isFinished INT, yearFinished VARCHAR(4), "
    "isIssued INT, yearReported INT, iClient INT, studyReason VARCHAR(2), tuitionFee INT, vetInSchools INT, "
    "allOfQualification INT, trainingType VARCHAR(1), fullTimeAttendance VARCHAR(1), courseCommencementDate DATE, "
    "eligibility VARCHAR(1), vetFeeHelp VARCHAR(1), anzsic VARCHAR(2), trainingPlan VARCHAR(1));"
    "CREATE TABLE `SelModule` (iSelModule INT, iTrainee INT, attempt INT, iCourse INT, iModule INT, "
    "delivery VARCHAR(2), fundingSource VARCHAR(3), purchasingContract VARCHAR(12), purchasingSchedule VARCHAR(3), "
    "isAvetmiss INT, iLocation INT, startDate DATE, endDate DATE, scheduled INT DEFAULT 10, iMark INT, "
    "isParticipated INT, "
    "feeExcemption VARCHAR(2), attended INT);"
    "CREATE TABLE `GeneralHistory` (iGeneralHistory INT, iTrainee INT, date DATE, subject VARCHAR(100), body TEXT);"
    "CREATE FUNCTION len(s LONGTEXT) RETURNS INT DETERMINISTIC RETURN CHAR_LENGTH(s);"
    "INSERT INTO `Provider` VALUES (1, '90001', 'TOVIK COLLEGE', '91', '1 Main St', 'Level 2', 'CARLTON', "
    "'3053', '02', 'Ann Lee', '0398765432', NULL, 'INFO@TOVIK.EXAMPLE');"
    "INSERT INTO `Option` VALUES ('Report.To', 'Vic', '.');";

}  // namespace tovikfixture
