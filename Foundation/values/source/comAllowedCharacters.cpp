/*
 * Defines shared character sets for kinds of typed text such as dates, amounts and phone numbers.
 * A set lists characters only and says nothing about their order or number. With constinit the
 * sets are built at compile time, so initialisers of other static objects can already use them.
 */
#include "values/comAllowedCharacters.h"

namespace {

// Runs from ! to ~ in ASCII order; the space is not among them.
constexpr const char VisibleText[] =
    "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

}  // namespace

namespace com {

constinit const com::CharacterSet DateCharacters("0123456789/-.");
constinit const com::CharacterSet DecimalCharacters("0123456789,.");
constinit const com::CharacterSet SignedDecimalCharacters("0123456789,.-+");
constinit const com::CharacterSet DigitCharacters("0123456789");
constinit const com::CharacterSet EftslCharacters("0123456789.");
constinit const com::CharacterSet DigitColonQuoteCharacters("0123456789:.d\"'");
constinit const com::CharacterSet
    EmailCharacters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&'*+-./=?@^_{}~`|");
constinit const com::CharacterSet VisibleCharacters(VisibleText);
constinit const com::CharacterSet DigitColonDotCharacters("0123456789:.");
constinit const com::CharacterSet MoneyCharacters("0123456789.$()-+,");
constinit const com::CharacterSet NumberCharacters("0123456789,");
constinit const com::CharacterSet SignedNumberCharacters("0123456789,-+");
constinit const com::CharacterSet DigitAtCharacters("0123456789@");
constinit const com::CharacterSet PercentCharacters("%0123456789,.");
constinit const com::CharacterSet SignedPercentCharacters("%0123456789,.-+");
constinit const com::CharacterSet PhoneCharacters("0123456789 ()-+");
constinit const com::CharacterSet DateTimeCharacters("0123456789/-. :");
constinit const com::CharacterSet UsiCharacters("23456789ABCDEFGHJKLMNPQRSTUVWXYZ");
constinit const com::CharacterSet CodeDigitCharacters("0123456789");
constinit const com::CharacterSet CodeDigitAtCharacters("@0123456789");

}  // namespace com
