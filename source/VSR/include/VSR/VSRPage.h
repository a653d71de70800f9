// The register home page: which monthly submission is current and when it is due, what comes
// next, how many students still wait for their number and how many have one but were not told it,
// with the links that start each piece of work. Every build reads the tables again, so the figures
// follow what a child page did.
//
// Its links are greyed by the user's rights on "VSR Settings" and "VSR Submission"; each action
// asks the right again when it runs and refuses with e::AccessDenied, so that a greyed link
// reached another way (its shortcut) starts nothing. GUI thread only.
#pragma once

#include <cstdint>

#include "entries/EntryPage.h"

namespace com {
class Calendar;
}

namespace qv {
class Link;
}

class VSRPage : public fabrication::EntryPage {
public:
    // Autoreleased.
    static VSRPage* create();
    // The register applies to the organisation: it reports to Victoria, or to NCVER with the
    // register's policy on.
    static bool registerApplies();
    // The month text: "March 2025".
    static com::String monthText(int year, int month);
    // The day a month's submission is due: dayDue - 1 days after the first day of the month after
    // it (days are added, so a 31 in a month of 30 falls on the next month's first).
    static com::Calendar dueDate(int year, int month, int dayDue);

    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    void startClicked(qv::Link*);
    void updateClicked(qv::Link*);
    void notifyClicked(qv::Link*);
    void editSettingsClicked(qv::Link*);
    void submissionsClicked(qv::Link*);
    void outstandingClicked(qv::Link*);
    void toNotifyClicked(qv::Link*);

    std::int32_t settingsIdentity() const { return _settings; }

private:
    VSRPage();
    void started(qv::Page* parent, com::Object* answer, bool& accepted);

    std::int32_t _settings = 0;
};
