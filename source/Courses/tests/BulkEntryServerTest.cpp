// The bulk-entry columns in a lightbox on MariaDB and PostgreSQL (the mark column lists the
// database's marks): the fold of the selected rows for each of the eight kinds, the two composite
// equalities, what a greyed column shows, and when a blank value is refused.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Courses/BulkEntry.h"
#include "CoursesTestSupport.h"
#include "entries/EntryLightbox.h"
#include "entries/SectWriter.h"
#include "recordclasses/alter/ModuleEventBulkAlter.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableNumber.h"
#include "toolkit/qvPageManager.h"

using namespace coursestest;

namespace bulktest {

// The two columns the schema's bulk tables have no field for, with their "Change to" ticks.
struct SampleTable {
    SampleTable() : table(kindstest::makeTable("BulkSample", false))
    {
        date = kindstest::nullableField<framework::ModelOfTableDate>(table, "startDate");
        date->setTitle("Start Date");
        load = kindstest::nullableField<framework::ModelOfTableEFTSL>(table, "load");
        load->setTitle("Load");
        dateChange = tick("startDateChange");
        loadChange = tick("loadChange");
    }
    framework::ModelOfTableBoolean* tick(const char* name)
    {
        auto* field = kindstest::nullableField<framework::ModelOfTableBoolean>(table, name);
        field->setNullable(false);
        field->setDisplay(com::String("Change to"), com::String("Leave as is"), com::String());
        return field;
    }
    framework::ModelOfTable* table;
    framework::ModelOfTableDate* date;
    framework::ModelOfTableEFTSL* load;
    framework::ModelOfTableBoolean* dateChange;
    framework::ModelOfTableBoolean* loadChange;
};

struct Sample : fabrication::Record {
    explicit Sample(const SampleTable& t)
        : Record(t.table), date(*this, t.date), load(*this, t.load), dateChange(*this, t.dateChange),
          loadChange(*this, t.loadChange)
    {}
    fabrication::DateValue date;
    fabrication::EFTSLValue load;
    fabrication::BooleanValue dateChange;
    fabrication::BooleanValue loadChange;
};

// A selected grid row: the values of every kind.
struct Row {
    explicit Row(const SampleTable& t) : extra(t) {}
    ModuleEventBulkAlter values;
    Sample extra;
};

// A lightbox with one column of each kind. The columns it is told to require refuse a blank value,
// as an owner's lightbox answers for a column that must be set.
class Columns : public fabrication::BulkLightbox {
public:
    explicit Columns(const SampleTable& t)
        : row(t), attended(*this, row.values.attendedChange, row.values.attended, row.values.attendedHours),
          date(*this, row.extra.dateChange, row.extra.date), eftsl(*this, row.extra.loadChange, row.extra.load),
          mark(*this, row.values.markChange, row.values.mark),
          money(*this, row.values.tuitionFeeChange, row.values.tuitionFee),
          number(*this, row.values.hoursChange, row.values.hours),
          proposed(*this, row.values.proposedEndChange, row.values.proposedEndType, row.values.proposedEndCount,
                   row.values.proposedEndDate, ProposedEntry::Free, 0),
          trainer(*this, row.values.assignTrainerChange, row.values.assignTrainer)
    {}

    void gather(Row& each)
    {
        ModuleEventBulkAlter& v = each.values;
        attended.gather(v.attended, v.attendedHours);
        date.gather(each.extra.date);
        eftsl.gather(each.extra.load);
        mark.gather(v.mark);
        money.gather(v.tuitionFee);
        number.gather(v.hours);
        proposed.gather(v.proposedEndType, v.proposedEndCount, v.proposedEndDate);
        trainer.gather(v.assignTrainer);
        clearFlag();
    }
    void writeForm(fabrication::SectWriter&, fabrication::FormWriter& form) override
    {
        for (BulkEntry* column : all())
            column->write(form);
    }
    std::vector<BulkEntry*> all() { return {&attended, &date, &eftsl, &mark, &money, &number, &proposed, &trainer}; }
    bool allowsNull(fabrication::Entry* entry) override
    {
        for (BulkEntry* column : required)
            if (entry == column)
                return false;
        return BulkLightbox::allowsNull(entry);
    }
    bool showAttention(const com::String& text) override
    {
        attention.push_back(coursestest::text(text));
        return false;
    }
    void afterApply() override { ++applied; }

