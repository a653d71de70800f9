/*
 * Collects one enrolment with its module enrolments and works out what the enrolment as a whole
 * needs from them: its period, delivery location, delivery method, concession type and funding
 * rows. The enrolment is itself the list of its module enrolments, and one object serves many
 * enrolments in turn. prepareUsage empties it and makes the usage maps, so it comes before
 * anything is staged or counted. aggregate runs once the module enrolments are in the list; it
 * takes the widest span of their dates and the values used most. findOrAddFunding lets module
 * enrolments with the same funding details share a row and counts how often each row is used.
 */
#include "Import/ImportEnrolment.h"

#include "Application/Application.h"
#include "Application/Installation.h"
#include "Application/Permissions.h"
#include "Import/ImportMaps.h"
#include "Import/ImportWhole.h"
#include "core/comException.h"
#include "shell/FrameworkApplication.h"

namespace {

// 1 January of the year.
com::Clock firstOfJanuary(int year)
{
    odbc::Date date;
    date.setYear(year);
    date.setMonth(1);
    date.setDay(1);
    return date.clock();
}

com::String trimmedText(const odbc::CharT& chars)
{
    com::String text = chars.toString();
    text.trimLeft();
    text.trimRight();
    return text;
}

// A NULL value counts as the empty text.
bool sameFundingText(const fabrication::StringValue& value, const com::String& text)
{
    return value.displayText().equals(text);
}

}  // namespace

namespace {

// One more use of the key.
template <class Map, class Key>
void countUse(Map& map, const Key& key)
{
    map.assertValid("this", __FILE__, __LINE__);
    int count = 0;
    // find tells whether the key is there and fills count if so. Adding 5, 5, 8 leaves 5 with 2
    // and 8 with 1.
    map.put(key, map.find(count, key) ? count + 1 : 1);
}

// The key of the highest count, visited in the map's order: a later key wins only with more.
template <class Map, class Key>
bool mostUsed(const Map& map, Key& out)
{
    // Counts start at 1, so an empty map is the case that returns false, and out is then left as
    // it was. On a tie, such as 5 and 8 with 2 uses each, the one visited first stays.
    int best = 0;
    typename Map::Iterate each(&map);
    Key key{};
    int count = 0;
    while (each.next(key, count)) {
        if (count > best) {
            best = count;
            out = key;
        }
    }
    return best > 0;
}

}  // namespace

ImportEnrolment::UsageMap* ImportEnrolment::UsageMap::create() { return com::autorelease(new UsageMap()); }

void ImportEnrolment::UsageMap::add(unsigned int key) { countUse(*this, key); }

bool ImportEnrolment::UsageMap::common(unsigned int& out) const
{
    // With nothing counted the result is 0, the value aggregateModuleEnrolments treats as no
    // identity. The text and funding maps leave out untouched instead.
    out = 0;
    return mostUsed(*this, out);
}

ImportEnrolment::StringUsageMap* ImportEnrolment::StringUsageMap::create()
{
    return com::autorelease(new StringUsageMap());
}

void ImportEnrolment::StringUsageMap::add(const com::String& key) { countUse(*this, key); }

bool ImportEnrolment::StringUsageMap::common(com::String& out) const { return mostUsed(*this, out); }

ImportEnrolment::FundingUsageMap* ImportEnrolment::FundingUsageMap::create()
{
    return com::autorelease(new FundingUsageMap());
}

// The key is the pointer to the row, so uses add up when findOrAddFunding comes back with the same
// row. The map does not own the rows.
void ImportEnrolment::FundingUsageMap::add(RawEnrolment::Funding* key) { countUse(*this, key); }

bool ImportEnrolment::FundingUsageMap::common(RawEnrolment::Funding*& out) const { return mostUsed(*this, out); }

namespace {

// Needs a running application with an open data source and throws an assertion otherwise. The
// constructor that takes a name does without it.
const com::String& runningDataSourceName()
{
    framework::FrameworkApplication* application = framework::FrameworkApplication::singleton();
    if (application->dataSource() == nullptr)
        throw e::Assertion("dataSource", __FILE__, __LINE__);
    return application->dataSourceName();
}

}  // namespace

ImportEnrolment::ImportEnrolment(ImportOptions* options) : ImportEnrolment(options, runningDataSourceName())
{
    // Set in this constructor only; one made with a data source name does not ask the application
    // for a brand.
    brandIdentity = Application::singleton()->brands().firstActiveBrand();
}

ImportEnrolment::ImportEnrolment(ImportOptions* options, const com::String& dataSourceName) : _options(options)
{
    _derivesCompletionFromModules =
        derivesCompletionFromModules(dataSourceName, Installation::completionFromModulesDataSource());
}

