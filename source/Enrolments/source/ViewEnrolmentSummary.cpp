/*
 * Writes the summary of one enrolment as two numbered runs of items, dates and details. load fills
 * query first; a layout method then walks both runs with an index for each, and the methods that
 * test, skip and write items must agree on what a number means. The two-column layouts set the
 * runs side by side and hold some details back until a chosen date, while the single column writes
 * them in turn. Links are bound to handlers of the page, not of this writer.
 */
#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/Policy.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvLink.h"
#include "values/varVariable.h"

namespace enrolmentsummary {

bool isSet(const fabrication::Value& value) { return !value.isNull(); }

bool isTrue(const fabrication::BooleanValue& flag) { return !flag.isNull() && flag.storage().value() != 0; }

// The right a summary link is written by, and asked by when it is followed: viewing the row it
// names, or changing the enrolment.
fabrication::Right rightOf(framework::ModelOfChoiceItem* entry, bool editRight)
{
    return entryRight(entry, editRight ? fabrication::Right::Edit : fabrication::Right::View);
}

// "Yes" for one, "%d times" for more.
com::String timesText(int count)
{
    // Zero would read "0 times", but the summary shows a count from 1 upwards: 1 gives "Yes" and 3
    // gives "3 times".
    com::String text;
    if (count == 1)
        text = com::String("Yes");
    else
        text.format("%d times", count);
    return text;
}

}  // namespace enrolmentsummary

ViewEnrolmentPage::SummaryWriter::FundingQuery::FundingQuery()
    : Query(schema::table::Funding), apprenticeshipContract(*this, schema::column::Funding_apprenticeshipContract),
      apprenticeshipStudent(*this, schema::column::Funding_apprenticeshipStudent),
      apprenticeshipCentre(*this, schema::column::Funding_apprenticeshipCentre),
      enrolment(*this, schema::column::Funding_enrolment), type(*this, schema::column::Funding_type),
      byType(*this, com::String("{Funding.type}"), com::Atom::intern("type")), _typeTerm(byType, type.name)
{}

ViewEnrolmentPage::SummaryWriter::FundingQuery::~FundingQuery() = default;

ViewEnrolmentPage::SummaryWriter::SummaryWriter(ViewEnrolmentPage& page) : _page(&page) {}

ViewEnrolmentPage::SummaryWriter::~SummaryWriter() = default;

void ViewEnrolmentPage::SummaryWriter::load(std::int32_t enrolment) { query.load(enrolment); }

// ---- The items ---------------------------------------------------------------------------------------

bool ViewEnrolmentPage::SummaryWriter::dateShown(int index) const
{
    using enrolmentsummary::isSet;
    // The numbers match the cases of writeDateItem, and both must change together. Items 3 and 6
    // show when either the real or the proposed date is set; item 7, recentDate, shows just until
    // there is a completion date. Items 0 to 2 are shown whatever they hold, and a number out of
    // range is not.
    switch (index) {
    case 3: return isSet(query.commencementDate) || isSet(query.proposedCommencementDate);
    case 4: return isSet(query.suspendedDate);
    case 5: return isSet(query.proposedResumeDate);
    case 6: return isSet(query.completionDate) || isSet(query.proposedCompletionDate);
    case 7: return !isSet(query.completionDate);
    default: return index >= 0 && index < DateItems;
    }
}

bool ViewEnrolmentPage::SummaryWriter::detailShown(int index) const
{
    using enrolmentsummary::isSet;
    const Policy& policy = Policy::global();
    // The numbers match the cases of writeDetailItem. The student, the course and the last item,
    // the fundings, fall to the default and are always shown. vetFeeHelp depends on the policy
    // alone, so its label can appear without a value, and an employer group needs an employer as
    // well.
    switch (index) {
    case 2: return policy.get(Policy::enrolmentBasedOn) && isSet(query.course.basedOn);
    case 3: return isSet(query.recommence);
    case 4: return !query.recommencedCount.isNull() && query.recommencedCount.count() >= 1;
    case 5: return isSet(query.supersede);
    case 6: return !query.supersededCount.isNull() && query.supersededCount.count() >= 1;
    case 7: return isSet(query.intake);
    case 8: return isSet(query.studyMode);
    case 9: return isSet(query.archiveBox);
    case 10: return isSet(query.cancellationReason);
    case 11: return isSet(query.trainer);
    case 12: return isSet(query.school);
    case 13: return isSet(query.employer);
    case 14: return isSet(query.employer) && isSet(query.employerGroup);
    case 15: return isSet(query.program);
    case 16: return policy.get(Policy::vetFeeHelp);
    default: return index >= 0 && index < DetailItems;
    }
}

