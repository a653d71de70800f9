/*
 * Shows one student as a form of values, followed by grids of enrolments and pre-enrolments, with
 * menus that lead to the pages for editing, deleting, printing and exporting. writeBody loads a
 * new StudentQuery for the shown identity and leaves usiIdentity and vsnIdentity behind for the
 * print links of writeActionMenu. Both grids rest on RowGrid, which turns a row into a page or
 * process looked up by name in PageFactories. A page from createOpeningEnrolment carries a pending
 * enrolment, and its first writeBody pushes that enrolment's page instead of writing the student.
 */
#include "People/ViewStudentPage.h"

#include "Application/Application.h"
#include "Application/Installation.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "People/DeleteStudentPage.h"
#include "People/EditStudentAvetmissPage.h"
#include "People/EditStudentPage.h"
#include "People/MoodleExport.h"
#include "People/ViewStudentAvetmissPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

namespace studentview {

// A link greyed by its right can still be reached (a shortcut, a test): the action asks again.
const PermissionEntry& rightsOn(framework::ModelOfChoiceItem* entry) { return entryPermission(entry); }

bool policy(Policy::Switch value) { return Policy::global().get(value); }

// Null counts as false, so a flag that was never stored reads the same as one stored as 0.
bool isTrue(const fabrication::BooleanValue& value) { return !value.isNull() && value.storage().value() != 0; }

// The "Part of" cell: the identifier of the course the row's course is based on.
void writePartOf(fabrication::GridWriter& writer, ViewStudentPage::EnrolledCourse& course)
{
    // Two references are followed here, from the row to its course and from that course to
    // basedOn. A course based on no other leaves the cell empty.
    if (!course.basedOn.isNull())
        writer.writeValue(course.basedOn.identifier);
}

}  // namespace studentview

using namespace studentview;

// ---- Values and queries -----------------------------------------------------------------------------

ViewStudentPage::BasedOnCourse::BasedOnCourse(fabrication::ValueContainer& container,
                                              framework::ModelOfTableRefer* column)
    : ReferValue(container, column), identifier(*this, schema::column::Course_identifier)
{}

// basedOn hangs off this course reference, so its columns are those of the course's base and not
// of the enrolment's own course.
ViewStudentPage::EnrolledCourse::EnrolledCourse(fabrication::ValueContainer& container,
                                                framework::ModelOfTableRefer* column)
    : CourseRefer(container, column), basedOn(*this, schema::column::Course_basedOn)
{}

// The reference runs the other way here: the column given to ReverseValue belongs to the CHESSN
// table and points to the student. The student's own row has no column for it. The four types
// after this one work alike.
ViewStudentPage::ChessnOf::ChessnOf(fabrication::ValueContainer& student)
    : ReverseValue(student, schema::column::CHESSN_student), chessn(*this, schema::column::CHESSN_chessn)
{}

ViewStudentPage::EmployeeOf::EmployeeOf(fabrication::ValueContainer& student)
    : ReverseValue(student, schema::column::Employee_student), number(*this, schema::column::Employee_number),
      startDate(*this, schema::column::Employee_startDate)
{}

ViewStudentPage::TaxFileNumberOf::TaxFileNumberOf(fabrication::ValueContainer& student)
    : ReverseValue(student, schema::column::TaxFileNumber_student), tfn(*this, schema::column::TaxFileNumber_tfn)
{}

ViewStudentPage::UsiOf::UsiOf(fabrication::ValueContainer& student)
    : ReverseValue(student, schema::column::UniqueStudentIdentifier_student),
      usi(*this, schema::column::UniqueStudentIdentifier_usi),
      verified(*this, schema::column::UniqueStudentIdentifier_verified),
      verifiedBy(*this, schema::column::UniqueStudentIdentifier_verifiedBy),
      verifiedManually(*this, schema::column::UniqueStudentIdentifier_verifiedManually)
{}

// The column is holds a choice that tells how the student stands with the number, and vsn holds
// the number itself. writeBody must ask the choice before it shows or prints the number.
ViewStudentPage::VsnOf::VsnOf(fabrication::ValueContainer& student)
    : ReverseValue(student, schema::column::VictorianStudentNumber_student),
      is(*this, schema::column::VictorianStudentNumber_is), vsn(*this, schema::column::VictorianStudentNumber_vsn),
      printed(*this, schema::column::VictorianStudentNumber_printed)
{}

