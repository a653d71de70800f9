/*
 * Decides, from a state number and the funding codes, which captions, rows, checks and entries
 * apply to a funding type. The rules work on plain values; overloads that take a FundingTypeRefer
 * first reduce it with fundingTypeState and codeOf, so a null type counts as state 0, which is
 * none of the named states. The checks accept empty or null input, and the two that check texts
 * fill the caller's message when they refuse. At the end the facts of a type are gathered once and
 * the smaller rules turn them into one set of enabled flags.
 */
#include "Application/FundingRules.h"

#include <initializer_list>
#include <string>

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ScalarValues.h"

namespace fundingrules {

// These numbers are compared with the stored state and also pick the captions by position, so a
// changed number needs the caption arrays changed with it.
constexpr int NewSouthWales = 1;
constexpr int Victoria = 2;
constexpr int Queensland = 3;
constexpr int SouthAustralia = 4;
constexpr int WesternAustralia = 5;
constexpr int Tasmania = 6;

constexpr const char* QueenslandGuaranteeCodes[] = {"AP3", "APH", "BW3", "CLG", "ENH", "ENJ", "ENT",
                                                    "HLS", "HLT", "IP3", "IPH", "IT3", "ITH", "SJ3",
                                                    "SQT", "ST3", "ST5", "VIS", "YD3"};

// Null and empty both become the empty string, so the comparisons and checks below do not tell
// them apart.
std::string textOf(const com::String& text) { return text.isNull() ? std::string() : std::string(text.text()); }

// A null classification gives an empty code, which equals none of the codes tested in these rules.
com::String codeOf(const fabrication::ClassificationValue& value)
{
    return value.isNull() ? com::String("") : value.code();
}

// Compares whole codes, case included: "LSG" matches, "lsg" and "LSG1" do not.
bool oneOf(const com::String& code, std::initializer_list<const char*> codes)
{
    const std::string text = textOf(code);
    for (const char* each : codes)
        if (text == each)
            return true;
    return false;
}

// Tests the characters from `from` up to but not including `to`. An empty range is false, so a
// part that must be digits needs at least one.
bool allDigits(const std::string& text, size_t from, size_t to)
{
    if (from >= to)
        return false;
    for (size_t at = from; at < to; ++at)
        if (text[at] < '0' || text[at] > '9')
            return false;
    return true;
}

// The pattern must have exactly one %s, which takes the caption.
com::String formatted(const char* pattern, const com::String& caption)
{
    return com::String::formatted(pattern, caption.text());
}

}  // namespace fundingrules

using namespace fundingrules;

// Gives 0 both for a null type and for a type whose state is null, so callers need no null test of
// their own.
int fundingTypeState(const FundingTypeRefer& type)
{
    if (type.isNull())
        return 0;
    const odbc::Integer& stored = type.reportTo.state.storage();
    return stored.isNull() ? 0 : stored.value();
}

// ---- Captions -----------------------------------------------------------------------------------

com::String fundingContractCaption(int state)
{
    // In state order from 1: state 4 takes captions[3], "COT Number". A state outside 1 to 6 takes
    // the general caption.
    constexpr const char* captions[] = {"Training Contract ID", "DELTA Registration", "Registration Number",
                                        "COT Number",           "TRS Number",         "Registration Number"};
    return com::String(state >= 1 && state <= 6 ? captions[state - 1] : "Apprenticeship Contract");
}

com::String fundingStudentIdCaption(int state)
{
    // Starts at state 2, hence the offset of 2: state 4 takes captions[2], "COT Student". State 1
    // falls to the general caption.
    constexpr const char* captions[] = {"DELTA Student", "Student Number", "COT Student", "Apprenticeship Student",
                                        "Trainee Identifier"};
    return com::String(state >= 2 && state <= 6 ? captions[state - 2] : "Apprenticeship Student");
}

com::String fundingPurchasingContractCaption(int state)
{
    return com::String(state == WesternAustralia ? "Contracted Program of Study" : "Purchasing Contract");
}

com::String fundingPurchasingContractCaption(const fabrication::AvetmissStateValue& state)
{
    const odbc::Integer& stored = state.storage();
    return fundingPurchasingContractCaption(stored.isNull() ? 0 : stored.value());
}

// ---- The rows a state asks for ------------------------------------------------------------------

bool fundingHasStudentId(int state)
{
    // In the three states named here fundingCheckContract derives the identifier from the contract
    // number, so it has no row of its own. State 0 does have one.
    return state != NewSouthWales && state != SouthAustralia && state != WesternAustralia;
}