bool ViewEnrolmentPage::SummaryWriter::skipEmptyDates(int& index) const
{
    // Moves past one item with nothing to show and returns true so that the caller asks again.
    // With index at 4 and no suspendedDate it becomes 5; at DateItems the answer is false, which
    // ends the skipping. The first three items are never skipped, as dateShown always shows them.
    if (index < 3 || index >= DateItems || dateShown(index))
        return false;
    ++index;
    return true;
}

bool ViewEnrolmentPage::SummaryWriter::skipEmptyDetails(int& index) const
{
    if (index < 2 || index >= DetailItems - 1 || detailShown(index))
        return false;
    ++index;
    return true;
}

bool ViewEnrolmentPage::SummaryWriter::writeDateItem(int& index, fabrication::FormWriter& form, int side)
{
    if (index < 0 || index >= DateItems)
        return false;
    // The index moves on even when the item turns out to be hidden. writeSingleColumn relies on
    // this: its loops do not skip empty items first and would otherwise stay on one for ever.
    const int item = index++;
    if (!dateShown(item))
        return false;
    switch (item) {
    case 0: form.writeValueWithLabelOnSide(side, query.reportTo); break;
    case 1: form.writeValueWithLabelOnSide(side, query.status); break;
    case 2: form.writeValueWithLabelOnSide(side, query.enrolmentDate); break;
    case 3:
        form.writeShortValueWithLabelOnSide(
            side, query.commencementDate.isNull() ? query.proposedCommencementDate : query.commencementDate);
        break;
    case 4: form.writeShortValueWithLabelOnSide(side, query.suspendedDate); break;
    case 5: form.writeShortValueWithLabelOnSide(side, query.proposedResumeDate); break;
    case 6:
        form.writeShortValueWithLabelOnSide(
            side, query.completionDate.isNull() ? query.proposedCompletionDate : query.completionDate);
        break;
    default: form.writeShortValueWithLabelOnSide(side, query.recentDate); break;
    }
    return true;
}

void ViewEnrolmentPage::SummaryWriter::writeLink(fabrication::FormWriter& form, framework::ModelOfChoiceItem* entry,
                                                 const com::String& text, void (ViewEnrolmentPage::*action)(qv::Link*),
                                                 bool editRight, const char* caption)
{
    form.writeTextLink(enrolmentsummary::rightOf(entry, editRight), text,
                       caption != nullptr ? com::String(caption) : com::String());
    // The handler goes to the link the form wrote last, so no other link may be written between
    // these two steps. If the form yields no qv::Link, nothing is bound.
    if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
        link->action().bind(_page, action);
}

void ViewEnrolmentPage::SummaryWriter::writeValueLink(fabrication::FormWriter& form,
                                                      framework::ModelOfChoiceItem* entry, fabrication::Value& value,
                                                      void (ViewEnrolmentPage::*action)(qv::Link*), const char* caption)
{
    form.writeValueLink(enrolmentsummary::rightOf(entry, false), value, com::String(caption));
    if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
        link->action().bind(_page, action);
}

