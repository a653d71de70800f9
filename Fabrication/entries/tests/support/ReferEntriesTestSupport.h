// Helpers of the reference entries' tests: branches in regions (archivable, with a code and an
// open flag), persons with names and a code and the word index of their names, and staff rows
// that refer to a region, a branch and a person; a root that records the changes and messages of
// its entries and the selection pages asked of it; and a fixture over a real server's database
// whose fields are written into a document of their own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KindsTestSupport.h"
#include "PageTestSupport.h"
#include "ValueEntriesTestSupport.h"
#include "builder/FrameworkBuilder.h"
#include "entries/ReferEntries.h"
#include "formula/FunctionLibrary.h"
#include "records/ChoiceValues.h"
#include "records/Names.h"
#include "records/NamesValue.h"
#include "records/ScalarValues.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableVariable.h"
#include "toolkit/qvSect.h"

namespace entriestest {

// The model behind the tests, built by the member initialisers in the order of declaration. A
// refer field needs its target table first, so a table must stay above the fields that point to
// it: staffBranch, for one, takes branch. The pointers are raw and this struct deletes none of
// them.
struct ReferSchema {
    // The body runs after the member initialisers, so person exists by the time the builder adds
    // the names field to it; names is null until then.
    explicit ReferSchema(Schema& schema) : _schema(schema)
    {
        framework::addBuiltInFunctions(framework::Framework::singleton());
        framework::FrameworkBuilder build;
        names = build.addNamesField(person, com::Atom::intern("names"));
    }

    // The branch's restriction: its region (to the staff row's region), or its open flag.
    void restrict(framework::ModelOfTableRefer::RestrictMode mode)
    {
        // Both holders take over the variables made below and let go of them on return. toField is
        // filled for RestrictField alone, as the open flag is not compared with another field.
        com::Retained<framework::ModelOfTableVariable> restricted, toField;
        framework::ModelOfTableField* field = branchOpen;
        if (mode == framework::ModelOfTableRefer::RestrictField) {
            field = branchRegion;
            toField.adopt(new framework::ModelOfTableVariable(nullptr, staffRegion));
        }
        // A variable is made for RestrictNone too, but that mode hands null to setRestrict and the
        // variable goes away with its holder.
        restricted.adopt(new framework::ModelOfTableVariable(nullptr, field));
        staffBranch->setRestrict(mode == framework::ModelOfTableRefer::RestrictNone ? nullptr : restricted.get(), mode,
                                 toField);
    }

    Schema& _schema;
    framework::ModelOfTable* region = Schema::table("Region", "Region");
    framework::ModelOfTableString* regionName = Schema::stringField(region, "name", "Name", false, false);
    // Made with both flags of makeTable set, rather than by Schema::table like the other tables,
    // so the title has to be set in a step of its own.
    framework::ModelOfTable* branch = [] {
        framework::ModelOfTable* made = schematest::makeTable("Branch", true, true);
        made->setTitle("Branch");
        return made;
    }();
    // The first flag follows the columns that SetUp creates: false for name, which is not null
    // there, and true for code, which may be null.
    framework::ModelOfTableString* branchName = Schema::stringField(branch, "name", "Name", false, false);
    framework::ModelOfTableString* branchCode = Schema::stringField(branch, "code", "Code", true, false);
    framework::ModelOfTableBoolean* branchOpen =
        kindstest::nullableField<framework::ModelOfTableBoolean>(branch, "open");
    framework::ModelOfTableRefer* branchRegion = Schema::referField(branch, "region", "Region", region);
    framework::ModelOfTable* person = Schema::table("Person", "Person");
    framework::ModelOfTableString* personCode = Schema::stringField(person, "code", "Code", true, false);
    framework::ModelOfTableNames* names = nullptr;
    framework::ModelOfChoice* levels =
        kindstest::makeChoice("Level", {{{"junior", "Junior", "Jr", "J"}}, {{"senior", "Senior", "Sr", "S"}}});
    framework::ModelOfTable* grade = Schema::table("Grade", "Grade");
    framework::ModelOfTableChoice* gradeLevel = kindstest::choiceField(grade, "level", levels);
    // Staff rows are records in memory: SetUp below creates tables for what they refer to, but
    // none for Staff.
    framework::ModelOfTable* staff = Schema::table("Staff", "Staff");
    framework::ModelOfTableRefer* staffRegion = Schema::referField(staff, "region", "Region", region);
    framework::ModelOfTableRefer* staffBranch = Schema::referField(staff, "branch", "Branch", branch);
    framework::ModelOfTableRefer* staffPerson = Schema::referField(staff, "person", "Person", person);
    framework::ModelOfTableRefer* staffGrade = Schema::referField(staff, "grade", "Grade", grade);
};

// The refer value is itself the container of what it carries: name is attached to this, not to the
// staff row.
struct RegionRefer : fabrication::ReferValue {
    RegionRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* model, ReferSchema& s)
        : ReferValue(container, model), name(this, s.regionName)
    {}
    fabrication::StringValue name;
};

