#pragma once

// Money is a signed 32-bit count of cents; rates are signed 32-bit hundredths of a percent
// (10000 is 100 %); hundredths values are plain numbers in hundredths.
// Texts are temporary texts of the reserve pool: copy what you keep.

#include <cstdint>

namespace com {

// Reads "$1,234.56", "($12.00)", "-$5", "12.5" and the like; empty text is 0.
// A malformed text, or one whose amount does not fit, raises e::InvalidFormat holding the text.
int32_t parseMoney(const char* text);
// The same without raising: false (out unchanged) for a malformed text.
bool tryParseMoney(int32_t& out, const char* text);
// $1,234.56 or -$1,234.56.
const char* formatMoney(int32_t cents);
// $1,234.56 or ($1,234.56).
const char* formatMoneyAccounting(int32_t cents);
// Dollars to the nearest cent; an amount beyond 32-bit cents raises e::Failure.
const char* formatMoneyFromDollars(float dollars);
const char* formatMoneyAccountingFromDollars(float dollars);

int32_t parseHundredths(const char* text);
// As parseHundredths, with an optional percent sign.
int32_t parsePercent(const char* text);
// 1,234.56 or -1,234.56.
const char* formatHundredths(int32_t n);
// 12.34% or -12.34%.
const char* formatPercent(int32_t n);
// Three significant digits and a unit: 512B, 1.50KB, 9.53MB.
const char* formatByteSize(int64_t bytes);

// n × numerator / denominator with the product in 64 bits and the quotient rounded to the
// nearest integer, halves away from zero. A zero denominator or a result beyond 32 bits raises
// e::Failure (never a silent -1).
int32_t mulDiv(int32_t n, int32_t numerator, int32_t denominator);
// q = n × numerator / denominator; remainder = n − q × denominator / numerator (n when the
// numerator is 0); returns q.
int32_t mulDivWithRemainder(int32_t n, int32_t numerator, int32_t denominator, int32_t& remainder);
// n × rate / 10000.
int32_t applyRate(int32_t n, int32_t rate);
// n × 10000 / d: n as hundredths of a percent of d.
int32_t percentOf(int32_t n, int32_t d);
// gross × rate / (rate + 10000): the part of an amount that includes the rate which the rate added.
int32_t portionInGross(int32_t gross, int32_t rate);
// gross × 10000 / (rate + 10000): the amount before the rate was added.
int32_t netOfGross(int32_t gross, int32_t rate);
// n × p / 100.
int32_t applyWholePercent(int32_t n, int32_t p);
// n × 100 / d.
int32_t wholePercentOf(int32_t n, int32_t d);

}  // namespace com