bool fundingHasPreBookedATTP(int state) { return state == NewSouthWales; }

bool fundingHasSmartAndSkilled(int state) { return state == NewSouthWales; }

// The flag is true when the course site is missing, so the row needs state 1 and a site that is
// set.
bool fundingHasBookingId(int state, bool courseSiteIdNull) { return state == NewSouthWales && !courseSiteIdNull; }

bool fundingHasCourseSite(int state, bool courseSiteIdNull) { return fundingHasBookingId(state, courseSiteIdNull); }

bool fundingHasIndustryCode(int state) { return state == Victoria; }

bool fundingHasTuitionFeeRate(int state) { return state == Victoria; }

bool fundingHasPushHours(int state) { return state == Victoria; }

// ---- Funding codes ------------------------------------------------------------------------------

bool fundingIsNewSouthWalesCode11(int state, const com::String& codeNational)
{
    // The code is compared as text: "11" matches, "011" does not.
    return state == NewSouthWales && textOf(codeNational) == "11";
}

bool fundingIsVictorianCode11(int state, const com::String& codeNational)
{
    return state == Victoria && textOf(codeNational) == "11";
}

bool fundingTypeIsVictorianCode11(const FundingTypeRefer& type)
{
    return fundingIsVictorianCode11(fundingTypeState(type), codeOf(type.codeNational));
}

bool fundingTypeIsVictorian(const FundingTypeRefer& type) { return fundingTypeState(type) == Victoria; }

bool fundingTypeSetAndVictorian(const FundingTypeRefer& type) { return !type.isNull() && fundingTypeIsVictorian(type); }

bool fundingIsVictorianGuarantee(int state, const com::String& code)
{
    return state == Victoria && oneOf(code, {"LSG", "PSG", "SSG"});
}

bool fundingIsVictorianGuarantee(const FundingTypeRefer& type)
{
    return fundingIsVictorianGuarantee(fundingTypeState(type), codeOf(type.code));
}

// Looks at the code alone; fundingIsQueenslandGuarantee adds the test of the state.
bool fundingCodeNeedsConcession(const com::String& code)
{
    const std::string text = textOf(code);
    for (const char* each : QueenslandGuaranteeCodes)
        if (text == each)
            return true;
    return false;
}

bool fundingCodeNeedsConcession(const FundingTypeRefer& type)
{
    return !type.isNull() && fundingCodeNeedsConcession(codeOf(type.code));
}

bool fundingIsQueenslandGuarantee(int state, const com::String& code)
{
    return state == Queensland && fundingCodeNeedsConcession(code);
}

// The lists name the codes that mean no concession. An empty code is in no list and counts as a
// concession, as does every code in the states not named.
bool concessionTypeIsConcession(int state, const com::String& code)
{
    switch (state) {
    case NewSouthWales: return !oneOf(code, {"N"});
    case Queensland: return !oneOf(code, {"N", "@"});
    case Victoria:
    case WesternAustralia: return !oneOf(code, {"Z"});
    default: return true;
    }
}

// ---- Checks -------------------------------------------------------------------------------------

bool fundingCheckContract(int state, const com::String& contract, com::String& studentId, com::String& message)
{
    const std::string text = textOf(contract);
    // In a derived state the caller's studentId is an output; in the others it is left untouched.
    const bool derived = !fundingHasStudentId(state);
    if (text.empty()) {
        // An emptied contract takes the identifier derived from it away as well.
        if (derived)
            studentId = com::String("");
        return true;
    }
    const size_t size = text.size();
    const char* refused = nullptr;
    // The length of the leading part that becomes the student identifier; the whole text unless a
    // state cuts off a suffix.
    size_t digits = size;
    switch (state) {
    case NewSouthWales:
    case SouthAustralia:
        // For one character this unsigned subtraction wraps round. The size test stands first in
        // the condition, so the wrapped number is never used as an index, and the refusal returns
        // before substr.
        digits = size - 2;
        if (size < 3 || text[size - 2] != '/' || !allDigits(text, 0, digits) || !allDigits(text, size - 1, size))
            refused = "%s must be digits ending with /1, /2, ...!";
        break;
    case Victoria:
        if (size != 8 || !allDigits(text, 0, size))
            refused = "%s must be 8 digits long!";
        break;
    case WesternAustralia:
        digits = size - 2;
        // "12345T2" has size 7 and 5 leading digits. Just one digit may follow the letter: in
        // "12345T12" the last but one character is '1', so it is refused.
        if (size < 3 || (text[size - 2] != 'A' && text[size - 2] != 'T') || !allDigits(text, 0, digits) ||
            !allDigits(text, size - 1, size))
            refused = "%s must be digits ending with A1, A2, ..., T1, T2, ...!";
        break;
    case Tasmania:
        if (size != 9 || !allDigits(text, 0, size))
            refused = "%s must be 9 digits long!";
        break;
    // The remaining states, 0 among them, accept any text.
    default: break;
    }
    // A refusal leaves studentId as it was and puts the state's own caption in the message.
    if (refused != nullptr) {
        message = formatted(refused, fundingContractCaption(state));
        return false;
    }
    // "12345/1" has size 7, so digits is 5 and the identifier becomes "12345".
    if (derived)
        studentId = com::String(text.substr(0, digits).c_str());
    return true;
}

