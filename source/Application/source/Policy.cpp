/*
 * Holds the settings of the signed-in database as typed values that load from and store to one
 * JSON object. The Members table drives the constructor, which makes a value for each member; each
 * value links itself into its Policy's list, and load, store, find and the destructor all walk
 * that list. Loading runs in two passes, so that a value absent from the object can follow another
 * one. The current policy is shared by pointer: save builds a new Policy and install swaps it in
 * under a lock, while holders of a snapshot keep the one they have.
 */
#include "Application/Policy.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <utility>

#include "Application/Application.h"
#include "core/comException.h"
#include "core/comString.h"
#include "system/comApplication.h"
#include "values/comCalendar.h"

namespace {

// name(Switch) indexes this list directly, so the names must stand in the order of the
// Policy::Switch enumerators, which differs from the order of Members.
constexpr const char* SwitchNames[Policy::SwitchCount] = {
    "preEnrolment",
    "enrolmentNonAvetmiss",
    "agent",
    "task",
    "apprenticeshipDates",
    "vetInSchools",
    "employerIsPlacement",
    "subcontractor",
    "placement",
    "vetFeeHelp",
    "statementOfAttendance",
    "statementOfParticipation",
    "academicTranscript",
    "letter",
    "letterNotSent",
    "reportToNCVER",
    "victorianStudentNumber",
    "moduleRefresher",
    "employerGroup",
    "employer",
    "school",
    "industry",
    "intakeNotGroup",
    "intakeGroup",
    "trainingPlanMethod",
    "studyMode",
    "apprenticeshipCentre",
    "enrolmentSurvey",
    "invoiceNumbers",
    "invoiceReferences",
    "tuitionFeeRateEachYear",
    "administrationPayment",
    "tfn",
    "employee",
    "currentEmployer",
    "studentAddressesAreMandatory",
    "studentAvetmissNotSpecified",
    "trainerDefault",
    "invoiceAutomaticPayment",
    "brand",
    "concessionReference",
    "employerContact",
    "employmentAgency",
    "enrolmentLink",
    "program",
    "tuitionFeeDefaultToZero",
    "enrolmentBasedOn",
    "suspendActiveWithdrawn",
    "suspendRemainingDidNotStart",
    "tuitionFeeRate",
    "simpleDates",
    "certificatePrintOnSave",
    "certificatePrintDirect",
    "invoiceToEmployer",
    "certificateNumbers",
    "academicTranscriptNumbers",
    "statementOfAttainmentNumbers",
    "statementOfAttendanceNumbers",
    "statementOfParticipationNumbers",
    "statementOfAttainmentMultiple",
    "usiAllowSingleDayExemption",
    "receiptNumbers",
    "raptEvidenceViaInterimMark",
    "email",
    "sms",
    "employerAsDeliveryLocation",
    "employerEvent",
    "preFundingRequired",
    "vetFeeHelpSeparate",
};
// Indexed by Policy::Date, so its order has to match those enumerators.
constexpr const char* DateNames[Policy::DateCount] = {"invoiceDueSince",
                                                      "evidenceVerifiedSince",
                                                      "certificateNotSentSince",
                                                      "statementOfAttainmentNotSentSince",
                                                      "statementOfAttendanceNotSentSince",
                                                      "statementOfParticipationNotSentSince",
                                                      "academicTranscriptNotSentSince"};

// The stored object's members, in their order, with each value's kind and its place among its
// kind's.
enum class Kind { boolean, date, number, choice, text };
// What index means depends on the kind: the enumerator of a switch, date, number or text, and for
// a choice 0 for usiToEnrol or 1 for usiToIssue.
struct Member {
    const char* key;
    Kind kind;
    int index;
};
// Key and enumerator come from the same word, so they cannot drift apart; it also means that
// renaming an enumerator renames the stored key, and objects stored before would then need the
// former name in olderKeyOf.
#define SWITCH(name)                                                                                                   \
    {                                                                                                                  \
#name, Kind::boolean, Policy::name                                                                             \
    }
#define DATE(name)                                                                                                     \
    {                                                                                                                  \
#name, Kind::date, Policy::name                                                                                \
    }
// The constructor makes the values in this order and store writes them in it. A switch left out
// here would have no PolicyBoolean behind its place in _switches.
constexpr Member Members[] = {
    SWITCH(academicTranscript),
    DATE(academicTranscriptNotSentSince),
    SWITCH(academicTranscriptNumbers),
    SWITCH(administrationPayment),
    SWITCH(agent),
    SWITCH(apprenticeshipCentre),
    SWITCH(apprenticeshipDates),
    SWITCH(brand),
    DATE(certificateNotSentSince),
    SWITCH(certificateNumbers),
    SWITCH(certificatePrintDirect),
    SWITCH(certificatePrintOnSave),
    SWITCH(concessionReference),
    SWITCH(currentEmployer),
    SWITCH(email),
    SWITCH(employee),
    SWITCH(employer),
    SWITCH(employerAsDeliveryLocation),
    SWITCH(employerContact),
    SWITCH(employerEvent),
    SWITCH(employerGroup),
    SWITCH(employerIsPlacement),
    SWITCH(employmentAgency),
    SWITCH(enrolmentBasedOn),
    SWITCH(enrolmentLink),
    SWITCH(enrolmentNonAvetmiss),
    SWITCH(enrolmentSurvey),
    {"eventBackDated", Kind::number, int(Policy::Number::eventBackDated)},
    DATE(evidenceVerifiedSince),
    {"generateTrainingPlanRevisedMonths", Kind::number, int(Policy::Number::generateTrainingPlanRevisedMonths)},
    SWITCH(industry),
    SWITCH(intakeGroup),
    SWITCH(intakeNotGroup),
    SWITCH(invoiceAutomaticPayment),
    {"invoiceDueDays", Kind::number, int(Policy::Number::invoiceDueDays)},
    DATE(invoiceDueSince),
    SWITCH(invoiceNumbers),
    SWITCH(invoiceReferences),
    SWITCH(invoiceToEmployer),
    SWITCH(letter),
    SWITCH(letterNotSent),
    SWITCH(moduleRefresher),
    SWITCH(placement),
    SWITCH(preEnrolment),
    SWITCH(preFundingRequired),
    SWITCH(program),
    SWITCH(raptEvidenceViaInterimMark),
    SWITCH(receiptNumbers),
    SWITCH(reportToNCVER),
    SWITCH(school),
    SWITCH(simpleDates),
    SWITCH(sms),
    {"smsDomain", Kind::text, Policy::smsDomain},
    SWITCH(statementOfAttainmentMultiple),
    DATE(statementOfAttainmentNotSentSince),
    SWITCH(statementOfAttainmentNumbers),
    SWITCH(statementOfAttendance),
    DATE(statementOfAttendanceNotSentSince),
    SWITCH(statementOfAttendanceNumbers),
    SWITCH(statementOfParticipation),
    DATE(statementOfParticipationNotSentSince),
    SWITCH(statementOfParticipationNumbers),
    SWITCH(studentAddressesAreMandatory),
    SWITCH(studentAvetmissNotSpecified),
    SWITCH(studyMode),
    SWITCH(subcontractor),
    SWITCH(suspendActiveWithdrawn),
    SWITCH(suspendRemainingDidNotStart),
    SWITCH(task),
    SWITCH(tfn),
    SWITCH(trainerDefault),
    SWITCH(trainingPlanMethod),
    SWITCH(tuitionFeeDefaultToZero),
    SWITCH(tuitionFeeRate),
    SWITCH(tuitionFeeRateEachYear),
    SWITCH(usiAllowSingleDayExemption),
    {"usiToEnrol", Kind::choice, 0},
    {"usiToIssue", Kind::choice, 1},
    SWITCH(vetInSchools),
    SWITCH(vetFeeHelp),
    {"vetFeeHelpNumber", Kind::text, Policy::vetFeeHelpNumber},
    SWITCH(vetFeeHelpSeparate),
    SWITCH(victorianStudentNumber),
};
#undef SWITCH
#undef DATE

// The switch whose value one takes while the stored object lacks it.
Policy::Switch followedBy(Policy::Switch value)
{
    // SwitchCount serves as "follows none". The switches followed here follow none themselves, and
    // that has to stay so: afterLoad copies one step in list order, so a chain could pick up a
    // value not yet settled.
    switch (value) {
    case Policy::email:
    case Policy::sms: return Policy::moduleRefresher;
    case Policy::school: return Policy::vetInSchools;
    default: return Policy::SwitchCount;
    }
}

// Former keys, read by PolicyBoolean::load when the present key is absent; store writes only the
// present one.
const char* olderKeyOf(Policy::Switch value)
{
    switch (value) {
    case Policy::agent: return "broker";
    case Policy::intakeGroup: return "intake";
    default: return nullptr;
    }
}

// In the order of PolicyChoice::Item, which indexes it. These words are what is stored, so
// changing one makes objects already stored fall back to the default.
const char* const ItemNames[PolicyChoice::ItemCount] = {"verified", "exist", "no"};

// The lock guards the pointer and not the policy it leads to. The pointer starts with a policy of
// defaults, so there is one before anything is installed.
struct Current {
    std::mutex lock;
    std::shared_ptr<Policy> policy = std::make_shared<Policy>();
};

Current& current()
{
    // The signed-in database's policy: the application's, so that a test's next application (or a
    // sign-in of another) starts from the defaults.
    static com::ApplicationLocal<Current> state;
    return state.get();
}

// A date member: an ISO date text (or a day number, as stored once); 0 otherwise.
std::int32_t dateOf(const json::JsonObject* object, const char* name)
{
    if (!object)
        return 0;
    std::int32_t number = 0;
    // A stored number is taken as the day number without a check; only a text goes through the
    // calendar.
    if (object->findNumber(number, name))
        return number;
    com::String text;
    if (!object->findString(text, name) || text.isEmpty())
        return 0;
    // A text that is no ISO date may throw in setIsoDate or give an invalid date; both end as 0,
    // so one bad member does not stop the rest of the policy from loading.
    try {
        com::Calendar date;
        date.setIsoDate(text.text());
        return date.isValidDate() ? date.dayNumber() : 0;
    } catch (com::Exception&) {
        return 0;
    }
}

}  // namespace

