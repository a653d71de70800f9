// Fuzz target: any bytes as a catalogue holding the training register. Binding must succeed or
// refuse the file with a com::Exception; a bound register must then stand every walk and look-up
// the program makes: every search cursor to its end, a find of every identifier it listed, each
// record's supersedes rows, and the package list. Under the sanitizers nothing may read outside the
// file, and no e::Assertion of the register may come from the file's content.
// Seeds: fuzz/corpus/TrainingRegister/ (the register of the entries' tests, made with cat::Writer).
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "entries/Tga.h"
#include "platform/KnownFolders.h"
#include "reference/catSchema.h"

namespace {

template <class Record, class Cursor>
void walkAndFind(Cursor&& cursor, int& seen)
{
    com::String identifier;
    com::String name;
    auto* record = Record::create();
    // A damaged file may chain a cycle round a loop; the walk ends with the catalogue's failure.
    for (int steps = 0; steps < 1000 && cursor.next(identifier, name); ++steps) {
        ++seen;
        record->find(identifier);
    }
}

template <class Record>
void walkSupersedes(int& seen)
{
    com::String identifier;
    com::String name;
    typename Record::Iterate all(com::String(), com::String(), com::String(), 0, 0);
    for (int steps = 0; steps < 200 && all.next(identifier, name); ++steps) {
        typename Record::Supersedes supersedes;
        com::String superseded;
        for (int rows = 0; rows < 50 && supersedes.next(superseded); ++rows)
            ++seen;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = platform::privateTemporaryFolder() + "/fuzz-register.cff";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // The catalogue reader refuses a damaged file with failures and with assertions of its own (a
    // record, text or atom outside the file); an assertion of the register itself is a fault.
    try {
        com::AutoreleaseScope scope;
        fabrication::undefineTrainingRegister();
        com::Retained<cat::Schema> schema = cat::Schema::create(com::String(path.c_str()));
        fabrication::defineTrainingRegister(schema);
        const com::String none;
        int seen = 0;
        walkAndFind<fabrication::TgaQualification>(fabrication::TgaQualification::Iterate(none, none, none, 1, 1),
                                                   seen);
        walkAndFind<fabrication::TgaSkillSet>(fabrication::TgaSkillSet::Iterate(none, none, none, 0, 0), seen);
        walkAndFind<fabrication::TgaUnit>(fabrication::TgaUnit::Iterate(none, none, none, 1, 0), seen);
        walkAndFind<fabrication::TgaAccreditedCourse>(fabrication::TgaAccreditedCourse::Iterate(none, none, 0), seen);
        walkAndFind<fabrication::TgaAccreditedModule>(fabrication::TgaAccreditedModule::Iterate(none, none, 1), seen);
        auto* organisation = fabrication::TgaTrainingOrganisation::create();
        for (const char* identifier : {"0001", "0002", "0003"})
            seen += organisation->find(com::String(identifier)) ? static_cast<int>(organisation->aliases->size()) : 0;
        walkSupersedes<fabrication::TgaQualification>(seen);
        walkSupersedes<fabrication::TgaUnit>(seen);
        fabrication::TgaTrainingPackage::Iterate packages(1);
        fabrication::TgaTrainingPackage package;
        for (int steps = 0; steps < 1000 && packages.next(package); ++steps) {
            ++seen;
            fabrication::TgaTrainingPackage::find(package.code);
        }
        (void)seen;
    } catch (const e::Assertion& assertion) {
        if (std::string(assertion.file() ? assertion.file() : "").find("Fabrication/") != std::string::npos)
            fuzz::fault("outside input raised an assertion of the register", assertion.traceText().cString());
    } catch (const com::Exception&) {
        // Refused.
    }
    fabrication::undefineTrainingRegister();
    return 0;
}
