// A record of one table that walks the rows its conditions select instead of holding one row.
//
// A listing derives from Query, declares its values, sorts and output-only values (GetValue) as
// members, adds conditions through its Where, and then selects and fetches row by row: the values
// hold the current row. A query can count its rows, group them by chosen values (one row per
// group with its count), and take part in a batch (MultipleCommand). The first sort declared is
// the default order.
//
// The query retains the command whose result it is reading (its own, or borrowed from a batch)
// until the rows end or it is closed. A lost connection of a query command is re-established and
// the select run again, a bounded number of times (odbc::retryAfterLostConnection); on an alter
// command the loss is raised at once, since a transaction may be open.
#pragma once

#include <cstdint>
#include <vector>

#include "containers/comContains.h"
#include "odbc/odbcBuffer.h"
#include "records/Record.h"
#include "records/Where.h"

namespace odbc {
class Transaction;
}

namespace fabrication {

class GetValue;
class InjectValue;
class MultipleCommand;
class Sort;
class SortBy;

// The select of the listed identities of a table (its "_identity" column, a driver's form); of
// none when the list is empty.
com::String listedIdentities(const char* table, const std::vector<std::int32_t>& identities);

class Query : public Record, public com::Contains<Query, Sort>, public com::Contains<Query, GetValue>, public Where {
public:
    using Sorts = com::Contains<Query, Sort>;
    using GetValues = com::Contains<Query, GetValue>;

    explicit Query(framework::ModelOfTable* model);
    ~Query() override;

    // The Record and ValueContainer faces.
    bool asQuery(Query*& query) override;
    bool asWhere(Where*& where) override;
    bool isQuery(const Query* query) const override { return query == this; }
    // The Where face.
    framework::ModelOfTable* whereModel() const override { return model(); }
    com::Atom* whereAlias() const override { return table(); }
    bool whereValueIsValid(const Value* value) const override { return containsValue(value); }

    // A query whose rows multiply its records by a cross-joined table (each record with each of
    // the injected rows its conditions keep): a limited select first chooses, in its order, the
    // records that have a row, as many as the rows it reads, each by "exists" over the injected
    // table with every condition of the query, and then reads the rows of those records alone.
    // The records' order ends with their identity, so those records hold the rows the page shows;
    // the sorts must name only the records' values (assertion "the sort names the injected
    // table"). A count is unchanged. On MariaDB only: it sorted every pair of a record and an
    // injected row before it cut the page (18 s for the first 100 of 2.9 million pairs, 2 s so),
    // where PostgreSQL keeps only the page's rows while it sorts and took four times as long so.
    void pageByRecords(InjectValue& inject) { _pagedBy = &inject; }
    // The conditions every record that has a row meets, naming the records' values alone (added
    // here as well as to the query; assertion "the record conditions name the injected table").
    // MariaDB evaluated the "exists" of the records-first select for every record before it
    // sorted them: such a page first sorts the records these keep and reads twice as many as the
    // page needs, tests the "exists" on those alone, and, should fewer of them have a row than
    // the page needs while more records remain, chooses among every record as before.
    Where& recordConditions() { return _recordConditions; }

