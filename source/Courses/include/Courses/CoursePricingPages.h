// The named pricings of a course. A pricing says for each of the four standard fees of an invoice
// module (tuition, credit transfer, recognition of prior learning, resource) how the fee is worked
// out, a method, and the rate or total that goes with it; and it gives an amount for each of the
// installation's other fee types. The pages store amounts only; the fee editor of the enrolment
// events works with them.
//
// A rate method (per hour, per module) uses the fee's rate, a total method its total and the
// manual method neither: the entry the method does not use is greyed, may stay empty, and is saved
// as null, so a stored pricing never carries a stale amount that its method ignores. The credit
// transfer method is not stored: it offers only manual and rate per module and is read back from
// whether a rate is stored.
//
// The other fees are child rows of the pricing, one amount row per other fee type in name order;
// only the types given an amount are stored, and clearing an amount deletes its row when the
// pricing is saved, in the pricing's transaction. A second pricing of one name in a course is
// refused by the database's unique key and shown as a duplicate.
//
// The pages retain their identities; records, entries and rows are members. GUI thread only.
#pragma once

#include <cstdint>

#include "ViewPage/ViewPage.h"
#include "entries/ChoiceEntries.h"
#include "entries/DeletePage.h"
#include "entries/EditPage.h"
#include "entries/EntryRecord.h"
#include "entries/NumberEntries.h"
#include "entries/TextEntries.h"
#include "recordclasses/alter/CoursePricingAlter.h"
#include "records/StringValue.h"
#include "values/varVariable.h"

namespace fabrication {
class EntryStart;
}
namespace qv {
class Link;
}

class EditCoursePricingPage : public fabrication::EditPage {
public:
    // The amount of one other fee type: the child it edits, which the pricing's child list owns.
    class OtherFee : public fabrication::EntryRecord<EditCoursePricingPage> {
    public:
        OtherFee(EditCoursePricingPage& page, CoursePricingAlter::OtherFee& child);
        // An amount may always stay empty: an empty one stores no row.
        bool allowsNull(fabrication::Entry* entry) override { return true; }

        CoursePricingAlter::OtherFee& child() const { return _child; }

        fabrication::MoneyEntry amount;

    private:
        CoursePricingAlter::OtherFee& _child;
    };

    using OtherFees =
        fabrication::EntryRecords<EditCoursePricingPage, OtherFee, CoursePricingAlter, CoursePricingAlter::OtherFee>;

    // One fee's method with its rate and total.
    struct Fee {
        Fee(EditCoursePricingPage& page, fabrication::ChoiceValue& method, fabrication::MoneyValue& rate,
            fabrication::MoneyValue& total, const char* caption);

        bool usesRate() const;
        bool usesTotal() const;

        fabrication::ChoiceEntry method;
        fabrication::MoneyEntry rate;
        fabrication::MoneyEntry total;
        const char* caption;
    };

    // Autoreleased.
    static EditCoursePricingPage* create(var::Identity* identity);
    static void push(qv::Page& page, var::Identity* identity);
    static void open(fabrication::EntryStart& start, var::Identity* identity);
    // A new pricing of the course; the identity receives it once saved.
    static EditCoursePricingPage* createIntoCourse(var::Identity* identity, var::Identity* course);
    static void openIntoCourse(fabrication::EntryStart& start, var::Identity* identity, var::Identity* course);

    ~EditCoursePricingPage() override;
    void dealloc() override;
    // The course of a new pricing (assertion "_addIntoCourse" without one), and an amount row for
    // every other fee type, by name.
    void afterLoad() override;
    // The credit transfer method offers manual and rate per module, chosen by the stored rate.
    void afterPrepare() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    // A rate is required under a rate method and a total under a total method.
    bool allowsNull(fabrication::Entry* entry) override;
    // The course's add right for a new pricing, its edit right otherwise; then the rate or total
    // the method does not use is cleared.
    void beforeStore() override;
    fabrication::LinkRule saveRule() override;
    // Only the other fees with an amount are present.
    void afterStore() override;

    CoursePricingAlter& pricing() { return _pricing; }
    fabrication::StringEntry& nameEntry() { return _name; }
    Fee& tuition() { return _tuition; }
    Fee& creditTransfer() { return _creditTransfer; }
    Fee& rpl() { return _rpl; }
    Fee& resource() { return _resource; }
    OtherFees& otherFees() { return _otherFees; }

private:
    EditCoursePricingPage();
    // The fee whose method, rate or total the entry is; none for another entry.
    Fee* feeOf(const fabrication::Entry* entry);
    void enable(Fee& fee);

    CoursePricingAlter _pricing;
    com::Retained<var::Identity> _addIntoCourse;
    fabrication::StringEntry _name;
    Fee _tuition;
    Fee _creditTransfer;
    Fee _rpl;
    Fee _resource;
    OtherFees _otherFees;
};

class ViewCoursePricingPage : public ViewPage {
public:
    fabrication::Right pageRight() override;
    class CoursePricingQuery : public ViewPage::ArchivedQuery {
    public:
        CoursePricingQuery();
        ~CoursePricingQuery() override;

        fabrication::StringValue name;
    };

    // Autoreleased.
    static ViewCoursePricingPage* create(var::Identity* identity);
    static void open(fabrication::EntryStart& start, var::Identity* identity);

    ~ViewCoursePricingPage() override;
    void dealloc() override;
    // The pricing's name.
    void detail(com::String& out) override { out = _detail; }
    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;

private:
    explicit ViewCoursePricingPage(var::Identity* identity);
    void editClicked(qv::Link*);
    void deleteClicked(qv::Link*);

    com::Retained<var::Identity> _identity;
    com::String _detail;
};

class DeleteCoursePricingPage : public fabrication::DeletePage {
public:
    // Autoreleased.
    static DeleteCoursePricingPage* create(var::Identity* identity);
    static void open(fabrication::EntryStart& start, var::Identity* identity);
    // Pushed on the page, whose process steps back once the pricing is deleted.
    static void pushThenBack(qv::Page& page, var::Identity* identity);

    ~DeleteCoursePricingPage() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The course's delete right, inside the transaction before anything is deleted.
    fabrication::LinkRule deleteRule() override;

    CoursePricingAlter& pricing() { return _pricing; }

private:
    DeleteCoursePricingPage();

    CoursePricingAlter _pricing;
};
