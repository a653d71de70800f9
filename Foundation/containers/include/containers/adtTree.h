// The threaded AVL tree behind every sorted set and map.
//
// A node without a right child keeps, in its right pointer, a thread to its
// in-order successor, so walks need neither a stack nor parent pointers. One
// implementation serves all the tree cores; each core says how its keys compare,
// which slots hold counted objects, and which source file its assertions name.
#pragma once

#include "containers/adtCompare.h"
#include "containers/adtWord.h"

#include <cstdint>

namespace adt {

struct TreeNode {
    enum Skew : std::int32_t { Left = -1, None = 0, Right = 1 };

    std::uintptr_t key;
    TreeNode* left;
    TreeNode* right;  // child, or the successor when threaded (null after the greatest)
    bool threaded;
    std::int32_t skew;
    std::uintptr_t value;
};

class ThreadedTree {
public:
    enum class Order {
        Signed,  // keys are signed integers
        Address,  // keys are objects compared by identity
        Comparator  // keys are objects ordered by a comparator
    };
    enum Slots : unsigned { NoObjects = 0, KeyObject = 1, ValueObject = 2 };

    ThreadedTree(char const* file, Order order, unsigned slots, Comparator comparator = {})
        : _file(file), _order(order), _slots(slots), _comparator(comparator)
    {}
    ThreadedTree(ThreadedTree const&) = delete;
    ThreadedTree& operator=(ThreadedTree const&) = delete;
    ~ThreadedTree() { clear(); }

    TreeNode* root() const { return _root; }
    bool isEmpty() const { return _root == nullptr; }
    int count() const;
    TreeNode* find(std::uintptr_t key) const;

    // Adds the pair when the key is absent. With replace, a present key gets the
    // new value (the stored key stays). True when the tree now holds the value.
    bool insert(std::uintptr_t key, std::uintptr_t value, bool replace);
    // Gives a present key the new value; false when the key is absent.
    bool change(std::uintptr_t key, std::uintptr_t value);
    bool remove(std::uintptr_t key);
    void clear();
    void check() const;

    static TreeNode* leftmost(TreeNode* node);
    static TreeNode* successor(TreeNode const* node);

private:
    int compare(std::uintptr_t search, std::uintptr_t stored) const;
    void assign(std::uintptr_t& slot, std::uintptr_t value, bool counted);
    void freeNode(TreeNode* node);
    [[noreturn]] void fail(char const* expression, int line) const;

    int insertAt(TreeNode*& link, TreeNode* successor, std::uintptr_t key, std::uintptr_t value, bool replace);
    int removeAt(TreeNode*& link, bool* parentThreaded, std::uintptr_t key, TreeNode*& removed);
    int detachHighest(TreeNode*& link, bool& parentThreaded, TreeNode*& highest);
    int checkAt(TreeNode const* node, TreeNode const* successor) const;

    static void rotateLeft(TreeNode*& link);
    static void rotateRight(TreeNode*& link);
    static int leftHeavier(TreeNode*& link, bool shrank);
    static int rightHeavier(TreeNode*& link, bool shrank);

    char const* _file;
    Order _order;
    unsigned _slots;
    Comparator _comparator;
    TreeNode* _root = nullptr;
};

// The stackless in-order walk shared by the tree cursors.
class TreeWalk {
public:
    explicit TreeWalk(ThreadedTree const* tree) : _node(tree ? ThreadedTree::leftmost(tree->root()) : nullptr) {}
    TreeNode const* step()
    {
        TreeNode const* node = _node;
        if (node)
            _node = ThreadedTree::successor(node);
        return node;
    }

private:
    TreeNode* _node;
};

// The common part of the tree cores: a reference-counted owner of one tree.
class TreeCore_ : public com::Object {
public:
    int count() const { return _tree.count(); }
    bool isEmpty() const { return _tree.isEmpty(); }
    void check() const { _tree.check(); }

    class Cursor_ : public com::DisableCopying {
    protected:
        explicit Cursor_(TreeCore_ const* core) : _walk(core ? &core->_tree : nullptr) {}
        bool nextPair(std::uintptr_t& key, std::uintptr_t& value)
        {
            TreeNode const* node = _walk.step();
            if (!node)
                return false;
            key = node->key;
            value = node->value;
            return true;
        }

    private:
        TreeWalk _walk;
    };

protected:
    TreeCore_(char const* file, ThreadedTree::Order order, unsigned slots, Comparator comparator = {})
        : _tree(file, order, slots, comparator)
    {}
    void dealloc() override
    {
        _tree.clear();
        com::Object::dealloc();
    }
    bool findValue(std::uintptr_t& out, std::uintptr_t key) const
    {
        TreeNode const* node = _tree.find(key);
        if (node)
            out = node->value;
        return node != nullptr;
    }

    ThreadedTree _tree;
};

}  // namespace adt
