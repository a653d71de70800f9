// The document package of an item of the e-learning import: the title page written as HTML, the
// index of CSV rows that names each page by its path in the document system's import folder, and
// the zip that holds the index, the title page and the attachments.
#include <cstring>
#include <string>

#include "Import/ImportPellamJob.h"
#include "Import/ImportPellamLog.h"
#include "Import/ImportPellamRubric.h"
#include "archives/ZipWriter.h"
#include "core/comException.h"
#include "http/httpConnection.h"
#include "http/httpRequest.h"
#include "http/httpResponse.h"
#include "io/comMemoryStream.h"
#include "io/comStream.h"
#include "platform/Random.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace {

void put(com::StreamWriter* writer, const std::string& text) { writer->write(text.data(), int32_t(text.size())); }

std::string str(const com::String& text) { return std::string(text.text(), size_t(text.length())); }

// A field of the index in quotes: its quotes doubled, a line break a blank, so that the row the
// document system reads stays one row whatever a title or a file name holds.
std::string quoted(const com::String& text)
{
    std::string field = "\"";
    for (char c : str(text)) {
        if (c == '"')
            field += "\"\"";
        else if (c == '\r' || c == '\n')
            field += ' ';
        else
            field += c;
    }
    return field + "\"";
}

// The first field is written bare, unless it holds what would break the row.
std::string bare(const com::String& text)
{
    const std::string field = str(text);
    return field.find_first_of(",\"\r\n") == std::string::npos ? field : quoted(text);
}

// Whether a byte may stand in an extension: the page's name goes into the zip's entry names and
// into the index as a path of the document system's Windows import folder, so a folder separator,
// a drive or stream colon, a byte Windows refuses in a file name or a control character would
// take the page elsewhere or make it a file that cannot be made.
bool isExtensionByte(unsigned char c) { return c >= 0x20 && c != 0x7F && std::strchr("\\/:*?\"<>|", c) == nullptr; }

}  // namespace

bool ImportPellamJob::splitFileName(const com::String& fileName, com::String& stem, com::String& extension)
{
    const std::string name = str(fileName);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        stem = fileName;
        extension = com::String("");
        return true;
    }
    stem = com::String(name.data(), int(dot));
    extension = com::String(name.data() + dot + 1, int(name.size() - dot - 1));
    for (char c : str(extension))
        if (!isExtensionByte(static_cast<unsigned char>(c)))
            return false;
    return true;
}

com::String ImportPellamJob::pageName(int page, const com::String& extension) const
{
    // A file without an extension stays without one.
    return extension.isEmpty()
        ? com::String::formatted("%s#%d", _documentNumber.cString(), page)
        : com::String::formatted("%s#%d.%s", _documentNumber.cString(), page, str(extension).c_str());
}

void ImportPellamJob::splitAttachedName(const com::String& fileName, com::String& stem, com::String& extension) const
{
    if (splitFileName(fileName, stem, extension))
        return;
    e::Failure failure("Extra Quernel file has an extension that cannot be filed");
    const com::String student = _log->student != nullptr
        ? com::String::formatted("%s (%s)", _log->student->name.cString(), _log->student->identifier.cString())
        : com::String("");
    failure.add(" - Student: %s", str(student).c_str());
    failure.add(" - Activity: %s, item %d", _log->type.isEmpty() ? "" : _log->type.cString(), int(_log->itemId));
    if (_log->module != nullptr)
        failure.add(" - Unit: %s (%s)", _log->module->name.cString(), _log->module->identifier.cString());
    failure.add(" - File: %s", str(fileName).c_str());
    throw failure;
}

com::StreamWriter* ImportPellamJob::beginHtml(const com::String& name, com::Progress* progress)
{
    progress->addStep("Upload");
    progress->addStep("Convert");
    // A name nobody can guess: the page (a student's name, grades, feedback) is readable by
    // anyone who has its address until it is deleted after the conversion.
    const std::string random = platform::randomHex(32);
    _htmlPath = com::String::formatted("/%s/%s-%s.html", _core->settings().text("storageBucket").cString(),
                                       name.cString(), random.c_str());
    _pdf.clear();
    _html = com::MemoryStream::create(0);
    return com::WriteToStream::create(_html.get());
}

