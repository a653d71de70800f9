// The index of a person's name words, rebuilt on every save of the person before its row is
// written: one PersonNames row for each distinct word of the names, each referring to the shared
// Word row of that text, which the save adds when no person has used the word before, and holding
// the word's head and the person's names for the order of the search's first page.

#include "recordclasses/PersonWords.h"

#include <memory>
#include <vector>

#include "core/comException.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/PersonAlter.h"
#include "recordclasses/alter/WordAlter.h"
#include "records/Names.h"

namespace {

using Name = PersonAlter::Name;

// The row of the list that already holds the word, ignoring case.
Name* rowOfWord(fabrication::RecordChildren<PersonAlter, Name>& names, const com::String& word)
{
    fabrication::RecordChildren<PersonAlter, Name>::Iterate walk(names);
    while (Name* row = walk.next())
        if (!row->word.isNull() && row->word.word.displayText().equalsIgnoringCase(word))
            return row;
    return nullptr;
}

void executeAndClose(odbc::Command& command, const com::String& sql)
{
    if (sql.isEmpty())
        return;
    command.execute(sql);
    command.reset();
}

// After another transaction inserted the word first: its row, read so that the other's commit is
// seen. False when there is none after all.
bool readCommittedWord(odbc::Command& command, WordAlter& scratch)
{
    std::uint16_t parameter = 0;
    scratch.word.bindParameter(command, parameter);
    command.execute(PersonWords::lockingRead(command.dbmsKind()));
    if (!command.fetch()) {
        command.reset();
        return false;
    }
    std::uint16_t column = 0;
    command.getInteger(++column, scratch.identityBuffer());
    command.getInteger(++column, scratch.rowVersion());
    scratch.word.getData(command, column);
    command.reset();
    scratch.setPresent(true);
    return true;
}

// The Word row of the scratch record's text, which the look-up did not find: inserted in the
// transaction, or, where another save has just added it, read again.
void addWord(odbc::Transaction& transaction, WordAlter& scratch)
{
    odbc::Command& command = *transaction.command();
    const std::int32_t kind = command.dbmsKind();
    executeAndClose(command, PersonWords::savepoint(kind));
    try {
        scratch.save(transaction);
    } catch (e::Duplicate&) {
        // Another save added the same word since the look-up and has committed (the insert waited
        // for it): this save goes on over that row.
        executeAndClose(command, PersonWords::rollbackToSavepoint(kind));
        com::String word = scratch.word.displayText();
        scratch.reset();
        scratch.word.set(word);
        if (!readCommittedWord(command, scratch))
            throw;
        return;
    }
    executeAndClose(command, PersonWords::releaseSavepoint(kind));
}

struct StoredWord {
    std::int32_t identity;
    std::int32_t version;
    com::String text;
};

// The Word rows of all the wanted texts in one statement; each record whose row exists is filled
// from it and marked present. The rows come back in no particular order, and MariaDB's collation
// also answers a text that differs in case, whose row serves where no row has the exact text.
void lookUpWords(odbc::Command& command, std::vector<std::unique_ptr<WordAlter>>& wanted)
{
    com::String sql("select [_identity], [_ordinal], [word] from [Word] where [word] in (");
    std::uint16_t parameter = 0;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        sql.appendText(i == 0 ? "?" : ", ?");
        wanted[i]->word.bindParameter(command, parameter);
    }
    sql.appendText(")");
    command.executeRepeated(sql);
    std::vector<StoredWord> stored;
    WordAlter reading;
    while (command.fetch()) {
        std::uint16_t column = 0;
        command.getInteger(++column, reading.identityBuffer());
        command.getInteger(++column, reading.rowVersion());
        reading.word.getData(command, column);
        stored.push_back({reading.identity(), reading.rowVersion().value(), reading.word.displayText()});
    }
    command.reset();
    for (bool ignoringCase : {false, true}) {
        for (auto& record : wanted) {
            if (record->isPresent())
                continue;
            com::String text = record->word.displayText();
            for (const StoredWord& row : stored) {
                if (ignoringCase ? !row.text.equalsIgnoringCase(text) : !row.text.equals(text))
                    continue;
                record->identityBuffer().set(row.identity);
                record->rowVersion().set(row.version);
                record->word.set(row.text);
                record->setPresent(true);
                break;
            }
        }
    }
}

}  // namespace

com::String PersonWords::savepoint(std::int32_t dbmsKind)
{
    return dbmsKind == odbc::SqlServer ? "save transaction person_word" : "savepoint person_word";
}

