#include "Import/ImportPellamSettingsPage.h"

#include <string>

#include "Application/Application.h"
#include "Application/OutsideServicePages.h"
#include "core/comException.h"
#include "core/comInteger.h"
#include "entries/LinkRule.h"
#include "formats/Json.h"
#include "shell/PageModel.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvWrite.h"
#include "values/comClock.h"

namespace {

using EntryKind = ImportPellamSettingsPage::Kind;

// The names of a list as one text, and back: blanks around each name go, empty names too.
com::String joinNames(const std::vector<com::String>& names)
{
    std::string text;
    for (const com::String& name : names)
        text += (text.empty() ? "" : "; ") + std::string(name.text(), size_t(name.length()));
    return com::String(text.data(), int(text.size()));
}

std::vector<com::String> splitNames(const com::String& text)
{
    std::vector<com::String> names;
    const std::string all(text.text(), size_t(text.length()));
    for (size_t start = 0; start <= all.size();) {
        size_t end = all.find(';', start);
        if (end == std::string::npos)
            end = all.size();
        const size_t first = all.find_first_not_of(' ', start);
        if (first != std::string::npos && first < end) {
            const size_t last = all.find_last_not_of(' ', end - 1);
            names.emplace_back(all.data() + first, int(last + 1 - first));
        }
        start = end + 1;
    }
    return names;
}

}  // namespace

const std::vector<ImportPellamSettingsPage::Field>& ImportPellamSettingsPage::fields()
{
    static const std::vector<Field> all = {
        {"hostingHost", "Hosting host:", EntryKind::Text},
        {"hostingUser", "Hosting user:", EntryKind::Text},
        {ImportPellamSettings::HostingPassword, "Hosting password:", EntryKind::Secret},
        {"hostingDumpFile", "Hosting answer file:", EntryKind::Text},
        {"siteHost", "Moodle host:", EntryKind::Text},
        {"siteUser", "Moodle user:", EntryKind::Text},
        {ImportPellamSettings::SitePassword, "Moodle password:", EntryKind::Secret},
        {"databaseServer", "Database server:", EntryKind::Text},
        {"databaseName", "Database name:", EntryKind::Text},
        {"databaseUser", "Database user:", EntryKind::Text},
        {ImportPellamSettings::DatabasePassword, "Database password:", EntryKind::Secret},
        {"storageHost", "Storage host:", EntryKind::Text},
        {"storageBucket", "Storage bucket:", EntryKind::Text},
        {"storageKeyId", "Storage key id:", EntryKind::Text},
        {ImportPellamSettings::StorageSecretKey, "Storage secret key:", EntryKind::Secret},
        {"convertHost", "Conversion host:", EntryKind::Text},
        {ImportPellamSettings::ConvertApiKey, "Conversion key:", EntryKind::Secret},
        {"skippedTrainerUsers", "Skipped trainer users:", EntryKind::Names},
        {"exemptStudents", "Staff accounts:", EntryKind::Names},
        {"skipStudentName", "Placeholder student:", EntryKind::Text},
        {FirstDay, "First day to import:", EntryKind::Start},
        {FirstPackage, "First package number:", EntryKind::Start},
    };
    return all;
}

ImportPellamSettingsPage::ImportPellamSettingsPage() : qv::Page(com::String(ImportPellamSettings::PageTitle)) {}

ImportPellamSettingsPage* ImportPellamSettingsPage::create()
{
    return com::autorelease(new ImportPellamSettingsPage());
}

void ImportPellamSettingsPage::dealloc()
{
    _edits.clear();
    qv::Page::dealloc();
}

qv::Edit* ImportPellamSettingsPage::editOf(const char* member) const
{
    const std::vector<Field>& all = fields();
    for (size_t at = 0; at < all.size() && at < _edits.size(); ++at)
        if (std::string(all[at].member) == member)
            return _edits[at].get();
    return nullptr;
}

void ImportPellamSettingsPage::keepTexts()
{
    for (size_t at = 0; at < _edits.size() && at < _texts.size(); ++at)
        if (_edits[at])
            _texts[at] = _edits[at]->text().text();
}

qv::Document* ImportPellamSettingsPage::makeDocument(qv::Glyph*& focus)
{
    const std::vector<Field>& all = fields();
    if (!_loaded) {
        loadPellamSettings(*Application::singleton(), _settings);
        _texts.assign(all.size(), com::String(""));
        for (size_t at = 0; at < all.size(); ++at)
            if (all[at].kind == EntryKind::Text)
                _texts[at] = _settings.text(all[at].member);
            else if (all[at].kind == EntryKind::Names)
                _texts[at] =
                    joinNames(std::string(all[at].member) == "exemptStudents" ? _settings.exemptStudents()
                                                                              : _settings.skippedTrainerUsers());
        _loaded = true;
    } else {
        keepTexts();
    }
    _edits.clear();
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    com::Retained<qv::Lay> lay = qv::Lay::create();
    write->newPara(document, false);
    qv::Grid* grid = write->grid(1);
    for (size_t at = 0; at < all.size(); ++at) {
        framework::writeFormRow(lay, grid, write, all[at].label);
        qv::Edit* edit = qv::Edit::create(FieldLength, "moodle.example.org", 40);
        // A stored secret is never shown: its edit starts empty and only a typed one replaces it.
        if (all[at].kind == EntryKind::Secret)
            edit->setPassword(true);
        edit->text().setString(_texts[at]);
        write->append(edit);
        if (all[at].kind == EntryKind::Secret)
            write->text(_settings.hasSecret(all[at].member) ? " (set)" : " (not set)");
        _edits.emplace_back(edit);
    }
    lay->releaseBlock();
    write->close();
    focus = _edits.empty() ? nullptr : _edits.front().get();
    return document;
}

