// Helpers of the events module's tests: template rows written through the server's own client,
// and the templates a cache walk gives as text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DialectText.h"
#include "Events/EventTemplateCache.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcCommand.h"
#include "schema/ModelOfChoiceItem.h"

namespace eventstest {

inline std::string text(const com::String& string) { return string.isNull() ? std::string() : string.cString(); }

inline std::string number(const framework::ModelOfChoiceItem* item) { return std::to_string(item->identity()); }

using testsupport::expectSqlServerAndFirebirdText;

// The names of the templates a walk yields, enabled only or all of the set.
inline std::vector<std::string> enabledNames()
{
    std::vector<std::string> names;
    EventTemplateCache::Iterate each;
    EventTemplateCache* cached = nullptr;
    while (each.next(cached))
        names.push_back(text(cached->name));
    return names;
}

inline std::vector<std::string> allKeys()
{
    std::vector<std::string> keys;
    com::Retained<EventTemplateCache::Set> set = EventTemplateCache::all();
    EventTemplateCache::Set::Iterate each(set.get());
    EventTemplateCache* cached = nullptr;
    while (each.next(cached))
        keys.push_back(text(cached->key));
    return keys;
}

// A database of the test's own with the cache dropped before and after, so that no test reads
// another's templates.
class TemplateServerTest : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        EventTemplateCache::reset();
        ViewServerTest::SetUp();
    }
    void TearDown() override
    {
        EventTemplateCache::reset();
        ViewServerTest::TearDown();
    }

    // A report of the number whose current version (number + 100) asks for the value of the type,
    // kind given as typed.
    void reportAsking(int number, const std::string& type, const std::string& typed, bool archived = false)
    {
        other(insertSql(schema::table::Report,
                        {{"_identity", std::to_string(number)},
                         {"name", "'Report " + std::to_string(number) + "'"},
                         {"current", std::to_string(100 + number)},
                         {"type", std::to_string(schema::item::ReportType_rtf->identity())},
                         {"bulkOnly", "0"},
                         {"_archived", archived ? "CURRENT_TIMESTAMP" : "NULL"}}) +
              insertSql(schema::table::ReportVersion,
                        {{"_identity", std::to_string(100 + number)}, {"report", std::to_string(number)}}) +
              insertSql(schema::table::ReportAsk,
                        {{"report", std::to_string(100 + number)},
                         {"name", "'Asked'"},
                         {"type", "'" + type + "'"},
                         {"typed", "'" + typed + "'"}}));
    }

    // A template row; a key makes it built-in, switched on or off. Its identity.
    int addTemplate(const std::string& name, int sequence, const framework::ModelOfChoiceItem* type,
                    const std::string& key = std::string(), bool enabled = true, const std::string& subject = "")
    {
        const int identity = insert(schema::table::EventTemplate,
                                    {{"name", "'" + name + "'"},
                                     {"sequence", std::to_string(sequence)},
                                     {"type", number(type)},
                                     {"subject", "'" + subject + "'"}});
        if (!key.empty())
            insert(schema::table::EventTemplateBuiltin,
                   {{"eventTemplate", std::to_string(identity)},
                    {"name", "'" + key + "'"},
                    {"isEnabled", enabled ? "1" : "0"}});
        return identity;
    }
};

}  // namespace eventstest
