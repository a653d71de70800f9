/*
 * Shows clients as a record page, a list and a list for a changed field. The two lists share one
 * column table in which each column carries its field number and, where it needs them, a tick
 * label and a condition, while the record page writes its rows with labels and conditions of its
 * own. A field that is added, renamed or given another condition therefore needs a change in both
 * studentColumns and writeRows. hasStatisticalAreas and hasVictorianEmployment serve both, which
 * keeps those fields in step.
 */
#include "AvetmissBrowse/AvetmissStudentPages.h"

namespace {

namespace when = avetmissconditions;
using Student = AvetmissStudent;

// The statistical local areas came with Release 7.0, but not for every system.
bool hasStatisticalAreas(const AvetmissBasePage& page)
{
    // The system is read once and compared with three exclusions, so a new system gets the areas
    // by default. A Queensland collection of Release 7 or 8 passes the release test but fails on
    // the system; a collection of an earlier release fails on the release alone.
    const int system = page.system.identity();
    return when::release7or8(page) && system != avetmisslayout::Queensland &&
        system != avetmisslayout::NewSouthWalesAPL && system != avetmisslayout::NewSouthWalesEReporting;
}
// Victoria alone is not enough: the Victorian student number is offered under when::victorian
// only, while industry and occupation need Release 7 or 8 as well.
bool hasVictorianEmployment(const AvetmissBasePage& page) { return when::victorian(page) && when::release7or8(page); }

// The pages say Client where the code says Student. The order in each set is plain, added,
// changed, deleted.
const AvetmissTitles StudentTitles = {"Client", "Added Client", "Changed Client", "Deleted Client"};
const AvetmissTitles StudentsTitles = {"Clients", "Added Clients", "Changed Clients", "Deleted Clients"};

const std::vector<AvetmissRelatedList>& studentRelated()
{
    // The targets are text, unchecked by the compiler. The part after the dot is forStudent in all
    // five, while a factory such as AvetmissViewQualificationsPage::createForStudent has a longer
    // C++ name.
    static const std::vector<AvetmissRelatedList> related = {
        {"View Client Postal Details", "AvetmissViewPostalsPage.forStudent"},
        {"View Disabilities", "AvetmissViewDisabilitiesPage.forStudent"},
        {"View Prior Educational Achievements", "AvetmissViewPriorEducationsPage.forStudent"},
        {"View Training Activities", "AvetmissViewActivitiesPage.forStudent"},
        {"View Programs Completed", "AvetmissViewQualificationsPage.forStudent"},
    };
    return related;
}

// The columns by field number from 6 on; the list's fixed gender and date of birth stand before
// the ticked fields 2 and 3 in the table, and after them on the page.
const AvetmissColumns<Student>& studentColumns()
{
    namespace c = avetmisscolumns;
    // The number in each entry is its field number, not always its position: Gender is field 4 at
    // position 2, Highest School Level Completed is field 2 at position 4. The count 4 fixes
    // identifier, name, gender and date of birth in the list; the count 1 leaves the identifier as
    // the only key, so the other three need tick labels too. The two orders at the end are equal.
    // Each starts 0, 1, 4, 5, 2, 3, which puts fields 2 and 3 ahead of gender and date of birth
    // and so restores field order.
    static const AvetmissColumns<Student> columns = {
        {
            c::identifier<Student>("Identifier", 0),
            c::name<Student>("Name", 1, " Show Name"),
            c::text<Student, &Student::gender>("Gender", 4, " Show Gender"),
            c::date<Student, &Student::dateOfBirth>("Date of Birth", 5, " Show Date of Birth"),
            c::text<Student, &Student::highestSchoolLevel>("Highest School Level Completed", 2,
                                                           " Show Highest School Level Completed"),
            c::text<Student, &Student::yearHighestSchoolLevel>("Year Highest School Level Completed", 3,
                                                               " Show Year Highest School Level Completed",
                                                               when::release61or70),
            c::text<Student, &Student::postcode>("Postcode", 6, " Show Postcode"),
            c::text<Student, &Student::indigenousStatus>("Indigenous Status", 7, " Show Indigenous Status"),
            c::text<Student, &Student::language>("Language", 8, " Show Language"),
            c::text<Student, &Student::employmentStatus>("Employment Status", 9, " Show Employment Status"),
            c::text<Student, &Student::countryIdentifier>("Country", 10, " Show Country"),
            c::text<Student, &Student::disabilityFlag>("Disability", 11, " Show Disability"),
            c::text<Student, &Student::priorEducationFlag>("Prior Education", 12, " Show Prior Education"),
            c::text<Student, &Student::atSchoolFlag>("At School", 13, " Show At School"),
            c::text<Student, &Student::proficiencyInSpokenEnglish>(
                "Proficiency In Spoken English", 14, " Show Proficiency In Spoken English", when::release61or70),
            c::text<Student, &Student::suburb>("Suburb", 15, " Show Suburb"),
            c::text<Student, &Student::uniqueStudentIdentifier>("Unique Student Identifier", 16,
                                                                " Show Unique Student Identifier", when::release7or8),
            c::state<Student, &Student::state>("State", 17, " Show State", when::release7or8),
            c::text<Student, &Student::building>("Building", 18, " Show Building", when::release7or8),
            c::text<Student, &Student::flat>("Flat", 19, " Show Flat", when::release7or8),
            c::text<Student, &Student::streetNumber>("Street Number", 20, " Show Street Number", when::release7or8),
            c::text<Student, &Student::streetName>("Street Name", 21, " Show Street Name", when::release7or8),
            c::text<Student, &Student::surveyContactStatus>("Survey Contact Status", 22, " Show Survey Contact Status",
                                                            when::release80),
            c::text<Student, &Student::statisticalArea1>("Statistical Local Area 1", 23,
                                                         " Show Statistical Local Area 1", hasStatisticalAreas),
            c::text<Student, &Student::statisticalArea2>("Statistical Local Area 2", 24,
                                                         " Show Statistical Local Area 2", hasStatisticalAreas),
            c::text<Student, &Student::victorianStudentNumber>("Victorian Student Number", 25,
                                                               " Show Victorian Student Number", when::victorian),
            c::text<Student, &Student::industryOfEmployment>("Industry Of Employment", 26,
                                                             " Show Industry Of Employment", hasVictorianEmployment),
            c::text<Student, &Student::occupation>("Occupation", 27, " Show Occupation", hasVictorianEmployment),
            c::text<Student, &Student::learnerUniqueIdentifier>("Learner Unique Identifier", 28,
                                                                " Show Learner Unique Identifier", when::queensland),
            c::text<Student, &Student::englishMainLanguage>(
                "English Main Language Flag", 29, " Show English Main Language Flag", when::westernAustralian),
            c::text<Student, &Student::educationIdentifier>("Education Identifier", 30, " Show Education Identifier",
                                                            when::westernAustralian),
        },
        4,
        1,
        {{0, "Row Number", &Student::compareBySequence},
         {1, "Identifier", &Student::compareByIdentifier},
         {2, "Name", &Student::compareByName}},
        2,
        studentRelated(),
        {0,  1,  4,  5,  2,  3,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
         16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30},
        {0,  1,  4,  5,  2,  3,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
         16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30},
    };
    return columns;
}

}  // namespace

