// Composite records: a whole that owns a list of complete records of another table (its parts),
// each part row referring back to the whole. A part is an object of the application's own record
// class that is at the same time a list item. The whole loads its parts lists with its other
// companions and deletes them before itself; saving the parts is the application's task.
//
// Parts lists follow the rules of child lists: the same selects, the same preloading by a
// classification of the part table.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <utility>

#include "containers/comContains.h"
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

class RecordParts_;

class RecordPart_ : public com::Object, public com::Contains<RecordParts_, RecordPart_>::Item {
public:
    // The part's record and its reference to the whole; without one, the list finds the
    // reference among the record's values when the part first meets it.
    RecordPart_(Record* record, ReferValue* refer);
    ~RecordPart_() override;
    void dealloc() override;

    // The follow-up hook of a part of an affect list; false in the base.
    virtual bool affect(odbc::Transaction& transaction);

    Record& record() const { return *_record; }
    ReferValue* refer() const { return _refer; }
    bool preloadValue(ClassificationValue*& value) const;
    void setPreloadValue(ClassificationValue& value) { _preload = &value; }
    RecordPart_* commitTo() const { return _commitTo; }
    RecordParts_* list() const { return parent(); }

private:
    friend class RecordParts_;

    com::Retained<RecordPart_> _commitTo;
    Record* _record;
    ReferValue* _refer;
    ClassificationValue* _preload = nullptr;
};

class RecordParts_ : public com::DisableCopying,
                     public com::Contains<Record, RecordParts_>::Item,
                     public com::Contains<RecordParts_, RecordPart_> {
public:
    using Parts = com::Contains<RecordParts_, RecordPart_>;
    using Items = Parts;

    // The helper (adopted) describes the part table; the list is listed with the whole.
    RecordParts_(RecordPart_* helper, Record& whole, bool affect);
    virtual ~RecordParts_();

    // A new part of the list's class, owned by the caller.
    virtual RecordPart_* newPart() = 0;
    // A new part whose reference to the whole is known.
    RecordPart_* newItem();

    void checkPreload();
    Record* whole() const { return com::Contains<Record, RecordParts_>::Item::parent(); }
    bool affect() const { return _affect; }
    RecordPart_& helper() const { return *_helper; }
    framework::ModelOfTableField* preloadField() const { return _preload; }
    framework::ModelOfTableRefer* referField() const { return _refer; }

    void preload();
    // Its select text, the owner's identity bound.
    void writeLoad(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, odbc::Integer& owner);
    void load(odbc::Command& command, std::int32_t wholeIdentity);
    bool loadOne(odbc::Command* command, std::int32_t identity);
    void loadByIdentities(odbc::Command* command, const std::set<std::int32_t>& identities);
    RecordPart_* partForPreload(const com::String& code);
    void clear();
    // Deletes every part's row, in list order.
    void remove(odbc::Transaction& transaction);

private:
    // The part's reference to the whole, found among its values when it was not given.
    void findRefer(RecordPart_& part) const;

    com::Retained<RecordPart_> _helper;
    bool _affect;
    framework::ModelOfTableField* _preload = nullptr;
    framework::ModelOfTableRefer* _refer = nullptr;
};

// A part: both the list item and a record of class PartRecord, constructed first as the item.
template <class Whole, class PartRecord>
class RecordPart : public RecordPart_, public PartRecord {
public:
    template <class... Arguments>
    explicit RecordPart(Arguments&&... arguments)
        : RecordPart_(static_cast<PartRecord*>(this), nullptr), PartRecord(std::forward<Arguments>(arguments)...)
    {}
    Whole& whole() const { return dynamic_cast<Whole&>(*list()->whole()); }
};

// The parts list of a whole of class Whole, made of parts of class Part (a RecordPart).
template <class Whole, class Part>
class RecordParts : public RecordParts_ {
public:
    using Factory = std::function<Part*()>;

    RecordParts(Whole& whole, Factory factory, bool affect = false)
        : RecordParts_(factory(), whole, affect), _factory(std::move(factory))
    {
        checkPreload();
    }

    RecordPart_* newPart() override { return _factory(); }
    Whole& whole() const { return dynamic_cast<Whole&>(*RecordParts_::whole()); }
    Part* first() const { return static_cast<Part*>(Parts::first()); }
    int count() const { return Parts::count(); }

    class Iterate : public Parts::Iterate {
    public:
        explicit Iterate(const RecordParts& list) : Parts::Iterate(&list) {}
        Part* next() { return static_cast<Part*>(Parts::Iterate::next()); }
    };

private:
    Factory _factory;
};

}  // namespace fabrication