    Row row;
    BulkAttended attended;
    BulkDate date;
    BulkEFTSL eftsl;
    BulkMark mark;
    BulkMoney money;
    BulkNumber number;
    BulkProposed proposed;
    BulkTrainer trainer;
    std::vector<BulkEntry*> required;
    std::vector<std::string> attention;
    int applied = 0;
};

// The tick's state as shown: "none" when it is not written, else "[ ]" or "[x]", in brackets
// when greyed.
std::string tickShown(BulkEntry& column)
{
    qv::Field* field = column.tickEntry().field();
    if (field == nullptr)
        return "none";
    const std::string box = column.tickEntry().tickState().isTicked() ? "[x]" : "[ ]";
    return field->isEnabled() ? box : "(" + box + ")";
}

class BulkEntryServerTest : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        table = std::make_unique<SampleTable>();
        competent = insert(schema::table::Mark, {{"name", "'Competent'"}});
        notYet = insert(schema::table::Mark, {{"name", "'Not Yet Competent'"}});
        const int ann = insert(schema::table::Person, {});
        const int bob = insert(schema::table::Person, {});
        annTrainer = insert(schema::table::Trainer, {{"person", std::to_string(ann)}});
        bobTrainer = insert(schema::table::Trainer, {{"person", std::to_string(bob)}});
    }
    void TearDown() override
    {
        if (box && window() != nullptr && window()->pageManager()->lightbox() != nullptr)
            box->cancel();
        pump();
        box.clear();
        rows.clear();
        ViewServerTest::TearDown();
    }

    Row& newRow()
    {
        rows.push_back(std::make_unique<Row>(*table));
        return *rows.back();
    }
    // Every row folded into a new lightbox, shown over a home page.
    Columns& showFolded()
    {
        box.adopt(new Columns(*table));
        for (auto& each : rows)
            box->gather(*each);
        if (!home) {
            home.adopt(new shelltest::HomePage());
            home->startToInteract();
            pump();
        }
        home->showLightboxForAnswer(box, qv::Lightbox::Completion(this, &BulkEntryServerTest::answered), nullptr,
                                    nullptr);
        pump();
        return *box;
    }
    void answered(qv::Lightbox*, com::Object*, bool&) {}
    void redisplay()
    {
        box->refresh();
        pump();
    }
    std::vector<std::string> boxLines() const { return shelltest::textLines(window()->pageManager()->lightbox()); }

    std::unique_ptr<SampleTable> table;
    std::vector<std::unique_ptr<Row>> rows;
    com::Retained<Columns> box;
    int competent = 0, notYet = 0, annTrainer = 0, bobTrainer = 0;
};

// One kind: how a row takes its first or its second value, what the column's value reads, and
// whether its value entry is editable.
struct Kind {
    const char* name;
    std::function<void(Row&, bool second)> fill;
    std::function<std::string(Columns&)> value;
    std::function<bool(Columns&)> editable;
};

std::string shownText(const fabrication::Value& value) { return value.isNull() ? "-" : text(value.displayText()); }

bool enabled(fabrication::EntryWithFocus& entry) { return entry.field() != nullptr && entry.field()->isEnabled(); }

