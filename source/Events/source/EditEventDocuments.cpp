#include "Events/EditEventDocuments.h"

#include "AttachDelegate.h"
#include "Events/EditEventPage.h"
#include "Events/ViewEventPage.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"
#include "records/IdentifierValue.h"
#include "records/RecordExtend.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"

namespace editeventdocuments {

// The events of an enrolment of one type, with the final flag of a statement of attainment.
class EnrolmentDocuments : public fabrication::Query {
public:
    EnrolmentDocuments()
        : Query(schema::table::Event), enrolment(*this, schema::column::Event_enrolment),
          type(*this, schema::column::Event_type), statement(*this, schema::column::StatementOfAttainment_event),
          isInterim(statement, schema::column::StatementOfAttainment_isInterim)
    {}
    fabrication::ReferValue enrolment;
    fabrication::ChoiceValue type;
    fabrication::ReverseValue statement;
    fabrication::BooleanValue isInterim;
};

std::int32_t enrolmentOf(const EventAlter& record)
{
    return record.enrolment.isNull() ? 0 : record.enrolment.identity();
}

}  // namespace editeventdocuments

// ---- Numbering ----------------------------------------------------------------------------------

EditEventDelegate_numbered::EditEventDelegate_numbered(EditEventPage& page, Item* type, Policy::Switch numbering,
                                                       fabrication::RecordExtend_& part,
                                                       fabrication::IdentifierValue& number, Units units)
    : EditEventDelegate_referenced(page, type), numberEntry(page, number), _numbering(numbering), _part(part),
      _number(number), _units(units)
{}

bool EditEventDelegate_numbered::notNumbered() const
{
    return !numbered() && (_number.isNull() || _number.displayText().isEmpty());
}

void EditEventDelegate_numbered::afterLoad()
{
    if (numbered())
        _part.setPresent(true);
    else if (page().isAdding())
        // A new document of a kind not numbered takes no number, not even the one the automatic
        // numbering would propose.
        numberEntry.setUsed(false, true);
}

void EditEventDelegate_numbered::afterStore()
{
    if (!numbered())
        _part.setPresent(!_number.isNull() && !_number.displayText().isEmpty());
}

bool EditEventDelegate_numbered::entryAllowsNull(fabrication::Entry* entry)
{
    if (entry == &numberEntry)
        return !numbered();
    return EditEventDelegate_referenced::entryAllowsNull(entry);
}

void EditEventDelegate_numbered::fillNewFromEnrolment()
{
    if (_units == Units::All)
        page().fillAllModules();
    else
        page().fillSuccessfulModules();
}

void EditEventDelegate_numbered::writeNumber(fabrication::FormWriter& form)
{
    if (notNumbered()) {
        form.writeLabelOf(_number);
        form.writeText(com::String("Not numbered"));
    } else {
        form.writeEntry(numberEntry);
    }
}

void EditEventDelegate_numbered::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeDate(form);
    writeNumber(form);
    writeSubjectAndComment(form);
    writeModuleGrid(section);
}

// ---- The kinds ----------------------------------------------------------------------------------

EditEventDelegate_certificate::EditEventDelegate_certificate(EditEventPage& page, Item* type)
    : EditEventDelegate_numbered(page, type, Policy::certificateNumbers, page.record.certificate,
                                 page.record.certificate.number, Units::Successful)
{}

void EditEventDelegate_certificate::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_certificate>(page, type);
}

bool EditEventDelegate_certificate::checkForm(fabrication::FormWriter& form)
{
    if (!issuedChecked) {
        editeventdocuments::EnrolmentDocuments certificates;
        certificates.enrolment.whereEquals(editeventdocuments::enrolmentOf(record()));
        certificates.type.whereEquals(CHOICE(EventType, certificate));
        alreadyIssued = certificates.count() > 0;
        issuedChecked = true;
    }
    if (alreadyIssued) {
        form.writeHeading(com::String("{Certificate} already issued!"));
        return false;
    }
    return checkIssue(form, "Certificate");
}

EditEventDelegate_academicTranscript::EditEventDelegate_academicTranscript(EditEventPage& page, Item* type)
    : EditEventDelegate_numbered(page, type, Policy::academicTranscriptNumbers, page.record.transcript,
                                 page.record.transcript.number, Units::All)
{}

void EditEventDelegate_academicTranscript::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_academicTranscript>(page, type);
}

EditEventDelegate_statementOfAttainment::EditEventDelegate_statementOfAttainment(EditEventPage& page, Item* type)
    : EditEventDelegate_numbered(page, type, Policy::statementOfAttainmentNumbers, page.record.statement,
                                 page.record.statement.number, Units::Successful),
      interimEntry(page, page.record.statement.isInterim)
{}

void EditEventDelegate_statementOfAttainment::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_statementOfAttainment>(page, type);
}

bool EditEventDelegate_statementOfAttainment::checkForm(fabrication::FormWriter& form)
{
    if (!Policy::global().get(Policy::statementOfAttainmentMultiple)) {
        if (!issuedChecked) {
            // A statement without its row, or with the flag empty, is a final one; an interim one
            // never blocks another.
            editeventdocuments::EnrolmentDocuments statements;
            statements.enrolment.whereEquals(editeventdocuments::enrolmentOf(record()));
            statements.type.whereEquals(CHOICE(EventType, statementOfAttainment));
            statements.select();
            while (statements.fetch())
                if (!statements.isInterim.storage().isTrue())
                    alreadyIssued = true;
            statements.close();
            issuedChecked = true;
        }
        if (alreadyIssued) {
            form.writeHeading(com::String("{StatementOfAttainment} already issued!"));
            return false;
        }
    }
    return checkIssue(form, "StatementOfAttainment");
}

