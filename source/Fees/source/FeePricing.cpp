/*
 * Provides two lightboxes for fees. The first lists a course's pricings from a sorted query,
 * remembers which link stands for which identity, and passes the chosen identity back through the
 * answer object it was given. The second changes hours, tuition fee and resource fee across rows
 * in bulk. Its three enabled flags, given at construction, steer writing, gathering and the null
 * check alike, so these three steps must agree on them.
 */
#include "Fees/FeePricing.h"

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/LinkRule.h"
#include "entries/SectWriter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/StringValue.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvWrite.h"

namespace {

// The pricings of one course, by name.
class CoursePricings : public fabrication::Query {
public:
    CoursePricings()
        : Query(schema::table::CoursePricing), course(*this, schema::column::CoursePricing_course),
          name(*this, schema::column::CoursePricing_name),
          tuitionFeeMethod(*this, schema::column::CoursePricing_tuitionFeeMethod), byName(*this),
          _nameTerm(byName, name)
    {}

    fabrication::ReferValue course;
    fabrication::StringValue name;
    fabrication::ChoiceValue tuitionFeeMethod;
    fabrication::Sort byName;

private:
    // Members are built in the order they are declared, so name and byName have to stay above this
    // one, whose constructor takes both.
    fabrication::SortBy _nameTerm;
};

}  // namespace

// ---- The pricing lightbox ------------------------------------------------------------------------

SelectFeesPricingLightbox* SelectFeesPricingLightbox::create(var::Identity* answer, std::int32_t course, bool manual,
                                                             bool svts)
{
    // Checked on creation because chosen dereferences the answer much later, when a link is
    // clicked.
    if (answer == nullptr)
        throw e::Assertion("answer", __FILE__, __LINE__);
    return com::autorelease(new SelectFeesPricingLightbox(answer, course, manual, svts));
}

SelectFeesPricingLightbox::SelectFeesPricingLightbox(var::Identity* answer, std::int32_t course, bool manual, bool svts)
    : _answer(answer), _course(course), _manual(manual), _svts(svts)
{}

void SelectFeesPricingLightbox::dealloc()
{
    _answer.clear();
    _links.clear();
    // The base dealloc comes last, after this class has let go of its own fields.
    EntryLightbox::dealloc();
}

std::vector<SelectFeesPricingLightbox::Pricing> SelectFeesPricingLightbox::pricingsOf(std::int32_t course, bool svts)
{
    std::vector<Pricing> pricings;
    CoursePricings query;
    query.course.whereEquals(course);
    query.selectSorted(&query.byName);
    while (query.fetch()) {
        // Matters only with svts set, when a pricing by any other method is listed but disabled.
        // Without svts every pricing is enabled. svtsRefusal accepts the same two tuition methods.
        const bool perHour = query.tuitionFeeMethod.is(CHOICE(FeeMethod, ratePerHour)) ||
            query.tuitionFeeMethod.is(CHOICE(FeeMethod, totalPerHour));
        pricings.push_back({query.identity(), query.name.displayText(), !svts || perHour});
    }
    query.close();
    return pricings;
}

void SelectFeesPricingLightbox::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Apply {CoursePricing-}"));
    // The body may be written again, and entries for links of an earlier body must not remain.
    // Clearing comes before the early return so that an empty list leaves none either.
    _links.clear();
    const std::vector<Pricing> pricings = pricingsOf(_course, _svts);
    if (pricings.empty()) {
        writer.openParagraph();
        writer.writeText(com::String("No pricing found."));
        return;
    }
    for (const Pricing& pricing : pricings) {
        // A pricing's name is the user's own text, never a caption to localize.
        writer.openParagraph();
        qv::Write* write = writer.write();
        if (!pricing.enabled) {
            // A disabled pricing is written as a label and never enters _links, so chosen cannot
            // return it.
            qv::Label* label = write->label();
            write->textString(pricing.name);
            write->endLink();
            label->setEnabled(false);
            continue;
        }
        // Choosing a pricing fills the invoice's form, whose save asks the right.
        qv::Link* link = fabrication::openLink(*write, fabrication::noRight(), pricing.name);
        write->textString(pricing.name);
        write->endLink();
        link->action().bind(this, &SelectFeesPricingLightbox::chosen);
        // The click handler receives only the link, so its pricing's identity is recorded here for
        // chosen to look up.
        _links.emplace_back(link, pricing.identity);
    }
}

void SelectFeesPricingLightbox::chosen(qv::Link* link)
{
    // Links are matched by pointer. A link that is not in the table changes nothing and leaves the
    // lightbox unaccepted.
    for (const auto& [written, identity] : _links) {
        if (written != link)
            continue;
        // The identity is stored before accept, so that whatever acts on the acceptance finds the
        // answer already filled in.
        _answer->setIdentity(identity);
        accept();
        return;
    }
}

// ---- The bulk fee lightbox -----------------------------------------------------------------------

EditEventBulk_fees* EditEventBulk_fees::create(Local& local, Item* eventType, bool hoursEnabled, bool resourceEnabled,
                                               bool tuitionEnabled)
{
    return com::autorelease(new EditEventBulk_fees(local, eventType, hoursEnabled, resourceEnabled, tuitionEnabled));
}

EditEventBulk_fees::EditEventBulk_fees(Local& local, Item* eventType, bool hoursOn, bool resourceOn, bool tuitionOn)
    : EditEventBulk(eventType, CHOICE(ModuleEventType, referenced)), hours(*this, values.hoursChange, values.hours),
      resourceFee(*this, values.resourceFeeChange, values.resourceFee),
      tuitionFee(*this, values.tuitionFeeChange, values.tuitionFee), hoursEnabled(hoursOn), resourceEnabled(resourceOn),
      tuitionEnabled(tuitionOn), _local(local)
{}

void EditEventBulk_fees::writeReferencedForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    // Each field is written first and then enabled or disabled. A disabled field still appears in
    // the form, so the layout is the same for every combination of flags.
    hours.write(form);
    hours.setEnabled(hoursEnabled);
    tuitionFee.write(form);
    tuitionFee.setEnabled(tuitionEnabled);
    resourceFee.write(form);
    resourceFee.setEnabled(resourceEnabled);
}

void EditEventBulk_fees::gatherReferenced(EventAlter::Module& row)
{
    // Values are gathered only for enabled fields, so a disabled one shows nothing taken from the
    // rows and its accessor in Local is not called.
    if (hoursEnabled)
        hours.gather(_local.module_hours(row));
    if (resourceEnabled)
        resourceFee.gather(_local.module_resourceFee(row));
    if (tuitionEnabled)
        tuitionFee.gather(_local.module_tuitionFee(row));
}

bool EditEventBulk_fees::allowsNull(fabrication::Entry* entry)
{
    // A disabled field may stay empty, since the user has no way to fill it in; an enabled one
    // follows the base rule. With hoursEnabled false, an empty hours entry is accepted without
    // asking the base class. The two fees work the same way.
    if (entry == &hours.entry())
        return !hoursEnabled || EditEventBulk::allowsNull(entry);
    if (entry == &resourceFee.entry())
        return !resourceEnabled || EditEventBulk::allowsNull(entry);
    if (entry == &tuitionFee.entry())
        return !tuitionEnabled || EditEventBulk::allowsNull(entry);
    return EditEventBulk::allowsNull(entry);
}
