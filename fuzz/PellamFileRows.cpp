// libFuzzer target: any bytes as the file rows of the customer e-learning site (its file store's
// folder path and stored name of each file attached to an item), as the marking jobs use them:
// the download address made of each row, and the document package that files the item's
// attachments by their names. The input is cut at each 0x01 byte into rows, each a path and a name
// parted by its first 0x02 (no 0x02: the name in the root folder "/"). A row's address is taken or
// refused with a failure naming the row; a taken one stays below the item's files. A name's page
// is taken or refused naming the entry; the package then holds one index row a page, each naming
// its entry by the path the zip holds it under, and the zip holds each taken file's bytes under
// that name. An assertion is a fault.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Import/ImportPellamEvent.h"
#include "Import/ImportPellamJob.h"
#include "Import/ImportPellamLog.h"
#include "archives/ZipReader.h"
#include "io/comMemoryStream.h"
#include "system/comProgress.h"

namespace {

struct Row {
    std::string path = "/";
    std::string name;
};

std::vector<Row> rowsOf(const uint8_t* data, size_t size)
{
    std::vector<Row> rows;
    std::string chunk;
    auto take = [&] {
        Row row;
        const size_t part = chunk.find('\x02');
        if (part == std::string::npos) {
            row.name = chunk;
        } else {
            row.path = chunk.substr(0, part);
            row.name = chunk.substr(part + 1);
        }
        rows.push_back(row);
        chunk.clear();
    };
    for (size_t at = 0; at < size; ++at) {
        if (data[at] == 0x01)
            take();
        else
            chunk += char(data[at]);
    }
    take();
    return rows;
}

com::String textOf(const std::string& bytes) { return com::String(bytes.data(), int(bytes.size())); }

// The address stays below the item's files: its prefix, one query, and every byte escaped but
// the unreserved ones, "/" and "%"; no "." or ".." folder.
void checkAddress(const std::string& address, const std::string& prefix)
{
    const std::string query = "?forcedownload=1";
    if (address.compare(0, prefix.size(), prefix) != 0 || address.size() < prefix.size() + query.size() ||
        address.compare(address.size() - query.size(), query.size(), query) != 0)
        fuzz::fault("a download address left its item", address);
    const std::string rest = address.substr(prefix.size(), address.size() - prefix.size() - query.size());
    for (char c : rest)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || std::string("-._~/%").find(c) != std::string::npos))
            fuzz::fault("a download address holds a byte unescaped", address);
    for (size_t at = 0; at <= rest.size();) {
        const size_t end = std::min(rest.find('/', at), rest.size());
        const std::string folder = rest.substr(at, end - at);
        if (folder == "." || folder == "..")
            fuzz::fault("a download address holds a dot folder", address);
        at = end + 1;
    }
}

// The index's rows as a reader of CSV takes them: fields parted by commas, quoted ones with their
// quotes doubled, each row ended by CR LF.
std::vector<std::vector<std::string>> csvRows(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted) {
            if (c != '"')
                field += c;
            else if (at + 1 < text.size() && text[at + 1] == '"')
                field += text[++at];
            else
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
        } else if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            row.push_back(field);
            field.clear();
            rows.push_back(row);
            row.clear();
            ++at;
        } else if (c == '\r' || c == '\n') {
            fuzz::fault("the index holds a line break inside a row", text);
        } else {
            field += c;
        }
    }
    if (quoted || !field.empty() || !row.empty())
        fuzz::fault("the index does not end with a whole row", text);
    return rows;
}

// One item's package being built, as a marking job holds it.
struct Package {
    Package() : core(&event, &log), event(&core, &log), job(&core, &event, &log) {}
    ImportPellamLog log;
    ImportPellamCore core;
    ImportPellamEvent event;
    ImportPellamJob job;
};

// A stream of the bytes as they are, a NUL among them.
com::MemoryStream* streamOf(const std::string& bytes)
{
    com::MemoryStream* stream = com::MemoryStream::create(int32_t(bytes.size()));
    stream->writeAll(bytes.data(), int32_t(bytes.size()));
    stream->seekFromBeginning(0);
    return stream;
}