// The three also... values are built on person and not on the student, because the contact,
// trainer and user roles belong to the same person. The reverse values take the query itself, as
// they look for rows that point to this student.
ViewStudentPage::StudentQuery::StudentQuery()
    : DerivedByQuery(schema::column::Student_person), alsoContact(person), alsoTrainer(person), alsoUser(person),
      chessn(*this), citizenship(*this, schema::column::Student_citizenship),
      comment(*this, schema::column::Student_comment), currentEmployer(*this, schema::column::Student_currentEmployer),
      employee(*this), identifier(*this, schema::column::Student_identifier), taxFileNumber(*this),
      uniqueStudentIdentifier(*this), victorianStudentNumber(*this)
{}

ViewStudentPage::StudentQuery::~StudentQuery() = default;

// ---- The grids of the student's rows ------------------------------------------------------------------

namespace studentview {

// The values are matched by position: add, view, edit, delete, then the entry whose rights apply.
// Swapping two names still compiles and opens the wrong page. The entry is held by address and
// read in linkRights, so this constant does not depend on the handle being filled when it is
// initialised.
const ViewStudentPage::RowPages EnrolmentPages = {"AddEnrolmentProcess", "ViewEnrolmentPage", "EditEnrolmentPage",
                                                  "DeleteEnrolmentPage", &schema::item::Entry_enrolment};
const ViewStudentPage::RowPages PreEnrolmentPages = {"AddPreEnrolmentProcess", "ViewPreEnrolmentPage",
                                                     "EditPreEnrolmentPage", "DeletePreEnrolmentPage",
                                                     &schema::item::Entry_preEnrolment};

}  // namespace studentview

ViewStudentPage::RowGrid::RowGrid(ViewStudentPage& page, const char* itemName, fabrication::Query& query,
                                  const RowPages& pages)
    : SimpleGridEntry(page, com::String(itemName), query, fabrication::GridLinkRights::allLinks, 1, 0), _page(page),
      _pages(pages)
{}

// The rights are worked out anew at each call and replace what the constructor passed to the base.
// They go through the _rights member because the caller gets a reference, which could not point to
// a local; the next call overwrites it.
const fabrication::GridLinkRights& ViewStudentPage::RowGrid::linkRights()
{
    _rights = entryLinkRights(*_pages.entry);
    return _rights;
}

// The common end of the view, edit and delete actions and of a returned row. The name picks the
// page, the row's identity becomes its number, and context may be null.
void ViewStudentPage::RowGrid::start(const char* name, var::Identity* row, com::Object* context)
{
    // Identity 0 stands for no stored row. An answer that comes back still holding 0 therefore
    // opens nothing.
    if (row == nullptr || row->identity() == 0)
        return;
    PageArguments arguments;
    arguments.number = row->identity();
    arguments.object = context;
    startPageForIdentity(row, PageFactories::makePage(name, arguments));
}

void ViewStudentPage::RowGrid::addRecord(var::Identity* identity)
{
    // The right is asked before the arguments and the process are made.
    refuseDenied(fabrication::GridLinkRights::Add);
    // The sequence starts with this student chosen and puts the row it adds into the answer,
    // which the grid then selects and opens.
    PageArguments arguments;
    // Two different identities travel here: number is the student the process starts from, and
    // object is the answer that receives the new row.
    arguments.number = _page.shownIdentity();
    arguments.object = identity;
    // The same identity object goes to the process and to startProcessWithAnswer. With two
    // separate objects the grid would wait on one while the process filled the other.
    startProcessWithAnswer(identity, PageFactories::makeProcess(_pages.add, arguments));
}

// Opens the view page and not the editor, with no context; start drops an answer without a row.
void ViewStudentPage::RowGrid::recordReturned(var::Identity* identity) { start(_pages.view, identity, nullptr); }

void ViewStudentPage::RowGrid::deleteRecord(var::Identity* identity)
{
    refuseDenied(fabrication::GridLinkRights::Delete);
    start(_pages.remove, identity, nullptr);
}

void ViewStudentPage::RowGrid::editRecord(var::Identity* identity)
{
    refuseDenied(fabrication::GridLinkRights::Edit);
    start(_pages.edit, identity, nullptr);
}

// Viewing hands this page's context on to the row's page, where editing and deleting pass null.
void ViewStudentPage::RowGrid::viewRecord(var::Identity* identity)
{
    refuseDenied(fabrication::GridLinkRights::View);
    start(_pages.view, identity, _page.pageContext());
}

// ---- The enrolment grid -----------------------------------------------------------------------------

