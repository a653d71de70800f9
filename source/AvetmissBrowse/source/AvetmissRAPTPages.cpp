/*
 * Shows RAPT students and RAPT enrolments, each as a record page, a list and a list for a changed
 * field. Each kind has one numbered table of fields: the record pages take their headings from it
 * by number, and the lists take their columns from it. An enrolment list can also be narrowed to
 * one student, through a preset filter row, or to one funding contract, which the page holds
 * itself in _funding. That contract is set after construction, shown by writeLeadingLines, tested
 * by passesOwnFilter and released in dealloc.
 */
#include "AvetmissBrowse/AvetmissRAPTPages.h"

namespace {

namespace when = avetmissconditions;
using R = AvetmissRAPTStudent;
using E = AvetmissRAPTEnrolment;

const AvetmissTitles RAPTStudentTitles = {"RAPT Student", "Added RAPT Student", "Changed RAPT Student",
                                          "Deleted RAPT Student"};
const AvetmissTitles RAPTStudentsTitles = {"RAPT Students", "Added RAPT Students", "Changed RAPT Students",
                                           "Deleted RAPT Students"};
const AvetmissTitles RAPTEnrolmentTitles = {"RAPT Enrolment", "Added RAPT Enrolment", "Changed RAPT Enrolment",
                                            "Deleted RAPT Enrolment"};
const AvetmissTitles RAPTEnrolmentsTitles = {"RAPT Enrolments", "Added RAPT Enrolments", "Changed RAPT Enrolments",
                                             "Deleted RAPT Enrolments"};

const std::vector<AvetmissRelatedList>& raptStudentRelated()
{
    // The target is text that the compiler does not check. It ends in forStudent, whereas the C++
    // factory is createForStudent, so a search for one does not find the other.
    static const std::vector<AvetmissRelatedList> related = {
        {"View RAPT Enrolments", "AvetmissViewRAPTEnrolmentsPage.forStudent"},
    };
    return related;
}

// The RAPT student's fields by number; the list's fixed ones are the first five.
const std::vector<AvetmissColumn<R>>& raptStudentFields()
{
    namespace c = avetmisscolumns;
    // Entry index, field number and column position all agree here, from 0 to 30, because the
    // table is used whole and in order. AvetmissViewRAPTStudentPage::writeRows indexes it by the
    // same numbers, so inserting a field in the middle shifts the later labels there. The columns
    // that are fixed in the list have tick labels too, because the changed list fixes only the
    // identifier.
    static const std::vector<AvetmissColumn<R>> fields = {
        c::identifier<R>("Identifier", 0, " Show Identifier"),
        c::text<R, &R::surname>("Surname", 1, " Show Surname"),
        c::text<R, &R::givenNames>("Given Names", 2, " Show Given Names"),
        c::date<R, &R::dateOfBirth>("Date of Birth", 3, " Show Date of Birth"),
        c::text<R, &R::gender>("Gender", 4, " Show Gender"),
        c::text<R, &R::email>("Email", 5, " Show Email"),
        c::text<R, &R::residentialLine1>("Residential Line 1", 6, " Show Residential Line 1"),
        c::text<R, &R::residentialLine2>("Residential Line 2", 7, " Show Residential Line 2"),
        c::text<R, &R::residentialSuburb>("Residential Suburb", 8, " Show Residential Suburb"),
        c::state<R, &R::residentialState>("Residential State", 9, " Show Residential State"),
        c::text<R, &R::residentialPostcode>("Residential Postcode", 10, " Show Residential Postcode"),
        c::text<R, &R::postalLine1>("Postal Line 1", 11, " Show Postal Line 1"),
        c::text<R, &R::postalLine2>("Postal Line 2", 12, " Show Postal Line 2"),
        c::text<R, &R::postalSuburb>("Postal Suburb", 13, " Show Postal Suburb"),
        c::state<R, &R::postalState>("Postal State", 14, " Show Postal State"),
        c::text<R, &R::postalPostcode>("Postal Postcode", 15, " Show Postal Postcode"),
        c::text<R, &R::homePhone>("Home Phone", 16, " Show Home Phone"),
        c::text<R, &R::workPhone>("Work Phone", 17, " Show Work Phone"),
        c::text<R, &R::mobile>("Mobile", 18, " Show Mobile"),
        c::text<R, &R::country>("Country", 19, " Show Country"),
        c::text<R, &R::languageIsEnglish>("Language Is English", 20, " Show Language Is English"),
        c::text<R, &R::language>("Language", 21, " Show Language"),
        c::text<R, &R::proficiencyInSpokenEnglish>("Proficiency In Spoken English", 22,
                                                   " Show Proficiency In Spoken English"),
        c::text<R, &R::indigenousStatus>("Indigenous Status", 23, " Show Indigenous Status"),
        c::text<R, &R::disability>("Disability", 24, " Show Disability"),
        c::text<R, &R::highestSchoolLevel>("Highest School Level Completed", 25,
                                           " Show Highest School Level Completed"),
        c::text<R, &R::yearHighestSchoolLevel>("Year Highest School Level Completed", 26,
                                               " Show Year Highest School Level Completed"),
        c::text<R, &R::atSchool>("At School", 27, " Show At School"),
        c::text<R, &R::priorEducation>("Prior Education", 28, " Show Prior Education"),
        c::text<R, &R::employmentStatus>("Employment Status", 29, " Show Employment Status"),
        c::text<R, &R::studyReason>("Study Reason", 30, " Show Study Reason"),
    };
    return fields;
}

const AvetmissColumns<R>& raptStudentColumns(int fixed)
{
    // Both sets are built on the first call, whatever the value of fixed, and this one must stay
    // first because the next copies it. Both counts are 5, which fixes identifier, surname, given
    // names, date of birth and gender.
    static const AvetmissColumns<R> list = {raptStudentFields(),
                                            5,
                                            5,
                                            {{0, "Row Number", &R::compareBySequence},
                                             {1, "Identifier", &R::compareByIdentifier},
                                             {2, "Name", &R::compareByName}},
                                            2,
                                            raptStudentRelated()};
    static const AvetmissColumns<R> changed = [] {
        // Works on a copy, so lowering the counts to 1 leaves the list's own set at 5. Only the
        // identifier stays fixed; surname to gender then join the ticks.
        AvetmissColumns<R> made = list;
        made.fixedColumns = made.keyColumns = 1;
        return made;
    }();
    // Any value other than 5 gives the changed set; the number picks a set and is not itself used
    // as a count. The page constructors below pass 5 and 1.
    return fixed == 5 ? list : changed;
}

// The RAPT enrolment's fields by number; those from 22 on are Release 8.0's.
const std::vector<AvetmissColumn<E>>& raptEnrolmentFields()
{
    namespace c = avetmisscolumns;
    // As in the student table, index and field number must agree. Field 13, the student, is the
    // one entry without a tick label, so both column sets place it among the fixed columns. Each
    // number is paired with its own Null member, such as unitHours with unitHoursNull, and the
    // pair must be kept together.
    static const std::vector<AvetmissColumn<E>> fields = {
        c::text<E, &E::contractedProgramOfStudy>("Contracted Program Of Study", 0, " Show Contracted Program Of Study"),
        c::text<E, &E::intake>("Intake", 1, " Show Intake"),
        c::text<E, &E::unitCode>("Unit Code", 2, " Show Unit Code"),
        c::text<E, &E::unitName>("Unit Name", 3, " Show Unit Name"),
        c::number<E, &E::unitHours, &E::unitHoursNull>("Unit Hours", 4, " Show Unit Hours"),
        c::codeWithoutZeros<E, &E::deliveryStrategy>("Delivery Strategy", 5, " Show Delivery Strategy"),
        c::text<E, &E::concessionType>("Concession Type", 6, " Show Concession Type"),
        c::text<E, &E::outcome>("Outcome", 7, " Show Outcome"),
        c::date<E, &E::startDate>("Start Date", 8, " Show Start Date"),
        c::date<E, &E::endDate>("End Date", 9, " Show End Date"),
        c::text<E, &E::locationSuburb>("Location Suburb", 10, " Show Location Suburb"),
        c::text<E, &E::locationPostcode>("Location Postcode", 11, " Show Location Postcode"),
        c::text<E, &E::trsNumber>("TRS Number", 12, " Show TRS Number"),
        c::reference<E, &E::student>("Student", 13),
        c::text<E, &E::surname>("Surname", 14, " Show Surname"),
        c::text<E, &E::givenNames>("Given Names", 15, " Show Given Names"),
        c::date<E, &E::dateOfBirth>("Date Of Birth", 16, " Show Date Of Birth"),
        c::text<E, &E::qualificationIssued>("Qualification Issued", 17, " Show Qualification Issued"),
        c::number<E, &E::courseFee, &E::courseFeeNull>("Course Fee", 18, " Show Course Fee"),
        c::number<E, &E::resourceFee, &E::resourceFeeNull>("Resource Fee", 19, " Show Resource Fee"),
        c::number<E, &E::incomeContingentLoanLiability, &E::incomeContingentLoanLiabilityNull>(
            "Income Contingent Loan Liability", 20, " Show Income Contingent Loan Liability"),
        c::text<E, &E::uniqueStudentNumber>("Unique Student Number", 21, " Show Unique Student Number"),
        c::text<E, &E::deliveryModePredominant>("Delivery Mode Predominant", 22, " Show Delivery Mode Predominant",
                                                when::release80),
        c::text<E, &E::deliveryModeSupplementary1>("Delivery Mode Supplementary 1", 23,
                                                   " Show Delivery Mode Supplementary 1", when::release80),
        c::text<E, &E::deliveryModeSupplementary2>("Delivery Mode Supplementary 2", 24,
                                                   " Show Delivery Mode Supplementary 2", when::release80),
        c::date<E, &E::completionDate>("Completion Date", 25, " Show Completion Date", when::release80),
        c::text<E, &E::employerInvoiced>("Employer Invoiced", 26, " Show Employer Invoiced", when::release80),
        c::text<E, &E::fundingRemoved>("Funding Removed", 27, " Show Funding Removed", when::release80),
        c::text<E, &E::surveyContactStatus>("Survey Contact Status", 28, " Show Survey Contact Status",
                                            when::release80),
    };
    return fields;
}

std::vector<AvetmissSort<E>> raptEnrolmentSorts()
{
    // The sort shown as Identifier compares by student, and the numbers are the sorts' own: 2 is
    // Name here but Unit Code in the field table.
    return {{0, "Row Number", &E::compareBySequence},
            {1, "Identifier", &E::compareByStudent},
            {2, "Name", &E::compareByName}};
}

// The list: the program of study, intake, unit code, dates and student always, in field order
// with the ticked fields.
const AvetmissColumns<E>& raptEnrolmentColumns()
{
    static const AvetmissColumns<E> columns = [] {
        // Fields 0, 1, 2, 8, 9 and 13 take positions 0 to 5, hence 6 for both counts. The rest
        // follow in field order; from 14 on, position and field number are equal again.
        AvetmissColumns<E> made{
            avetmisscolumns::picked(raptEnrolmentFields(), {0,  1,  2,  8,  9,  13, 3,  4,  5,  6,  7,  10, 11, 12, 14,
                                                            15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}),
            6,
            6,
            raptEnrolmentSorts(),
            2,
            {}};
        // Positions, not field numbers, arranged to restore field order. Field 3 was moved to
        // position 6, so 6 follows 2. The start and end dates, fields 8 and 9 at positions 3 and
        // 4, come after position 10, which holds field 7. The student, field 13 at position 5,
        // comes just before 14. Each position must occur once, so a change to the picked numbers
        // above means working this list out again.
        made.listOrder = {0,  1,  2,  6,  7,  8,  9,  10, 3,  4,  11, 12, 13, 5, 14,
                          15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
        return made;
    }();
    return columns;
}

// The changed list: the comparison's key (program of study, intake, unit code and student), then
// every other field a tick.
const AvetmissColumns<E>& changedRAPTEnrolmentColumns()
{
    // The dates, fields 8 and 9, are not part of the key, so here they go back among the ticks and
    // both counts drop to 4. The student, field 13, moves up to position 3 to be inside that
    // count. Unlike the list's set, this one sets no listOrder.
    static const AvetmissColumns<E> columns{
        avetmisscolumns::picked(raptEnrolmentFields(), {0,  1,  2,  13, 3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14,
                                                        15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}),
        4,
        4,
        raptEnrolmentSorts(),
        2,
        {}};
    return columns;
}

const std::vector<AvetmissFilterKind<E>>& raptEnrolmentFilters()
{
    // A single filter, so its row number is 0, the one createForStudent presets. The funding
    // contract is not a filter row; passesOwnFilter handles it.
    static const std::vector<AvetmissFilterKind<E>> filters = {
        avetmissfilters::row<E, AvetmissRAPTStudent, &E::student>("Student: ")};
    return filters;
}

}  // namespace

// ---- RAPT students -----------------------------------------------------------------------------

AvetmissViewRAPTStudentPage::AvetmissViewRAPTStudentPage(AvetmissRAPTStudent* record, int mark)
    : AvetmissKindPage(RAPTStudentTitles, record, mark, raptStudentRelated())
{}

AvetmissViewRAPTStudentPage* AvetmissViewRAPTStudentPage::create(AvetmissRAPTStudent* record, int mark)
{
    checkRecord(record);
    return com::autorelease(new AvetmissViewRAPTStudentPage(record, mark));
}

void AvetmissViewRAPTStudentPage::writeRows()
{
    // Headings come from the table by number, so page and list cannot differ in wording. The
    // number and the member in each call are matched only by hand.
    auto label = [](int field) { return raptStudentFields()[size_t(field)].heading; };
    identifierRow(label(0));
    textRow(label(1), &R::surname);
    textRow(label(2), &R::givenNames);
    dateRow(label(3), &R::dateOfBirth);
    // In the lists gender is a plain text column; here the code goes out with its title member, so
    // the two members must belong to the same field.
    codeRow(label(4), &R::gender, &R::genderTitle);
    textRow(label(5), &R::email);
    textRow(label(6), &R::residentialLine1);
    textRow(label(7), &R::residentialLine2);
    textRow(label(8), &R::residentialSuburb);
    stateRow(label(9), &R::residentialState);
    textRow(label(10), &R::residentialPostcode);
    textRow(label(11), &R::postalLine1);
    textRow(label(12), &R::postalLine2);
    textRow(label(13), &R::postalSuburb);
    stateRow(label(14), &R::postalState);
    textRow(label(15), &R::postalPostcode);
    textRow(label(16), &R::homePhone);
    textRow(label(17), &R::workPhone);
    textRow(label(18), &R::mobile);
    codeRow(label(19), &R::country, &R::countryTitle);
    textRow(label(20), &R::languageIsEnglish);
    codeRow(label(21), &R::language, &R::languageTitle);
    codeRow(label(22), &R::proficiencyInSpokenEnglish, &R::proficiencyInSpokenEnglishTitle);
    codeRow(label(23), &R::indigenousStatus, &R::indigenousStatusTitle);
    codeRow(label(24), &R::disability, &R::disabilityTitle);
    codeRow(label(25), &R::highestSchoolLevel, &R::highestSchoolLevelTitle);
    textRow(label(26), &R::yearHighestSchoolLevel);
    textRow(label(27), &R::atSchool);
    codeRow(label(28), &R::priorEducation, &R::priorEducationTitle);
    codeRow(label(29), &R::employmentStatus, &R::employmentStatusTitle);
    codeRow(label(30), &R::studyReason, &R::studyReasonTitle);
}

AvetmissViewRAPTStudentsPage::AvetmissViewRAPTStudentsPage(AvetmissCollection* collection, int mark)
    : AvetmissRecordListPage(RAPTStudentsTitles, raptStudentColumns(5), collection, mark, false)
{}

AvetmissViewRAPTStudentsPage* AvetmissViewRAPTStudentsPage::create(AvetmissCollection* collection, int mark)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissViewRAPTStudentsPage(collection, mark));
}

