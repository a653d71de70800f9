// The answer of the recommencement question (Enrolment::Link): the earlier enrolment that a new
// one recommences or supersedes, and which of the two. A new link answers "neither" and names no
// enrolment. The link is a variable of its own kind that no other variable can be assigned to,
// so that a page answering into it is never handed a plain identity by mistake. GUI thread only.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "values/varVariable.h"

class Enrolment {
public:
    class Link : public var::Variable {
    public:
        enum Kind { Recommencing = 0, Superseding = 1, Neither = 2 };

        Link();
        static Link* create();

        bool assign(Variable* other) override { return false; }
        int kind() const override { return KindEnrolmentLink; }
        void dealloc() override;

        // The earlier enrolment, none for "Neither".
        var::Identity* enrolment() const { return _enrolment.get(); }
        int linkKind() const { return _kind; }
        // Kind 2 clears the enrolment; the others need one (e::Assertion "identity").
        void set(std::int32_t identity, int kind);

    private:
        com::Retained<var::Identity> _enrolment;
        int _kind = Neither;
    };
};