// region is a plain ReferValue, so a branch holds which region it refers to but no region name,
// unlike the region of Staff. It stands on branchRegion, the field that RestrictField restricts.
struct BranchRefer : fabrication::ReferValue {
    BranchRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* model, ReferSchema& s)
        : ReferValue(container, model), name(this, s.branchName), code(this, s.branchCode), open(this, s.branchOpen),
          region(this, s.branchRegion)
    {}
    fabrication::StringValue name;
    fabrication::StringValue code;
    fabrication::BooleanValue open;
    fabrication::ReferValue region;
};

// Needs a fully constructed ReferSchema, as s.names gets its value only in the body of that
// constructor.
struct PersonRefer : fabrication::ReferValue {
    PersonRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* model, ReferSchema& s)
        : ReferValue(container, model), code(this, s.personCode), names(this, s.names)
    {}
    fabrication::StringValue code;
    fabrication::NamesValue names;
};

struct GradeRefer : fabrication::ReferValue {
    GradeRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* model, ReferSchema& s)
        : ReferValue(container, model), level(this, s.gradeLevel)
    {}
    fabrication::ChoiceValue level;
};

// The region and the branch are attached to the same record because RestrictField ties the
// branches on offer to the region held beside them.
struct Staff : fabrication::Record {
    explicit Staff(ReferSchema& s)
        : Record(s.staff), region(*this, s.staffRegion, s), branch(*this, s.staffBranch, s),
          person(*this, s.staffPerson, s), grade(*this, s.staffGrade, s)
    {}
    RegionRefer region;
    BranchRefer branch;
    PersonRefer person;
    GradeRefer grade;
};

// The root of the entries: it records what they report and show, and answers the selection page
// asked of it (none unless given), remembering the questions.
class ReferRoot : public ValueReportingRoot {
public:
    // One page answers every question, whatever the entry, action or argument; the entry that
    // asked is not recorded.
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override
    {
        asked.push_back({action, argument});
        return selection;
    }

    // Pairs of action and argument in the order asked. The inherited forget() knows nothing of
    // this list, so questions asked while an entry is being written stay in it.
    std::vector<std::pair<int, int>> asked;
    // Borrowed: the root never deletes the page, so the test must keep it alive for as long as an
    // entry may ask.
    qv::Page* selection = nullptr;
};

// Gives each test the tables on the server, the schema that describes them and a fresh paragraph
// to write entries into. A test adds rows with the add functions, passes its entry through
// written(), then types and reads suggestions.
class ReferServerTest : public PageServerTest {
protected:
    void SetUp() override
    {
        PageServerTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // code below would go on with a database that may not be there.
        if (HasFatalFailure())
            return;
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        // The type of [_archived] depends on the server; addBranch puts CURRENT_TIMESTAMP or null
        // in it.
        const char* timestamp = isMariaDB() ? "datetime" : "timestamp";
        recordtest::createTable(*command, isMariaDB(), "Region", "[name] varchar(40) not null");
        recordtest::createTable(*command, isMariaDB(), "Branch",
                                (std::string("[name] varchar(40) not null, [code] varchar(40) null, [open] "
                                             "smallint null, [region] integer null, [_archived] ") +
                                 timestamp + " null")
                                    .c_str(),
                                true);
        recordtest::createTable(*command, isMariaDB(), "Person",
                                "[code] varchar(40) null, [surname] varchar(40) null, [givenName] varchar(40) null, "
                                "[middleNames] varchar(40) null");
        recordtest::createTable(*command, isMariaDB(), "Grade", "[level] integer not null");
        recordtest::createTable(*command, isMariaDB(), "Word", "[word] varchar(40) not null");
        // Each word row with its head and its person's names, as the person's save keeps them.
        recordtest::createTable(*command, isMariaDB(), "PersonNames",
                                "[person] integer not null, [word] integer not null, [head] varchar(3) not null, "
                                "[surname] varchar(40) null, [givenName] varchar(40) null, [middleNames] varchar(40) "
                                "null");
        // The indexes serve the two ways into the names: from a word to its persons, and from the
        // head of a word. The last one also holds the names and the person, so a search by head
        // can be answered in name order from the index itself.
        command->execute("create index [Word_word] on [Word] ([word])");
        command->execute("create index [PersonNames_person_word] on [PersonNames] ([person], [word])");
        command->execute("create index [PersonNames_head] on [PersonNames] ([head], [surname], [givenName], "
                         "[middleNames], [person])");
        // The paragraph has to be open before written() calls makeField with this writer.
        document = qv::Document::create();
        write = qv::Write::create();
        write->newPara(document, false);
    }