AvetmissChangedRAPTStudentsPage::AvetmissChangedRAPTStudentsPage(AvetmissCollection* collection, int field)
    : AvetmissChangedListPage(raptStudentColumns(1), collection, field)
{}

AvetmissChangedRAPTStudentsPage* AvetmissChangedRAPTStudentsPage::create(AvetmissCollection* collection, int field)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissChangedRAPTStudentsPage(collection, field));
}

// ---- RAPT enrolments ---------------------------------------------------------------------------

AvetmissViewRAPTEnrolmentPage::AvetmissViewRAPTEnrolmentPage(AvetmissRAPTEnrolment* record, int mark)
    : AvetmissKindPage(RAPTEnrolmentTitles, record, mark, {})
{}

AvetmissViewRAPTEnrolmentPage* AvetmissViewRAPTEnrolmentPage::create(AvetmissRAPTEnrolment* record, int mark)
{
    checkRecord(record);
    return com::autorelease(new AvetmissViewRAPTEnrolmentPage(record, mark));
}

void AvetmissViewRAPTEnrolmentPage::writeRows()
{
    // Indexes the enrolment table, so the numbers below are field numbers, not the positions used
    // in listOrder. Start Date is 8 here although it stands at position 3 in the list's columns.
    auto label = [](int field) { return raptEnrolmentFields()[size_t(field)].heading; };
    textRow(label(0), &E::contractedProgramOfStudy);
    textRow(label(1), &E::intake);
    textRow(label(2), &E::unitCode);
    textRow(label(3), &E::unitName);
    integerRow(label(4), &E::unitHours, &E::unitHoursNull);
    codeWithoutZerosRow(label(5), &E::deliveryStrategy, &E::deliveryStrategyTitle);
    codeRow(label(6), &E::concessionType, &E::concessionTypeTitle);
    codeRow(label(7), &E::outcome, &E::outcomeTitle);
    dateRow(label(8), &E::startDate);
    dateRow(label(9), &E::endDate);
    textRow(label(10), &E::locationSuburb);
    textRow(label(11), &E::locationPostcode);
    textRow(label(12), &E::trsNumber);
    referenceRow<AvetmissRAPTStudent>(label(13), &E::student);
    textRow(label(14), &E::surname);
    textRow(label(15), &E::givenNames);
    dateRow(label(16), &E::dateOfBirth);
    textRow(label(17), &E::qualificationIssued);
    integerRow(label(18), &E::courseFee, &E::courseFeeNull);
    integerRow(label(19), &E::resourceFee, &E::resourceFeeNull);
    integerRow(label(20), &E::incomeContingentLoanLiability, &E::incomeContingentLoanLiabilityNull);
    textRow(label(21), &E::uniqueStudentNumber);
    // One test covers fields 22 to 28. The table gives each of those seven the same condition for
    // the lists, so a change of release has to be made in both places.
    if (when::release80(*this)) {
        codeRow(label(22), &E::deliveryModePredominant, &E::deliveryModePredominantTitle);
        codeRow(label(23), &E::deliveryModeSupplementary1, &E::deliveryModeSupplementary1Title);
        codeRow(label(24), &E::deliveryModeSupplementary2, &E::deliveryModeSupplementary2Title);
        dateRow(label(25), &E::completionDate);
        textRow(label(26), &E::employerInvoiced);
        textRow(label(27), &E::fundingRemoved);
        codeRow(label(28), &E::surveyContactStatus, &E::surveyContactStatusTitle);
    }
}