ViewStudentPage::EnrolmentGrid::EnrolmentQuery::EnrolmentQuery()
    : Query(schema::table::Enrolment), commencementDate(*this, schema::column::Enrolment_commencementDate),
      completionDate(*this, schema::column::Enrolment_completionDate), course(*this, schema::column::Enrolment_course),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      proposedCommencementDate(*this, schema::column::Enrolment_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::Enrolment_proposedCompletionDate),
      status(*this, schema::column::Enrolment_status), student(*this, schema::column::Enrolment_student),
      byEnrolmentDate(*this, com::String("{Enrolment.enrolmentDate}"), com::Atom::intern("enrolmentDate")),
      _dateTerm(byEnrolmentDate, commencementDate, proposedCommencementDate, enrolmentDate),
      _courseTerm(byEnrolmentDate, course.identifier)
{}

ViewStudentPage::EnrolmentGrid::EnrolmentQuery::~EnrolmentQuery() = default;

// The base constructor receives a reference to query before that member is built, so it may keep
// the reference but not use it. The columns are added in the body, where query and the column keys
// exist.
ViewStudentPage::EnrolmentGrid::EnrolmentGrid(ViewStudentPage& page)
    : RowGrid(page, "{Enrolment}", query, EnrolmentPages)
{
    // commencement, completion and partOf are keys without a column of the query behind them. The
    // two methods below tell them apart by address and supply their header and cell.
    addCustomColumn(commencement);
    addCustomColumn(completion);
    addShortColumn(query.status);
    addCustomColumn(partOf);
    addColumn(query.course);
}

void ViewStudentPage::EnrolmentGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    // The last branch serves partOf without testing for it. A further custom column needs its own
    // test before that branch, here and in writeCustomCell, or it would be headed "Part of".
    if (&key == &commencement)
        writer.writeValueAbbreviation(query.commencementDate);
    else if (&key == &completion)
        writer.writeValueAbbreviation(query.completionDate);
    else
        writer.writeText(com::String("Part of"));
}

void ViewStudentPage::EnrolmentGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    // A date still to come shows the proposed one, greyed.
    if (&key == &commencement) {
        // The first date present wins. With no commencement date and a proposed one of 1 March,
        // the cell shows 1 March greyed; with neither, it shows the enrolment date greyed. The
        // query's date term is given the same three columns in the same order.
        if (!query.commencementDate.isNull())
            writer.writeValue(query.commencementDate);
        else if (!query.proposedCommencementDate.isNull())
            writer.writeGreyedValue(query.proposedCommencementDate);
        else
            writer.writeGreyedValue(query.enrolmentDate);
    } else if (&key == &completion) {
        // Completion has no third choice: without an actual or a proposed date the cell stays
        // empty, since the enrolment date says nothing about the end.
        if (!query.completionDate.isNull())
            writer.writeValue(query.completionDate);
        else if (!query.proposedCompletionDate.isNull())
            writer.writeGreyedValue(query.proposedCompletionDate);
    } else {
        writePartOf(writer, query.course);
    }
}

// ---- The pre-enrolment grid -------------------------------------------------------------------------

ViewStudentPage::PreEnrolmentGrid::PreEnrolmentQuery::PreEnrolmentQuery()
    : Query(schema::table::PreEnrolment), course(*this, schema::column::PreEnrolment_course),
      startDate(*this, schema::column::PreEnrolment_startDate), status(*this, schema::column::PreEnrolment_status),
      student(*this, schema::column::PreEnrolment_student),
      byStartDate(*this, com::String("{PreEnrolment.startDate}"), com::Atom::intern("startDate")),
      _dateTerm(byStartDate, startDate), _courseTerm(byStartDate, course.identifier)
{}

ViewStudentPage::PreEnrolmentGrid::PreEnrolmentQuery::~PreEnrolmentQuery() = default;

// The order of construction is as in EnrolmentGrid: query reaches the base as a bare reference,
// and the columns wait for the body.
ViewStudentPage::PreEnrolmentGrid::PreEnrolmentGrid(ViewStudentPage& page)
    : RowGrid(page, "{PreEnrolment}", query, PreEnrolmentPages)
{
    // The start date is an ordinary column here, because a pre-enrolment has no proposed date to
    // fall back on in this query.
    addColumn(query.startDate);
    addColumn(query.status);
    addCustomColumn(partOf);
    addColumn(query.course);
}

// partOf is the one custom column of this grid, so the key is not looked at. A second one would
// need the comparison that EnrolmentGrid makes, in the cell as well as the header.
void ViewStudentPage::PreEnrolmentGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeText(com::String("Part of"));
}

