/*
 * Enrols units of study into an enrolment, shows one unit-of-study enrolment with its events, and
 * deletes one or several of them. Enrolling runs on a thread that makes all its rows in one
 * transaction and fills the caller's result set only after the commit. The view loads its record
 * each time it writes its body and keeps just the identities its links need later. The delete
 * pages describe what is to go, and the one for several first drops rows that belong to another
 * enrolment. Registration puts the pages under names, checking the arguments before a page is
 * made.
 */
#include "StudentLoans/UnitOfStudyEnrolmentPages.h"

#include <vector>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Enrolments/ViewEnrolmentVetFeeHelpTab.h"
#include "Events/EnrolUnitOfStudy.h"
#include "StudentLoans/ViewUnitOfStudyPage.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcTransaction.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvLink.h"

namespace {

// A null object and an identity of 0 both count as no record.
bool heldIdentity(var::Identity* identity) { return identity != nullptr && identity->identity() != 0; }

}  // namespace

// ---- Enrolling ------------------------------------------------------------------------------------

EnrolUnitOfStudyThread::EnrolUnitOfStudyThread(qv::Page* page, adt::Set<unsigned int>* results,
                                               var::Identity* enrolment, adt::Set<unsigned int>* unitsOfStudy)
    : qv::Thread(page), _results(results), _enrolment(enrolment), _unitsOfStudy(unitsOfStudy)
{}

EnrolUnitOfStudyThread* EnrolUnitOfStudyThread::create(qv::Page* page, com::Progress* progress,
                                                       adt::Set<unsigned int>* results, var::Identity* enrolment,
                                                       adt::Set<unsigned int>* unitsOfStudy)
{
    // Checked on creation because the run dereferences all three without testing them.
    if (results == nullptr || enrolment == nullptr || unitsOfStudy == nullptr)
        throw e::Assertion("results && enrolment && unitsOfStudy", __FILE__, __LINE__);
    auto* thread = com::autorelease(new EnrolUnitOfStudyThread(page, results, enrolment, unitsOfStudy));
    if (progress != nullptr)
        thread->setProgress(progress);
    return thread;
}

void EnrolUnitOfStudyThread::dealloc()
{
    // The shared objects are let go before the base's dealloc, after which the fields must not be
    // touched.
    _results.clear();
    _enrolment.clear();
    _unitsOfStudy.clear();
    qv::Thread::dealloc();
}

// Failures leave as exceptions, so 0 is the only value returned; the progress is not used.
int32_t EnrolUnitOfStudyThread::run(com::Progress*)
{
    enrol();
    return 0;
}

// All or nothing: if the third of three units fails, the first two are not committed either and
// the result set stays empty.
void EnrolUnitOfStudyThread::enrol()
{
    // Emptied before anything can fail, so a failed run cannot leave identities from an earlier
    // one in the caller's set.
    _results->removeAll();
    // Stands outside the try block because it is read after the commit, when the objects inside
    // are gone.
    std::vector<std::int32_t> made;
    try {
        com::AutoreleaseScope scope;
        // Declared before the transaction, whose rollback calls its row back.
        EnrolUnitOfStudy units;
        // Comes before the transaction, which runs on the command that units hands out.
        units.prepare();
        odbc::Transaction transaction(units.command());
        units.loadEnrolment(_enrolment->identity());
        adt::Set<unsigned int>::Iterate each(_unitsOfStudy.get());
        for (unsigned int unit = 0; each.next(unit);) {
            // Tested before each unit, and only with a controller, so the thread can also run
            // without one. If the check throws, the commit is not reached and no unit is kept.
            if (controller() != nullptr)
                checkStillWanted();
            // One object makes every row: the enrolment was loaded once above and only the unit
            // changes from turn to turn. The set holds unsigned numbers while identities are
            // signed, hence the casts here and at the end.
            units.setUnitOfStudy(static_cast<std::int32_t>(unit));
            made.push_back(units.enrol(transaction));
        }
        // After the loop, so that the units stand or fall together.
        transaction.commit();
    } catch (com::Exception& failure) {
        // By now the try block has unwound and the uncommitted transaction is gone; the same
        // exception goes on with the context added.
        failure.beginContext();
        failure.add("Could not enrol Units of Study");
        throw;
    }
    // Only rows that exist are handed back: the set is filled once the commit has kept them.
    for (std::int32_t identity : made)
        _results->insert(static_cast<unsigned int>(identity));
}

