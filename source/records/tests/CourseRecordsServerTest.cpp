// The course, module and setting records and their neighbours on real MariaDB and PostgreSQL
// servers: each case goes in with its rows, comes back as it was into a fresh record, takes a
// change, refuses a stale save and goes with its rows. Rows the records refer to go in first
// through the servers' own clients.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "OdbcServerFixture.h"
#include "RecordClassesTestSupport.h"
#include "RecordServerSupport.h"
#include "io/comMemoryStream.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/CourseAlter.h"
#include "recordclasses/alter/CoursePricingAlter.h"
#include "recordclasses/alter/CourseTemplateAlter.h"
#include "recordclasses/alter/DeliveryLocationAlter.h"
#include "recordclasses/alter/FundingTypeAlter.h"
#include "recordclasses/alter/IntakeAlter.h"
#include "recordclasses/alter/IntakeGroupAlter.h"
#include "recordclasses/alter/ModuleAlter.h"
#include "recordclasses/alter/ModuleRefresherAlter.h"
#include "recordclasses/alter/PackageAlter.h"
#include "recordclasses/alter/PlacementAlter.h"
#include "recordclasses/alter/ReportVersionAlter.h"
#include "recordclasses/alter/SettingAlter.h"
#include "records/RecordChildren.h"
#include "records/RecordExtend.h"

