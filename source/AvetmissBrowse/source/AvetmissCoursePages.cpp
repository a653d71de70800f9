/*
 * Defines the browse pages for courses, which the user sees as programs: one record, the list of
 * them, and the list of changes to one field. The list and the changed list share the column table
 * from courseColumns(), while the record page writes its rows by hand in writeRows(). A field
 * added to one therefore has to be added to the other, under the same condition. Pages are made
 * through the create functions, which check their argument before constructing.
 */
#include "AvetmissBrowse/AvetmissCoursePages.h"

namespace {

using avetmissconditions::westernAustralian;
using Course = AvetmissCourse;

// The four texts run in a set order: plain, added, changed, deleted. The singular set goes to the
// record page and the plural set to the list.
const AvetmissTitles CourseTitles = {"Program", "Added Program", "Changed Program", "Deleted Program"};
const AvetmissTitles CoursesTitles = {"Programs", "Added Programs", "Changed Programs", "Deleted Programs"};

// The second text of an entry is a registered page name, so it must match the ".forCourse" names
// built at registration letter for letter. Both the record page and the column table take this
// list, which keeps their links the same.
const std::vector<AvetmissRelatedList>& courseRelated()
{
    static const std::vector<AvetmissRelatedList> related = {
        {"View Training Activities", "AvetmissViewActivitiesPage.forCourse"},
        {"View Programs Completed", "AvetmissViewQualificationsPage.forCourse"},
    };
    return related;
}

const AvetmissColumns<Course>& courseColumns()
{
    namespace c = avetmisscolumns;
    // Built on the first call and kept until the program ends, so the pages can hold the
    // reference. The number after a heading is the column's field number; here it equals the
    // position in the table, and no separate display orders are given.
    static const AvetmissColumns<Course> columns = {
        {
            c::identifier<Course>("Code", 0),
            c::name<Course>("Name", 1, " Show Name"),
            c::number<Course, &Course::nominalHours, &Course::nominalHoursNull>("Nominal Hours", 2,
                                                                                " Show Nominal Hours"),
            c::text<Course, &Course::recognitionIdentifier>("Recognition", 3, " Show Recognition"),
            c::text<Course, &Course::levelOfEducation>("Level Of Education", 4, " Show Level Of Education"),
            c::text<Course, &Course::fieldOfEducation>("Field Of Education", 5, " Show Field Of Education"),
            c::text<Course, &Course::anzsco>("Anzsco", 6, " Show Anzsco"),
            c::text<Course, &Course::vetFlag>("Is Vet", 7, " Show Is Vet"),
            c::text<Course, &Course::waCode>("WA Code", 8, " Show WA Code", westernAustralian),
        },
        2,
        1,
        {{0, "Row Number", &Course::compareBySequence},
         {1, "Identifier", &Course::compareByIdentifier},
         {2, "Name", &Course::compareByName}},
        2,
        courseRelated(),
    };
    return columns;
}

}  // namespace

AvetmissViewCoursePage::AvetmissViewCoursePage(AvetmissCourse* record, int mark)
    : AvetmissKindPage(CourseTitles, record, mark, courseRelated())
{}

AvetmissViewCoursePage* AvetmissViewCoursePage::create(AvetmissCourse* record, int mark)
{
    checkRecord(record);
    return com::autorelease(new AvetmissViewCoursePage(record, mark));
}

void AvetmissViewCoursePage::writeRows()
{
    identifierRow("Code");
    textRow("Name", &Course::nameText);
    // The null flag goes along with the value, so that hours left empty can be told from a true 0.
    integerRow("Nominal Hours", &Course::nominalHours, &Course::nominalHoursNull);
    // The page gives the code and its title, while the column table takes the bare code for the
    // same field.
    codeRow("Recognition", &Course::recognitionIdentifier, &Course::recognitionTitle);
    codeRow("Level Of Education", &Course::levelOfEducation, &Course::levelOfEducationTitle);
    codeRow("Field Of Education", &Course::fieldOfEducation, &Course::fieldOfEducationTitle);
    codeRow("Anzsco", &Course::anzsco, &Course::anzscoTitle);
    textRow("Is Vet", &Course::vetFlag);
    // The same condition guards the "WA Code" column in courseColumns(); if the two differ, the
    // page and the list disagree about which fields exist.
    if (westernAustralian(*this))
        textRow("WA Code", &Course::waCode);
}

AvetmissViewCoursesPage::AvetmissViewCoursesPage(AvetmissCollection* collection, int mark)
    : AvetmissRecordListPage(CoursesTitles, courseColumns(), collection, mark)
{}

AvetmissViewCoursesPage* AvetmissViewCoursesPage::create(AvetmissCollection* collection, int mark)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissViewCoursesPage(collection, mark));
}

AvetmissChangedCoursesPage::AvetmissChangedCoursesPage(AvetmissCollection* collection, int field)
    : AvetmissChangedListPage(courseColumns(), collection, field)
{}

AvetmissChangedCoursesPage* AvetmissChangedCoursesPage::create(AvetmissCollection* collection, int field)
{
    // Checked before the new, so a refused collection leaves no half-made page behind.
    checkCollection(collection);
    return com::autorelease(new AvetmissChangedCoursesPage(collection, field));
}
