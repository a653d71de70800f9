// A person's names (given name, middle names, family name) and a postal address: compounds that
// stand for several columns of one row. Their members are ordinary values of the same container,
// made right after the compound, so each reads and writes its own column; the compound itself
// binds nothing and writes no SQL of its own.
//
// The names also write the parts of the person search that reference entries run: the columns
// and order of the suggestions, and one condition per typed word that the person has a name
// word beginning with it (through the PersonNames and Word tables, indexed on Word.word and on
// PersonNames(person, word)); FirstPersons reads a first page of such a search in the order of
// the names.
#pragma once

#include <cstdint>

#include "core/comRunWriter.h"
#include "records/ContentValue.h"
#include "records/StringValue.h"
#include "records/SuburbValue.h"

namespace framework {
class ModelOfTableAddress;
class ModelOfTableNames;
}  // namespace framework

namespace fabrication {

class Names;

// A value that writes itself into one cell of a workbook, as runs of text (an excel::ExcelWriter
// is such a writer).
class WriteToExcel {
public:
    virtual void write(com::RunWriter& writer) = 0;

protected:
    ~WriteToExcel() = default;
};

class NamesValue : public ContentValue, public WriteToExcel {
public:
    NamesValue(ValueContainer& container, framework::ModelOfTableNames* model);
    NamesValue(ValueContainer* container, framework::ModelOfTableNames* model);
    ~NamesValue() override;

    framework::ModelOfTableNames* namesModel() const { return _names; }

    // "Family, Given Middle", or "Family, Given" without middle names.
    com::String surnameFirst() const;
    // The same with the family name in place of a given name that has no text.
    com::String surnameFirstComplete() const;
    // "Given Middle Family", or "Given Family".
    com::String fullName() const;
    // "Given Middle", or the given name alone.
    com::String givenNames() const;
    // Family name, then given name, then middle names.
    int compare(const NamesValue& other) const;
    // The three texts equal, two nulls counting as equal.
    bool sameAs(const NamesValue& other) const;
    void assign(const NamesValue& other);
    using ContentValue::assign;
    // The text before the first blank is the given name, the rest without its leading blanks the
    // middle names (empty, not null, when there is no blank).
    void setGivenAndMiddle(const com::String& text);
    // The same, each part capitalised when typed in capitals.
    void setGivenAndMiddleCapitalised(const com::String& text);

    // The person search. The join brings in the person row when the names are read through a
    // reference of the search query; nothing when they are in the query's own table.
    void writeSearchJoin(com::String& text, ValueContainer& query) const;
    void writeSearchColumns(com::String& text) const;
    void bindSearchColumns(odbc::Command& command, std::uint16_t& column);
    void writeSearchOrder(com::String& text) const;
    // One exists condition per word, joined by " and " in one pair of brackets when there are
    // several; on PostgreSQL one condition over the intersection of each word's persons, written
    // for the side of an "or" when orElse is set. The word prefix is matched without case on every
    // product (odbc::DbmsKind). The words are written as literals: Names keeps only ASCII letters,
    // so they hold no quote.
    static void writeWordSearch(com::String& text, const Names& names, const com::Atom* alias, std::int32_t dbmsKind,
                                bool orElse = false);
    // "<person> in (<the persons of the longest word that have every other word>)" ("= any(array(
    // ...))" on PostgreSQL, whose planner then expects few rows): the rows whose
    // person (the column given, qualified) has every word. The persons of the longest word, the one
    // likely to have fewest, are read from the word index and each is tested for the others in
    // turn, first by the names its row keeps, so that a common word's persons are never all read
    // and a person whose names cannot hold a word costs no look-up of its words.
    static void writePersonsOfWords(com::String& text, const Names& names, const char* person, std::int32_t dbmsKind);

    // The Value face: null with the family name; the three equalities in turn.
    bool isNull() const override { return family.isNull(); }
    void writeWhereEquals(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter) override;
    // The surname-first form.
    com::String text() const override { return surnameFirst(); }

    // One rich cell: the family name in the writer's strong style, the rest plain.
    void write(com::RunWriter& writer) override;
    using ContentValue::write;

    StringValue given;
    StringValue middle;
    StringValue family;

private:
    static void writeWordSearchByPersons(com::String& text, const Names& names, const com::Atom* alias, bool orElse);

    framework::ModelOfTableNames* _names;
};

// The first page of a search of persons by name words, in the order of their names. Each
// PersonNames row keeps its word's head (Names::head) and its person's names, indexed in that
// order (head, surname, given name, middle names, person), so that the persons with a word
// beginning like the longest typed word come in the page's order from one range of that index;
// each is tested for the other words, and the reading stops when the page has its rows. The plain
// word condition (writeWordSearch) reads every person of each word first and sorts them all,
// however few the page shows. A typed word of two letters reads the ranges of the heads that
// begin with it, one each; where every word has one letter, and on products other than MariaDB
// and PostgreSQL, the plain condition serves.
//
// A search writes its statement around the person condition of each try and then tells it how
// many rows the statement read: the statement's own conditions (an archived role, a page's rules)
// may drop some of the first persons, and a try with more of them follows, until past MostListed
// the plain condition serves. The rows are the same the plain condition gives, in the same order;
// ties of the names fall to the person's identity.
class FirstPersons : public com::DisableCopying {
public:
    static constexpr int MostListed = 640;

    FirstPersons(const Names& names, int rows);
    ~FirstPersons();

    // The person condition of this try for the person rows of the alias: "[alias].[_identity] in
    // (...)" over the first persons, read on the command's connection, or the plain word condition.
    void writeCondition(com::String& text, odbc::Command& command, const com::Atom* alias);
    // After this try's statement read `read` rows (at most the page's): whether they are the page.
    bool holds(int read);

    // The select of the first persons' identities, at most `limit` rows, for the word whose
    // persons are read in order; false when no word can lead.
    static bool writeFirstOfWords(com::String& text, const Names& names, std::int32_t dbmsKind, int limit);

private:
    const Names& _names;
    int _rows;
    int _listed;
    bool _plain = false;
    bool _complete = false;
};

class AddressValue : public ContentValue {
public:
    AddressValue(ValueContainer& container, framework::ModelOfTableAddress* model);
    AddressValue(ValueContainer* container, framework::ModelOfTableAddress* model);
    ~AddressValue() override;

    framework::ModelOfTableAddress* addressModel() const { return _address; }

    // Both street lines equal and the suburbs the same (country, postcode, state and suburb).
    bool sameAs(const AddressValue& other) const;
    // Both street lines, then the other's country, postcode, state and suburb.
    void assign(const AddressValue& other);
    using ContentValue::assign;

    StringValue street1;
    StringValue street2;
    CountryValue country;
    StringValue postcode;
    StateValue state;
    SuburbValue suburb;

private:
    framework::ModelOfTableAddress* _address;
};

}  // namespace fabrication