// Joining the owner's list also hands over ownership, as ~Policy deletes what is linked; a value
// must therefore be made with new and not be deleted elsewhere.
PolicyValue::PolicyValue(Policy& owner, const char* key, const char* olderKey) : _key(key), _olderKey(olderKey)
{
    owner.link(this);
}

PolicyBoolean::PolicyBoolean(Policy& owner, const char* key, bool valueDefault, const char* olderKey)
    : PolicyValue(owner, key, olderKey), _value(valueDefault), _default(valueDefault)
{}

// Works once at most: set clears the mark, so a second call, or one after a stored value was read,
// changes nothing.
void PolicyBoolean::setIfDefault(bool value)
{
    if (_cameFromDefault)
        set(value);
}

void PolicyBoolean::set(bool value)
{
    _value = value;
    // From here on the value counts as chosen, even if it equals the default, and afterLoad no
    // longer lets it follow another switch.
    _cameFromDefault = false;
}

void PolicyBoolean::load(const json::JsonObject* object)
{
    bool value = false;
    // The older key counts only if the present one is absent: an object with "agent" false and
    // "broker" true gives false. A present key that holds no boolean leads to the default and not
    // to the older key.
    if (object &&
        (object->findBoolean(value, key()) ||
         (!object->contains(key()) && olderKey() && object->findBoolean(value, olderKey()))))
        set(value);
    else {
        _value = _default;
        _cameFromDefault = true;
    }
}

