// The look-ups of delivery locations, courses and modules: each row read once a run, its record
// added and checked once, the report-as settings followed with a guard against loops.
#include "Avetmiss/AvetmissStreetParts.h"
#include "AvetmissExport/AvetmissExportThread.h"
#include "AvetmissExportText.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "recordclasses/alter/CourseAlter.h"
#include "recordclasses/alter/DeliveryLocationAlter.h"
#include "recordclasses/alter/ModuleAlter.h"
#include "records/ClassificationValue.h"
#include "records/NamesValue.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SuburbValue.h"

namespace avetmissexportlookups {

using namespace avetmissexport;

// Hours the record can hold; a value outside has had its range error and stays empty.
bool fitsHours(const fabrication::NumberValue& hours)
{
    // The null test comes first, so a value is read only where there is one. Both ends count: 0
    // and 9999 fit, 10000 does not. This limit is wider than the ranges the look-ups check (0 to
    // 3000 for a course, 0 to 1500 for a module), so a course of 4000 hours is outside its check
    // and still has its hours written.
    return !hours.isNull() && hours.storage().value() >= 0 && hours.storage().value() <= 9999;
}

}  // namespace avetmissexportlookups

using namespace avetmissexportlookups;

// Decides the case of names only. The look-ups of locations, courses and modules put identifiers
// in upper case whatever the system, so a system added here changes names and nothing else in
// those records.
bool AvetmissExportThread::isUpperCaseSystem() const
{
    switch (_detail->system.identity()) {
    case 2:
    case 4:
    case 6:
    case 7:
    case 8:
    case 9: return true;
    default: return false;
    }
}

// The names of locations, courses and modules all pass through here, so one system's export does
// not mix the two styles. For the other systems the text goes out in the case it was typed.
com::String AvetmissExportThread::reportedName(const com::String& text) const
{
    return isUpperCaseSystem() ? upperCase(text) : text;
}

// ---- Delivery locations -----------------------------------------------------------------------

AvetmissLocation* AvetmissExportThread::lookupLocation(int32_t identity)
{
    auto found = _locations.find(identity);
    if (found != _locations.end())
        return found->second;
    try {
        com::AutoreleaseScope scope;
        DeliveryLocationAlter row;
        row.loadUsing(_command, identity);
        const framework::ModelOfChoiceItem* type = CHOICE(AvetmissErrorType, deliveryLocation);
        // The record joins the collection before any check runs, and the checks below go on to the
        // next value. A location with a blank name is therefore still exported and still linked to
        // its activities.
        AvetmissLocation* record = addRecord<AvetmissLocation>(type, identity);
        if (_organisation)
            record->setOrganisation(_organisation);
        record->setIdentifier(upperCase(reportedText(row.identifier)));
        record->nameText = reportedName(reportedText(row.name));
        record->postcode = reportedText(row.address.postcode);
        record->state = row.address.state.get();
        record->suburb = reportedText(row.address.suburb);
        record->countryIdentifier = row.address.country.code();
        record->statisticalLocalArea = com::String("");

        requireText(type, identity, AvetmissTarget{1, 1}, row.identifier);
        requireText(type, identity, AvetmissTarget{1, 2}, row.name);
        requireAddress(type, identity, AvetmissTarget{1, 11}, AvetmissTarget{1, 5}, row.address);
        // Only Victoria, and not in Release 6, takes the address in separate parts. The other
        // exports leave these four fields as the new record has them.
        if (_detail->system.identity() == Victoria && _detail->release.identity() != ReleaseSix) {
            AvetmissStreetParts parts;
            if (AvetmissStreetParts::cut(reportedText(row.address.street1), reportedText(row.address.street2), false,
                                         false, parts)) {
                record->building = parts.building;
                record->flat = parts.flat;
                record->streetNumber = parts.number;
                record->streetName = parts.name;
            } else {
                // An address that cannot be cut is an error on the location, not a stop: the
                // street parts stay unset, and the record is still filed and returned.
                addError(type, identity, AvetmissTarget{1, 11}, "Invalid address");
            }
        }
        // Filed last, after the fields and checks, so an exception on the way leaves no entry for
        // this identity in the map.
        _locations[identity] = record;
        return record;
    } catch (com::Exception& failure) {
        // Adds which location was being read, then rethrows the same exception, so the callers
        // further out can add their own context to it.
        failure.beginContext();
        failure.add("Unable to export Location");
        failure.add(" - Identity: %d", int(identity));
        throw;
    }
}

