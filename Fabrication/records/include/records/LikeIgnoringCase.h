// The one place that writes a LIKE match that ignores case on every database product. MariaDB's
// and SQL Server's usual collations compare without case already; PostgreSQL has ILIKE, and
// Firebird compares both sides in capitals. The column and the pattern are SQL texts the caller
// has made safe (a bracketed column, a parameter marker, a literal of known characters).
#pragma once

#include <cstdint>
#include <vector>

#include "core/comString.h"

namespace fabrication {

// Appends "<column> like <pattern>" (or "not like" when negated) in the product's form: the
// kinds of odbc::DbmsKind.
void appendLikeIgnoringCase(com::String& text, std::int32_t dbmsKind, const char* column, const char* pattern,
                            bool negated = false);

// The escape character of patterns that match typed text as written: " escape '!'" follows the
// pattern, on every product.
constexpr char LikeEscape = '!';
// The text with every character a pattern reads as a wildcard ("%", "_", and "[" on SQL Server)
// or as the escape itself preceded by the escape, so that it matches only itself.
com::String likeLiteral(const com::String& text);

// The words of the names of persons or of students: the table of (word, owner) rows the name
// searches read, and the column naming the owner.
struct NameWords {
    const char* table;
    const char* owner;
};
constexpr NameWords PersonNameWords{"PersonNames", "person"};
constexpr NameWords StudentNameWords{"StudentNames", "student"};

// The trigrams of the identifiers of a table: a row for each distinct run of TrigramLength characters
// of an owner's identifier, in small letters, indexed on (trigram, owner). An identifier contains a
// typed text only if it holds each run of the text, so the identifiers that contain it are found
// among those of one of its trigrams, where the contains test alone reads every identifier. Rows
// left from an identifier since changed find nothing the test does not check again.
struct IdentifierTrigrams {
    const char* table;
    const char* identifier;
    const char* trigrams;
    const char* owner;
};
constexpr IdentifierTrigrams TrigramsOfStudentIdentifiers{"Student", "identifier", "StudentIdentifierTrigrams",
                                                          "student"};
constexpr int TrigramLength = 3;
// The trigrams of a stored identifier, each once, in the order they come: each run of TrigramLength
// characters (UTF-8 sequences), its ASCII letters made small; none for a shorter text.
std::vector<com::String> trigramsOf(const com::String& text);
// The trigram by which the identifiers that contain the typed text are looked up: its first run of
// TrigramLength ASCII characters none of which a pattern reads as a wildcard or an escape, made
// small as trigramsOf makes them; false when it has no such run.
bool trigramOfTyped(const com::String& typed, com::String& trigram);

// The one writer of the name-word condition, for the where rules and the suggestions alike.
// "select [<table>].[<owner>] ...": the owners with a word matching the pattern, by the words'
// index alone.
void appendOwnersOfWord(com::String& text, std::int32_t dbmsKind, const NameWords& words, const char* pattern);
// The row of the alias has a word matching the pattern: its identity among the owners of the word
// on PostgreSQL, whose planner guesses an ilike prefix to match almost nothing and would read
// every owner row otherwise; an exists over the words elsewhere.
void appendNameWordCondition(com::String& text, std::int32_t dbmsKind, const NameWords& words, const char* alias,
                             const char* pattern);

}  // namespace fabrication
