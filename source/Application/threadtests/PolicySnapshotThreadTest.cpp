// Export workers read the policy while the policy page's save installs a new one: each worker takes
// a snapshot per read and must find one whole policy in it, never a text half-written or a policy
// freed under it. Under ThreadSanitizer a race on the policy in use fails the test.
//
// A program of its own over the application library, without the toolkit, so that the thread
// build can run it.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Application/Policy.h"
#include "core/comString.h"
#include "formats/Json.h"

namespace {

// The policy each step installs: its domain names its step and its agent switch says whether the
// step is odd, so a reader can tell one whole policy from a mix of two.
std::shared_ptr<Policy> policyOfStep(int step)
{
    com::AutoreleaseScope scope;
    json::JsonObject* object = json::JsonObject::create();
    object->addString("smsDomain", com::String(("step" + std::to_string(step) + ".example.com.au").c_str()));
    object->addBoolean("agent", step % 2 == 1);
    object->addNumber("invoiceDueDays", step % 91);
    auto policy = std::make_shared<Policy>();
    policy->load(object);
    return policy;
}

TEST(PolicySnapshotThread, ReadersSeeOneWholePolicyWhileSavesInstallNewOnes)
{
    Policy::install(policyOfStep(0));
    std::atomic<bool> done{false};
    std::atomic<int> mixed{0}, reads{0};
    auto reader = [&] {
        while (!done.load()) {
            const std::shared_ptr<const Policy> policy = Policy::snapshot();
            const std::string domain = policy->get(Policy::smsDomain).text();
            const int step = std::stoi(domain.substr(4));
            if (domain != "step" + std::to_string(step) + ".example.com.au" ||
                policy->get(Policy::agent) != (step % 2 == 1) || policy->invoiceDueDays() != step % 91)
                ++mixed;
            ++reads;
        }
    };
    std::vector<std::thread> readers;
    for (int each = 0; each < 2; ++each)
        readers.emplace_back(reader);
    for (int step = 1; step <= 1000; ++step)
        Policy::install(policyOfStep(step));
    done = true;
    for (std::thread& each : readers)
        each.join();
    EXPECT_EQ(0, mixed.load());
    EXPECT_LT(0, reads.load());
    EXPECT_STREQ("step1000.example.com.au", Policy::global().get(Policy::smsDomain).text());
    Policy::install(std::make_shared<Policy>());
}

}  // namespace
