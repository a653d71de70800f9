/*
 * Implements the balanced search tree beneath the map and sorted set containers, with keys and
 * values held as machine words that may be counted object pointers. Each node records which side
 * is taller, by one level at most. A node without a right child is threaded: its right field
 * points to its in-order successor, or is null at the highest node. Insertion and removal recurse
 * through references to links, and report height changes upward so that each ancestor can
 * rebalance. Searches, walks and clearing must test the threaded flag before treating right as a
 * child.
 */
#include "containers/adtTree.h"

#include "core/comException.h"

namespace adt {

namespace {

void retainWord(std::uintptr_t word)
{
    if (word)
        reinterpret_cast<com::Object*>(word)->retain();
}

void releaseWord(std::uintptr_t word)
{
    if (word)
        reinterpret_cast<com::Object*>(word)->release();
}

}  // namespace

void ThreadedTree::fail(char const* expression, int line) const { throw e::Assertion(expression, _file, line); }

int ThreadedTree::compare(std::uintptr_t search, std::uintptr_t stored) const
{
    // The order decides how the same bits are read: a word holding -1 sorts before 1 as Signed,
    // but after it as Address. Comparing rather than subtracting avoids overflow.
    switch (_order) {
    case Order::Signed: {
        auto a = static_cast<std::intptr_t>(search), b = static_cast<std::intptr_t>(stored);
        return a < b ? -1 : a > b ? 1 : 0;
    }
    case Order::Address: return search < stored ? -1 : search > stored ? 1 : 0;
    case Order::Comparator: break;
    }
    return _comparator(reinterpret_cast<com::Object const*>(search), reinterpret_cast<com::Object const*>(stored));
}

// The retained-pointer rule: store, retain the new object, then release the old.
void ThreadedTree::assign(std::uintptr_t& slot, std::uintptr_t value, bool counted)
{
    std::uintptr_t old = slot;
    slot = value;
    if (counted) {
        // Retaining first matters when old and new are the same object: releasing its last
        // reference first would destroy it.
        retainWord(value);
        releaseWord(old);
    }
}

void ThreadedTree::freeNode(TreeNode* node)
{
    // Both words are copied out because the node is gone before the releases, which may run other
    // code.
    std::uintptr_t key = node->key, value = node->value;
    delete node;
    if (_slots & KeyObject)
        releaseWord(key);
    if (_slots & ValueObject)
        releaseWord(value);
}

TreeNode* ThreadedTree::leftmost(TreeNode* node)
{
    if (node)
        while (node->left)
            node = node->left;
    return node;
}

// Without a thread, the next key is the lowest one in the right subtree. The highest node's thread
// is null, which ends a walk.
TreeNode* ThreadedTree::successor(TreeNode const* node) { return node->threaded ? node->right : leftmost(node->right); }

int ThreadedTree::count() const
{
    // No total is stored, so counting visits every node.
    int result = 0;
    for (TreeWalk walk(this); walk.step();)
        ++result;
    return result;
}

TreeNode* ThreadedTree::find(std::uintptr_t key) const
{
    TreeNode* node = _root;
    while (node) {
        int order = compare(key, node->key);
        if (order == 0)
            return node;
        // A thread leads back up to a larger key, so a search that must go right from a threaded
        // node has failed. Following the thread could circle for ever.
        if (order < 0)
            node = node->left;
        else if (node->threaded)
            return nullptr;
        else
            node = node->right;
    }
    return nullptr;
}

bool ThreadedTree::insert(std::uintptr_t key, std::uintptr_t value, bool replace)
{
    // Replacing the value of an existing key also counts as success; false means the key was
    // present and replace was not set.
    return insertAt(_root, nullptr, key, value, replace) != 0;
}

bool ThreadedTree::change(std::uintptr_t key, std::uintptr_t value)
{
    TreeNode* node = find(key);
    if (!node)
        return false;
    assign(node->value, value, _slots & ValueObject);
    return true;
}

// Returns 0 when nothing was added, 1 when the subtree kept its height, 2 when it grew.
int ThreadedTree::insertAt(TreeNode*& link, TreeNode* successor, std::uintptr_t key, std::uintptr_t value, bool replace)
{
    TreeNode* node = link;
    if (!node) {
        // The new leaf is threaded to the successor handed down the recursion. Its words start at
        // zero, so assign finds no old object to release.
        node = new TreeNode{0, nullptr, successor, true, TreeNode::None, 0};
        assign(node->key, key, _slots & KeyObject);
        assign(node->value, value, _slots & ValueObject);
        link = node;
        return 2;
    }
    int order = compare(key, node->key);
    if (order < 0) {
        // Every key on the left precedes this node, so the node itself becomes the successor
        // bound; going right keeps the inherited one.
        int result = insertAt(node->left, node, key, value, replace);
        return result == 2 ? leftHeavier(link, false) : result;
    }
    if (order == 0) {
        if (!replace)
            return 0;
        assign(node->value, value, _slots & ValueObject);
        // Only the value changed, so 1 reports success and spares the ancestors any rebalancing.
        return 1;
    }
    // The thread must be cleared before descending, or the recursion would take the successor for
    // a right child and insert into it.
    bool wasThreaded = node->threaded;
    if (wasThreaded) {
        if (node->right != successor)
            fail("node->right==thread", __LINE__);
        node->threaded = false;
        node->right = nullptr;
    }
    int result;
    try {
        result = insertAt(node->right, successor, key, value, replace);
    } catch (...) {
        // A node that could not be made leaves the thread as it was.
        if (wasThreaded && !node->right) {
            node->threaded = true;
            node->right = successor;
        }
        throw;
    }
    return result == 2 ? rightHeavier(link, false) : result;
}

void ThreadedTree::rotateRight(TreeNode*& link)
{
    TreeNode* n = link;
    TreeNode* l = n->left;
    // A threaded l has no right child to hand over; its thread already points to n. Since n now
    // becomes its real child, only the flag changes, and n is left without a left child.
    if (l->threaded) {
        n->left = nullptr;
        l->threaded = false;
    } else {
        n->left = l->right;
    }
    l->right = n;
    link = l;
}

void ThreadedTree::rotateLeft(TreeNode*& link)
{
    TreeNode* n = link;
    TreeNode* r = n->right;
    // When r has no left child, n ends up without a right one. It then needs a thread, and its
    // successor is r.
    if (r->left) {
        n->right = r->left;
    } else {
        n->threaded = true;
        n->right = r;
    }
    r->left = n;
    link = r;
}

// Rebalances after the left side of link became one level taller than before,
// either because it grew or because the right side shrank. The answer follows
// the caller's question: after a growth 2 means the subtree grew, after a
// shrink 2 means it shrank; 1 means its height stayed.
int ThreadedTree::leftHeavier(TreeNode*& link, bool shrank)
{
    const int changed = 2, same = 1;
    TreeNode* n = link;
    // The skew before the change decides: Right becomes level, level becomes Left, and an existing
    // Left is now two levels too tall and needs a rotation.
    switch (n->skew) {
    case TreeNode::Right: n->skew = TreeNode::None; return shrank ? changed : same;
    case TreeNode::None: n->skew = TreeNode::Left; return shrank ? same : changed;
    default: break;
    }
    TreeNode* l = n->left;
    if (l->skew == TreeNode::Left) {
        rotateRight(link);
        n->skew = l->skew = TreeNode::None;
        return shrank ? changed : same;
    }
    if (l->skew == TreeNode::None) {
        // Only after a removal: a single rotation keeps the height.
        rotateRight(link);
        n->skew = TreeNode::Left;
        l->skew = TreeNode::Right;
        return same;
    }
    TreeNode* lr = l->right;
    int skew = lr->skew;
    // The tall part lies between l and n, so one rotation would only move it across. Two rotations
    // lift lr above both.
    rotateLeft(n->left);
    rotateRight(link);
    // l receives lr's left subtree and n its right one. If lr leaned Left with subtrees of heights
    // 2 and 1, n gets the 1 beside its own 2 and leans Right, while l is level.
    n->skew = skew == TreeNode::Left ? TreeNode::Right : TreeNode::None;
    l->skew = skew == TreeNode::Right ? TreeNode::Left : TreeNode::None;
    lr->skew = TreeNode::None;
    return shrank ? changed : same;
}

// The mirror of leftHeavier.
int ThreadedTree::rightHeavier(TreeNode*& link, bool shrank)
{
    const int changed = 2, same = 1;
    TreeNode* n = link;
    switch (n->skew) {
    case TreeNode::Left: n->skew = TreeNode::None; return shrank ? changed : same;
    case TreeNode::None: n->skew = TreeNode::Right; return shrank ? same : changed;
    default: break;
    }
    TreeNode* r = n->right;
    if (r->skew == TreeNode::Right) {
        rotateLeft(link);
        n->skew = r->skew = TreeNode::None;
        return shrank ? changed : same;
    }
    // With subtrees of height 1 under r and nothing on n's left, the tree is three levels tall
    // before and after the rotation, so ancestors need no change.
    if (r->skew == TreeNode::None) {
        rotateLeft(link);
        n->skew = TreeNode::Right;
        r->skew = TreeNode::Left;
        return same;
    }
    TreeNode* rl = r->left;
    int skew = rl->skew;
    rotateRight(n->right);
    rotateLeft(link);
    n->skew = skew == TreeNode::Right ? TreeNode::Left : TreeNode::None;
    r->skew = skew == TreeNode::Left ? TreeNode::Right : TreeNode::None;
    rl->skew = TreeNode::None;
    return shrank ? changed : same;
}

bool ThreadedTree::remove(std::uintptr_t key)
{
    TreeNode* removed = nullptr;
    int result = removeAt(_root, nullptr, key, removed);
    // Released only now, when the tree is whole again: a release may run code
    // that reaches back into this container.
    if (removed)
        freeNode(removed);
    return result != 0;
}

// Returns 0 when the key was absent, 1 when the subtree kept its height, 2 when it shrank.
// parentThreaded is the threaded flag of the node whose right field is link.
int ThreadedTree::removeAt(TreeNode*& link, bool* parentThreaded, std::uintptr_t key, TreeNode*& removed)
{
    TreeNode* node = link;
    if (!node)
        return 0;
    int order = compare(key, node->key);
    if (order < 0) {
        int result = removeAt(node->left, nullptr, key, removed);
        // A shorter left side is the same imbalance as a taller right side, hence the opposite
        // helper.
        return result == 2 ? rightHeavier(link, true) : result;
    }
    if (order > 0) {
        if (node->threaded)
            return 0;
        // The child gets the address of this node's flag, because removing it may turn this node's
        // right field back into a thread.
        int result = removeAt(node->right, &node->threaded, key, removed);
        return result == 2 ? leftHeavier(link, true) : result;
    }
    removed = node;
    // Without a left child the node is bypassed. Under a right link, its right field and flag move
    // to the parent together: if P's right child N is a leaf threaded to S, P becomes threaded to
    // S. Under a left link or the root a thread must not be stored as a child, so the link becomes
    // null.
    if (!node->left) {
        if (parentThreaded) {
            *parentThreaded = node->threaded;
            link = node->right;
        } else {
            link = node->threaded ? nullptr : node->right;
        }
        return 2;
    }
    // The node's predecessor, the highest in its left subtree, takes its place. Nodes are relinked
    // rather than having their contents copied, so other nodes keep their addresses.
    TreeNode* l = node->left;
    TreeNode* replacement;
    int result;
    if (l->threaded) {
        replacement = l;
        result = 2;
    } else {
        result = detachHighest(l->right, l->threaded, replacement);
        if (result == 2)
            result = leftHeavier(node->left, true);
    }
    // When the left child itself is the replacement it keeps its own left subtree; linking it to
    // node->left would make it its own child.
    replacement->left = node->left == replacement ? replacement->left : node->left;
    replacement->right = node->right;
    replacement->threaded = node->threaded;
    // The old skew describes the heights before the removal, which is what rightHeavier expects if
    // the left side shrank.
    replacement->skew = node->skew;
    link = replacement;
    return result == 2 ? rightHeavier(link, true) : 1;
}

// Takes the highest node out of the subtree at a right link; 2 when the subtree shrank.
int ThreadedTree::detachHighest(TreeNode*& link, bool& parentThreaded, TreeNode*& highest)
{
    TreeNode* node = link;
    if (!node)
        fail("highest!=0", __LINE__);
    if (node->threaded) {
        highest = node;
        // A left child here is threaded to this node. That thread stays right, because this node
        // moves up to become the successor of everything left in the subtree.
        if (node->left) {
            link = node->left;
        } else {
            // The parent's right becomes a thread to the node, which is about to
            // stand where the removed node stood: still the parent's successor.
            parentThreaded = true;
        }
        return 2;
    }
    if (!node->right)
        fail("highest->right!=0", __LINE__);
    int result = detachHighest(node->right, node->threaded, highest);
    return result == 2 ? leftHeavier(link, true) : result;
}

void ThreadedTree::clear()
{
    TreeNode* node = _root;
    // The root is emptied first, so code run by a release finds an empty tree instead of
    // half-freed nodes.
    _root = nullptr;
    // Post-order over the detached tree; a thread is never followed.
    struct Local {
        static void freeAll(ThreadedTree* tree, TreeNode* node)
        {
            while (node) {
                // Recursion is used for left subtrees only and the loop handles right ones, so the
                // stack depth stays within the tree's height.
                if (node->left)
                    freeAll(tree, node->left);
                // The right link is read before freeNode deletes the node.
                TreeNode* right = node->threaded ? nullptr : node->right;
                tree->freeNode(node);
                node = right;
            }
        }
    };
    Local::freeAll(this, node);
}

void ThreadedTree::check() const
{
    if (_root)
        checkAt(_root, nullptr);
}

// Returns the subtree's height while checking threads and skews against it, and raises an
// assertion at the first mismatch. Heights of 1 on the left and 2 on the right demand a skew of
// Right and give 3. Key order is not examined.
int ThreadedTree::checkAt(TreeNode const* node, TreeNode const* successor) const
{
    int leftHeight = node->left ? checkAt(node->left, node) : 0;
    int rightHeight = 0;
    if (node->threaded) {
        if (node->right != successor)
            fail("node->right==thread", __LINE__);
    } else {
        if (!node->right)
            fail("node->right!=0", __LINE__);
        rightHeight = checkAt(node->right, successor);
    }
    switch (node->skew) {
    case TreeNode::None:
        if (!(leftHeight == rightHeight))
            fail("leftHeight==rightHeight", __LINE__);
        break;
    case TreeNode::Right:
        if (!(leftHeight + 1 == rightHeight))
            fail("leftHeight+1==rightHeight", __LINE__);
        break;
    case TreeNode::Left:
        if (!(leftHeight == 1 + rightHeight))
            fail("leftHeight==1+rightHeight", __LINE__);
        break;
    default: fail("skew not in (Left, None, Right)", __LINE__);
    }
    return 1 + (leftHeight > rightHeight ? leftHeight : rightHeight);
}

}  // namespace adt
