#include "AvetmissExport/DeleteAvetmissPage.h"

#include <string_view>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "core/comException.h"
#include "entries/FormWriter.h"
#include "io/comMemoryStream.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "values/AvetmissSystem.h"
#include "values/comCalendar.h"

namespace deleteavetmiss {

const char* const ArchiveFolder = "AVETMISS Export Archive";

// The systems whose archives are not kept by year: APL, RAPT and eReporting.
bool byYear(int system) { return system != 10 && system != 12 && system != 14; }

com::String fileName(int system, int year, const com::Calendar& exported)
{
    const char* title = avetmiss::AvetmissSystem(system).title();
    if (!byYear(system))
        return com::String::formatted("AVETMISS Export (%s) at %s.zip", title, exported.fileStampText());
    return com::String::formatted("%d AVETMISS Export (%s) at %s.zip", year, title, exported.fileStampText());
}

}  // namespace deleteavetmiss

DeleteAvetmissPage::DeleteAvetmissPage()
    : DeletePage(avetmiss, com::String("Delete {Avetmiss}?")), _enrolments(avetmiss, _enrolment, _enrolment.avetmiss),
      _errors(avetmiss, _error, _error.avetmiss), _fundings(avetmiss, _funding, _funding.avetmiss)
{}

DeleteAvetmissPage::~DeleteAvetmissPage() = default;

DeleteAvetmissPage* DeleteAvetmissPage::create(var::Identity* identity)
{
    DeleteAvetmissPage* page = com::autorelease(new DeleteAvetmissPage());
    page->setIdentity(identity);
    return page;
}

void DeleteAvetmissPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeReferValueWithLabel(avetmiss.reportTo);
    form.writeValueWithLabel(avetmiss.year);
    form.writeValueWithLabel(avetmiss.exported);
}

void DeleteAvetmissPage::beforeDelete(odbc::Transaction&)
{
    com::Stream* zip = avetmiss.zip.stream();
    if (zip == nullptr || avetmiss.zip.isNull() || avetmiss.isDraft.storage().isTrue())
        return;
    com::Calendar exported;
    avetmiss.exported.storage().toCalendar(exported);
    const int system = avetmiss.system.get().identity();
    const int year = avetmiss.year.storage().value();
    file::Path folder;
    Application::singleton()->documentsFolder(folder, com::String(deleteavetmiss::ArchiveFolder));
    folder.appendName(com::String(avetmiss::AvetmissSystem(system).title()));
    folder.createPrivateFolder();
    if (deleteavetmiss::byYear(system)) {
        folder.appendName(com::String::formatted("%d", year));
        folder.createPrivateFolder();
    }
    file::Path path = folder;
    path.appendName(deleteavetmiss::fileName(system, year, exported));

    // The stored bytes whole, through a temporary file renamed into place.
    com::Retained<com::MemoryStream> bytes = com::MemoryStream::create(0);
    zip->seekFromBeginning(0);
    com::Stream::Sink into(bytes);
    zip->writeTo(into, nullptr);
    platform::Result<void> written =
        platform::writePrivateFile(path.native(), std::string_view(bytes->bytes(), size_t(bytes->size())));
    if (!written.ok()) {
        e::Failure failure("Cannot write AVETMISS Export archive");
        failure.add(" - File: %s", path.text());
        failure.add(" - %s: %s", written.error().call(), written.error().message().c_str());
        throw failure;
    }
}

fabrication::LinkRule DeleteAvetmissPage::deleteRule() { return entryRight("avetmiss", fabrication::Right::Delete); }
