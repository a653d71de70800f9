/*
 * Shows completed programs as a record page, a filterable list and a list for a changed field, all
 * fed from one numbered table of fields. The record page looks up headings and conditions there by
 * field number; the two lists pick copies of the columns in their own order and adjust single
 * conditions. Field numbers, column positions, sort numbers and filter rows are separate
 * numberings, tied together only by plain integers. Renumbering a field therefore means updating
 * both picked lists and writeRows.
 */
#include "AvetmissBrowse/AvetmissQualificationPages.h"

namespace {

namespace when = avetmissconditions;
using Q = AvetmissQualification;
using QualificationColumn = AvetmissColumn<Q>;

bool southAustralianParchment(const AvetmissBasePage& page)
{
    return when::release61or70(page) && page.system.identity() == avetmisslayout::SouthAustralia;
}

const AvetmissTitles QualificationTitles = {"Program Completed", "Added Program Completed", "Changed Program Completed",
                                            "Deleted Program Completed"};
const AvetmissTitles QualificationsTitles = {"Programs Completed", "Added Programs Completed",
                                             "Changed Programs Completed", "Deleted Programs Completed"};

const std::vector<AvetmissRelatedList>& qualificationRelated()
{
    static const std::vector<AvetmissRelatedList> related = {
        {"View Training Activities", "AvetmissViewActivitiesPage.forQualification"},
    };
    return related;
}

// The fields by number, with their labels, ticks and conditions.
const std::vector<QualificationColumn>& qualificationFields()
{
    namespace c = avetmisscolumns;
    // An entry's index must equal its field number, because writeRows uses the number as an index
    // into this vector. Field 10, for example, is the eleventh entry. Fields 0, 1, 2, 10 and 14
    // have no tick label, and both column sets keep them among the fixed columns.
    static const std::vector<QualificationColumn> fields = {
        c::reference<Q, &Q::organisation>("RTO #", 0),
        c::reference<Q, &Q::course>("Course", 1),
        c::reference<Q, &Q::student>("Student", 2),
        c::text<Q, &Q::year>("Year", 3, " Show Year", when::release61or70),
        c::date<Q, &Q::completionDate>("Completion Date", 4, " Show Completion Date", when::release80),
        c::text<Q, &Q::issued>("Is Issued", 5, " Show Is Issued"),
        c::date<Q, &Q::parchmentIssued>("Parchment Issued", 6, " Show Parchment Issued", when::release80),
        c::text<Q, &Q::parchmentNumber>("Parchment Number", 7, " Show Parchment Number", when::release80),
        c::text<Q, &Q::parchmentNumber>("Parchment Number", 8, " Show Parchment Number", southAustralianParchment),
        c::date<Q, &Q::parchmentIssued>("Parchment Issued", 9, " Show Parchment Issued", southAustralianParchment),
        c::date<Q, &Q::commencementDate>("Commencement Date", 10, nullptr, when::victorian7or8),
        c::date<Q, &Q::proposedCompletionDate>("Proposed Completion Date", 11, " Show Proposed Completion Date",
                                               when::victorian7or8),
        c::number<Q, &Q::uniqueSupervisedHours, &Q::uniqueSupervisedHoursNull>(
            "Unique Supervised Hours", 12, " Show Unique Supervised Hours", when::victorian7or8),
        c::text<Q, &Q::enrolmentStatus>("Enrolment Status", 13, " Show Enrolment Status", when::victorian80),
        c::identifier<Q>("Identifier", 14),
    };
    return fields;
}

std::vector<AvetmissSort<Q>> qualificationSorts()
{
    // Sort numbers are not field numbers: 1 is Student here but Course in the field table. The
    // vector is returned by value, so each column set gets its own copy.
    return {{0, "Row Number", &Q::compareBySequence},
            {1, "Student", &Q::compareByStudent},
            {2, "Course", &Q::compareByCourse}};
}

// The list: the three links and the issued flag always, the year, completion date,
// commencement date and identifier where the collection has them, between the ticked fields.
const AvetmissColumns<Q>& qualificationColumns()
{
    static const AvetmissColumns<Q> columns = [] {
        // The first eight positions hold fields 0 to 5, 10 and 14, which is why both counts are 8;
        // the other seven fields follow as ticks.
        AvetmissColumns<Q> made{
            avetmisscolumns::picked(qualificationFields(), {0, 1, 2, 3, 4, 5, 10, 14, 6, 7, 8, 9, 11, 12, 13}),
            8,
            8,
            qualificationSorts(),
            0,
            qualificationRelated()};
        // Position 7 holds field 14, the identifier, which has no condition in the shared table.
        // Setting it on this copy leaves the changed list free to show the identifier for other
        // collections.
        made.columns[7].offered = when::victorian80;
        // These are positions in the picked columns, put back into field-number order. Position 6
        // holds field 10, so it comes after positions 8 to 11, which hold fields 6 to 9; position
        // 7, field 14, comes last.
        made.listOrder = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 6, 12, 13, 14, 7};
        return made;
    }();
    return columns;
}

