/*
 * Holds the rules for concessions and funding fields, most of them switched by a numeric state.
 * The functions keep no state of their own: the checks return true for acceptable input, and those
 * with a message parameter fill it only on refusal. Blank contract numbers and student ids pass,
 * so requiring a value is up to the caller. fundingCheckContract can also write the student id,
 * taken from the contract number.
 */
#include "Enrolments/EnrolmentRules.h"

#include <cstring>
#include <initializer_list>
#include <string>

namespace {

constexpr const char* ConcessionFundingCodes[] = {"AP3", "APH", "BW3", "CLG", "ENH", "ENJ", "ENT", "HLS", "HLT", "IP3",
                                                  "IPH", "IT3", "ITH", "SJ3", "SQT", "ST3", "ST5", "VIS", "YD3"};

}  // namespace

// Each state has its own codes for no concession, and any other code counts as one. In a state
// without a case, every code does.
bool concessionTypeIsConcession(int state, const com::String& code)
{
    // strcmp needs a real pointer, so a null code is replaced before the comparison.
    const char* text = code.isNull() ? "" : code.text();
    switch (state) {
    case 1: return std::strcmp(text, "N") != 0;
    case 3: return std::strcmp(text, "N") != 0 && std::strcmp(text, "@") != 0;
    case 2:
    case 5: return std::strcmp(text, "Z") != 0;
    default: return true;
    }
}

// Matches the whole code, with case: "SJ3" is found, "sj3" is not.
bool fundingCodeNeedsConcession(const com::String& code)
{
    if (code.isNull())
        return false;
    for (const char* each : ConcessionFundingCodes)
        if (std::strcmp(code.text(), each) == 0)
            return true;
    return false;
}

// ---- Funding rows by state ------------------------------------------------------------------

namespace {

std::string textOf(const com::String& text) { return text.isNull() ? std::string() : std::string(text.text()); }

// Tests the half-open range from..to. An empty range is false, so a missing number never passes as
// digits.
bool allDigits(const std::string& text, size_t from, size_t to)
{
    if (from >= to)
        return false;
    for (size_t at = from; at < to; ++at)
        if (text[at] < '0' || text[at] > '9')
            return false;
    return true;
}

// The pattern must hold exactly one %s, which takes the caption.
com::String formatted(const char* pattern, const com::String& caption)
{
    return com::String::formatted(pattern, caption.text());
}

}  // namespace

bool fundingCheckContract(int state, const com::String& contract, com::String& studentId, com::String& message)
{
    const std::string text = textOf(contract);
    // Where the state has no student id of its own, the id follows the contract number, so
    // clearing one clears the other.
    const bool derived = !fundingHasStudentId(state);
    if (text.empty()) {
        if (derived)
            studentId = com::String("");
        return true;
    }
    const size_t size = text.size();
    const char* refused = nullptr;
    size_t digits = size;
    switch (state) {
    case 1:
    // With "12345/1" the size is 7 and digits is 5, the length of the part before the slash. For a
    // text of one character the subtraction wraps, but size < 3 then refuses before digits is
    // used.
    case 4:
        digits = size - 2;
        if (size < 3 || text[size - 2] != '/' || !allDigits(text, 0, digits) || !allDigits(text, size - 1, size))
            refused = "%s must be digits ending with /1, /2, ...!";
        break;
    case 2:
        if (size != 8 || !allDigits(text, 0, size))
            refused = "%s must be 8 digits long!";
        break;
    case 5:
        // The same split with a letter: "12345T2" also gives 5.
        digits = size - 2;
        if (size < 3 || (text[size - 2] != 'A' && text[size - 2] != 'T') || !allDigits(text, 0, digits) ||
            !allDigits(text, size - 1, size))
            refused = "%s must be digits ending with A1, A2, ..., T1, T2, ...!";
        break;
    case 6:
        if (size != 9 || !allDigits(text, 0, size))
            refused = "%s must be 9 digits long!";
        break;
    // Other states accept any text.
    default: break;
    }
    if (refused != nullptr) {
        message = formatted(refused, fundingContractCaption(state));
        return false;
    }
    // Reached only when the format was accepted, so a refused contract leaves studentId untouched.
    // "12345/1" yields "12345".
    if (derived && (state == 1 || state == 4 || state == 5))
        studentId = com::String(text.substr(0, digits).c_str());
    return true;
}

// Only states 2 and 6 restrict the format.
bool fundingCheckStudentId(int state, const com::String& studentId, com::String& message)
{
    const std::string text = textOf(studentId);
    if (text.empty())
        return true;
    const bool digits = allDigits(text, 0, text.size());
    if (state == 2 && (text.size() != 10 || !digits)) {
        message = formatted("%s must be 10 digits long!", fundingStudentIdCaption(state));
        return false;
    }
    if (state == 6 && ((text.size() != 9 && text.size() != 10) || !digits)) {
        message = formatted("%s must be 9 or 10 digits long!", fundingStudentIdCaption(state));
        return false;
    }
    return true;
}

// A negative rate is as wrong as one above the limit: the message names the range.
bool fundingCheckTuitionFeeRate(bool null, long long cents) { return null || (cents >= 0 && cents <= 9999); }

// Yields text in every case: 950 cents gives "0950", null gives "BLANK" and 10000 gives "ERROR".
com::String fundingWriteTuitionFeeRate(bool null, long long cents)
{
    if (null)
        return com::String("BLANK");
    if (!fundingCheckTuitionFeeRate(false, cents))
        return com::String("ERROR");
    // The range check above keeps the value within four digits, so the cast to int loses nothing.
    return com::String::formatted("%04d", static_cast<int>(cents));
}

bool fundingNeedsUniqueSupervisedHours(int typeState, const com::String& codeNational, int enrolmentYear)
{
    return typeState == 2 && textOf(codeNational) == "11" && enrolmentYear >= 2016;
}

// Hours are tested only when needed and present; the limits 0 and 99999 are both allowed.
bool fundingCheckUniqueSupervisedHours(bool needed, bool null, long long hours)
{
    return !needed || null || (hours >= 0 && hours <= 99999);
}

// Commitment and tuition fee rate share the national code "11" but need different states, so they
// are never enabled together.
FundingEntriesEnabled fundingEnableEntries(const FundingTypeFacts& type)
{
    FundingEntriesEnabled enabled;
    enabled.apprenticeship = type.apprenticeship;
    enabled.studentId = type.apprenticeship && fundingHasStudentId(type.state);
    enabled.industryCode = fundingIsVictorianGuarantee(type.state, type.code);
    enabled.bookingId = type.state == 1 && type.hasBookingId;
    enabled.commitment = type.state == 1 && textOf(type.codeNational) == "11";
    enabled.tuitionFeeRate = type.state == 2 && textOf(type.codeNational) == "11";
    return enabled;
}
