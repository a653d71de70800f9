// The first step of a national or state export: the form where the user chooses the report-to
// body, the year and period and how strictly the export checks, over a record of the memory form
// table AvetmissSetup that is never saved. The page starts from the export detail it is made for,
// overlays the choices remembered under "AvetmissExportSetupPage" (year, report-to, period and
// "Force Release?" are never among them), and on "Continue Export" checks the form, copies every
// choice into the detail, stores the remembered ones again and moves the process on to the export
// page. A check that fails stops there with its own message, before the detail or the settings
// change.
//
// The rows follow the chosen report-to's state: the national body gets one include choice per
// other body of the organisation, Queensland the student contribution fee block, Victoria the
// enrolment date, tuition fee rate and default-code blocks; the values of rows not shown are
// copied all the same. A year before today's offers no period: the export is the end of that year.
// The markers beside the period and the extension show the dates the export uses.
//
// Ownership: the page retains the detail and its includes (one per report-to body of the
// application's list, national export only); the form record, the entries and markers are its
// members. "Today" is taken when the page is made. GUI thread only.
#pragma once

#include "AvetmissExport/AvetmissExport.h"
#include "core/comObject.h"
#include "entries/ChoiceEntries.h"
#include "entries/ClassificationEntry.h"
#include "entries/EntryPage.h"
#include "entries/Marker.h"
#include "entries/NumberEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/AvetmissSetupAlter.h"
#include "records/ChoiceValues.h"
#include "values/comCalendar.h"

namespace fabrication {
class FormWriter;
}

class AvetmissExportSetupPage : public fabrication::EntryPage {
public:
    // One report-to body's include choice of a national export: a value of the form's include
    // field and the entry that edits it. It starts as `nothing`.
    class Include : public com::Object {
    public:
        // Autoreleased; its entry is the page's last.
        static Include* create(AvetmissExportSetupPage& page);

        fabrication::ChoiceValue value;
        fabrication::ChoiceEntry entry;

    private:
        explicit Include(AvetmissExportSetupPage& page);
    };

    // Autoreleased; the detail is required (assertion "detail").
    static AvetmissExportSetupPage* create(AvetmissExportDetail* detail);
    void dealloc() override;

    void defaultAction() override;
    void afterLoad() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    // The report-to may stay empty only on the national export, which shows it without a choice.
    bool allowsNull(fabrication::Entry* entry) override;

    // "Continue Export".
    void continueExport(qv::Link* link = nullptr);

    AvetmissExportDetail* detail() const { return _detail; }
    // The unmarked modules row and the register check row, as every setup page writes them.
    static void writeUnmarkedAndRegister(fabrication::FormWriter& rows, fabrication::NumberEntry& unmarkedDays,
                                         fabrication::BooleanEntry& kadastraError);
    // The include of the body at the index of the application's list; none outside it or on a
    // state export.
    Include* include(int index) const;
    bool offersForceRelease() const { return _offerForceRelease; }
    const com::Calendar& today() const { return _today; }

    AvetmissSetupAlter form;
    ReportToEntry reportToEntry;
    fabrication::NumberEntry yearEntry;
    fabrication::BooleanEntry forceReleaseEntry;
    fabrication::ChoiceEntry asOfEntry;
    fabrication::NumberEntry extendProposedByMonthsEntry;
    fabrication::NumberEntry unmarkedDaysEntry;
    fabrication::BooleanEntry kadastraErrorEntry;
    fabrication::BooleanEntry studentContributionFeeErrorEntry;
    fabrication::NumberEntry studentContributionFeeDelayDaysEntry;
    fabrication::BooleanEntry invoiceMultipleErrorEntry;
    fabrication::BooleanEntry enrolmentDateOrPaymentEntry;
    fabrication::BooleanEntry tuitionFeeRateErrorEntry;
    fabrication::NumberEntry tuitionFeeRateDelayDaysEntry;
    fabrication::BooleanEntry industryOfEmploymentErrorEntry;
    fabrication::ClassificationEntry industryOfEmploymentDefaultEntry;
    fabrication::BooleanEntry occupationErrorEntry;
    fabrication::ClassificationEntry occupationDefaultEntry;
    fabrication::BooleanEntry recognitionErrorEntry;
    fabrication::ClassificationEntry recognitionDefaultEntry;
    // Kept and exported without a row of its own: its value comes from the settings or the detail.
    fabrication::NumberEntry usiDaysEntry;
    fabrication::Marker periodEndMarker;
    fabrication::Marker exportAsMarker;

private:
    explicit AvetmissExportSetupPage(AvetmissExportDetail* detail);

    // The state of the chosen report-to body (none without one).
    avetmiss::AvetmissState chosenState() const;
    // The year the rows and markers follow: the form's while it holds one, else the detail's.
    std::int32_t shownYear() const;
    // The period the export uses: the end of the year for a year before today's.
    const framework::ModelOfChoiceItem* effectivePeriod() const;
    void writePeriodEnd(fabrication::Marker* marker, fabrication::MarkerWriter& writer);
    void writeExportAs(fabrication::Marker* marker, fabrication::MarkerWriter& writer);
    void writeVictoria(fabrication::FormWriter& rows);
    // A default code is offered only while its error choice exports with a default.
    static void followError(fabrication::BooleanEntry& error, fabrication::ClassificationEntry& code);
    // The unmarked days count only for a run before the end of the year that extends nothing.
    void followPeriod();

    com::Retained<AvetmissExportDetail> _detail;
    com::Retained<Include> _includes[AvetmissExportDetail::IncludeCount];
    com::Calendar _today;
    bool _offerForceRelease = false;
};