void ImportPellamJob::setTitlePage(com::Stream* pdf) { _pdf = pdf; }

namespace {

// A signed request of the storage for the resource (its path below the host).
http::AWS* storageRequest(const ImportPellamSettings& settings, int verb, const char* type, com::Stream* content,
                          const char* acl, const com::String& resource)
{
    http::AWS* request = content != nullptr ? http::AWS::create(verb, type, content) : http::AWS::create(verb);
    if (acl != nullptr)
        request->setAcl(acl);
    request->setDateNow();
    request->sign(resource, settings.text("storageKeyId"), settings.secret(ImportPellamSettings::StorageSecretKey));
    return request;
}

}  // namespace

void ImportPellamJob::convertHtmlToPdf(com::Progress* progress)
{
    http::Connection* storage = _core->storageConnection();
    http::Connection* convert = _core->convertConnection();
    if (storage == nullptr || convert == nullptr)
        throw e::Assertion("_storageConnection", __FILE__, __LINE__);
    const ImportPellamSettings& settings = _core->settings();
    // Readable by the conversion service at its plain address, as the service fetches it.
    storage->requestOk(_htmlPath,
                       storageRequest(settings, http::Request::Put, "text/html", _html.get(), "public-read", _htmlPath),
                       progress);
    com::MemoryStream* pdf = nullptr;
    try {
        http::Form* form = http::Form::create(http::Form::MultiPart);
        form->addField("ApiKey", settings.secret(ImportPellamSettings::ConvertApiKey));
        form->addField("CUrl", com::String::formatted("http:/%s", _htmlPath.cString()));
        pdf = convert->requestOk("/Web2Pdf", form, progress)->stream()->toMemoryStream(progress);
    } catch (com::Exception&) {
        // The page goes also when the conversion failed; the conversion's failure is the one told.
        try {
            storage->requestOk(
                _htmlPath, storageRequest(settings, http::Request::Delete, "", nullptr, nullptr, _htmlPath), progress);
        } catch (com::Exception&) {
        }
        throw;
    }
    storage->requestOk(_htmlPath, storageRequest(settings, http::Request::Delete, "", nullptr, nullptr, _htmlPath),
                       progress);
    _pdf = pdf;
}

void ImportPellamJob::queueArchive(com::Progress* progress)
{
    http::Connection* storage = _core->storageConnection();
    if (storage == nullptr)
        throw e::Assertion("_storageConnection", __FILE__, __LINE__);
    com::MemoryStream* archive = finishArchive();
    const com::String path = queuePath();
    storage->requestOk(path,
                       storageRequest(_core->settings(), http::Request::Put, "application/zip", archive, nullptr, path),
                       progress);
}

void ImportPellamJob::beginDocument(const com::String& title, com::Progress* progress)
{
    progress->setCaption("Index");
    // The number is taken now, in a transaction of its own: a package that fails later leaves a
    // gap, never a number the next package would reuse.
    _documentNumber = com::String::formatted("%08d", _core->takeQueueId());
    _documentTitle = title;
    _index = com::MemoryStream::create(0);
    _indexWriter = com::WriteToStream::create(_index.get());
    _fileCount = 0;
}

void ImportPellamJob::writeIndexRow(int page, const com::String& extension, const com::String& description)
{
    if (_log->student == nullptr)
        throw e::Assertion("log.student", __FILE__, __LINE__);
    if (_log->module == nullptr)
        throw e::Assertion("log.module", __FILE__, __LINE__);
    const com::String unit =
        com::String::formatted("%s (%s)", _log->module->name.cString(), _log->module->identifier.cString());
    // The document system's own import folder, a Windows path whatever this machine is.
    const com::String path =
        com::String::formatted("C:\\FileBound\\Import\\Vanto\\%s", str(pageName(page, extension)).c_str());
    put(_indexWriter.get(),
        bare(_log->student->identifier) + "," + quoted(unit) + "," + quoted(_documentTitle) + "," + quoted(path) + "," +
            quoted(description) + "\r\n");
}

