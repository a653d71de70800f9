// A database of the test's own with the application signed in, and the test import prepared on
// it: its two write commands ready for the operations of the import base and the sets an import
// fills.
#pragma once

#include "ImportThreadSupport.h"
#include "ViewServerSupport.h"

namespace importtest {

class PreparedThreadServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        thread.adopt(new ProbeImportThread());
        errors.adopt(new adt::List<e::Trace>());
        thread->setErrors(errors);
        thread->prepare();
    }
    void TearDown() override
    {
        thread.clear();
        errors.clear();
        ViewServerTest::TearDown();
    }

    com::Retained<ProbeImportThread> thread;
    com::Retained<adt::List<e::Trace>> errors;
};

}  // namespace importtest