TEST_P(BulkEntryServerTest, EachKindFoldsOneAgreeingOrDifferingRows)
{
    const int first = competent, second = notYet, ann = annTrainer, bob = bobTrainer;
    const std::vector<Kind> kinds = {
        {"attended",
         [](Row& r, bool two) {
             r.values.attended.setItem(CHOICE(AttendedType, attended));
             r.values.attendedHours.storage().set(two ? 4 : 3);
         },
         [](Columns& b) { return shownText(b.row.values.attended) + " " + shownText(b.row.values.attendedHours); },
         [](Columns& b) { return enabled(b.attended.entry().attendancePart()); }},
        {"date", [](Row& r, bool two) { r.extra.date.date().assign(dateOf(two ? 2 : 1, 3, 2024)); },
         [](Columns& b) { return shownText(b.row.extra.date); }, [](Columns& b) { return enabled(b.date.entry()); }},
        {"eftsl", [](Row& r, bool two) { r.extra.load.storage().set(two ? 250 : 500); },
         [](Columns& b) { return shownText(b.row.extra.load); }, [](Columns& b) { return enabled(b.eftsl.entry()); }},
        {"mark", [=](Row& r, bool two) { r.values.mark.storeIdentity(two ? second : first); },
         [](Columns& b) { return b.row.values.mark.isNull() ? "-" : std::to_string(b.row.values.mark.identity()); },
         [](Columns& b) { return enabled(b.mark.entry()); }},
        {"money", [](Row& r, bool two) { r.values.tuitionFee.storage().set(two ? 12000 : 10050); },
         [](Columns& b) { return shownText(b.row.values.tuitionFee); },
         [](Columns& b) { return enabled(b.money.entry()); }},
        {"number", [](Row& r, bool two) { r.values.hours.storage().set(two ? 20 : 12); },
         [](Columns& b) { return shownText(b.row.values.hours); },
         [](Columns& b) { return enabled(b.number.entry()); }},
        {"proposed",
         [](Row& r, bool two) {
             r.values.proposedEndType.setItem(CHOICE(ProposedType, weeks));
             r.values.proposedEndCount.storage().set(two ? 3 : 2);
         },
         [](Columns& b) {
             return shownText(b.row.values.proposedEndType) + " " + shownText(b.row.values.proposedEndCount);
         },
         [](Columns& b) { return enabled(b.proposed.entry().countPart()); }},
        {"trainer", [=](Row& r, bool two) { r.values.assignTrainer.storeIdentity(two ? bob : ann); },
         [](Columns& b) {
             return b.row.values.assignTrainer.isNull() ? "-" : std::to_string(b.row.values.assignTrainer.identity());
         },
         [](Columns& b) { return enabled(b.trainer.entry()); }},
    };
    for (std::size_t at = 0; at < kinds.size(); ++at) {
        const Kind& kind = kinds[at];
        SCOPED_TRACE(kind.name);
        // The first value alone, as it reads in a column.
        rows.clear();
        kind.fill(newRow(), false);
        Columns& one = showFolded();
        BulkEntry& column = *one.all()[at];
        const std::string firstValue = kind.value(one);
        EXPECT_NE("-", firstValue);
        EXPECT_EQ("none", tickShown(column));
        EXPECT_TRUE(column.applies());
        EXPECT_TRUE(kind.editable(one));
        one.cancel();
        pump();

        // Two rows of that value agree.
        kind.fill(newRow(), false);
        Columns& agreeing = showFolded();
        BulkEntry& same = *agreeing.all()[at];
        EXPECT_EQ(firstValue, kind.value(agreeing));
        EXPECT_EQ("none", tickShown(same));
        EXPECT_TRUE(same.applies());
        agreeing.cancel();
        pump();

        // A third row differs: an empty greyed value behind an unticked "Change to", which the tick
        // enables; unticked again, the column is left as it is.
        kind.fill(newRow(), true);
        Columns& differing = showFolded();
        BulkEntry& other = *differing.all()[at];
        EXPECT_FALSE(other.applies());
        EXPECT_EQ("[ ]", tickShown(other));
        EXPECT_FALSE(kind.editable(differing));
        other.tickEntry().tickState().setTicked(true);
        pump();
        EXPECT_TRUE(other.applies());
        EXPECT_TRUE(kind.editable(differing));
        redisplay();
        EXPECT_EQ("[x]", tickShown(other));
        EXPECT_TRUE(kind.editable(differing));
        other.tickEntry().tickState().setTicked(false);
        pump();
        EXPECT_FALSE(other.applies());
        EXPECT_FALSE(kind.editable(differing));

        // Greyed whole, whatever the tick.
        other.setEnabled(false);
        redisplay();
        EXPECT_EQ("([ ])", tickShown(other));
        EXPECT_FALSE(kind.editable(differing));
        other.tickEntry().setEnabled(true);
        other.tickEntry().tickState().setTicked(true);
        pump();
        EXPECT_FALSE(kind.editable(differing));
        other.setEnabled(true);
        EXPECT_TRUE(kind.editable(differing));
        differing.cancel();
        pump();
    }
}

// The other columns of the differing lightbox are untouched by each other's folds: every column
// whose rows agree applies, and its value is the rows' one, with the differing column's value null.
TEST_P(BulkEntryServerTest, OnlyAgreeingOrTickedColumnsApply)
{
    for (bool second : {false, true}) {
        Row& row = newRow();
        row.values.hours.storage().set(8);
        row.values.tuitionFee.storage().set(second ? 5000 : 4000);
        row.values.resourceFee.storage().set(700);
    }
    Columns& shown = showFolded();
    EXPECT_TRUE(shown.number.applies());
    EXPECT_EQ(8, shown.row.values.hours.storage().value());
    EXPECT_FALSE(shown.money.applies());
    EXPECT_TRUE(shown.row.values.tuitionFee.isNull());
    // Columns on rows holding nothing agree on nothing, and so apply an empty value.
    EXPECT_TRUE(shown.date.applies());
    EXPECT_TRUE(shown.row.extra.date.isNull());
    // Storing the entries keeps an agreeing column's tick null.
    shown.storeAll();
    EXPECT_TRUE(shown.number.applies());
    EXPECT_TRUE(shown.row.values.hoursChange.isNull());
    EXPECT_FALSE(shown.money.applies());

    // The lines: the differing column's label is followed by its tick's text.
    bool found = false;
    for (const std::string& line : boxLines())
        found = found || line.find("Change to") != std::string::npos;
    EXPECT_TRUE(found) << ::testing::PrintToString(boxLines());
}