bool ViewEnrolmentPage::SummaryWriter::writeDetailItem(int& index, fabrication::FormWriter& form, int side)
{
    if (index < 0 || index >= DetailItems)
        return false;
    const int item = index++;
    if (!detailShown(item))
        return false;
    using schema::item::Entry_enrolment;
    switch (item) {
    case 0:
        form.writeLabelOfOnSide(side, query.student, true);
        form.writeInlineValue(query.student.identifier);
        writeValueLink(form, schema::item::Entry_student, query.student.person, &ViewEnrolmentPage::viewStudent,
                       "View {Student}");
        break;
    case 1: {
        form.writeLabelOfOnSide(side, query.course, true);
        form.writeInlineValue(query.course.identifier);
        writeValueLink(form, schema::item::Entry_course, query.course.name, &ViewEnrolmentPage::viewCourse,
                       "View {Course}");
        // The change link needs an application whose changeCourseModuleEnabled is true. It asks
        // the right to edit the enrolment, unlike the course link before it, which asks the right
        // to view the course entry.
        Application* application = Application::singleton();
        if (application != nullptr && application->changeCourseModuleEnabled()) {
            form.writeText(com::String(", "));
            writeLink(form, Entry_enrolment, com::String("Change"), &ViewEnrolmentPage::changeCourse, true,
                      "Change {Course}");
        }
        break;
    }
    case 2:
        form.writeLabelOnSide(side, com::String("Part of"), true);
        form.writeInlineValue(query.course.basedOn.identifier);
        writeValueLink(form, schema::item::Entry_course, query.course.basedOn.name,
                       &ViewEnrolmentPage::viewBasedOnCourse, "View {Course}");
        break;
    case 3:
    case 5: {
        // The cast gives both branches one base type, so linked refers to the record inside query
        // and is not a copy. The handler chosen below must follow the same item number.
        ViewEnrolmentLinked& linked = item == 3 ? static_cast<ViewEnrolmentLinked&>(query.recommence) : query.supersede;
        form.writeLabelOfOnSide(side, linked, true);
        form.writeInlineValue(linked.course.identifier);
        // Another enrolment's view, by the right to view enrolments, which its follow asks.
        writeValueLink(form, Entry_enrolment, linked.course.name,
                       item == 3 ? &ViewEnrolmentPage::viewRecommenceEnrolment
                                 : &ViewEnrolmentPage::viewSupersedeEnrolment,
                       "View {Enrolment}");
        form.writeText(com::String(" "));
        form.writeValue(linked.enrolmentDate);
        break;
    }
    case 4:
    case 6: {
        // The count is read without a null test because detailShown has already required at least
        // 1.
        const fabrication::CountValue& count = item == 4 ? query.recommencedCount : query.supersededCount;
        form.writeLabelOnSide(side, com::String(item == 4 ? "Recommenced" : "Superseded"), true);
        // The list of the enrolments it names, by the right to view enrolments.
        writeLink(form, Entry_enrolment, enrolmentsummary::timesText(count.count()),
                  item == 4 ? &ViewEnrolmentPage::listRecommenced : &ViewEnrolmentPage::listSuperseded, false,
                  item == 4 ? "Recommenced" : "Superseded");
        break;
    }
    case 7: form.writeValueWithLabelOnSide(side, query.intake); break;
    case 8: form.writeValueWithLabelOnSide(side, query.studyMode); break;
    case 9:
        form.writeLabelOfOnSide(side, query.archiveBox, true);
        form.writeInlineValue(query.archiveBox.number);
        writeValueLink(form, schema::item::Entry_archiveBox, query.archiveBox.name, &ViewEnrolmentPage::viewArchiveBox,
                       "View {ArchiveBox}");
        form.writeText(com::String(" ("));
        // The history is a tab of this enrolment, so it asks the right to view enrolments, while
        // the box's name asks the right to view the archive box entry.
        writeLink(form, Entry_enrolment, com::String("History"), &ViewEnrolmentPage::showDetailTab, false, nullptr);
        form.writeText(com::String(")"));
        break;
    case 10: form.writeShortValueWithLabelOnSide(side, query.cancellationReason); break;
    case 11: form.writeValueWithLabelOnSide(side, query.trainer); break;
    case 12:
        form.writeLabelOfOnSide(side, query.school, true);
        writeValueLink(form, schema::item::Entry_school, query.school, &ViewEnrolmentPage::viewSchool, "View {School}");
        break;
    case 13:
        form.writeLabelOfOnSide(side, query.employer, true);
        writeValueLink(form, schema::item::Entry_employer, query.employer, &ViewEnrolmentPage::viewEmployer,
                       "View {Employer}");
        if (enrolmentsummary::isTrue(query.employerIsPlacement))
            form.writeText(com::String(" (Placement)"));
        break;
    case 14:
        form.writeLabelOfOnSide(side, query.employerGroup, true);
        writeValueLink(form, schema::item::Entry_employer, query.employerGroup, &ViewEnrolmentPage::viewEmployerGroup,
                       "View {EmployerGroup}");
        break;
    case 15: form.writeValueWithLabelOnSide(side, query.program); break;
    case 16:
        form.writeLabelOnSide(side, com::String("{Title.vetFeeHelp}"), true);
        form.writeValue(query.vetFeeHelp);
        break;
    default:
        form.writeLabelOnSide(side, com::String("{Funding}"), true);
        writeFundings(form);
        break;
    }
    return true;
}

void ViewEnrolmentPage::SummaryWriter::writeFundings(fabrication::FormWriter& form)
{
    // fundings is kept between writes, so its old conditions go first. The enrolment is taken from
    // query, which makes load a precondition, and the rows come in order of type name.
    fundings.Where::clear();
    fundings.enrolment.whereEquals(query.identity());
    fundings.selectSorted(&fundings.byType);
    bool first = true;
    while (fundings.fetch()) {
        // The break goes before each funding but the first, so three fundings get two breaks and
        // none trails after the last.
        if (!first)
            form.breakLine();
        first = false;
        if (!query.defaultFunding.isNull() && query.defaultFunding.identity() == fundings.identity())
            form.writeDefaultMarker();
        form.writeText(fundings.type.name.displayText());
        if (!enrolmentsummary::isTrue(fundings.type.isApprenticeship))
            continue;
        form.writeText(com::String(" # "));
        form.writeText(fundings.apprenticeshipContract.displayText());
        if (fundings.apprenticeshipCentre.isNull())
            continue;
        form.writeText(com::String(" "));
        form.writeValueLink(enrolmentsummary::rightOf(schema::item::Entry_apprenticeshipCentre, false),
                            fundings.apprenticeshipCentre.name, com::String("View {ApprenticeshipCentre}"));
        if (auto* link = dynamic_cast<qv::Link*>(form.lastLink())) {
            // The link carries the identity of its own row's centre. The loop fetches the next row
            // into the same query, so a handler that read the query later would not find this
            // funding there.
            link->setParameterObject(var::Identity::create(fundings.apprenticeshipCentre.identity()));
            link->action().bind(_page, &ViewEnrolmentPage::viewApprenticeshipCentre);
        }
    }
}

