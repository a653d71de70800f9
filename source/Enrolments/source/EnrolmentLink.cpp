/*
 * Pairs an enrolment identity with the kind of link to it, and changes both together through set.
 */
#include "Enrolments/EnrolmentLink.h"

#include "core/comException.h"

Enrolment::Link::Link() = default;

Enrolment::Link* Enrolment::Link::create() { return com::autorelease(new Link()); }

void Enrolment::Link::dealloc()
{
    _enrolment.clear();
    Variable::dealloc();
}

void Enrolment::Link::set(std::int32_t identity, int kind)
{
    // Neither ignores the identity passed in; the other kinds need one that is not 0.
    if (kind == Neither) {
        _enrolment.clear();
        _kind = Neither;
        return;
    }
    if (identity == 0 || (kind != Recommencing && kind != Superseding))
        throw e::Assertion("identity", __FILE__, __LINE__);
    _enrolment = var::Identity::create(identity);
    _kind = kind;
}