// The changed list: the comparison's key (organisation, program, client, commencement date and
// identifier, whatever the release), then the compared fields as ticks.
const AvetmissColumns<Q>& changedQualificationColumns()
{
    static const AvetmissColumns<Q> columns = [] {
        AvetmissColumns<Q> made{
            avetmisscolumns::picked(qualificationFields(), {0, 1, 2, 10, 14, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13}),
            5,
            5,
            qualificationSorts(),
            0,
            qualificationRelated()};
        // Position 3 holds field 10, the commencement date. Its Victorian condition is dropped on
        // this copy, since a key column has to stay for every collection.
        made.columns[3].offered = nullptr;
        return made;
    }();
    return columns;
}

const std::vector<AvetmissFilterKind<Q>>& qualificationFilters()
{
    namespace f = avetmissfilters;
    // The order here fixes the row numbers that the createFor methods pass to presetFor: 0
    // organisation, 1 course, 2 student.
    static const std::vector<AvetmissFilterKind<Q>> filters = {
        f::row<Q, AvetmissOrganisation, &Q::organisation>("RTO #: "),
        f::row<Q, AvetmissCourse, &Q::course>("Course: "),
        f::row<Q, AvetmissStudent, &Q::student>("Student: "),
    };
    return filters;
}

}  // namespace

// ---- The record page ---------------------------------------------------------------------------

AvetmissViewQualificationPage::AvetmissViewQualificationPage(AvetmissQualification* record, int mark)
    : AvetmissClientPartPage(QualificationTitles, record, mark, qualificationRelated())
{}

AvetmissViewQualificationPage* AvetmissViewQualificationPage::create(AvetmissQualification* record, int mark)
{
    checkRecord(record);
    return com::autorelease(new AvetmissViewQualificationPage(record, mark));
}

void AvetmissViewQualificationPage::writeRows()
{
    const std::vector<QualificationColumn>& fields = qualificationFields();
    auto has = [&](int field) { return fields[size_t(field)].isOffered(*this); };
    auto label = [&](int field) { return fields[size_t(field)].heading; };
    // The date and text helpers write nothing when the field is not offered, so the calls below
    // can name each field without a test of their own.
    auto date = [&](int field, com::Clock Q::*member) {
        if (has(field))
            dateRow(label(field), member);
    };
    auto text = [&](int field, com::String Q::*member) {
        if (has(field))
            textRow(label(field), member);
    };
    referenceRow<AvetmissOrganisation>(label(0), &Q::organisation);
    referenceRow<AvetmissCourse>(label(1), &Q::course);
    studentRow();
    text(3, &Q::year);
    date(4, &Q::completionDate);
    text(5, &Q::issued);
    date(6, &Q::parchmentIssued);
    // Fields 7 and 8 both show parchmentNumber, and 6 and 9 both show parchmentIssued. Their
    // conditions must not overlap, or a value would appear twice.
    text(7, &Q::parchmentNumber);
    text(8, &Q::parchmentNumber);
    date(9, &Q::parchmentIssued);
    date(10, &Q::commencementDate);
    date(11, &Q::proposedCompletionDate);
    if (has(12))
        integerRow(label(12), &Q::uniqueSupervisedHours, &Q::uniqueSupervisedHoursNull);
    if (has(13))
        codeRow(label(13), &Q::enrolmentStatus, &Q::enrolmentStatusTitle);
    // Asking has(14) would not do here: the shared table gives the identifier no condition, so the
    // page makes the same test that the list sets on its own copy.
    if (when::victorian80(*this))
        identifierRow(label(14));
}

// ---- The list ----------------------------------------------------------------------------------

AvetmissViewQualificationsPage::AvetmissViewQualificationsPage(AvetmissCollection* collection, int mark)
    : AvetmissFilterRowsListPage(QualificationsTitles, qualificationColumns(), qualificationFilters(), collection, mark)
{}

AvetmissViewQualificationsPage* AvetmissViewQualificationsPage::create(AvetmissCollection* collection, int mark)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissViewQualificationsPage(collection, mark));
}

AvetmissViewQualificationsPage* AvetmissViewQualificationsPage::presetFor(int row, AvetmissRecord* record, int mark)
{
    // Must run before record->collection() is called on the next line. The row has to match the
    // record's type, which AvetmissRecord* no longer shows; the three callers below see to that.
    avetmissCheckRecord(record);
    return presetRow(new AvetmissViewQualificationsPage(record->collection(), mark), row, record);
}

AvetmissViewQualificationsPage*
AvetmissViewQualificationsPage::createForOrganisation(AvetmissOrganisation* organisation, int mark)
{
    return presetFor(0, organisation, mark);
}
AvetmissViewQualificationsPage* AvetmissViewQualificationsPage::createForCourse(AvetmissCourse* course, int mark)
{
    return presetFor(1, course, mark);
}
AvetmissViewQualificationsPage* AvetmissViewQualificationsPage::createForStudent(AvetmissStudent* student, int mark)
{
    return presetFor(2, student, mark);
}

// ---- The changed-field list --------------------------------------------------------------------

AvetmissChangedQualificationsPage::AvetmissChangedQualificationsPage(AvetmissCollection* collection, int field)
    : AvetmissChangedListPage(changedQualificationColumns(), collection, field)
{}

AvetmissChangedQualificationsPage* AvetmissChangedQualificationsPage::create(AvetmissCollection* collection, int field)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissChangedQualificationsPage(collection, field));
}