qv::Menu* ImportPellamSettingsPage::makeActionMenu()
{
    qv::Menu* menu = qv::Menu::create(0);
    menu->setTitle(com::String("I would like to"));
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    fabrication::writeLink(*write, outsidePages::settingsRight(), com::String("Save Changes"))
        ->action()
        .bind(this, &ImportPellamSettingsPage::saveClicked);
    write->nextPara();
    fabrication::writeLink(*write, fabrication::noRight(), com::String("Discard Changes"))
        ->action()
        .bind(this, &ImportPellamSettingsPage::discardClicked);
    write->close();
    return menu;
}

bool ImportPellamSettingsPage::save()
{
    // Asked again here: the page's question before it is left saves past the link.
    fabrication::LinkRule(outsidePages::settingsRight()).refuse(com::String("Save Changes"));
    keepTexts();
    ImportPellamSettings changed(_settings);
    const std::vector<Field>& all = fields();
    for (size_t at = 0; at < all.size() && at < _texts.size(); ++at) {
        const Field& field = all[at];
        if (field.kind == EntryKind::Text)
            changed.setText(field.member, _texts[at]);
        else if (field.kind == EntryKind::Secret && !_texts[at].isEmpty())
            changed.setSecret(field.member, _texts[at]);
        else if (field.kind == EntryKind::Names && std::string(field.member) == "exemptStudents")
            changed.setExemptStudents(splitNames(_texts[at]));
        else if (field.kind == EntryKind::Names)
            changed.setSkippedTrainerUsers(splitNames(_texts[at]));
    }
    com::String firstDay, firstPackage;
    for (size_t at = 0; at < all.size() && at < _texts.size(); ++at)
        if (all[at].kind == EntryKind::Start)
            (std::string(all[at].member) == FirstDay ? firstDay : firstPackage) = _texts[at];
    // Checked before anything is stored, so that a mistyped day or number loses nothing.
    com::Clock day;
    day.setIsoDate(firstDay.cString());
    std::int32_t package = 0;
    if (!firstPackage.isEmpty())
        package = com::integerOf(firstPackage.cString());
    savePellamSettings(*Application::singleton(), changed);
    createStartSettings(*Application::singleton(), day, firstPackage.isEmpty() ? -1 : package);
    _settings = changed;
    // A typed secret is gone from the page once it is stored.
    for (size_t at = 0; at < all.size() && at < _texts.size(); ++at)
        if (all[at].kind == EntryKind::Secret)
            _texts[at] = com::String("");
    return true;
}

void ImportPellamSettingsPage::createStartSettings(Application& application, const com::Clock& day,
                                                   std::int32_t package)
{
    if (package >= 0) {
        json::JsonObject* queue = json::JsonObject::create();
        queue->addNumber("id", package);
        application.settingCreate(com::String("Quernel-Queue"), queue);
    }
    if (day.isNull())
        return;
    json::JsonObject* jobs = nullptr;
    const bool stored = application.settingLoad(jobs, "ImportPellam");
    if (!stored)
        jobs = json::JsonObject::create();
    const com::String date(day.isoDateText());
    const com::String midnight = com::String::formatted("%sT00:00:00", day.isoDateText());
    bool changed = false;
    for (const char* job : {"activity", "engagement", "submission", "feedback", "grade"}) {
        json::JsonObject* member = nullptr;
        if (!jobs->findObject(member, job)) {
            member = json::JsonObject::create();
            jobs->add(job, member);
        }
        json::JsonObject* restart = nullptr;
        if (!member->findObject(restart, "restart")) {
            restart = json::JsonObject::create();
            member->add("restart", restart);
        }
        // A stored restart point is the job's own progress: never moved by this page. An older
        // setting's time without the row id of the jobs that keep one gets the id before all rows.
        const char* key = std::string(job) == "activity" ? "date" : "modified";
        com::String text;
        if (!restart->findString(text, key) || text.isEmpty()) {
            restart->remove(key);
            restart->addString(key, std::string(job) == "activity" ? date : midnight);
            changed = true;
        }
        const json::Json* id = nullptr;
        if (std::string(job) != "activity" && std::string(job) != "engagement" && !restart->find(id, "id")) {
            restart->addNumber("id", 0);
            changed = true;
        }
    }
    if (!stored)
        application.settingCreate(com::String("ImportPellam"), jobs);
    else if (changed)
        application.settingSave("ImportPellam", jobs);
}

void ImportPellamSettingsPage::saveClicked(qv::Link*)
{
    try {
        if (save())
            nextStep();
    } catch (const com::Exception& failure) {
        showException(failure);
    }
}
