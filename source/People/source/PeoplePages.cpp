#include "People/PeoplePages.h"

#include "Application/PageFactories.h"
#include "People/ExistingPersonPage.h"
#include "core/comException.h"

void registerPeoplePages()
{
    PageFactories::addPage("ExistingPersonPage", [](const PageArguments& given) -> qv::Page* {
        auto* probe = dynamic_cast<ExistingPerson*>(given.object);
        if (probe == nullptr)
            throw e::Assertion("person", __FILE__, __LINE__);
        if (given.text.empty())
            return ExistingPersonPage::createForAdding(probe);
        return ExistingPersonPage::createForMerging(probe, given.number, com::String(given.text.c_str()));
    });
}