com::String PersonWords::rollbackToSavepoint(std::int32_t dbmsKind)
{
    return dbmsKind == odbc::SqlServer ? "rollback transaction person_word" : "rollback to savepoint person_word";
}

com::String PersonWords::releaseSavepoint(std::int32_t dbmsKind)
{
    return dbmsKind == odbc::SqlServer ? com::String() : com::String("release savepoint person_word");
}

com::String PersonWords::lockingRead(std::int32_t dbmsKind)
{
    switch (dbmsKind) {
    case odbc::MySql: return "select [_identity], [_ordinal], [word] from [Word] where [word] = ? lock in share mode";
    case odbc::PostgreSql: return "select [_identity], [_ordinal], [word] from [Word] where [word] = ? for share";
    case odbc::SqlServer: return "select [_identity], [_ordinal], [word] from [Word] with (holdlock) where [word] = ?";
    case odbc::Firebird: return "select [_identity], [_ordinal], [word] from [Word] where [word] = ? with lock";
    default: return "select [_identity], [_ordinal], [word] from [Word] where [word] = ?";
    }
}

void PersonAlter::beforeSave(odbc::Transaction& transaction)
{
    // A row that was never saved is left from a save that failed, whose Word row may have gone with
    // it, or from a row deleted at the last save: it goes, and its word is looked up again.
    std::vector<Name*> unsaved;
    fabrication::RecordChildren<PersonAlter, Name>::Iterate walk(names);
    while (Name* row = walk.next()) {
        row->record().setPresent(false);
        if (row->record().isNew())
            unsaved.push_back(row);
    }
    for (Name* row : unsaved)
        names.Children::remove(row);

    fabrication::Names words;
    words.set(name.surnameFirst());
    fabrication::Names::Iterate each(words);
    // The words no row holds yet, in the order of the names, each once whatever its case.
    std::vector<std::unique_ptr<WordAlter>> wanted;
    com::String word;
    while (each.next(word)) {
        auto scratch = std::make_unique<WordAlter>();
        // The text as the column keeps it: a word longer than the column is cut to its length, so
        // that two such words with the same beginning share one row.
        scratch->word.set(word);
        word = scratch->word.displayText();
        if (Name* row = rowOfWord(names, word)) {
            row->record().setPresent(true);
            continue;
        }
        bool again = false;
        for (const auto& earlier : wanted)
            again = again || earlier->word.displayText().equalsIgnoringCase(word);
        if (!again)
            wanted.push_back(std::move(scratch));
    }
    if (!wanted.empty()) {
        lookUpWords(*transaction.command(), wanted);
        for (auto& scratch : wanted) {
            if (!scratch->isPresent())
                addWord(transaction, *scratch);
            com::Retained<Name> row;
            row.adopt(static_cast<Name*>(names.newChild()));
            row->word.set(*scratch);
            names.add(row.get());
        }
    }
    // Every row keeps its word's head and the names as they are now, in whose order the person
    // search reads its first page: a row whose word stays is updated when the names change
    // around it.
    fabrication::RecordChildren<PersonAlter, Name>::Iterate kept(names);
    while (Name* row = kept.next()) {
        if (!row->record().isPresent())
            continue;
        row->head.set(fabrication::Names::head(row->word.word.displayText()));
        row->surname.assign(name.family);
        row->givenName.assign(name.given);
        row->middleNames.assign(name.middle);
    }
}

namespace {

void executeUnlessEmpty(odbc::Command& command, const com::String& sql)
{
    if (sql.isEmpty())
        return;
    command.execute(sql);
    command.reset();
}

}  // namespace

void removePersonIfUnused(odbc::Transaction& transaction, std::int32_t personIdentity)
{
    if (personIdentity == 0)
        return;
    // PostgreSQL aborts the whole transaction on a refused statement unless a savepoint is rolled
    // back to.
    odbc::Command& command = *transaction.command();
    const std::int32_t kind = command.dbmsKind();
    PersonAlter person;
    person.loadInTransaction(transaction, personIdentity);
    executeUnlessEmpty(command, PersonWords::savepoint(kind));
    try {
        person.remove(transaction);
    } catch (const e::StillReferenced&) {
        executeUnlessEmpty(command, PersonWords::rollbackToSavepoint(kind));
        return;
    }
    executeUnlessEmpty(command, PersonWords::releaseSavepoint(kind));
}
