// Checks the reference entries (pickers of a ReferValue) run when they are built, so that a page
// that pairs its values wrongly fails at once with the page's own source position. The names are
// the caller's words for the values ("value", "identifier"); they appear in the messages.
#pragma once

namespace fabrication {

class ReferValue;
class RestrictValue;
class Value;

// The shown value must be a value of the referred row (held by the reference), or of a row one
// reference further down; e::Assertion at the caller's file and line otherwise ("container" for
// a value held by neither).
void checkReferTables(const ReferValue& value, const char* valueName, const Value& shown, const char* shownName,
                      const char* file, int line);

// The values that restrict the rows a picker offers: the referred row's value of the field's
// restriction, and for a restriction to a field of the referring row, that row's value. Nothing
// changes without a restriction; a missing value fails with the field and the caller's position.
void findRestrictValue(ReferValue& value, const char* valueName, Value*& restrict, RestrictValue*& restrictToField,
                       const char* file, int line);

}  // namespace fabrication
