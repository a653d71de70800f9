// The sent event (EditEventDelegate.h): another event of the enrolment (a document, a notice)
// was sent. A new one is opened for the event sent (the sendee), which its Sent row refers to;
// an existing one is edited without it. GUI thread only.
#pragma once

#include "Events/EditEventDelegate.h"
#include "Events/ViewEventDelegate.h"
#include "values/varVariable.h"

namespace qv {
class Link;
}

class EditEventDelegate_sent : public EditEventDelegate {
public:
    using EditEventDelegate::EditEventDelegate;
    static void create(EditEventPage& page, Item* type);
    // The delegate of a new sent event for the event the identity names.
    static void createWithSendee(EditEventPage& page, Item* type, var::Identity* sendee);

    // The Sent row refers to the sendee and the subject names its type; e::Assertion
    // "_addWithSendee" without one.
    void initNew() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    com::Retained<var::Identity> sendee;
};

// The event sent, dated and linked to its view while the user may view its type.
class ViewEventDelegate_sent : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void writeTitle(fabrication::FormWriter& form) override;
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    std::int32_t sentEvent = 0;

private:
    void openSent(qv::Link*);
    Item* sentType() const;
};
