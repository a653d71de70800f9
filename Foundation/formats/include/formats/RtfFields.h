// The fields of an RTF document that take in something from outside it when they are updated, as
// a converter does when it makes the document a PDF: a picture or a text by its file's name or
// address (INCLUDEPICTURE, INCLUDETEXT and their older INCLUDE and IMPORT), a link to another
// document or program (LINK, DDE, DDEAUTO), a database's rows (DATABASE), another document's
// entries (RD). A field's instruction is read as a word processor reads it: its text across the
// groups and control words it is split by, escaped characters decoded, the word in any case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rtf {

struct OutsideField {
    // The instruction's text as read (its first 200 characters), and where its "\fldinst" stands:
    // the line (from 1, lines ended by LF) and the column (from 1).
    std::string instruction;
    int line = 0;
    int column = 0;
};

// Every such field of the document, in the order they stand, in one pass over its bytes; any
// bytes are read, whole RTF or not.
std::vector<OutsideField> fieldsTakingInFromOutside(std::string_view document);

}  // namespace rtf
