// The Framework: its ordered lists, its look-ups and the current framework.
#include "schema/Framework.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SchemaTestSupport.h"

namespace framework_test {

using namespace framework;
using schematest::atom;
using schematest::CurrentFramework;
using schematest::failure;

com::Atomi::Chain* words(const char* text) { return com::String(text).toAtomiChain(); }

// Each new model object is tagged with its arrival, so that equal names can be told apart.
template <class Model>
Model* make(const char* name, std::vector<std::string>& tags, const char* tag)
{
    // A new object starts with one reference, which com::autorelease passes to the innermost
    // AutoreleaseScope. A caller therefore needs an open scope, and an object that nothing else
    // retains, such as a list, is gone when that scope ends.
    auto* model = new Model(nullptr);
    // A null name is set as a null atom, so that the table list can be tested with an item that
    // has no name at all.
    model->setName(name ? atom(name) : nullptr);
    tags.push_back(tag);
    return com::autorelease(model);
}

// Walks the list and turns each item back into its tag by comparing addresses, since names may be
// equal. The vectors must run in parallel, tags[i] belonging to made[i]. An item that is not in
// made adds nothing to the result, so the separate count checks are what show that the list holds
// no others.
template <class List, class Model>
std::vector<std::string> order(Framework* framework, std::vector<Model*> const& made,
                               std::vector<std::string> const& tags)
{
    std::vector<std::string> result;
    typename List::Iterate walk(framework);
    while (Model* each = walk.next())
        for (size_t i = 0; i < made.size(); ++i)
            if (made[i] == each)
                result.push_back(tags[i]);
    return result;
}

// A function that takes exactly the given parameter types, each argument a kind of its parameter.
class Function : public ModelOfFunction {
public:
    Function(const char* name, const char* caption, std::vector<FrameworkType const*> parameters)
        : ModelOfFunction(frameworkType::boolean, atom(name), words(caption), parameters.data(), int(parameters.size()))
    {}
    // The tests only look functions up and never evaluate one, so no value is needed here.
    FrameworkValue* evaluate(FrameworkValue* const*, int) override { return nullptr; }
};

TEST(Framework, ListsKeepByteOrderAndArrivalAmongEqualNames)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    std::vector<std::string> tags;
    // The elements of a braced list are evaluated from left to right, so each call of make pushes
    // its tag at the index its table will have. The same calls passed as ordinary function
    // arguments would have no such order, and the tags could be swapped.
    std::vector<ModelOfTable*> tables = {
        make<ModelOfTable>("Student", tags, "Student"), make<ModelOfTable>("Course", tags, "Course 1"),
        make<ModelOfTable>("course", tags, "course"),   make<ModelOfTable>(nullptr, tags, "null"),
        make<ModelOfTable>("Course", tags, "Course 2"), make<ModelOfTable>("CourseUnit", tags, "CourseUnit"),
        make<ModelOfTable>("_x", tags, "_x"),
    };
    for (ModelOfTable* table : tables)
        framework->addTable(table);
    // The order is that of the bytes: C is 67, S is 83, the underscore 95 and c is 99, so _x
    // stands between Student and course. A null name comes before every other, a name comes before
    // a longer one that begins with it, and the two Course tables keep the order in which they
    // were added.
    EXPECT_EQ((std::vector<std::string>{"null", "Course 1", "Course 2", "CourseUnit", "Student", "_x", "course"}),
              (order<Framework::Tables>(framework.get(), tables, tags)));
    EXPECT_EQ(7, framework->tableCount());

    ModelOfTable* found = nullptr;
    ASSERT_TRUE(framework->findTableByName(found, atom("Course")));
    EXPECT_EQ(tables[1], found) << "the first of two of one name";

    // The tags start again at index 0 for the next vector; without this, choices[0] would be
    // reported under the first table's tag.
    tags.clear();
    std::vector<ModelOfChoice*> choices = {make<ModelOfChoice>("State", tags, "State"),
                                           make<ModelOfChoice>("Gender", tags, "Gender 1"),
                                           make<ModelOfChoice>("Gender", tags, "Gender 2")};
    for (ModelOfChoice* choice : choices)
        framework->addChoice(choice);
    EXPECT_EQ((std::vector<std::string>{"Gender 1", "Gender 2", "State"}),
              (order<Framework::Choices>(framework.get(), choices, tags)));
    EXPECT_EQ(3, framework->choiceCount());