namespace {

using namespace recordclassestest;
using fabrication::Record;
using fabrication::Value;
using fabrication::ValueContainer;

// A value as the text a comparison needs: a reference by its identity (its display members come
// from the join, which a record filled by hand lacks), a binary by its size and bytes' hash.
std::string describe(Value& value)
{
    std::string name = text(value.name()->text()) + "=";
    if (auto* refer = dynamic_cast<fabrication::ReferValue*>(&value))
        return name + (refer->isNull() ? "null" : std::to_string(refer->identity()));
    if (value.isNull())
        return name + "null";
    if (auto* binary = dynamic_cast<fabrication::BinaryValue*>(&value)) {
        // A save reads the stream to its end.
        binary->stream()->seekFromBeginning(0);
        com::MemoryStream* bytes = binary->stream()->toMemoryStream(nullptr);
        return name + std::to_string(bytes->size()) + " bytes, hash " +
            std::to_string(std::hash<std::string>()(std::string(bytes->bytes(), bytes->size())));
    }
    return name + text(value.displayText());
}

void describeValues(ValueContainer& container, std::vector<std::string>& out)
{
    for (ValueContainer::Values::Iterate walk(&container); Value* value = walk.next();)
        // A content column has no column of the row: it is not read back.
        if (!dynamic_cast<fabrication::ContentValue*>(value))
            out.push_back(describe(*value));
}

// The row, its parts (present or not) and its lists' present rows in order.
std::vector<std::string> describe(Record& record)
{
    std::vector<std::string> out;
    describeValues(record, out);
    for (Record::Extensions::Iterate parts(&record); fabrication::RecordExtend_* part = parts.next();) {
        out.push_back(part->isPresent() ? "part" : "no part");
        if (part->isPresent())
            describeValues(*part, out);
    }
    for (Record::Children::Iterate lists(&record); fabrication::RecordChildren_* list = lists.next();) {
        out.push_back("list");
        for (fabrication::RecordChildren_::Children::Iterate rows(list); fabrication::RecordChild_* row = rows.next();)
            if (row->record().isPresent())
                describeValues(row->record(), out);
    }
    return out;
}

class CourseRecordsServer;

struct RoundTrip {
    const char* name;
    std::function<std::unique_ptr<Record>()> make;
    // Fills a new record, over rows the fixture adds for it to refer to.
    std::function<void(Record&, CourseRecordsServer&)> fill;
    // Changes a loaded record, its rows among it where it has rows.
    std::function<void(Record&)> change;
    // The table of its rows and their link column, where it has rows.
    const char* rows = nullptr;
    const char* link = nullptr;
};

template <class Alter>
RoundTrip trip(const char* name, std::function<void(Alter&, CourseRecordsServer&)> fill,
               std::function<void(Alter&)> change, const char* rows = nullptr, const char* link = nullptr)
{
    return {name,
            [] { return std::make_unique<Alter>(); },
            [fill](Record& record, CourseRecordsServer& server) { fill(static_cast<Alter&>(record), server); },
            [change](Record& record) { change(static_cast<Alter&>(record)); },
            rows,
            link};
}

// A new row of a list, made by the list and joining it present.
template <class Owner, class Child>
Child& added(fabrication::RecordChildren<Owner, Child>& list)
{
    com::Retained<fabrication::RecordChild_> row;
    row.adopt(list.newChild());
    list.add(row);
    return static_cast<Child&>(*row);
}

// The rows of a list but the first, gone at the next save.
template <class Owner, class Child>
void dropFirst(fabrication::RecordChildren<Owner, Child>& list)
{
    list.first()->record().setPresent(false);
}

void date(fabrication::DateValue& value, int year, int month, int day)
{
    value.storage().setYear(year);
    value.storage().setMonth(month);
    value.storage().setDay(day);
}

class CourseRecordsServer : public SchemaServerTest {
public:
    // A new row of the table for a record to refer to; its unique key takes its identity, the
    // other columns the fixture's fill.
    int row(const std::string& table)
    {
        static const std::map<std::string, std::vector<std::string>> keys = {
            {"Course", {"'K", "identifier"}},
            {"Module", {"'K", "identifier"}},
            {"UnitOfStudy", {"'K", "identifier"}},
            {"IntakeGroup", {"'K", "identifier"}},
            {"OtherFee", {"'K", "name"}},
            {"Report", {"'K", "name"}},
            {"Employer", {"'K", "name"}},
            {"CourseFolder", {"", "course"}},
            {"ReportTo", {"", "state", "trainingOrganisation"}}};
        int identity = newIdentity();
        std::vector<std::pair<std::string, std::string>> values;
        if (auto key = keys.find(table); key != keys.end()) {
            const std::string& quote = key->second.front();
            for (size_t column = 1; column < key->second.size(); ++column)
                values.emplace_back(key->second[column], quote + std::to_string(identity) + (quote.empty() ? "" : "'"));
        }
        // A reference that may not be null names a row of its own, which the joins of typed
        // references then find.
        framework::Framework::Tables::Iterate tables(schemadefinitiontest::builtSchema());
        while (framework::ModelOfTable* model = tables.next()) {
            if (text(model->name()->text()) != table)
                continue;
            framework::ModelOfTable::Fields::Iterate fields(model);
            while (framework::ModelOfTableField* field = fields.next()) {
                framework::ModelOfTableRefer* refer = nullptr;
                std::string column = text(field->name()->text());
                bool given = false;
                for (const auto& value : values)
                    given = given || value.first == column;
                if (field->asRefer(refer) && !refer->nullable() && !given && refer->refer() != model)
                    values.emplace_back(column, std::to_string(row(text(refer->refer()->name()->text()))));
            }
        }
        insert(table, identity, std::move(values));
        return identity;
    }
    // A number no other row of the test program takes, for unique texts.
    static int fresh() { return newIdentity(); }

protected:
    void save(Record& record) { saveReported(database, record); }
    std::unique_ptr<Record> loaded(const RoundTrip& trip, std::int32_t identity)
    {
        std::unique_ptr<Record> record = trip.make();
        record->loadUsing(database->queryCommand(), identity);
        return record;
    }
    std::string count(const std::string& table, const std::string& column, std::int32_t identity)
    {
        return rows(clientSql("select count(*) from [" + table + "] where [" + column +
                              "] = " + std::to_string(identity)))
            .at(0)
            .at(0);
    }
};

std::vector<RoundTrip> roundTrips()
{
    using S = CourseRecordsServer;
    return {
        trip<CourseAlter>(
            "CourseWithSupersedes",
            [](CourseAlter& course, S& server) {
                int older = server.row("Course"), oldest = server.row("Course");
                std::string identifier = "C" + std::to_string(older);
                course.identifier.set(identifier.c_str());
                course.name.set("Certificate IV in Training and Assessment");
                course.nominalHours.storage().set(640);
                course.isVet.storage().setBoolean(true);
                course.fieldOfEducation.set("0803");
                course.suggestedWords.storage().set("training assessment");
                added(course.supersedes).supersedes.storeIdentity(older);
                added(course.supersedes).supersedes.storeIdentity(oldest);
            },
            [](CourseAlter& course) {
                course.name.set("Certificate IV in Training and Assessment (revised)");
                dropFirst(course.supersedes);
            },
            "CourseSupersede", "course"),
        trip<CourseTemplateAlter>(
            "CourseTemplateWithModulesAndUnits",
            [](CourseTemplateAlter& plan, S& server) {
                plan.course.storeIdentity(server.row("Course"));
                plan.name.set("Evening intake");
                date(plan.proposedCommencementDate, 2024, 2, 5);
                for (int each = 0; each < 3; ++each) {
                    CourseTemplateAlter::Module& module = added(plan.modules);
                    module.module.storeIdentity(server.row("Module"));
                    module.courseFolder.storeIdentity(server.row("CourseFolder"));
                    module.proposedStartCount.storage().set(each);
                    module.scheduledHours.storage().set(20 + each);
                }
                CourseTemplateAlter::UnitOfStudy& unit = added(plan.unitsOfStudy);
                unit.unitOfStudy.storeIdentity(server.row("UnitOfStudy"));
                date(unit.censusDate, 2024, 3, 31);
            },
            [](CourseTemplateAlter& plan) {
                plan.modules.first()->scheduledHours.storage().set(99);
                dropFirst(plan.unitsOfStudy);
            },
            "CourseTemplateHasModule", "courseTemplate"),
        trip<CoursePricingAlter>(
            "CoursePricingWithOtherFees",
            [](CoursePricingAlter& pricing, S& server) {
                pricing.course.storeIdentity(server.row("Course"));
                pricing.name.set("Standard");
                pricing.tuitionFeeRate.storage().set(12345);
                pricing.tuitionFeeMethod.setItemNumber(1);
                CoursePricingAlter::OtherFee& fee = added(pricing.otherFees);
                fee.type.storeIdentity(server.row("OtherFee"));
                fee.amount.storage().set(5000);
                added(pricing.otherFees).type.storeIdentity(server.row("OtherFee"));
            },
            [](CoursePricingAlter& pricing) {
                pricing.tuitionFeeRate.storage().set(20000);
                pricing.otherFees.first()->amount.storage().set(7500);
            },
            "CoursePricingOtherFee", "pricing"),
        trip<IntakeGroupAlter>(
            "IntakeGroupWithIntakes",
            [](IntakeGroupAlter& group, S& server) {
                std::string identifier = "G" + std::to_string(server.fresh());
                group.identifier.set(identifier.c_str());
                group.name.set("Term 1");
                date(group.startDate, 2024, 1, 29);
                for (int each = 0; each < 2; ++each) {
                    IntakeGroupAlter::Course& intake = added(group.courses);
                    intake.course.storeIdentity(server.row("Course"));
                    intake.name.set(each ? "Second" : "First");
                    date(intake.startDate, 2024, 2, 1 + each);
                }
            },
            [](IntakeGroupAlter& group) {
                group.name.set("Term 1 (moved)");
                group.courses.first()->slot.set("Mon");
            },
            "Intake", "group"),
        trip<FundingTypeAlter>(
            "FundingTypeWithRules",
            [](FundingTypeAlter& funding, S& server) {
                std::string name = "Funding " + std::to_string(server.fresh());
                funding.name.set(name.c_str());
                funding.code.set("11");
                funding.reportToAvetmiss.storage().setBoolean(true);
                FundingTypeAlter::Rule& rule = added(funding.rules);
                rule.code.set("13");
                date(rule.fromDate, 2023, 1, 1);
                rule.type.setItemNumber(1);
                added(funding.rules).purchasingContract.set("PC-2");
            },
            [](FundingTypeAlter& funding) {
                funding.isAcquitted.storage().setBoolean(true);
                funding.rules.first()->purchasingSchedule.set("S-9");
            },
            "FundingTypeRule", "fundingType"),
        trip<ModuleAlter>(
            "ModuleWithVariations",
            [](ModuleAlter& module, S& server) {
                std::string identifier = "M" + std::to_string(server.fresh());
                module.identifier.set(identifier.c_str());
                module.name.set("Plan assessment activities");
                module.nominalHours.storage().set(30);
                ModuleAlter::Variation& variation = added(module.variations);
                variation.reportTo.storeIdentity(server.row("ReportTo"));
                variation.nominalHours.storage().set(25);
                added(module.supersedes).supersedes.storeIdentity(server.row("Module"));
            },
            [](ModuleAlter& module) {
                module.variations.first()->scheduledHours.storage().set(12);
                dropFirst(module.supersedes);
            },
            "ModuleVariation", "module"),
        trip<ModuleRefresherAlter>(
            "ModuleRefresherWithIncludes",
            [](ModuleRefresherAlter& refresher, S& server) {
                refresher.module.storeIdentity(server.row("Module"));
                refresher.shortName.set("First aid");
                refresher.refreshCount.storage().set(3);
                refresher.refreshType.setItemNumber(2);
                ModuleRefresherAlter::Include& include = added(refresher.includes);
                include.include.storeIdentity(server.row("ModuleRefresher"));
                include.isOptional.storage().setBoolean(true);
            },
            [](ModuleRefresherAlter& refresher) {
                refresher.refreshCount.storage().set(5);
                refresher.includes.first()->isOptional.storage().setBoolean(false);
            },
            "ModuleRefresherInclude", "refresher"),
        trip<ReportVersionAlter>(
            "ReportVersionWithAMebibyteAndAsks",
            [](ReportVersionAlter& version, S& server) {
                version.report.storeIdentity(server.row("Report"));
                // Bytes that do not compress and hold every value, NUL among them.
                std::string bytes(1 << 20, '\0');
                std::mt19937 random(77);
                for (char& c : bytes)
                    c = char(random());
                com::MemoryStream* data = com::MemoryStream::create(int32_t(bytes.size()));
                std::int32_t written = 0;
                data->write(bytes.data(), int32_t(bytes.size()), written);
                version.rtfGz.set(data);
                version.rtfSize.storage().set(int32_t(bytes.size()));
                version.comment.storage().set("first version");
                version.version.storage().setNow();
                version.version.storage().setFraction(0);
                ReportVersionAlter::Ask& ask = added(version.asks);
                ask.name.set("Enrolment");
                ask.type.set("Enrolment");
                added(version.asks).name.set("From");
            },
            [](ReportVersionAlter& version) {
                version.comment.storage().set("second version");
                version.asks.first()->typed.set("statementOfAttainment");
            },
            "ReportAsk", "report"),
        trip<SettingAlter>(
            "SettingWithJson",
            [](SettingAlter& setting, S& server) {
                std::string name = "email " + std::to_string(server.fresh());
                setting.name.set(name.c_str());
                setting.json.storage().set(R"({"enabled":true,"domain":"example.com","list":[1,2,3],"quote":"a\"b"})");
            },
            [](SettingAlter& setting) { setting.json.storage().set(R"({"enabled":false})"); }),
        trip<DeliveryLocationAlter>(
            "DeliveryLocationWithItsPart",
            [](DeliveryLocationAlter& location, S& server) {
                std::string identifier = "L" + std::to_string(server.fresh());
                location.identifier.set(identifier.c_str());
                location.name.set("Workshop");
                location.address.street1.set("1 Main Street");
                location.address.country.setAustralia();
                location.address.postcode.set("3000");
                location.address.state.setItemNumber(2);
                location.address.suburb.set("MELBOURNE");
                location.isEmployer.setPresent(true);
                location.isEmployer.employer.storeIdentity(server.row("Employer"));
            },
            [](DeliveryLocationAlter& location) {
                location.name.set("Workshop 2");
                location.isEmployer.setPresent(false);
            }),
        trip<PlacementAlter>(
            "Placement",
            [](PlacementAlter& placement, S& server) {
                placement.at.storeIdentity(server.row("Employer"));
                placement.enrolment.storeIdentity(server.row("Enrolment"));
                date(placement.commencementDate, 2024, 4, 1);
            },
            [](PlacementAlter& placement) { date(placement.completionDate, 2024, 6, 30); }),
        trip<IntakeAlter>(
            "Intake",
            [](IntakeAlter& intake, S& server) {
                intake.course.storeIdentity(server.row("Course"));
                intake.group.storeIdentity(server.row("IntakeGroup"));
                intake.name.set("Weekend");
                intake.identifier.set("W1");
                date(intake.finishDate, 2024, 12, 13);
            },
            [](IntakeAlter& intake) { intake.slot.set("Sat"); }),
    };
}