// ---- Courses ----------------------------------------------------------------------------------

AvetmissExportThread::Course* AvetmissExportThread::blankCourse(int32_t identity)
{
    // One blank course serves every course that is reported as nothing or has a faulty Based On.
    // Its record is made for the first such identity and later identities share it. Filing each
    // identity in the map means its row is not read again and its Based On error is told once. The
    // _isBlank flag is what collectModuleEnrolments tests to choose commencing code 8.
    if (!_blankCourse) {
        _blankCourse.adopt(new Course());
        _blankCourse->_avetmissCourse = addRecord<AvetmissCourse>(CHOICE(AvetmissErrorType, course), identity);
        _blankCourse->_isBlank = true;
    }
    _courses[identity] = _blankCourse;
    return _blankCourse;
}

// Ends in one of three ways: the result of the course this one is based on, the shared blank
// course, or a record of its own. It never returns null, so a caller can use the result directly.
// Callers outside the recursion leave the chain out; it is for the nested calls.
AvetmissExportThread::Course* AvetmissExportThread::lookupCourse(int32_t identity, const Chain* chain)
{
    auto found = _courses.find(identity);
    if (found != _courses.end())
        return found->second;
    try {
        com::AutoreleaseScope scope;
        CourseAlter row;
        row.loadUsing(_command, identity);
        const framework::ModelOfChoiceItem* type = CHOICE(AvetmissErrorType, course);
        const bool noCompletion = row.reportAs.is(CHOICE(CourseReportAs, basedOnNoCompletion));
        if (row.reportAs.is(CHOICE(CourseReportAs, basedOn)) || noCompletion) {
            if (row.basedOn.isNull()) {
                addError(type, identity, AvetmissTarget{2, 0}, "Based On field is blank");
                return blankCourse(identity);
            }
            // A course is filed only once its own call is done, so the map cannot stop a loop; the
            // chain does. With 5 based on 7 and 7 on 5, the calls run 5, 7, 5. The third finds 5
            // in the chain, gives the error and files 5 as blank, and 7 and then 5 take that same
            // blank result.
            if (chainContains(chain, identity)) {
                addError(type, identity, AvetmissTarget{2, 0},
                         "Based On field is cyclic (refers to self directly or indirectly)");
                return blankCourse(identity);
            }
            // The link lives on this call's stack and points to the caller's link. That holds
            // because the nested call uses it only while this call waits.
            const Chain link{identity, chain};
            com::Retained<Course> result = lookupCourse(row.basedOn.identity(), &link);
            // A course based on another without completion needs a lower completion kind than the
            // one it shares. The result belongs to the other course as well, so a second Course is
            // made round the same record; changing the kind in place would take the completion
            // from the other course too. Kind 0 gives no Victorian completion in
            // addVictorianCompletion, while kind 1 still gives one.
            if (noCompletion && result->_completionKind != 0) {
                com::Retained<Course> withheld;
                withheld.adopt(new Course());
                withheld->_avetmissCourse = result->_avetmissCourse;
                withheld->_isVet = result->_isVet;
                withheld->_completionKind =
                    _detail->system.identity() == Victoria && _detail->release.identity() != ReleaseSix ? 1 : 0;
                result = withheld;
            }
            _courses[identity] = result;
            return result;
        }
        if (!row.reportAs.is(CHOICE(CourseReportAs, self)))
            return blankCourse(identity);

        checkCourseWithRegister(row);
        AvetmissCourse* record = addRecord<AvetmissCourse>(type, identity);
        record->setIdentifier(upperCase(reportedText(row.identifier)));
        record->nameText = reportedName(reportedText(row.name));
        if (fitsHours(row.nominalHours))
            record->setNominalHours(row.nominalHours.storage().value());
        record->recognitionIdentifier = row.recognition.code();
        record->levelOfEducation = row.levelOfEducation.code();
        record->fieldOfEducation = row.fieldOfEducation.code();
        const bool isVet = row.isVet.storage().isTrue();
        if (isVet) {
            record->vetFlag.setText("Y");
            record->anzsco = row.anzsco.code();
        } else {
            record->vetFlag.setText("N");
            record->anzsco.setText("NONVET");
        }
        // The identifier as stored, without the upper case given to the record's own identifier
        // above.
        if (_detail->system.identity() == WesternAustralia)
            record->waCode = reportedText(row.identifier);

        requireText(type, identity, AvetmissTarget{2, 0}, row.identifier);
        requireMaxLength(type, identity, AvetmissTarget{2, 0}, row.identifier, 10);
        requireText(type, identity, AvetmissTarget{2, 1}, row.name);
        requireRange(type, identity, AvetmissTarget{2, 2}, row.nominalHours, 0, 3000);
        requireText(type, identity, AvetmissTarget{2, 3}, row.recognition);
        requireValidCode(type, identity, AvetmissTarget{2, 3}, row.recognition);
        // Recognition 13 or 16 lifts the demand for a level, a field of education and an ANZSCO
        // code. It does not lift the check of a code that is given: in the loop below only
        // requireText depends on this flag.
        const bool levelsOptional =
            record->recognitionIdentifier.equalsText("13") || record->recognitionIdentifier.equalsText("16");
        // Holds a reference into row, not a copy, so the array must not outlive row. The number is
        // the field half of the error's target, paired with record type 2.
        struct Coded {
            const fabrication::ClassificationValue& value;
            int field;
        };
        const Coded coded[] = {{row.levelOfEducation, 4}, {row.fieldOfEducation, 5}, {row.anzsco, 6}};
        for (const Coded& each : coded) {
            if (!levelsOptional)
                requireText(type, identity, AvetmissTarget{2, each.field}, each.value);
            requireValidCode(type, identity, AvetmissTarget{2, each.field}, each.value);
        }

        com::Retained<Course> made;
        made.adopt(new Course());
        made->_avetmissCourse = record;
        made->_isVet = isVet;
        const com::String& level = record->levelOfEducation;
        // Sets the kind that decides on a Victorian completion. Level 912 or 999 gives 0, so none,
        // in Release 6 and 2 in later releases; 991 or 992 gives 2 in every release; any other
        // level gives 3.
        if (level.equalsText("912") || level.equalsText("999"))
            made->_completionKind = _detail->release.identity() == ReleaseSix ? 0 : 2;
        else if (level.equalsText("991") || level.equalsText("992"))
            made->_completionKind = 2;
        else
            made->_completionKind = 3;
        _courses[identity] = made;
        return made;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to export Course");
        failure.add(" - Identity: %d", int(identity));
        throw;
    }
}