    tags.clear();
    std::vector<ModelOfClassification*> classifications = {make<ModelOfClassification>("Language", tags, "Language"),
                                                           make<ModelOfClassification>("Country", tags, "Country")};
    for (ModelOfClassification* classification : classifications)
        framework->addClassification(classification);
    EXPECT_EQ((std::vector<std::string>{"Country", "Language"}),
              (order<Framework::Classifications>(framework.get(), classifications, tags)));

    tags.clear();
    std::vector<ModelOfTableAliased*> aliases = {make<ModelOfTableAliased>("Pupil", tags, "Pupil"),
                                                 make<ModelOfTableAliased>("Learner", tags, "Learner")};
    for (ModelOfTableAliased* alias : aliases)
        framework->addTableAliased(alias);
    EXPECT_EQ((std::vector<std::string>{"Learner", "Pupil"}),
              (order<Framework::TablesAliased>(framework.get(), aliases, tags)));

    // tables[0] is already in the list and so has a parent. Adding it again fails the check for a
    // free item, while a null child is stopped by a check of its own.
    EXPECT_NE(std::string::npos, failure([&] { framework->addTable(tables[0]); }).find("item->_parent==0"));
    EXPECT_NE(std::string::npos, failure([&] { framework->addChoice(nullptr); }).find("child!=0"));
}

// The names are chosen to clash. Learner is both a table and an alias of person, and the natural
// name Student belongs both to a table and to that same alias. In both cases the table itself must
// win over the alias.
TEST(Framework, LookUpsByName)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    std::vector<std::string> tags;
    ModelOfTable* student = make<ModelOfTable>("Student", tags, "");
    student->setNaturalName(words("Student"));
    ModelOfTable* person = make<ModelOfTable>("Person", tags, "");
    person->setNaturalName(words("Person"));
    ModelOfTable* learnerTable = make<ModelOfTable>("Learner", tags, "");
    learnerTable->setNaturalName(words("Learner Table"));
    ModelOfTableAliased* pupil = make<ModelOfTableAliased>("Pupil", tags, "");
    pupil->setTable(student);
    pupil->setNaturalName(words("Young Pupil"));
    ModelOfTableAliased* learner = make<ModelOfTableAliased>("Learner", tags, "");
    learner->setTable(person);
    learner->setNaturalName(words("Student"));
    // This alias is never given a table. Looking it up succeeds and sets the argument to null, so
    // a caller must check the pointer as well as the result.
    ModelOfTableAliased* pending = make<ModelOfTableAliased>("Trainee", tags, "");
    for (ModelOfTable* table : {student, person, learnerTable})
        framework->addTable(table);
    for (ModelOfTableAliased* alias : {pupil, learner, pending})
        framework->addTableAliased(alias);
    ModelOfChoice* gender = make<ModelOfChoice>("Gender", tags, "");
    framework->addChoice(gender);
    ModelOfClassification* country = make<ModelOfClassification>("Country", tags, "");
    framework->addClassification(country);

    // Marks that a look-up that found nothing left its argument alone; never followed.
    auto* const untouched = reinterpret_cast<ModelOfTable*>(uintptr_t(0x10000));
    struct Case {
        const char* name;
        bool found;
        // Names must match in case, so student finds nothing. Gender exists but is a choice list,
        // which a look-up of tables does not see. Pupil leads through its alias to student.
        ModelOfTable* table;
    } const byName[] = {
        {"Student", true, student}, {"Pupil", true, student},      {"Learner", true, learnerTable},
        {"Trainee", true, nullptr}, {"student", false, untouched}, {"Gender", false, untouched},
    };
    // Each look-up of the framework and its global form.
    auto check = [&](const Case& c, auto lookUp) {
        // The argument is reset for each look-up; otherwise a table left by the one before could
        // pass for a result of this one.
        ModelOfTable* table = untouched;
        EXPECT_EQ(c.found, lookUp(table)) << c.name;
        EXPECT_EQ(c.table, table) << c.name;
    };
    for (const Case& c : byName) {
        check(c, [&](ModelOfTable*& table) { return framework->findTableByName(table, atom(c.name)); });
        // The global form is given no framework and works on the current one, which is why the
        // test holds a CurrentFramework for its whole length.
        check(c, [&](ModelOfTable*& table) { return findTable(table, atom(c.name)); });
    }
    // Natural names are compared word by word without regard to case or to the number of blanks
    // between words. All the words must match: Young is too short for Young Pupil, and Young Pupil
    // Now is too long.
    const Case byNaturalName[] = {
        {"STUDENT", true, student},  {"young  pupil", true, student},       {"learner table", true, learnerTable},
        {"Young", false, untouched}, {"Young Pupil Now", false, untouched},
    };
    for (const Case& c : byNaturalName) {
        check(c, [&](ModelOfTable*& table) { return framework->findTableByNaturalName(table, words(c.name)); });
        check(c, [&](ModelOfTable*& table) { return findTableByNaturalName(table, words(c.name)); });
    }

    // Choice lists and classifications are looked up apart from each other: Country is not found
    // as a choice, nor Gender as a classification, though both names are in the framework.
    ModelOfChoice* choice = nullptr;
    EXPECT_TRUE(findChoice(choice, atom("Gender")));
    EXPECT_EQ(gender, choice);
    EXPECT_FALSE(framework->findChoiceByName(choice, atom("Country")));
    ModelOfClassification* classification = nullptr;
    EXPECT_TRUE(findClassification(classification, atom("Country")));
    EXPECT_EQ(country, classification);
    EXPECT_FALSE(framework->findClassificationByName(classification, atom("Gender")));
}

