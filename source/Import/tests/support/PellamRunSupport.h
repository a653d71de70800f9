// The base of the e-learning import's job tests: the application's database on the server of the
// test, one fake of the site and its services, Melbourne's time zone, and what the tests read back:
// the stored restart points and the messages of the log's rows.
#pragma once

#include <string>
#include <vector>

#include "EnvironmentScope.h"
#include "Import/ImportPellamJob.h"
#include "Import/ImportPellamLog.h"
#include "PellamFakeService.h"
#include "PellamServerSupport.h"
#include "formats/Json.h"
#include "http/httpConnection.h"
#include "spreadsheets/excelSheet.h"
#include "spreadsheets/excelText.h"
#include "system/comProgress.h"

namespace pellamtest {

class PellamRunTest : public PellamServerTest {
protected:
    void SetUp() override
    {
        zone.set("TZ", "Australia/Melbourne");
        PellamServerTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(fake.port, 0);
    }
    void TearDown() override
    {
        http::Connection::clearCookies();
        http::Connection::setTrustedCertificatesForTesting(nullptr);
        PellamServerTest::TearDown();
    }
    void saveJson(const char* name, const std::string& text)
    {
        json::JsonObject* object = nullptr;
        ASSERT_TRUE(json::Json::parse(com::String(text.c_str()))->isObject(object));
        application->settingSave(name, object);
    }
    std::string storedSetting() { return single("select [json] from [Setting] where [name] = 'ImportPellam'"); }
    static com::Progress* progress() { return com::ProgressBlackHole::progress(); }
    static ImportPellamItem* item(int identity, int moodleId, const char* name, const char* identifier)
    {
        ImportPellamItem* made = ImportPellamItem::create();
        made->identity = identity;
        made->moodleId = moodleId;
        made->name = name;
        made->identifier = identifier;
        return made;
    }
    // The messages of the log's rows below its headings.
    static std::vector<std::string> messages(ImportPellamLog& log)
    {
        std::vector<std::string> found;
        for (int r = 5; r <= log.writer.rowIndex(); ++r) {
            excel::Cell* cell = nullptr;
            if (log.writer.sheet()->findCell(cell, r, 9))
                found.push_back(cell->getString().text());
        }
        return found;
    }

    testing_support::EnvironmentScope zone;
    FakeService fake;
};

}  // namespace pellamtest
