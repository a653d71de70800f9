// libFuzzer target: any bytes as a typed person search (the first line) and a suggestion to
// highlight (the rest). The search cuts the text into at most sixteen runs of ASCII letters, and
// the person search writes each into its statement as a literal: on every product the statement's
// literals must be the words and nothing else. Highlighting keeps the suggestion's text and marks
// only letters inside it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "odbc/odbcException.h"
#include "records/Names.h"
#include "records/NamesValue.h"

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void checkStatement(const fabrication::Names& names, std::int32_t dbms)
{
    com::String sql;
    fabrication::NamesValue::writeWordSearch(sql, names, com::Atom::intern("Person"), dbms);
    const std::string text = sql.isNull() ? std::string() : fuzz::bytes(sql);
    // Each literal runs from a quote to the next; nothing else in the statement is quoted.
    int literal = 0;
    for (size_t open = text.find('\''); open != std::string::npos; open = text.find('\'', open + 1)) {
        const size_t close = text.find('\'', open + 1);
        if (close == std::string::npos)
            fuzz::fault("a literal of the person search is not closed", text);
        const std::string expected = literal < names.count() ? fuzz::bytes(names.word(literal)) + "%" : "";
        if (literal >= names.count() || text.substr(open + 1, close - open - 1) != expected)
            fuzz::fault("the person search holds a literal that is no search word", text);
        ++literal;
        open = close;
    }
    if (literal != names.count())
        fuzz::fault("the person search has not one literal per word", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    // A typed text holds no NUL: it ends there.
    std::string input(reinterpret_cast<const char*>(data), size);
    input = input.substr(0, input.find('\0'));
    const size_t feed = input.find('\n');
    const std::string typed = input.substr(0, feed);
    const std::string suggestion = feed == std::string::npos ? std::string() : input.substr(feed + 1);

    const fuzz::Outcome outcome = fuzz::attempt([&] {
        fabrication::Names names;
        names.set(com::String(typed.data(), int(typed.size())));
        if (names.count() < 0 || names.count() > fabrication::Names::MaximumWords)
            fuzz::fault("the search keeps more words than it may", std::to_string(names.count()));
        for (int index = 0; index < names.count(); ++index) {
            const std::string word = fuzz::bytes(names.word(index));
            if (word.empty())
                fuzz::fault("the search keeps an empty word", typed);
            for (char c : word)
                if (!isLetter(c))
                    fuzz::fault("a search word holds more than ASCII letters", word);
            bool partial = true;
            if (!names.contains(names.word(index), partial))
                fuzz::fault("the search does not contain its own word", word);
        }
        for (std::int32_t dbms : {odbc::SqlServer, odbc::PostgreSql, odbc::Firebird, odbc::MySql})
            checkStatement(names, dbms);

        com::HighlightedText highlighted;
        names.highlight(highlighted, com::String(suggestion.data(), int(suggestion.size())));
        const std::string shown = highlighted.text().isNull() ? std::string() : fuzz::bytes(highlighted.text());
        if (shown != suggestion)
            fuzz::fault("highlighting changed the suggestion", shown);
        int at = 0;
        for (const auto& stretch : highlighted.stretches()) {
            at += stretch.gap;
            if (stretch.length <= 0 || at + stretch.length > int(shown.size()))
                fuzz::fault("a highlighted stretch lies outside the suggestion", shown);
            for (int index = at; index < at + stretch.length; ++index)
                if (!isLetter(shown[index]))
                    fuzz::fault("a highlighted stretch marks more than letters", shown);
            at += stretch.length;
        }
        return std::string();
    });
    if (!outcome.read)
        fuzz::fault("the person search refused a typed text", outcome.text);
    return 0;
}
