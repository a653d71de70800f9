// Bulk enrolment: the course, intake, course template and report-to that many enrolments share,
// chosen once; each "Add {Enrolment}" runs the add-enrolment task preset with them, and the page
// comes back unchanged when the task ends. An intake with a template fixes the template, and a
// template with a report-to fixes the report-to, their entries then locked. The page may be left
// only once the user says the bulk work is finished: by its "Finish" link, or by the answer to the
// question (BulkEnrolmentFinishedLightbox) that any other way of leaving raises. The search record
// is never stored. GUI thread only.
#pragma once

#include "entries/EntryLightbox.h"
#include "entries/EntryPage.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/SearchAlter.h"

class AddEnrolmentDetail;

class BulkEnrolmentPage : public fabrication::EntryPage {
public:
    // Autoreleased.
    static BulkEnrolmentPage* create();

    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    bool allowsNull(fabrication::Entry* entry) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    void defaultAction() override { addEnrolment(); }
    void mayRevokeFore(bool& allow, qv::PageToBecomeFore* target) override;

    // The task for the choices, started below the page; nothing while an entry fails its check.
    void addEnrolment();
    // The detail of the choices, as addEnrolment hands it to the task; autoreleased.
    AddEnrolmentDetail* detail();
    void finish();
    bool finished() const { return _finished; }
    void setFinished() { _finished = true; }

    SearchAlter searchRecord;
    CourseEntry courseEntry;
    IntakeEntry intakeEntry;
    CourseTemplateEntry courseTemplateEntry;
    ReportToEntry reportToEntry;

private:
    BulkEnrolmentPage();
    // The template's report-to fixes the report-to; none opens the entry.
    void templateChanged();
    // The intake's template fixes the template; none opens the entry.
    void intakeChanged();
    void addClicked(qv::Link*) { addEnrolment(); }
    void finishClicked(qv::Link*) { finish(); }
    void answered(qv::Lightbox*, com::Object*, bool&) { _finished = true; }

    bool _finished = false;
};

class BulkEnrolmentFinishedLightbox : public fabrication::EntryLightbox {
public:
    // Autoreleased.
    static BulkEnrolmentFinishedLightbox* create();
    void writeBody(fabrication::SectWriter& writer) override;
    // Escape and the window's close are refused, which the controller answers with the bell: only
    // the two answers close it.
    void mayClose(bool& allow) override;

private:
    BulkEnrolmentFinishedLightbox() = default;
    void yesClicked(qv::Link*) { accept(); }
    void noClicked(qv::Link*) { cancel(); }
};

// Registers "BulkEnrolmentPage".
void registerBulkEnrolmentPage();