// ---- The record page ---------------------------------------------------------------------------

AvetmissViewStudentPage::AvetmissViewStudentPage(AvetmissStudent* record, int mark)
    : AvetmissKindPage(StudentTitles, record, mark, studentRelated())
{}

AvetmissViewStudentPage* AvetmissViewStudentPage::create(AvetmissStudent* record, int mark)
{
    checkRecord(record);
    return com::autorelease(new AvetmissViewStudentPage(record, mark));
}

void AvetmissViewStudentPage::writeRows()
{
    identifierRow("Identifier");
    textRow("Name", &Student::nameText);
    // Rows follow the field numbers: school level, field 2, and its year, field 3, come before
    // gender and date of birth, which the column table holds first.
    codeRow("Highest School Level Completed", &Student::highestSchoolLevel, &Student::highestSchoolLevelTitle);
    // The column carries the same when::release61or70 test, written out separately there; the two
    // must change together.
    if (when::release61or70(*this))
        textRow("Year Highest School Level Completed", &Student::yearHighestSchoolLevel);
    // Codes go out with their title member here, while the list's columns are given only the code.
    codeRow("Gender", &Student::gender, &Student::genderTitle);
    dateRow("Date of Birth", &Student::dateOfBirth);
    textRow("Postcode", &Student::postcode);
    codeRow("Indigenous Status", &Student::indigenousStatus, &Student::indigenousStatusTitle);
    codeRow("Language", &Student::language, &Student::languageTitle);
    codeRow("Employment Status", &Student::employmentStatus, &Student::employmentStatusTitle);
    codeRow("Country", &Student::countryIdentifier, &Student::countryTitle);
    // Disability and prior education are only flags on this record; the detail is reached through
    // the related lists.
    textRow("Disability", &Student::disabilityFlag);
    textRow("Prior Education", &Student::priorEducationFlag);
    textRow("At School", &Student::atSchoolFlag);
    // Same test as for the year above, made again because rows are written in field order and this
    // one is field 14.
    if (when::release61or70(*this))
        codeRow("Proficiency In Spoken English", &Student::proficiencyInSpokenEnglish,
                &Student::proficiencyInSpokenEnglishTitle);
    textRow("Suburb", &Student::suburb);
    // Covers fields 16 to 21, each of which carries this condition in the table. Suburb, field 15,
    // stays outside because its column has no condition.
    if (when::release7or8(*this)) {
        textRow("Unique Student Identifier", &Student::uniqueStudentIdentifier);
        stateRow("State", &Student::state);
        textRow("Building", &Student::building);
        textRow("Flat", &Student::flat);
        textRow("Street Number", &Student::streetNumber);
        textRow("Street Name", &Student::streetName);
    }
    // Stands outside the block above because it needs Release 8.0: a 7.0 collection shows the
    // address parts but not this row.
    if (when::release80(*this))
        codeRow("Survey Contact Status", &Student::surveyContactStatus, &Student::surveyContactStatusTitle);
    if (hasStatisticalAreas(*this)) {
        textRow("Statistical Local Area 1", &Student::statisticalArea1);
        textRow("Statistical Local Area 2", &Student::statisticalArea2);
    }
    // The number has no release test, so an older Victorian collection shows it without industry
    // and occupation.
    if (when::victorian(*this))
        textRow("Victorian Student Number", &Student::victorianStudentNumber);
    if (hasVictorianEmployment(*this)) {
        codeRow("Industry Of Employment", &Student::industryOfEmployment, &Student::industryOfEmploymentTitle);
        codeRow("Occupation", &Student::occupation, &Student::occupationTitle);
    }
    if (when::queensland(*this))
        textRow("Learner Unique Identifier", &Student::learnerUniqueIdentifier);
    // Fields 29 and 30 share this test, as their columns do.
    if (when::westernAustralian(*this)) {
        textRow("English Main Language Flag", &Student::englishMainLanguage);
        textRow("Education Identifier", &Student::educationIdentifier);
    }
}

// ---- The list ----------------------------------------------------------------------------------

AvetmissViewStudentsPage::AvetmissViewStudentsPage(AvetmissCollection* collection, int mark)
    : AvetmissRecordListPage(StudentsTitles, studentColumns(), collection, mark)
{}

AvetmissViewStudentsPage* AvetmissViewStudentsPage::create(AvetmissCollection* collection, int mark)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissViewStudentsPage(collection, mark));
}

// ---- The changed-field list --------------------------------------------------------------------

AvetmissChangedStudentsPage::AvetmissChangedStudentsPage(AvetmissCollection* collection, int field)
    : AvetmissChangedListPage(studentColumns(), collection, field)
{}

AvetmissChangedStudentsPage* AvetmissChangedStudentsPage::create(AvetmissCollection* collection, int field)
{
    // Only the collection is checked here; field goes on to the base class as given. The page uses
    // the same column table as the list, with the identifier as its one key column.
    checkCollection(collection);
    return com::autorelease(new AvetmissChangedStudentsPage(collection, field));
}
