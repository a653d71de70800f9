// Decimal integers read from the text that typed values are written in (blanks around,
// an optional sign, an ignored decimal fraction), and integers written as temporary texts.
#pragma once

#include <cstdint>

namespace com {

// True when the whole text is a number or is empty. empty tells the empty (or null)
// text. On false, value holds what was read before the text went wrong (0 when no
// number starts it). A number beyond the range of the result is malformed: false, 0.
bool parseInteger(const char* text, int& value, bool& empty);
bool parseInteger64(const char* text, int64_t& value, bool& empty);

// The number; e::InvalidFormat with the text when it is not a number or is empty.
int integerOf(const char* text);
int64_t integer64Of(const char* text);

// The number, or 0 with empty set for an empty text; e::InvalidFormat when it is not a number.
int optionalIntegerOf(const char* text, bool& empty);
int64_t optionalInteger64Of(const char* text, bool& empty);

// Whatever was read before the text went wrong; never fails.
int integerOrZero(const char* text);

// The decimal text of a value, kept in the calling thread's rolling text pool.
const char* integerText(int value);
const char* integer64Text(int64_t value);

}  // namespace com
