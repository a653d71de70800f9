/*
 * Finds the people whom no student, contact, trainer or user row refers to, reports their number
 * as one audit line and lists them on a page. The check counts through its query, and following
 * the line pushes the page, whose grid shows name, birth date and gender. Viewing a row starts the
 * person's own page, which is made by name.
 */
#include "Audit/AuditPersonNotUsed.h"

#include "Application/PageFactories.h"
#include "AuditSchema.h"
#include "entries/MenuWriter.h"
#include "toolkit/qvPage.h"
#include "values/varVariable.h"

AuditPersonNotUsedQuery::AuditPersonNotUsedQuery()
    : Query(schema::table::Person), dob(*this, schema::column::Person_dob),
      gender(*this, schema::column::Person_gender), name(*this, schema::column::Person_name),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      byNameTerm(byName, name.family, name.given, name.middle)
{}

AuditPersonNotUsedQuery::~AuditPersonNotUsedQuery() = default;

// A person stays in the result only when all four references are missing, so someone who is just a
// contact is left out. The clear keeps a repeated call from piling the conditions up.
void AuditPersonNotUsedQuery::applyConditions()
{
    clear();
    addNotExists(schema::column::Student_person);
    addNotExists(schema::column::Contact_person);
    addNotExists(schema::column::Trainer_person);
    addNotExists(schema::column::User_person);
}

AuditPersonNotUsed::AuditPersonNotUsed(qv::Page* page) : Audit(page) {}

void AuditPersonNotUsed::run(AuditWriter& writer)
{
    // The line is tied to the user entry, the same one that gives the grid below its rights, so
    // the two should be changed together.
    audit::runCount(writer, _query, Heading, "{Person|s}", "1 {Person}", "%d {Person|s}", CHOICE(Entry, user));
}

void AuditPersonNotUsed::open(qv::Page* page, qv::Link*) { page->pushPage(AuditPersonNotUsedPage::create()); }

AuditPersonNotUsedPage::PersonGrid::PersonGrid(fabrication::EntryContainer& page)
    : SimpleGridEntry(page, com::String("{Person}"), query, audit::gridRights(CHOICE(Entry, user)), 1, 0)
{
    addColumn(query.name);
    addColumn(query.dob);
    addColumn(query.gender);
}

void AuditPersonNotUsedPage::PersonGrid::writeLinks(fabrication::MenuWriter& writer,
                                                    const fabrication::GridLinkRights& rights, bool focused,
                                                    int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeSortMenu(writer);
}

void AuditPersonNotUsedPage::PersonGrid::viewRecord(var::Identity* identity)
{
    PageArguments arguments;
    arguments.number = identity->identity();
    startPageForIdentity(identity, PageFactories::makePage("ViewPersonPage", arguments));
}

AuditPersonNotUsedPage::AuditPersonNotUsedPage() : AuditListPage(com::String(AuditPersonNotUsed::Heading)), grid(*this)
{}

AuditPersonNotUsedPage* AuditPersonNotUsedPage::create() { return com::autorelease(new AuditPersonNotUsedPage()); }