class CourseRecordsRoundTrip : public CourseRecordsServer {
protected:
    // Insert, load fresh and compare, change, a stale save, delete with the rows.
    void roundTrip(const RoundTrip& each);
};

TEST_P(CourseRecordsRoundTrip, EachRecordGoesInComesBackChangesRefusesAStaleSaveAndGoesWithItsRows)
{
    for (const RoundTrip& each : roundTrips()) {
        SCOPED_TRACE(each.name);
        try {
            roundTrip(each);
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
        }
    }
}

void CourseRecordsRoundTrip::roundTrip(const RoundTrip& each)
{
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<Record> record = each.make();
        each.fill(*record, *this);
        fillRequired(*record, [this](framework::ModelOfTable* table) { return row(text(table->name()->text())); });
        flush();
        ASSERT_NO_THROW(save(*record));
        ASSERT_FALSE(record->isNew());
        std::int32_t identity = record->identity();
        std::unique_ptr<Record> read = loaded(each, identity);
        EXPECT_EQ(describe(*record), describe(*read));

        each.change(*read);
        ASSERT_NO_THROW(save(*read));
        std::vector<std::string> changed = describe(*read);
        EXPECT_NE(describe(*record), changed);
        // Rows marked gone were deleted: the fresh record has them no more.
        std::unique_ptr<Record> again = loaded(each, identity);
        EXPECT_EQ(changed, describe(*again));

        // The first record never saw the change: its save is refused and leaves the row as it was.
        {
            odbc::Transaction transaction(database->alterCommand());
            EXPECT_THROW(record->save(transaction), e::RecordHasChanged);
        }
        EXPECT_EQ(describe(*again), describe(*loaded(each, identity)));

        {
            odbc::Transaction transaction(database->alterCommand());
            again->remove(transaction);
            transaction.commit();
        }
        EXPECT_EQ("0", count(text(again->model()->name()->text()), "_identity", identity));
        if (each.rows) {
            EXPECT_EQ("0", count(each.rows, each.link, identity));
        }
    }
}