    // Selecting on a new query command of the application's database.
    void select(int limit = 0, int skip = 0);
    // The sort must be one of the query's (assertion "containsSort(sort)").
    void selectSorted(Sort* sort, int limit = 0, int skip = 0);
    // The sort as sortOrFirst answers it.
    void selectSortedOrFirst(Sort* sort, int limit = 0, int skip = 0);
    // The extra sort's terms first, then the sort's (or the extra sort alone).
    void selectWithExtraSort(Sort* sort, Sort* extra, int limit = 0, int skip = 0);
    void selectInTransaction(odbc::Transaction& transaction, int limit = 0, int skip = 0);
    // The same for a select that runs again and again in saves (a rule's, once for each row a
    // save writes): prepared once a connection and executed there each time. Its rows must be
    // read to the end, or the query closed, before the command runs another statement.
    void selectRepeatedInTransaction(odbc::Transaction& transaction);
    // The same outside a transaction, on a query command of the application's database, in the
    // sort given (one of the query's): for a select run once for each row of another one.
    void selectRepeated(Sort* sort);
    void selectOn(odbc::Command* command, int limit = 0, int skip = 0);
    // Every select ends here: selectWorker, retried after a lost connection on a query command.
    void selectUsing(odbc::Command* command, Sort* sort, Sort* extra, int limit, int skip);
    // A page of the rows (as selectSortedOrFirst) that also brings, on each row, the number of rows
    // of every page, where that costs little: MariaDB and PostgreSQL, a page read in one step over
    // a grouped sub-select, which reads every row it groups however few the page holds. Elsewhere
    // false, with nothing selected, so that the caller can count before it chooses the page.
    bool selectPageCounted(Sort* sort, int limit, int skip);
    // Whether selectPageCounted counts on the application's database.
    bool countsWithPage();
    // A listing whose conditions cost far more than the rows of a page (an anti-join over every
    // candidate row) counts with its page on the servers named here, though it groups nothing:
    // the window count reads once the rows that a count of its own would read again. Each bit is
    // a DBMS kind's (1 << odbc::MySql, 1 << odbc::PostgreSql).
    void countWithPageOn(std::uint32_t kinds) { _countWithPageOn = kinds; }
    // The number of rows of every page, read with the current row of a counted page.
    std::int32_t pageCountedRows() const { return _countedRows.value(); }
    // The next row into the values; false at the end, which closes the selection.
    bool fetch();
    void close();

    // The number of rows (of distinct identities when distinct).
    std::int32_t count(bool distinct = false);
    // A listing whose rule has a cheaper equal count (applicable rows minus those a rule excludes,
    // from grouped counts) answers it here: count and countInTransaction come through.
    virtual std::int32_t countOn(odbc::Command* command, bool distinct = false);
    std::int32_t countInTransaction(odbc::Transaction& transaction, bool distinct = false);

    // Batches: the texts are added while the batch collects, then read in the same order.
    void writeCount(MultipleCommand& multiple, bool distinct = false);
    std::int32_t readCount(MultipleCommand& multiple);
    void writeSelect(MultipleCommand& multiple);
    void writeSelectInto(MultipleCommand& multiple, Sort* sort);
    // Moves the batch to its next result and reads it through fetch.
    void bindColumns(MultipleCommand& multiple);

    // Grouping: one row per group of the selected values, with its count.
    void selectValue(Value& value);
    void selectAllValues();
    const odbc::Integer& groupCount() const { return _groupCount; }

    // The inner select of an "in" condition: the value's column, the joins the query's values
    // need, the from clause and the query's conditions.
    void writeInSelect(SqlSelect& select, Value& value, const SelectedValues& selected, odbc::Command& command,
                       std::uint16_t& parameter);

    bool containsSort(const Sort* sort) const;
    Sort* firstSort() const { return Sorts::first(); }
    // The sort when it is one of the query's, else the first: the sorts the OrFirst and counted
    // selects take may come from a choice a user's stored settings made.
    Sort* sortOrFirst(Sort* sort) const { return sort && containsSort(sort) ? sort : firstSort(); }
    std::int32_t fetchedRows() const { return _fetchedRows; }
    bool isSelecting() const { return _current != nullptr; }

