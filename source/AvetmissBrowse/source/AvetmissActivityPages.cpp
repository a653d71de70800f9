/*
 * Builds the pages over a collection's training activities from one table of 52 numbered fields,
 * which gives each field its label, tick and condition. The record page asks the table whether a
 * field belongs to the collection's release and system before it writes the row, and the two lists
 * take copies of the entries in orders of their own. The plain list can open with one of six
 * filter rows preset, or for a funding or outcome group, which it holds and tests each record
 * against. Field numbers and filter row numbers are positions in their tables, so moving an entry
 * changes what the numbers used further down refer to.
 */
#include "AvetmissBrowse/AvetmissActivityPages.h"

namespace {

namespace when = avetmissconditions;
using A = AvetmissActivity;
using ActivityColumn = AvetmissColumn<A>;

// Any system but New South Wales itself: its APL and eReporting systems count as others.
bool notNewSouthWales(const AvetmissBasePage& page) { return page.system.identity() != avetmisslayout::NewSouthWales; }
// The release halves of the paired fields: this one goes with fields 21 and 23, the next with 22
// and 24, so that the same member can stand under a different number from Release 8.0.
bool earlyNotNewSouthWales(const AvetmissBasePage& page) { return when::release61or70(page) && notNewSouthWales(page); }
bool release8NotNewSouthWales(const AvetmissBasePage& page) { return when::release80(page) && notNewSouthWales(page); }
bool apl(const AvetmissBasePage& page) { return page.system.identity() == avetmisslayout::NewSouthWalesAPL; }
bool hasSpecialProgram(const AvetmissBasePage& page)
{
    const int system = page.system.identity();
    return when::release61(page) && system != avetmisslayout::NewSouthWales && system != avetmisslayout::Victoria &&
        system != avetmisslayout::Queensland && system != avetmisslayout::WesternAustralia &&
        system != avetmisslayout::NewSouthWalesAPL;
}

// The page hands all four titles to its base, which picks one by the mark it was opened with.
const AvetmissTitles ActivityTitles = {"Training Activity", "Added Training Activity", "Changed Training Activity",
                                       "Deleted Training Activity"};
const AvetmissTitles ActivitiesTitles = {"Training Activities", "Added Training Activities",
                                         "Changed Training Activities", "Deleted Training Activities"};

// The hours that count (none for outcome "60", those attended for "40", else those scheduled).
ActivityColumn hoursColumn()
{
    // Built by hand because the hours are worked out by hours() and hoursIsNull(), while the
    // number columns of the table are made from pointers to a stored value and its null flag.
    return {
        "Hours",
        32,
        " Show Hours",
        nullptr,
        [](AvetmissListPage& page, const A& record) { page.writeIntegerCell(record.hours(), record.hoursIsNull()); },
        [](AvetmissListPage& page, const A& base, const A& with) {
            // Each side brings its own null flag, so hours missing on one side are not taken for a
            // number on the other.
            page.compareIntegerCells(base.hours(), base.hoursIsNull(), with.hours(), with.hoursIsNull());
        },
        true};
}

// The activity's fields by number: label, tick and condition for every page.
const std::vector<ActivityColumn>& activityFields()
{
    namespace c = avetmisscolumns;
    // An entry's position must equal the number it carries, because activityFieldsIn and writeRows
    // use the number as an index. A new field goes at the end or renumbers everything after it,
    // including the ranges of both lists and the calls in writeRows. Some headings occur twice
    // under conditions for different releases: Scheduled Hours is field 10 for the early releases
    // and field 29 for Release 8.0, with the same member behind both.
    static const std::vector<ActivityColumn> fields = {
        c::reference<A, &A::organisation>("RTO #", 0, " Show RTO #", when::release80),
        c::reference<A, &A::location>("Location", 1, " Show Location"),
        c::reference<A, &A::student>("Student", 2),
        c::reference<A, &A::module>("Module", 3),
        c::reference<A, &A::course>("Course", 4),
        c::date<A, &A::startDate>("Start Date", 5, " Show Start Date"),
        c::date<A, &A::endDate>("End Date", 6, " Show End Date"),
        c::text<A, &A::deliveryMode>("Delivery Mode", 7, " Show Delivery Mode", when::release61or70),
        c::text<A, &A::deliveryModeCombination>("Delivery Mode", 8, " Show Delivery Mode", when::release80),
        c::text<A, &A::outcomeNational>("Outcome National", 9, " Show Outcome National"),
        c::number<A, &A::scheduledHours, &A::scheduledHoursNull>("Scheduled Hours", 10, " Show Scheduled Hours",
                                                                 when::release61or70),
        c::text<A, &A::fundingNational>("Funding National", 11, " Show Funding National"),
        c::text<A, &A::commencingCourse>("Commencing Course", 12, " Show Commencing Course"),
        c::text<A, &A::apprenticeContract>("Apprentice Contract", 13, " Show Apprentice Contract"),
        c::text<A, &A::apprenticeStudent>("Apprentice Student", 14, " Show Apprentice Student"),
        c::text<A, &A::studyReason>("Study Reason", 15, " Show Study Reason"),
        c::text<A, &A::vetInSchools>("Vet In Schools", 16, " Show Vet In Schools"),
        c::text<A, &A::specificFunding>("Specific Funding", 17, " Show Specific Funding", when::release7or8),
        c::text<A, &A::schoolType>("School Type", 18, " Show School Type", when::release80),
        c::text<A, &A::outcomeOrganisation>("Outcome", 19, " Show Outcome", notNewSouthWales),
        c::text<A, &A::fundingState>("Funding", 20, " Show Funding", notNewSouthWales),
        c::number<A, &A::tuitionFee, &A::tuitionFeeNull>("Tuition Fee", 21, " Show Tuition Fee", earlyNotNewSouthWales),
        c::number<A, &A::tuitionFee, &A::tuitionFeeNull>("Tuition Fee", 22, " Show Tuition Fee",
                                                         release8NotNewSouthWales),
        c::text<A, &A::concessionType>("Concession Type", 23, " Show Concession Type", earlyNotNewSouthWales),
        c::text<A, &A::concessionType>("Concession Type", 24, " Show Concession Type", release8NotNewSouthWales),
        c::text<A, &A::purchasingContract>("Purchasing Contract", 25, " Show Purchasing Contract", notNewSouthWales),
        c::text<A, &A::purchasingSchedule>("Purchasing Schedule", 26, " Show Purchasing Schedule", notNewSouthWales),
        c::number<A, &A::attendedHours, &A::attendedHoursNull>("Attended Hours", 27, " Show Attended Hours",
                                                               notNewSouthWales),
        c::text<A, &A::associatedCourse>("Associated Course", 28, " Show Associated Course", when::release7or8),
        c::number<A, &A::scheduledHours, &A::scheduledHoursNull>("Scheduled Hours", 29, " Show Scheduled Hours",
                                                                 when::release80),
        c::text<A, &A::predominantDeliveryMode>("Predominant Delivery Mode", 30, " Show Predominant Delivery Mode",
                                                when::release80),
        c::text<A, &A::specialProgram>("Special Program", 31, " Show Special Program", hasSpecialProgram),
        hoursColumn(),
        c::date<A, &A::commencementDate>("Commencement Date", 33, nullptr, when::victorian),
        c::text<A, &A::eligibilityExemption>("Eligibility Exemption", 34, " Show Eligibility Exemption",
                                             when::victorian),
        c::text<A, &A::vetFeeHelp>("Vet Fee Help", 35, " Show Vet Fee Help", when::victorian),
        c::text<A, &A::industryCode>("Industry Code", 36, " Show Industry Code", when::victorian),
        c::date<A, &A::enrolmentDate>("Enrolment Date", 37, " Show Enrolment Date", when::victorian7or8),
        c::text<A, &A::enrolmentIdentifier>("Enrolment Identifier", 38, " Show Enrolment Identifier",
                                            when::victorian7or8),
        c::number<A, &A::otherFees, &A::otherFeesNull>("Other Fees", 39, " Show Other Fees", when::victorian7or8),
        c::text<A, &A::deliveryABN>("Delivery ABN", 40, " Show Delivery ABN", when::victorian7or8),
        c::text<A, &A::fundingEligibilityKey>("Funding Eligibility Key", 41, " Show Funding Eligibility Key",
                                              when::victorian7or8),
        c::reference<A, &A::qualification>("Qualification", 42, " Show Qualification", when::victorian80),
        c::text<A, &A::fullTimeAttendance>("Full Time Attendance", 43, " Show Full Time Attendance", when::queensland),
        c::text<A, &A::bookingId>("Booking ID", 44, " Show Booking ID", apl),
        c::text<A, &A::courseSiteId>("Course/Site ID", 45, " Show Course/Site ID", apl),
        c::text<A, &A::trainingPlanDeveloped>("Training Plan Developed", 46, " Show Training Plan Developed", apl),
        c::text<A, &A::enrolledSchool>("Enrolled School", 47, " Show Enrolled School", when::westernAustralian),
        c::text<A, &A::trainingType>("Training Type", 48, " Show Training Type", when::westernAustralian),
        c::text<A, &A::deliveryModeWA>("Delivery Mode WA", 49, " Show Delivery Mode WA", when::westernAustralian),
        c::text<A, &A::rollIdentifier>("Roll Identifier", 50, " Show Roll Identifier", when::westernAustralian),
        c::text<A, &A::enrolmentCategory>("Enrolment Category", 51, " Show Enrolment Category",
                                          when::westernAustralian),
    };
    return fields;
}

// Both ends of a range are included, and the ranges keep the order they are given in: {2, 4}, {33,
// 33} gives fields 2, 3, 4 and 33 at positions 0 to 3. The index is not checked, so a range must
// end at 51 or below.
std::vector<ActivityColumn> activityFieldsIn(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<ActivityColumn> columns;
    // The entries are copied, so a list can alter its own columns without changing the shared
    // table.
    for (const auto& [first, last] : ranges)
        for (int field = first; field <= last; ++field)
            columns.push_back(activityFields()[size_t(field)]);
    return columns;
}

// Both lists take these same four orders. Commencement Date has no condition here, although its
// column, field 33, has one.
std::vector<AvetmissSort<A>> activitySorts()
{
    return {{0, "Row Number", &A::compareBySequence},
            {1, "Student", &A::compareByStudent},
            {2, "Course", &A::compareByCourse},
            {3, "Commencement Date", &A::compareByCommencementDate}};
}

// The list: RTO # (Release 8.0), the five fixed links and dates, Outcome (not New South Wales) and
// Commencement Date (Victoria) fixed where the collection has them, between the ticked fields.
const AvetmissColumns<A>& activityColumns()
{
    // Built once, on the first call, and shared by every page of this list, so nothing that
    // belongs to a single page may be kept in it.
    static const AvetmissColumns<A> columns = [] {
        // Nine columns are moved to the front to match the two counts of 9: fields 0 to 6 at
        // positions 0 to 6, field 19 at 7 and field 33 at 8. The rest follow as fields 7 to 18 at
        // positions 9 to 20, 20 to 32 at 21 to 33, and 34 to 51 at 34 to 51.
        AvetmissColumns<A> made{
            activityFieldsIn({{0, 6}, {19, 19}, {33, 33}, {7, 18}, {20, 32}, {34, 51}}), 9, 9, activitySorts(), 0, {}};
        // The list order holds positions in made.columns, not field numbers. The steps below put
        // the moved columns back among the others, so the order comes out as fields 0 to 51 in
        // sequence.
        for (size_t i = 0; i < 7; ++i)
            made.listOrder.push_back(i);
        // Positions 9 to 20 are the twelve fields 7 to 18, which come before Outcome.
        for (size_t i = 9; i < 21; ++i)
            made.listOrder.push_back(i);
        // Position 7 is field 19, Outcome, back between fields 18 and 20.
        made.listOrder.push_back(7);
        // Positions 21 to 33 are the thirteen fields 20 to 32. The limits 9, 21 and 34 follow from
        // the lengths of the ranges above, so a change to a range must be carried into these
        // loops.
        for (size_t i = 21; i < 34; ++i)
            made.listOrder.push_back(i);
        // Position 8 is field 33, Commencement Date, back between fields 32 and 34.
        made.listOrder.push_back(8);
        for (size_t i = 34; i < made.columns.size(); ++i)
            made.listOrder.push_back(i);
        return made;
    }();
    return columns;
}

// The changed list: the key of the comparison's pairing (client, subject, program and
// commencement date, always), then every other field a tick.
const AvetmissColumns<A>& changedActivityColumns()
{
    static const AvetmissColumns<A> columns = [] {
        // The four key columns come first, to match the counts of 4: Student, Module and Course at
        // positions 0 to 2 and Commencement Date at 3. The list order is left empty here.
        AvetmissColumns<A> made{
            activityFieldsIn({{2, 4}, {33, 33}, {0, 1}, {5, 32}, {34, 51}}), 4, 4, activitySorts(), 0, {}};
        // Position 3 is field 33, which the table limits to Victorian collections. Dropping the
        // condition keeps the whole key on the page for other systems too; only this copy changes,
        // so the plain list and the record page still apply it. If the ranges above change, this
        // index must follow.
        made.columns[3].offered = nullptr;
        return made;
    }();
    return columns;
}

// ---- The filter rows ---------------------------------------------------------------------------

const std::vector<AvetmissFilterKind<A>>& activityFilters()
{
    namespace f = avetmissfilters;
    // The order is fixed by the creators below, which name a row by its position here: 0 for RTO #
    // up to 5 for Qualification. A new row belongs at the end.
    static const std::vector<AvetmissFilterKind<A>> filters = {
        f::row<A, AvetmissOrganisation, &A::organisation>("RTO #: ", false, when::release80),
        f::row<A, AvetmissLocation, &A::location>("Location: "),
        f::row<A, AvetmissStudent, &A::student>("Student: "),
        f::row<A, AvetmissModule, &A::module>("Module: "),
        f::row<A, AvetmissCourse, &A::course>("Course: "),
        f::row<A, AvetmissQualification, &A::qualification>("Qualification: ", true, when::victorian80),
    };
    return filters;
}

}  // namespace

