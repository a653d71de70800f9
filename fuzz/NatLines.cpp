// libFuzzer target: any bytes as the lines of the ten NAT files (the two RAPT files under system
// 12, the RAPT system), read by the collection's line readers under a release and system the input
// chooses. Reading never throws and adds exactly one record a line; every problem names a place
// inside its line; a record written back reads back to the values it held and to the same line.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/AvetmissLayout.h"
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
    case 9: return collection->readQualificationLine(line, number);
    case 10: return collection->readRAPTStudentLine(line, number);
    default: return collection->readRAPTEnrolmentLine(line, number);
    }
}

// The values a record holds in the fields of its layout, one a line, bytes as they are.
class HeldValues {
public:
    std::string out;

    void text(int title, const com::String& value, int) { add(title, value); }
    void number(int title, int32_t value, bool isNull, int) { add(title, isNull ? "null" : std::to_string(value)); }
    void state(int title, const com::State& value) { add(title, std::to_string(value.value())); }
    void birthDate(int title, const com::Clock& value) { date(title, value); }
    void date(int title, const com::Clock& value) { add(title, std::to_string(value.value())); }
    void strategy(int title, const com::String& value) { add(title, value); }
    void glued(int title, const com::String& value) { add(title, value); }
    template <class Kind>
    void key(int title, const Kind& record, int)
    {
        add(title, record.identifier());
    }
    template <class Parent, class Self>
    void link(int title, const Self& record, int)
    {
        const Parent* parent = record.template parentOf<Parent>();
        if (parent)
            add(title, parent->identifier());
        else
            add(title, std::string("no link"));
    }
    template <class Parent, class Self>
    void optionalLink(int title, const Self& record, int width)
    {
        link<Parent>(title, record, width);
    }

private:
    void add(int title, const com::String& value) { add(title, std::string(value.text(), size_t(value.length()))); }
    void add(int title, const std::string& value) { out += std::to_string(title) + "=[" + value + "]\n"; }
};

// Calls `work` with a null pointer of the file's record kind.
template <class Work>
std::string byKind(int file, Work work)
{
    switch (file) {
    case 0: return work(static_cast<AvetmissOrganisation*>(nullptr));
    case 1: return work(static_cast<AvetmissLocation*>(nullptr));
    case 2: return work(static_cast<AvetmissCourse*>(nullptr));
    case 3: return work(static_cast<AvetmissModule*>(nullptr));
    case 4: return work(static_cast<AvetmissStudent*>(nullptr));
    case 5: return work(static_cast<AvetmissPostal*>(nullptr));
    case 6: return work(static_cast<AvetmissDisability*>(nullptr));
    case 7: return work(static_cast<AvetmissPriorEducation*>(nullptr));
    case 8: return work(static_cast<AvetmissActivity*>(nullptr));
    case 9: return work(static_cast<AvetmissQualification*>(nullptr));
    case 10: return work(static_cast<AvetmissRAPTStudent*>(nullptr));
    default: return work(static_cast<AvetmissRAPTEnrolment*>(nullptr));
    }
}

// The record's line, or the empty text when it holds a byte the writers refuse.
std::string writtenLine(int file, const AvetmissRecord* record, const AvetmissCollection* collection)
{
    return byKind(file, [&](auto* kind) {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        com::String line("");
        try {
            static_cast<const Kind*>(record)->writeLine(collection->release, collection->system, line);
        } catch (const e::Failure&) {
            return std::string();
        }
        return std::string(line.text(), size_t(line.length()));
    });
}

std::string heldValues(int file, AvetmissRecord* record, const AvetmissCollection* collection)
{
    return byKind(file, [&](auto* kind) {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        AvetmissLineFormat format;
        format.release = collection->release;
        format.system = collection->system;
        HeldValues values;
        static_cast<Kind*>(record)->visitFields(format, values);
        return values.out;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 8192)
        return 0;
    const avetmiss::AvetmissRelease release(1 + data[0] % 3);
    const int systemCode = 1 + (data[0] / 3) % 14;
    const avetmiss::AvetmissSystem system(systemCode);
    const fuzz::Outcome outcome = fuzz::attempt([&] {
        AvetmissCollection* collection = AvetmissCollection::create(release, system);
        std::string texts;
        // Lines end at LF; each line's first byte chooses its file.
        size_t at = 1;
        for (int number = 1; at < size; ++number) {
            const uint8_t* end = static_cast<const uint8_t*>(std::memchr(data + at, '\n', size - at));
            const size_t stop = end ? size_t(end - data) : size;
            if (stop > at) {
                // The RAPT system's files are the two RAPT files only.
                const int file = systemCode == 12 ? 10 + data[at] % 2 : data[at] % 10;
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
                    // A RAPT problem's column is its field's number.
                    const int last = problem.tabSeparated ? AvetmissCollection::fieldCount(file) : line.length() + 1;
                    if (problem.field != AvetmissReadProblem::NoField && (problem.column < 1 || problem.column > last))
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
                    // A writer that cut or dropped a value would write a line that reads back to
                    // another value than the record held.
                    const std::string values = heldValues(file, record, collection);
                    const std::string valuesAgain = heldValues(file, reread, again);
                    if (values != valuesAgain)
                        fuzz::fault("a written line read back to other values", values + "\n" + valuesAgain);
                    // A number below zero is written as the record holds it and read back with its
                    // warning, which says so of the file: the export refuses it before a writer meets it.
                    for (const AvetmissReadProblem& problem : again->readProblems()) {
                        if (problem.reason == AvetmissReadReason::BelowZero && problem.isWarning())
                            continue;
                        if (problem.reason != AvetmissReadReason::Line)
                            fuzz::fault("a written line read back with a problem", problem.text().cString());
                        break;
                    }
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
