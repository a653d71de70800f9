// Installation settings: what one installation of the program switches on for its customer, as
// values under the application's key in the local-machine key store (set by whoever installs the
// program; never by an organisation's identifier written in code). Each is off, or empty, unless
// configured.
#pragma once

#include "core/comString.h"

class Installation {
public:
    // The caption overrides, each a 32-bit value that switches it on when not 0.
    enum CaptionOverride { VerificationOfCompetency, Units, Stores, PartialCompletion, MarketManagers, OverrideCount };
    static const char* valueName(CaptionOverride override);
    static bool captionOverride(CaptionOverride override);
    // Whether the organisation's identifier is one of those that always offer student loans: the
    // string value "Student Loan Organisations", identifiers separated by commas or blanks.
    static bool isStudentLoanOrganisation(const com::String& identifier);
    // Whether the enrolment editor offers the program entry to the organisation: the string
    // value "Program Organisations", identifiers separated as above.
    static bool isProgramOrganisation(const com::String& identifier);
    // Whether the console offers the spreadsheet import of the Ostrand installation: the 32-bit
    // value "Import RTO Ostrand", on when not 0.
    static bool ostrandImport();
    // The home page's customer links, each a 32-bit value, on when not 0: "Recommencement
    // Searches" (the searches of enrolments that recommenced or superseded), "EduPoint Export"
    // and "Customer E-learning Import" (shown only to the login the home page names).
    static bool recommencementSearches();
    static bool eduPointExport();
    static bool customerElearningImport();
    // Whether the student view offers "Export to Moodle": the 32-bit value "Moodle Export", on
    // when not 0.
    static bool moodleExport();
    // Whether the Western Australian export reckons a unit's tuition fee from its hours when no
    // fee event names it: the 32-bit value "Tuition Fee From Hours", on when not 0.
    static bool tuitionFeeFromHours();
    // Whether the tuition fee summary puts two courses of one student, day and rate on a line,
    // without the address, funding and concession columns: the 32-bit value "Tuition Fee Summary
    // Compact", on when not 0.
    static bool tuitionFeeSummaryCompact();
    // Whether the national and state export's setup offers "Force Release?", which exports any
    // year in Release 7.0: the 32-bit value "Offer Force Release", on when not 0.
    static bool offerForceRelease();
    // Whether the module enrolment search offers its SLIMS workbook: the 32-bit value "SLIMS
    // Export", on when not 0.
    static bool slimsExport();
    // Whether the monthly trainer report heads each trainer's pages with the learner engagement
    // notice: the 32-bit value "Learner Engagement Notice", on when not 0.
    static bool learnerEngagementNotice();
    // The maker's contact address for AVETMISS matters that the exports write into the training
    // organisation record: the string value "AVETMISS Vendor Email", empty when not set.
    static com::String avetmissVendorEmail();
    // The data source whose imported enrolments take their completion from the module results:
    // the string value "Completion From Modules Data Source", empty when not set.
    static com::String completionFromModulesDataSource();
    // The web address of the online system that takes the competency completion files in, which
    // the export's page and report name: the string value "Competency Completion Online System",
    // empty when not set.
    static com::String competencyCompletionOnlineSystem();
    // The key the older product scrambled its site code with: the string value "Site Code Key"
    // (nine letters) and the string value "Site Code Bytes" (three numbers separated by blanks);
    // each empty when not set.
    static com::String siteCodeKey();
    static com::String siteCodeBytes();
};