// ---- The record page ---------------------------------------------------------------------------

AvetmissViewActivityPage::AvetmissViewActivityPage(AvetmissActivity* record, int mark)
    : AvetmissClientPartPage(ActivityTitles, record, mark, {})
{}

AvetmissViewActivityPage* AvetmissViewActivityPage::create(AvetmissActivity* record, int mark)
{
    // The check comes before new, so a record that fails it leaves no page behind.
    checkRecord(record);
    return com::autorelease(new AvetmissViewActivityPage(record, mark));
}

void AvetmissViewActivityPage::writeRows()
{
    const std::vector<ActivityColumn>& fields = activityFields();
    // The condition is asked of this page, so the record page and the plain list agree on which
    // fields a collection has.
    auto has = [&](int field) { return fields[size_t(field)].isOffered(*this); };
    auto label = [&](int field) { return fields[size_t(field)].heading; };
    // The number picks the label and the condition, while the member picks the value. Nothing ties
    // the two together, so each call below must name the member that the table has under that
    // number.
    auto text = [&](int field, com::String A::*member) {
        if (has(field))
            textRow(label(field), member);
    };
    // As for text, with the function that gives the title of the code.
    auto code = [&](int field, com::String A::*member, com::String (A::*titleOf)() const) {
        if (has(field))
            codeRow(label(field), member, titleOf);
    };
    // The null flag travels with the value, so that a missing number can be told from a zero.
    auto number = [&](int field, int32_t A::*value, bool A::*isNull) {
        if (has(field))
            integerRow(label(field), value, isNull);
    };
    auto date = [&](int field, com::Clock A::*member) {
        if (has(field))
            dateRow(label(field), member);
    };

    // Reference rows have no helper like those above, so a conditional one asks for itself, here
    // and at field 42. Fields 1, 3 and 4 have no condition in the table and are written without
    // asking.
    if (has(0))
        referenceRow<AvetmissOrganisation>(label(0), &A::organisation);
    referenceRow<AvetmissLocation>(label(1), &A::location);
    // Takes the place of field 2 and is the one row here that does not get its label from the
    // table.
    studentRow();
    referenceRow<AvetmissModule>(label(3), &A::module);
    referenceRow<AvetmissCourse>(label(4), &A::course);
    date(5, &A::startDate);
    date(6, &A::endDate);
    // Called for both numbers of a pair, and the conditions decide which is written: a Release 8.0
    // collection skips field 7 and gets Delivery Mode from field 8.
    code(7, &A::deliveryMode, &A::deliveryModeTitle);
    code(8, &A::deliveryModeCombination, &A::deliveryModeCombinationTitle);
    code(9, &A::outcomeNational, &A::outcomeNationalTitle);
    number(10, &A::scheduledHours, &A::scheduledHoursNull);
    code(11, &A::fundingNational, &A::fundingNationalTitle);
    code(12, &A::commencingCourse, &A::commencingCourseTitle);
    text(13, &A::apprenticeContract);
    text(14, &A::apprenticeStudent);
    code(15, &A::studyReason, &A::studyReasonTitle);
    text(16, &A::vetInSchools);
    text(17, &A::specificFunding);
    code(18, &A::schoolType, &A::schoolTypeTitle);
    text(19, &A::outcomeOrganisation);
    code(20, &A::fundingState, &A::fundingStateTitle);
    number(21, &A::tuitionFee, &A::tuitionFeeNull);
    number(22, &A::tuitionFee, &A::tuitionFeeNull);
    code(23, &A::concessionType, &A::concessionTypeTitle);
    code(24, &A::concessionType, &A::concessionTypeTitle);
    text(25, &A::purchasingContract);
    text(26, &A::purchasingSchedule);
    number(27, &A::attendedHours, &A::attendedHoursNull);
    text(28, &A::associatedCourse);
    number(29, &A::scheduledHours, &A::scheduledHoursNull);
    code(30, &A::predominantDeliveryMode, &A::predominantDeliveryModeTitle);
    text(31, &A::specialProgram);
    // Like its column in the list, this row reads the hours through functions, so it passes its
    // own writer and comparer instead of member pointers. In the comparer b is the base record and
    // w the one compared with it.
    row(
        label(32), [this](const A& r) { writeInteger(r.hours(), r.hoursIsNull()); },
        [this](const A& b, const A& w) { compareInteger(b.hours(), b.hoursIsNull(), w.hours(), w.hoursIsNull()); });
    date(33, &A::commencementDate);
    text(34, &A::eligibilityExemption);
    text(35, &A::vetFeeHelp);
    code(36, &A::industryCode, &A::industryCodeTitle);
    date(37, &A::enrolmentDate);
    text(38, &A::enrolmentIdentifier);
    number(39, &A::otherFees, &A::otherFeesNull);
    text(40, &A::deliveryABN);
    text(41, &A::fundingEligibilityKey);
    if (has(42))
        referenceRow<AvetmissQualification>(label(42), &A::qualification);
    text(43, &A::fullTimeAttendance);
    text(44, &A::bookingId);
    text(45, &A::courseSiteId);
    text(46, &A::trainingPlanDeveloped);
    text(47, &A::enrolledSchool);
    code(48, &A::trainingType, &A::trainingTypeTitle);
    code(49, &A::deliveryModeWA, &A::deliveryModeWATitle);
    text(50, &A::rollIdentifier);
    code(51, &A::enrolmentCategory, &A::enrolmentCategoryTitle);
}

