// The comma-separated files the loan scheme's eCAF system is given, in the "VET Student Loans"
// export folder: the eCAF enrolment file of one enrolment ("eCAF Enrolment for GIVEN SURNAME
// (IDENTIFIER).csv", a header of 31 names and one row) and the eCAF progression file of the
// enrolments with an eCAF id, in training or suspended, that began four months ago or earlier
// ("eCAF Progression for YYYY-MM-DD.csv"). Text is written as the database gives it (Windows-1252),
// each line ended by CR LF.
//
// These files hold names, birth dates, addresses and identifiers, and go to a government system:
// every file is made for its owner alone (0600), whole or not at all, replacing an earlier one of
// its name; each part of the enrolment file's name is cleaned as file names are
// (FrameworkApplication::safeFileName), so a name never leads out of the folder; and a value that
// holds a comma or a double quote is written between double quotes with its quotes doubled (RFC
// 4180), a line break in a value as a blank, so no value shifts a column or adds a row. A value
// without those characters is written exactly as it stands.
//
// The writers read on the command they are given and touch no page: the enrolment file is written
// by the thread of "ExportEcafEnrolmentPage" (registered by name; the enrolment's identity as the
// number), the progression file on the GUI thread from the student loan menu.
#pragma once

#include <cstdint>
#include <string>

#include "Shared/ThreadStepPage.h"
#include "core/comString.h"
#include "io/filePath.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPage.h"
#include "values/comClock.h"

namespace odbc {
class Command;
}

namespace ecaf {

// The value as a field of the files.
com::String field(const com::String& value);
// The "VET Student Loans" export folder, made when missing.
std::string exportFolder();
// The enrolment's file in the folder, read on the command; answers its path. e::RecordNotFound for
// an enrolment that is gone, before any file is made.
std::string writeEnrolmentFile(odbc::Command* command, std::int32_t enrolment, const com::String& providerName,
                               const std::string& folder);
// The progression file of the day in the folder, read on the command; answers its path.
std::string writeProgressionFile(odbc::Command* command, const com::Clock& today, const std::string& folder);

}  // namespace ecaf

// The enrolment's file, on the application's query command, under the signed-in organisation.
void writeEcafEnrolmentFile(std::int32_t enrolment);
// Today's progression file; the path is set to it.
void writeEcafProgressionFile(file::Path& path);
// Today's progression file, then opened with its default program.
void exportEcafProgression();

// Writes the enrolment's eCAF file on its thread and completes; a failure shows on the error page.
class ExportEcafEnrolmentThread : public qv::Thread {
public:
    static ExportEcafEnrolmentThread* create(qv::Page* page, com::Progress* progress, std::int32_t enrolment);
    std::int32_t run(com::Progress* progress) override;

private:
    ExportEcafEnrolmentThread(qv::Page* page, std::int32_t enrolment, const com::String& providerName);

    std::int32_t _enrolment;
    // Read on the GUI thread when the thread is made.
    com::String _providerName;
};

class ExportEcafEnrolmentPage : public ThreadStepPage {
public:
    static constexpr const char* FactoryName = "ExportEcafEnrolmentPage";

    static ExportEcafEnrolmentPage* create(std::int32_t enrolment);

protected:
    qv::Thread* newThread(com::Progress* progress) override;

private:
    explicit ExportEcafEnrolmentPage(std::int32_t enrolment);

    std::int32_t _enrolment;
};