// Runs after every value has loaded, because the followed switch may come later in the list, as
// moduleRefresher does after email. With moduleRefresher stored as true and email absent, email
// becomes true and still counts as a default.
void PolicyBoolean::afterLoad()
{
    if (_cameFromDefault && _followed)
        _value = _followed->value();
}

// Writes the value in effect, so a switch that was only following gets a value of its own: once
// stored and loaded again it no longer follows.
void PolicyBoolean::store(json::JsonObject* object) const { object->addBoolean(key(), _value); }

// Both bounds are allowed values. The clamped flag chooses what happens beyond them: the nearest
// bound, or else the default.
PolicyNumber::PolicyNumber(Policy& owner, const char* key, int valueDefault, int lowest, int highest, bool clamped)
    : PolicyValue(owner, key), _value(valueDefault), _default(valueDefault), _lowest(lowest), _highest(highest),
      _clamped(clamped)
{}

// A stored eventBackDated of -5 is clamped to 0, while generateTrainingPlanRevisedMonths at 120
// takes its default and not 99.
void PolicyNumber::load(const json::JsonObject* object)
{
    std::int32_t value = 0;
    if (!object || !object->findNumber(value, key()))
        _value = _default;
    else if (value >= _lowest && value <= _highest)
        _value = value;
    else
        _value = _clamped ? std::clamp(value, _lowest, _highest) : _default;
}

void PolicyNumber::store(json::JsonObject* object) const { object->addNumber(key(), _value); }

PolicyChoice::PolicyChoice(Policy& owner, const char* key, Item valueDefault)
    : PolicyValue(owner, key), _value(valueDefault), _default(valueDefault)
{}