// ---- The list ----------------------------------------------------------------------------------

AvetmissViewActivitiesPage::AvetmissViewActivitiesPage(AvetmissCollection* collection, int mark)
    : AvetmissFilterRowsListPage(ActivitiesTitles, activityColumns(), activityFilters(), collection, mark)
{}

AvetmissViewActivitiesPage* AvetmissViewActivitiesPage::create(AvetmissCollection* collection, int mark)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissViewActivitiesPage(collection, mark));
}

// The record is checked before the page is made because its collection is read for the
// constructor. The row is a position in activityFilters(): a student comes with row 2, "Student:
// ". The record's type must suit the row, which the creators below see to by taking typed
// parameters.
AvetmissViewActivitiesPage* AvetmissViewActivitiesPage::presetFor(int row, AvetmissRecord* record, int mark)
{
    avetmissCheckRecord(record);
    return presetRow(new AvetmissViewActivitiesPage(record->collection(), mark), row, record);
}

AvetmissViewActivitiesPage* AvetmissViewActivitiesPage::createForOrganisation(AvetmissOrganisation* organisation,
                                                                              int mark)
{
    return presetFor(0, organisation, mark);
}
AvetmissViewActivitiesPage* AvetmissViewActivitiesPage::createForLocation(AvetmissLocation* location, int mark)
{
    return presetFor(1, location, mark);
}
AvetmissViewActivitiesPage* AvetmissViewActivitiesPage::createForStudent(AvetmissStudent* student, int mark)
{
    return presetFor(2, student, mark);
}
AvetmissViewActivitiesPage* AvetmissViewActivitiesPage::createForModule(AvetmissModule* module, int mark)
{
    return presetFor(3, module, mark);
}
AvetmissViewActivitiesPage* AvetmissViewActivitiesPage::createForCourse(AvetmissCourse* course, int mark)
{
    return presetFor(4, course, mark);
}
AvetmissViewActivitiesPage* AvetmissViewActivitiesPage::createForQualification(AvetmissQualification* qualification,
                                                                               int mark)
{
    return presetFor(5, qualification, mark);
}