EnrolUnitOfStudyPage::EnrolUnitOfStudyPage(adt::Set<unsigned int>* results, var::Identity* enrolment,
                                           adt::Set<unsigned int>* unitsOfStudy)
    : ThreadStepPage(framework::localize(com::String("Enrol {UnitOfStudy|s}"))), _results(results),
      _enrolment(enrolment), _unitsOfStudy(unitsOfStudy)
{}

EnrolUnitOfStudyPage* EnrolUnitOfStudyPage::create(adt::Set<unsigned int>* results, var::Identity* enrolment,
                                                   adt::Set<unsigned int>* unitsOfStudy)
{
    // Takes null arguments without complaint; they are refused only when newThread() creates the
    // thread.
    return com::autorelease(new EnrolUnitOfStudyPage(results, enrolment, unitsOfStudy));
}

void EnrolUnitOfStudyPage::dealloc()
{
    _results.clear();
    _enrolment.clear();
    _unitsOfStudy.clear();
    ThreadStepPage::dealloc();
}

qv::Thread* EnrolUnitOfStudyPage::newThread(com::Progress* progress)
{
    // The thread gets the page's own objects, not copies, so the identities it inserts arrive in
    // the set the page's creator passed in.
    return EnrolUnitOfStudyThread::create(this, progress, _results, _enrolment, _unitsOfStudy);
}

// ---- The events of a unit-of-study enrolment ------------------------------------------------------

UnitOfStudyEventQuery::UnitOfStudyEventQuery()
    : Query(schema::table::UnitOfStudyEvent), censusDate(*this, schema::column::UnitOfStudyEvent_censusDate),
      event(*this, schema::column::UnitOfStudyEvent_event), mark(*this, schema::column::UnitOfStudyEvent_mark),
      proposedStartDate(*this, schema::column::UnitOfStudyEvent_proposedStartDate),
      proposedEndDate(*this, schema::column::UnitOfStudyEvent_proposedEndDate),
      unitOfStudyEnrolment(*this, schema::column::UnitOfStudyEvent_unitOfStudyEnrolment),
      byDate(*this, com::String("{Event.date}"), com::Atom::intern("date"), fabrication::Sort::Identity, true),
      _dateTerm(byDate, event.date, true)
{}

// Clearing first makes a call replace the previous restriction, which matters because the pages
// call it each time they write their grid.
void UnitOfStudyEventQuery::restrictTo(std::int32_t unitOfStudyEnrolmentIdentity)
{
    Where::clear();
    unitOfStudyEnrolment.whereEquals(unitOfStudyEnrolmentIdentity);
}

// ---- The view -------------------------------------------------------------------------------------

ViewUnitOfStudyEnrolmentPage::UnitOfStudyEnrolmentQuery::UnitOfStudyEnrolmentQuery()
    : Query(schema::table::UnitOfStudyEnrolment),
      actualEndDate(*this, schema::column::UnitOfStudyEnrolment_actualEndDate),
      censusDate(*this, schema::column::UnitOfStudyEnrolment_censusDate),
      enrolment(*this, schema::column::UnitOfStudyEnrolment_enrolment),
      mark(*this, schema::column::UnitOfStudyEnrolment_mark),
      proposedStartDate(*this, schema::column::UnitOfStudyEnrolment_proposedStartDate),
      proposedEndDate(*this, schema::column::UnitOfStudyEnrolment_proposedEndDate),
      status(*this, schema::column::UnitOfStudyEnrolment_status),
      unitOfStudy(*this, schema::column::UnitOfStudyEnrolment_unitOfStudy)
{}