    std::int32_t lastIdentity(const char* table)
    {
        // The row just inserted has the highest identity, as a test adds its rows one after
        // another. Call it only after an insert: std::stoi throws on text that does not start with
        // a number.
        return std::stoi(single((std::string("select max([_identity]) from [") + table + "]").c_str()));
    }
    std::int32_t addRegion(const char* name)
    {
        run((std::string("insert into [Region] ([_ordinal], [name]) values (1, '") + name + "')").c_str());
        return lastIdentity("Region");
    }
    std::int32_t addBranch(const char* name, const char* code = nullptr, int open = 1, std::int32_t region = 0,
                           bool archived = false)
    {
        // A null code and a region of 0 both become SQL null. For example, ("North", "N", 0, 3)
        // gives the values (1, 'North', 'N', 0, 3, null).
        std::string sql =
            "insert into [Branch] ([_ordinal], [name], [code], [open], [region], [_archived]) values (1, '";
        sql += std::string(name) + "', " + (code ? "'" + std::string(code) + "'" : std::string("null")) + ", " +
            std::to_string(open) + ", " + (region ? std::to_string(region) : std::string("null")) + ", " +
            (archived ? "CURRENT_TIMESTAMP" : "null") + ")";
        run(sql.c_str());
        return lastIdentity("Branch");
    }
    // A person with the words of its names in the index.
    std::int32_t addPerson(const char* family, const char* given, const char* middle = nullptr,
                           const char* code = nullptr)
    {
        // Keeps a missing name apart from an empty one: null gives the bare word null, while ""
        // gives ''.
        auto quoted = [](const char* text) { return text ? "'" + std::string(text) + "'" : std::string("null"); };
        run(("insert into [Person] ([_ordinal], [code], [surname], [givenName], [middleNames]) values (1, " +
             quoted(code) + ", " + quoted(family) + ", " + quoted(given) + ", " + quoted(middle) + ")")
                .c_str());
        const std::int32_t person = lastIdentity("Person");
        fabrication::Names words;
        // The words go in as given, middle, family. Only the middle name may be missing here, and
        // is then replaced by empty text.
        words.set(com::String::formatted("%s %s %s", given, middle ? middle : "", family));
        fabrication::Names::Iterate walk(words);
        com::String word;
        while (walk.next(word)) {
            // A word is stored once and shared: a second person called Smith gets the identity of
            // the row the first one made. "(none)" is what single() gives when no row matches.
            std::string known =
                single((std::string("select [_identity] from [Word] where [word] = '") + word.cString() + "'").c_str());
            if (known == "(none)") {
                run((std::string("insert into [Word] ([_ordinal], [word]) values (0, '") + word.cString() + "')")
                        .c_str());
                known = std::to_string(lastIdentity("Word"));
            }
            // One row for each word, with the full names repeated, so a person can be found and
            // shown from whichever word was typed.
            run(("insert into [PersonNames] ([_ordinal], [person], [word], [head], [surname], [givenName], "
                 "[middleNames]) values (0, " +
                 std::to_string(person) + ", " + known + ", '" + fabrication::Names::head(word).cString() + "', " +
                 quoted(family) + ", " + quoted(given) + ", " + quoted(middle) + ")")
                    .c_str());
        }
        return person;
    }

    // The entry prepared and written, its reports forgotten.
    template <class Entry>
    Entry& written(Entry& entry)
    {
        // The field can only be made once the entry is prepared, and forgetting comes last so that
        // a test sees just the reports caused by its own steps.
        entry.prepare(false);
        entry.makeField(write);
        root.forget();
        return entry;
    }
    // Typing: the text replaced as the user would.
    static void type(fabrication::ReferEntry& entry, const char* text)
    {
        entry.editText().setString(com::String(text));
    }
    // The suggestions for the text typed, as "detail|text" with highlights in brackets.
    static std::vector<std::string> suggestions(fabrication::ReferEntry& entry)
    {
        // The entry must have been through written() first, as the list is built on the edit of
        // its field.
        qv::Edit* edit = nullptr;
        entry.field()->asEdit(edit);
        qv::Edit::Suggestions list(edit);
        entry.suggest(list);
        std::vector<std::string> shown;
        for (int i = 0; i < list.count; ++i) {
            // The bar appears only when there is a detail: detail "N" with text "North" gives
            // "N|North", and an empty detail gives "North".
            std::string line = marked(list.items[i].detail);
            if (!line.empty())
                line += "|";
            shown.push_back(line + marked(list.items[i].text));
        }
        return shown;
    }
    // The namespace is spelled out because a plain marked(text) would call this member again
    // without end.
    static std::string marked(const qv::Edit::Suggestion::Highlighted& text) { return entriestest::marked(text); }

    // Built from the schema of the base class, which is complete before the members here are. The
    // document and writer below stay empty until SetUp.
    ReferSchema refer{schema};
    ReferRoot root;
    com::Retained<qv::Document> document;
    com::Retained<qv::Write> write;
};

}  // namespace entriestest
