#include "Events/EventsPages.h"

#include "Application/PageFactories.h"
#include "Events/EventTemplatePages.h"

void registerEventsPages()
{
    PageFactories::addPage("ManageEventTemplatesPage",
                           [](const PageArguments&) { return ManageEventTemplatesPage::create(); });
}