void ImportPellamJob::addTitlePageRow(const com::String& description, com::Progress* progress)
{
    progress->setCaption("Title Page");
    writeIndexRow(0, "pdf", description);
}

void ImportPellamJob::addFileRow(const com::String& fileName, com::Progress* progress)
{
    progress->setCaption(fileName);
    com::String stem, extension;
    splitAttachedName(fileName, stem, extension);
    writeIndexRow(++_fileCount, extension, stem);
}

void ImportPellamJob::beginArchive(com::Progress* progress)
{
    progress->setCaption("Upload");
    _archive = com::MemoryStream::create(0);
    _zip = ZipWriter::create(_archive.get());
    _index->seekFromBeginning(0);
    _zip->addStream(_index.get(), com::String::formatted("%s.csv", _documentNumber.cString()), com::Clock(), 0,
                    progress);
    _fileCount = 0;
}

void ImportPellamJob::addTitlePageToArchive(com::Progress* progress)
{
    if (!_pdf)
        throw e::Assertion("_pdf", __FILE__, __LINE__);
    _zip->addStream(_pdf.get(), com::String::formatted("%s#0.pdf", _documentNumber.cString()), com::Clock(), 0,
                    progress);
}

void ImportPellamJob::addFileToArchive(const com::String& fileName, com::Stream* content, com::Progress* progress)
{
    com::String stem, extension;
    splitAttachedName(fileName, stem, extension);
    ++_fileCount;
    _zip->addStream(content, pageName(_fileCount, extension), com::Clock(), 0, progress);
}

com::MemoryStream* ImportPellamJob::finishArchive()
{
    _zip->close();
    _archive->seekFromBeginning(0);
    return _archive.get();
}

com::String ImportPellamJob::queuePath() const
{
    const std::string n = str(_documentNumber);
    return com::String::formatted("/%s/queue/%s/%s/%s/%s.zip", _core->settings().text("storageBucket").cString(),
                                  n.substr(0, 2).c_str(), n.substr(2, 2).c_str(), n.substr(4, 2).c_str(),
                                  n.substr(6, 2).c_str());
}

// ---- The title page ---------------------------------------------------------------------------

void ImportPellamJob::writeHtmlHead(com::StreamWriter* writer, const com::String& title)
{
    const std::string escaped = str(escapeHtml(title));
    put(writer,
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n"
        "<link rel=\"stylesheet\" href=\"/css/bootstrap.min.css\">\n<title>" +
            escaped + "</title>\n</head>\n<body>\n<div class=\"container\">\n<img src=\"/images/logo.png\">\n<h1>" +
            escaped + "</h1>\n");
}

void ImportPellamJob::writeHtmlTail(com::StreamWriter* writer) { put(writer, "</div>\n</body>\n</html>\n"); }

void ImportPellamJob::writeHtmlHeading(com::StreamWriter* writer, const com::String& text)
{
    put(writer, "<h2>" + str(escapeHtml(text)) + "</h2>\n");
}

void ImportPellamJob::beginHtmlTable(com::StreamWriter* writer)
{
    put(writer, "<table class=\"table table-bordered table-hover table-condensed\">\n");
}

void ImportPellamJob::endHtmlTable(com::StreamWriter* writer) { put(writer, "</table>\n"); }

void ImportPellamJob::writeHtmlRow(com::StreamWriter* writer, const com::String& label, const com::String& html)
{
    put(writer, "<tr>\n<th>" + str(escapeHtml(label)) + ":</th>\n<td>" + str(html) + "</td>\n</tr>\n");
}

void ImportPellamJob::writeHtmlRowWithCode(com::StreamWriter* writer, const com::String& label,
                                           const com::String& value, const com::String& second)
{
    put(writer,
        "<tr>\n<th>" + str(escapeHtml(label)) + ":</th>\n<td>" + str(escapeHtml(value)) + " (" +
            str(escapeHtml(second)) + ")</td>\n</tr>\n");
}

