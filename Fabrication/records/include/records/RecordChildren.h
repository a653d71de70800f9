// Child lists: the rows of a child table that refer back to one row of their owner (a person's
// names, an invoice's instalments), loaded, saved and deleted with the owner.
//
// A list holds RecordChild_ items, each with its own record over the child table and the reference
// of that record that points at the owner; the list's prototype child (the helper) describes the
// child table and fixes the select columns. A preloaded list is keyed by a classification of the
// child table: it starts with one child per code, not present, and a load marks the stored ones
// present; a save writes the present children and deletes the others. An affect list is never
// loaded, saved or deleted with its owner: after the owner is saved or deleted it is loaded and
// each child's hook decides whether the child is saved.
//
// Record classes declare lists as RecordChildren<Owner, Child> members and children as classes
// derived from RecordChild<Owner>, whose values live in record().
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <type_traits>
#include <vector>

#include "containers/comContains.h"
#include "core/comException.h"
#include "core/comObject.h"
#include "odbc/odbcTransaction.h"
#include "records/ClassificationValue.h"
#include "records/Record.h"
#include "records/ReferValue.h"

namespace framework {
class ModelOfTableField;
class ModelOfTableRefer;
}  // namespace framework

namespace fabrication {

class RecordChildren_;

// The reference of a child record that points at its owner; the list sets it to the owner's
// identity before the child is saved.
class ReferValueInChild : public ReferValue {
public:
    using ReferValue::ReferValue;
    // Set from the owner as the child is saved.
    bool lacksRequired() const override { return false; }
};

class RecordChild_ : public com::Object, public com::Contains<RecordChildren_, RecordChild_>::Item {
public:
    // The record is over the table that holds the reference to the owner.
    explicit RecordChild_(framework::ModelOfTableRefer* refer);
    ~RecordChild_() override;
    void dealloc() override;

    // The hook of a child of an affect list, run after its owner is saved: true when the child
    // changed to follow its owner and must be saved.
    virtual bool followParent(odbc::Transaction& transaction);

    Record& record() { return _record; }
    const Record& record() const { return _record; }
    ReferValueInChild& refer() { return _refer; }
    bool preloadValue(ClassificationValue*& value) const;
    // The child of the list this one is an editable copy of, or null.
    RecordChild_* commitTo() const { return _commitTo; }
    RecordChildren_* list() const { return parent(); }

protected:
    // The classification value of the record that keys a preloaded list.
    void setPreloadValue(ClassificationValue& value) { _preload = &value; }

private:
    friend class RecordChildren_;

