// A reference column's value: the identity of the referred row (NULL when empty), and the values
// read through the reference from that row (its display values: a person's names, a course's
// code), which the record classes' <Table>Refer kinds declare with the reference as container.
//
// As a value it writes its own column and, when it holds display values, the join that brings
// them in under an alias of its own: left when the field allows null or the reference itself
// stands in an outer-joined row, else inner; a reference without display values costs no join.
// As a container it holds those values and answers the query and condition faces by asking its
// own container, so that a joined value reaches the query that holds the reference. Its identity
// buffer may be filled by a load directly and bound by reference by conditions.
//
// The identity and the display values describe the same row or are all null: the identity alone
// can be set only while the reference carries no display values (setIdentity), otherwise through
// set from a record of the referred table or a read of the referred row.
#pragma once

#include <cstdint>
#include <vector>

#include "odbc/odbcBuffer.h"
#include "records/SummaryWriter.h"
#include "records/Value.h"
#include "schema/FrameworkValue.h"

namespace framework {
class ModelOfChoiceItem;
class ModelOfTableField;
class ModelOfTableRefer;
}  // namespace framework

namespace var {
class Identity;
}

namespace fabrication {

class ReverseValue;

class ReferValue : public RestrictValue, public ValueContainer {
public:
    // The model is required (assertion "model"), and by pointer the container ("container").
    ReferValue(ValueContainer& container, framework::ModelOfTableRefer* model);
    ReferValue(ValueContainer* container, framework::ModelOfTableRefer* model);
    ~ReferValue() override;

    framework::ModelOfTableRefer* referModel() const;
    // The referred table.
    framework::ModelOfTable* referTable() const;
    odbc::Integer& identityBuffer() { return _identity; }
    const odbc::Integer& identityBuffer() const { return _identity; }
    TableAlias& joined() { return _joined; }
    bool holdsValues() const { return Values::first() != nullptr; }
    // Set after construction: the referred table is right-joined, so that each of its rows takes
    // part even where no row of the holder refers to it (the holder's values then read null).
    // Joins written after it stay outer, or they would drop those rows again.
    bool rightJoin = false;
    // Set after construction: a required reference is left-joined all the same. The rows are
    // those of the inner join (the database keeps the foreign key), but the holder's rows come
    // first in the plan: MariaDB otherwise read every referred row first and looked the holder's
    // rows up by the reference one at a time, where a count over all of them wants the holder's
    // rows read in one pass and each referred row found by its identity.
    bool leftJoin = false;

    // The identity and every display value from a container of the referred table (a record of
    // it, or another reference to it); a new one makes all null. A display value the source lacks
    // fails "Refer value not found in ReferValue::set()".
    void set(ValueContainer& source);
    // The identity alone (0 stores null): only without display values ("Values::isEmpty()").
    void setIdentity(std::int32_t identity);
    void setIdentityIfChanged(std::int32_t identity, bool& changed);
    // The identity without any check: the display values keep what they hold.
    void storeIdentity(std::int32_t identity);
    void clearIdentity() { _identity.setNull(); }
    // A new autoreleased variable of the identity.
    var::Identity* newIdentity() const;
    // The same table and identity (two nulls are the same).
    bool sameAs(const ReferValue& other) const;
    bool refersTo(const Record& record) const;

    // Reads the display values of the referred row with the identity; false, nothing changed,
    // when there is none. load... run on a query command of the application's database.
    bool selectReferred(odbc::Command* command, std::int32_t identity);
    bool loadReferred(std::int32_t identity);
    void reloadReferred();
    // True for a null reference, else selectReferred of the identity held.
    bool selectReferredIfSet(odbc::Command* command);
    // The one row of the referred table whose column equals the value (a value of that table):
    // false when none, and also when several, which leaves the reference null, so an ambiguous
    // key never picks one of them. The statement asks for two rows at most.
    bool selectByValue(odbc::Command* command, Value& value);
    bool loadByValue(Value& value);
    bool selectByValues2(odbc::Command* command, Value& value, Value& value2);
    bool loadByValues2(Value& value, Value& value2);
    // Identity and text at once when the text value is the one display value the reference
    // carries (no database read; answers true); otherwise loadReferred of the identity.
    bool setWithText(std::int32_t identity, Value& display, const com::String& text);
    // The display text of a text value of the referred row in the bold form of the current font,
    // then a blank; nothing when it has no text. The <Table>Refer kinds write an identifier so
    // before a name.
    static void writeIdentifierPrefix(Display& display, const Value& text);
    // The reference's summary in a form: its own display text here; the <Table>Refer kinds
    // write their display values.
    virtual void writeSummary(SummaryWriter& writer);

    // Conditions in the Where of the query that holds the reference (nothing without one). An
    // identity is bound as a parameter, 0 as NULL, which matches no row.
    void whereEquals(std::int32_t identity);
    void whereNotEquals(std::int32_t identity);
    // One of the identities: their equalities in a bracket of their own joined by " or ".
    void whereEqualsAny(const std::vector<std::int32_t>& identities);
    // The identity the reverse value holds now.
    void whereEqualsReverse(const ReverseValue& reverse);
    void whereNotEqualsReverse(const ReverseValue& reverse);
    // The record's identity itself is bound: the identity it holds when the statement runs counts.
    void whereNotEqualsRecord(Record& record);
    // Among the rows of the query: its identity column when it is this reference's own query (or
    // the query of its sub-query), else the identity of the row the query stands on.
    void whereInQuery(Query& query);
    // Another reference of the same query compares the two columns; any other its identity as it
    // is when the statement runs.
    void whereEqualsValue(ReferValue& other);
    void whereNotEqualsValue(ReferValue& other);

