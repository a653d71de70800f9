#include "Enrolments/EditEnrolmentLinkPage.h"

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvLink.h"

// ---- The course and the candidates --------------------------------------------------------------

EditEnrolmentLinkPage::CourseRecord::CourseRecord()
    : Record(schema::table::Course), basedOn(*this, schema::column::Course_basedOn),
      identifier(*this, schema::column::Course_identifier), name(*this, schema::column::Course_name),
      reportAs(*this, schema::column::Course_reportAs)
{}

EditEnrolmentLinkPage::CourseRecord::~CourseRecord() = default;

EditEnrolmentLinkPage::CandidateQuery::CandidateQuery()
    : Query(schema::table::Enrolment), commencementDate(*this, schema::column::Enrolment_commencementDate),
      completionDate(*this, schema::column::Enrolment_completionDate), course(*this, schema::column::Enrolment_course),
      courseBasedOn(course, schema::column::Course_basedOn), courseReportAs(course, schema::column::Course_reportAs),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      defaultFunding(*this, schema::column::Enrolment_defaultFunding),
      defaultFundingType(defaultFunding, schema::column::Funding_type),
      defaultFundingTypeName(defaultFundingType, schema::column::FundingType_name),
      recommence(*this, schema::column::Enrolment_recommence), status(*this, schema::column::Enrolment_status),
      student(*this, schema::column::Enrolment_student),
      byEnrolmentDate(*this, com::String("{Enrolment.enrolmentDate}"), com::Atom::intern("enrolmentDate")),
      _dateTerm(byEnrolmentDate, enrolmentDate), _courseTerm(byEnrolmentDate, course.identifier)
{}

EditEnrolmentLinkPage::CandidateQuery::~CandidateQuery() = default;

EditEnrolmentLinkPage::CandidateGrid::CandidateGrid(EditEnrolmentLinkPage& page, const char* title, int kind)
    : SimpleGridEntry(page, com::String(title), query, fabrication::GridLinkRights::allLinks, 1, 0), _page(page),
      _kind(kind)
{
    addCustomColumn(date);
    addColumn(query.completionDate);
    addColumn(query.status);
    addCustomColumn(partOf);
    addColumn(query.course);
    addCustomColumn(funding);
    // Each row written tells the page there is something to choose.
    setRowNotifications(true);
}

void EditEnrolmentLinkPage::CandidateGrid::selectRecord(var::Identity* identity)
{
    if (identity == nullptr || identity->identity() == 0)
        throw e::Assertion("identity", __FILE__, __LINE__);
    _page.choose(identity->identity(), _kind);
}

void EditEnrolmentLinkPage::CandidateGrid::didWriteRow() { _page.noCandidates = false; }

void EditEnrolmentLinkPage::CandidateGrid::writeLinks(fabrication::MenuWriter& writer,
                                                      const fabrication::GridLinkRights&, bool focused,
                                                      int selectionState)
{
    writeDefaultSelectLink(writer, focused, selectionState, false);
    writeSortMenu(writer);
}

void EditEnrolmentLinkPage::CandidateGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    if (&key == &date)
        writer.writeValueTitle(query.commencementDate);
    else if (&key == &partOf)
        writer.writeText(com::String("Part of"));
    else
        writer.writeText(com::String("{Funding}"));
}

void EditEnrolmentLinkPage::CandidateGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    if (&key == &date)
        writer.writeValue(query.commencementDate.isNull() ? query.enrolmentDate : query.commencementDate);
    else if (&key == &partOf)
        writer.writeValue(query.courseBasedOn.identifier);
    else
        writer.writeValue(query.defaultFundingTypeName);
}

// ---- The page -----------------------------------------------------------------------------------

EditEnrolmentLinkPage::EditEnrolmentLinkPage(Enrolment::Link* link, std::int32_t studentIdentity, std::int32_t editing,
                                             bool automaticMode)
    : EntryPage(com::String("Recommencing or Superseding?")), automatic(automaticMode), editedEnrolment(editing),
      recommenceGrid(*this, "{Enrolment.recommence}", Enrolment::Link::Recommencing), answer(link),
      student(studentIdentity), supersededGrid(*this, "{Enrolment.supersede}", Enrolment::Link::Superseding)
{}

EditEnrolmentLinkPage* EditEnrolmentLinkPage::create(Enrolment::Link* answer, std::int32_t student, std::int32_t course,
                                                     std::int32_t enrolment, bool automatic)
{
    if (answer == nullptr)
        throw e::Assertion("answer", __FILE__, __LINE__);
    EditEnrolmentLinkPage* page = com::autorelease(new EditEnrolmentLinkPage(answer, student, enrolment, automatic));
    page->course.load(course);
    return page;
}

