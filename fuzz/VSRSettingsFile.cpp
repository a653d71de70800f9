// libFuzzer target: any bytes as a file of the register history (a submission: "Header" with its
// times and count, any number of "Student" sections, "End"). The reader takes it or refuses it
// with a com::Exception; what it took is written out again by the writer, and that file must read
// as the same values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "VSR/VSRSettingsFiles.h"

namespace {

struct Submission {
    com::Clock created;
    com::Clock uploaded;
    int32_t count = 0;
    std::vector<com::String> students;
};

Submission readSubmission(const std::string& path)
{
    Submission submission;
    VSRReadSettings reader;
    reader.open(file::Path::fromNative(path));
    reader.section("Header");
    reader.getTime("Created", submission.created);
    reader.getTime("Uploaded", submission.uploaded);
    reader.getInteger("Number-of-Students", submission.count);
    while (reader.optionalSection("Student")) {
        com::String identifier;
        reader.getText("Identifier", identifier);
        submission.students.push_back(identifier);
    }
    reader.section("End");
    return submission;
}

std::string describe(const Submission& submission)
{
    std::string text = std::string(submission.created.isoDateTimeText()) + "|" + submission.uploaded.isoDateTimeText() +
        "|" + std::to_string(submission.count);
    for (const com::String& student : submission.students)
        text += "|" + fuzz::bytes(student);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::inputFile("fuzz-vsr.txt", data, size);
    Submission read;
    const fuzz::Outcome first = fuzz::attempt([&] {
        read = readSubmission(path);
        return describe(read);
    });
    if (!first.read)
        return 0;
    const std::string copy = path + ".copy";
    const fuzz::Outcome written = fuzz::attempt([&] {
        VSRWriteSettings writer;
        writer.replace(file::Path::fromNative(copy));
        writer.section("Header");
        writer.writeTime("Created", read.created);
        writer.writeTime("Uploaded", read.uploaded);
        writer.writeInteger("Number-of-Students", read.count);
        for (const com::String& student : read.students) {
            writer.section("Student");
            writer.writeString("Identifier", student);
        }
        writer.commit();
        return describe(readSubmission(copy));
    });
    fuzz::expectSame(first, written, "written out and read again");
    return 0;
}
