// The VETtrak import as a person walks it from the console: "Import from VETtrak", the options page
// and, on a machine without the data source "VETtrak", the run and the errors page of its one
// error. Each page met is compared with its golden image "vettrak-import-walk-NAME.png".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramWalk.h"

namespace {

class VettrakImportWalk : public program_walk::ProgramWalk {
protected:
    std::string matches(const std::string& window, const std::string& name,
                        const std::vector<program_walk::Mask>& masks = {})
    {
        return matchesGolden(window, "vettrak-import-walk-" + name, masks);
    }
};

TEST_F(VettrakImportWalk, WithoutTheDataSourceTheRunEndsOnTheErrorsPage)
{
    const std::string console = signedInConsole();
    ASSERT_FALSE(console.empty());
    // "Import from VETtrak".
    click(console, 80, 330);
    ASSERT_EQ("Vanto - Import Options", waitForTitle(console, "Import Options", 20));
    EXPECT_EQ("ok\n", matches(console, "options"));
    // "Start Import": the walk's home defines no "VETtrak", so the run lists its one error.
    click(console, 60, 303);
    ASSERT_EQ("Vanto - Import Errors", waitForTitle(console, "Import Errors", 60));
    EXPECT_EQ("ok\n", matches(console, "errors"));
    EXPECT_EQ("0\n", localSql("FirstDb", "select count(*) from TrainingOrganisation"));
    // "Console" under "Where am I" ends the import's task.
    click(console, 46, 84);
    EXPECT_EQ("Vanto - Console", waitForTitle(console, "Console", 20));
}

}  // namespace
