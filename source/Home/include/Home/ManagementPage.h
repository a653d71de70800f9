// The management page: a fixed menu of the program's upkeep pages (the organisation's policy and
// details, staff and their rights, reference lists, lookup tables, imports of outside files, the
// settings of outside services), its links written from the tables of Links.h in two columns. It
// holds no data and no entries; each link opens its page as a new child process. GUI thread only.
#pragma once

#include "entries/EntryPage.h"

class ManagementPage : public fabrication::EntryPage {
public:
    // A new management page, autoreleased.
    static ManagementPage* create();

    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;

private:
    ManagementPage();
    void follow(qv::Link* link);
};