// ---- Modules ----------------------------------------------------------------------------------

AvetmissModule* AvetmissExportThread::errorModule(int32_t identity)
{
    if (!_errorModule) {
        _errorModule = addRecord<AvetmissModule>(CHOICE(AvetmissErrorType, module), identity);
        _errorModule->subjectFlag.setText("M");
        _errorModule->setIdentifier(com::String("ERRORMODULE"));
        _errorModule->nameText.setText("ERROR MODULE");
        _errorModule->fieldOfEducation.setText("129999");
        _errorModule->vetFlag.setText("N");
        _errorModule->setNominalHours(1);
    }
    _modules[identity] = _errorModule;
    return _errorModule;
}

// Gives the record of one of two fixed modules that have no row of their own. It looks first in
// the member kept for that kind, then in the collection by identifier, and adds a record only when
// both are empty.
AvetmissModule* AvetmissExportThread::pseudoModule(int kind)
{
    const char* identifier = nullptr;
    const char* name = nullptr;
    // Points to the field that keeps the module of the chosen kind, so the code below serves both
    // kinds.
    com::Retained<AvetmissModule>* member = nullptr;
    if (kind == 1) {
        identifier = "SRTO1";
        name = "Prepare for training";
        member = &_prepareModule;
    } else if (kind == 2) {
        identifier = "SRTO2";
        name = "Apprentice/Trainee completion";
        member = &_completionModule;
    } else {
        throw e::Assertion("kind==1 || kind==2", __FILE__, __LINE__);
    }
    if (*member)
        return *member;
    try {
        AvetmissModule* found = nullptr;
        // A module already in the collection under the same identifier is used as it stands, with
        // its own name and hours, so no second record with that identifier is added here.
        if (!_collection->findModule(com::String(identifier), found)) {
            found = addRecord<AvetmissModule>(CHOICE(AvetmissErrorType, trainingOrganisation), 0);
            found->subjectFlag.setText("M");
            found->setIdentifier(com::String(identifier));
            found->nameText.setText(name);
            found->fieldOfEducation.setText("129999");
            found->vetFlag.setText("N");
            found->setNominalHours(0);
        }
        *member = found;
        return found;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to export Module");
        failure.add(" - %s: %s", identifier, name);
        throw;
    }
}

