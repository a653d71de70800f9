// The current (enrolled and training) enrolments counted four ways, optionally for one default
// delivery location: by the student's gender, by the student's indigenous status and language
// (their AVETMISS row; a student without one counts under an empty name), and by VET in schools.
// Each breakdown is one grouped select, its groups in the order the database returns them, then
// a "Total". VET in schools reads an empty flag as false, so "No" is one row whatever the stored
// mix. Nothing is written to the database. GUI thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "entries/EntryPage.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/SearchAlter.h"

class EnrolmentStatisticsPage : public fabrication::EntryPage {
public:
    static constexpr const char* FactoryName = "EnrolmentStatisticsPage";

    // One row of a breakdown: its count and its group name.
    using Group = std::pair<std::int32_t, std::string>;
    enum Breakdown { Gender = 0, IndigenousStatus = 1, Language = 2, VetInSchools = 3, BreakdownCount = 4 };

    // Autoreleased; no delivery location chosen.
    static EnrolmentStatisticsPage* create();

    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    void advanceFrom(fabrication::Entry* after) override;

    // The groups of one breakdown for the chosen location (none: all), in the database's order.
    std::vector<Group> groups(Breakdown breakdown);
    // The typed location checked quietly; the page is written again when it is valid.
    void search();

    SearchAlter searchRecord;
    DeliveryLocationEntry deliveryLocationEntry;

private:
    EnrolmentStatisticsPage();
    void searchClicked(qv::Link*) { search(); }
};

// Registers "EnrolmentStatisticsPage".
void registerEnrolmentStatisticsPage();
