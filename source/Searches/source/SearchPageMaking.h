// What the search pages share: a page made autoreleased with the default criteria, its page name
// registered to make it so, a fixed line of the form (a label and what the page searches for), and
// the pieces of their exports' rows.
#pragma once

#include "Application/PageFactories.h"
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

}  // namespace searchmaking