void EditEnrolmentLinkPage::dealloc()
{
    answer.clear();
    EntryPage::dealloc();
}

std::int32_t EditEnrolmentLinkPage::relatedCourse() const
{
    if (course.reportAs.isOneOf(schema::item::CourseReportAs_basedOn, schema::item::CourseReportAs_basedOnNoCompletion))
        return course.basedOn.isNull() ? 0 : course.basedOn.identity();
    return course.identity();
}

void EditEnrolmentLinkPage::applyConditions()
{
    const std::int32_t related = relatedCourse();
    const bool reportsAsBase =
        course.reportAs.isOneOf(schema::item::CourseReportAs_basedOn, schema::item::CourseReportAs_basedOnNoCompletion);
    auto common = [this](CandidateQuery& query) {
        query.Where::clear();
        query.student.whereEquals(student);
        query.recommence.whereNull();
        if (editedEnrolment != 0)
            query.addIdentityNotEquals(editedEnrolment);
    };

    CandidateQuery& recommence = recommenceGrid.query;
    common(recommence);
    recommence.Where::open(false);
    recommence.Where::open(true);
    recommence.courseReportAs.whereEquals(schema::item::CourseReportAs_self);
    recommence.course.whereEquals(related);
    recommence.Where::close();
    recommence.Where::open(true);
    recommence.courseReportAs.whereIn2(schema::item::CourseReportAs_self,
                                       schema::item::CourseReportAs_basedOnNoCompletion);
    recommence.courseBasedOn.whereEquals(related);
    recommence.Where::close();
    recommence.Where::close();

    CandidateQuery& superseded = supersededGrid.query;
    common(superseded);
    if (!reportsAsBase) {
        superseded.status.whereEquals(schema::item::EnrolmentStatus_cancelled);
        return;
    }
    superseded.Where::open(false);
    superseded.Where::open(true);
    superseded.courseReportAs.whereEquals(schema::item::CourseReportAs_self);
    superseded.course.whereExistsFieldEquals(schema::column::CourseSupersede_supersedes,
                                             schema::column::CourseSupersede_course, related);
    superseded.Where::close();
    superseded.Where::open(true);
    superseded.courseReportAs.whereIn2(schema::item::CourseReportAs_self,
                                       schema::item::CourseReportAs_basedOnNoCompletion);
    superseded.courseBasedOn.whereExistsFieldEquals(schema::column::CourseSupersede_supersedes,
                                                    schema::column::CourseSupersede_course, related);
    superseded.Where::close();
    superseded.Where::close();
}

qv::Document* EditEnrolmentLinkPage::makeDocument(qv::Glyph*& focus)
{
    com::Retained<EditEnrolmentLinkPage> keep = this;
    qv::Document* document = EntryPage::makeDocument(focus);
    // Nothing to choose from: the question is not worth asking when the editor asked by itself.
    if (automatic && noCandidates) {
        choose(0, Enrolment::Link::Neither);
        return nullptr;
    }
    return document;
}

void EditEnrolmentLinkPage::writeBody(fabrication::SectWriter& writer)
{
    applyConditions();
    {
        fabrication::FormWriter form(writer, false);
        form.writeFieldLabel(com::String("{Course}"), true);
        form.writeInlineValue(course.identifier);
        form.writeValue(course.name);
        if (!course.basedOn.isNull()) {
            form.writeFieldLabel(com::String("Part of"), true);
            form.writeInlineValue(course.basedOn.identifier);
            form.writeValue(course.basedOn.name);
        }
    }
    writer.writeText(com::String("The following previous enrolments are possible recommencement or superseding "
                                 "enrolments. Please select as appropriate."));
    writer.endParagraph();
    writer.heading(com::String("Recommencing?"));
    writer.writeGridEntry(recommenceGrid);
    writer.heading(com::String("Superseding?"));
    writer.writeGridEntry(supersededGrid);
    writer.heading(com::String("Neither?"));
    writer.linkLine(fabrication::noRight(), com::String("Not recommencing or superseding"));
    if (qv::Link* link = writer.lastLink())
        link->action().bind(this, &EditEnrolmentLinkPage::neitherClicked);
}

void EditEnrolmentLinkPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    if (automatic)
        return;
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &EditEnrolmentLinkPage::cancelClicked);
}

void EditEnrolmentLinkPage::choose(std::int32_t identity, int kind)
{
    answer->set(identity, kind);
    nextStep();
}