// Tables are found by name through an index of the first of each name: a table renamed in the list
// is found by its new name only, the first of two of one name is the first in the list, and a
// table another hand took from the list is found no more (its memory gone with it, under ASan).
TEST(Framework, TheTableLookUpFollowsRenamesAndRemovals)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    std::vector<std::string> tags;
    ModelOfTable* course = nullptr;
    ModelOfTable* unit = nullptr;
    {
        // Only the list holds the tables once this scope ends.
        com::AutoreleaseScope made;
        course = make<ModelOfTable>("Course", tags, "");
        unit = make<ModelOfTable>("Unit", tags, "");
        framework->addTable(course);
        framework->addTable(unit);
    }
    // Gives null when nothing is found, so that one comparison covers both the result and the
    // pointer.
    auto find = [&](const char* name) {
        ModelOfTable* table = nullptr;
        return framework->findTableByName(table, atom(name)) ? table : nullptr;
    };
    EXPECT_EQ(unit, find("Unit"));
    // The table is renamed while it is in the list and after a look-up has already used its old
    // name, so an answer remembered under Unit must be dropped and one for Module must appear.
    unit->setName(atom("Module"));
    EXPECT_EQ(nullptr, find("Unit"));
    EXPECT_EQ(unit, find("Module"));
    // Both tables are now called Module. The last look-up gave unit for that name, but course was
    // listed before it, so the answer has to change to course.
    course->setName(atom("Module"));
    EXPECT_EQ(course, find("Module")) << "the first in the list of two of one name";
    EXPECT_EQ(nullptr, find("Course"));

    // Calls the list's own removal directly on the base class. The list held the only references,
    // so both tables are destroyed here, and course and unit must not be used from now on.
    framework->Framework::Tables::removeAll();
    EXPECT_EQ(nullptr, find("Module"));
    // A new table takes the name of the removed ones, so the empty answer of the look-up just
    // before must not stick either.
    ModelOfTable* again = make<ModelOfTable>("Module", tags, "");
    framework->addTable(again);
    EXPECT_EQ(again, find("Module"));
    ModelOfTable* later = make<ModelOfTable>("Module", tags, "");
    framework->addTable(later);
    EXPECT_EQ(again, find("Module")) << "a table of a name listed goes behind it";
}