TEST_P(BulkEntryServerTest, TheAttendedAndProposedEqualities)
{
    using Fill = std::function<void(ModuleEventBulkAlter&)>;
    auto attended = [](framework::ModelOfChoiceItem* item, int hours) -> Fill {
        return [=](ModuleEventBulkAlter& v) {
            v.attended.setItem(item);
            v.attendedHours.storage().set(hours);
        };
    };
    auto proposed = [](framework::ModelOfChoiceItem* item, int count, int day) -> Fill {
        return [=](ModuleEventBulkAlter& v) {
            if (item != nullptr)
                v.proposedEndType.setItem(item);
            if (count > 0)
                v.proposedEndCount.storage().set(count);
            if (day > 0)
                v.proposedEndDate.date().assign(dateOf(day, 5, 2024));
        };
    };
    struct Case {
        const char* what;
        Fill one, two;
        bool attendedColumn;
        bool agree;
        // What the column keeps after the fold: the attendance or the proposed type, "-" for none.
        const char* kept;
    } cases[] = {
        {"attended, hours differ", attended(CHOICE(AttendedType, attended), 3),
         attended(CHOICE(AttendedType, attended), 4), true, false, "-"},
        {"did not start, hours differ", attended(CHOICE(AttendedType, didNotStart), 3),
         attended(CHOICE(AttendedType, didNotStart), 4), true, true, "Did not start"},
        {"zero and did not start", attended(CHOICE(AttendedType, zeroHours), 0),
         attended(CHOICE(AttendedType, didNotStart), 0), true, false, "-"},
        {"days, same count, dates differ", proposed(CHOICE(ProposedType, days), 5, 1),
         proposed(CHOICE(ProposedType, days), 5, 9), false, true, "Days"},
        {"date, dates differ", proposed(CHOICE(ProposedType, date), 0, 1), proposed(CHOICE(ProposedType, date), 0, 9),
         false, false, "Date"},
        {"date, same date", proposed(CHOICE(ProposedType, date), 3, 1), proposed(CHOICE(ProposedType, date), 4, 1),
         false, true, "Date"},
        {"weeks, counts differ", proposed(CHOICE(ProposedType, weeks), 2, 0),
         proposed(CHOICE(ProposedType, weeks), 3, 0), false, false, "Weeks"},
        {"types differ", proposed(CHOICE(ProposedType, days), 2, 0), proposed(CHOICE(ProposedType, weeks), 2, 0), false,
         false, "-"},
        {"no type, counts differ", proposed(nullptr, 2, 1), proposed(nullptr, 3, 9), false, true, "-"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Row one(*table), two(*table);
        each.one(one.values);
        each.two(two.values);
        com::Retained<Columns> folded;
        folded.adopt(new Columns(*table));
        folded->gather(one);
        folded->gather(two);
        ModuleEventBulkAlter& v = folded->row.values;
        BulkEntry& column = each.attendedColumn ? static_cast<BulkEntry&>(folded->attended) : folded->proposed;
        EXPECT_EQ(each.agree, column.applies());
        EXPECT_EQ(each.kept, shownText(each.attendedColumn ? v.attended : v.proposedEndType));
        if (!each.agree) {
            EXPECT_TRUE(each.attendedColumn ? v.attendedHours.isNull() : v.proposedEndCount.isNull());
            EXPECT_TRUE(each.attendedColumn || v.proposedEndDate.isNull());
        }
    }
}

// A column left as it is may stay blank; once ticked, the lightbox's rule for the column holds.
TEST_P(BulkEntryServerTest, ABlankValuePassesUntilTicked)
{
    for (int cents : {1000, 2000})
        newRow().values.tuitionFee.storage().set(cents);
    Columns& shown = showFolded();
    shown.required = {&shown.money};
    shown.apply();
    EXPECT_EQ(1, shown.applied);
    EXPECT_TRUE(shown.attention.empty()) << ::testing::PrintToString(shown.attention);

    shown.money.tickEntry().tickState().setTicked(true);
    pump();
    shown.apply();
    EXPECT_EQ(1, shown.applied);
    ASSERT_FALSE(shown.attention.empty());
    const framework::ModelOfTableField* field = shown.row.values.tuitionFee.model();
    EXPECT_EQ(text(framework::localize(field->title())) + " cannot be left blank!", shown.attention.back());

    type(shown.money.entry(), "15.00");
    shown.apply();
    EXPECT_EQ(2, shown.applied);
    shown.storeAll();
    EXPECT_EQ(1500, shown.row.values.tuitionFee.storage().value());
    EXPECT_TRUE(shown.money.applies());
}

ODBC_ON_BOTH_SERVERS(BulkEntryServerTest);

}  // namespace bulktest
