// Helpers of the import module's tests: the register of the entries tests (with a unit whose code
// is longer than a module's) opened as the catalogue's register, the import pages registered, and
// editors registered under the names the pages open them by, which record what they were given.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Import/ImportPages.h"
#include "Import/RegisterImportPages.h"
#include "PageTextSupport.h"
#include "TgaFixture.h"
#include "entries/Tga.h"
#include "reference/catSchema.h"
#include "toolkit/qvGrid.h"

namespace importtest {

// What a stand-in editor was opened with.
struct Edited {
    std::string name;
    std::string code;
    int number;
    var::Identity* holder;
};

// Stand-in editors under the register kinds' editor names; each opens a placeholder page.
class FakeEditors {
public:
    FakeEditors()
    {
        for (const char* name : {"EditCoursePage.createForQualification", "EditCoursePage.createForSkillSet",
                                 "EditCoursePage.createForAccreditedCourse", "EditModulePage.createFromRegister"})
            PageFactories::addPage(name, [this, name](const PageArguments& given) {
                opened.push_back({name, given.text, given.number, dynamic_cast<var::Identity*>(given.object)});
                return PageFactories::placeholder(name);
            });
    }
    ~FakeEditors()
    {
        for (const char* name : {"EditCoursePage.createForQualification", "EditCoursePage.createForSkillSet",
                                 "EditCoursePage.createForAccreditedCourse", "EditModulePage.createFromRegister"})
            PageFactories::remove(name);
    }
    std::vector<Edited> opened;
};

// The code of a unit longer than Module.identifier.
constexpr const char* LongUnitCode = "ABCDEFGHIJKLM";

// The register fixture, written into the folder and bound as the register; the caller keeps the
// catalogue for the test's length and undefines the register at its end.
inline com::Retained<cat::Schema> openRegister(const std::string& folder)
{
    const std::string path = folder + "/register.cff";
    std::ofstream(path, std::ios::binary)
        << entriestest::tgaFixtureWithUnitsBytes({{LongUnitCode, "A code too long for a module", {}, 10}});
    fabrication::undefineTrainingRegister();
    com::Retained<cat::Schema> catalogue = cat::Schema::create(com::String(path.c_str()));
    fabrication::defineTrainingRegister(catalogue);
    return catalogue;
}

// The row of the hit of the code, -1 when none.
inline int rowOf(const RegisterImportPage& page, const std::string& code)
{
    for (size_t row = 0; row < page.hits().size(); ++row)
        if (code == page.hits()[row].identifier.text())
            return static_cast<int>(row);
    return -1;
}

// The codes of the grid's rows in their order.
inline std::vector<std::string> listedCodes(const RegisterImportPage& page)
{
    std::vector<std::string> codes;
    for (const RegisterHit& hit : page.hits())
        codes.emplace_back(hit.identifier.text());
    return codes;
}

}  // namespace importtest