// The enrolment itself is no column, as every row shown belongs to the one the page is about.
ViewUnitOfStudyEnrolmentPage::EventGrid::EventGrid(ViewUnitOfStudyEnrolmentPage& page)
    : TypedEventGrid(page, query, query.event, query.event.type)
{
    addColumn(query.event.date);
    addColumn(query.event.subject);
    addColumn(query.proposedStartDate);
    addColumn(query.censusDate);
    addColumn(query.proposedEndDate);
    addColumn(query.mark);
}

// The number is wrapped in an identity object, which deleteClicked() later passes on to the delete
// page.
ViewUnitOfStudyEnrolmentPage::ViewUnitOfStudyEnrolmentPage(std::int32_t identity, fabrication::PageContext* context)
    : EntryPage(com::String("{UnitOfStudyEnrolment}")), _identity(var::Identity::create(identity)), _events(*this)
{
    setContext(context);
}

ViewUnitOfStudyEnrolmentPage* ViewUnitOfStudyEnrolmentPage::create(std::int32_t identity,
                                                                   fabrication::PageContext* context)
{
    return com::autorelease(new ViewUnitOfStudyEnrolmentPage(identity, context));
}

void ViewUnitOfStudyEnrolmentPage::open(fabrication::EntryStart& start, std::int32_t identity,
                                        fabrication::PageContext* context)
{
    start.startPageInProcess(create(identity, context));
}

void ViewUnitOfStudyEnrolmentPage::dealloc()
{
    _identity.clear();
    EntryPage::dealloc();
}

// The query lives only as long as this call, while the links are clicked later. What the handlers
// need is therefore copied into fields.
void ViewUnitOfStudyEnrolmentPage::writeBody(fabrication::SectWriter& writer)
{
    UnitOfStudyEnrolmentQuery query;
    query.load(identity());
    EnrolmentRefer& enrolment = query.enrolment;
    // 0 stands for no record in both fields; unitClicked() relies on it.
    _enrolment = enrolment.isNull() ? 0 : enrolment.identity();
    _unitOfStudy = query.unitOfStudy.isNull() ? 0 : query.unitOfStudy.identity();

    fabrication::FormWriter form(writer, false);
    form.writeReferValueWithLabel(enrolment.reportTo);
    form.writeLabelOf(enrolment.student);
    // Without a student the label is written with nothing after it, and the values reached through
    // the student are left alone.
    if (!enrolment.student.isNull()) {
        form.writeInlineValue(enrolment.student.identifier);
        form.writeInlineValue(enrolment.student.person);
    }
    form.writeReferValueWithLabel(enrolment.course);
    form.writeValueWithLabel(enrolment.enrolmentDate);

    form.writeHeading(com::String("{UnitOfStudyEnrolment}"));
    form.writeLabelOf(query.unitOfStudy);
    form.writeInlineValue(query.unitOfStudy.identifier);
    // The unit's name is a link for those with the right to view units. It is greyed with a reason
    // when the enrolment has no unit.
    form.writeValueLink(
        fabrication::LinkRule(entryRight(CHOICE(Entry, unitOfStudy), fabrication::Right::View))
            .greyedIf(_unitOfStudy == 0, com::String("The {UnitOfStudyEnrolment} has no {UnitOfStudy}.")),
        query.unitOfStudy.name, com::String("View {UnitOfStudy}"));
    // Must directly follow writeValueLink(), since lastLink() means the link written last. The
    // cast gives null if that is not a qv::Link, and then nothing is bound.
    if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
        link->action().bind(this, &ViewUnitOfStudyEnrolmentPage::unitClicked);
    form.writeValueWithLabel(query.status);
    form.writeValueWithLabel(query.proposedStartDate);
    form.writeValueWithLabel(query.censusDate);
    form.writeValueWithLabel(query.proposedEndDate);
    form.writeValueWithLabel(query.actualEndDate);
    form.writeValueWithLabel(query.mark);
    // Ends the form's block before the writer goes on outside it with the heading and grid.
    form.closeBlock();

    writer.heading(com::String("{Event|s}"));
    // Set before the grid is written, so that it lists this enrolment's events alone.
    _events.query.restrictTo(identity());
    writer.writeGridEntry(_events);
}

void ViewUnitOfStudyEnrolmentPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    // Under a page context the menu offers no deletion; deleteClicked() makes the same test.
    if (pageContext() != nullptr)
        return;
    // A unit-of-study enrolment is deleted as a module enrolment's row is: that right.
    writer.link(DeleteUnitOfStudyEnrolmentPage::deleteRight(), com::String("Delete {UnitOfStudyEnrolment}"));
    // Binds the link written just before, so nothing may be written in between.
    writer.linkAction().bind(this, &ViewUnitOfStudyEnrolmentPage::deleteClicked);
}

void ViewUnitOfStudyEnrolmentPage::unitClicked(qv::Link*)
{
    // Repeats the test that greys the link, so an identity of 0 never reaches the unit's page.
    if (_unitOfStudy == 0)
        return;
    ViewUnitOfStudyPage::open(*this, var::Identity::create(_unitOfStudy));
}

void ViewUnitOfStudyEnrolmentPage::deleteClicked(qv::Link*)
{
    // Holds the menu's rule even if the handler is reached in another way.
    if (pageContext() != nullptr)
        return;
    DeleteUnitOfStudyEnrolmentPage::push(*this, _identity);
}

// ---- Deleting one ---------------------------------------------------------------------------------

fabrication::Right DeleteUnitOfStudyEnrolmentPage::deleteRight()
{
    return entryRight(CHOICE(Entry, moduleEnrolment), fabrication::Right::Delete);
}

// The right converts to a rule by itself, with no condition for greying added.
fabrication::LinkRule DeleteUnitOfStudyEnrolmentPage::deleteRule() { return deleteRight(); }

// The grid's links follow the rights on enrolment entries, not the module enrolment right that
// governs the deletion.
DeleteUnitOfStudyEnrolmentPage::EventGrid::EventGrid(DeleteUnitOfStudyEnrolmentPage& page)
    : SimpleGridEntry(page, com::String("{Event}"), query, entryLinkRights(CHOICE(Entry, enrolment)), 1, 0)
{
    addColumn(query.event.date);
    addColumn(query.event.subject);
    setColumnWidth(query.event.subject, 300);
    addColumn(query.proposedStartDate);
    addColumn(query.censusDate);
    addColumn(query.proposedEndDate);
    addColumn(query.mark);
}

// Opens the event behind a row and passes the page context along. The page is made by its
// registered name, so its class need not be known here.
void DeleteUnitOfStudyEnrolmentPage::EventGrid::viewRecord(var::Identity* identity)
{
    if (!heldIdentity(identity))
        return;
    PageArguments arguments;
    arguments.number = identity->identity();
    arguments.object = pageContext();
    startPageForIdentity(identity, PageFactories::makePage("ViewEventPage", arguments));
}

// The identity of the event, not of the row joining it to the enrolment, because viewRecord()
// hands this number to the event's page.
std::int32_t DeleteUnitOfStudyEnrolmentPage::EventGrid::rowIdentity() { return query.event.identity(); }

void DeleteUnitOfStudyEnrolmentPage::EventGrid::writeLinks(fabrication::MenuWriter& writer,
                                                           const fabrication::GridLinkRights& rights, bool focused,
                                                           int selectionState)
{
    // Of the rights passed in only the one to view is used, so no other link is written for these
    // rows.
    writeViewLink(writer, rights.view, focused, selectionState, false);
}

// The commencement date is reached through the record's enrolment, which must therefore be
// constructed before it.
DeleteUnitOfStudyEnrolmentPage::DeleteUnitOfStudyEnrolmentPage()
    : DeletePage(record, com::String("Delete {UnitOfStudyEnrolment}?")),
      commencementDate(record.enrolment, schema::column::Enrolment_commencementDate), eventGrid(*this)
{}

DeleteUnitOfStudyEnrolmentPage* DeleteUnitOfStudyEnrolmentPage::create(var::Identity* identity)
{
    DeleteUnitOfStudyEnrolmentPage* page = com::autorelease(new DeleteUnitOfStudyEnrolmentPage());
    // The constructor takes no identity, so a page made without create() would not know which
    // record to delete.
    page->setIdentity(identity);
    return page;
}

void DeleteUnitOfStudyEnrolmentPage::open(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPageInProcess(create(identity));
}

