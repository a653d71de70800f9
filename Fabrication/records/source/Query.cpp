/*
 * Builds the select of a record type, runs it and reads the rows back into the record's values.
 * The selecting methods meet in selectWorker, which chooses the shape of the statement, runs it,
 * binds the columns and keeps the command in _current; fetch then reads rows until close gives the
 * command up. Writing, binding and reading must agree on the order of the columns, and parameters
 * are numbered as the text is written. Settings meant for one statement sit in members that small
 * scope objects put back. A MultipleCommand can carry the same texts in a batch, and its command
 * is then only borrowed.
 */
#include "records/Query.h"

#include <cstring>
#include <exception>

#include "AtomText.h"

#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcTransaction.h"
#include "query/ApplicationDatabase.h"
#include "records/InjectValue.h"
#include "records/MultipleCommand.h"
#include "records/Numbering.h"
#include "records/SqlSelect.h"
#include "records/SubQueryValue.h"
#include "schema/ModelOfTableField.h"

namespace fabrication {

namespace {

using atomtext::text;

// The window count in the head of the one select being written, whatever that writing throws.
class WritingPageCount : public com::DisableCopying {
public:
    // The destructor sets the flag to false rather than to its earlier value, so two of these must
    // not be nested on one flag. The same class also guards _readingGroupedFromPage.
    explicit WritingPageCount(bool& flag) : _flag(flag) { _flag = true; }
    ~WritingPageCount() override { _flag = false; }

private:
    bool& _flag;
};

}  // namespace

Query::Query(framework::ModelOfTable* model) : Record(model) {}

Query::~Query()
{
    // The command is let go while the values its columns are bound to still belong to the query.
    close();
    Where::clear();
    _recordConditions.clear();
    Sorts::removeAll();
    GetValues::removeAll();
}

bool Query::asQuery(Query*& query)
{
    query = this;
    return true;
}

bool Query::asWhere(Where*& where)
{
    where = this;
    return true;
}

bool Query::containsSort(const Sort* sort) const
{
    Sorts::Iterate walk(this);
    while (Sort* each = walk.next())
        if (each == sort)
            return true;
    return false;
}

odbc::Command* Query::applicationQueryCommand() { return framework::ApplicationDatabase::queryCommand(); }

void Query::select(int limit, int skip)
{
    // The command outlives this scope because selectWorker retains it.
    com::AutoreleaseScope scope;
    selectUsing(applicationQueryCommand(), firstSort(), nullptr, limit, skip);
}

void Query::selectSorted(Sort* sort, int limit, int skip)
{
    COM_ASSERT(containsSort(sort));
    com::AutoreleaseScope scope;
    selectUsing(applicationQueryCommand(), sort, nullptr, limit, skip);
}

void Query::selectSortedOrFirst(Sort* sort, int limit, int skip)
{
    com::AutoreleaseScope scope;
    selectUsing(applicationQueryCommand(), sortOrFirst(sort), nullptr, limit, skip);
}

// The terms of sortExtra come first in the order and those of sort after them; sort may be null,
// sortExtra may not.
void Query::selectWithExtraSort(Sort* sort, Sort* sortExtra, int limit, int skip)
{
    COM_ASSERT(containsSort(sortExtra));
    if (sort)
        COM_ASSERT(containsSort(sort));
    com::AutoreleaseScope scope;
    selectUsing(applicationQueryCommand(), sort, sortExtra, limit, skip);
}

void Query::selectInTransaction(odbc::Transaction& transaction, int limit, int skip)
{
    selectUsing(transaction.command(), firstSort(), nullptr, limit, skip);
}

void Query::selectRepeatedInTransaction(odbc::Transaction& transaction)
{
    odbc::Command* command = transaction.command();
    odbc::retryAfterLostConnection(command, [&] { selectWorker(command, firstSort(), nullptr, 0, 0, true); });
}

void Query::selectRepeated(Sort* sort)
{
    COM_ASSERT(containsSort(sort));
    com::AutoreleaseScope scope;
    odbc::Command* command = applicationQueryCommand();
    odbc::retryAfterLostConnection(command, [&] { selectWorker(command, sort, nullptr, 0, 0, true); });
}

void Query::selectOn(odbc::Command* command, int limit, int skip)
{
    selectUsing(command, firstSort(), nullptr, limit, skip);
}

// After a lost connection the whole of selectWorker runs again, which is why it builds its text
// and counts its parameters from the start.
void Query::selectUsing(odbc::Command* command, Sort* sort, Sort* extra, int limit, int skip)
{
    odbc::retryAfterLostConnection(command, [&] { selectWorker(command, sort, extra, limit, skip); });
}

// False means that nothing was run, and the caller has to select and count by separate statements.
// The sort is settled first because the answer can depend on it.
bool Query::selectPageCounted(Sort* sort, int limit, int skip)
{
    sort = sortOrFirst(sort);
    com::AutoreleaseScope scope;
    odbc::Command* command = applicationQueryCommand();
    if (!countsWithPage(*command, sort))
        return false;
    odbc::retryAfterLostConnection(command, [&] { selectWorker(command, sort, nullptr, limit, skip, false, true); });
    return true;
}

// Writes one of three heads: the group count when values are selected, the two record columns with
// a count of the rows, or those two alone. The number passed with a head is that of its columns.
void Query::writeSelectText(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, Sort* sort,
                            Sort* sortExtra, bool tieBreak)
{
    const char* table = text(Record::table());
    if (_selected)
        select.setHead(1, "select count(*)");
    else if (_writingPageCount)
        // The window counts the rows the conditions choose before the limit cuts the page.
        select.setHeadFormat(3, "select [%s].[_ordinal], [%s].[_identity], count(*) over () as [_count]", table, table);
    else
        select.setHeadFormat(2, "select [%s].[_ordinal], [%s].[_identity]", table, table);
    Values::Iterate columns(this);
    while (Value* value = columns.next()) {
        if (_selected)
            value->writeSelectColumnIfSelected(select, *_selected);
        else
            value->writeSelectColumn(select, command, parameter);
    }
    // fetch begins numbering the long values after this count, since their columns trail the
    // others. With six columns here, the first long value is read as column 7.
    _headColumnCount = select.columnCount();
    // From, joins, conditions and order are written in the order they stand in the statement, and
    // the parameter numbers depend on that.
    writeFrom(select, command, parameter);
    select.writeDeferredJoins(command, parameter);
    Where::write(select.text(), command, parameter, false);
    if (_selected) {
        bool first = true;
        Values::Iterate grouped(this);
        while (Value* value = grouped.next())
            value->writeGroupByIfSelected(select, *_selected, first);
    }
    // A grouped select gets no identity as a tie-break, as the identity is not among the columns
    // it groups by.
    writeOrder(select, command, parameter, sort, sortExtra, tieBreak && !_selected);
}

// Writes the select of the identities of the first _recordsFirst records in sort order, for a
// query whose records are repeated by the injected rows of _pagedBy, which must be set. The
// records come from the listed candidates, from the driver or from the whole table.
void Query::writeRecordsFirst(com::String& out, odbc::Command& command, std::uint16_t& parameter)
{
    const char* table = text(Record::table());
    const com::String injectedColumn = com::String::formatted("[%s].", text(_pagedBy->injectedAlias()));
    SqlSelect records(true);
    records.setHeadFormat(1, "select [%s].[_identity]", table);
    records.pruneOptionalJoins();
    Values::Iterate walk(this);
    // The join of _pagedBy is left out: it would repeat a record for each injected row, and the
    // limit would count those rows instead of records.
    while (Value* value = walk.next())
        if (value != _pagedBy)
            value->writeJoin(records);
    WhereDriver* driving = driver();
    if (_recordsFrom == RecordsFrom::Listed) {
        // The candidates were chosen under the driver already.
        records.fromIdentities(Record::table(), _recordsListed, "_listed", command.dbmsKind() == odbc::MySql);
    } else if (driving != nullptr) {
        com::String identities;
        driving->write(identities, command, parameter);
        records.fromIdentities(Record::table(), identities, "_driven", command.dbmsKind() == odbc::MySql);
    } else {
        records.from(Record::table());
    }
    records.writeDeferredJoins(command, parameter);
    if (_recordsTested) {
        // Every condition inside: those of the injected rows and those of the record alike, the
        // record's values named from outside.
        TableAlias& injected = _pagedBy->joined();
        if (injected.isAliased())
            records.appendText(" where exists (select * from [%s] [%s]", text(injected.table()),
                               text(injected.alias()));
        else
            records.appendText(" where exists (select * from [%s]", text(injected.table()));
        Where::write(records.text(), command, parameter, false);
        records.appendText(")");
    } else {
        // Only the text from here on is searched, so the check concerns the conditions alone. This
        // select does not join the injected table, and a condition naming it could not run.
        const int conditionsAt = records.text().length();
        _recordConditions.write(records.text(), command, parameter, false);
        if (std::strstr(records.text().text() + conditionsAt, injectedColumn.text()))
            throw e::Assertion("the record conditions name the injected table", __FILE__, __LINE__);
    }
    // The order stands outside the exists select, so a term on the injected table would have no
    // row to refer to in either branch.
    const int orderAt = records.text().length();
    writeOrder(records, command, parameter, _recordsSort, _recordsExtra, true);
    if (std::strstr(records.text().text() + orderAt, injectedColumn.text()))
        throw e::Assertion("the sort names the injected table", __FILE__, __LINE__);
    // Pruning ends only after the conditions and the order are written, because they decide which
    // optional joins are named.
    records.finishPruning();
    // Nothing is skipped here: _recordsFirst already counts the skipped part, and the outer
    // statement does the skipping on its rows.
    out = odbc::Command::limitedText(command.dbmsKind(), records.text(), _recordsFirst, 0);
}

// Writes the identities into the text as numbers and so binds no parameter: 3 and 7 end in "in (3,
// 7)". An empty list becomes a select that finds nothing, since "in ()" is not valid SQL, and the
// text is still not empty, which writeFrom relies on.
com::String listedIdentities(const char* table, const std::vector<std::int32_t>& identities)
{
    if (identities.empty())
        return com::String::formatted("select [%s].[_identity] from [%s] where 1 = 0", table, table);
    com::String text =
        com::String::formatted("select [%s].[_identity] from [%s] where [%s].[_identity] in (", table, table, table);
    for (size_t at = 0; at < identities.size(); ++at)
        text.appendFormat(at == 0 ? "%d" : ", %d", identities[at]);
    text.appendText(")");
    return text;
}

// Runs the records select by itself with a limit of its own, counting parameters from the start.
// The guard puts _recordsFirst back even when the statement throws, as the select being prepared
// still needs it.
void Query::readRecords(odbc::Command& command, int limit, std::vector<std::int32_t>& identities)
{
    struct Limit {
        int& records;
        int was;
        ~Limit() { records = was; }
    } restore{_recordsFirst, _recordsFirst};
    _recordsFirst = limit;
    identities.clear();
    try {
        com::String text;
        std::uint16_t parameter = 0;
        writeRecordsFirst(text, command, parameter);
        odbc::Integer identity;
        command.execute(text);
        while (command.fetch()) {
            command.getInteger(1, identity);
            identities.push_back(identity.value());
        }
        // The same command runs the next statement, so this one has to be finished first.
        command.reset();
    } catch (...) {
        command.resetQuietly();
        throw;
    }
}

// Reads candidates by the record conditions alone, then tests the full conditions among those. For
// 30 records it asks for 60 candidates: if 30 of them pass, they are the first 30, as candidates
// come in sort order. If only 20 of 60 pass, later records might, and the answer is false; if only
// 40 candidates came, there are no others and 20 is the full result.
bool Query::chooseRecordsFromCandidates(odbc::Command& command, int records)
{
    struct Restore {
        Query& query;
        ~Restore()
        {
            // Back to testing all conditions on every record, which the select inside writeFrom
            // needs when the candidates did not settle the page.
            query._recordsFrom = RecordsFrom::Every;
            query._recordsTested = true;
            query._recordsListed.clear();
        }
    } restore{*this};
    const char* table = text(Record::table());
    // Twice the page: the rule seldom drops a record its own conditions keep.
    const int wanted = 2 * records;
    std::vector<std::int32_t> candidates;
    _recordsTested = false;
    readRecords(command, wanted, candidates);
    const bool everyCandidate = int(candidates.size()) < wanted;
    std::vector<std::int32_t> chosen;
    if (!candidates.empty()) {
        _recordsListed = listedIdentities(table, candidates);
        _recordsFrom = RecordsFrom::Listed;
        _recordsTested = true;
        readRecords(command, records, chosen);
    }
    if (int(chosen.size()) < records && !everyCandidate)
        return false;
    // Set even when no record passed, so that the select reads an empty list and does not search
    // the table again.
    _recordsChosen = listedIdentities(table, chosen);
    return true;
}

// Chooses what the statement reads from: the first records of a page, the identities found by the
// driver, or the table itself. The first of these that applies wins.
void Query::writeFrom(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    if (_recordsFirst > 0) {
        // When this is empty the records select itself goes into the statement, and its parameters
        // take their numbers at this place in the text.
        com::String identities = _recordsChosen;
        if (identities.isEmpty())
            writeRecordsFirst(identities, command, parameter);
        // MariaDB guesses the few records as many as the table holds.
        select.fromIdentities(Record::table(), identities, "_first", command.dbmsKind() == odbc::MySql);
        return;
    }
    WhereDriver* driving = driver();
    if (driving == nullptr) {
        select.from(Record::table());
        return;
    }
    com::String identities;
    // A positive number lets the driver write identities for that many rows only; selectWorker
    // sets it just for a limited select that brings no count.
    if (_driverRows > 0)
        driving->writeForRows(identities, command, parameter, _driverSort, _driverRows);
    else
        driving->write(identities, command, parameter);
    // MariaDB cannot tell how few rows a union of "like" conditions finds: guessing the table's
    // whole size for it, it read every row of the table in its order and looked each up among
    // the few.
    select.fromIdentities(Record::table(), identities, "_driven", command.dbmsKind() == odbc::MySql);
}

// The flag first decides between " order by" and a comma, and it is handed through both sorts so
// that their terms form one clause.
void Query::writeOrder(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, Sort* sort, Sort* sortExtra,
                       bool tieBreak)
{
    bool first = true;
    if (sortExtra) {
        if (!sortExtra->Sort::Terms::first())
            throw e::Assertion("sortExtra->By::head()", __FILE__, __LINE__);
        Sort::Terms::Iterate terms(sortExtra);
        while (SortBy* term = terms.next())
            term->write(select, command, parameter, first);
    }
    if (sort) {
        if (!sort->Sort::Terms::first() && sort->also() != Sort::Identity)
            throw e::Assertion("sort->By::head() || sort->also()==Sort::Identity", __FILE__, __LINE__);
        sort->writeTerms(select, command, parameter, first);
        // Such a sort has already ended with the identity, so no tie-break is added.
        if (sort->also() == Sort::Identity)
            return;
    }
    // Rows equal under the sort could otherwise change places between two statements and appear on
    // two pages or on none.
    if (tieBreak)
        select.appendText(first ? " order by [%s].[_identity]" : ", [%s].[_identity]", text(Record::table()));
}

// Writes the joins into a select that is never run, only to ask what they are like. False for a
// grouped select and for databases other than these two, which sends both to the plain statement.
bool Query::probeJoins(odbc::Command& command, SqlSelect& probe)
{
    const std::int32_t kind = command.dbmsKind();
    if (_selected || (kind != odbc::MySql && kind != odbc::PostgreSql))
        return false;
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->writeJoin(probe);
    return true;
}

// With joins to one row at most, a record comes once, and a page of identities holds the same
// records as a page of the full select.
bool Query::probeJoinsToOne(odbc::Command& command)
{
    SqlSelect probe(true);
    return probeJoins(command, probe) && probe.joinsAreToOne();
}

bool Query::pagesByIdentity(odbc::Command& command)
{
    SqlSelect probe(true);
    // A grouped sub-select reads every row it groups however few the page holds: choosing the page
    // first would run it twice.
    return probeJoins(command, probe) && probe.joinsAreToOne() && !probe.hasDeferredJoins();
}

bool Query::countsWithPage()
{
    com::AutoreleaseScope scope;
    return countsWithPage(*applicationQueryCommand(), firstSort());
}

bool Query::countsWithPage(odbc::Command& command, const Sort* sort)
{
    SqlSelect probe(true);
    if (!probeJoins(command, probe))
        return false;
    const std::int32_t kind = command.dbmsKind();
    // Deferred joins settle the answer before the mask and the driver are asked.
    if (probe.hasDeferredJoins())
        return true;
    const WhereDriver* driving = driver();
    // The mask has one bit for each kind of database: kind 2 tests 1u << 2, which is 4. The range
    // check comes first because a shift by a negative number or by 32 is undefined. A driver that
    // narrows pages under this sort turns the count off.
    return kind >= 0 && kind < 32 && (_countWithPageOn & (1u << kind)) != 0 &&
        !(driving != nullptr && driving->narrowsPagesUnder(sort));
}

void Query::writePagedSelectText(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, Sort* sort,
                                 Sort* sortExtra, int limit, int skip)
{
    const char* table = text(Record::table());
    select.setHeadFormat(2, "select [%s].[_ordinal], [%s].[_identity]", table, table);
    Values::Iterate columns(this);
    while (Value* value = columns.next())
        value->writeSelectColumn(select, command, parameter);
    _headColumnCount = select.columnCount();
    // The page's identities with only the joins its conditions and its order name, then those
    // rows with every column: the columns and the joins that only show are read for the page
    // alone. The identity breaks the ties of both orders alike, so the rows come as chosen.
    SqlSelect page(true);
    page.setHeadFormat(1, "select [%s].[_identity]", table);
    writeNamedJoinsAndConditions(page, command, parameter);
    writeOrder(page, command, parameter, sort, sortExtra, true);
    page.finishPruning();
    select.fromPage(Record::table(), odbc::Command::limitedText(command.dbmsKind(), page.text(), limit, skip));
    select.writeDeferredJoins(command, parameter);
    // The order is written a second time because joining the rows to the page's identities does
    // not keep the order in which the page chose them.
    writeOrder(select, command, parameter, sort, sortExtra, true);
}

// The inner page select finds the identities, the count and the grouped values; the outer one adds
// the remaining columns for those rows only.
void Query::writeCountedPagedSelectText(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, Sort* sort,
                                        Sort* sortExtra, int limit, int skip)
{
    const char* table = text(Record::table());
    // The grouped values are columns of the page, numbered there; their text binds nothing.
    com::String pageHead = com::String::formatted("select [%s].[_identity], count(*) over () as [_count]", table);
    // The identity and the count are the first two columns. The first grouped value is therefore
    // named _g1 and is the third column, the next is _g2, and at the end this is the number of
    // columns the page head declares.
    std::uint16_t pageColumns = 2;
    {
        Values::Iterate walk(this);
        while (Value* value = walk.next()) {
            auto* grouped = dynamic_cast<SubQueryValue*>(value);
            if (!grouped || !grouped->joinsGrouped())
                continue;
            com::String column;
            grouped->writeSubSelect(column, command, parameter);
            pageHead.appendFormat(", %s as [_g%d]", column.text(), int(pageColumns - 1));
            grouped->setPageColumn(pageColumns - 1);
            ++pageColumns;
        }
    }
    select.setHeadFormat(3, "select [%s].[_ordinal], [%s].[_identity], [_page].[_count]", table, table);
    {
        // The flag is on while the outer columns are written and again for the outer order, but
        // off in between, while the page itself is written.
        WritingPageCount reading(_readingGroupedFromPage);
        Values::Iterate columns(this);
        while (Value* value = columns.next())
            value->writeSelectColumn(select, command, parameter);
    }
    _headColumnCount = select.columnCount();
    SqlSelect page(true);
    page.setHead(pageColumns, pageHead.text());
    writeNamedJoinsAndConditions(page, command, parameter);
    writeOrder(page, command, parameter, sort, sortExtra, true);
    page.finishPruning();
    select.fromPage(Record::table(), odbc::Command::limitedText(command.dbmsKind(), page.text(), limit, skip));
    WritingPageCount reading(_readingGroupedFromPage);
    writeOrder(select, command, parameter, sort, sortExtra, true);
}

// Binds in exactly the order in which the heads and columns were written. Memory values have no
// column and are passed over; the long values take no number here and are read by fetch.
void Query::bindSelectColumns(odbc::Command& command, bool counted)
{
    std::uint16_t column = 0;
    if (_selected) {
        command.bindInteger(nextNumber(column), _groupCount);
        Values::Iterate walk(this);
        while (Value* value = walk.next())
            value->bindColumnIfSelected(command, *_selected, column);
        return;
    }
    command.bindInteger(nextNumber(column), rowVersion());
    command.bindInteger(nextNumber(column), identityBuffer());
    // The count comes with each row of the page, so a page without rows brings none.
    if (counted)
        command.bindInteger(nextNumber(column), _countedRows);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        if (!value->isMemory())
            value->bindColumn(command, column);
}

// Chooses among a counted page, a page of records with injected rows, a page chosen by identity
// first and the plain statement. The counted forms expect that countsWithPage has agreed.
void Query::selectWorker(odbc::Command* command, Sort* sort, Sort* extra, int limit, int skip, bool repeated,
                         bool counted)
{
    // Gives up a command still held from an earlier select or from a try that failed.
    close();
    _fetchedRows = 0;
    SqlSelect select(true);
    std::uint16_t parameter = 0;
    // A page that brings no count reads only its first rows of the driver's identities.
    struct DriverRows {
        Query& query;
        ~DriverRows()
        {
            query._driverRows = 0;
            query._driverSort = nullptr;
        }
    } driverRows{*this};
    if (!counted && limit > 0 && !repeated) {
        // With an extra sort the rows no longer follow sort alone, so the driver is given none.
        _driverSort = extra == nullptr ? sort : nullptr;
        // The skipped rows have to be found too: a limit of 10 after 20 needs the first 30.
        _driverRows = limit + skip;
    }
    if (counted && limit > 0 && probeJoinsToOne(*command)) {
        writeCountedPagedSelectText(select, *command, parameter, sort, extra, limit, skip);
        // The limit already stands inside the page select; limiting the outer statement too would
        // skip rows a second time.
        command->execute(select.text());
    } else if (counted) {
        {
            WritingPageCount writing(_writingPageCount);
            writeSelectText(select, *command, parameter, sort, extra, true);
        }
        command->executeLimited(select.text(), limit, skip);
    } else if (limit > 0 && _pagedBy != nullptr && !repeated) {
        struct RecordsFirst {
            Query& query;
            RecordsFirst(Query& q, int records, Sort* sort, Sort* extra) : query(q)
            {
                // A limit of 10 after 20 takes the first 30 records. Each chosen record has at
                // least one row, so they hold the 30 rows the page may need. For other databases
                // the number is 0, and writeFrom reads from the driver or the table.
                query._recordsFirst = records;
                query._recordsSort = sort;
                query._recordsExtra = extra;
            }
            ~RecordsFirst() { query._recordsFirst = 0; }
        } first(*this, command->dbmsKind() == odbc::MySql ? limit + skip : 0, sort, extra);
        struct Chosen {
            com::String& text;
            // The list must not outlive this select, or the next one would be confined to the same
            // records.
            ~Chosen() { text.clear(); }
        } chosen{_recordsChosen};
        // MariaDB: the page's records chosen ahead among the sorted candidates when they tell,
        // else inside the select among every record.
        if (_recordsFirst > 0 && !chooseRecordsFromCandidates(*command, _recordsFirst))
            _recordsChosen.clear();
        writeSelectText(select, *command, parameter, sort, extra, true);
        // The injected rows of one record in one order, so that pages neither repeat nor skip one.
        select.appendText(", [%s].[_identity]", text(_pagedBy->injectedAlias()));
        command->executeLimited(select.text(), limit, skip);
    } else if (limit > 0 && pagesByIdentity(*command)) {
        writePagedSelectText(select, *command, parameter, sort, extra, limit, skip);
        command->execute(select.text());
    } else {
        // Only a limited select needs the tie-break, as without pages no row can be repeated or
        // missed.
        writeSelectText(select, *command, parameter, sort, extra, limit > 0);
        if (repeated)
            command->executeRepeated(select.text());
        else
            command->executeLimited(select.text(), limit, skip);
    }
    bindSelectColumns(*command, counted);
    // The command is taken over last: if a step above throws, _current is still null and a later
    // fetch answers false.
    _current = com::retain(command);
    _borrowed = false;
}

// Bound columns are filled by the command's own fetch; the long values are then read one by one,
// in the order of their columns. After the last row the query closes itself, and further calls
// answer false.
bool Query::fetch()
{
    if (!_current)
        return false;
    if (!_current->fetch()) {
        close();
        return false;
    }
    // A grouped select has no columns of the long values: reading one past the end of the row
    // crashes MariaDB's driver.
    if (!_selected) {
        std::uint16_t column = _headColumnCount;
        GetValues::Iterate walk(this);
        while (GetValue* value = walk.next())
            value->getData(*_current, column);
    }
    setPresent(!identityBuffer().isNull());
    ++_fetchedRows;
    return true;
}

QueryClosing::QueryClosing(Query& query) : _query(query), _failures(std::uncaught_exceptions()) {}

// Compares the exceptions under way with those at construction. If there are no more, a failure to
// close is passed on, which needs noexcept(false). If there are, the scope is being left by a
// throw, and a second exception leaving the destructor would end the program, so it is dropped.
QueryClosing::~QueryClosing() noexcept(false)
{
    if (std::uncaught_exceptions() == _failures) {
        _query.close();
        return;
    }
    try {
        _query.close();
    } catch (...) {
    }
}

void Query::close()
{
    if (!_current)
        return;
    odbc::Command* command = _current;
    // Cleared before the command is reset, so that a repeated close finds nothing to release
    // twice.
    _current = nullptr;
    // A borrowed command belongs to the MultipleCommand, and resetting it here would lose the
    // results of the batch still to be read.
    if (_borrowed) {
        _borrowed = false;
        return;
    }
    command->resetQuietly();
    command->release();
}

// A record joined to three rows counts as three without distinct and as one with it.
void Query::writeCountText(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, bool distinct)
{
    if (distinct)
        select.setHeadFormat(1, "select count(DISTINCT [%s].[_identity])", text(Record::table()));
    else
        select.setHead(1, "select count(*)");
    // The outer joins of values that only show (the referred rows' names) change no count.
    writeNamedJoinsAndConditions(select, command, parameter);
    select.finishPruning();
}

// Pruning is switched on before the joins are written. The caller has to end it with
// finishPruning, after any order it adds, since that text may name a join too.
void Query::writeNamedJoinsAndConditions(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    select.pruneOptionalJoins();
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->writeJoin(select);
    writeFrom(select, command, parameter);
    select.writeDeferredJoins(command, parameter);
    Where::write(select.text(), command, parameter, false);
}

std::int32_t Query::count(bool distinct)
{
    com::AutoreleaseScope scope;
    return countOn(applicationQueryCommand(), distinct);
}

std::int32_t Query::countInTransaction(odbc::Transaction& transaction, bool distinct)
{
    return countOn(transaction.command(), distinct);
}

std::int32_t Query::countOn(odbc::Command* command, bool distinct)
{
    // Stands outside the lambda because it has to survive it; the text and the parameter numbers
    // inside are made anew on each try.
    odbc::Integer counted;
    odbc::retryAfterLostConnection(command, [&] {
        SqlSelect select(true);
        std::uint16_t parameter = 0;
        writeCountText(select, *command, parameter, distinct);
        command->execute(select.text());
        bool fetched = command->fetch();
        if (!fetched) {
            command->resetQuietly();
            throw e::Assertion("query->fetch()", __FILE__, __LINE__);
        }
        command->getInteger(1, counted);
        command->reset();
    });
    return counted.value();
}

// The parameter counter belongs to the batch, so the numbers run on from one statement to the
// next.
void Query::writeCount(MultipleCommand& multiple, bool distinct)
{
    SqlSelect select(true);
    writeCountText(select, multiple.d(), multiple.parameter(), distinct);
    multiple.add(select.text());
}

// Moves on to the next result, so results must be read in the order in which their statements were
// added.
std::int32_t Query::readCount(MultipleCommand& multiple)
{
    multiple.next();
    if (!multiple.d().fetch())
        throw e::Assertion("multiple.d().fetch()", __FILE__, __LINE__);
    odbc::Integer counted;
    multiple.d().getInteger(1, counted);
    return counted.value();
}

void Query::writeSelect(MultipleCommand& multiple) { writeSelectInto(multiple, firstSort()); }

void Query::writeSelectInto(MultipleCommand& multiple, Sort* sort)
{
    SqlSelect select(true);
    writeSelectText(select, multiple.d(), multiple.parameter(), sort, nullptr);
    multiple.add(select.text());
}

void Query::bindColumns(MultipleCommand& multiple)
{
    close();
    _fetchedRows = 0;
    // Must come before the binding, because moving to a later result unbinds the columns of the
    // one before.
    multiple.next();
    bindSelectColumns(multiple.d(), false);
    _current = &multiple.d();
    _borrowed = true;
}

// The first value selected turns the query into a grouped select: its rows are then groups with a
// count, and only selected values are written and bound. selectAllValues turns it back.
void Query::selectValue(Value& value)
{
    if (!containsValue(&value))
        throw e::Assertion("containsValue(value)", __FILE__, __LINE__);
    if (!_selected)
        _selected.adopt(new SelectedValues());
    _selected->insert(&value);
}

void Query::selectAllValues() { _selected.clear(); }

// Takes the selection as an argument and leaves _selected alone, so the query itself does not
// become a grouped one.
void Query::writeInSelect(SqlSelect& select, Value& value, const SelectedValues& selected, odbc::Command& command,
                          std::uint16_t& parameter)
{
    select.setHeadFormat(1, "select [%s].[%s]", text(value.container()->alias()), text(value.name()));
    Values::Iterate walk(this);
    while (Value* each = walk.next())
        each->writeSelectColumnIfSelected(select, selected);
    writeFrom(select, command, parameter);
    Where::write(select.text(), command, parameter, false);
}

GetValue::GetValue(ValueContainer& container, framework::ModelOfTableField* model) : Value(container, model)
{
    Query* query = nullptr;
    // Only a query keeps a list of long values, which fetch walks; in another container the value
    // is not listed.
    if (container.asQuery(query))
        query->GetValues::add(this);
}

GetValue::~GetValue() = default;

// Takes no number from the counter, since a long value is not bound but read by getData after the
// row is fetched.
void GetValue::bindColumn(odbc::Command&, std::uint16_t&) {}

void GetValue::writeSelectColumn(SqlSelect& select, odbc::Command&, std::uint16_t&)
{
    // Trailing columns keep the long values behind the bound ones, where fetch looks for them.
    if (!isMemory())
        select.addTrailingColumn(", [%s].[%s]", text(tableAlias()), text(name()));
}

Sort::Sort(Query& query, int also, bool descending) : _also(also), _descending(descending)
{
    query.Query::Sorts::add(this);
}

Sort::Sort(Query& query, const com::String& title, com::Atom* key, int also, bool descending)
    : _also(also), _descending(descending), _key(key), _title(title)
{
    query.Query::Sorts::add(this);
}

Sort::~Sort() { Terms::removeAll(); }

void Sort::addTerm(SortBy* term)
{
    Terms::add(term);
    // Without a title of its own, the sort takes that of the first term whose value has a model.
    if (_title.isEmpty() && term->value().model())
        _title = term->value().model()->title();
}

// The first sort is the one used by the select methods that are given none.
void Sort::moveToFront()
{
    Query* owner = query();
    owner->Query::Sorts::remove(this);
    owner->Query::Sorts::addFirst(this);
}

// A sort that also orders by identity ends with it, in the direction of the sort itself; the other
// terms each carry their own. With no terms, the identity alone opens the clause.
void Sort::writeTerms(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, bool& first)
{
    Terms::Iterate walk(this);
    while (SortBy* term = walk.next())
        term->write(select, command, parameter, first);
    if (_also != Identity)
        return;
    select.appendText(first ? " order by [%s].[_identity]%s" : ", [%s].[_identity]%s", text(query()->Record::table()),
                      _descending ? " DESC" : "");
    first = false;
}

// The value must belong to the query, or the order would name a column of a table the statement
// does not read.
SortBy::SortBy(Sort& sort, Value& value, bool descending) : _descending(descending), _value(&value)
{
    if (!sort.query()->containsValue(&value))
        throw e::Assertion("sort.query()->containsValue(value)", __FILE__, __LINE__);
    sort.addTerm(this);
}

SortBy::~SortBy() = default;

void SortBy::begin(SqlSelect& select, bool& first)
{
    select.appendText(first ? " order by " : ", ");
    first = false;
}

void SortBy::write(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, bool& first)
{
    begin(select, first);
    _value->columnReference(select, command, parameter);
    if (_descending)
        select.appendText(" DESC");
}

SortByCoalesce2::SortByCoalesce2(Sort& sort, Value& value, Value& value2, bool descending)
    : SortBy(sort, value, descending), _value2(&value2)
{
    if (!sort.query()->containsValue(&value2))
        throw e::Assertion("sort.query()->containsValue(value2)", __FILE__, __LINE__);
}

void SortByCoalesce2::write(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, bool& first)
{
    Value* values[] = {&value(), _value2};
    writeCoalesce(select, command, parameter, first, values, 2);
}

// Orders by the first of the values that is not null, as a single term. Two values descending give
// " order by COALESCE(a, b) DESC".
void SortByCoalesce2::writeCoalesce(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, bool& first,
                                    Value* const* values, int count)
{
    select.appendText(first ? " order by COALESCE(" : ", COALESCE(");
    first = false;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            select.appendText(", ");
        values[i]->columnReference(select, command, parameter);
    }
    select.appendText(descending() ? ") DESC" : ")");
}