namespace {

// Makes the same two checks as avetmissCheckRecord, with the same messages, for the group types.
// The null test must come first, since the second test calls through the pointer.
template <class Group>
void checkGroup(const Group* group)
{
    if (group == nullptr)
        throw e::Assertion("record", __FILE__, __LINE__);
    if (group->collection() == nullptr)
        throw e::Assertion("record->collection()", __FILE__, __LINE__);
}

}  // namespace

// No filter row is preset here. The group is kept in _funding, which writeLeadingLines shows and
// passesOwnFilter tests, and it is set before the page is handed out, so the first build already
// sees it.
AvetmissViewActivitiesPage* AvetmissViewActivitiesPage::createForFunding(AvetmissFunding* funding, int mark)
{
    checkGroup(funding);
    auto* page = new AvetmissViewActivitiesPage(funding->collection(), mark);
    page->_funding = funding;
    return com::autorelease(page);
}

// Works as createForFunding does, with _outcome. Each of the two creators sets one group and
// leaves the other empty.
AvetmissViewActivitiesPage* AvetmissViewActivitiesPage::createForOutcome(AvetmissOutcome* outcome, int mark)
{
    checkGroup(outcome);
    auto* page = new AvetmissViewActivitiesPage(outcome->collection(), mark);
    page->_outcome = outcome;
    return com::autorelease(page);
}