AvetmissViewRAPTEnrolmentsPage::AvetmissViewRAPTEnrolmentsPage(AvetmissCollection* collection, int mark)
    : AvetmissFilterRowsListPage(RAPTEnrolmentsTitles, raptEnrolmentColumns(), raptEnrolmentFilters(), collection, mark)
{}

AvetmissViewRAPTEnrolmentsPage* AvetmissViewRAPTEnrolmentsPage::create(AvetmissCollection* collection, int mark)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissViewRAPTEnrolmentsPage(collection, mark));
}

AvetmissViewRAPTEnrolmentsPage* AvetmissViewRAPTEnrolmentsPage::createForStudent(AvetmissRAPTStudent* student, int mark)
{
    // Checked before student->collection() is called below. The preset goes to filter row 0 and
    // _funding stays empty, so passesOwnFilter lets every record through.
    avetmissCheckRecord(student);
    return presetRow(new AvetmissViewRAPTEnrolmentsPage(student->collection(), mark), 0, student);
}

// Opens the list for one funding contract. The contract is no filter row, so the page keeps it in
// _funding and tests records against it. Both checks throw before the page is allocated, so a
// failure leaves nothing behind.
AvetmissViewRAPTEnrolmentsPage* AvetmissViewRAPTEnrolmentsPage::createForFunding(AvetmissRAPTFunding* funding, int mark)
{
    if (funding == nullptr)
        throw e::Assertion("record", __FILE__, __LINE__);
    if (funding->collection() == nullptr)
        throw e::Assertion("record->collection()", __FILE__, __LINE__);
    auto* page = new AvetmissViewRAPTEnrolmentsPage(funding->collection(), mark);
    // Set only after the constructor has run, so nothing the constructors do can rely on it.
    page->_funding = funding;
    return com::autorelease(page);
}