void PolicyChoice::set(Item item)
{
    // ItemCount is a count and no item; name would read past ItemNames with it.
    COM_ASSERT(item >= 0 && item < ItemCount);
    _value = item;
    _cameFromDefault = false;
}

const char* PolicyChoice::name(Item item) { return ItemNames[item]; }

void PolicyChoice::load(const json::JsonObject* object)
{
    // The default is set first, so an absent or unknown word leaves it with its mark, and
    // Policy::load relies on that mark to decide whether to read the older form.
    _value = _default;
    _cameFromDefault = true;
    com::String text;
    if (!object || !object->findString(text, key()))
        return;
    for (int each = 0; each < ItemCount; ++each)
        if (text.equals(ItemNames[each]))
            set(Item(each));
}

void PolicyChoice::store(json::JsonObject* object) const { object->addString(key(), com::String(name(_value))); }

PolicyDate::PolicyDate(Policy& owner, const char* key) : PolicyValue(owner, key) {}

// A missing, empty or unreadable date becomes 0, the value for "no date".
void PolicyDate::load(const json::JsonObject* object) { _value = dateOf(object, key()); }

void PolicyDate::store(json::JsonObject* object) const { object->addString(key(), text(_value)); }

// The counterpart of dateOf: 0 gives an empty text, which is read back as 0. A date once stored as
// a day number is thus written as ISO text at the next store.
com::String PolicyDate::text(std::int32_t day)
{
    com::String text;
    if (day == 0)
        return text;
    com::Calendar date;
    date.setDayNumber(day);
    text.format("%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

PolicyString::PolicyString(Policy& owner, const char* key, int longest) : PolicyValue(owner, key), _longest(longest) {}

void PolicyString::load(const json::JsonObject* object)
{
    // Emptied first, so that loading an object without the key does not keep the text of an
    // earlier load.
    _value = com::String();
    if (object)
        object->findString(_value, key());
}

void PolicyString::store(json::JsonObject* object) const { object->addString(key(), _value); }

// The arrays and the two choice pointers are mere shortcuts by enumerator; the linked list owns
// the values. A new member needs its line in Members and, for a number, a case of its own here, as
// the default case is that of the training plan months.
Policy::Policy()
{
    for (const Member& member : Members) {
        switch (member.kind) {
        case Kind::boolean: {
            const Switch value = Switch(member.index);
            _switches[value] = new PolicyBoolean(*this, member.key, defaultOf(value), olderKeyOf(value));
            break;
        }
        case Kind::date: _dates[member.index] = new PolicyDate(*this, member.key); break;
        case Kind::number:
            switch (Number(member.index)) {
            case Number::invoiceDueDays:
                // The range covers every 32-bit number, so any stored count is taken, negative
                // ones included.
                _numbers[member.index] =
                    new PolicyNumber(*this, member.key, DefaultInvoiceDueDays, INT32_MIN, INT32_MAX);
                break;
            case Number::eventBackDated:
                // A negative count would move the limit into the future and warn of every date.
                _numbers[member.index] = new PolicyNumber(*this, member.key, DefaultEventBackDated, 0, INT32_MAX, true);
                break;
            default:
                // A count the proposed end of a module cannot take (none, or more than 99 months)
                // would store generated modules the event editor refuses to save again.
                _numbers[member.index] =
                    new PolicyNumber(*this, member.key, DefaultGenerateTrainingPlanRevisedMonths, 1, 99);
                break;
            }
            break;
        // Both choices start as verified; the index only tells which of the two pointers is
        // filled.
        case Kind::choice:
            (member.index ? _usiToIssue : _usiToEnrol) = new PolicyChoice(*this, member.key, PolicyChoice::verified);
            break;
        case Kind::text:
            _texts[member.index] = new PolicyString(
                *this, member.key, member.index == smsDomain ? SmsDomainLongest : VetFeeHelpNumberLongest);
            break;
        }
    }
    // A pass of its own, since the followed switch may be made after its follower: email stands
    // before moduleRefresher in Members, so its pointer would not be there yet.
    for (int each = 0; each < SwitchCount; ++each) {
        const Switch followed = followedBy(Switch(each));
        if (followed != SwitchCount)
            _switches[each]->_followed = _switches[followed];
    }
    // Loading no object sets the defaults and lets the followers take their values, so a new
    // Policy equals one loaded from an empty object, apart from the older form read for
    // usiToIssue.
    load(nullptr);
}

Policy::~Policy()
{
    for (PolicyValue* each = _first; each;) {
        // Read before the delete, because the link lies in the value being deleted.
        PolicyValue* next = each->next();
        delete each;
        each = next;
    }
}

// Appends, so the list keeps the order of construction. The first value goes into _first, each
// later one behind the last.
void Policy::link(PolicyValue* value)
{
    (_last ? _last->_next : _first) = value;
    _last = value;
}

// The reference does not keep the policy alive: the next install may end it. Code that needs the
// same policy for longer, or on another thread, takes a snapshot.
Policy& Policy::global() { return *current().policy; }

// The lock is held only while the pointer is copied; the copy then keeps that policy in being
// through later installs.
std::shared_ptr<const Policy> Policy::snapshot()
{
    Current& state = current();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.policy;
}

namespace {

// One count for the whole process, not one for each application, so it does not start again with
// the next application.
std::atomic<std::uint64_t> installations{0};

}  // namespace

// A caller can remember the number beside what it derived from the policy and derive it anew once
// the number differs.
std::uint64_t Policy::installed() { return installations.load(); }

void Policy::install(std::shared_ptr<Policy> policy)
{
    COM_ASSERT(policy);
    Current& state = current();
    std::shared_ptr<Policy> previous;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        previous = std::exchange(state.policy, std::move(policy));
    }
    // Counted after the swap, so whoever sees the new number also gets the new policy, or a later
    // one, from snapshot.
    ++installations;
    // A snapshot still held keeps the previous one; otherwise it ends here, outside the lock.
}

// The order keeps setting and policy together: the object is read into a separate Policy first,
// then saved, and installed last. If reading or saving throws, the current policy stays in force.
// The object is saved as the caller gave it, without the defaults store would add.
void Policy::save(json::JsonObject* object)
{
    COM_ASSERT(object);
    auto policy = std::make_shared<Policy>();
    policy->load(object);
    Application::singleton()->settingSave(com::String("Policy"), object);
    install(std::move(policy));
}

const char* Policy::name(Switch value) { return SwitchNames[value]; }

// Only switches that start as on are listed, so a new one is off unless added here. For email, sms
// and school this default gives way to the switch they follow.
bool Policy::defaultOf(Switch value)
{
    switch (value) {
    case academicTranscriptNumbers:
    case certificateNumbers:
    case certificatePrintOnSave:
    case employer:
    case employerContact:
    case preFundingRequired:
    case statementOfAttainmentNumbers:
    case studentAddressesAreMandatory:
    case suspendActiveWithdrawn:
    case suspendRemainingDidNotStart: return true;
    default: return false;
    }
}

const char* Policy::name(Date value) { return DateNames[value]; }

void Policy::load(const json::JsonObject* object)
{
    // All values load before any afterLoad runs; in a single pass a follower could copy the
    // followed switch's value from before this load.
    for (PolicyValue* each = _first; each; each = each->next())
        each->load(object);
    for (PolicyValue* each = _first; each; each = each->next())
        each->afterLoad();
    // The older form: two switches in place of the choice.
    if (object && _usiToIssue->cameFromDefault()) {
        // Reached only if the object holds no usable usiToIssue. An absent switch counts as true,
        // so an object with neither gives verified, and usiVerified false with usiRequired absent
        // gives exist.
        bool required = true, verified = true;
        if (!object->findBoolean(required, "usiRequired"))
            required = true;
        if (!object->findBoolean(verified, "usiVerified"))
            verified = true;
        if (verified)
            _usiToIssue->set(PolicyChoice::verified);
        else if (required)
            _usiToIssue->set(PolicyChoice::exist);
    }
}

// Writes every member, defaults included, so what is stored no longer depends on later changes to
// the defaults.
void Policy::store(json::JsonObject* object) const
{
    for (const PolicyValue* each = _first; each; each = each->next())
        each->store(object);
}

// Compares the present keys exactly, case included; an older key such as "broker" finds nothing
// and gives null, as any unknown key does.
const PolicyValue* Policy::find(const char* key) const
{
    for (const PolicyValue* each = _first; each; each = each->next())
        if (std::strcmp(each->key(), key) == 0)
            return each;
    return nullptr;
}

// Turns the stored choice into the enumeration callers use; whatever is neither exist nor no
// counts as verified, the strictest. The choice must not be null.
Policy::UsiRequired Policy::required(const PolicyChoice* choice)
{
    switch (choice->value()) {
    case PolicyChoice::exist: return UsiRequired::exist;
    case PolicyChoice::no: return UsiRequired::no;
    default: return UsiRequired::verified;
    }
}
