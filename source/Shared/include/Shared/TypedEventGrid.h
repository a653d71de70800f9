// A grid of the events of one row (a module enrolment, a unit-of-study enrolment) whose links take
// the rights of the highlighted event's type, the default event rights with none highlighted. Its
// rows are keyed by the event; the row object is the event's type. "View %s" opens
// "ViewEventPage" with the hosting page's context; without a context the grid also offers
// "Edit %s" ("EditEventPage"), and its delete opens "DeleteEventPage", each asked again at the
// action, since a menu may be older than a change of rights. GUI thread only.
#pragma once

#include <cstdint>

#include "entries/SimpleGridEntry.h"
#include "records/ChoiceValues.h"
#include "records/ReferValue.h"

class TypedEventGrid : public fabrication::SimpleGridEntry {
public:
    // The query's event reference and the event's type read through it; neither is owned.
    TypedEventGrid(fabrication::EntryContainer& page, fabrication::Query& query, fabrication::ReferValue& event,
                   fabrication::ChoiceValue& type);

    void viewRecord(var::Identity* identity) override;
    void editRecord(var::Identity* identity) override;
    void deleteRecord(var::Identity* identity) override;
    std::int32_t rowIdentity() override;
    bool rowObject(com::Object*& out) override;
    void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                    int selectionState) override;
    const fabrication::GridLinkRights& linkRights() override;

private:
    void open(const char* name, var::Identity* identity, bool withContext);

    fabrication::ReferValue& _event;
    fabrication::ChoiceValue& _type;
    fabrication::GridLinkRights _rights;
};
