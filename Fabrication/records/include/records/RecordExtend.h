// Extensions: a row of another table that continues its parent's row one to one, holding the
// parent's identity in a field of its own. The parent selects its extensions with its own row
// through left joins (an absent extension row reads as not present), saves them after its row
// (inserting one only when it is made present) and deletes them before its row.
//
// Affects: the row a record refers to that must be recomputed after the record is saved or
// deleted. The hook loads it when it needs it (loadTarget) and answers whether it must be saved.
//
// Dependants: rows of another table that refer to a record (directly or through an extension of
// theirs) and are deleted, each with its own companions, before it.
#pragma once

#include <cstdint>

#include "containers/comContains.h"
#include "odbc/odbcTransaction.h"
#include "records/Record.h"

namespace framework {
class ModelOfTableField;
}

namespace fabrication {

class RecordChild_;
class ReferValue;
class SqlSelect;

class RecordExtend_ : public Record, public com::Contains<Record, RecordExtend_>::Item {
public:
    // The record is over the table of the field, which holds the parent's identity. The parent is
    // required (assertion "container").
    RecordExtend_(Record* parent, framework::ModelOfTableField* field);
    RecordExtend_(RecordChild_* parent, framework::ModelOfTableField* field);
    ~RecordExtend_() override;

    void makeAlias(TableAlias& alias) override;
    bool isExtension() const override { return true; }
    bool findParentByField(Record*& record, const framework::ModelOfTableField* field) override;

    Record* record() const { return com::Contains<Record, RecordExtend_>::Item::parent(); }
    framework::ModelOfTableField* field() const { return _field; }
    bool deleteWithParent() const { return _deleteWithParent; }
    void setDeleteWithParent(bool flag) { _deleteWithParent = flag; }
    // Saves this extension alone, with its parent's identity.
    void save(odbc::Transaction& transaction);

private:
    bool _deleteWithParent = true;
    framework::ModelOfTableField* _field;
};

// An extension of a record of class Parent, or of a child row of that class. The typed parent is
// kept from construction: for a child row, record() is the row's own record, not the row.
template <class Parent>
class RecordExtend : public RecordExtend_ {
public:
    RecordExtend(Parent& parent, framework::ModelOfTableField* field) : RecordExtend(&parent, field) {}
    // A null parent fails "container".
    RecordExtend(Parent* parent, framework::ModelOfTableField* field) : RecordExtend_(parent, field), _parent(parent) {}
    Parent& parent() const { return *_parent; }

private:
    Parent* _parent;
};

class RecordAffect_ : public Record, public com::Contains<Record, RecordAffect_>::Item {
public:
    // The record is over the table the owner's reference points at (assertion "container").
    RecordAffect_(Record* owner, ReferValue& refer);
    RecordAffect_(RecordChild_* owner, ReferValue& refer);
    ~RecordAffect_() override;

    // Recomputes the affected row: true when it must be saved. False in the base.
    virtual bool recompute(odbc::Transaction& transaction);
    // Loads the referred row (or resets the record when the reference is empty).
    void loadTarget(odbc::Transaction& transaction);
    // Runs the hook for the row of that identity.
    void apply(odbc::Transaction& transaction, std::int32_t identity);

    Record* owner() const { return com::Contains<Record, RecordAffect_>::Item::parent(); }
    ReferValue& refer() const { return *_refer; }
    bool loaded() const { return _loaded; }

private:
    friend class Record;

    ReferValue* _refer;
    bool _loaded = false;
};

// An affect of a record, or of a child row, of class Owner; the typed owner is kept as for an
// extension.
template <class Owner>
class RecordAffect : public RecordAffect_ {
public:
    RecordAffect(Owner& owner, ReferValue& refer) : RecordAffect_(&owner, refer), _owner(owner) {}
    Owner& owner() const { return _owner; }

private:
    Owner& _owner;
};

class RecordDependant : public com::DisableCopying, public com::Contains<Record, RecordDependant>::Item {
public:
    // The dependant record (not owned) refers to the owner through a reference of its own, or of
    // one of its extensions.
    RecordDependant(Record& owner, Record& dependant, ReferValue& refer);
    RecordDependant(Record& owner, Record& dependant, RecordExtend_& extension, ReferValue& refer);
    ~RecordDependant();

    // Deletes every dependant row of the owner, in ascending identity order.
    void removeDependants(odbc::Transaction& transaction);
    // The select of the dependant rows' identities and row versions, the owner's identity bound.
    void writeSelect(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter);
    Record* owner() const { return parent(); }

private:
    Record& _dependant;
    RecordExtend_* _dependant_extend;
    ReferValue& _dependant_refer;
};

}  // namespace fabrication