bool fundingCheckStudentId(int state, const com::String& studentId, com::String& message)
{
    const std::string text = textOf(studentId);
    if (text.empty())
        return true;
    // Worked out for every state, but only states 2 and 6 ask for a format; elsewhere any text
    // passes.
    const bool digits = allDigits(text, 0, text.size());
    if (state == Victoria && (text.size() != 10 || !digits)) {
        message = formatted("%s must be 10 digits long!", fundingStudentIdCaption(state));
        return false;
    }
    if (state == Tasmania && ((text.size() != 9 && text.size() != 10) || !digits)) {
        message = formatted("%s must be 9 or 10 digits long!", fundingStudentIdCaption(state));
        return false;
    }
    return true;
}

// A negative rate is as wrong as one above the limit: the message names the range.
bool fundingCheckTuitionFeeRate(bool null, long long cents) { return null || (cents >= 0 && cents <= 9999); }

// The range test comes before the cast, so the number fits an int, and its limit of 9999 keeps the
// result at four characters: 5 gives "0005".
com::String fundingWriteTuitionFeeRate(bool null, long long cents)
{
    if (null)
        return com::String("BLANK");
    if (!fundingCheckTuitionFeeRate(false, cents))
        return com::String("ERROR");
    return com::String::formatted("%04d", static_cast<int>(cents));
}

bool fundingNeedsUniqueSupervisedHours(int typeState, const com::String& codeNational, int enrolmentYear)
{
    return fundingIsVictorianCode11(typeState, codeNational) && enrolmentYear >= 2016;
}

bool fundingNeedsUniqueSupervisedHours(const FundingTypeRefer& type, const fabrication::DateValue& enrolmentDate)
{
    // A missing date gives year 0, which lies before 2016, so the hours are not asked for until a
    // date is set.
    const int year = enrolmentDate.isNull() ? 0 : enrolmentDate.storage().year();
    return fundingNeedsUniqueSupervisedHours(fundingTypeState(type), codeOf(type.codeNational), year);
}

// Hours out of range are refused only when they are needed: -1 passes for a type that does not ask
// for them.
bool fundingCheckUniqueSupervisedHours(bool needed, bool null, long long hours)
{
    return !needed || null || (hours >= 0 && hours <= 99999);
}

// ---- The entries a type enables -----------------------------------------------------------------

FundingTypeFacts fundingTypeFacts(const FundingTypeRefer& type)
{
    FundingTypeFacts facts;
    // A null type returns the facts as they are constructed, without reading its columns.
    if (type.isNull())
        return facts;
    facts.state = fundingTypeState(type);
    // A null flag counts as no apprenticeship.
    facts.apprenticeship = !type.isApprenticeship.isNull() && type.isApprenticeship.storage().value() != 0;
    facts.code = codeOf(type.code);
    facts.codeNational = codeOf(type.codeNational);
    facts.hasCourseSiteId = !type.courseSiteId.isNull();
    return facts;
}

FundingEntriesEnabled fundingEnableEntries(const FundingTypeFacts& type)
{
    FundingEntriesEnabled enabled;
    enabled.apprenticeship = type.apprenticeship;
    // Both must hold: an apprenticeship in state 1 enables the contract but not the student
    // identifier, which is derived there.
    enabled.studentId = type.apprenticeship && fundingHasStudentId(type.state);
    enabled.industryCode = fundingIsVictorianGuarantee(type.state, type.code);
    // The rule asks whether the site is missing, so the fact is turned round.
    enabled.bookingId = fundingHasBookingId(type.state, !type.hasCourseSiteId);
    // National code "11" enables the commitment in state 1 and the tuition fee rate in state 2, so
    // one type never enables both.
    enabled.commitment = fundingIsNewSouthWalesCode11(type.state, type.codeNational);
    enabled.tuitionFeeRate = fundingIsVictorianCode11(type.state, type.codeNational);
    return enabled;
}
