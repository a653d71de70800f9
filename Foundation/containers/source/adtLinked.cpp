#include "containers/adtLinked.h"

#include "core/comException.h"

namespace adt {

namespace {

bool isHead(LinkNode const* node) { return node->previous == node; }
bool isTail(LinkNode const* node) { return node->next == node; }

}  // namespace

Linked_::Texts const Linked_::listTexts{"insertAndIterate called on a constant adt::List<>::Iterate",
                                        "insert called on a constant adt::List<>::Iterate",
                                        "remove called on a constant adt::List<>::Iterate"};
Linked_::Texts const Linked_::setTexts{"insertAndIterate called on a constant adt::Set<>::Iterate",
                                       "insert called on a constant adt::Set<>::Iterate",
                                       "remove called on a constant adt::Set<>::Iterate"};

LinkNode* emptyLinkNode()
{
    // Never written: cursors over a missing container refuse every insertion.
    static LinkNode empty{&empty, &empty, 0};
    return &empty;
}

Linked_::Linked_(bool counted, bool unique)
    : _head{&_tail, &_head, 0}, _tail{&_tail, &_head, 0}, _counted(counted), _unique(unique)
{}

Linked_::~Linked_() { freeAll(); }

void Linked_::dealloc()
{
    freeAll();
    com::Object::dealloc();
}

int Linked_::count() const
{
    int result = 0;
    for (LinkNode const* node = _head.next; !isTail(node); node = node->next)
        ++result;
    return result;
}

LinkNode* Linked_::findWord(std::uintptr_t word) const
{
    for (LinkNode* node = _head.next; !isTail(node); node = node->next)
        if (node->item == word)
            return node;
    return nullptr;
}

bool Linked_::firstWord(std::uintptr_t& out) const
{
    if (isEmpty())
        return false;
    out = _head.next->item;
    return true;
}

bool Linked_::lastWord(std::uintptr_t& out) const
{
    if (isEmpty())
        return false;
    out = _tail.previous->item;
    return true;
}

bool Linked_::singleWord(std::uintptr_t& out) const
{
    if (isEmpty() || _head.next != _tail.previous)
        return false;
    out = _head.next->item;
    return true;
}

namespace {

com::Object* autoreleased(std::uintptr_t word)
{
    com::Object* item = object(word);
    if (item)
        item->autorelease();
    return item;
}

}  // namespace

bool Linked_::firstObject(com::Object*& out) const
{
    std::uintptr_t item = 0;
    return wordOut(firstWord(item), item, out);
}

bool Linked_::lastObject(com::Object*& out) const
{
    std::uintptr_t item = 0;
    return wordOut(lastWord(item), item, out);
}

bool Linked_::singleObject(com::Object*& out) const
{
    std::uintptr_t item = 0;
    return wordOut(singleWord(item), item, out);
}

bool Linked_::takeFirstAutoreleased(com::Object*& out)
{
    if (isEmpty())
        return false;
    out = autoreleased(takeNode(_head.next));
    return true;
}

bool Linked_::takeLastAutoreleased(com::Object*& out)
{
    if (isEmpty())
        return false;
    out = autoreleased(takeNode(_tail.previous));
    return true;
}

LinkNode* Linked_::linkAfter(LinkNode* previous, std::uintptr_t word)
{
    LinkNode* next = previous->next;
    auto* node = new LinkNode{next, previous, word};
    previous->next = node;
    next->previous = node;
    if (_counted && word)
        object(word)->retain();
    return node;
}

std::uintptr_t Linked_::takeNode(LinkNode* node)
{
    node->previous->next = node->next;
    node->next->previous = node->previous;
    std::uintptr_t word = node->item;
    delete node;
    return word;
}

LinkNode* Linked_::freeNode(LinkNode* node)
{
    LinkNode* following = node->next;
    std::uintptr_t word = takeNode(node);
    // Released last, when the chain is whole: the release may run clean-up code.
    if (_counted && word)
        object(word)->release();
    return following;
}

bool Linked_::removeWord(std::uintptr_t word)
{
    LinkNode* node = findWord(word);
    if (!node)
        return false;
    freeNode(node);
    return true;
}

void Linked_::freeAll()
{
    while (!isEmpty())
        freeNode(_head.next);
}

bool Linked_::takeFirstWord(std::uintptr_t& out)
{
    if (isEmpty())
        return false;
    out = takeNode(_head.next);
    return true;
}

bool Linked_::takeLastWord(std::uintptr_t& out)
{
    if (isEmpty())
        return false;
    out = takeNode(_tail.previous);
    return true;
}

bool Linked_::placeWord(LinkNode* previous, std::uintptr_t word)
{
    if (_unique && containsWord(word))
        return false;
    linkAfter(previous, word);
    return true;
}

bool Linked_::insertWord(std::uintptr_t word) { return placeWord(_tail.previous, word); }

bool Linked_::insertFirstWord(std::uintptr_t word) { return placeWord(&_head, word); }

bool Linked_::insertAfterWord(std::uintptr_t word, std::uintptr_t existing)
{
    LinkNode* node = findWord(existing);
    return node && placeWord(node, word);
}

bool Linked_::insertBeforeWord(std::uintptr_t word, std::uintptr_t existing)
{
    LinkNode* node = findWord(existing);
    return node && placeWord(node->previous, word);
}

void Linked_::insertAllWords(Linked_ const* other)
{
    if (!other || other == this)
        return;
    for (LinkNode const* node = other->_head.next; !isTail(node); node = node->next)
        insertWord(node->item);
}

void Linked_::subtractWords(Linked_ const* other)
{
    if (!other)
        return;
    // A set less itself is empty; walking the set while removing from it is not.
    if (other == this) {
        freeAll();
        return;
    }
    for (LinkNode const* node = other->_head.next; !isTail(node); node = node->next)
        removeWord(node->item);
}

// Cursor ----------------------------------------------------------------------

Linked_::Cursor_::Cursor_(Linked_ const* container, bool constant, Texts const& texts, char const* file)
    : _container(const_cast<Linked_*>(container)), _texts(&texts), _file(file), _constant(constant),
      _current(container ? &_container->_head : emptyLinkNode())
{}

void Linked_::Cursor_::assertChangeable(char const* text) const
{
    if (_constant)
        throw e::Assertion(text, _file, __LINE__);
}

bool Linked_::Cursor_::onElement() const { return !isHead(_current) && !isTail(_current); }

bool Linked_::Cursor_::nextWord(std::uintptr_t& out)
{
    out = 0;
    if (isTail(_current))
        return false;
    LinkNode* node = _pending ? _container->freeNode(_current) : _current->next;
    _pending = false;
    _current = node;
    if (isTail(node))
        return false;
    out = node->item;
    return true;
}

bool Linked_::Cursor_::nextObject(com::Object*& out)
{
    std::uintptr_t item;
    bool result = nextWord(item);
    out = object(item);
    return result;
}

bool Linked_::Cursor_::insertAndIterateWord(std::uintptr_t word)
{
    assertChangeable(_texts->insertAndIterate);
    // After the end there is no "next" to give the item: refused.
    if (!_container || isTail(_current))
        return false;
    return _container->placeWord(_current, word);
}

bool Linked_::Cursor_::insertWord(std::uintptr_t word)
{
    assertChangeable(_texts->insert);
    // Before the first step every place is ahead of the walk: refused.
    if (!_container || isHead(_current))
        return false;
    return _container->placeWord(_current->previous, word);
}

bool Linked_::Cursor_::remove()
{
    assertChangeable(_texts->remove);
    if (!onElement() || _pending)
        return false;
    _pending = true;
    return true;
}

bool Linked_::Cursor_::removeWord(std::uintptr_t word)
{
    assertChangeable(_texts->remove);
    if (!_container)
        return false;
    if (onElement() && _current->item == word) {
        if (_pending)
            return false;
        _pending = true;
        return true;
    }
    for (LinkNode* node = _current->previous; !isHead(node); node = node->previous)
        if (node->item == word) {
            _container->freeNode(node);
            return true;
        }
    for (LinkNode* node = _current->next; !isTail(node); node = node->next)
        if (node->item == word) {
            _container->freeNode(node);
            return true;
        }
    return false;
}

}  // namespace adt
