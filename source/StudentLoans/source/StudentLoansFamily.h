// A table of the student loans as a row family whose grids start its pages as they always have:
// the editor for the table's row (so that the grid learns of a row added), the delete and view
// pages for the row (nothing for none), and the view pushed onto a page.
#pragma once

#include "Shared/RowFamily.h"
#include "entries/SimpleGridEntry.h"
#include "toolkit/qvPage.h"

namespace framework {
class ModelOfTable;
}

class StudentLoansFamily : public RowTableFamily {
public:
    // The table is the address of its schema handle, set once the schema is made.
    constexpr StudentLoansFamily(const RowTable& described, framework::ModelOfTable* const* rowTable)
        : RowTableFamily(described), _rowTable(rowTable), _described(described)
    {}

    void startAdd(fabrication::EntryStart& starter, var::Identity* identity) const override
    {
        startEdit(starter, identity);
    }

    void startEdit(fabrication::EntryStart& starter, var::Identity* identity) const override
    {
        identity = orNewRow(identity);
        if (auto* grid = dynamic_cast<fabrication::SimpleGridEntry*>(&starter))
            grid->startPageFor(*_rowTable, identity, _described.createEdit(identity));
        else
            RowTableFamily::startEdit(starter, identity);
    }

    void startDelete(fabrication::EntryStart& starter, var::Identity* identity) const override
    {
        if (identity == nullptr || identity->identity() == 0)
            return;
        if (auto* grid = dynamic_cast<fabrication::SimpleGridEntry*>(&starter))
            grid->startPageForIdentity(identity, _described.createDelete(identity));
        else
            RowTableFamily::startDelete(starter, identity);
    }

    void startView(fabrication::EntryStart& starter, var::Identity* identity) const override
    {
        if (identity == nullptr || identity->identity() == 0)
            return;
        qv::Page* view = _described.createView(identity);
        if (auto* grid = dynamic_cast<fabrication::SimpleGridEntry*>(&starter))
            grid->startPageForIdentity(identity, view);
        else if (auto* page = dynamic_cast<qv::Page*>(&starter))
            page->pushPage(view);
        else
            starter.startPageInProcess(view);
    }

private:
    framework::ModelOfTable* const* _rowTable;
    const RowTable& _described;
};
