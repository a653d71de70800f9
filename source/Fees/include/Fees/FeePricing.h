// The two boxes of the fee block (EditEventFees.h). SelectFeesPricingLightbox lists the pricings of
// the course the event's enrolment is in; choosing one puts its identity into the answer, and the
// block then copies its methods, amounts and other fees into the event's fees
// (EditEventFees::applyPricing). EditEventBulk_fees is the bulk box of the normal module grid: the
// hours, tuition fee and resource fee of many rows at once, each column enabled only where the
// rows may be edited (hours under "Edit Hours", an amount while its fee is manual).
//
// Nothing reaches the database from either box: the event keeps what they set until it is saved.
// GUI thread only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Courses/BulkEntry.h"
#include "Events/EditEventBulk.h"
#include "Fees/EditEventFees.h"
#include "entries/EntryLightbox.h"
#include "values/varVariable.h"

class SelectFeesPricingLightbox : public fabrication::EntryLightbox {
public:
    // A pricing of the course, as listed.
    struct Pricing {
        std::int32_t identity;
        com::String name;
        bool enabled;
    };

    // Manual from the menu link; SVTS lists only pricings by rate or total per hour. Autoreleased.
    static SelectFeesPricingLightbox* create(var::Identity* answer, std::int32_t course, bool manual, bool svts);
    // The course's pricings by name; with svts, those whose tuition is neither per hour are
    // disabled.
    static std::vector<Pricing> pricingsOf(std::int32_t course, bool svts);

    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;
    // The link's pricing into the answer, and the box accepted.
    void chosen(qv::Link* link);

    bool manual() const { return _manual; }

private:
    SelectFeesPricingLightbox(var::Identity* answer, std::int32_t course, bool manual, bool svts);

    com::Retained<var::Identity> _answer;
    std::int32_t _course;
    bool _manual;
    bool _svts;
    std::vector<std::pair<qv::Link*, std::int32_t>> _links;
};

class EditEventBulk_fees : public EditEventBulk {
public:
    using Local = EditEventFees::Local;

    // For the referenced rows of the event type; autoreleased.
    static EditEventBulk_fees* create(Local& local, Item* eventType, bool hoursEnabled, bool resourceEnabled,
                                      bool tuitionEnabled);

    // Hours, tuition fee, resource fee; a disabled column greyed.
    void writeReferencedForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // One selected row's values into the enabled columns.
    void gatherReferenced(EventAlter::Module& row) override;
    // A disabled column may stay empty.
    bool allowsNull(fabrication::Entry* entry) override;
    using EditEventBulk::allowsNull;

    BulkNumber hours;
    BulkMoney resourceFee;
    BulkMoney tuitionFee;
    const bool hoursEnabled;
    const bool resourceEnabled;
    const bool tuitionEnabled;

private:
    EditEventBulk_fees(Local& local, Item* eventType, bool hoursOn, bool resourceOn, bool tuitionOn);

    Local& _local;
};