void ViewStudentPage::PreEnrolmentGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn&)
{
    writePartOf(writer, query.course);
}

// ---- Making and opening -------------------------------------------------------------------------------

ViewStudentPage::ViewStudentPage()
    : ViewPersonBasePage(com::String("{Student}")), enrolmentGrid(*this), preEnrolmentGrid(*this)
{}

// The other ways of making this page go through here. The page comes back autoreleased, so a
// caller that keeps it has to retain it.
ViewStudentPage* ViewStudentPage::create(var::Identity* identity, fabrication::PageContext* context)
{
    ViewStudentPage* page = com::autorelease(new ViewStudentPage());
    // A null identity becomes an Identity holding 0, so that the page has an object to ask.
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    page->setContext(context);
    return page;
}

void ViewStudentPage::push(qv::Page* page, var::Identity* identity, fabrication::PageContext* context)
{
    // The check comes before create, so a missing page throws without a student page having been
    // made.
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    page->pushPage(create(identity, context));
}

// The page is started by the grid entry and not pushed by a page, which is why there is no page
// argument to check.
void ViewStudentPage::open(fabrication::Entry& grid, var::Identity* identity, fabrication::PageContext* context)
{
    grid.startPage(create(identity, context));
}

// Only stores what to open; the push happens in writeBody, once this page is being shown. The
// student page thus lies beneath the enrolment's. A null enrolment leaves an ordinary student
// page.
ViewStudentPage* ViewStudentPage::createOpeningEnrolment(var::Identity* student, var::Identity* enrolment,
                                                         var::Identity* courseTemplate,
                                                         fabrication::PageContext* enrolmentContext)
{
    // The student page gets no context of its own: enrolmentContext is meant for the enrolment's
    // page. Given to this page, it would also cut the action menu down to its first link.
    ViewStudentPage* page = create(student, nullptr);
    page->pendingEnrolment = enrolment;
    page->pendingCourseTemplate = courseTemplate;
    page->pendingEnrolmentContext = enrolmentContext;
    return page;
}

// The flags have to be set before the body is written, as writeBody reads them there. They leave
// out the two grids and their headings, and the form stays the same.
ViewStudentPage* ViewStudentPage::createWithoutGrids(var::Identity* identity)
{
    ViewStudentPage* page = create(identity, nullptr);
    page->showEnrolments = false;
    page->showPreEnrolments = false;
    return page;
}

void ViewStudentPage::pushWithoutGrids(qv::Page* page, var::Identity* identity)
{
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    page->pushPage(createWithoutGrids(identity));
}

// writeBody normally clears the pending values. A page released before its body was written still
// holds them, so they are let go here, ahead of the base's dealloc.
void ViewStudentPage::dealloc()
{
    pendingEnrolment.clear();
    pendingEnrolmentContext.clear();
    pendingCourseTemplate.clear();
    ViewPersonBasePage::dealloc();
}

// ---- The body -----------------------------------------------------------------------------------------

