// The recommencement answer: a new link says "Neither"; setting it keeps the enrolment for kinds
// 0 and 1 and drops it for 2; no other variable can be assigned to it; a kind without an
// enrolment is our mistake.

#include <gtest/gtest.h>

#include "Enrolments/EnrolmentLink.h"
#include "core/comException.h"

namespace enrolmentlinktest {

TEST(EnrolmentLink, KindsAndTheEnrolmentTheyName)
{
    com::AutoreleaseScope scope;
    Enrolment::Link* link = Enrolment::Link::create();
    EXPECT_EQ(16, link->kind());
    EXPECT_EQ(Enrolment::Link::Neither, link->linkKind());
    EXPECT_EQ(nullptr, link->enrolment());
    for (int kind : {0, 1}) {
        link->set(41 + kind, kind);
        EXPECT_EQ(kind, link->linkKind());
        ASSERT_NE(nullptr, link->enrolment());
        EXPECT_EQ(41 + kind, link->enrolment()->identity());
    }
    link->set(7, 2);
    EXPECT_EQ(Enrolment::Link::Neither, link->linkKind());
    EXPECT_EQ(nullptr, link->enrolment());
    EXPECT_FALSE(link->assign(var::Identity::create(3)));
    EXPECT_FALSE(link->assign(Enrolment::Link::create()));
    EXPECT_THROW(link->set(0, 0), e::Assertion);
    EXPECT_THROW(link->set(5, 3), e::Assertion);
    EXPECT_EQ(Enrolment::Link::Neither, link->linkKind());
}

}  // namespace enrolmentlinktest
