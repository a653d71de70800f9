/*
 * Lays out a page of links in two columns, each filled from its own list of sections, and hands
 * every followed link to the shared links code.
 */
#include "Home/ManagementPage.h"

#include "Home/HomeSections.h"
#include "entries/SectWriter.h"

// Returned autoreleased: a caller that keeps the page must retain it.
ManagementPage* ManagementPage::create() { return com::autorelease(new ManagementPage()); }

ManagementPage::ManagementPage() : EntryPage(com::String("Management")) {}

void ManagementPage::dealloc() { EntryPage::dealloc(); }

void ManagementPage::writeBody(fabrication::SectWriter& writer)
{
    fabrication::ColumnWriter columns(writer, 2);
    com::Closure<qv::Link*> action;
    action.bind(this, &ManagementPage::follow);
    links::LinkWriter linkWriter(columns, action);
    linkWriter.writeSections(home::managementFirstColumn());
    // The note belongs under the last import, on a line of its own in the same paragraph.
    columns.breakLine();
    columns.writeCText(" (Successful Completion in Short Course)");
    columns.nextColumn();
    // The same linkWriter serves both columns, as it writes through columns, which nextColumn has
    // moved on.
    linkWriter.writeSections(home::managementSecondColumn());
}

void ManagementPage::follow(qv::Link* link) { links::follow(this, link); }
