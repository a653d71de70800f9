/*
 * Names, loads and writes the template files that the edit and open workers put on disk.
 * loadTemplateVersion has to run first: it declares the progress steps and fills the two records
 * from which templateFileIn takes the name and exportTemplate the content.
 */
#include "ReportTemplate/TemplateFile.h"

#include "Report/TemplatePages.h"
#include "archives/Gzip.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "io/comFileStream.h"
#include "system/comProgress.h"

namespace reports {

// Dots are replaced before the ending is added, so the ending's dot is the only one left: "Sales
// 1/2: v.2" of type RTF becomes "Sales 1_2_ v_2.rtf". Names that differ only in replaced
// characters share one file name.
com::String templateFileName(const com::String& reportName, framework::ModelOfChoiceItem* type)
{
    std::string name = reportName.text();
    for (char& c : name)
        if (c == '<' || c == '>' || c == ':' || c == '"' || c == '/' || c == '\\' || c == '|' || c == '.')
            c = '_';
    if (type == schema::item::ReportType_email)
        name += ".zip";
    else if (type == schema::item::ReportType_rtf)
        name += ".rtf";
    else if (type == schema::item::ReportType_sms)
        name += ".txt";
    else
        COM_SHOULD_NOT_GET_HERE();
    return com::String(name.c_str());
}

// The lock lies beside the document: "/tmp/57/Sales.rtf" gives "/tmp/57/.~lock.Sales.rtf#". A path
// without a slash gives a lock name without a folder.
file::Path lockFileOf(const file::Path& path)
{
    const std::string text = path.text();
    const size_t slash = text.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : text.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? text : text.substr(slash + 1);
    return file::Path(com::String((folder + ".~lock." + name + "#").c_str()));
}

void loadTemplateVersion(com::Progress* progress, std::int32_t identity, ReportVersionAlter& version,
                         ReportAlter& report)
{
    progress->addStep(com::String("Load Report"));
    progress->addStep(com::String("Export Report"));
    progress->nextStep();
    // The version comes first, since its row names the report to load.
    version.load(identity);
    report.load(version.report.identity());
}

file::Path templateFileIn(const file::Path& folder, ReportAlter& report)
{
    file::Path path;
    path.setFolderAndName(folder, templateFileName(report.name.displayText(), report.type.item()));
    return path;
}

void exportTemplate(com::Progress* progress, ReportVersionAlter& version, const file::Path& path)
{
    try {
        com::AutoreleaseScope scope;
        com::FileStream* file = com::FileStream::createNew(path);
        com::Progress* step = progress->nextStep();
        {
            com::Stream::Sink out(file);
            GunzipSink gunzip(out);
            if (com::Stream* stored = version.rtfGz.stream()) {
                // The stream is read from its start, wherever an earlier reader left it.
                stored->seekFromBeginning(0);
                stored->writeTo(gunzip, step);
            }
            // Finished after the last byte and inside the block, while the sink to the file still
            // exists; the file is closed only after both are gone.
            gunzip.finish();
        }
        file->close();
    } catch (com::Exception& failure) {
        failure.add("Could not export report template");
        failure.add(" - File: %s", path.text());
        throw;
    }
}

}  // namespace reports
