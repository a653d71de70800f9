#include "formats/RtfFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fields that take in from outside are found however the instruction is written: in any case,
// split across groups and runs, escaped, after other control words, nested in another field; the
// fields that take in nothing (a page number, a merge field, a link to follow) and the words as
// text of the letter are not.
TEST(RtfFields, FieldsTakingInFromOutsideAreFoundHoweverTheyAreWritten)
{
    struct Case {
        const char* what;
        std::string document;
        std::vector<std::string> found;  // "instruction@line:column"
    };
    const Case cases[] = {
        {"a picture by its file's name",
         "{\\rtf1 A{\\field{\\*\\fldinst INCLUDEPICTURE \"/home/a/secret.png\" \\\\d}{\\fldrslt }}B}",
         {"INCLUDEPICTURE \"/home/a/secret.png\" \\d@1:19"}},
        {"a text, on a later line, in small letters",
         "{\\rtf1 A\\par\n{\\field{\\*\\fldinst  includetext \"x.txt\"}{\\fldrslt old}}}",
         {"includetext \"x.txt\"@2:11"}},
        {"split across groups and runs",
         "{\\rtf1 {\\field{\\*\\fldinst {\\rtlch\\fcs1 INCLUDE}{\\f2 PICTURE} \"p.png\"}{\\fldrslt }}}",
         {"INCLUDEPICTURE \"p.png\"@1:18"}},
        {"escaped letters",
         "{\\rtf1 {\\field{\\*\\fldinst \\'49NCLUDE\\u80?ICTURE \"p\"}}}",
         {"INCLUDEPICTURE \"p\"@1:18"}},
        {"nested in another field's instruction",
         "{\\rtf1 {\\field{\\*\\fldinst IF 1 = 1 \"{\\field{\\*\\fldinst LINK Excel \"b.xls\"}}\"}}}",
         {"LINK Excel \"b.xls\"@1:47"}},
        {"each of the kinds",
         "{\\field{\\*\\fldinst IMPORT a}}{\\field{\\*\\fldinst DDEAUTO a}}{\\field{\\*\\fldinst DDE a}}"
         "{\\field{\\*\\fldinst DATABASE \\\\d a}}{\\field{\\*\\fldinst RD a}}{\\field{\\*\\fldinst INCLUDE a}}",
         {"IMPORT a@1:11", "DDEAUTO a@1:40", "DDE a@1:70", "DATABASE \\d a@1:96", "RD a@1:131", "INCLUDE a@1:156"}},
        {"fields that take in nothing",
         "{\\field{\\*\\fldinst PAGE}}{\\field{\\*\\fldinst MERGEFIELD Name}}{\\field{\\*\\fldinst HYPERLINK "
         "\"https://example.org\"}}{\\field{\\*\\fldinst INCLUDEPICTURES}}",
         {}},
        {"the words as the letter's text", "{\\rtf1 INCLUDEPICTURE \"x\" {\\fldrslt INCLUDETEXT}}", {}},
        {"a binary run holding the words", "{\\field{\\*\\fldinst \\bin15 INCLUDEPICTURE PAGE}}", {}},
        {"an instruction its document ends in", "{\\field{\\*\\fldinst INCLUDETEXT \"x", {"INCLUDETEXT \"x@1:11"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        for (const rtf::OutsideField& field : rtf::fieldsTakingInFromOutside(c.document))
            found.push_back(field.instruction + "@" + std::to_string(field.line) + ":" + std::to_string(field.column));
        EXPECT_EQ(c.found, found) << c.what;
    }
}

}  // namespace
