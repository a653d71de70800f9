// Benchmark (not a test): a full NAT file set of Release 8.0 for NCVER written and read whole.
//
// The collection: 100,000 clients, each with postal details, a program completed and ten
// training activities; 2,000 subjects, 200 programs and 50 delivery locations of one
// organisation. NAT00120 is then 1,000,000 lines of 158 characters.
//
//   avetmiss_files_bench write FOLDER   makes the collection, writes FOLDER/folder/ and FOLDER/set.zip
//     generate-seconds        making the collection (not a figure of the file set)
//     export-folder-seconds   exportFolder (target: under 2 s)
//     export-folder-added-mb  what the folder export adds to the peak resident memory (target: 64 MB)
//     export-zip-seconds      exportZipFile
//   avetmiss_files_bench read FOLDER    reads FOLDER/folder/ back with its two collect steps
//     import-folder-seconds   createFromFolder (target: under 4 s); the process's peak resident
//                             memory is the import's (target: under 1.5 GB)
// Times are processor seconds of this process.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "AvetmissBenchParents.h"
#include "BenchMemory.h"
#include "io/filePath.h"
#include "platform/System.h"
#include "values/comCalendar.h"

namespace {

using bench::peakMegabytes;

// Takes std::clock readings, so on POSIX systems time spent blocked on the disk is left out. The
// cast to double comes before the division, which keeps the fractions of a second.
double secondsSince(std::clock_t start) { return double(std::clock() - start) / CLOCKS_PER_SEC; }

// Builds the parents first and keeps their pointers in vectors, so that the client loop can link
// to them by index. Values are constants or come from the loop indices, with no random source, so
// that figures from different runs measure the same set.
AvetmissCollection* generate()
{
    constexpr int Clients = 100000;
    // The read mode in main passes these same two values to createFromFolder; change them in both
    // places or the files are read under another layout than they were written in.
    AvetmissCollection* collection =
        AvetmissCollection::create(avetmiss::AvetmissRelease(3), avetmiss::AvetmissSystem(9));
    collection->chooseOrganisationFile();
    collection->chooseCourseFile();
    AvetmissOrganisation* organisation = collection->addOrganisation();
    organisation->setIdentifier(com::String("90001"));
    organisation->nameText = com::String("Benchmark Training College");
    organisation->typeIdentifier = com::String("91");
    organisation->state.setValueUnchecked(2);
    std::vector<AvetmissLocation*> locations;
    // The counts 50, 200 and 2000 of these three loops come back as plain moduli in the client
    // loop. Lowering one here without its modulus would index past the end of the vector.
    for (int i = 0; i < 50; ++i) {
        AvetmissLocation* location = collection->addLocation();
        location->setIdentifier(com::String::formatted("L%04d", i));
        location->nameText = com::String::formatted("Campus %d", i);
        location->postcode = com::String("3053");
        location->suburb = com::String("Carlton");
        location->setOrganisation(organisation);
        locations.push_back(location);
    }
    std::vector<AvetmissCourse*> courses;
    for (int i = 0; i < 200; ++i) {
        AvetmissCourse* course = collection->addCourse();
        course->setIdentifier(com::String::formatted("BSB%05d", i));
        course->nameText = com::String::formatted("Certificate IV in Business %d", i);
        course->setNominalHours(600 + i);
        course->recognitionIdentifier = com::String("11");
        course->vetFlag = com::String("Y");
        courses.push_back(course);
    }
    std::vector<AvetmissModule*> modules;
    for (int i = 0; i < 2000; ++i) {
        AvetmissModule* module = collection->addModule();
        module->setIdentifier(com::String::formatted("BSBWHS%04d", i));
        module->nameText = com::String::formatted("Implement and monitor policies %d", i);
        module->fieldOfEducation = com::String("061301");
        module->vetFlag = com::String("Y");
        // Hours run from 20 to 99 and then repeat: subject 85 gets 20 + 5 = 25.
        module->setNominalHours(20 + i % 80);
        modules.push_back(module);
    }
    // Built once ahead of the loops, since the inner loop uses them a million times.
    const com::String outcomes[] = {com::String("20"), com::String("30"), com::String("40"), com::String("70")};
    const com::String delivery("YNN"), funding("11"), commencing("3"), reason("01"), vet("N");
    for (int i = 0; i < Clients; ++i) {
        AvetmissStudent* student = collection->addStudent();
        student->setIdentifier(com::String::formatted("S%08d", i));
        student->nameText = com::String::formatted("Surname%d, Given", i);
        student->highestSchoolLevel = com::String("12");
        student->gender = com::String(i % 2 ? "F" : "M");
        // The day stops at 28, so that it exists in every month. Client 59 gets day 4, month 12,
        // year 1979.
        student->dateOfBirth = avetmissBenchDate(1 + i % 28, 1 + i % 12, 1960 + i % 40);
        student->postcode = com::String("3053");
        student->suburb = com::String("Carlton");
        student->streetName = com::String("High Street");
        student->uniqueStudentIdentifier = com::String::formatted("USI%07d", i);
        student->state.setValueUnchecked(2);
        AvetmissPostal* postal = collection->addPostal();
        postal->setStudent(student);
        postal->givenNames = com::String("Given");
        postal->surname = com::String::formatted("Surname%d", i);
        postal->streetNumber = com::String::formatted("%d", 1 + i % 300);
        postal->streetName = com::String("High Street");
        postal->suburb = com::String("Carlton");
        postal->postcode = com::String("3053");
        postal->state.setValueUnchecked(2);
        postal->email = com::String::formatted("student%d@example.org", i);
        // Each program is shared by 500 clients, and the client's completion and ten activities
        // all refer to the same one.
        AvetmissCourse* course = courses[i % 200];
        AvetmissQualification* completed = collection->addQualification();
        completed->setOrganisation(organisation);
        completed->setCourse(course);
        completed->setStudent(student);
        // Falls in December, after the November end dates of the client's activities.
        completed->completionDate = avetmissBenchDate(1 + i % 28, 12, 2024);
        completed->issued = com::String("Y");
        for (int a = 0; a < 10; ++a) {
            AvetmissActivity* activity = collection->addActivity();
            activity->setOrganisation(organisation);
            // A client's ten activities are at ten different locations, wrapping at the end:
            // client 45 uses 45 to 49, then 0 to 4.
            activity->setLocation(locations[(i + a) % 50]);
            activity->setStudent(student);
            // Each client takes a block of ten subjects, and the blocks repeat every 200 clients,
            // in step with the programs. Client 203 has program 3 and subjects 30 to 39, just as
            // client 3 does. The largest index before the modulus is 999,999, well within an int.
            activity->setModule(modules[(i * 10 + a) % 2000]);
            activity->setCourse(course);
            activity->startDate = avetmissBenchDate(1 + a, 2, 2024);
            activity->endDate = avetmissBenchDate(1 + a, 11, 2024);
            activity->deliveryModeCombination = delivery;
            // Over ten activities the first two outcomes occur three times each and the last two
            // twice.
            activity->outcomeNational = outcomes[a % 4];
            activity->fundingNational = funding;
            activity->commencingCourse = commencing;
            activity->studyReason = reason;
            activity->vetInSchools = vet;
            activity->setScheduledHours(20 + a);
        }
    }
    return collection;
}

}  // namespace

