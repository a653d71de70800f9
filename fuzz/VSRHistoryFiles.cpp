// libFuzzer target: any bytes as a text file of the register history (the settings file format:
// "-- Name" sections of "key: value" lines). The reader walks it section by section in the order
// its headers name them, and what it reads must be what the format says the lines hold (a model
// of the format here: lines ended by CR LF, LF or CR, keys before the first ":" compared without
// regard to ASCII case, the first value of a key counting, one space after ":" dropped, nothing
// read past "End"); what it took is written out by the writer and must read back the same. The
// same bytes are then read as the history import reads its settings file, an outstanding list and
// a notification list. A refusal is a com::Exception; an assertion is a fault.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "VSR/VSRSettingsFiles.h"

namespace {

struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;  // first of each key, in file order
};

std::string folded(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

bool isHeader(const std::string& line) { return line.compare(0, 3, "-- ") == 0; }

// The sections as the format says a reader finds them, up to the first "End" or a header the
// reader cannot be asked for (an empty name). False when the format refuses the file: a first
// line that is no header, a NUL, a value line without ":" in a section walked.
bool model(const std::string& text, std::vector<Section>& sections)
{
    const std::vector<std::string> lines = linesOf(text);
    if (lines.empty() || !isHeader(lines.front()))
        return false;
    for (const std::string& line : lines) {
        if (line.find('\0') != std::string::npos)
            return false;
        if (isHeader(line)) {
            const std::string name = line.substr(3);
            if (name.empty() || folded(name) == "end")
                return true;
            sections.push_back({name, {}});
            continue;
        }
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            return false;
        std::string value = line.substr(colon + 1);
        if (!value.empty() && value[0] == ' ')
            value.erase(0, 1);
        const std::string key = line.substr(0, colon);
        bool known = false;
        for (const auto& [other, ignored] : sections.back().values)
            known = known || folded(other) == folded(key);
        if (!known)
            sections.back().values.emplace_back(key, value);
    }
    return true;
}

std::string describe(const std::vector<Section>& sections, bool withEmpty)
{
    std::string text;
    for (const Section& section : sections) {
        text += "[" + section.name + "]";
        for (const auto& [key, value] : section.values)
            if (withEmpty || !value.empty())
                text += key + "=" + value + ";";
    }
    return text;
}

// The reader over the sections the model found, each key asked as the model names it.
std::string walk(const std::string& path, const std::vector<Section>& sections)
{
    VSRReadSettings reader;
    reader.open(file::Path::fromNative(path));
    std::vector<Section> read;
    for (const Section& section : sections) {
        reader.section(section.name.c_str());
        read.push_back({section.name, {}});
        for (const auto& [key, ignored] : section.values) {
            com::String value;
            if (!reader.find(key.c_str(), value))
                fuzz::fault("a key of the section was not found", section.name + ": " + key);
            read.back().values.emplace_back(key, fuzz::bytes(value));
        }
    }
    return describe(read, true);
}

// The history import's three other files, as it reads them.
std::string readAsHistory(const std::string& path)
{
    std::string taken;
    auto line = [&](const char* name, auto&& read) {
        taken += std::string(name) + ": " + fuzz::describe(fuzz::attempt(read)) + "\n";
    };
    line("settings", [&] {
        VSRReadSettings reader;
        reader.open(file::Path::fromNative(path));
        reader.section("Settings");
        com::String user, pass;
        int32_t day = 18;
        reader.getText("User", user);
        reader.getText("Pass", pass);
        reader.getInteger("Day-Due", day);
        return fuzz::bytes(user) + "|" + fuzz::bytes(pass) + "|" + std::to_string(day);
    });
    line("outstanding", [&] {
        VSRReadSettings reader;
        reader.open(file::Path::fromNative(path));
        reader.section("Header");
        com::Clock updated;
        reader.getTime("Updated", updated);
        std::string read = updated.isoDateTimeText();
        while (reader.optionalSection("Student")) {
            com::String identifier;
            reader.getText("Identifier", identifier);
            read += "|" + fuzz::bytes(identifier);
        }
        return read;
    });
    line("notifications", [&] {
        VSRReadSettings reader;
        reader.open(file::Path::fromNative(path));
        reader.section("Header");
        std::string read;
        while (reader.optionalSection("Student")) {
            com::String identifier;
            com::Clock notified, uploaded;
            reader.getText("Identifier", identifier);
            reader.getTime("Notified", notified);
            reader.getTime("Uploaded", uploaded);
            read += "|" + fuzz::bytes(identifier) + " " + notified.isoDateTimeText() + " " + uploaded.isoDateTimeText();
        }
        return read;
    });
    return taken;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::inputFile("fuzz-vsr-history.txt", data, size);
    std::vector<Section> sections;
    const bool valid = model(text, sections);
    const fuzz::Outcome first = fuzz::attempt([&] { return walk(path, sections); });
    if (valid != first.read)
        fuzz::fault(valid ? "a file of the format was refused" : "a file the format refuses was read", first.text);
    if (first.read && first.text != describe(sections, true))
        fuzz::fault("the reader read otherwise than the format says",
                    "read   " + first.text + "\nformat " + describe(sections, true));
    if (valid) {
        const std::string copy = path + ".copy";
        const fuzz::Outcome written = fuzz::attempt([&] {
            VSRWriteSettings writer;
            writer.replace(file::Path::fromNative(copy));
            for (const Section& section : sections) {
                writer.section(section.name.c_str());
                for (const auto& [key, value] : section.values)
                    writer.writeString(key.c_str(), com::String(value.data(), int(value.size())));
            }
            writer.commit();
            // Empty values are not written: the copy holds the others.
            std::vector<Section> kept;
            for (const Section& section : sections) {
                kept.push_back({section.name, {}});
                for (const auto& each : section.values)
                    if (!each.second.empty())
                        kept.back().values.push_back(each);
            }
            return walk(copy, kept);
        });
        fuzz::expectSame(fuzz::Outcome{true, describe(sections, false)}, written, "written out and read again");
    }
    readAsHistory(path);
    return 0;
}
