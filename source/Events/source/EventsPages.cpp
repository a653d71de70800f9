#include "Events/EventsPages.h"

#include "Application/PageFactories.h"
#include "Events/AuditEventReferenceBookPage.h"
#include "Events/EventTemplatePages.h"
#include "Events/ManageEventReferenceRegisterPage.h"
#include "Events/ViewEventPage.h"
#include "entries/EntryPage.h"
#include "values/varVariable.h"

void registerEventsPages()
{
    PageFactories::addPage("ManageEventTemplatesPage",
                           [](const PageArguments&) { return ManageEventTemplatesPage::create(); });
    // The event's identity, and the opener's context object when it has one.
    PageFactories::addPage("ViewEventPage", [](const PageArguments& given) -> qv::Page* {
        if (given.number == 0)
            return nullptr;
        return ViewEventPage::create(var::Identity::create(given.number),
                                     dynamic_cast<fabrication::PageContext*>(given.object));
    });
    PageFactories::addPage(ManageEventReferenceRegisterPage::FactoryName,
                           [](const PageArguments&) { return ManageEventReferenceRegisterPage::create(); });
    PageFactories::addPage(AuditEventReferenceBookPage::FactoryName,
                           [](const PageArguments&) { return AuditEventReferenceBookPage::create(); });
}
