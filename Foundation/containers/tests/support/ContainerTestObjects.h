// Small counted objects for the container tests, and a check that every
// reference a container took has been given back.
#pragma once

#include "core/comException.h"
#include "core/comObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace containers_test {

class Thing : public com::Object {
public:
    explicit Thing(int number = 0) : value(number) {}
    int value;

    static int compare(Thing const* a, Thing const* b)
    {
        return a->value < b->value ? -1 : a->value > b->value ? 1 : 0;
    }
};

// Owns n things (one reference each) and checks at the end that their counts
// are back to that one reference.
class Things {
public:
    explicit Things(int n)
    {
        for (int i = 0; i < n; ++i)
            _things.push_back(new Thing(i));
    }
    ~Things()
    {
        for (Thing* thing : _things) {
            EXPECT_EQ(1, thing->retainCount()) << "thing " << thing->value;
            thing->release();
        }
    }
    Thing* operator[](int i) const { return _things[i]; }
    int size() const { return int(_things.size()); }

private:
    std::vector<Thing*> _things;
};

// The text of an e::Assertion's expression line, for comparing.
template <class F>
std::string assertionOf(F f)
{
    try {
        f();
    } catch (e::Assertion const& failure) {
        com::AutoreleaseScope scope;
        std::string lines;
        for (e::Trace* line = failure.trace(); line; line = line->next())
            lines += std::string(line->text().cString()) + "\n";
        return lines;
    }
    return "no assertion";
}

}  // namespace containers_test
