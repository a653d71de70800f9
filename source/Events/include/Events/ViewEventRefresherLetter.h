// The view of a refresher letter (ViewEventDelegate.h), made by the refresher letter generation,
// never on the event editor: whether it was sent (sending always offered), then its suggestions
// (the modules due for a refresher with their expiry dates) or, for a letter that follows a
// primary one, a link to that letter; then the units. GUI thread only.
#pragma once

#include <cstdint>

#include "Events/ViewEventDelegate.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "records/ScalarValues.h"

namespace qv {
class Link;
}

class ViewEventDelegate_refresherLetter : public ViewEventDelegate {
public:
    // The suggestions of one refresher letter, by module.
    class RefresherLetterGrid : public fabrication::SimpleGridEntry {
    public:
        class Suggestions : public fabrication::Query {
        public:
            Suggestions();
            ~Suggestions() override;

            fabrication::BooleanValue isPrimary;
            fabrication::ReferValue letter;
            ModuleRefresherRefer module;
            fabrication::DateValue moduleExpiry;
            fabrication::DateValue suggestedExpiry;
            fabrication::Sort byModule;
            fabrication::SortBy byModuleTerm;
        };

        explicit RefresherLetterGrid(ViewEventPage& page);

        Suggestions query;
    };

    ViewEventDelegate_refresherLetter(ViewEventPage& page, Item* type);
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    RefresherLetterGrid suggestionGrid;

private:
    void openPrimary(qv::Link*);

    std::int32_t _primaryEvent = 0;
};
