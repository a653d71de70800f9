// The simple lookup kinds of this module: industries, programs and study modes (whose lists follow
// the user's rights on courses), agent groups (on agents) and employer groups (on employers). Each
// keeps one descriptor an application, made on first use; the rest of the program reaches a kind
// through it, `Industry::instance()->startManage(starter)`, or by its pages' names.
//
// An agent group's view lists the group's agents (`ViewAgentGroupPage`), an employer group's its
// employers (`ViewEmployerGroupPage`).
#pragma once

#include "Shared/SimpleType.h"

class Industry : public SimpleType {
public:
    static Industry* instance();

private:
    Industry();
};

class Program : public SimpleType {
public:
    static Program* instance();

private:
    Program();
};

class StudyMode : public SimpleType {
public:
    static StudyMode* instance();

private:
    StudyMode();
};

class AgentGroup : public SimpleType {
public:
    static AgentGroup* instance();
    // The user's rights on agents.
    // The group's own view, with its agents.
    void startView(fabrication::EntryStart& starter, var::Identity* identity) override;

private:
    AgentGroup();
};

class EmployerGroup : public SimpleType {
public:
    static EmployerGroup* instance();
    // The user's rights on employers.
    // The group's own view, with its employers.
    void startView(fabrication::EntryStart& starter, var::Identity* identity) override;

private:
    EmployerGroup();
};
