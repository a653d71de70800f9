/*
 * Describes five lookup tables to the shared simple-type code, each as a SimpleType made from its
 * table, its name column and its search column. Callers reach a descriptor through instance(),
 * which keeps one per application. The two group kinds also define startView, to open view pages
 * of their own.
 */
#include "Lookups/SimpleTypes.h"

#include "Application/LinkRights.h"
#include "Lookups/AgentPages.h"
#include "Lookups/EmployerPages.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "system/comApplication.h"

// Each kind keeps one descriptor an application: it points into the application's schema.

Industry::Industry()
    : SimpleType(schema::table::Industry, schema::column::Industry_name, schema::column::Search_industry)
{}

// The result is borrowed, since the Retained inside the static keeps the object. This function
// returns Industry*, so its address does not convert to the SimpleType* (*)() that
// registerSimpleTypePages takes; a captureless lambda around it does.
Industry* Industry::instance()
{
    // The static is only the per-application slot, not the descriptor itself. adopt takes over the
    // reference that new created, so no further release is due here.
    static com::ApplicationLocal<com::Retained<Industry>> one(
        [](com::Retained<Industry>& made) { made.adopt(new Industry()); });
    return one.get().get();
}

Program::Program() : SimpleType(schema::table::Program, schema::column::Program_name, schema::column::Search_program) {}

Program* Program::instance()
{
    static com::ApplicationLocal<com::Retained<Program>> one(
        [](com::Retained<Program>& made) { made.adopt(new Program()); });
    return one.get().get();
}

StudyMode::StudyMode()
    : SimpleType(schema::table::StudyMode, schema::column::StudyMode_name, schema::column::Search_studyMode)
{}

StudyMode* StudyMode::instance()
{
    static com::ApplicationLocal<com::Retained<StudyMode>> one(
        [](com::Retained<StudyMode>& made) { made.adopt(new StudyMode()); });
    return one.get().get();
}

AgentGroup::AgentGroup()
    : SimpleType(schema::table::AgentGroup, schema::column::AgentGroup_name, schema::column::Search_agentGroup)
{}

AgentGroup* AgentGroup::instance()
{
    static com::ApplicationLocal<com::Retained<AgentGroup>> one(
        [](com::Retained<AgentGroup>& made) { made.adopt(new AgentGroup()); });
    return one.get().get();
}

// An agent group's page lists the group's agents below its name, which ViewSimpleTypePage has no
// grid for. The identity is passed on unchanged, null included.
void AgentGroup::startView(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(ViewAgentGroupPage::create(identity));
}

EmployerGroup::EmployerGroup()
    : SimpleType(schema::table::EmployerGroup, schema::column::EmployerGroup_name, schema::column::Search_employerGroup)
{}

EmployerGroup* EmployerGroup::instance()
{
    static com::ApplicationLocal<com::Retained<EmployerGroup>> one(
        [](com::Retained<EmployerGroup>& made) { made.adopt(new EmployerGroup()); });
    return one.get().get();
}

// Opens the employer groups' own page, again without checking or replacing the identity.
void EmployerGroup::startView(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(ViewEmployerGroupPage::create(identity));
}
