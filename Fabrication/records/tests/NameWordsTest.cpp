// The words of a person-name search: cutting, containment, highlighting, and the statement that
// the words are written into, on each product's case-insensitive match.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "odbc/odbcException.h"
#include "records/LikeIgnoringCase.h"
#include "records/Names.h"
#include "records/NamesValue.h"

namespace name_words_test {

using fabrication::Names;

// Walks the words with Names::Iterate. The call to next fills the word and answers false after the
// last, and each word is copied out because the same variable takes the next one.
std::vector<std::string> wordsOf(const Names& names)
{
    std::vector<std::string> words;
    Names::Iterate walk(names);
    com::String word;
    while (walk.next(word))
        words.push_back(word.cString());
    return words;
}

TEST(NameWordsTest, CutsTheTextIntoRunsOfAsciiLetters)
{
    struct Case {
        // Accented letters are written as hex escapes, and the literal is split after one that a
        // hex digit follows: in "\xE9e" the e would be read as part of the escape.
        const char* text;
        std::vector<std::string> words;
    };
    // In the last case twenty one-letter words are set and sixteen come back, a to p: words after
    // the sixteenth are dropped. Digits cut like punctuation, so "smith2john" is two words.
    for (const Case& each : std::vector<Case>{
             {"O'Brien Mary-Anne", {"O", "Brien", "Mary", "Anne"}},
             {"", {}},
             {"12 -- ' %", {}},
             {"smith2john", {"smith", "john"}},
             // Windows-1252 accented letters are no ASCII letters: they separate words.
             {"Zo\xEB"
              " Ren\xE9"
              "e",
              {"Zo", "Ren", "e"}},
             {"a b c d e f g h i j k l m n o p q r s t",
              {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p"}},
         }) {
        Names names;
        names.set(com::String(each.text));
        EXPECT_EQ(each.words, wordsOf(names)) << each.text;
        // The text stays as it was typed, with its punctuation and the words that were cut off;
        // the cutting affects the words alone.
        EXPECT_EQ(std::string(each.text), names.text().cString());
    }

    Names names;
    com::String word;
    // single answers true for exactly one word. Names that were never set hold none, as does the
    // empty text at the end.
    EXPECT_FALSE(names.single(word));
    // Spaces and the comma around the word do not count: the answer is the word as cut, "smith",
    // not the text.
    names.set("  smith, ");
    ASSERT_TRUE(names.single(word));
    EXPECT_EQ("smith", std::string(word.cString()));
    names.set("smith john");
    EXPECT_FALSE(names.single(word));
    names.set("");
    EXPECT_FALSE(names.single(word));
}

// The argument has to be the beginning of one of the words, or a whole word. The flag tells the
// two apart: "Jo" against "john" is partial, "MARY" against "mary" is not.
TEST(NameWordsTest, ContainsABeginningIgnoringCase)
{
    Names names;
    names.set("john mary");
    bool partial = false;
    EXPECT_TRUE(names.contains("Jo", partial));
    EXPECT_TRUE(partial);
    EXPECT_TRUE(names.contains("MARY", partial));
    EXPECT_FALSE(partial);
    // Longer than the word "john", so not a beginning of it. The next check takes a piece from the
    // end of "mary", which does not count either. What the flag holds after a false answer is not
    // checked.
    EXPECT_FALSE(names.contains("Johnny", partial));
    EXPECT_FALSE(names.contains("ary", partial));
}

TEST(NameWordsTest, HighlightsTheMatchingBeginnings)
{
    using Highlighted = com::HighlightedText;
    // Turns the stretches into pairs that can be compared. The gap counts from the end of the
    // stretch before, or from the start of the text for the first.
    auto stretches = [](const Highlighted& highlighted) {
        std::vector<std::pair<int, int>> found;
        for (const auto& stretch : highlighted.stretches())
            found.emplace_back(stretch.gap, stretch.length);
        return found;
    };
    Names names;
    names.set("jo sm");
    Highlighted highlighted;
    names.highlight(highlighted, "Smith, John");
    EXPECT_EQ("Smith, John", std::string(highlighted.text().cString()));
    // "Sm" starts the text with length 2. Five plain characters follow, "ith, ", and "Jo" begins
    // at 2 + 5 = 7.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 2}, {5, 2}}), stretches(highlighted));

    // Words without a match stay plain, and so does the rest after the last match; a search
    // word longer than the text's word does not match it.
    names.set("mar johnny");
    Highlighted more;
    // The arguments are put into the format first and the words are looked up in the result, so
    // the gap counts in the finished text: "Smith, John " has 12 characters, and then "Mar" is
    // marked.
    names.highlightFormat(more, "%s, %s %s", "Smith", "John", "Mary-Anne");
    EXPECT_EQ("Smith, John Mary-Anne", std::string(more.text().cString()));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{12, 3}}), stretches(more));

    // With no search words the text still has to arrive in full, just without a stretch.
    Names none;
    Highlighted plain;
    none.highlight(plain, "Smith");
    EXPECT_EQ("Smith", std::string(plain.text().cString()));
    EXPECT_TRUE(plain.stretches().empty());
}

// Writes the search condition for persons under the alias Person1. With no words nothing is
// written and the pointer may be null, from which a std::string must not be built, hence the test
// on the last line.
std::string wordSearch(const char* text, std::int32_t dbms, bool orElse = false)
{
    Names names;
    names.set(com::String(text));
    com::String sql;
    fabrication::NamesValue::writeWordSearch(sql, names, com::Atom::intern("Person1"), dbms, orElse);
    return sql.cString() ? sql.cString() : "";
}