com::String ImportPellamJob::dateTimeText(const com::Clock& clock)
{
    static const char* const Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    com::Calendar calendar;
    calendar.setClock(clock.value());
    // The zone's offset at that time: the local clock less its universal time.
    com::Clock universal = clock;
    universal.toUniversal();
    const int64_t minutes = (clock.value() - universal.value()) / com::Clock::Minute;
    const int dayOfWeek = clock.dayOfWeek();
    return com::String::formatted("%s, %02d %s %04d %02d:%02d:%02d %+02d%02d", Days[dayOfWeek % 7], calendar.day,
                                  Months[(calendar.month + 11) % 12], calendar.year, calendar.hour, calendar.minute,
                                  calendar.second, int(minutes / 60), int((minutes < 0 ? -minutes : minutes) % 60));
}

void ImportPellamJob::writeHtmlDateRow(com::StreamWriter* writer, const com::String& label, const com::Clock& clock)
{
    writeHtmlRow(writer, label, dateTimeText(clock));
}

void ImportPellamJob::writeHtmlDiv(com::StreamWriter* writer, const com::String& html)
{
    put(writer, "<div>\n" + str(html) + "</div>\n");
}

void ImportPellamJob::writeHtmlListRow(com::StreamWriter* writer, const com::String& html)
{
    put(writer, "<tr>\n<td>" + str(html) + "</td>\n</tr>\n");
}

void ImportPellamJob::writeDateStudentUnitRows(com::StreamWriter* writer)
{
    if (_log->student == nullptr)
        throw e::Assertion("log.student", __FILE__, __LINE__);
    if (_log->module == nullptr)
        throw e::Assertion("log.module", __FILE__, __LINE__);
    writeHtmlDateRow(writer, "Date", _log->time);
    writeHtmlRowWithCode(writer, "Student", _log->student->name, _log->student->email);
    writeHtmlRowWithCode(writer, "Unit", _log->module->name, _log->module->identifier);
}

void ImportPellamJob::writeDateStudentUnitTrainerRows(com::StreamWriter* writer)
{
    writeDateStudentUnitRows(writer);
    if (_log->trainer != nullptr)
        writeHtmlRowWithCode(writer, "Trainer", _log->trainer->name, _log->trainer->email);
    else
        writeHtmlRow(writer, "Trainer", "Unknown");
}

void ImportPellamJob::writeGradeRow(com::StreamWriter* writer)
{
    writeHtmlRow(writer, "Grade",
                 _log->grade == ImportPellamLog::Competent             ? "Competent"
                     : _log->grade == ImportPellamLog::NotYetCompetent ? "Not Competent"
                                                                       : "Pending");
}

void ImportPellamJob::writeRubricTable(com::StreamWriter* writer)
{
    if (_log->rubric == nullptr)
        return;
    ImportPellamLog::Remarks* remarks = _log->rubricRemarks();
    if (remarks == nullptr)
        throw e::Assertion("log.rubricRemarks", __FILE__, __LINE__);
    writeHtmlHeading(writer, "Rubric");
    writeHtmlDiv(writer, _log->rubric->description);
    beginHtmlTable(writer);
    for (ImportPellamRubricCriteria* criteria = _log->rubric->ImportPellamRubric::Criteria::first();
         criteria != nullptr; criteria = criteria->ImportPellamRubric::Criteria::Item::next()) {
        put(writer, "<tr>\n<td>" + str(criteria->description) + "</td>\n");
        ImportPellamRubricRemark* remark = nullptr;
        if (remarks->find(remark, criteria) && remark->level != nullptr)
            put(writer,
                "<td>" + str(remark->level->definition) + "</td>\n<td>" + str(remark->remark) + "</td>\n</tr>\n");
        else
            put(writer, "<td>?</td>\n<td></td>\n</tr>\n");
    }
    endHtmlTable(writer);
}

void ImportPellamJob::writeArchivedRows(com::StreamWriter* writer)
{
    com::Clock now;
    now.setNow();
    writeHtmlDateRow(writer, "Archived", now);
    writeHtmlRow(writer, "Archived from",
                 com::String::formatted("Moodle e-Learning system (http://%s/pellam34/)",
                                        escapeHtml(_core->settings().text("siteHost")).cString()));
}
