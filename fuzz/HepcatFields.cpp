// libFuzzer target: any bytes as the texts of one HEPCAT record, as the notice and completion
// writers hand a student's stored texts to the field writers. The input is cut at each 0x01 byte;
// the first chunk names the student, and each further chunk is a field whose first byte picks
// the writer (a text the layout cuts, a key that must fit whole, a formatted text, a refused
// value, blanks) and its width, 1 to 64. Each writer appends exactly its width: a field holds its
// text's bytes (to a NUL, which ends a text) with control characters as blanks, padded with
// blanks, and never more. A key or a formatted text longer than its field, and a refused value,
// is one error of the submission at the field's column, and nothing else is one; a submission
// with an error is refused whole and leaves its folder empty, and one without reaches its file
// as written, each record ended by its one CR LF. An assertion is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "StudentLoans/HEPCAT.h"
#include "platform/Files.h"
#include "platform/System.h"

namespace {

std::string folder()
{
    const char* temporary = std::getenv("TMPDIR");
    return std::string(temporary != nullptr && *temporary != 0 ? temporary : "/tmp") + "/fuzz-hepcat";
}

// What the field must hold: the text to its first NUL, control characters as blanks, to the width.
std::string fieldOf(const std::string& text, int width)
{
    std::string field;
    for (char c : text) {
        if (c == 0 || int(field.size()) == width)
            break;
        const unsigned char byte = static_cast<unsigned char>(c);
        field += byte < 0x20 || byte == 0x7F ? ' ' : c;
    }
    return field + std::string(size_t(width) - field.size(), ' ');
}

size_t textLength(const std::string& text)
{
    const size_t nul = text.find('\0');
    return nul == std::string::npos ? text.size() : nul;
}

enum Writer { Text, Key, Formatted, Refused, Blank };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    std::vector<std::string> chunks(1);
    for (size_t at = 0; at < size; ++at) {
        if (data[at] == 0x01)
            chunks.emplace_back();
        else
            chunks.back() += char(data[at]);
    }
    const std::string name = "1234VEN2019.100001";
    platform::removeFolderTree(folder());
    if (!platform::makeFolders(folder()))
        fuzz::fault("the target's folder cannot be made", folder());
    fuzz::attempt([&] {
        HEPCAT::Submission submission(folder(), com::String("1234"));
        HEPCAT::File file(submission, "VEN");
        file.openTruncate(2019, 1);
        file.beginRecord(com::String(chunks[0].data(), int(chunks[0].size())), "notice 01/07/2019");
        size_t errors = 0;
        for (size_t at = 1; at < chunks.size(); ++at) {
            const std::string& chunk = chunks[at];
            const unsigned char pick = chunk.empty() ? 0 : static_cast<unsigned char>(chunk[0]);
            const int width = 1 + pick % 64;
            const Writer writer = Writer(pick / 64 == 3 ? (pick % 2 == 0 ? Refused : Blank) : pick / 64);
            const std::string text = chunk.empty() ? std::string() : chunk.substr(1);
            const com::String value(text.data(), int(text.size()));
            const std::string before = file.line();
            const size_t problems = submission.problems().size();
            switch (writer) {
            case Text: file.writeText(width, value); break;
            case Key: file.writeKey(width, value, "Key"); break;
            case Formatted: file.writeFormatted(width, "%s", value.cString() != nullptr ? value.cString() : ""); break;
            case Refused: file.refuse(width, "Code", "The code has no published form"); break;
            case Blank: file.writeBlank(width); break;
            }
            const std::string& line = file.line();
            if (line.size() != before.size() + size_t(width) || line.compare(0, before.size(), before) != 0)
                fuzz::fault("a field took other than its width", line);
            const std::string field = line.substr(before.size());
            const bool blank = writer == Refused || writer == Blank;
            const std::string expected = blank ? std::string(size_t(width), ' ') : fieldOf(text, width);
            if (field != expected)
                fuzz::fault("a field holds other than its text",
                            "field    [" + field + "]\nexpected [" + expected + "]");
            const bool error =
                writer == Refused || ((writer == Key || writer == Formatted) && textLength(text) > size_t(width));
            const size_t added = submission.problems().size() - problems;
            if (added != (error ? 1u : 0u))
                fuzz::fault(error ? "a field that does not fit is no error" : "a field that fits is a problem",
                            std::to_string(added) + " problems for [" + text + "]");
            if (added == 1) {
                const HEPCAT::Problem& problem = submission.problems().back();
                if (problem.isWarning || problem.column != int(before.size()) + 1)
                    fuzz::fault("an error is not named at its field", problem.text());
                (void)problem.text();
            }
            errors += added;
        }
        const std::string record = file.line();
        for (char c : record)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                fuzz::fault("a record holds a control character", record);
        file.endRecord();
        file.close();
        const fuzz::Outcome committed = fuzz::attempt([&] {
            submission.commit();
            return std::string();
        });
        if (committed.read == (errors > 0))
            fuzz::fault(errors > 0 ? "a submission with errors was written" : "a submission without errors was refused",
                        committed.text);
        auto opened = platform::system::open(folder() + "/" + name, O_RDONLY);
        if (errors > 0) {
            if (opened)
                fuzz::fault("a refused submission left its file", name);
            return std::string();
        }
        if (!opened)
            fuzz::fault("the record's file cannot be read", name);
        auto bytes = platform::system::readAll(opened->get());
        if (!bytes || *bytes != record + "\r\n")
            fuzz::fault("the file holds other than the record", bytes ? *bytes : std::string());
        return record;
    });
    return 0;
}