    // The select text and its parameters: the head, the columns, the from clause with the joins,
    // the conditions, the grouping and the order.
    void writeSelectText(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, Sort* sort, Sort* extra,
                         bool tieBreak = false);
    // A page of the rows (MariaDB and PostgreSQL, every join matching at most one row and never
    // dropping one, no grouped sub-select): the page's identities chosen first, then read with the
    // columns. Ties in the order of any page fall to the identity, so that pages neither repeat
    // nor skip a row.
    void writePagedSelectText(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, Sort* sort,
                              Sort* extra, int limit, int skip);
    bool pagesByIdentity(odbc::Command& command);
    // A counted page over grouped sub-selects (MariaDB and PostgreSQL, every plain join to one
    // row): the page's identities, the window count and the grouped values chosen first over the
    // narrow rows the conditions and the order need, then those rows read with every column, the
    // grouped values taken from the page rather than grouped again.
    void writeCountedPagedSelectText(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, Sort* sort,
                                     Sort* extra, int limit, int skip);
    // While the outer select of such a page is written: its grouped values read the page's columns.
    bool readsGroupedFromPage() const { return _readingGroupedFromPage; }

private:
    void selectWorker(odbc::Command* command, Sort* sort, Sort* extra, int limit, int skip, bool repeated = false,
                      bool counted = false);
    // Under the sort.
    bool countsWithPage(odbc::Command& command, const Sort* sort);
    // Whether probeJoins answers and every plain join it writes is to one row.
    bool probeJoinsToOne(odbc::Command& command);
    // The joins of the values into the probe, on MariaDB and PostgreSQL for a select that is not
    // grouped; false elsewhere, with nothing written.
    bool probeJoins(odbc::Command& command, SqlSelect& probe);
    // The from clause: the table, or the table joined to its driver's identities (Where::driveBy).
    void writeFrom(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter);
    // The order by of the sorts; with tieBreak the identity ends it when the sort does not already.
    void writeOrder(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, Sort* sort, Sort* extra,
                    bool tieBreak);
    void writeCountText(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, bool distinct);
    // The joins the conditions (and, written after, the order) name, the from clause and the
    // conditions, for a select whose optional joins are pruned when it is finished.
    void writeNamedJoinsAndConditions(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter);
    void bindSelectColumns(odbc::Command& command, bool counted);
    // The application's database.
    static odbc::Command* applicationQueryCommand();

    com::Retained<SelectedValues> _selected;
    std::uint16_t _headColumnCount = 0;
    odbc::Integer _groupCount;
    odbc::Integer _countedRows;
    bool _writingPageCount = false;
    std::uint32_t _countWithPageOn = 0;
    // While a limited select that counts nothing is written: its order and the rows it reads, for
    // the driver (WhereDriver::writeForRows); no rows otherwise.
    const Sort* _driverSort = nullptr;
    int _driverRows = 0;
    bool _readingGroupedFromPage = false;
    std::int32_t _fetchedRows = 0;
    odbc::Command* _current = nullptr;
    bool _borrowed = false;
    InjectValue* _pagedBy = nullptr;
    class RecordConditions : public Where {
    public:
        explicit RecordConditions(Query& query) : _query(query) {}
        framework::ModelOfTable* whereModel() const override { return _query.whereModel(); }
        com::Atom* whereAlias() const override { return _query.whereAlias(); }
        bool isQuery(const Query* query) const override { return _query.isQuery(query); }
        bool whereValueIsValid(const Value* value) const override { return _query.whereValueIsValid(value); }

