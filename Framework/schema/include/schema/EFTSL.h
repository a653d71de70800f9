// Equivalent full-time student loads: the share of a full-time year of study that a unit or an
// enrolment represents, kept as an unsigned fixed-point integer with nine decimal places
// (1,000,000,000 stands for 1.0). The text form is one digit, a point and nine digits.
//
// Nothing here checks the range: callers check with EFTSLIsValid.
#pragma once

#include <cstdint>

namespace framework {

using EFTSL = std::uint32_t;
using EFTSL64 = std::uint64_t;

constexpr EFTSL EFTSLOne = 1000000000u;

inline bool EFTSLIsValid(EFTSL value) { return value <= EFTSLOne; }
inline bool EFTSLIsValid(EFTSL64 value) { return value <= EFTSLOne; }

// Reads the whole text: a null or blank text is null (value 0). False when anything but blanks
// follows the number, or when the value would not fit 32 bits; the value read so far is kept.
bool EFTSLFromText(const char* text, EFTSL& value, bool& isNull);
// e::InvalidFormat with the text when it is not an EFTSL; EFTSLParse also refuses a blank text.
EFTSL EFTSLParse(const char* text);
EFTSL EFTSLParseOrNull(const char* text, bool& isNull);
// "d.ddddddddd" in a temporary text of the thread's pool.
const char* EFTSLToString(EFTSL value);

}  // namespace framework
