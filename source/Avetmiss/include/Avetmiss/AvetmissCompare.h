// The comparison of two AVETMISS collections: the earlier files read back (the base) and the data
// just exported (the with collection). Each file's records are paired by their key fields, the
// first unmatched base record in list order with equal keys taking each with record in turn; the
// results are the records' marks (changed and base link on the with records, deleted on the base
// records) and each file's counts on the with collection.
//
// Each with record's match is found in one look-up of an index of the base file by key, not by a
// walk of the base list, so that a college's hundreds of thousands of training activities compare
// in seconds; the pairing is the same as the walk's.
//
// Runs on the comparing thread; nothing else may touch either collection meanwhile. Both
// collections must outlive compare, which they are not retained for.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "core/comObject.h"

class AvetmissCompare : public com::DisableCopying {
public:
    AvetmissCompare(AvetmissCollection* base, AvetmissCollection* with);

    // Compares the twelve files in file order. A set stop request is looked at between files and
    // between records; a stopped comparison leaves every count of the with collection at 0 and
    // answers false.
    bool compare(const std::atomic<bool>* stopRequest = nullptr);

    // Whether one field of a pair differs as compare counts it: a field it does not compare (a key
    // field, or a number outside the file's fields) never does.
    static bool fieldDiffers(const AvetmissOrganisation* base, const AvetmissOrganisation* with, int field);
    static bool fieldDiffers(const AvetmissLocation* base, const AvetmissLocation* with, int field);
    static bool fieldDiffers(const AvetmissCourse* base, const AvetmissCourse* with, int field);
    static bool fieldDiffers(const AvetmissModule* base, const AvetmissModule* with, int field);
    static bool fieldDiffers(const AvetmissStudent* base, const AvetmissStudent* with, int field);
    static bool fieldDiffers(const AvetmissPostal* base, const AvetmissPostal* with, int field);
    static bool fieldDiffers(const AvetmissDisability* base, const AvetmissDisability* with, int field);
    static bool fieldDiffers(const AvetmissPriorEducation* base, const AvetmissPriorEducation* with, int field);
    static bool fieldDiffers(const AvetmissActivity* base, const AvetmissActivity* with, int field);
    static bool fieldDiffers(const AvetmissQualification* base, const AvetmissQualification* with, int field);
    static bool fieldDiffers(const AvetmissRAPTStudent* base, const AvetmissRAPTStudent* with, int field);
    static bool fieldDiffers(const AvetmissRAPTEnrolment* base, const AvetmissRAPTEnrolment* with, int field);

    // The change counts of one pair of records whose keys are equal, kept apart from the with
    // collection while the fields are compared.
    class Tally;

private:
    bool compareOrganisations();
    bool compareLocations();
    bool compareCourses();
    bool compareModules();
    bool compareStudents();
    bool comparePostals();
    bool compareDisabilities();
    bool comparePriorEducations();
    bool compareActivities();
    bool compareQualifications();
    bool compareRAPTStudents();
    bool compareRAPTEnrolments();

    // One file's pairing: the key of a record written as one text (equal texts, equal keys), and
    // the fields outside the key compared for a pair whose keys are equal.
    template <class Kind>
    bool compareFile(void (*key)(const Kind*, std::string&), void (*match)(const Kind*, const Kind*, Tally&));

    bool stopped() const { return _stopRequest && _stopRequest->load(std::memory_order_relaxed); }

    AvetmissCollection* _base;
    AvetmissCollection* _with;
    const std::atomic<bool>* _stopRequest = nullptr;
};
