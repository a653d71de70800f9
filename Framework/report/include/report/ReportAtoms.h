// The words and marks of the statement language, interned when the program starts, so that the
// statement parsers compare the words they read with them by identity. Words are case-insensitive
// atoms: "student name" and "STUDENT NAME" are the same two words.
#pragma once

#include "containers/comAtom.h"

namespace framework::reportAtom {

// Marks.
extern com::Atomi* const at;  // @
extern com::Atomi* const colon;  // :
extern com::Atomi* const possessive;  // 's
extern com::Atomi* const openBracket;  // (
extern com::Atomi* const closeBracket;  // )
extern com::Atomi* const comma;  // ,
extern com::Atomi* const equals;  // =
extern com::Atomi* const hash;  // #

// The words of the statements.
extern com::Atomi* const Abbreviation;
extern com::Atomi* const All;
extern com::Atomi* const And;
extern com::Atomi* const Any;
extern com::Atomi* const As;
extern com::Atomi* const Ask;
extern com::Atomi* const Assign;
extern com::Atomi* const Boolean;
extern com::Atomi* const By;
extern com::Atomi* const Code;
extern com::Atomi* const Comma;
extern com::Atomi* const Date;
extern com::Atomi* const Day;
extern com::Atomi* const Declare;
extern com::Atomi* const Descending;
extern com::Atomi* const Else;
extern com::Atomi* const End;
extern com::Atomi* const For;
extern com::Atomi* const Globally;
extern com::Atomi* const Identifier;
extern com::Atomi* const If;
extern com::Atomi* const In;
extern com::Atomi* const Include;
extern com::Atomi* const Increment;
extern com::Atomi* const Join;
extern com::Atomi* const Memo;
extern com::Atomi* const Money;
extern com::Atomi* const Month;
extern com::Atomi* const Number;
extern com::Atomi* const Of;
extern com::Atomi* const Repeat;
extern com::Atomi* const Rewind;
extern com::Atomi* const Short;
extern com::Atomi* const Skip;
extern com::Atomi* const Sort;
extern com::Atomi* const Spanning;
extern com::Atomi* const String;
extern com::Atomi* const Time;
extern com::Atomi* const Title;
extern com::Atomi* const Typed;
extern com::Atomi* const Upper;
extern com::Atomi* const Within;

}  // namespace framework::reportAtom
