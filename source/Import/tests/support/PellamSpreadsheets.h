// The OpenDocument spreadsheets the e-learning site gives, written small for the tests: a zip
// holding "mimetype" and "content.xml", with the rows of one table. A cell is a text (value type
// "string"), a typed value, a cell without a value type, or any of them repeated over columns.
#pragma once

#include <string>
#include <vector>

#include "archives/ZipWriter.h"
#include "core/comObject.h"
#include "io/comMemoryStream.h"

namespace pellamtest {

struct OdsCell {
    std::string text;
    // "string", another value type, or "" for a cell without one (and without a paragraph).
    std::string type = "string";
    int repeat = 1;
};
using OdsRow = std::vector<OdsCell>;

inline std::string xmlEscaped(const std::string& text)
{
    std::string out;
    for (char ch : text) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += ch;
        }
    }
    return out;
}

// The document of the rows; without a table when `table` is false.
inline std::string odsContent(const std::vector<OdsRow>& rows, bool table = true)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                      "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\">"
                      "<office:body><office:spreadsheet>";
    if (table) {
        xml += "<table:table table:name=\"Log\"><table:table-column/>";
        for (const OdsRow& row : rows) {
            xml += "<table:table-row>";
            for (const OdsCell& cell : row) {
                xml += "<table:table-cell";
                if (cell.repeat != 1)
                    xml += " table:number-columns-repeated=\"" + std::to_string(cell.repeat) + "\"";
                if (cell.type.empty()) {
                    xml += "/>";
                    continue;
                }
                xml += " office:value-type=\"" + cell.type + "\"";
                if (cell.type == "float")
                    xml += " office:value=\"" + xmlEscaped(cell.text) + "\"";
                xml += "><text:p>" + xmlEscaped(cell.text) + "</text:p></table:table-cell>";
            }
            xml += "</table:table-row>";
        }
        xml += "</table:table>";
    }
    return xml + "</office:spreadsheet></office:body></office:document-content>";
}

// The document as one flat file (".fods"), which LibreOffice opens.
inline std::string flatOds(const std::string& content)
{
    std::string flat = content;
    const std::string root = "office:document-content";
    for (std::size_t at; (at = flat.find(root)) != std::string::npos;)
        flat.replace(at, root.size(), "office:document");
    const std::size_t attributes = flat.find("office:version=");
    flat.insert(attributes, "office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\" ");
    return flat;
}

// The zip of a document, as bytes.
inline std::string odsBytes(const std::string& content)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* zip = com::MemoryStream::create(0);
    ZipWriter* writer = ZipWriter::create(zip);
    writer->addStream(com::MemoryStream::fromString(com::String("application/vnd.oasis.opendocument.spreadsheet")),
                      "mimetype", com::Clock(), 0, nullptr);
    writer->addStream(com::MemoryStream::fromString(com::String(content.data(), int(content.size()))), "content.xml",
                      com::Clock(), 0, nullptr);
    writer->close();
    return std::string(zip->bytes(), size_t(zip->size()));
}

// The heading rows of the site's activity report and of its engagement export.
inline OdsRow activityHeadings()
{
    OdsRow row;
    for (const char* heading : {"Time", "User full name", "Affected user", "Event context", "Component", "Event name",
                                "Description", "Origin", "IP address"})
        row.push_back({heading});
    return row;
}
inline OdsRow engagementHeadings()
{
    OdsRow row;
    for (const char* heading :
         {"Student", "Trainer", "Unit", "Date of engagement", "Type of engagement", "Duration of engagement",
          "Summary of engagement", "Extension?", "User", "Username", "Email address", "Time added", "Time modified"})
        row.push_back({heading});
    return row;
}

// The site's engagement export of no engagement: its headings alone.
inline std::string emptyEngagementExport() { return odsBytes(odsContent({engagementHeadings()})); }

}  // namespace pellamtest