ImportEnrolment::~ImportEnrolment()
{
    // The module enrolments go first: they point at funding rows of the record.
    removeAll();
}

bool ImportEnrolment::derivesCompletionFromModules(const com::String& dataSourceName, const com::String& setting)
{
    // An empty setting switches this off. It is tested first, or an empty data source name would
    // match it. Case does not matter: "College" matches "COLLEGE".
    return !setting.isEmpty() && dataSourceName.equalsIgnoringCase(setting);
}

void ImportEnrolment::setCourse(ImportCourse* course) { _course.assign(course); }

void ImportEnrolment::setStudent(ImportStudent* value) { student.assign(value); }

namespace {

// The day a staged module enrolment starts on as its source gives it.
const odbc::Date& stagedDayOf(const ImportModuleEnrolment& module)
{
    // The actual start counts before the proposed one. With neither given, the proposed date comes
    // back as NULL, which twiceOnTheDay reports as "none given".
    return module.actualStartDate.isNull() ? module.proposedStartDate : module.actualStartDate;
}

com::String codeOfStaged(const ImportModuleEnrolment& module)
{
    return module.module ? module.module->code : com::String("");
}

}  // namespace

// Searches from the front of the list and stops at the module enrolment itself, so of two on one
// day the first gets nullptr and the second gets the first. That is how the earlier one is kept.
// One without a module is never a repeat.
const ImportModuleEnrolment* ImportEnrolment::earlierOnTheDayOf(const ImportModuleEnrolment& module) const
{
    if (!module.module)
        return nullptr;
    Iterate each(this);
    while (const ImportModuleEnrolment* staged = each.next()) {
        if (staged == &module)
            break;
        // Compares the identities and not the objects, since two ImportModule objects may stand
        // for one module.
        if (staged->module && staged->module->identity == module.module->identity &&
            stagedDayOf(*staged).equals(stagedDayOf(module)))
            return staged;
    }
    return nullptr;
}

// Builds the failure and returns it; throwing or reporting it is up to the caller.
e::Failure ImportEnrolment::twiceOnTheDay(const ImportModuleEnrolment& earlier, const ImportModuleEnrolment& later)
{
    e::Failure failure("The enrolment holds the module twice on one day, which it can hold once: the later module "
                       "enrolment is not imported, the earlier is kept");
    const com::String first = codeOfStaged(earlier), second = codeOfStaged(later);
    // One identity may have been reached under two codes. Both are then named, so that the two
    // source rows can be found.
    if (first.equals(second))
        failure.add(" - Module: %s", first.text());
    else
        failure.add(" - Modules: \"%s\", \"%s\"", first.text(), second.text());
    const odbc::Date& day = stagedDayOf(later);
    failure.add(" - Day: %s", day.isNull() ? "none given" : day.toText().text());
    return failure;
}

// Readies the object for the next enrolment. The usage maps are made on the first call and emptied
// on later ones. A field added to the class that belongs to one enrolment has to be reset here
// too, or its value carries over to the next.
void ImportEnrolment::prepareUsage()
{
    if (!_deliveryLocationUsage)
        _deliveryLocationUsage.assign(UsageMap::create());
    if (!_deliveryMethodUsage)
        _deliveryMethodUsage.assign(UsageMap::create());
    if (!_concessionTypeUsage)
        _concessionTypeUsage.assign(StringUsageMap::create());
    if (!_fundingUsage)
        _fundingUsage.assign(FundingUsageMap::create());
    removeAll();
    clearStaging();
    isEnrolmentDateFixed = false;
    isCommencementDateGiven = false;
    joinsEnrolmentOfTheDay = false;
    intakeIdentity = 0;
    trainerIdentity = 0;
    employerIdentity = 0;
    employerContactIdentity = 0;
    schoolIdentity = 0;
    uniqueSupervisedHours = 0;
    uuid = com::String("");
    // The values put in of the enrolment before are its own.
    standIns.clear();
    parchmentSource = com::String("");
    completionType = nullptr;
    withdrawalType = nullptr;
    _concessionType = com::String("");
    _course.clear();
    student.clear();
    _deliveryLocationIdentity = 0;
    _deliveryMethodIdentity = 0;
    _deliveryLocationUsage->clear();
    _deliveryMethodUsage->clear();
    _concessionTypeUsage->clear();
    _fundingUsage->removeAll();
    _commencementDate.clear();
    _commencementPutIn = false;
    _lastActivityDate.clear();
    _startDate.clear();
    _cancelledDate.clear();
    _certificateDate.clear();
    _completedSuccessfullyDate.clear();
    _completedUnsuccessfullyDate.clear();
    _statementDate.clear();
    _endDate.clear();
    _needsModuleFeesInvoice = false;
    _needsStudentContributionFee = false;
    _needsTrainingPlan = false;
    _needsHourlyTuitionInvoice = false;
    _status = nullptr;
}