// The beginning that the "exists" forms share. It is left open after "and", so each expected text
// adds the match on the word and the closing parenthesis.
const std::string exists = "exists (select * from [PersonNames] inner join [Word] on [Word].[_identity] = "
                           "[PersonNames].[word] where [PersonNames].[person] = [Person1].[_identity] and ";

TEST(NameWordsTest, WritesOneConditionPerWord)
{
    // One word gives a bare exists. Two are joined by "and" within their own parentheses, so that
    // the pair stays one condition in a larger where.
    EXPECT_EQ(exists + "[Word].[word] like 'smi%')", wordSearch("smi", odbc::MySql));
    EXPECT_EQ("(" + exists + "[Word].[word] like 'smi%') and " + exists + "[Word].[word] like 'jo%'))",
              wordSearch("smi, jo", odbc::MySql));
    EXPECT_EQ(exists + "[Word].[word] like 'smi%')", wordSearch("smi", odbc::SqlServer));
    // PostgreSQL intersects the persons of each word before it reads a person.
    const std::string persons = "select [PersonNames].[person] from [PersonNames] where [PersonNames].[word] in "
                                "(select [Word].[_identity] from [Word] where [Word].[word] ilike ";
    // After the literal the first parenthesis closes the select of the words, and the other two
    // close array( and any(. With several words "intersect" joins the complete selects inside the
    // one array.
    EXPECT_EQ("[Person1].[_identity] = any(array(" + persons + "'smi%')))", wordSearch("smi", odbc::PostgreSql));
    EXPECT_EQ("[Person1].[_identity] = any(array(" + persons + "'smi%') intersect " + persons + "'jo%')))",
              wordSearch("smi jo", odbc::PostgreSql));
    // Beside an "or" the same intersection as a subquery.
    EXPECT_EQ("[Person1].[_identity] in (" + persons + "'smi%') intersect " + persons + "'jo%'))",
              wordSearch("smi jo", odbc::PostgreSql, true));
    EXPECT_EQ("", wordSearch("", odbc::PostgreSql));
    // Firebird's like minds the case, so both sides are put into capitals.
    EXPECT_EQ("(" + exists + "upper([Word].[word]) like upper('smi%')) and " + exists +
                  "upper([Word].[word]) like upper('jo%')))",
              wordSearch("smi jo", odbc::Firebird));
    EXPECT_EQ("", wordSearch("", odbc::MySql));
}

TEST(NameWordsTest, NothingButLettersReachesTheStatement)
{
    // Quotes, percent signs, underscores, digits and accented letters only separate words: the
    // literals are the words, and the statement holds no quote but theirs.
    std::string sql = wordSearch("O'Brien' or '1'='1 %_ 42 Ren\xE9"
                                 "e; drop table",
                                 odbc::PostgreSql);
    std::vector<std::string> literals;
    // The literal begins 7 characters after the match, the length of "ilike '", and runs to the
    // next "%')". The scan then goes on one character further, so each literal is found once and
    // in the order of the statement.
    for (size_t at = sql.find("ilike '"); at != std::string::npos; at = sql.find("ilike '", at + 1))
        literals.push_back(sql.substr(at + 7, sql.find("%')", at) - at - 7));
    EXPECT_EQ((std::vector<std::string>{"O", "Brien", "or", "Ren", "e", "drop", "table"}), literals);
    // Two quotes for each of the seven literals make fourteen; one more would have come from the
    // typed text.
    EXPECT_EQ(2 * literals.size(), size_t(std::count(sql.begin(), sql.end(), '\'')));
    EXPECT_EQ(std::string::npos, sql.find(';'));

    // Every byte but NUL, a backslash among them (an escape inside MariaDB's literals): only the
    // two runs of ASCII letters come through.
    std::string every;
    // Counts in an int, as a char could not reach 256 to end the loop. It starts at 1 because the
    // text is passed as a C string, which a NUL would end.
    for (int byte = 1; byte < 256; ++byte)
        every += char(byte);
    sql = wordSearch(every.c_str(), odbc::MySql);
    EXPECT_EQ("(" + exists + "[Word].[word] like 'ABCDEFGHIJKLMNOPQRSTUVWXYZ%') and " + exists +
                  "[Word].[word] like 'abcdefghijklmnopqrstuvwxyz%'))",
              sql);
}

// Column and operand are passed apart because Firebird needs upper() around each of them. The
// negation puts "not" before the like word on each product.
TEST(NameWordsTest, LikeIgnoringCaseOnEachProduct)
{
    struct Case {
        std::int32_t dbms;
        bool negated;
        const char* sql;
    };
    for (const Case& each : std::vector<Case>{
             {odbc::MySql, false, "[Person].[name] like ?"},
             {odbc::SqlServer, true, "[Person].[name] not like ?"},
             {odbc::PostgreSql, false, "[Person].[name] ilike ?"},
             {odbc::PostgreSql, true, "[Person].[name] not ilike ?"},
             {odbc::Firebird, false, "upper([Person].[name]) like upper(?)"},
             {odbc::Firebird, true, "upper([Person].[name]) not like upper(?)"},
         }) {
        com::String sql;
        fabrication::appendLikeIgnoringCase(sql, each.dbms, "[Person].[name]", "?", each.negated);
        EXPECT_EQ(std::string(each.sql), sql.cString());
    }
}

}  // namespace name_words_test
