// The grid of a list of a document kind's events (its register, its parchments not sent): the
// kind's name as its item, its links greyed by the user's rights on events of the kind's type,
// the record count, each row an event keyed by its enrolment (the query's `enrolment`). Opening
// a row opens its event, once the view right has been asked again (e::AccessDenied): a greyed
// link can still be reached. GUI thread only.
#pragma once

#include <cstdint>

#include "Application/LinkRights.h"
#include "Events/EventPrinting.h"
#include "entries/ListGrid.h"
#include "values/varVariable.h"

template <class Q>
class ParchmentEventGrid : public fabrication::ListGrid<Q> {
public:
    ParchmentEventGrid(fabrication::EntryContainer& page, const Parchment& kind, Q& query,
                       typename fabrication::ListGrid<Q>::Columns columns)
        : fabrication::ListGrid<Q>(page, itemName(kind), query, columns, eventLinkRights(kind.EventType_parchment), 1,
                                   0),
          _kind(kind)
    {
        this->setShowRecordCount(true);
    }

    void viewRecord(var::Identity* identity) override
    {
        refuseRightless("View");
        startByName("ViewEventPage", identity != nullptr ? identity->identity() : 0);
    }
    std::int32_t rowIdentity() override { return this->list().identity(); }
    bool rowObject(com::Object*& out) override
    {
        out = var::Identity::create(this->list().enrolment.identity());
        return true;
    }

protected:
    const Parchment& kind() const { return _kind; }
    // e::AccessDenied "<action> <kind>", with the right the roles do not give, without the view
    // right on the kind's events (the grid's View link's right, asked now).
    void refuseRightless(const char* action)
    {
        this->refuseDenied(fabrication::GridLinkRights::View,
                           com::String::formatted("%s %s", action, itemName(_kind).cString()).cString());
    }
    // The selected row's enrolment; 0 without one.
    std::int32_t selectedEnrolment()
    {
        com::Object* object = nullptr;
        if (!this->selectedObject(object))
            return 0;
        auto* enrolment = dynamic_cast<var::Identity*>(object);
        return enrolment != nullptr ? enrolment->identity() : 0;
    }
    // The page of that name for the identity in a new process; nothing for 0.
    void startByName(const char* name, std::int32_t identity);

private:
    static com::String itemName(const Parchment& kind) { return com::String::formatted("{%s}", kind.tableName()); }

    const Parchment& _kind;
};

// Shared by every grid of the module; defined with the module's pages.
void startParchmentListPage(fabrication::EntryStart& start, const char* name, std::int32_t identity);

template <class Q>
void ParchmentEventGrid<Q>::startByName(const char* name, std::int32_t identity)
{
    startParchmentListPage(*this, name, identity);
}