SortByCoalesce3::SortByCoalesce3(Sort& sort, Value& value, Value& value2, Value& value3, bool descending)
    : SortByCoalesce2(sort, value, value2, descending), _value3(&value3)
{
    if (!sort.query()->containsValue(&value3))
        throw e::Assertion("sort.query()->containsValue(value3)", __FILE__, __LINE__);
}

void SortByCoalesce3::write(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, bool& first)
{
    Value* values[] = {&value(), _value2, _value3};
    writeCoalesce(select, command, parameter, first, values, 3);
}

SortByNames::SortByNames(Sort& sort, Value& surname, Value& givenName, Value& middleNames, bool descending)
    : SortBy(sort, surname, descending), _givenName(&givenName), _middleNames(&middleNames)
{
    if (!sort.query()->containsValue(&givenName))
        throw e::Assertion("sort.query()->containsValue(names.givenName)", __FILE__, __LINE__);
    if (!sort.query()->containsValue(&middleNames))
        throw e::Assertion("sort.query()->containsValue(names.middleNames)", __FILE__, __LINE__);
}

// In SQL, DESC applies only to the term it follows, so each of the three names gets its own: "a
// DESC,b DESC,c DESC".
void SortByNames::write(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, bool& first)
{
    begin(select, first);
    Value* names[] = {&value(), _givenName, _middleNames};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            select.appendText(",");
        names[i]->columnReference(select, command, parameter);
        if (descending())
            select.appendText(" DESC");
    }
}

}  // namespace fabrication