void ViewStudentPage::writeBody(fabrication::SectWriter& section)
{
    if (pendingEnrolment) {
        // The enrolment view is the Enrolments module's, which builds on this one: found by name.
        const bool withTemplate = pendingCourseTemplate && pendingCourseTemplate->identity() != 0;
        // The page name and the object have to agree. With a template of identity 12 the object is
        // the template and the name ends in createForCourseTemplate; with no template, or one of
        // identity 0, the object is the context and the plain page is made. The casts give both
        // branches the same pointer type.
        PageArguments arguments;
        arguments.number = pendingEnrolment->identity();
        arguments.object = withTemplate ? static_cast<com::Object*>(pendingCourseTemplate.get())
                                        : static_cast<com::Object*>(pendingEnrolmentContext.get());
        com::Retained<qv::Page> enrolment = PageFactories::makePage(
            withTemplate ? "ViewEnrolmentPage.createForCourseTemplate" : "ViewEnrolmentPage", arguments);
        // The page is made from the pending values, so they are cleared after makePage. They must
        // be clear before the push, or the next writing of this body would push the enrolment
        // again and the student would never show.
        pendingEnrolment.clear();
        pendingEnrolmentContext.clear();
        pendingCourseTemplate.clear();
        pushPage(enrolment);
        // Nothing of the student is written this time; the form and the grids follow when the body
        // is written again.
        return;
    }

    // The query is local and loaded at each writing, so a change made on another page shows as
    // soon as this body is rewritten. The identities needed later are copied to members, since the
    // query ends with this method.
    StudentQuery query;
    query.load(shownIdentity());
    {
        // The inner block ends the form writer before the grids write their headings to the same
        // section.
        fabrication::FormWriter form(section, false);
        form.writeValueWithLabel(query.identifier);
        writeDerivedBy(form, query);

        UsiOf& usi = query.uniqueStudentIdentifier;
        // Kept for writeActionMenu, which has no query of its own.
        usiIdentity = usi.identity();
        form.writeValueWithLabel(usi.usi);
        if (!usi.usi.isNull()) {
            form.writeFieldLabel(com::String("USI Verified"), true);
            // Three outcomes are possible: "Not verified" without a date; the date, " by " and the
            // verifier's name; or the same with "MANUALLY " in front. A null verifiedManually
            // counts as not manual.
            if (usi.verified.isNull()) {
                form.writeText(com::String("Not verified"));
            } else {
                if (isTrue(usi.verifiedManually))
                    form.writeText(com::String("MANUALLY "));
                form.writeValue(usi.verified);
                form.writeText(com::String(" by "));
                form.writeValue(usi.verifiedBy.person.name);
            }
        }

        VsnOf& vsn = query.victorianStudentNumber;
        // A row for the number can exist without a number supplied. The print menu then gets
        // identity 0, and the form shows the choice in place of the number.
        const bool supplied = vsn.is.is(schema::item::VictorianStudentNumberIs_supplied);
        // Set outside the reporting test below, so the identity for printing does not depend on
        // whether the form shows the number.
        vsnIdentity = supplied ? vsn.identity() : 0;
        if (Application::singleton()->reportToBodies().reportTo(avetmiss::AvetmissState(2))) {
            form.writeLabelOf(vsn.vsn);
            // The cast brings both branches to the common base Value, because a conditional
            // expression needs one type for its two results.
            form.writeValue(supplied ? static_cast<fabrication::Value&>(vsn.vsn) : vsn.is);
            if (!vsn.printed.isNull()) {
                form.writeFieldLabel(com::String("{VictorianStudentNumber.vsn} {VictorianStudentNumber.printed}"),
                                     true);
                form.writeValue(vsn.printed);
            }
        }

        // An employer already stored is shown even with the policy off, so that it does not vanish
        // from view. The two blocks below follow their policies alone and hide stored values when
        // these are off.
        if (policy(Policy::currentEmployer) || !query.currentEmployer.isNull())
            form.writeValueWithLabel(query.currentEmployer);
        if (policy(Policy::vetFeeHelp)) {
            form.writeSubheading(com::String("{Title.vetFeeHelp}"));
            form.writeValueWithLabel(query.taxFileNumber.tfn);
            form.writeValueWithLabel(query.chessn.chessn);
            form.writeValueWithLabel(query.citizenship);
        }
        if (policy(Policy::employee)) {
            form.writeSubheading(com::String("{Employee}"));
            form.writeValueWithLabel(query.employee.number);
            form.writeValueWithLabel(query.employee.startDate);
        }
        form.writeSubheading(com::String("{Student.comment}"));
        form.writeValueWithLabel(query.comment);

        // The person's fields are taken once and passed to the three role writers, which compare
        // or show them beside the contact, trainer and user found for the same person.
        const PersonFields person = query.person.fields();
        writeContactRoles(form, person, query.alsoContact, 0);
        writeTrainerRole(form, person, query.alsoTrainer);
        writeUserRole(form, person, query.alsoUser);
        form.closeBlock();
    }

    // One policy governs the "Part of" column of both grids, and it is applied at each writing, so
    // a change of the policy reaches grids that already exist.
    const bool basedOn = policy(Policy::enrolmentBasedOn);
    if (showEnrolments) {
        section.heading(com::String("{Enrolment|s}"));
        enrolmentGrid.setCustomColumnVisible(enrolmentGrid.partOf, basedOn);
        // The grid and its query are members and outlive one writing of the body. The old
        // condition has to go before the student is set, or it would remain beside the new one.
        enrolmentGrid.query.Where::clear();
        enrolmentGrid.query.student.whereEquals(shownIdentity());
        section.writeGridEntry(enrolmentGrid);
    }
    // Pre-enrolments need the policy as well as the flag, while enrolments need the flag alone.
    if (showPreEnrolments && policy(Policy::preEnrolment)) {
        section.heading(com::String("{PreEnrolment|s}"));
        preEnrolmentGrid.setCustomColumnVisible(preEnrolmentGrid.partOf, basedOn);
        preEnrolmentGrid.query.Where::clear();
        preEnrolmentGrid.query.student.whereEquals(shownIdentity());
        section.writeGridEntry(preEnrolmentGrid);
    }
}