// The page gives up its own references first and calls the base's dealloc last.
void AvetmissViewActivitiesPage::dealloc()
{
    _funding.clear();
    _outcome.clear();
    AvetmissFilterRowsListPage::dealloc();
}

// Names the group the list was opened for; a list made without a group writes nothing here.
void AvetmissViewActivitiesPage::writeLeadingLines()
{
    if (_funding) {
        com::String keys;
        // Each key is followed by a space, even when it is empty, so keys of "A", "" and "B" give
        // "A  B " with two spaces in the middle.
        for (const com::String* key :
             {&_funding->fundingState, &_funding->purchasingContract, &_funding->purchasingSchedule}) {
            keys.append(*key);
            keys.appendCharacter(' ');
        }
        writeFilterLine(com::String("Funding contract: "), keys);
    }
    if (_outcome) {
        com::String keys;
        for (const com::String* key : {&_outcome->outcomeNational, &_outcome->outcomeOrganisation}) {
            keys.append(*key);
            keys.appendCharacter(' ');
        }
        writeFilterLine(com::String("Outcome: "), keys);
    }
}

// Groups are compared by pointer, not by their key texts, so the group must be the very object the
// records refer to. A record whose funding() is null fails when a funding is set. With neither
// group set every record passes, and with both set a record would have to match both.
bool AvetmissViewActivitiesPage::passesOwnFilter(const AvetmissActivity& record) const
{
    if (_funding && record.funding() != _funding.get())
        return false;
    return !_outcome || record.outcome() == _outcome.get();
}

// ---- The changed-field list --------------------------------------------------------------------

AvetmissChangedActivitiesPage::AvetmissChangedActivitiesPage(AvetmissCollection* collection, int field)
    : AvetmissChangedListPage(changedActivityColumns(), collection, field)
{}

// Unlike the plain list, this page is given no titles, mark or filter rows: it is made from its
// columns, the collection and the number of the changed field.
AvetmissChangedActivitiesPage* AvetmissChangedActivitiesPage::create(AvetmissCollection* collection, int field)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissChangedActivitiesPage(collection, field));
}