    // Whether a row of the refer field's table X points at the row this reference refers to,
    // optionally with a field of X (or, with a type field, of the table it refers to) equal to
    // a number, a choice item, a flag, or the identity a record or reference holds when the
    // statement runs. The checks are the Where's existence checks.
    using Refer = framework::ModelOfTableRefer;
    using Field = framework::ModelOfTableField;
    void whereExists(Refer* refer);
    void whereNotExists(Refer* refer);
    void whereExistsFieldEquals(Refer* refer, Field* field, std::int32_t number);
    void whereNotExistsFieldEquals(Refer* refer, Field* field, std::int32_t number);
    void whereExistsChoiceEquals(Refer* refer, Field* field, const framework::ModelOfChoiceItem* item);
    void whereNotExistsChoiceEquals(Refer* refer, Field* field, const framework::ModelOfChoiceItem* item);
    void whereExistsTypeFieldEquals(Refer* refer, Refer* type, Field* field, bool flag);
    void whereNotExistsTypeFieldEquals(Refer* refer, Refer* type, Field* field, bool flag);
    void whereExistsFieldEqualsRecord(Refer* refer, Field* field, Record& record);
    void whereNotExistsFieldEqualsRecord(Refer* refer, Field* field, Record& record);
    void whereExistsFieldEqualsRef(Refer* refer, Field* field, ReferValue& value);
    void whereNotExistsFieldEqualsRef(Refer* refer, Field* field, ReferValue& value);

    // The Value face.
    framework::FrameworkValue* frameworkValue() override { return &_face; }
    std::int32_t key() const override { return _identity.value(); }
    void clear() override;
    bool isNull() const override { return _identity.isNull(); }
    bool lacksRequired() const override { return nullInRequiredColumn(); }
    // Identity and every display value null.
    void setNull() override;
    bool containsValue(const Value* value) const override;
    bool findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table) override;
    bool findReferTo(ReferValue*& refer, const framework::ModelOfTable* table) override;
    // This value for its own field, else the first of the referred row's values for the field.
    bool findValue(Value*& value, const framework::ModelOfTableField* model) override;
    com::Atom* valuesAlias() const override { return _joined.alias(); }
    // Null: the field's text for null (often none); else "#%d".
    com::String displayText() const override;
    void bindColumn(odbc::Command& command, std::uint16_t& column) override;
    void bindColumnIfSelected(odbc::Command& command, const SelectedValues& selected, std::uint16_t& column) override;
    void getData(odbc::Command& command, std::uint16_t& column) override;
    void makeAliases(const TableAlias& naming, com::String& candidate) override;
    void bindParameter(odbc::Command& command, std::uint16_t& parameter) override;
    // From another reference, as set; another kind fails the assertion.
    void assign(const Value& other) override;
    void writeJoin(SqlSelect& select) override;
    void writeSelectColumnIfSelected(SqlSelect& select, const SelectedValues& selected) override;
    void writeGroupByIfSelected(SqlSelect& select, const SelectedValues& selected, bool& first) override;
    // The column, then (holding values) the join and the referred row's columns.
    void writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter) override;
    // The column alone, and its identity read alone.
    void writePlainColumn(SqlSelect& select);
    void getPlainData(odbc::Command& command, std::uint16_t& column);
    // The referred row's values: their columns, and their reading.
    void writeInnerColumns(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter);
    void getInnerData(odbc::Command& command, std::uint16_t& column);

    // The ValueContainer face of the referred row.
    void makeAlias(TableAlias& alias) override;
    std::int32_t identity() const override { return _identity.value(); }
    bool isNew() const override { return _identity.isNull(); }
    bool asQuery(Query*& query) override;
    bool asRecord(Record*& record) override;
    bool asWhere(Where*& where) override;
    // The referred row is outer-joined when the field allows null or the reference stands in a
    // row that is.
    bool isExtension() const override;
    void addSubQuery(SubQuery& subQuery) override { container()->addSubQuery(subQuery); }
    void removeSubQuery(SubQuery& subQuery) override { container()->removeSubQuery(subQuery); }
    com::Atom* alias() const override { return _joined.alias(); }
    com::Atom* identityColumn() const override;
    bool tableName(com::Atom*& table) const override { return _joined.tableName(table); }
    framework::ModelOfTable* model() const override { return referTable(); }

private:
    // The formula face: its null is the identity's alone, the display values stay as they are;
    // a formula cannot set a reference.
    class Face : public framework::FrameworkValueIdentity {
    public:
        explicit Face(ReferValue& refer) : _refer(refer) {}
        bool isNull() const override { return _refer._identity.isNull(); }
        bool nullable() const override;
        void setNull() override { _refer._identity.setNull(); }
        com::String title() const override;
        framework::FrameworkType const& valueType() const override;
        int identity() const override { return _refer._identity.value(); }
        void setIdentity(int identity, framework::ModelOfTable* table) override;

    private:
        ReferValue& _refer;
    };

    void construct();
    // " left join [table] [alias] on [alias].[_identity] = [holder].[column]", or inner.
    void writeOwnJoin(SqlSelect& select);
    // "select [alias].[_identity]", the display values' columns and the from clause.
    void writeReferredSelect(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter);
    // The identity and display values of the row fetched.
    void readReferred(odbc::Command& command);
    bool selectByValueList(odbc::Command* command, Value* const* values, int count);

    Face _face{*this};
    odbc::Integer _identity;
    TableAlias _joined;
};

}  // namespace fabrication