    com::Retained<RecordChild_> _commitTo;
    Record _record;
    ReferValueInChild _refer;
    ClassificationValue* _preload = nullptr;
};

class RecordChildren_ : public com::DisableCopying,
                        public com::Contains<Record, RecordChildren_>::Item,
                        public com::Contains<RecordChildren_, RecordChild_> {
public:
    using Children = com::Contains<RecordChildren_, RecordChild_>;
    using Items = Children;

    // The helper (adopted) describes the child table; the list is listed with the owner.
    RecordChildren_(RecordChild_* helper, Record& owner, bool affect);
    // The owner is the record of a child of another list.
    RecordChildren_(RecordChild_* helper, RecordChild_& owner, bool affect);
    virtual ~RecordChildren_();

    // A new child of the list's class, owned by the caller.
    virtual RecordChild_* newChild() = 0;
    RecordChild_* newItem() { return newChild(); }

    // Stores the reference and preload fields of the helper and checks them against the owner.
    void checkPreload();
    Record* owner() const { return com::Contains<Record, RecordChildren_>::Item::parent(); }
    bool affect() const { return _affect; }
    RecordChild_& helper() const { return *_helper; }
    framework::ModelOfTableField* preloadField() const { return _preload; }
    framework::ModelOfTableRefer* referField() const { return _refer; }

    // Empty, then for a preloaded list one child per code of the classification, not present.
    void preload();
    // Appends the stored children of the owner, then loads their own companions.
    // Its select text, the owner's identity bound.
    void writeLoad(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, odbc::Integer& owner);
    void load(odbc::Command& command, std::int32_t ownerIdentity);
    // Appends the child of that identity (false when there is none), with its extensions.
    bool loadOne(odbc::Command* command, std::int32_t identity);
    void loadByIdentities(odbc::Command* command, const std::set<std::int32_t>& identities);
    // The stored children of many owners in one select: the owners are the rows of the owner's
    // table whose field holds one of the keys, and lists holds, by the owner's identity, the list of each
    // owner that stands where this one stands in its owner. Each row joins its owner's list as
    // load would put it there, then loads its own companions.
    void loadForOwners(odbc::Command& command, const framework::ModelOfTableField* ownerField,
                       std::vector<odbc::Integer>& keys, const std::map<std::int32_t, RecordChildren_*>& lists);
    // The child with the preload code, else a new one with the code, appended.
    RecordChild_* childForPreload(const com::String& code);
    void clear();
    // Present children are saved, the others deleted; each takes the owner's identity first.
    void save(odbc::Transaction& transaction, odbc::Integer& ownerIdentity, int updateMode, int touchModified);
    // The same, but the new children that may go in with others (Record::insertsWithOthers) are
    // left for the caller, appended to together, who inserts them with those of other owners.
    void saveLeavingTogether(odbc::Transaction& transaction, odbc::Integer& ownerIdentity, int updateMode,
                             int touchModified, std::vector<Record*>& together);
    void remove(odbc::Transaction& transaction);
    // An affect list after its owner's statement: loaded afresh, then each child its hook asks for
    // saved.
    void applyAffect(odbc::Transaction& transaction, std::int32_t ownerIdentity);
    // The child (adopted when new) becomes an editable copy of the existing child.
    void editCopy(RecordChild_* child, RecordChild_* existing);
    // An edited copy goes back into the child it copies; any other child joins the list, present.
    void add(RecordChild_* child);
    RecordChild_* findByIdentity(std::int32_t identity) const;

private:
    com::Retained<RecordChild_> _helper;
    bool _affect;
    framework::ModelOfTableField* _preload = nullptr;
    framework::ModelOfTableRefer* _refer = nullptr;
};

// A child whose owner is a record of class Owner.
// A child given its owner keeps it: the prototype and a row not yet added have no list to ask,
// and the record of a list owned by a child row is that row's own record, not the row.
template <class Owner>
class RecordChild : public RecordChild_ {
public:
    using RecordChild_::RecordChild_;
    // A child that knows its owner before any list holds it (assertion "container" without one).
    RecordChild(Owner* owner, framework::ModelOfTableRefer* refer) : RecordChild_(refer), _owner(owner)
    {
        if (!owner)
            throw e::Assertion("container", __FILE__, __LINE__);
    }
    RecordChild(Owner& owner, framework::ModelOfTableRefer* refer) : RecordChild_(refer), _owner(&owner) {}
    Owner& owner() const;

private:
    Owner* _owner = nullptr;
};

// A list of children of class Child owned by a record (or a child) of class Owner. The factory
// makes each child; without one the child is default-constructed.
template <class Owner, class Child>
class RecordChildren : public RecordChildren_ {
public:
    using Factory = std::function<Child*()>;

    RecordChildren(Owner& owner, Factory factory, bool affect = false)
        : RecordChildren_(factory(), ownerRecord(owner), affect), _factory(std::move(factory))
    {
        checkPreload();
    }
    explicit RecordChildren(Owner& owner, bool affect = false)
        : RecordChildren(
              owner, [] { return new Child(); }, affect)
    {}

    RecordChild_* newChild() override { return _factory(); }
    // A new child of the owner, present, at the end of the list, which holds the only reference to it.
    bool addNew(Child*& out)
    {
        com::Retained<RecordChild_> child;
        child.adopt(newChild());
        add(child.get());
        out = static_cast<Child*>(child.get());
        return true;
    }
    Owner& owner() const { return dynamic_cast<Owner&>(*RecordChildren_::owner()); }
    Child* first() const { return static_cast<Child*>(Children::first()); }
    int count() const { return Children::count(); }

    class Iterate : public Children::Iterate {
    public:
        explicit Iterate(const RecordChildren& list) : Children::Iterate(&list) {}
        Child* next() { return static_cast<Child*>(Children::Iterate::next()); }
    };

private:
    static Record& ownerRecord(Owner& owner)
    {
        if constexpr (std::is_base_of_v<RecordChild_, Owner>)
            return owner.record();
        else
            return owner;
    }

    Factory _factory;
};

template <class Owner>
Owner& RecordChild<Owner>::owner() const
{
    if (_owner)
        return *_owner;
    return dynamic_cast<Owner&>(*list()->owner());
}

}  // namespace fabrication