// Uses startPage() where open() uses startPageInProcess(); the view's delete link comes this way.
void DeleteUnitOfStudyEnrolmentPage::push(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPage(create(identity));
}

void DeleteUnitOfStudyEnrolmentPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeReferValueWithLabel(record.enrolment.student);
    form.writeReferValueWithLabel(record.enrolment.course);
    form.writeValueWithLabel(commencementDate);
    form.writeReferValueWithLabel(record.unitOfStudy);
}

// Shows the same details as the question, then the events of the enrolment under the in-use
// heading. The message passed in is not used.
void DeleteUnitOfStudyEnrolmentPage::writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form,
                                                const com::String&)
{
    // Leaves the form's block open, so it is closed here before the section writes its heading.
    writeQuestion(section, form);
    form.closeBlock();
    section.heading(com::String(InUseHeading));
    auto* identity = dynamic_cast<var::Identity*>(pageIdentity());
    // If the page holds no identity object, the restriction uses 0 instead of dereferencing null.
    eventGrid.query.restrictTo(identity != nullptr ? identity->identity() : 0);
    section.writeGridEntry(eventGrid);
}

// ---- Deleting several -----------------------------------------------------------------------------

DeleteMultipleUnitOfStudyEnrolmentsPage::UnitOfStudy::UnitOfStudy()
    : RecordChild(schema::column::UnitOfStudyEnrolment_enrolment),
      unitOfStudy(record(), schema::column::UnitOfStudyEnrolment_unitOfStudy)
{}

// C++ constructs bases before members, so the base receives references to an enrolment and a child
// list that do not exist yet. Its constructor may keep them but must not use them. The three
// values and the list are built on enrolment, which has to be declared before them.
DeleteMultipleUnitOfStudyEnrolmentsPage::DeleteMultipleUnitOfStudyEnrolmentsPage()
    : DeleteMultiplePage(enrolment, unitsOfStudy, com::String("Delete {UnitOfStudyEnrolment|s}?")),
      enrolment(schema::table::Enrolment), commencementDate(enrolment, schema::column::Enrolment_commencementDate),
      course(enrolment, schema::column::Enrolment_course), student(enrolment, schema::column::Enrolment_student),
      unitsOfStudy(enrolment)
{}

DeleteMultipleUnitOfStudyEnrolmentsPage*
DeleteMultipleUnitOfStudyEnrolmentsPage::create(var::Identity* enrolment, adt::Set<unsigned int>* identities)
{
    DeleteMultipleUnitOfStudyEnrolmentsPage* page = com::autorelease(new DeleteMultipleUnitOfStudyEnrolmentsPage());
    // The page gets a set of its own, so a selection changed after this call does not alter what
    // will be deleted. A null set becomes an empty one.
    auto* chosen = com::autorelease(new adt::Set<unsigned int>);
    if (identities != nullptr)
        chosen->insertAll(identities);
    page->setIdentity(enrolment, chosen);
    return page;
}

void DeleteMultipleUnitOfStudyEnrolmentsPage::open(fabrication::EntryStart& start, var::Identity* enrolment,
                                                   adt::Set<unsigned int>* identities)
{
    start.startPageInProcess(create(enrolment, identities));
}

// Fills the list from the chosen identities and then removes those of other enrolments. With
// parent 7 and 11, 12 and 13 chosen, where 12 belongs to enrolment 9, the list ends as 11 and 13.
void DeleteMultipleUnitOfStudyEnrolmentsPage::loadChildren(std::int32_t parentIdentity)
{
    com::AutoreleaseScope scope;
    // Comes first, so loading again does not double the rows, and an early return below leaves the
    // list empty.
    unitsOfStudy.clear();
    // The set travels as a plain object; null or an object of another type ends the load with no
    // children.
    auto* chosen = dynamic_cast<adt::Set<unsigned int>*>(loadObject());
    if (chosen == nullptr)
        return;
    // In the order chosen; one that is gone is skipped, and one of another enrolment is dropped,
    // so that no other enrolment's row reaches the delete.
    odbc::Command* command = Application::singleton()->queryCommand();
    adt::Set<unsigned int>::Iterate each(chosen);
    for (unsigned int identity = 0; each.next(identity);)
        unitsOfStudy.loadOne(command, static_cast<std::int32_t>(identity));
    // Gathered first and removed afterwards, because removing a child during the walk would change
    // the list under the iterator. A child with no parent at all counts as another's.
    std::vector<fabrication::RecordChild_*> others;
    fabrication::RecordChildren_::Children::Iterate walk(&unitsOfStudy);
    while (fabrication::RecordChild_* child = walk.next())
        if (child->refer().isNull() || child->refer().identity() != parentIdentity)
            others.push_back(child);
    for (fabrication::RecordChild_* child : others)
        unitsOfStudy.Children::remove(child);
}