// Sets the source values to NULL and not to 0 or empty text, because the aggregation tells a given
// date from a missing one by isNull.
void ImportEnrolment::clearStaging()
{
    for (odbc::Integer* each :
         {&enrolmentNumber, &studentNumber, &attemptNumber, &instituteNumber, &courseNumber, &isComplete,
          &completionKind, &isParchmentIssued, &yearReported, &clientNumber, &contactNumber, &contractNumber,
          &tuitionFee, &vetInSchools, &allOfQualification, &sourceStatus})
        each->setNull();
    for (odbc::Date* each : {&startDate, &endDate, &parchmentIssuedDate, &apprenticeshipCommencementDate,
                             &apprenticeshipCompletionDate, &commencementDate, &enrolmentDate,
                             &proposedCommencementDate, &proposedCompletionDate, &completionDate, &cancellationDate})
        each->setNull();
    // The list type is spelled out because the buffers may be of different widths, and pointers to
    // different types give a bare braced list no common type to deduce.
    for (odbc::CharT* each : std::initializer_list<odbc::CharT*>{
             &yearCompleted, &stateSpecific, &parchmentNumber, &bookingIdentifier, &apprenticeshipContract,
             &apprenticeshipStudent, &studyReason, &purchasingContract, &purchasingSchedule, &trainingPlan,
             &trainingType, &isFullTimeAttendance, &eligibilityExemption, &vetFeeHelp, &anzsic, &outcomeComment,
             &monitoringNote, &statusText})
        each->setNull();
}

// Stretches the period to take in the date. With 10 to 20 February, the 3rd moves the start to the
// 3rd, unless the enrolment date is fixed; the 25th moves the end in either case. A fixed date
// does not stop an empty start from being filled.
void ImportEnrolment::widenDates(const com::Clock& date)
{
    if (_startDate.isNull() || (_startDate.isGreaterThan(date) && !isEnrolmentDateFixed))
        _startDate = date;
    if (_endDate.isNull() || _endDate.isLessThan(date))
        _endDate = date;
}

void ImportEnrolment::aggregate()
{
    try {
        if (first() != nullptr)
            aggregateModuleEnrolments();
        else
            aggregateWithoutModuleEnrolments();
        // The start is settled first because the end falls back on it. After this neither date is
        // empty.
        if (_startDate.isNull())
            _startDate = firstOfJanuary(1900);
        if (_endDate.isNull())
            _endDate = _startDate;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to aggregate enrolment details");
        throw;
    }
}

void ImportEnrolment::aggregateModuleEnrolments()
{
    // Set before the module dates are read, so those can pull the start earlier but not push it
    // later: enrolled on 1 March with a first module on 5 March, the start stays 1 March. The end
    // is not touched and comes from the modules.
    if (!enrolmentDate.isNull())
        _startDate = enrolmentDate.clock();
    Iterate each(this);
    while (ImportModuleEnrolment* module = each.next()) {
        // All four dates count towards both ends, so a module enrolment with nothing but a start
        // date still gives the enrolment an end.
        for (const odbc::Date* date :
             {&module->actualStartDate, &module->proposedStartDate, &module->actualEndDate, &module->proposedEndDate})
            if (!date->isNull())
                widenDates(date->clock());
        // An identity of 0 means none was given. Counted, it could win over a location that is
        // named.
        if (module->deliveryLocationIdentity != 0)
            _deliveryLocationUsage->add(module->deliveryLocationIdentity);
        if (module->deliveryMethodIdentity != 0)
            _deliveryMethodUsage->add(module->deliveryMethodIdentity);
        // Empty text is counted too, so one module enrolment is enough for a result. The assertion
        // below rests on this.
        _concessionTypeUsage->add(module->concessionType.toString());
    }
    if (!proposedCommencementDate.isNull() && proposedCommencementDate.clock().isLessThan(_startDate) &&
        !isEnrolmentDateFixed)
        _startDate = proposedCommencementDate.clock();
    // Source data that names no location for any module: a gap of the source, not our fault.
    if (!_deliveryLocationUsage->common(_deliveryLocationIdentity))
        throw e::Failure("No {ModuleEnrolment} names a {DeliveryLocation}");
    // A missing delivery method falls back to the default, while a missing location ends the
    // aggregation with a failure.
    if (!_deliveryMethodUsage->common(_deliveryMethodIdentity))
        _deliveryMethodIdentity = defaultDeliveryMethodIdentity;
    if (!_concessionTypeUsage->common(_concessionType))
        throw e::Assertion("_concessionTypeUsage->common(_concessionType)", __FILE__, __LINE__);
}

