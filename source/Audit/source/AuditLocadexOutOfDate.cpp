/*
 * Warns when the stored Locadex listing is more than a year old, and opens the page that manages
 * it.
 */
#include "Audit/AuditLocadexOutOfDate.h"

#include "Application/PageFactories.h"
#include "reference/comLocadex.h"
#include "schema/Localize.h"
#include "toolkit/qvPage.h"
#include "values/comClock.h"

AuditLocadexOutOfDate::AuditLocadexOutOfDate(qv::Page* page) : Audit(page) {}

// At 365 days and 23 hours the division gives 365, which is not out of date; at 366 days it is.
bool AuditLocadexOutOfDate::isOutOfDate(std::int64_t updated, std::int64_t now)
{
    // Whole days, truncated toward zero: a listing dated in the future is never out of date.
    return (now - updated) / com::Clock::Day > 365;
}

void AuditLocadexOutOfDate::run(AuditWriter& writer)
{
    // The check reads a stored date and has no count to queue.
    if (writer.isCollecting())
        return;
    com::Locadex::Store* store = com::Locadex::Store::shared();
    // Without a store the date is taken as 0 and judged like any other.
    std::int64_t updated = store != nullptr ? store->date() : 0;
    if (!isOutOfDate(updated, com::localNow()))
        return;
    com::String caption = framework::localize(com::String("{Locadex}"));
    writer.heading(caption);
    writer.label(com::String("Out of date"));
    writer.lineFormat(nullptr, "Your %s is more than a year old", caption.text());
}

void AuditLocadexOutOfDate::open(qv::Page* page, qv::Link*)
{
    page->pushPage(PageFactories::makePage("LocadexCacheManagePage"));
}