void DeleteMultipleUnitOfStudyEnrolmentsPage::writeQuestion(fabrication::SectWriter& section,
                                                            fabrication::FormWriter& form)
{
    form.writeReferValueWithLabel(student);
    form.writeReferValueWithLabel(course);
    form.writeValueWithLabel(commencementDate);
    // Closed before the section's heading; the units below then get a form of their own.
    form.closeBlock();
    section.heading(com::String("{UnitOfStudy|s}"));
    fabrication::FormWriter units(section, false);
    // Walks the list as loadChildren() left it, so the question names just the units whose rows
    // remain in it.
    fabrication::RecordChildren<fabrication::Record, UnitOfStudy>::Iterate walk(unitsOfStudy);
    while (UnitOfStudy* each = walk.next())
        units.writeReferValueWithLabel(each->unitOfStudy);
}

// ---- By name --------------------------------------------------------------------------------------

void unitofstudypages::registerEnrolmentPages()
{
    // The enrolment as the number, the units chosen and the set for the rows made as the object.
    PageFactories::addPage(EnrolUnitOfStudyPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        // An object of another type casts to null and is refused together with a missing enrolment
        // or set. The thread would otherwise throw on a null set, and only after the page had been
        // opened.
        auto* enrol = dynamic_cast<UnitsOfStudyToEnrol*>(given.object);
        if (given.number == 0 || enrol == nullptr || !enrol->chosen || !enrol->created)
            return nullptr;
        return EnrolUnitOfStudyPage::create(enrol->created, var::Identity::create(given.number), enrol->chosen);
    });
    PageFactories::addPage(ViewUnitOfStudyEnrolmentPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        if (given.number == 0)
            return nullptr;
        // The context is optional: without one, or with an object of another type, it is null and
        // the page offers its delete link.
        return ViewUnitOfStudyEnrolmentPage::create(given.number,
                                                    dynamic_cast<fabrication::PageContext*>(given.object));
    });
    PageFactories::addPage(DeleteUnitOfStudyEnrolmentPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        if (given.number == 0)
            return nullptr;
        // The factory's plain number becomes the identity object that create() expects.
        return DeleteUnitOfStudyEnrolmentPage::create(var::Identity::create(given.number));
    });
    // The enrolment as the number, the set of unit-of-study enrolments as the object.
    PageFactories::addPage(
        DeleteMultipleUnitOfStudyEnrolmentsPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
            // Stricter than create(), which takes null as an empty set: by name, a request without
            // a set gets no page.
            auto* chosen = dynamic_cast<adt::Set<unsigned int>*>(given.object);
            if (given.number == 0 || chosen == nullptr)
                return nullptr;
            return DeleteMultipleUnitOfStudyEnrolmentsPage::create(var::Identity::create(given.number), chosen);
        });
}

fabrication::LinkRule DeleteMultipleUnitOfStudyEnrolmentsPage::deleteRule()
{
    // Shares the right of the single deletion, so whoever may delete one row may delete several.
    return DeleteUnitOfStudyEnrolmentPage::deleteRight();
}

// Seen by the right to view module enrolments, as its delete page asks to delete them.
fabrication::Right ViewUnitOfStudyEnrolmentPage::pageRight()
{
    // Names the same entry as deleteRight(), so viewing and deleting are governed by two rights on
    // one entry.
    return entryRight(schema::item::Entry_moduleEnrolment, fabrication::Right::View);
}
