// The allowed-character sets that entry fields hand to com::EditText.
//
// Built at compile time and read-only, so any thread may use them and no static
// initialisation order matters. A byte above 127 belongs to none of them.
#pragma once

#include "values/comCharacterSet.h"

namespace com {

extern const com::CharacterSet DateCharacters;  // "0123456789/-."
extern const com::CharacterSet DecimalCharacters;  // "0123456789,."
extern const com::CharacterSet SignedDecimalCharacters;  // "0123456789,.-+"
extern const com::CharacterSet DigitCharacters;  // "0123456789"
extern const com::CharacterSet EftslCharacters;  // "0123456789."
extern const com::CharacterSet DigitColonQuoteCharacters;  // digits : . d " '
extern const com::CharacterSet EmailCharacters;  // letters, digits, !#$%&'*+-./=?@^_{}~`|
extern const com::CharacterSet VisibleCharacters;  // 33 to 126 (no blank)
extern const com::CharacterSet DigitColonDotCharacters;  // "0123456789:."
extern const com::CharacterSet MoneyCharacters;  // "0123456789.$()-+,"
extern const com::CharacterSet NumberCharacters;  // "0123456789,"
extern const com::CharacterSet SignedNumberCharacters;  // "0123456789,-+"
extern const com::CharacterSet DigitAtCharacters;  // "0123456789@"
extern const com::CharacterSet PercentCharacters;  // "%0123456789,."
extern const com::CharacterSet SignedPercentCharacters;  // "%0123456789,.-+"
extern const com::CharacterSet PhoneCharacters;  // "0123456789 ()-+"
extern const com::CharacterSet DateTimeCharacters;  // "0123456789/-. :"
extern const com::CharacterSet UsiCharacters;  // "23456789ABCDEFGHJKLMNPQRSTUVWXYZ"
extern const com::CharacterSet CodeDigitCharacters;  // "0123456789", a set of its own
extern const com::CharacterSet CodeDigitAtCharacters;  // "@0123456789"

}  // namespace com