// ---- The layouts --------------------------------------------------------------------------------------

void ViewEnrolmentPage::SummaryWriter::holdPoints(int& held, int& heldUntil, int& fundingsUntil) const
{
    using enrolmentsummary::isSet;
    heldUntil = DateItems;
    // Without the policy item 16 is hidden and nothing needs holding, so held is set past the last
    // detail. The fundings wait for the last date shown: item 6 with a completion date, item 7,
    // recentDate, without one.
    if (!Policy::global().get(Policy::vetFeeHelp)) {
        held = DetailItems;
        fundingsUntil = isSet(query.completionDate) ? 6 : 7;
        return;
    }
    held = 16;
    if (isSet(query.completionDate)) {
        heldUntil = 3;
        fundingsUntil = 6;
        return;
    }
    fundingsUntil = 7;
    // Item 16 waits for the last date shown before recentDate, found by testing from the latest
    // back. With proposedResumeDate set and no proposedCompletionDate, heldUntil is 5: vetFeeHelp
    // stands beside item 5 and the fundings beside item 7, provided the earlier details have run
    // out by then. The fallback is item 2, the enrolment date, because it is always shown.
    if (isSet(query.proposedCompletionDate))
        heldUntil = 6;
    else if (isSet(query.proposedResumeDate))
        heldUntil = 5;
    else if (isSet(query.suspendedDate))
        heldUntil = 4;
    else if (isSet(query.commencementDate) || isSet(query.proposedCommencementDate))
        heldUntil = 3;
    else
        heldUntil = 2;
}

void ViewEnrolmentPage::SummaryWriter::writeTwoColumns(fabrication::FormWriter& form, bool datesLeft)
{
    int held = 0, heldUntil = 0, fundingsUntil = 0;
    holdPoints(held, heldUntil, fundingsUntil);
    int date = 0, detail = 0;
    // Each full turn writes one row. The loop ends because a detail is held only while date is
    // below a limit, and writeDateItem moves date on in that same turn; once the dates are used up
    // nothing is held and the details run out.
    for (;;) {
        if (skipEmptyDates(date))
            continue;
        while (skipEmptyDetails(detail)) {
        }
        if (date == DateItems && detail == DetailItems)
            break;
        const bool rowHeld =
            (detail == held && date < heldUntil) || (detail == DetailItems - 1 && date < fundingsUntil);
        // Side 0 is written before side 1 in both branches. A held row leaves the detail side
        // empty, whichever side that is.
        if (datesLeft) {
            writeDateItem(date, form, 0);
            if (!rowHeld)
                writeDetailItem(detail, form, 1);
        } else {
            if (!rowHeld)
                writeDetailItem(detail, form, 0);
            writeDateItem(date, form, 1);
        }
    }
}

void ViewEnrolmentPage::SummaryWriter::writeDatesLeft(fabrication::FormWriter& form) { writeTwoColumns(form, true); }

void ViewEnrolmentPage::SummaryWriter::writeDatesRight(fabrication::FormWriter& form) { writeTwoColumns(form, false); }

void ViewEnrolmentPage::SummaryWriter::writeSingleColumn(fabrication::FormWriter& form)
{
    // Sides are switched off for the one column and must be switched on again at the end, since
    // the form belongs to the caller and is used after this.
    form.setSidesDisabled(true);
    int date = 0, detail = 0;
    writeDateItem(date, form, 0);
    // The order is reportTo, details 0 to 8, the remaining dates, then the remaining details,
    // which puts the dates between studyMode and the archive box. Both indexes carry on from where
    // they stopped, so no item is written twice.
    while (detail <= 8)
        writeDetailItem(detail, form, 0);
    while (date < DateItems)
        writeDateItem(date, form, 0);
    while (detail < DetailItems)
        writeDetailItem(detail, form, 0);
    form.setSidesDisabled(false);
}