class ZipSink : public com::Sink {
public:
    void write(const void* data, int32_t count, int32_t& taken) override
    {
        text.append(static_cast<const char*>(data), size_t(count));
        taken = count;
    }
    std::string text;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 16384)
        return 0;
    const std::vector<Row> rows = rowsOf(data, size);
    if (rows.size() > 64)
        return 0;
    fuzz::attempt([&] {
        for (const Row& row : rows) {
            ImportPellamFile* file = ImportPellamFile::create();
            file->contextId = 31;
            file->component = "assignsubmission_file";
            file->fileArea = "submission_files";
            file->itemId = 77;
            file->filePath = textOf(row.path);
            file->fileName = textOf(row.name);
            file->fileNameBinary = textOf(row.name);
            fuzz::attempt([&] {
                const std::string address = fuzz::bytes(file->downloadPath());
                checkAddress(address, "pellam34/pluginfile.php/31/assignsubmission_file/submission_files/77/");
                return address;
            });
        }

        Package package;
        ImportPellamLog& log = package.log;
        ImportPellamJob& job = package.job;
        log.reset();
        log.type = "Assessment Submitted";
        log.itemId = 77;
        log.student = ImportPellamItem::create();
        log.student->name = "Ann Lee";
        log.student->identifier = "01234";
        log.module = ImportPellamItem::create();
        log.module->name = "Work safely";
        log.module->identifier = "AHCWHS301";
        package.core.setClaimsQueueIds(false);
        package.core._queueId = 1234;
        com::Progress* progress = com::ProgressBlackHole::create();
        job.beginDocument("Assessments Submitted", progress);
        job.addTitlePageRow("Submission Cover Sheet", progress);
        std::vector<const Row*> taken;
        for (const Row& row : rows) {
            if (fuzz::attempt([&] {
                    job.addFileRow(textOf(row.name), progress);
                    return std::string();
                }).read)
                taken.push_back(&row);
        }
        job.setTitlePage(com::MemoryStream::fromString("%PDF-title"));
        job.beginArchive(progress);
        job.addTitlePageToArchive(progress);
        for (const Row* row : taken)
            job.addFileToArchive(textOf(row->name), streamOf(row->name + " bytes"), progress);
        com::MemoryStream* zip = job.finishArchive();

        // The index: a row a page, each naming the page by the name the zip holds it under.
        const std::vector<std::vector<std::string>> index =
            csvRows(std::string(job.index()->bytes(), size_t(job.index()->size())));
        if (index.size() != taken.size() + 1)
            fuzz::fault("the index holds other than a row a page", std::to_string(index.size()));
        const std::string folder = "C:\\FileBound\\Import\\Vanto\\";
        std::vector<std::string> names;
        for (size_t page = 0; page < index.size(); ++page) {
            const std::vector<std::string>& fields = index[page];
            if (fields.size() != 5 || fields[0] != "01234" || fields[3].compare(0, folder.size(), folder) != 0)
                fuzz::fault("an index row is not the package's", fields.size() == 5 ? fields[3] : "");
            const std::string name = fields[3].substr(folder.size());
            const std::string number = "00001234#" + std::to_string(page);
            if (name != number && name.compare(0, number.size() + 1, number + ".") != 0)
                fuzz::fault("a page is named other than by its number", name);
            if (name.find_first_of("\\/:*?\"<>|") != std::string::npos)
                fuzz::fault("a page's name leaves its folder", name);
            names.push_back(name);
        }

        // The zip: the index, then each page under its index name, with its bytes.
        com::MemoryStream* copy = com::MemoryStream::create(int32_t(zip->size()));
        copy->writeAll(zip->bytes(), int32_t(zip->size()));
        ZipReader* reader = ZipReader::openInMemory(copy->takeBlock());
        std::vector<std::string> entries;
        ZipReader::Iterate each(reader);
        while (ZipReaderFile* entry = each.next()) {
            entries.push_back(fuzz::bytes(entry->name()));
            if (entries.size() > 2) {
                ZipSink sink;
                entry->extractTo(sink, nullptr);
                if (sink.text != taken[entries.size() - 3]->name + " bytes")
                    fuzz::fault("a page holds another file's bytes", entries.back());
            }
        }
        names.insert(names.begin(), "00001234.csv");
        if (entries != names)
            fuzz::fault("the zip's entries are not the index's pages", entries.empty() ? "" : entries.back());
        return std::string();
    });
    return 0;
}