// Takes a row that lookupModule has already loaded, and runs inside its try block, so an exception
// from here gets the module's identity added there. It also files the record in _modules, which
// the caller leaves to it.
AvetmissModule* AvetmissExportThread::reportModuleAsSelf(ModuleAlter& row)
{
    const framework::ModelOfChoiceItem* type = CHOICE(AvetmissErrorType, module);
    const int32_t identity = row.identity();
    checkModuleWithRegister(row);
    AvetmissModule* record = addRecord<AvetmissModule>(type, identity);
    requireValidCode(type, identity, AvetmissTarget{3, 0}, row.type);
    record->subjectFlag = row.type.code();
    requireText(type, identity, AvetmissTarget{3, 1}, row.identifier);
    record->setIdentifier(upperCase(reportedText(row.identifier)));
    requireText(type, identity, AvetmissTarget{3, 2}, row.name);
    record->nameText = reportedName(reportedText(row.name));
    requireValidCode(type, identity, AvetmissTarget{3, 3}, row.fieldOfEducation);
    record->fieldOfEducation = row.fieldOfEducation.code();
    record->vetFlag.setText(row.isVet.storage().isTrue() ? "Y" : "N");

    // The hours of the export's own report-to body where the module varies by body.
    const fabrication::NumberValue* hours = &row.nominalHours;
    // The first variation for the body wins. Its hours replace the module's even when they are
    // null; the module's own hours stand only where no variation matches. With 40 hours on the
    // module and 30 on the variation for this body, 30 is checked and written.
    fabrication::RecordChildren_::Children::Iterate walk(&row.variations);
    while (fabrication::RecordChild_* child = walk.next()) {
        auto* variation = static_cast<ModuleAlter::Variation*>(child);
        if (variation->reportTo.identity() == _detail->reportTo) {
            hours = &variation->nominalHours;
            break;
        }
    }
    requireRange(type, identity, AvetmissTarget{3, 5}, *hours, 0, 1500);
    if (fitsHours(*hours))
        record->setNominalHours(hours->storage().value());
    if (_detail->system.identity() == WesternAustralia)
        record->waCode = reportedText(row.identifier);
    _modules[identity] = record;
    return record;
}

// Null is a proper answer here: the module is not to be reported, and the caller must leave out
// whatever would link to it. Otherwise the result is the module's own record, that of the module
// it is based on, or the shared error module.
AvetmissModule* AvetmissExportThread::lookupModule(int32_t identity, const Chain* chain)
{
    auto found = _modules.find(identity);
    if (found != _modules.end())
        return found->second;
    // Modules not reported are remembered apart from _modules, so a null answer is also given
    // without reading the row again.
    if (_unreportedModules.count(identity) != 0)
        return nullptr;
    try {
        com::AutoreleaseScope scope;
        ModuleAlter row;
        row.loadUsing(_command, identity);
        if (row.reportAs.is(CHOICE(ModuleReportAs, self)))
            return reportModuleAsSelf(row);
        if (!row.reportAs.is(CHOICE(ModuleReportAs, basedOn))) {
            _unreportedModules.insert(identity);
            return nullptr;
        }
        const framework::ModelOfChoiceItem* type = CHOICE(AvetmissErrorType, module);
        if (row.basedOn.isNull()) {
            addError(type, identity, AvetmissTarget{3, 1}, "Based On field is blank");
            return errorModule(identity);
        }
        // The same guard as for courses. A module 9 based on itself passes the first time, with an
        // empty chain; the nested call finds 9 in the chain, gives the error and files the error
        // module for it.
        if (chainContains(chain, identity)) {
            addError(type, identity, AvetmissTarget{3, 1},
                     "Based On field is cyclic (refers to self directly or indirectly)");
            return errorModule(identity);
        }
        const Chain link{identity, chain};
        AvetmissModule* result = lookupModule(row.basedOn.identity(), &link);
        // Not being reported passes down the chain. If 4 is based on 6 and 6 is reported neither
        // as itself nor as based on another, 6 and then 4 go into the unreported set and both give
        // null.
        if (result != nullptr)
            _modules[identity] = result;
        else
            _unreportedModules.insert(identity);
        return result;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to export Module");
        failure.add(" - Identity: %d", int(identity));
        throw;
    }
}
