// The HEPCAT records of commonwealth assistance notices: for each notice one VDU record (the
// student's personal details, 409 characters), one VEN record (the enrolment's details, 228) and
// one VLL record (load and liability, 170) for each of the notice's units of study that is not a
// credit transfer. The units are those of the invoice notice the notice follows.
//
// An export makes a writer, calls deleteFiles (the earlier VDU, VEN and VLL files of the provider
// go), write once a notice, and finish, which moves the new set into the "VET Student Loans"
// folder whole. A notice of another reporting period goes to the files of that period. Every
// notice is checked before its records are begun; any failure, or a writer destroyed before
// finish, leaves the folder's earlier files exactly as they were. A field a notice's record
// cannot hold (a key longer than its field, a Victorian funding type whose national code is
// neither 11 nor 20) is an error of the submission, and finish refuses a submission holding one,
// naming every error; a name or an address cut to its field is a warning (problems()).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "StudentLoans/HEPCAT.h"

namespace odbc {
class Command;
class Transaction;
}  // namespace odbc

class HEPCAT_CAN : public HEPCAT {
public:
    HEPCAT_CAN();
    // Into a given folder under a given provider code (tests, the benchmark).
    HEPCAT_CAN(const std::string& folder, const com::String& providerCode);
    ~HEPCAT_CAN() override;

    void deleteFiles();
    // The rows of the notices to come (each its enrolment's identity and its event's), read in a
    // few selects rather than three for each notice: write takes a notice's rows from here, and
    // reads those it finds none of itself, failing as it would. Replaces what was read ahead.
    void readAhead(const std::vector<std::pair<std::int32_t, std::int32_t>>& notices);
    // The records of one notice: the enrolment's identity and the notice's event identity.
    void write(std::int32_t enrolment, std::int32_t event);
    // Closes the files and moves the submission in.
    void finish();

    // The problems of the records written so far: the errors finish refuses, and the warnings of
    // the texts written cut.
    const std::vector<Problem>& problems() const { return _submission.problems(); }
    const File& vdu() const { return _vdu; }
    const File& ven() const { return _ven; }
    const File& vll() const { return _vll; }

private:
    // The notices' rows are read in one transaction that writes nothing, each select prepared once
    // for the export and run again for every notice (PostgreSQL plans a select of many joins for
    // longer than it runs it); one snapshot of the data for the whole export, too.
    odbc::Transaction& reading();

    struct Ahead;

    // Held by the writer alone, so that its connection is free again as soon as the writer goes.
    com::Retained<odbc::Command> _command;
    std::unique_ptr<odbc::Transaction> _reading;
    std::unique_ptr<Ahead> _ahead;
    Submission _submission;
    File _vdu;
    File _ven;
    File _vll;
};