void ImportEnrolment::aggregateWithoutModuleEnrolments()
{
    if (!enrolmentDate.isNull())
        _startDate = enrolmentDate.clock();
    // A fixed enrolment date stands. Otherwise the first date given is taken, in this order:
    // proposed commencement, start, parchment issue. Failing these it is 1 January of the year
    // reported: 2015 gives 1 January 2015, and 1900 or less gives 1 January 1900.
    if (_startDate.isNull() || !isEnrolmentDateFixed) {
        if (!proposedCommencementDate.isNull())
            _startDate = proposedCommencementDate.clock();
        else if (!startDate.isNull())
            _startDate = startDate.clock();
        else if (!parchmentIssuedDate.isNull())
            _startDate = parchmentIssuedDate.clock();
        else
            _startDate = firstOfJanuary(yearReported.value() > 1900 ? yearReported.value() : 1900);
    }
    // Without module enrolments there is nothing to stretch the period, so it is a single day.
    _endDate = _startDate;
    _deliveryLocationIdentity = defaultDeliveryLocationIdentity;
    _deliveryMethodIdentity = defaultDeliveryMethodIdentity;
    _concessionType = com::String("");
}

// Looks for a row that agrees in type, commitment, contract, student, booking and industry code,
// and adds one if there is none. Each call counts one use, so it should run once for a module
// enrolment.
void ImportEnrolment::findOrAddFunding(ImportModuleEnrolment& module)
{
    com::String contract = trimmedText(module.apprenticeshipContract);
    com::String studentText = trimmedText(module.apprenticeshipStudent);
    // A student text without a contract moves into the contract: "" and "A12" become "A12" and "".
    // This comes before the comparison, so that it matches rows stored in the same way.
    if (contract.isEmpty() && !studentText.isEmpty()) {
        contract = studentText;
        studentText = com::String("");
    }
    // Where the module enrolment does not use the booking or industry code, empty text is
    // compared. It matches a row on which that value was left unset.
    com::String booking = module.usesBookingIdentifier ? bookingIdentifier.toString() : com::String("");
    com::String industry = module.usesIndustryCode ? anzsic.toString() : com::String("");
    RawEnrolment::Funding* found = nullptr;
    {
        // The block ends the iteration before addNew changes the list.
        decltype(_record.funding)::Iterate each(_record.funding);
        while (RawEnrolment::Funding* row = each.next()) {
            if (static_cast<uint32_t>(row->type.identity()) == module.fundingTypeIdentity &&
                sameFundingText(row->commitmentId, module.commitmentId) &&
                sameFundingText(row->apprenticeshipContract, contract) &&
                sameFundingText(row->apprenticeshipStudent, studentText) && sameFundingText(row->bookingId, booking) &&
                row->industryCode.code().equals(industry)) {
                found = row;
                break;
            }
        }
    }
    if (found == nullptr) {
        _record.funding.addNew(found);
        found->record().setPresent(true);
        found->type.setIdentity(static_cast<int32_t>(module.fundingTypeIdentity));
        whole(found->commitmentId).setOrNull(module.commitmentId);
        whole(found->apprenticeshipContract).set(contract);
        whole(found->apprenticeshipStudent).setOrNull(studentText);
        // The dates and the supervised hours are no part of the comparison. They are written when
        // the row is made, and a row found again keeps its own.
        found->apprenticeshipCommencementDate.storage().assign(apprenticeshipCommencementDate);
        found->apprenticeshipCompletionDate.storage().assign(apprenticeshipCompletionDate);
        if (module.usesBookingIdentifier)
            whole(found->bookingId).setOrNull(booking);
        if (module.usesIndustryCode && !industry.isEmpty())
            whole(found->industryCode).set(industry);
        if (uniqueSupervisedHours > 0)
            found->uniqueSupervisedHours.storage().set(uniqueSupervisedHours);
        // Asked only when a row is added, so a second module enrolment sharing the row does not
        // raise the flag.
        if (module.hasStudentContributionFee && tuitionFee.value() > 0 && !module.foundAgain)
            _needsStudentContributionFee = true;
    }
    // A plain pointer to a row that belongs to the enrolment's record, so the module enrolment
    // must not be used after that row is gone.
    module._funding = found;
    _fundingUsage->add(found);
}

void ImportModuleEnrolment::dealloc()
{
    // The funding row is not this object's to release, so the pointer is just dropped. The base
    // call comes last, as the members must not be touched after it.
    _funding = nullptr;
    module.clear();
    com::Object::dealloc();
}

void ImportModuleEnrolment::setModule(ImportModule* value) { module.assign(value); }