void EditEventDelegate_statementOfAttainment::afterLoad()
{
    EditEventDelegate_numbered::afterLoad();
    fabrication::BooleanValue& interim = record().statement.isInterim;
    if (!interim.isNull())
        return;
    const bool closed = page().record.status.isOneOf(CHOICE(EnrolmentStatus, completedSuccessfully),
                                                     CHOICE(EnrolmentStatus, completedUnsuccessfully),
                                                     CHOICE(EnrolmentStatus, cancelled));
    interim.storage().set(closed ? 0 : 1);
}

bool EditEventDelegate_statementOfAttainment::entryAllowsNull(fabrication::Entry* entry)
{
    if (entry == &interimEntry)
        return !numbered();
    return EditEventDelegate_numbered::entryAllowsNull(entry);
}

void EditEventDelegate_statementOfAttainment::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeDate(form);
    if (notNumbered()) {
        writeNumber(form);
    } else {
        form.writeEntry(interimEntry);
        form.writeEntry(numberEntry);
    }
    writeSubjectAndComment(form);
    writeModuleGrid(section);
}

EditEventDelegate_statementOfAttendance::EditEventDelegate_statementOfAttendance(EditEventPage& page, Item* type)
    : EditEventDelegate_numbered(page, type, Policy::statementOfAttendanceNumbers, page.record.attendance,
                                 page.record.attendance.number, Units::Successful)
{}

void EditEventDelegate_statementOfAttendance::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_statementOfAttendance>(page, type);
}

EditEventDelegate_statementOfParticipation::EditEventDelegate_statementOfParticipation(EditEventPage& page, Item* type)
    : EditEventDelegate_numbered(page, type, Policy::statementOfParticipationNumbers, page.record.participation,
                                 page.record.participation.number, Units::Successful)
{}

void EditEventDelegate_statementOfParticipation::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_statementOfParticipation>(page, type);
}

void EditEventDelegate_statementOfResults::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_statementOfResults>(page, type);
}

void EditEventDelegate_statementOfResults::fillNewFromEnrolment() { page().fillAllModules(); }

void EditEventDelegate_statementOfResults::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeDate(form);
    writeSubjectAndComment(form);
    writeModuleGrid(section);
}

// ---- The views ----------------------------------------------------------------------------------

namespace editeventdocuments {

// The number with its label after the kind's own rows, the sent state for the policy date, the
// footer and the units.
void writeNumbered(ViewEventDelegate& view, fabrication::SectWriter& section, fabrication::FormWriter& form,
                   fabrication::Value& number, Policy::Date notSentSince)
{
    form.writeValueWithLabel(number);
    view.writeDocumentSentState(form, Policy::global().get(notSentSince));
    view.writeFooter(form);
    view.writeModuleGrid(section);
}

}  // namespace editeventdocuments

void ViewEventDelegate_certificate::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_certificate>(page, type);
}

void ViewEventDelegate_certificate::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeHeader(form);
    editeventdocuments::writeNumbered(*this, section, form, eventQuery().certificateNumber,
                                      Policy::certificateNotSentSince);
}

void ViewEventDelegate_academicTranscript::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_academicTranscript>(page, type);
}

void ViewEventDelegate_academicTranscript::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeHeader(form);
    editeventdocuments::writeNumbered(*this, section, form, eventQuery().academicTranscriptNumber,
                                      Policy::academicTranscriptNotSentSince);
}

void ViewEventDelegate_statementOfAttainment::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_statementOfAttainment>(page, type);
}

void ViewEventDelegate_statementOfAttainment::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeHeader(form);
    form.writeFieldLabel(com::String("Statement"), true);
    form.writeText(com::String(eventQuery().statementOfAttainmentIsInterim.storage().isTrue() ? "Interim" : "Final"));
    editeventdocuments::writeNumbered(*this, section, form, eventQuery().statementOfAttainmentNumber,
                                      Policy::statementOfAttainmentNotSentSince);
}

void ViewEventDelegate_statementOfAttendance::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_statementOfAttendance>(page, type);
}

void ViewEventDelegate_statementOfAttendance::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeHeader(form);
    editeventdocuments::writeNumbered(*this, section, form, eventQuery().statementOfAttendanceNumber,
                                      Policy::statementOfAttendanceNotSentSince);
}

void ViewEventDelegate_statementOfParticipation::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_statementOfParticipation>(page, type);
}

void ViewEventDelegate_statementOfParticipation::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeHeader(form);
    editeventdocuments::writeNumbered(*this, section, form, eventQuery().statementOfParticipationNumber,
                                      Policy::statementOfParticipationNotSentSince);
}

void ViewEventDelegate_statementOfResults::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_statementOfResults>(page, type);
}

void ViewEventDelegate_statementOfResults::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeHeader(form);
    writeFooter(form);
    writeModuleGrid(section);
}