    private:
        Query& _query;
    };
    RecordConditions _recordConditions{*this};
    // How a select of records first is written: its records among every one (the driver's, or
    // the table's) or among those listed; with the row test ("exists" over the injected table),
    // or only the record conditions.
    enum class RecordsFrom { Every, Listed };
    RecordsFrom _recordsFrom = RecordsFrom::Every;
    bool _recordsTested = true;
    com::String _recordsListed;
    // The page's records chosen ahead of its select (MariaDB), listed; empty: chosen inside it.
    com::String _recordsChosen;
    // Reads the identities of the records-first select as it is set now, at most `limit`.
    void readRecords(odbc::Command& command, int limit, std::vector<std::int32_t>& identities);
    // The page's records chosen from the sorted candidates: false when the candidates held too
    // few with a row to tell.
    bool chooseRecordsFromCandidates(odbc::Command& command, int records);
    // While a select of records first is written: the number of records and its order.
    int _recordsFirst = 0;
    Sort* _recordsSort = nullptr;
    Sort* _recordsExtra = nullptr;
    // The select of the first records' identities.
    void writeRecordsFirst(com::String& text, odbc::Command& command, std::uint16_t& parameter);
};

// Closes a query when the scope that selected it ends, however it ends: a failure while the rows
// are read must not leave the statement open on a connection the next query borrows. A close
// that fails while another failure is on its way is dropped for that one.
class QueryClosing {
public:
    explicit QueryClosing(Query& query);
    ~QueryClosing() noexcept(false);
    QueryClosing(const QueryClosing&) = delete;
    QueryClosing& operator=(const QueryClosing&) = delete;

private:
    Query& _query;
    int _failures;
};

// An output-only column read after each fetched row (long texts, binary data): its column comes
// after every bound one, and it binds nothing.
class GetValue : public Value, public com::Contains<Query, GetValue>::Item {
public:
    GetValue(ValueContainer& container, framework::ModelOfTableField* model);
    ~GetValue() override;

    void bindColumn(odbc::Command& command, std::uint16_t& column) override;
    void writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter) override;
};

// A named order of a query's rows: its terms, then optionally the identity as a tie-break.
class Sort : public com::DisableCopying, public com::Contains<Query, Sort>::Item, public com::Contains<Sort, SortBy> {
public:
    using Terms = com::Contains<Sort, SortBy>;
    enum Also : int { Nothing = 0, Identity = 1 };

    Sort(Query& query, int also = Nothing, bool descending = false);
    Sort(Query& query, const com::String& title, com::Atom* key, int also = Nothing, bool descending = false);
    ~Sort() override;

    void addTerm(SortBy* term);
    void moveToFront();
    Query* query() const { return com::Contains<Query, Sort>::Item::parent(); }
    int also() const { return _also; }
    bool descending() const { return _descending; }
    bool shown() const { return _shown; }
    void setShown(bool shown) { _shown = shown; }
    com::Atom* key() const { return _key; }
    const com::String& title() const { return _title; }
    // Writes the terms, and the identity when the sort ends with it.
    void writeTerms(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, bool& first);

private:
    int _also;
    bool _descending;
    bool _shown = true;
    com::Atom* _key = nullptr;
    com::String _title;
};

// One term of a sort: a value's column, descending or not.
class SortBy : public com::DisableCopying, public com::Contains<Sort, SortBy>::Item {
public:
    SortBy(Sort& sort, Value& value, bool descending = false);
    ~SortBy() override;

    // " order by " for the first term of the statement, ", " after it.
    virtual void write(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, bool& first);
    Value& value() const { return *_value; }
    bool descending() const { return _descending; }

protected:
    static void begin(SqlSelect& select, bool& first);

private:
    bool _descending;
    Value* _value;
};

// COALESCE of two or three values.
class SortByCoalesce2 : public SortBy {
public:
    SortByCoalesce2(Sort& sort, Value& value, Value& value2, bool descending = false);
    void write(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, bool& first) override;

protected:
    // " order by COALESCE(" or ", COALESCE(", the values' columns, ")" and " DESC".
    void writeCoalesce(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, bool& first,
                       Value* const* values, int count);

    Value* _value2;
};

class SortByCoalesce3 : public SortByCoalesce2 {
public:
    SortByCoalesce3(Sort& sort, Value& value, Value& value2, Value& value3, bool descending = false);
    void write(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, bool& first) override;

private:
    Value* _value3;
};

// A person's names: surname, given name, middle names.
class SortByNames : public SortBy {
public:
    SortByNames(Sort& sort, Value& surname, Value& givenName, Value& middleNames, bool descending = false);
    void write(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, bool& first) override;

private:
    Value* _givenName;
    Value* _middleNames;
};

}  // namespace fabrication
