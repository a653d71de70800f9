/*
 * Lays out the five EduPoint sheets: modules, students, enrolments, courses and module enrolments.
 * Each function declares its columns as local objects, which register with the local sheet in the
 * order of declaration, and finishes with one call that runs the query and writes the rows. The
 * declarations are therefore the layout: moving, adding or removing a visible one shifts every
 * cell after it. Column variables are named after their spreadsheet letters, starting at B because
 * the query column fills A. A column that reads through another one, or repeats it, has to be
 * declared after it.
 */
#include "Analyses/ExportEduPointSheets.h"

#include "Analyses/ExportEduPointColumns.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "spreadsheets/ExcelWriter.h"

namespace edupoint {

// Hidden reference columns stand where the layout names them: the columns after them read
// through them.

void writeModuleSheet(excel::ExcelWriter& book, com::Progress* progress)
{
    // The sheet is declared before its columns, so it is destroyed after them, and all of them are
    // still alive when the sheet is written at the end.
    ExportEduPointSheet sheet;
    // Takes column A for its labels and supplies the rows. Columns given this object as parent
    // read straight from the module record.
    ExportEduPointColumnQuery query(sheet, schema::table::Module);
    ExportEduPointColumnString colB(query, "Code", "Code", schema::column::Module_identifier);
    ExportEduPointColumnString colC(query, "Name", "Name", schema::column::Module_name);
    // An empty column still writes its caption and field name and then skips its cell on each data
    // row. It holds the place of a layout field for which no value is exported, so it cannot
    // simply be dropped.
    ExportEduPointColumnEmpty colD(sheet, "Department", "Faculty");
    ExportEduPointColumnEmpty colE(sheet, "Module Category", "Type");
    // Fixed values, the same for every module: 0 here and 1 in the next column. The parent is
    // needed just to find the sheet, as nothing is read from the record.
    ExportEduPointColumnInteger colF(query, "Submodules?", "SubModules", 0);
    ExportEduPointColumnInteger colG(query, "Mapped", "Mapped", 1);
    // Written as a boolean that is true while the module has no archived value, so archived
    // modules are exported too, marked as not active.
    ExportEduPointColumnArchived colH(query, "Active", "Active", schema::table::Module);
    // The same fixed text goes into every row, whatever the module holds.
    ExportEduPointColumnAscii colI(query, "Result Type", "ResultType", "ResComp");
    ExportEduPointColumnEmpty colJ(sheet, "Total Marks", "TotalMarks");
    ExportEduPointColumnEmpty colK(sheet, "Total Supervised Hours", "SupervisedHours");
    ExportEduPointColumnEmpty colL(sheet, "Cost Per Hour", "CostPerHour");
    ExportEduPointColumnEmpty colM(sheet, "Unit of Study Code", "CodeHE");
    ExportEduPointColumnEmpty colN(sheet, "Discipline Group", "DisciplineGrp");
    ExportEduPointColumnEmpty colO(sheet, "Notes", "Notes");
    // Classification columns export the code of the entry, and skip the cell when none is set.
    ExportEduPointColumnClassification colP(query, "Module/Unit of Competency Flag", "AVET_ModUnFlag",
                                            schema::column::Module_type);
    // Repeats the value of colB under a second heading, and the next column does the same with
    // colC. A change to the source field of either target therefore changes both places.
    ExportEduPointColumnAlias colQ(query, "Module/Unit of Competency Identifier", "AVET_ModUnComID", colB);
    ExportEduPointColumnAlias colR(query, "Module/Unit of Competency Name", "AVET_ModUnComName", colC);
    ExportEduPointColumnClassification colS(query, "Module/Unit of Competency Field of Education ID",
                                            "AVET_ModUnCompEdID", schema::column::Module_fieldOfEducation);
    // Written as the text "Y" or "N", unlike the Active column, which is a boolean cell. A module
    // with no value gets neither.
    ExportEduPointColumnYesNo colT(query, "VET Flag", "AVET_VET", schema::column::Module_isVet);
    // Modules without nominal hours skip this cell, so that a missing number is not exported as 0.
    ExportEduPointColumnNumber colU(query, "Nominal Hours", "AVET_NomHrs", schema::column::Module_nominalHours);
    // No values are exported from here to the end of the layout, yet the headings are still
    // written up to colAE, the thirty-first column.
    ExportEduPointColumnEmpty colV(sheet, "Delivery Strategy", "code");
    ExportEduPointColumnEmpty colW(sheet, "Delivery Type Identifier", "AVET_DeliveryType");
    ExportEduPointColumnEmpty colX(sheet, "Funding Source - National", "AVET_FundSourceNat");
    ExportEduPointColumnEmpty colY(sheet, "Funding Source - State Training Authority", "AVET_FundSourceState");
    ExportEduPointColumnEmpty colZ(sheet, "ACFE Program Category Code", "AVET_ACFEProgCatCode");
    ExportEduPointColumnEmpty colAA(sheet, "Instruction Mode", "InstructionMode");
    ExportEduPointColumnEmpty colAB(sheet, "HEPModuleType", "HEPModuleType");
    ExportEduPointColumnEmpty colAC(sheet, "Weight", "Weight");
    ExportEduPointColumnEmpty colAD(sheet, "Must Pass", "MustPass");
    ExportEduPointColumnEmpty colAE(sheet, "Competency Text", "CompetencyText");
    // Writes the headings, the example row and then the data. It comes last because columns
    // declared later would be missing from the sheet. The sheet name is also used in the failure
    // raised when the table does not fit on one sheet.
    sheet.write(book, query.query, com::String("1. Module"), progress);
}

void writeStudentSheet(excel::ExcelWriter& book, com::Progress* progress)
{
    ExportEduPointSheet sheet;
    // One row is written per student record. Personal and statistical details come from related
    // records, reached through the two hidden columns that follow.
    ExportEduPointColumnQuery query(sheet, schema::table::Student);
    // Takes no cell, so colB is still the second column of the sheet. Names, contact details and
    // addresses are read through it.
    ExportEduPointColumnRefer person(query, schema::column::Student_person);
    // The student record does not point at its AVETMISS details; they point at the student. That
    // is why a reverse column is used here and an ordinary reference for the person.
    ExportEduPointColumnReverse avetmiss(query, schema::column::StudentAvetmiss_student);
    ExportEduPointColumnString colB(query, "Student No", "StudentNo", schema::column::Student_identifier);
    ExportEduPointColumnEmpty colC(sheet, "Alternative Student No", "AltStudentNo");
    ExportEduPointColumnString colD(person, "Title", "Title", schema::column::Person_title);
    // The name is one compound field in the schema, and its parts are exported separately: surname
    // here, then given name and middle names.
    ExportEduPointColumnString colE(person, "Family Name", "FamName", schema::column::Person_name->surname());
    ExportEduPointColumnString colF(person, "First Given Name", "FirstName", schema::column::Person_name->givenName());
    ExportEduPointColumnString colG(person, "Second Given Name", "SecName", schema::column::Person_name->middleNames());
    ExportEduPointColumnEmpty colH(sheet, "Preferred Name", "PrefName");
    ExportEduPointColumnEmpty colI(sheet, "Previous Names", "PrevNames");
    ExportEduPointColumnDate colJ(person, "Date of Birth", "DOB", schema::column::Person_dob);
    // Form 2 writes the title of the chosen item. Column colDE repeats this choice with form 1, so
    // the same student shows a title here and an identifier there.
    ExportEduPointColumnChoice colK(person, "Gender", "Sex", schema::column::Person_gender, 2);
    // Home, work and mobile numbers have fixed places: Phone 1 is the home number and Phone 2 the
    // work number. A missing home number is not replaced by another one; its cell just holds empty
    // text.
    ExportEduPointColumnString colL(person, "Phone 1", "Phone1", schema::column::Person_homePhone);
    ExportEduPointColumnString colM(person, "Phone 2", "Phone2", schema::column::Person_workPhone);
    ExportEduPointColumnString colN(person, "Mobile", "Mobile", schema::column::Person_mobile);
    ExportEduPointColumnEmpty colO(sheet, "Fax", "Fax");
    ExportEduPointColumnString colP(person, "Email", "Email", schema::column::Person_email);
    ExportEduPointColumnEmpty colQ(sheet, "2nd Email", "Email2");
    ExportEduPointColumnEmpty colR(sheet, "Alert Type", "AlertType");
    ExportEduPointColumnEmpty colS(sheet, "Alert Description", "Alert");
    ExportEduPointColumnEmpty colT(sheet, "International Student", "International");
    ExportEduPointColumnEmpty colU(sheet, "Nationality", "Nationality");
    ExportEduPointColumnEmpty colV(sheet, "First Language", "Mtongue");
    // Read through the AVETMISS details, not the person. This cell is the source for two later
    // aliases, colDG and colEI.
    ExportEduPointColumnClassification colW(avetmiss, "Language at Home", "LangAtHome",
                                            schema::column::StudentAvetmiss_language);
    ExportEduPointColumnClassification colX(avetmiss, "Country of Birth", "COB",
                                            schema::column::StudentAvetmiss_country);
    // Nothing is exported from here up to colAO, so these columns just keep the address block in
    // its place.
    ExportEduPointColumnEmpty colY(sheet, "Health Care No", "HCNo");
    ExportEduPointColumnEmpty colZ(sheet, "Health Care Expiry", "HCExDate");
    ExportEduPointColumnEmpty colAA(sheet, "Visa No", "VisaNo");
    ExportEduPointColumnEmpty colAB(sheet, "Visa Type", "VisaType");
    ExportEduPointColumnEmpty colAC(sheet, "Visa Expiry Date", "VisaExpiry");
    ExportEduPointColumnEmpty colAD(sheet, "Student Status", "StudStatus");
    ExportEduPointColumnEmpty colAE(sheet, "Marketing Source", "MarkSource");
    ExportEduPointColumnEmpty colAF(sheet, "Agent", "Agent");
    ExportEduPointColumnEmpty colAG(sheet, "Previous School", "School");
    ExportEduPointColumnEmpty colAH(sheet, "Year", "Year");
    ExportEduPointColumnEmpty colAI(sheet, "Family Representative", "FamilyRep");
    ExportEduPointColumnEmpty colAJ(sheet, "Home Room", "HomeRoom");
    ExportEduPointColumnEmpty colAK(sheet, "House", "House");
    ExportEduPointColumnEmpty colAL(sheet, "Religion", "Religion");
    ExportEduPointColumnEmpty colAM(sheet, "Indigenous Status Identifier", "IndigStatusId");
    ExportEduPointColumnEmpty colAN(sheet, "Alumni", "Alumni");
    ExportEduPointColumnEmpty colAO(sheet, "Notes", "Notes");
    // The residential address is a compound field whose parts fill the six local address columns.
    // Several of them are repeated in the AVET block further right, so a change here shows up
    // there as well.
    ExportEduPointColumnString colAP(person, "Local Address - Street Line 1", "LStreet1",
                                     schema::column::Person_residentialAddress->street1());
    ExportEduPointColumnString colAQ(person, "Local Address - Street Line 2", "LStreet2",
                                     schema::column::Person_residentialAddress->street2());
    ExportEduPointColumnString colAR(person, "Local Address - Suburb", "Lsuburb",
                                     schema::column::Person_residentialAddress->suburb());
    // Form 1 writes the state's identifier, not its title.
    ExportEduPointColumnChoice colAS(person, "Local Address - State", "Lstate",
                                     schema::column::Person_residentialAddress->state(), 1);
    ExportEduPointColumnString colAT(person, "Local Address - Postcode", "Lpostcode",
                                     schema::column::Person_residentialAddress->postcode());
    // The country is a classification, so its code is exported and not its name.
    ExportEduPointColumnClassification colAU(person, "Local Address - Country", "Lcountry",
                                             schema::column::Person_residentialAddress->country());
    // The mail address has the same six parts as the local address, but takes them from the postal
    // address field. There is no fallback: if a student has just a residential address, the local
    // cells are filled and these carry no address.
    ExportEduPointColumnString colAV(person, "Mail Address - Street Line 1", "MStreet1",
                                     schema::column::Person_postalAddress->street1());
    ExportEduPointColumnString colAW(person, "Mail Address - Street Line 2", "MStreet2",
                                     schema::column::Person_postalAddress->street2());
    ExportEduPointColumnString colAX(person, "Mail Address - Suburb", "Msuburb",
                                     schema::column::Person_postalAddress->suburb());
    ExportEduPointColumnChoice colAY(person, "Mail Address - State", "Mstate",
                                     schema::column::Person_postalAddress->state(), 1);
    ExportEduPointColumnString colAZ(person, "Mail Address - Postcode", "Mpostcode",
                                     schema::column::Person_postalAddress->postcode());
    ExportEduPointColumnClassification colBA(person, "Mail Address - Country", "Mcountry",
                                             schema::column::Person_postalAddress->country());
    // A long run of placeholders, from colBB to colDB. Each skips its cell on every row, and
    // together they put the next value, colDC, in the 107th column. Leaving out one of them would
    // move all the AVET values one column to the left.
    ExportEduPointColumnEmpty colBB(sheet, "International Address - Street Line 1", "OStreet1");
    ExportEduPointColumnEmpty colBC(sheet, "International Address - Street Line 2", "OStreet2");
    ExportEduPointColumnEmpty colBD(sheet, "International Address - Suburb", "Osuburb");
    ExportEduPointColumnEmpty colBE(sheet, "International Address - State", "Ostate");
    ExportEduPointColumnEmpty colBF(sheet, "International Address - Postcode", "Opostcode");
    ExportEduPointColumnEmpty colBG(sheet, "International Address - Country", "Ocountry");
    ExportEduPointColumnEmpty colBH(sheet, "Employer Address - Employer Name", "EmpName");
    ExportEduPointColumnEmpty colBI(sheet, "Employer Address - Street Line 1", "EmpStreet1");
    ExportEduPointColumnEmpty colBJ(sheet, "Employer Address - Street Line 2", "EmpStreet2");
    ExportEduPointColumnEmpty colBK(sheet, "Employer Address - Suburb", "EmpSuburb");
    ExportEduPointColumnEmpty colBL(sheet, "Employer Address - State", "EmpState");
    ExportEduPointColumnEmpty colBM(sheet, "Employer Address - Postcode", "EmpPostcode");
    ExportEduPointColumnEmpty colBN(sheet, "Employer Address - Country", "EmpCountry");
    ExportEduPointColumnEmpty colBO(sheet, "Next of Kin Address - Next of Kin Name", "NOKName");
    ExportEduPointColumnEmpty colBP(sheet, "Next of Kin Address - Street Line 1", "NOKStreet1");
    ExportEduPointColumnEmpty colBQ(sheet, "Next of Kin Address - Street Line 2", "NOKStreet2");
    ExportEduPointColumnEmpty colBR(sheet, "Next of Kin Address - Suburb", "NOKSuburb");
    ExportEduPointColumnEmpty colBS(sheet, "Next of Kin Address - State", "NOKState");
    ExportEduPointColumnEmpty colBT(sheet, "Next of Kin Address - Postcode", "NOKPostcode");
    ExportEduPointColumnEmpty colBU(sheet, "Next of Kin Address - Country", "NOKCountry");
    ExportEduPointColumnEmpty colBV(sheet, "Next of Kin Phone", "NOKPhone");
    ExportEduPointColumnEmpty colBW(sheet, "Year of Arrival in Australia", "YrArrival");
    ExportEduPointColumnEmpty colBX(sheet, "Tax File Number", "TFN");
    ExportEduPointColumnEmpty colBY(sheet, "CHESSN", "Chessn");
    ExportEduPointColumnEmpty colBZ(sheet, "Ordinary SLE Usage", "SLE");
    ExportEduPointColumnEmpty colCA(sheet, "FEE-HELP Loan Balance", "FeehelpBal");
    ExportEduPointColumnEmpty colCB(sheet, "Last Retrieved Date", "LastRetDate");
    ExportEduPointColumnEmpty colCC(sheet, "Citizen/Resident Indicator", "AustCitizenship");
    ExportEduPointColumnEmpty colCD(sheet, "PR Eligibility for HELP", "PREligibility");
    ExportEduPointColumnEmpty colCE(sheet, "Attended Year 12", "Year12");
    ExportEduPointColumnEmpty colCF(sheet, "Year 12 State", "Year12State");
    ExportEduPointColumnEmpty colCG(sheet, "Year 12 Year", "Year12Year");
    ExportEduPointColumnEmpty colCH(sheet, "Year 12 Student Number", "Year12Studentno");
    ExportEduPointColumnEmpty colCI(sheet, "Year 12 School Name", "Year12School");
    ExportEduPointColumnEmpty colCJ(sheet, "Year Left School", "YearLeftSchool");
    ExportEduPointColumnEmpty colCK(sheet, "Attended Previous HEP", "PrevHep");
    ExportEduPointColumnEmpty colCL(sheet, "Last HEP Name", "HepName");
    ExportEduPointColumnEmpty colCM(sheet, "Last HEP Student Number", "HepStudentno");
    ExportEduPointColumnEmpty colCN(sheet, "Year Last Enrolled at Last HEP", "HepYear");
    ExportEduPointColumnEmpty colCO(sheet, "Tertiary Entrance Score", "TEScore");
    ExportEduPointColumnEmpty colCP(sheet, "Disability Indicator", "Disability");
    ExportEduPointColumnEmpty colCQ(sheet, "Hearing Disability", "DisHear");
    ExportEduPointColumnEmpty colCR(sheet, "Learning Disability", "DisLearn");
    ExportEduPointColumnEmpty colCS(sheet, "Mobility Disability", "DisMobil");
    ExportEduPointColumnEmpty colCT(sheet, "Visual Disability", "DisVisual");
    ExportEduPointColumnEmpty colCU(sheet, "Medical Disability", "DisMed");
    ExportEduPointColumnEmpty colCV(sheet, "Other Disability", "DisOther");
    ExportEduPointColumnEmpty colCW(sheet, "Require Advice", "DisReqAdv");
    ExportEduPointColumnEmpty colCX(sheet, "Parent 1 Highest Education", "Parent1HighestEdu");
    ExportEduPointColumnEmpty colCY(sheet, "Parent 2 Highest Education", "Parent1HighestEdu");
    ExportEduPointColumnEmpty colCZ(sheet, "Labour Fource Status", "LabourForceStatus");
    ExportEduPointColumnEmpty colDA(sheet, "AVET_ClientID", "AVET_ClientID");
    ExportEduPointColumnEmpty colDB(sheet, "AVET_NameEncrypt", "AVET_NameEncrypt");
    ExportEduPointColumnClassification colDC(avetmiss, "AVET_HighSchoolLvlComp", "AVET_HighSchoolLvlComp",
                                             schema::column::StudentAvetmiss_highestSchoolLevel);
    // The year is kept as text in the schema, so it goes out as a string cell and not as a number.
    ExportEduPointColumnString colDD(avetmiss, "AVET_YrHighSchLvlCom", "AVET_YrHighSchLvlCom",
                                     schema::column::StudentAvetmiss_yearOfHighestSchoolLevel);
    // Asks colK for form 1. Because that is not 0, it replaces colK's own form 2 when the alias
    // calls it, and the identifier of the gender is written where colK shows the title.
    ExportEduPointColumnAlias colDE(query, "AVET_StudentSex", "AVET_StudentSex", colK, 1);
    // The aliases from here to colDS repeat values written earlier in the same row. Each calls its
    // target's write again, so both cells follow the same rules for missing values.
    ExportEduPointColumnAlias colDF(query, "AVET_PCode", "AVET_PCode", colAT);
    // The parent is the query although the target reads through the AVETMISS details. An alias
    // uses its parent just to find the sheet; the value comes entirely from the target.
    ExportEduPointColumnAlias colDG(query, "AVET_LanguageID", "AVET_LanguageID", colW);
    ExportEduPointColumnAlias colDH(query, "AVET_CountryBirthID", "AVET_CountryBirthID", colX);
    ExportEduPointColumnAlias colDI(query, "AVET_ClientTitle", "AVET_ClientTitle", colD);
    ExportEduPointColumnAlias colDJ(query, "AVET_ClientFirstName", "AVET_ClientFirstName", colF);
    ExportEduPointColumnAlias colDK(query, "AVET_ClientLastName", "AVET_ClientLastName", colE);
    ExportEduPointColumnAlias colDL(query, "AVET_AddFirstLine", "AVET_AddFirstLine", colAP);
    ExportEduPointColumnAlias colDM(query, "AVET_AddSecondLine", "AVET_AddSecondLine", colAQ);
    ExportEduPointColumnAlias colDN(query, "AVET_AddSubTownLoc", "AVET_AddSubTownLoc", colAR);
    ExportEduPointColumnAlias colDO(query, "AVET_State", "AVET_State", colAS);
    // Home, work and mobile numbers again, followed by the email address, taken from colL, colM,
    // colN and colP.
    ExportEduPointColumnAlias colDP(query, "AVET_HomeNum", "AVET_HomeNum", colL);
    ExportEduPointColumnAlias colDQ(query, "AVET_WorkNum", "AVET_WorkNum", colM);
    ExportEduPointColumnAlias colDR(query, "AVET_MobileNum", "AVET_MobileNum", colN);
    ExportEduPointColumnAlias colDS(query, "AVET_EmailAdd", "AVET_EmailAdd", colP);
    // This is a classification, so its code is written as it stands, without the "Y" or "N"
    // conversion of the yes/no columns.
    ExportEduPointColumnClassification colDT(avetmiss, "AVET_AtSchool", "AVET_AtSchool",
                                             schema::column::StudentAvetmiss_atSchool);
    ExportEduPointColumnClassification colDU(avetmiss, "AVET_ProfSpokenEng", "AVET_ProfSpokenEng",
                                             schema::column::StudentAvetmiss_proficiencyInEnglish);
    // The target writes a date cell, so this one is a date too, and a missing date of birth skips
    // both.
    ExportEduPointColumnAlias colDV(query, "AVET_DOB", "AVET_DOB", colJ);
    // Writes the flag's code and, if that is exactly "Y", selects the student's disabilities. The
    // parent is the AVETMISS record, not the student, because the children are matched by the
    // identity of that record.
    ExportEduPointColumnCodeFlag colDW(
        avetmiss, "AVET_DisabilityFlag", "AVET_DisabilityFlag", schema::column::StudentAvetmiss_hasDisability,
        schema::column::StudentDisability_studentAvetmiss, schema::column::StudentDisability_disability);
    // These five columns share the child rows held by colDW and must stay to its right, since
    // colDW starts the query for the current row. With three disabilities, the first three cells
    // are filled and the last two skipped; a sixth disability would have no cell and is left out.
    ExportEduPointColumnCodeItem colDX(avetmiss, "AVET_Disability01", "AVET_Disability01", colDW);
    ExportEduPointColumnCodeItem colDY(avetmiss, "AVET_Disability02", "AVET_Disability02", colDW);
    ExportEduPointColumnCodeItem colDZ(avetmiss, "AVET_Disability03", "AVET_Disability03", colDW);
    ExportEduPointColumnCodeItem colEA(avetmiss, "AVET_Disability04", "AVET_Disability04", colDW);
    ExportEduPointColumnCodeItem colEB(avetmiss, "AVET_Disability05", "AVET_Disability05", colDW);
    // Has its own child query, so reading prior education does not disturb the disabilities read
    // through colDW. The pattern is the same: a code other than "Y" selects no child rows.
    ExportEduPointColumnCodeFlag colEC(avetmiss, "AVET_PriorEdAchieveFlag", "AVET_PriorEdAchieveFlag",
                                       schema::column::StudentAvetmiss_hasPriorEducation,
                                       schema::column::StudentPriorEducation_studentAvetmiss,
                                       schema::column::StudentPriorEducation_priorEducation);
    // As with the disabilities, each column takes the next child row of its flag column, so values
    // are handed out in column order. No sort order is set on the child query here, so a place in
    // the row carries no ranking.
    ExportEduPointColumnCodeItem colED(avetmiss, "AVET_PriEducation01", "AVET_PriEducation01", colEC);
    ExportEduPointColumnCodeItem colEE(avetmiss, "AVET_PriEducation02", "AVET_PriEducation02", colEC);
    ExportEduPointColumnCodeItem colEF(avetmiss, "AVET_PriEducation04", "AVET_PriEducation04", colEC);
    ExportEduPointColumnCodeItem colEG(avetmiss, "AVET_PriEducation03", "AVET_PriEducation03", colEC);
    ExportEduPointColumnCodeItem colEH(avetmiss, "AVET_PriEducation05", "AVET_PriEducation05", colEC);
    // Third appearance of the home language, after colW and colDG; all three cells come from the
    // same classification.
    ExportEduPointColumnAlias colEI(query, "AVET_MainHomeLanguage", "AVET_MainHomeLanguage", colW);
    // The employment code is exported here, while the earlier column for labour force status,
    // colCZ, stays empty.
    ExportEduPointColumnClassification colEJ(avetmiss, "AVET_LabourForceStatusID", "AVET_LabourForceStatusID",
                                             schema::column::StudentAvetmiss_employmentStatus);
    // Likewise, the indigenous status is filled in here and not in colAM. This is column EK, the
    // 141st and last of the sheet.
    ExportEduPointColumnClassification colEK(avetmiss, "AVET_IndegStatusID", "AVET_IndegStatusID",
                                             schema::column::StudentAvetmiss_indigenousStatus);
    sheet.write(book, query.query, com::String("5. Student"), progress);
}

// The person and the AVETMISS details of the student sheet are read through its two hidden columns.

void writeEnrolmentSheet(excel::ExcelWriter& book, com::Progress* progress)
{
    // Follows the same pattern as the student sheet, with more hidden references: student, course,
    // delivery location and funding are all reached from the enrolment record.
    ExportEduPointSheet sheet;
    ExportEduPointColumnQuery query(sheet, schema::table::Enrolment);
    // Exports the record's own identity as a number. The module enrolment sheet writes the
    // identity of its enrolment under the same heading, so rows of the two sheets can be matched
    // by it.
    ExportEduPointColumnIdentity colB(query, "Enrolment ID", "EnrolmentID");
    // Hidden, so it may stand between two visible columns without moving them. It has to come
    // before colC, which takes its container while being constructed.
    ExportEduPointColumnRefer student(query, schema::column::Enrolment_student);
    ExportEduPointColumnString colC(student, "Student Number", "Student", schema::column::Student_identifier);
    ExportEduPointColumnRefer course(query, schema::column::Enrolment_course);
    ExportEduPointColumnString colD(course, "Course", "Course", schema::column::Course_identifier);
    // The campus is the enrolment's default delivery location. The module enrolment sheet uses the
    // location of each module enrolment instead, so the two can differ for one student.
    ExportEduPointColumnRefer defaultDeliveryLocation(query, schema::column::Enrolment_defaultDeliveryLocation);
    ExportEduPointColumnString colE(defaultDeliveryLocation, "Campus", "Campus",
                                    schema::column::DeliveryLocation_identifier);
    // The start date is the commencement date; the date on which the enrolment was made has its
    // own column, colH. Any of the three that is missing skips its cell.
    ExportEduPointColumnDate colF(query, "Start Date", "StartDate", schema::column::Enrolment_commencementDate);
    ExportEduPointColumnDate colG(query, "End Date", "EndDate", schema::column::Enrolment_completionDate);
    ExportEduPointColumnDate colH(query, "Enrolment Process Date", "EnrolDate",
                                  schema::column::Enrolment_enrolmentDate);
    ExportEduPointColumnEmpty colI(sheet, "Duration", "Duration");
    ExportEduPointColumnEmpty colJ(sheet, "Study Period", "StudyPeriod");
    // Both headings are null, so the status takes no cell of its own here. It is read once as a
    // shared source: colK and colL test its item, and colN writes its title.
    ExportEduPointColumnChoice status(query, nullptr, nullptr, schema::column::Enrolment_status, 2);
    // The statuses that count as started, including those that have already ended. A status
    // outside this list gives false, and an enrolment without any status skips the cell.
    const framework::ModelOfChoiceItem* const colKItems[] = {
        schema::item::EnrolmentStatus_training, schema::item::EnrolmentStatus_suspended,
        schema::item::EnrolmentStatus_completedSuccessfully, schema::item::EnrolmentStatus_completedUnsuccessfully,
        schema::item::EnrolmentStatus_cancelled};
    // The last argument must equal the length of the array: too large a number reads past its end,
    // too small a number ignores items. The array is a local of this function because it has to
    // exist until the sheet has been written.
    ExportEduPointColumnChoiceIn colK(query, "Started", "Started", status, colKItems, 5);
    // All three items are also in the list for colK, so a finished enrolment is also a started
    // one. A suspended enrolment gives true for Started and false for Finished; a cancelled one
    // gives true for both. Keep the lists in step when a status is added.
    const framework::ModelOfChoiceItem* const colLItems[] = {schema::item::EnrolmentStatus_completedSuccessfully,
                                                             schema::item::EnrolmentStatus_completedUnsuccessfully,
                                                             schema::item::EnrolmentStatus_cancelled};
    ExportEduPointColumnChoiceIn colL(query, "Finished", "Finished", status, colLItems, 3);
    ExportEduPointColumnEmpty colM(sheet, "Currency", "Currency");
    // Writes the title of the hidden status column. That works because an alias calls its target's
    // write directly, and the hidden flag is tested just by the sheet's own loops.
    ExportEduPointColumnAlias colN(query, "Enrolment Status", "EnrolStatus", status, 2);
    ExportEduPointColumnEmpty colO(sheet, "Enrolment Category", "EnrolCategory");
    ExportEduPointColumnEmpty colP(sheet, "FTE", "FTE");
    ExportEduPointColumnEmpty colQ(sheet, "Agent", "Agent");
    ExportEduPointColumnEmpty colR(sheet, "Agent Commission Type", "AgentCommType");
    ExportEduPointColumnEmpty colS(sheet, "Agent Commission Rate", "AgentCommRate");
    ExportEduPointColumnEmpty colT(sheet, "Agent GST Type", "AgentGSTType");
    ExportEduPointColumnEmpty colU(sheet, "Invoice Agent?", "InvoiceAgent");
    ExportEduPointColumnEmpty colV(sheet, "Result Issued", "ResultIssued");
    ExportEduPointColumnEmpty colW(sheet, "Year", "Year");
    ExportEduPointColumnEmpty colX(sheet, "Term", "Term");
    ExportEduPointColumnEmpty colY(sheet, "Enrolment Outcome", "enroloutcome");
    ExportEduPointColumnEmpty colZ(sheet, "Comment", "Comment");
    ExportEduPointColumnEmpty colAA(sheet, "Visa Type", "VisaType");
    ExportEduPointColumnEmpty colAB(sheet, "Visa Number", "VisaNo");
    ExportEduPointColumnEmpty colAC(sheet, "Visa Expiry Date", "VisaExDate");
    ExportEduPointColumnEmpty colAD(sheet, "Health Care Provider", "HCProvider");
    ExportEduPointColumnEmpty colAE(sheet, "Health Care Fee", "HCFee");
    ExportEduPointColumnEmpty colAF(sheet, "Health Care Fee Amount", "HCFeeAmount");
    ExportEduPointColumnEmpty colAG(sheet, "Health Care Fee Amount Provider", "HCFeeAmntProvider");
    ExportEduPointColumnEmpty colAH(sheet, "Health Care Expiry Date", "HCExDate");
    ExportEduPointColumnEmpty colAI(sheet, "Health Care Number", "HCNo");
    ExportEduPointColumnEmpty colAJ(sheet, "Session Group", "SessionGroup");
    ExportEduPointColumnEmpty colAK(sheet, "Course Offering Specification", "FK_COSpecName");
    ExportEduPointColumnEmpty colAL(sheet, "Confirmed or Waitlisted", "CoSpecStatus");
    // Declared next to the columns that need it. Being hidden, it leaves colAM directly after
    // colAL.
    ExportEduPointColumnRefer defaultFunding(query, schema::column::Enrolment_defaultFunding);
    // Second link of a chain: from the enrolment to its default funding, and from there to the
    // funding type. Its parent is the funding column, so it has to be declared after that one.
    ExportEduPointColumnRefer type(defaultFunding, schema::column::Funding_type);
    ExportEduPointColumnYesNo colAM(query, "Vet in Schools Flag", "AVET_VETinSchools",
                                    schema::column::Enrolment_vetInSchools);
    ExportEduPointColumnString colAN(defaultFunding, "AVET_AppClientID", "AVET_AppClientID",
                                     schema::column::Funding_apprenticeshipStudent);
    ExportEduPointColumnString colAO(defaultFunding, "AVET_AppContractID", "AVET_AppContractID",
                                     schema::column::Funding_apprenticeshipContract);
    // Two booking numbers stand side by side here and come from different records: this one
    // belongs to the funding itself, the next one to the funding type and so may be shared by many
    // enrolments.
    ExportEduPointColumnString colAP(defaultFunding, "AVET_ATTPBookingID", "AVET_ATTPBookingID",
                                     schema::column::Funding_bookingId);
    ExportEduPointColumnString colAQ(type, "AVET_BookingID", "AVET_BookingID", schema::column::FundingType_bookingId);
    ExportEduPointColumnEmpty colAR(sheet, "AVET_ClaimStatus", "AVET_ClaimStatus");
    // The concession is the default set on the enrolment. Each module enrolment has a concession
    // type of its own, exported on its own sheet.
    ExportEduPointColumnClassification colAS(query, "AVET_ConcessionType", "AVET_ConcessionType",
                                             schema::column::Enrolment_defaultConcessionType);
    ExportEduPointColumnClassification colAT(query, "AVET_EligibilityExemptionIndicator",
                                             "AVET_EligibilityExemptionIndicator",
                                             schema::column::Enrolment_eligibilityExemption);
    ExportEduPointColumnEmpty colAU(sheet, "AVET_Enrolment", "AVET_Enrolment");
    // Back to the funding record for the industry code, while the intake number after it comes
    // from the funding type.
    ExportEduPointColumnClassification colAV(defaultFunding, "AVET_IndustryCode_ANZSIC", "AVET_IndustryCode_ANZSIC",
                                             schema::column::Funding_industryCode);
    ExportEduPointColumnString colAW(type, "AVET_IntakeNumber", "AVET_IntakeNumber",
                                     schema::column::FundingType_intakeNumber);
    ExportEduPointColumnClassification colAX(query, "AVET_StudyReason", "AVET_StudyReason",
                                             schema::column::Enrolment_studyReason);
    ExportEduPointColumnEmpty colAY(sheet, "AVET_TrainLocationID", "AVET_TrainLocationID");
    ExportEduPointColumnEmpty colAZ(sheet, "AVET_TrainStatus", "AVET_TrainStatus");
    // Closes the layout at column BA, the fifty-third. An enrolment with no recorded answer gets a
    // skipped cell and not "N".
    ExportEduPointColumnYesNo colBA(query, "AVET_VetFeeHelp_IncomeContingentLoanIndicator",
                                    "AVET_VetFeeHelp_IncomeContingentLoanIndicator",
                                    schema::column::Enrolment_vetFeeHelp);
    sheet.write(book, query.query, com::String("6. Enrolment"), progress);
}

void writeCourseSheet(excel::ExcelWriter& book, com::Progress* progress)
{
    // The shortest layout: every value is read straight from the course record, so there are no
    // hidden references and no placeholders.
    ExportEduPointSheet sheet;
    ExportEduPointColumnQuery query(sheet, schema::table::Course);
    ExportEduPointColumnString colB(query, "Code", "Code", schema::column::Course_identifier);
    ExportEduPointColumnString colC(query, "Name", "Name", schema::column::Course_name);
    // The table passed here must be the one the query reads, since the archived value is looked up
    // in the query's row. Courses that are archived are written with false, not left out.
    ExportEduPointColumnArchived colD(query, "Active", "Active", schema::table::Course);
    // This and the next three columns write classification codes; the names of the entries do not
    // appear on the sheet.
    ExportEduPointColumnClassification colE(query, "Recognition", "Recognition", schema::column::Course_recognition);
    ExportEduPointColumnClassification colF(query, "Level of Education", "LevelOfEducation",
                                            schema::column::Course_levelOfEducation);
    ExportEduPointColumnClassification colG(query, "Field of Education", "FieldOfEducation",
                                            schema::column::Course_fieldOfEducation);
    ExportEduPointColumnClassification colH(query, "ANZSCO", "ANZSCO", schema::column::Course_anzsco);
    // The course's own flag, independent of the flag that each module carries on the module sheet.
    ExportEduPointColumnYesNo colI(query, "VET Flag", "VETFLag", schema::column::Course_isVet);
    ExportEduPointColumnNumber colJ(query, "Nominal Hours", "NominalHours", schema::column::Course_nominalHours);
    // Sheet names begin with a number or a letter that is part of the name, here "A.". Change them
    // with care, because the import looks sheets up by name.
    sheet.write(book, query.query, com::String("A. Course"), progress);
}

void writeModuleEnrolmentSheet(excel::ExcelWriter& book, com::Progress* progress)
{
    ExportEduPointSheet sheet;
    // One row is written per module enrolment, so an enrolment with four modules appears in four
    // rows that repeat the same enrolment, student and course.
    ExportEduPointColumnQuery query(sheet, schema::table::ModuleEnrolment);
    // Must come before colB, which reads the identity of the enrolment and not that of the module
    // enrolment.
    ExportEduPointColumnRefer enrolment(query, schema::column::ModuleEnrolment_enrolment);
    ExportEduPointColumnIdentity colB(enrolment, "Enrolment ID", "EnrolmentID");
    // Student and course are not read from the module enrolment itself but through its enrolment,
    // which makes these references two steps long.
    ExportEduPointColumnRefer student(enrolment, schema::column::Enrolment_student);
    ExportEduPointColumnString colC(student, "Student Number", "Student", schema::column::Student_identifier);
    ExportEduPointColumnRefer course(enrolment, schema::column::Enrolment_course);
    ExportEduPointColumnString colD(course, "Course", "Course", schema::column::Course_identifier);
    ExportEduPointColumnRefer module(query, schema::column::ModuleEnrolment_module);
    ExportEduPointColumnString colE(module, "Module", "Module", schema::column::Module_identifier);
    // The location recorded for this module enrolment. The default location of the enrolment is
    // not used as a substitute when it is missing.
    ExportEduPointColumnRefer deliveryLocation(query, schema::column::ModuleEnrolment_deliveryLocation);
    ExportEduPointColumnString colF(deliveryLocation, "Campus", "Campus", schema::column::DeliveryLocation_identifier);
    // Also taken from the module enrolment itself, so modules of one enrolment can show different
    // funding. The funding type is again reached through the funding column.
    ExportEduPointColumnRefer funding(query, schema::column::ModuleEnrolment_funding);
    ExportEduPointColumnRefer type(funding, schema::column::Funding_type);
    ExportEduPointColumnString colG(funding, "AVET_AppClientID", "AVET_AppClientID",
                                    schema::column::Funding_apprenticeshipStudent);
    ExportEduPointColumnString colH(funding, "AVET_AppContractID", "AVET_AppContractID",
                                    schema::column::Funding_apprenticeshipContract);
    ExportEduPointColumnString colI(funding, "AVET_ATTPBookingID", "AVET_ATTPBookingID",
                                    schema::column::Funding_bookingId);
    // Read through the funding type, whereas the booking number in the column before it belongs to
    // the funding.
    ExportEduPointColumnString colJ(type, "AVET_BookingID", "AVET_BookingID", schema::column::FundingType_bookingId);
    ExportEduPointColumnClassification colK(funding, "AVET_IndustryCode_ANZSIC", "AVET_IndustryCode_ANZSIC",
                                            schema::column::Funding_industryCode);
    ExportEduPointColumnString colL(type, "AVET_IntakeNumber", "AVET_IntakeNumber",
                                    schema::column::FundingType_intakeNumber);
    ExportEduPointColumnClassification colM(query, "Concession Type", "ConcessionType",
                                            schema::column::ModuleEnrolment_concessionType);
    // The delivery mode is not stored on the module enrolment. It is a classification of the
    // delivery method, so all module enrolments with the same method export the same code.
    ExportEduPointColumnRefer deliveryMethod(query, schema::column::ModuleEnrolment_deliveryMethod);
    ExportEduPointColumnClassification colN(deliveryMethod, "Delivery Mode", "DeliveryMode",
                                            schema::column::DeliveryMethod_avetmiss7);
    ExportEduPointColumnNumber colO(query, "Scheduled Hours", "ScheduledHours",
                                    schema::column::ModuleEnrolment_scheduledHours);
    // Proposed and actual dates are exported independently. A module that has not started keeps
    // its proposed dates, while the cells of missing actual dates are skipped and not filled from
    // the proposed ones.
    ExportEduPointColumnDate colP(query, "Proposed Start Date", "ProposedStartDate",
                                  schema::column::ModuleEnrolment_proposedStartDate);
    ExportEduPointColumnDate colQ(query, "Proposed End Date", "ProposedEndDate",
                                  schema::column::ModuleEnrolment_proposedEndDate);
    ExportEduPointColumnDate colR(query, "Actual Start Date", "ActualStartDate",
                                  schema::column::ModuleEnrolment_actualStartDate);
    ExportEduPointColumnDate colS(query, "Actual End Date", "ActualEndDate",
                                  schema::column::ModuleEnrolment_actualEndDate);
    // One mark feeds two columns: its own code as text, and the national outcome that the mark is
    // mapped to as a classification code. Changing the mapping on a mark changes the national
    // outcome of every row that uses it.
    ExportEduPointColumnRefer mark(query, schema::column::ModuleEnrolment_mark);
    ExportEduPointColumnString colT(mark, "Outcome", "Outcome", schema::column::Mark_code);
    ExportEduPointColumnClassification colU(mark, "Outcome (National)", "OutcomeNational",
                                            schema::column::Mark_outcome);
    // Missing hours skip the cell, so a recorded 0 stays distinct from hours that were not
    // entered.
    ExportEduPointColumnNumber colV(query, "Attended Hours", "AttendedHours",
                                    schema::column::ModuleEnrolment_attendedHours);
    // This is the last sheet of the workbook. Saving happens after it returns, so a failure while
    // writing it leaves the whole workbook unsaved, including the four sheets already written.
    sheet.write(book, query.query, com::String("B. Module Enrolment"), progress);
}

}  // namespace edupoint
