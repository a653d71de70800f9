/*
 * Interns the signs and words of the report language once, so that the reader can compare tokens
 * with them by pointer instead of by text. The pointers are set while the program's static objects
 * are built, in the order they stand here. Static initialisers in other sources must not rely on
 * them, since C++ leaves the order between sources open.
 */
#include "report/ReportAtoms.h"

namespace framework::reportAtom {

// Names of signs begin in lower case and names of words with a capital. The difference matters for
// comma, which is the sign ",", and Comma, which is the word spelt out.
com::Atomi* const at = com::Atomi::intern("@");
com::Atomi* const colon = com::Atomi::intern(":");
// The apostrophe and the s form one atom, so a token matches it only if both were read together.
com::Atomi* const possessive = com::Atomi::intern("'s");
com::Atomi* const openBracket = com::Atomi::intern("(");
com::Atomi* const closeBracket = com::Atomi::intern(")");
com::Atomi* const comma = com::Atomi::intern(",");
com::Atomi* const equals = com::Atomi::intern("=");
com::Atomi* const hash = com::Atomi::intern("#");
com::Atomi* const Abbreviation = com::Atomi::intern("Abbreviation");
com::Atomi* const All = com::Atomi::intern("All");
com::Atomi* const And = com::Atomi::intern("And");
com::Atomi* const Any = com::Atomi::intern("Any");
com::Atomi* const As = com::Atomi::intern("As");
com::Atomi* const Ask = com::Atomi::intern("Ask");
com::Atomi* const Assign = com::Atomi::intern("Assign");
com::Atomi* const Boolean = com::Atomi::intern("Boolean");
com::Atomi* const By = com::Atomi::intern("By");
com::Atomi* const Code = com::Atomi::intern("Code");
com::Atomi* const Comma = com::Atomi::intern("Comma");
com::Atomi* const Date = com::Atomi::intern("Date");
com::Atomi* const Day = com::Atomi::intern("Day");
com::Atomi* const Declare = com::Atomi::intern("Declare");
com::Atomi* const Descending = com::Atomi::intern("Descending");
// The capital also keeps such names legal: else, for and if in lower case are C++ keywords.
com::Atomi* const Else = com::Atomi::intern("Else");
com::Atomi* const End = com::Atomi::intern("End");
com::Atomi* const For = com::Atomi::intern("For");
com::Atomi* const Globally = com::Atomi::intern("Globally");
com::Atomi* const Identifier = com::Atomi::intern("Identifier");
com::Atomi* const If = com::Atomi::intern("If");
com::Atomi* const In = com::Atomi::intern("In");
com::Atomi* const Include = com::Atomi::intern("Include");
com::Atomi* const Increment = com::Atomi::intern("Increment");
com::Atomi* const Join = com::Atomi::intern("Join");
com::Atomi* const Memo = com::Atomi::intern("Memo");
com::Atomi* const Money = com::Atomi::intern("Money");
com::Atomi* const Month = com::Atomi::intern("Month");
com::Atomi* const Number = com::Atomi::intern("Number");
com::Atomi* const Of = com::Atomi::intern("Of");
com::Atomi* const Repeat = com::Atomi::intern("Repeat");
com::Atomi* const Rewind = com::Atomi::intern("Rewind");
com::Atomi* const Short = com::Atomi::intern("Short");
com::Atomi* const Skip = com::Atomi::intern("Skip");
com::Atomi* const Sort = com::Atomi::intern("Sort");
com::Atomi* const Spanning = com::Atomi::intern("Spanning");
com::Atomi* const String = com::Atomi::intern("String");
com::Atomi* const Time = com::Atomi::intern("Time");
com::Atomi* const Title = com::Atomi::intern("Title");
com::Atomi* const Typed = com::Atomi::intern("Typed");
com::Atomi* const Upper = com::Atomi::intern("Upper");
com::Atomi* const Within = com::Atomi::intern("Within");

}  // namespace framework::reportAtom
