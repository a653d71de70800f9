// The events that stand for a document issued to the student (EditEventReferenced.h): a
// certificate, an academic transcript, a statement of attainment, of attendance or of
// participation (each numbered while the organisation's policy numbers its kind), and a statement
// of results. Each lists the units it covers and is refused without one.
//
// Numbering: with the kind's policy on, the event keeps its document row and the number is
// required (the automatic numbering gives it when the organisation set one up); with it off, a
// new document has no number ("Not numbered") and no document row, and an event that has a
// number keeps it until the number is emptied. A number typed that another document of the kind
// holds fails the save as a duplicate.
//
// A certificate is issued once per enrolment, and a final statement of attainment once unless the
// policy allows several; both ask the student identifier check first. GUI thread only.
#pragma once

#include "Application/Policy.h"
#include "Events/EditEventReferenced.h"
#include "Events/ViewEventDelegate.h"
#include "entries/ChoiceEntries.h"
#include "entries/TextEntries.h"

namespace fabrication {
class IdentifierValue;
class RecordExtend_;
}  // namespace fabrication

// What the numbered kinds share: the policy, the document row and its number.
class EditEventDelegate_numbered : public EditEventDelegate_referenced {
public:
    // The units a new document lists: every unit of the enrolment, or those with a successful
    // mark.
    enum class Units { All, Successful };

    EditEventDelegate_numbered(EditEventPage& page, Item* type, Policy::Switch numbering,
                               fabrication::RecordExtend_& part, fabrication::IdentifierValue& number, Units units);

    bool numbered() const { return Policy::global().get(_numbering); }
    // Numbering off and no number: the form shows "Not numbered".
    bool notNumbered() const;

    void afterLoad() override;
    void afterStore() override;
    bool entryAllowsNull(fabrication::Entry* entry) override;
    void fillNewFromEnrolment() override;
    bool canSave() override { return requireModules(); }
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    fabrication::IdentifierEntry numberEntry;

protected:
    // The number entry, or its label and "Not numbered".
    void writeNumber(fabrication::FormWriter& form);
    fabrication::RecordExtend_& part() const { return _part; }

private:
    Policy::Switch _numbering;
    fabrication::RecordExtend_& _part;
    fabrication::IdentifierValue& _number;
    Units _units;
};

class EditEventDelegate_certificate : public EditEventDelegate_numbered {
public:
    EditEventDelegate_certificate(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);

    bool canSaveNew() override { return !alreadyIssued && issueAllowed(); }
    // One certificate per enrolment, then the issue check.
    bool checkForm(fabrication::FormWriter& form) override;

    bool alreadyIssued = false;
    bool issuedChecked = false;
};

class EditEventDelegate_academicTranscript : public EditEventDelegate_numbered {
public:
    EditEventDelegate_academicTranscript(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);
};

class EditEventDelegate_statementOfAttainment : public EditEventDelegate_numbered {
public:
    EditEventDelegate_statementOfAttainment(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);

    bool canSaveNew() override { return !alreadyIssued && issueAllowed(); }
    // One final statement per enrolment unless the policy allows more, then the issue check.
    bool checkForm(fabrication::FormWriter& form) override;
    // The numbering, then interim on an enrolment still open and final on a closed one, unless a
    // value is stored.
    void afterLoad() override;
    bool entryAllowsNull(fabrication::Entry* entry) override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    bool alreadyIssued = false;
    bool issuedChecked = false;
    fabrication::BooleanEntry interimEntry;
};

class EditEventDelegate_statementOfAttendance : public EditEventDelegate_numbered {
public:
    EditEventDelegate_statementOfAttendance(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);
};

class EditEventDelegate_statementOfParticipation : public EditEventDelegate_numbered {
public:
    EditEventDelegate_statementOfParticipation(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);
};

class EditEventDelegate_statementOfResults : public EditEventDelegate_referenced {
public:
    using EditEventDelegate_referenced::EditEventDelegate_referenced;
    static void create(EditEventPage& page, Item* type);

    void fillNewFromEnrolment() override;
    bool canSave() override { return requireModules(); }
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

// The views: the number with its label, whether the document was sent (sending offered while the
// kind's not-sent-since date is set), then the units.
class ViewEventDelegate_certificate : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

class ViewEventDelegate_academicTranscript : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

// "Interim" or "Final", then the number.
class ViewEventDelegate_statementOfAttainment : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

class ViewEventDelegate_statementOfAttendance : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

class ViewEventDelegate_statementOfParticipation : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

// Header, footer and the units.
class ViewEventDelegate_statementOfResults : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};
