// What the search pages share: a page made autoreleased with the default criteria, its page name
// registered to make it so, a fixed line of the form (a label and what the page searches for), and
// the parts of their exports' rows and the workbook columns more than one of them hands.
#pragma once

#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Searches/SearchEnrolmentsBasePage.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "entries/FormWriter.h"
#include "records/ScalarValues.h"
#include "records/TableWriter.h"
#include "values/comClock.h"

namespace searchmaking {

// The new page autoreleased, with the default criteria after the page's own.
template <class Page>
Page* made(Page* page)
{
    com::autorelease(page);
    page->setDefaultCriteria();
    return page;
}

// The page's name opens the page its create makes.
template <class Page>
void addPage()
{
    PageFactories::addPage(Page::FactoryName, [](const PageArguments&) -> qv::Page* { return Page::create(); });
}

// A line of the form that says what the page searches for: a label (localized) and a text.
inline void fixedLine(fabrication::FormWriter& form, const char* label, const com::String& text)
{
    form.writeFieldLabel(com::String(label), true);
    form.writeText(text);
}

// A criterion of the export that is one day, as a date cell.
inline void dayCriterion(fabrication::TableWriter& writer, const char* label, const com::Clock& day)
{
    using Part = fabrication::TableWriter::Part;
    const Part parts[] = {{Part::Day, com::String(), day}};
    writer.criterionParts(com::String(label), parts);
}

// A yes-or-no criterion that holds "Yes"; empty is neither.
inline bool isYes(const fabrication::BooleanValue& flag) { return !flag.isNull() && flag.storage().value() != 0; }

// The date as a date cell; an empty cell when it is null.
inline void dateCell(fabrication::TableWriter& writer, const fabrication::DateValue& date)
{
    if (date.isNull())
        writer.skip();
    else
        writer.date(date.storage().clock());
}

using Column = SearchEnrolmentsBasePage::Column;
using Rows = SearchEnrolmentsBasePage::Rows;

// The days from the page's day to the row's due date (negative when past), and the date; both
// empty without one. The due searches head the date "Due", the contact search "Recent".
inline void daysCell(Rows& q, fabrication::TableWriter& out)
{
    com::Clock due;
    if (q.dueDate(due))
        out.days(due.days() - q.countFrom);
    else
        out.skip();
}
inline void dueCell(Rows& q, fabrication::TableWriter& out)
{
    com::Clock due;
    if (q.dueDate(due))
        out.date(due);
    else
        out.skip();
}
constexpr Column DaysColumn{
    .caption = "Days", .cell = daysCell, .format = {16}, .shown = fabrication::TableWriter::Workbook};
inline constexpr Column DueColumns[] = {
    DaysColumn, {.caption = "Due", .cell = dueCell, .format = {10}, .shown = fabrication::TableWriter::Workbook}};
inline constexpr Column RecentColumns[] = {
    DaysColumn, {.caption = "Recent", .cell = dueCell, .format = {10}, .shown = fabrication::TableWriter::Workbook}};

// The contract dates of an apprenticeship's default funding, with the apprenticeship dates policy
// on: the page's rows hold them.
constexpr unsigned ApprenticeshipDatesOption = SearchEnrolmentsBasePage::PageOption;
inline unsigned apprenticeshipDates()
{
    return Policy::global().get(Policy::apprenticeshipDates) ? ApprenticeshipDatesOption : 0;
}
template <class PageRows>
inline constexpr Column ApprenticeshipDateColumns[] = {
    {.caption = "AAC Commencement",
     .cell =
         [](Rows& q, fabrication::TableWriter& out) {
             dateCell(out, static_cast<PageRows&>(q).apprenticeshipCommencementDate);
         },
     .format = {10},
     .shown = fabrication::TableWriter::Workbook,
     .option = ApprenticeshipDatesOption},
    {.caption = "AAC Completion",
     .cell =
         [](Rows& q, fabrication::TableWriter& out) {
             dateCell(out, static_cast<PageRows&>(q).apprenticeshipCompletionDate);
         },
     .format = {10},
     .shown = fabrication::TableWriter::Workbook,
     .option = ApprenticeshipDatesOption},
};

}  // namespace searchmaking
