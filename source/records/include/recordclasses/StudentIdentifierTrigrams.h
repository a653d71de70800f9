// The trigrams of the students' identifiers (fabrication::TrigramsOfStudentIdentifiers): a StudentIdentifierTrigrams
// row for each distinct run of three characters of a student's identifier, which the student
// search looks the identifiers that contain a typed text up by. A student's save writes them
// whenever the identifier is not the one read from its row (StudentAlter::afterSave); a database
// that had none gets every student's at once.
//
// The rows name the student by its identity without a reference: a student that goes leaves its
// trigrams behind, which find nothing, as the search tests each identifier they lead to again. Only
// MariaDB and PostgreSQL keep them, as only there does the search read them.
#pragma once

#include <cstdint>

#include "core/comString.h"

namespace odbc {
class Transaction;
}

struct StudentIdentifierTrigrams {
    // Whether the product keeps the trigrams.
    static bool kept(std::int32_t dbmsKind);
    // The student's trigrams of its identifier, after its earlier ones are deleted unless the row was
    // inserted just now.
    static void store(odbc::Transaction& transaction, std::int32_t student, const com::String& identifier,
                      bool inserted);
    // The insert of every student's trigrams into an empty table, on the products that keep them;
    // empty when the identifier is too short to have any.
    static com::String fillEvery();
};
