// The student editor: the person's own details through the shared person editor, and the
// student's identifier, unique student identifier (USI), employer, tax file number, CHESSN and
// citizenship, employee details and comment.
//
// Beside the names and the date of birth the page shows whether they match the USI register, and
// the "USI Verification" row offers to verify a typed USI, to search the register for the
// student's USI or to create one. Each request runs through the USI service's pages, opened by
// name through PageFactories ("USIVerifingPage" as a process of its steps, "USILocatePage",
// "USICreatePage"); their answers come back in the request object when those pages complete.
// The last search's answer and the last verification live only while the page does; what is
// stored is the verified time with its companions, set by a valid, fully matched answer (with the
// values the request carried) and cleared, time only, by any change of the names, the date of
// birth or the USI.
//
// "Save and Print {UniqueStudentIdentifier}" saves, then runs a user report that asks for a
// UniqueStudentIdentifier through "ExecuteReportPage" with a ReportContext of the student's USI
// row; a student without a USI is saved and the page finishes without printing.
//
// The page owns its record and entries; it retains the requests it waits for or shows. GUI thread
// only: the requests run on the service pages' threads and come back through their completions.
#pragma once

#include "Application/OutsideServices.h"
#include "People/EditPersonBasePage.h"
#include "entries/ClassificationEntry.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/StudentAlter.h"

namespace qv {
class Link;
}

class EditStudentPage : public EditPersonBasePage {
public:
    fabrication::LinkRule saveRule() override;
    // A new page, autoreleased, for the student of the identity object; one without a value adds
    // a student, and the object holds the new student's identity after the save.
    static EditStudentPage* create(var::Identity* identity);
    // Pushed on the page as a child process.
    static void open(qv::Page* page, var::Identity* identity);
    // Started from a grid entry, or from another entry, as a new one-page process.
    static void openFromGrid(fabrication::Entry& grid, var::Identity* identity);
    static void openFromEntry(fabrication::Entry& entry, var::Identity* identity);

    void dealloc() override;
    void afterLoad() override;
    // Each extension row is kept while its value holds something.
    void afterStore() override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    bool allowsNull(fabrication::Entry* entry) override;
    void useExisting(ExistingPerson* answer) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    // The date of birth only of a student aged 8 to 100 today.
    bool accepts(fabrication::Entry* entry) override;

    // The actions of the USI links.
    void verify(qv::Link* link = nullptr);
    void locate(qv::Link* link = nullptr);
    void createUsi(qv::Link* link = nullptr);
    void useFoundGivenNames(qv::Link* link = nullptr);
    // The answers of the service pages.
    void verifyAnswered(qv::Page* page, com::Object* answer, bool& accepted);
    void locateAnswered(qv::Page* page, com::Object* answer, bool& accepted);
    void createAnswered(qv::Page* page, com::Object* answer, bool& accepted);
    // Saves, then prints with the report version.
    void printChosen(int version, com::Object* object);

    USILocate* located() const { return _located; }
    USIVerify* verification() const { return _verification; }

    StudentAlter row;
    EditPersonBase persons;
    fabrication::IdentifierEntry identifierEntry;
    fabrication::StringEntry usiEntry;
    EmployerEntry employerEntry;
    fabrication::StringEntry tfnEntry;
    fabrication::StringEntry chessnEntry;
    fabrication::ClassificationEntry citizenshipEntry;
    fabrication::StringEntry employeeNumberEntry;
    fabrication::DateEntry employeeStartEntry;
    fabrication::MemoEntry commentEntry;
    fabrication::Marker usiVerificationMarker{com::String("USI Verification")};
    fabrication::Marker usiSearchMarker{com::String("USI Search")};

protected:
    explicit EditStudentPage(var::Identity* identity);

private:
    void writeSurnameMarker(fabrication::Marker* marker, fabrication::MarkerWriter& writer);
    void writeGivenNameMarker(fabrication::Marker* marker, fabrication::MarkerWriter& writer);
    void writeDobMarker(fabrication::Marker* marker, fabrication::MarkerWriter& writer);
    void writeMatch(fabrication::MarkerWriter& writer, bool matched);
    void writeVerification(fabrication::Marker* marker, fabrication::MarkerWriter& writer);
    void writeSearch(fabrication::Marker* marker, fabrication::MarkerWriter& writer);
    void writeSummary(fabrication::MarkerWriter& writer);
    void writeActions(fabrication::MarkerWriter& writer);
    // The found given names as a link to use them, else a link that searches for the USI.
    void writeTryLink(fabrication::MarkerWriter& writer);
    void rewritePersonMarkers();
    void saveAndPrint(qv::Link* link);
    void printed(qv::Page* page, com::Object* answer, bool& accepted);
    // The checks and store of a search or creation; false when a check refused.
    bool readyToRequest();
    void fillContact(USIContact& contact);
    // The USI field's text as the user would type it; false, with the check's message shown, when
    // it is not a valid USI.
    bool takeUsi(const com::String& usi);
    void startVerification(USIVerify* request);

    com::Retained<USILocate> _located;
    com::Retained<USIVerify> _verification;
    bool _usiWasEmpty = true;
};