ODBC_ON_BOTH_SERVERS(CourseRecordsRoundTrip);

// The codes the national files report in capitals without their trailing blanks (a course's, a
// module's and a delivery location's identifier) are unique as those files compare them, on
// every server: a code another row holds in another case or with a trailing blank is refused
// before its row goes in or its change is written, with the field's own message; another code
// goes in, and a row saved again with its code as read is not asked about.
class CourseRecordsCodes : public CourseRecordsServer {
protected:
    // A save that may be refused; its command goes back with the scope.
    void store(Record& record)
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        record.save(transaction);
        transaction.commit();
    }
    // A new record of the code given, its other required values filled.
    template <class Alter>
    std::unique_ptr<Alter> made(const std::string& given)
    {
        auto record = std::make_unique<Alter>();
        record->identifier.set(com::String(given.c_str()));
        if constexpr (std::is_same_v<Alter, DeliveryLocationAlter>)
            record->address.suburb.set("MELBOURNE");
        fillRequired(*record, [this](framework::ModelOfTable* model) { return row(text(model->name()->text())); });
        return record;
    }
    // The identity of the row a look-up by the code finds, 0 when none.
    template <class Alter>
    std::int32_t found(const std::string& given)
    {
        com::AutoreleaseScope scope;
        Alter probe;
        probe.identifier.set(com::String(given.c_str()));
        return probe.loadByValueUsing(database->queryCommand(), probe.identifier) ? probe.identity() : 0;
    }
    // The key stored beside a row's code.
    std::string keyOf(const std::string& table, std::int32_t identity)
    {
        return rows(clientSql("select [codeKey] from [" + table + "] where [_identity] = " + std::to_string(identity)))
            .at(0)
            .at(0);
    }
    // The key goes in with the code, follows it when a save changes it and when it is written
    // alone; a look-up by the code compares the keys, so that the code in another case or with
    // trailing blanks finds its row, and an accented letter does not find its plain one.
    template <class Alter>
    void checkKeys(const std::string& table)
    {
        SCOPED_TRACE(table);
        com::AutoreleaseScope scope;
        const std::string digits = std::to_string(fresh() % 100000);
        std::string hexDigits;
        for (char digit : digits)
            hexDigits += std::string("3") + digit;
        std::unique_ptr<Alter> accented = made<Alter>("h\xE9" + digits);
        ASSERT_NO_THROW(save(*accented));
        EXPECT_EQ("48C9" + hexDigits, keyOf(table, accented->identity()));
        EXPECT_EQ(accented->identity(), found<Alter>("H\xC9" + digits + "  "));
        EXPECT_EQ(0, found<Alter>("HE" + digits));
        std::unique_ptr<Alter> plain = made<Alter>("he" + digits);
        ASSERT_NO_THROW(save(*plain));
        EXPECT_EQ(plain->identity(), found<Alter>("HE" + digits));

        accented->identifier.set(com::String(("z" + digits).c_str()));
        ASSERT_NO_THROW(store(*accented));
        EXPECT_EQ("5A" + hexDigits, keyOf(table, accented->identity()));
        EXPECT_EQ(accented->identity(), found<Alter>("Z" + digits));
        EXPECT_EQ(0, found<Alter>("H\xC9" + digits));

        accented->identifier.set(com::String(("y" + digits).c_str()));
        {
            com::AutoreleaseScope inner;
            odbc::Transaction transaction(database->alterCommand());
            accented->updateValue(transaction, accented->identifier);
            transaction.commit();
        }
        EXPECT_EQ(accented->identity(), found<Alter>("Y" + digits));
        EXPECT_EQ(0, found<Alter>("Z" + digits));
        // Written alone, the code is still refused where another row holds it.
        accented->identifier.set(com::String(("HE" + digits).c_str()));
        {
            com::AutoreleaseScope inner;
            odbc::Transaction transaction(database->alterCommand());
            EXPECT_THROW(accented->updateValue(transaction, accented->identifier), fabrication::CodeTaken);
        }
    }
    template <class Alter>
    void checkCodes(const std::string& table, const std::string& title)
    {
        SCOPED_TRACE(table);
        com::AutoreleaseScope scope;
        const std::string code = "H" + std::to_string(fresh());
        std::unique_ptr<Alter> first = made<Alter>(code);
        ASSERT_NO_THROW(save(*first));
        std::string lower = code;
        lower[0] = 'h';
        for (const std::string& given : {lower, code + " ", lower + "  "}) {
            std::unique_ptr<Alter> again = made<Alter>(given);
            try {
                store(*again);
                ADD_FAILURE() << "saved " << given;
            } catch (fabrication::CodeTaken& taken) {
                EXPECT_EQ(&taken.value(), static_cast<const Value*>(&again->identifier));
                EXPECT_EQ(text(taken.traceText().text()),
                          title + " \"" + given + "\" is already used: another " + table + " holds \"" + code + "\"");
            }
            EXPECT_TRUE(again->isNew());
        }
        EXPECT_EQ(count(table == "Delivery Location" ? "DeliveryLocation" : table, "_identity", first->identity()),
                  "1");
        std::unique_ptr<Alter> other = made<Alter>(code + "X");
        ASSERT_NO_THROW(save(*other));
        other->identifier.set(com::String(lower.c_str()));
        EXPECT_THROW(store(*other), fabrication::CodeTaken);
        // A blank before a code makes it another code to some national readers: refused before
        // its row, a new one or a change.
        std::unique_ptr<Alter> blank = made<Alter>(" " + code + "B");
        try {
            store(*blank);
            ADD_FAILURE() << "saved a code that begins with a blank";
        } catch (fabrication::CodeBeginsWithBlank& refused) {
            EXPECT_EQ(&refused.value(), static_cast<const Value*>(&blank->identifier));
            EXPECT_EQ(text(refused.traceText().text()),
                      title + " \" " + code +
                          "B\" begins with a blank, which the national files would read as another code: remove the "
                          "blank");
        }
        EXPECT_TRUE(blank->isNew());
        other->identifier.set(com::String((" " + code + "X").c_str()));
        EXPECT_THROW(store(*other), fabrication::CodeBeginsWithBlank);
        // The row saved again with its code as read: nothing to ask of it.
        auto read = std::make_unique<Alter>();
        read->loadUsing(database->queryCommand(), first->identity());
        EXPECT_NO_THROW(store(*read));
    }
};

TEST_P(CourseRecordsCodes, ACodeAnotherRowHoldsAsTheNationalFilesCompareItIsRefusedBeforeItsRow)
{
    checkCodes<CourseAlter>("Course", "Code");
    checkCodes<ModuleAlter>("Module", "Code");
    checkCodes<DeliveryLocationAlter>("Delivery Location", "Identifier");
    checkCodes<PackageAlter>("Package", "Code");
}

TEST_P(CourseRecordsCodes, TheKeyGoesWithTheCodeAndALookUpByTheCodeComparesTheKeys)
{
    checkKeys<CourseAlter>("Course");
    checkKeys<ModuleAlter>("Module");
    checkKeys<DeliveryLocationAlter>("DeliveryLocation");
    checkKeys<PackageAlter>("Package");
}

ODBC_ON_BOTH_SERVERS(CourseRecordsCodes);

}  // namespace