// ---- Menus ----------------------------------------------------------------------------------------------

void ViewStudentPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    const auto student = [](fabrication::Right::Access access) {
        return entryRight(schema::item::Entry_student, access);
    };
    // linkAction() refers to the link written just before it, so each link and its bind must stay
    // together and in this order.
    writer.link(student(fabrication::Right::View), com::String("View {StudentAvetmiss}"));
    writer.linkAction().bind(this, &ViewStudentPage::viewAvetmissClicked);
    // A page opened with a context offers the view link and nothing that edits, deletes, prints or
    // merges.
    if (pageContext() != nullptr)
        return;
    writer.link(student(fabrication::Right::Edit), com::String("Edit {Student}"));
    writer.linkAction().bind(this, &ViewStudentPage::editClicked);
    writer.link(student(fabrication::Right::Edit), com::String("Edit {StudentAvetmiss}"));
    writer.linkAction().bind(this, &ViewStudentPage::editAvetmissClicked);
    writer.link(student(fabrication::Right::Delete), com::String("Delete {Student}"));
    writer.linkAction().bind(this, &ViewStudentPage::deleteClicked);
    // The letters follow the right to view refresher letters, as the home page's link does.
    writer.link(eventRight(schema::item::EventType_refresherLetter, fabrication::Right::View),
                com::String("{RefresherLetter|s}"));
    writer.linkAction().bind(this, &ViewStudentPage::refreshersClicked);
    writeArchivedToggle(writer, schema::item::Entry_student);
    writePrintMenu(writer, "Student", shownIdentity());
    // Both identities come from the last writeBody. A menu written before the body would carry
    // those of an earlier writing.
    writePrintMenu(writer, "UniqueStudentIdentifier", usiIdentity);
    writePrintMenu(writer, "VictorianStudentNumber", vsnIdentity);
    writeMergeStudentLink(writer);
}

void ViewStudentPage::writeDetailsMenu(fabrication::MenuWriter& writer)
{
    ViewPersonBasePage::writeDetailsMenu(writer);
    // The base's entries are written either way; the installation setting decides about the export
    // link alone.
    if (!Installation::moodleExport())
        return;
    writer.link(entryRight(schema::item::Entry_student, fabrication::Right::View), com::String("Export to Moodle"));
    writer.linkAction().bind(this, &ViewStudentPage::moodleClicked);
}

void ViewStudentPage::viewAvetmissClicked(qv::Link*)
{
    // The cast gives null when there is no context or it is of another class, and the AVETMISS
    // page is then opened without one.
    ViewStudentAvetmissPage::open(this, var::Identity::create(shownIdentity()),
                                  dynamic_cast<fabrication::PageContext*>(pageContext()));
}

void ViewStudentPage::editClicked(qv::Link*) { EditStudentPage::open(this, var::Identity::create(shownIdentity())); }

void ViewStudentPage::editAvetmissClicked(qv::Link*)
{
    // The student goes second and the first identity is 0. Both arguments have the same type, so
    // swapping them would compile.
    EditStudentAvetmissPage::open(this, var::Identity::create(0), var::Identity::create(shownIdentity()));
}

void ViewStudentPage::deleteClicked(qv::Link*)
{
    DeleteStudentPage::openThenBack(this, var::Identity::create(shownIdentity()));
}

void ViewStudentPage::refreshersClicked(qv::Link*)
{
    // The letters' page is looked up by name, with the student's identity as its only argument.
    PageArguments arguments;
    arguments.number = shownIdentity();
    pushPage(PageFactories::makePage("RefresherLetterHomePage", arguments));
}

void ViewStudentPage::moodleClicked(qv::Link*)
{
    // exportToMoodle needs a path to fill in; the link has no further use for it, while another
    // caller can learn from it where the export went.
    file::Path written;
    exportToMoodle(written);
}

void ViewStudentPage::exportToMoodle(file::Path& written)
{
    MoodleExport::exportStudent(shownIdentity(), personName, written);
}

// The page as a whole asks for the right to view students. The links to edit and delete ask for
// their own rights on the same entry.
fabrication::Right ViewStudentPage::pageRight()
{
    return entryRight(schema::item::Entry_student, fabrication::Right::View);
}