TEST(Framework, FunctionsAreFoundInReverseOrderOfRegistration)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    namespace type = frameworkType;
    // The order of creation is the reverse of the order of registration below, so the test shows
    // that only the latter counts.
    auto* lowerString = com::autorelease(new Function("lower", "Lower", {&type::string}));
    auto* lowerAny = com::autorelease(new Function("lower", "Lower", {&type::any}));
    auto* isEmpty = com::autorelease(new Function("isEmpty", "Is Empty", {&type::string}));
    framework->addFunction(lowerAny);
    framework->addFunction(lowerString);
    framework->addFunction(isEmpty);
    // Each function added goes to the front of the list. A search from the front therefore meets
    // the latest registration first.
    EXPECT_EQ(isEmpty, framework->Framework::Functions::first());

    // A suburb is a kind of string and of any, so both functions called lower accept it. A date is
    // a kind of any but not of string, which leaves only the earlier one, lowerAny.
    FrameworkType const* suburb[] = {&type::suburb};
    FrameworkType const* date[] = {&type::date};
    FrameworkType const* two[] = {&type::string, &type::string};
    struct Case {
        const char* what;
        const char* name;
        FrameworkType const* const* types;
        int count;
        ModelOfFunction* found;
    } const cases[] = {
        {"the later registration wins", "lower", suburb, 1, lowerString},
        {"a type only the earlier takes", "lower", date, 1, lowerAny},
        {"another count", "lower", two, 2, nullptr},
        {"names are case-sensitive", "LOWER", suburb, 1, nullptr},
    };
    for (const Case& c : cases) {
        ModelOfFunction* function = nullptr;
        EXPECT_EQ(c.found != nullptr, framework->findFunctionByNameAndTypes(function, atom(c.name), c.types, c.count))
            << c.what;
        EXPECT_EQ(c.found, function) << c.what;
    }
    ModelOfFunction* function = nullptr;
    // The path is matched against the caption, Is Empty, and not against the name isEmpty. Case is
    // ignored, but all the words must be there and in their order, so Is and Empty Is both fail.
    EXPECT_TRUE(framework->findFunctionByPathAndTypes(function, words("is EMPTY"), suburb, 1));
    EXPECT_EQ(isEmpty, function);
    function = nullptr;
    EXPECT_FALSE(framework->findFunctionByPathAndTypes(function, words("Is"), suburb, 1));
    EXPECT_FALSE(framework->findFunctionByPathAndTypes(function, words("Empty Is"), suburb, 1));
    EXPECT_EQ(nullptr, function);
}

TEST(Framework, OnlyTheCurrentFrameworkLeavesTheSingleton)
{
    com::AutoreleaseScope scope;
    // With no framework, current gives null while singleton fails its assertion. This also relies
    // on the other tests having released theirs, since the current framework is shared by the
    // whole process.
    EXPECT_EQ(nullptr, Framework::current());
    EXPECT_NE(std::string::npos, failure([] { Framework::singleton(); }).find("_singleton!=0"));
    {
        CurrentFramework current;
        EXPECT_EQ(current.get(), Framework::singleton());
        com::Retained<Framework> other;
        // adopt takes over the reference that new created, so clear below gives up the only one
        // and destroys this framework.
        other.adopt(new Framework(nullptr));
        EXPECT_NE(std::string::npos, failure([&] { other->becomeCurrent(); }).find("_singleton==0"));
        // This framework was refused as the current one, so its end must leave the current one in
        // place.
        other.clear();
        EXPECT_EQ(current.get(), Framework::current()) << "releasing another framework changes nothing";
    }
    EXPECT_EQ(nullptr, Framework::current());
}

TEST(Framework, ReleasingTheFrameworkReleasesItsChildrenAndErrors)
{
    // These references are declared outside the block so that the objects outlive the framework
    // and can be examined after it has gone.
    com::Retained<ModelOfChoice> choice;
    com::Retained<ModelOfTable> table;
    com::Retained<ModelOfTableAliased> alias;
    com::Retained<FrameworkError> error;
    {
        // Locals are destroyed in reverse order: the framework goes first and this scope last. By
        // the end of the block both the references of the lists and those left by make have been
        // given up, which the counts below depend on.
        com::AutoreleaseScope scope;
        std::vector<std::string> tags;
        choice = make<ModelOfChoice>("Gender", tags, "");
        table = make<ModelOfTable>("Student", tags, "");
        alias = make<ModelOfTableAliased>("Pupil", tags, "");
        alias->setTable(table);
        CurrentFramework framework;
        framework->addChoice(choice);
        framework->addTable(table);
        framework->addTableAliased(alias);
        xml::Item* element = schematest::readXml("<application/>")->first();
        FrameworkSourceXml::At at(element);
        // The error is reported through the source element, with no framework named, and arrives
        // in the error list of the current framework, from which the next line takes it.
        at->error("m");
        error = framework->FrameworkErrorContainer::first();
        EXPECT_EQ(framework.get(), choice->parent());
    }
    // The children live on after their framework, so their links to the parent must be cleared, or
    // they would point at freed memory.
    EXPECT_EQ(nullptr, choice->parent());
    EXPECT_EQ(nullptr, table->parent());
    EXPECT_EQ(nullptr, alias->parent());
    EXPECT_EQ(nullptr, error->parent());
    EXPECT_EQ(1, choice->retainCount());
    EXPECT_EQ(1, error->retainCount());
    // The alias is itself kept alive by this test, so it still holds the table it was given by
    // setTable. A count of 1 would mean that the alias no longer retains its table.
    EXPECT_EQ(2, table->retainCount()) << "ours and the alias's";
}

}  // namespace framework_test
