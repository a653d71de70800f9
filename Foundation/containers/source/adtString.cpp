/*
 * Supplies string orderings that accept null strings, and wraps such a function as a Comparator
 * over objects. The wrapper carries the function pointer in erased form and callStringCompare
 * restores its type at each comparison.
 */
#include "containers/adtString.h"

namespace adt {

namespace {

int compareWith(com::String const& first, com::String const& second, bool ignoringCase)
{
    // Null sorts before any string: null against "a" gives 0 - 1 = -1, and two nulls give 0.
    if (first.isNull() || second.isNull())
        return int(!first.isNull()) - int(!second.isNull());
    return ignoringCase ? first.compareToIgnoringCase(second) : first.compareTo(second);
}

int callStringCompare(Comparator::Erased function, com::Object const* first, com::Object const* second)
{
    return reinterpret_cast<StringCompare>(function)(stringOf(first), stringOf(second));
}

}  // namespace

int compareStrings(com::String const& first, com::String const& second) { return compareWith(first, second, false); }

int compareStringsIgnoringCase(com::String const& first, com::String const& second)
{
    return compareWith(first, second, true);
}

Comparator stringComparator(StringCompare compare)
{
    return Comparator(&callStringCompare, reinterpret_cast<Comparator::Erased>(compare));
}

}  // namespace adt
