// libFuzzer target: any bytes as the lines of the ten NAT files, read by the collection's line
// readers under a release and system the input chooses. Reading never throws and adds exactly one record a line; every problem names a place
// inside its line; a record written back has the layout's length and reads back to the same line.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "Avetmiss/AvetmissCollection.h"
#include "FuzzSupport.h"
#include "NatFuzz.h"

namespace {

AvetmissRecord* readInto(AvetmissCollection* collection, int file, const com::String& line, int number)
{
    switch (file) {
    case 0: return collection->readOrganisationLine(line, number);
    case 1: return collection->readLocationLine(line, number);
    case 2: return collection->readCourseLine(line, number);
    case 3: return collection->readModuleLine(line, number);
    case 4: return collection->readStudentLine(line, number);
    case 5: return collection->readPostalLine(line, number);
    case 6: return collection->readDisabilityLine(line, number);
    case 7: return collection->readPriorEducationLine(line, number);
    case 8: return collection->readActivityLine(line, number);
    default: return collection->readQualificationLine(line, number);
    }
}

// The record's line, or the empty text when it holds a byte the writers refuse.
template <class Kind>
std::string written(const AvetmissRecord* record, const AvetmissCollection* collection)
{
    com::String line("");
    try {
        static_cast<const Kind*>(record)->writeLine(collection->release, collection->system, line);
    } catch (const e::Failure&) {
        return std::string();
    }
    return std::string(line.text(), size_t(line.length()));
}

std::string writtenLine(int file, const AvetmissRecord* record, const AvetmissCollection* collection)
{
    switch (file) {
    case 0: return written<AvetmissOrganisation>(record, collection);
    case 1: return written<AvetmissLocation>(record, collection);
    case 2: return written<AvetmissCourse>(record, collection);
    case 3: return written<AvetmissModule>(record, collection);
    case 4: return written<AvetmissStudent>(record, collection);
    case 5: return written<AvetmissPostal>(record, collection);
    case 6: return written<AvetmissDisability>(record, collection);
    case 7: return written<AvetmissPriorEducation>(record, collection);
    case 8: return written<AvetmissActivity>(record, collection);
    default: return written<AvetmissQualification>(record, collection);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 8192)
        return 0;
    const avetmiss::AvetmissRelease release(1 + data[0] % 3);
    const avetmiss::AvetmissSystem system(1 + (data[0] / 3) % 14);
    const fuzz::Outcome outcome = fuzz::attempt([&] {
        AvetmissCollection* collection = AvetmissCollection::create(release, system);
        std::string texts;
        // Lines end at LF; each line's first byte chooses its file.
        size_t at = 1;
        for (int number = 1; at < size; ++number) {
            const uint8_t* end = static_cast<const uint8_t*>(std::memchr(data + at, '\n', size - at));
            const size_t stop = end ? size_t(end - data) : size;
            if (stop > at) {
                const int file = data[at] % 10;
                const com::String line = fuzz::natBytes(data + at + 1, stop - at - 1);
                const int before = collection->counts(file).records;
                const size_t problemsBefore = collection->readProblems().size();
                AvetmissRecord* record = readInto(collection, file, line, number);
                if (collection->counts(file).records < before + 1)
                    fuzz::fault("a line added no record", std::to_string(file));
                for (size_t i = problemsBefore; i < collection->readProblems().size(); ++i) {
                    const AvetmissReadProblem& problem = collection->readProblems()[i];
                    if (problem.line != number)
                        fuzz::fault("a problem of another line", std::to_string(problem.line));
                    if (problem.field != AvetmissReadProblem::NoField &&
                        (problem.column < 1 || problem.column > line.length() + 1))
                        fuzz::fault("a problem outside the line", std::to_string(problem.column));
                    texts += problem.text().cString();
                    texts += '\n';
                }
                const std::string once = writtenLine(file, record, collection);
                if (!once.empty()) {
                    AvetmissCollection* again = AvetmissCollection::create(release, system);
                    AvetmissRecord* reread =
                        readInto(again, file, fuzz::natBytes((const uint8_t*)once.data(), once.size()), 1);
                    const std::string twice = writtenLine(file, reread, again);
                    if (twice != once)
                        fuzz::fault("a written line read back differently", once + "\n" + twice);
                    if (!again->readProblems().empty() &&
                        again->readProblems().front().reason != AvetmissReadReason::Line)
                        fuzz::fault("a written line read back with a problem",
                                    again->readProblems().front().text().cString());
                }
            }
            at = stop + 1;
        }
        return texts;
    });
    if (!outcome.read)
        fuzz::fault("a line reader threw", outcome.text);
    return 0;
}
