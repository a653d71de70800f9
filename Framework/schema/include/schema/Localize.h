// Texts that name schema objects between braces instead of writing them out: "Add {a Agent}",
// "{Agent|s}", "{Student.dateOfBirth-}". Expansion puts in the caption that the current Framework
// gives the named table, choice list, field or choice item, with an optional article ("a", "an"),
// plural ("|s") or short form ("-"); "{Add}" reads "Add" or "Edit", "{{" a single brace and "{}"
// nothing. A marker that names nothing stays as written.
//
// Captions may themselves hold markers and are expanded in turn. The result grows with what is
// put in; nothing is cut. A text without "{" is returned as it is, without a Framework.
#pragma once

#include "core/comString.h"

namespace framework {

// The adding flag decides only "{Add}".
com::String localize(com::String const& text);
com::String localizeWithArticle(com::String const& text, bool adding);
com::String localizeFormat(char const* format, ...) __attribute__((format(printf, 1, 2)));
com::String localizeFormatWithArticle(bool adding, char const* format, ...) __attribute__((format(printf, 2, 3)));

// The last word of the text made plural by the English rules (a few irregular words, words in
// capitals take "s"); a final "?" stays last.
com::String pluralize(com::String const& text);

}  // namespace framework
