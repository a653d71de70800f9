// A grid's selection carried across a rebuild of its page: before the old grid goes, the rows
// that were selected and a short list of candidates for the focus (the focus row, the rows that
// follow it at its level, and up to two that preceded it, nearest first; five at most); after the
// new grid has been filled, the same rows are selected again and the focus goes to the best
// candidate that still exists. Rows are recognised by identity and level, or by their parameter
// object. It holds no reference to any grid or block. GUI thread only.
#pragma once

#include <cstdint>

#include "containers/adtSet.h"
#include "containers/comContains.h"
#include "core/comObject.h"

namespace qv {

class Block;
class Grid;

class GridSelection : public com::DisableCopying {
public:
    static constexpr int RecentCapacity = 5;

    class Items;

    class Item : public com::Object, public com::Contains<Items, Item>::Item {
    public:
        Item(int identity, com::Object* object, int level) : _identity(identity), _object(object), _level(level) {}
        void dealloc() override;
        int identity() const { return _identity; }
        com::Object* object() const { return _object; }
        int level() const { return _level; }

    private:
        int32_t _identity;
        com::Retained<com::Object> _object;
        int32_t _level;
    };

    class Items : public com::Object, public com::Contains<Items, Item> {
    public:
        static Items* create();
        void dealloc() override;
        // A new item, put first.
        void add(int identity, com::Object* object, int level);
        // Asserts "block".
        void addBlock(Block* block);
        void addIdentity(int identity, int level) { add(identity, nullptr, level); }
        void addObject(com::Object* object, int level) { add(0, object, level); }
        // A level of 0 matches any; an object matches by pointer, an identity other than 0 by value.
        bool contains(int identity, com::Object* object, int level) const;
        // An item of the block's own level that it matches.
        bool containsBlock(Block* block) const;
        bool containsObject(com::Object* object, int level) const { return contains(0, object, level); }
        bool containsIdentity(int identity, int level) const { return contains(identity, nullptr, level); }
    };

    GridSelection() = default;

    void pushRecent(int identity, int level);
    bool findRecent(int& index, int identity, int level) const;
    void capture(Grid* grid);
    void apply(Grid* grid);
    void setIdentities(adt::Set<unsigned int>* identities, int level);
    // A ready item list taken over (retained); the recent rows are forgotten.
    void setItems(Items* items)
    {
        _items = items;
        _recentCount = 0;
    }
    bool containsBlock(Block* block) const { return _items && _items->containsBlock(block); }

    Items* items() const { return _items; }
    int recentCount() const { return _recentCount; }
    int recentIdentity(int index) const { return _recent[index].identity; }
    int recentLevel(int index) const { return _recent[index].level; }

private:
    struct Entry {
        int32_t identity = 0;
        int32_t level = 0;
    };
    void appendRecent(int identity, int level);

    com::Retained<Items> _items;
    Entry _recent[RecentCapacity];
    int32_t _recentCount = 0;
};

}  // namespace qv