int main(int argc, char** argv)
{
    // argc is tested first, so argv[1] is compared only when it is there. Wrong usage exits with
    // 2, a failed run with 1.
    if (argc != 3 || (std::strcmp(argv[1], "write") != 0 && std::strcmp(argv[1], "read") != 0)) {
        std::fprintf(stderr, "usage: avetmiss_files_bench write|read FOLDER\n");
        return 2;
    }
    // Stands outside the try block, so it still exists while the handler below prints the failure.
    com::AutoreleaseRoot root;
    const std::string work = argv[2];
    // Both modes use this path: read expects the files that an earlier write left there and
    // creates nothing itself.
    const file::Path folder = file::Path::fromNative(work + "/folder/");
    try {
        if (std::strcmp(argv[1], "write") == 0) {
            std::clock_t start = std::clock();
            AvetmissCollection* collection = generate();
            std::printf("generate-seconds %.6f\n", secondsSince(start));
            // An existing folder is no failure: the set replaces its files.
            (void)platform::system::mkdir(work, 0755);
            (void)platform::system::mkdir(work + "/folder", 0755);
            // A peak never falls, so this already includes the generation's memory, and the
            // difference printed below is only what the export adds above it. A peak of 700 rising
            // to 740 prints 40.0; an export that fits under the old peak prints 0.0.
            const double before = peakMegabytes();
            start = std::clock();
            collection->exportFolder(folder, nullptr);
            std::printf("export-folder-seconds %.6f\n", secondsSince(start));
            std::printf("export-folder-added-mb %.1f\n", peakMegabytes() - before);
            const file::Path zip = file::Path::fromNative(work + "/set.zip");
            start = std::clock();
            // Runs after the added memory has been printed, so that the zip's own use cannot enter
            // that figure.
            collection->exportZipFile(zip, nullptr);
            std::printf("export-zip-seconds %.6f\n", secondsSince(start));
        } else {
            const std::clock_t start = std::clock();
            // This branch never calls generate, which keeps the collection's making out of the
            // peak printed at the end.
            AvetmissCollection* collection = AvetmissCollection::createFromFolder(
                avetmiss::AvetmissRelease(3), avetmiss::AvetmissSystem(9), folder, nullptr);
            std::printf("import-folder-seconds %.6f\n", secondsSince(start));
            // The set written above gives 100,000 x 10 = 1,000,000 here. This count and the number
            // of problems are printed for comparison and do not change the exit code.
            std::printf("import-activities %d\n", collection->counts(8).records);
            std::printf("import-problems %d\n", int(collection->readProblems().size()));
            std::printf("import-peak-mb %.1f\n", peakMegabytes());
        }
    } catch (com::Exception& failure) {
        // Figures printed before the failure stay on standard output; the trace goes to standard
        // error, apart from them.
        std::fprintf(stderr, "%s\n", failure.traceText().cString());
        return 1;
    }
    return 0;
}