void AvetmissViewRAPTEnrolmentsPage::dealloc()
{
    // Lets go of the funding first, then hands over to the base class. The base call stays last,
    // since members must not be touched once the base has torn the object down.
    _funding.clear();
    AvetmissFilterRowsListPage::dealloc();
}

void AvetmissViewRAPTEnrolmentsPage::writeLeadingLines()
{
    if (!_funding)
        return;
    com::String keys;
    // Walks pointers, so the two strings are not copied. Each key is followed by a space: program
    // ABC and intake 2 give "ABC 2 ", trailing space included.
    for (const com::String* key : {&_funding->contractedProgramOfStudy, &_funding->intake}) {
        keys.append(*key);
        keys.appendCharacter(' ');
    }
    writeFilterLine(com::String("Funding Contract: "), keys);
}

bool AvetmissViewRAPTEnrolmentsPage::passesOwnFilter(const AvetmissRAPTEnrolment& record) const
{
    // Without a funding every record passes. With one, the pointers are compared, so the record
    // must link to that very object: another funding with the same keys does not match, and
    // neither does a record whose funding() is null.
    return !_funding || record.funding() == _funding.get();
}

AvetmissChangedRAPTEnrolmentsPage::AvetmissChangedRAPTEnrolmentsPage(AvetmissCollection* collection, int field)
    : AvetmissChangedListPage(changedRAPTEnrolmentColumns(), collection, field)
{}

AvetmissChangedRAPTEnrolmentsPage* AvetmissChangedRAPTEnrolmentsPage::create(AvetmissCollection* collection, int field)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissChangedRAPTEnrolmentsPage(collection, field));
}
