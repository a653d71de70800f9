// The collection of the tests' fixture (data/collection.json: records by file index and title
// index) built through the adding operations, a dump of a collection in the same form, and the
// NAT files of a folder written and read line by line as the file set does, CR LF ended.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/AvetmissLayout.h"
#include "AvetmissTestSupport.h"
#include "FolderTestSupport.h"
#include "OutsideTool.h"
#include "formats/Json.h"

namespace avetmisstest {

inline std::string dataPath(const std::string& name) { return VANTO_SOURCE_DIR "/source/Avetmiss/tests/data/" + name; }

// Sets each field from a record object of the fixture; links find their parent by key.
class FixtureSetter {
public:
    explicit FixtureSetter(const json::JsonObject* record) : _record(record) {}

    void text(int title, com::String& value, int)
    {
        value = com::String("");
        _record->findString(value, key(title).c_str());
    }
    void number(int title, int32_t& value, bool& isNull, int)
    {
        isNull = !_record->findNumber(value, key(title).c_str());
        if (isNull)
            value = 0;
    }
    void state(int title, com::State& value)
    {
        com::String code("");
        _record->findString(code, key(title).c_str());
        NatField::readState(code, value);
    }
    void birthDate(int title, com::Clock& value)
    {
        com::String text("");
        value = com::Clock();
        if (_record->findString(text, key(title).c_str()))
            NatField::readDate(text, value);
    }
    void date(int title, com::Clock& value) { birthDate(title, value); }
    void strategy(int title, com::String& value) { text(title, value, 2); }
    void glued(int title, com::String& value) { text(title, value, 1); }
    template <class Kind>
    void key(int title, Kind& record, int)
    {
        com::String identifier("");
        _record->findString(identifier, key(title).c_str());
        record.setIdentifier(identifier);
    }
    // A blank key links nothing.
    template <class Parent, class Self>
    void optionalLink(int title, Self& record, int width)
    {
        com::String identifier("");
        _record->findString(identifier, key(title).c_str());
        if (identifier.isEmpty())
            record.template unlink<Parent>();
        else
            link<Parent>(title, record, width);
    }
    template <class Parent, class Self>
    void link(int title, Self& record, int)
    {
        com::String identifier("");
        _record->findString(identifier, key(title).c_str());
        Parent* parent = nullptr;
        ASSERT_TRUE(record.collection()->find(identifier, parent)) << identifier.text();
        record.template link<Parent>(parent);
    }

private:
    static std::string key(int title) { return std::to_string(title); }
    const json::JsonObject* _record;
};

// Puts each visited field into a record object.
class Dumper {
public:
    explicit Dumper(json::JsonObject* record) : _record(record) {}

    void text(int title, const com::String& value, int) { _record->addString(key(title).c_str(), value); }
    void number(int title, int32_t value, bool isNull, int)
    {
        isNull ? _record->addNull(key(title).c_str()) : _record->addNumber(key(title).c_str(), value);
    }
    void state(int title, const com::State& value)
    {
        com::String code("");
        if (value.isValid())
            code = com::String::formatted("%02d", value.value());
        _record->addString(key(title).c_str(), code);
    }
    void birthDate(int title, const com::Clock& value)
    {
        if (value.isNull()) {
            _record->addNull(key(title).c_str());
            return;
        }
        com::String text;
        NatField::writeDate(text, value);
        _record->addString(key(title).c_str(), text);
    }
    void date(int title, const com::Clock& value) { birthDate(title, value); }
    void strategy(int title, const com::String& value) { text(title, value, 2); }
    void glued(int title, const com::String& value) { text(title, value, 1); }
    template <class Kind>
    void key(int title, const Kind& record, int)
    {
        _record->addString(key(title).c_str(), record.identifier());
    }
    template <class Parent, class Self>
    void link(int title, const Self& record, int)
    {
        Parent* parent = record.template parentOf<Parent>();
        _record->addString(key(title).c_str(), parent ? parent->identifier() : com::String(""));
    }
    template <class Parent, class Self>
    void optionalLink(int title, const Self& record, int width)
    {
        link<Parent>(title, record, width);
    }

private:
    static std::string key(int title) { return std::to_string(title); }
    json::JsonObject* _record;
};

// Calls `each(kindTag)` for the ten NAT kinds in the order the files are read: programs completed
// before the activities that name them.
template <class Each>
void forEachKind(Each each)
{
    each((AvetmissOrganisation*)nullptr);
    each((AvetmissLocation*)nullptr);
    each((AvetmissCourse*)nullptr);
    each((AvetmissModule*)nullptr);
    each((AvetmissStudent*)nullptr);
    each((AvetmissPostal*)nullptr);
    each((AvetmissDisability*)nullptr);
    each((AvetmissPriorEducation*)nullptr);
    each((AvetmissQualification*)nullptr);
    each((AvetmissActivity*)nullptr);
}

// The two RAPT kinds, students before the enrolments that name them.
template <class Each>
void forEachRaptKind(Each each)
{
    each((AvetmissRAPTStudent*)nullptr);
    each((AvetmissRAPTEnrolment*)nullptr);
}

// The kinds of the collection's form: RAPT for system 12, NAT otherwise.
template <class Each>
void forEachKindOf(const AvetmissCollection* collection, Each each)
{
    if (collection->system.identity() == 12)
        forEachRaptKind(each);
    else
        forEachKind(each);
}

inline json::JsonObject* parseObject(const std::string& text)
{
    json::Json* parsed = json::Json::parse(bytes(text));
    json::JsonObject* object = nullptr;
    if (!parsed || !parsed->isObject(object))
        ADD_FAILURE() << "not a JSON object: " << text.substr(0, 200);
    return object;
}

// The fixture's records added to `collection` in file order, every field set: the NAT kinds and
// the RAPT kinds whatever the collection's form.
inline void buildFixture(AvetmissCollection* collection)
{
    json::JsonObject* fixture = parseObject(testing_support::readFile(dataPath("collection.json")));
    ASSERT_TRUE(fixture);
    AvetmissLineFormat every;
    every.everyField = true;
    auto add = [&](auto* tag) {
        using Kind = std::remove_pointer_t<decltype(tag)>;
        const json::JsonArray* records = nullptr;
        if (!fixture->findArray(records, std::to_string(Kind::File).c_str()))
            return;
        json::JsonArray::IterateConst walk(records);
        const json::Json* item = nullptr;
        while (walk.next(item)) {
            const json::JsonObject* record = nullptr;
            ASSERT_TRUE(item->isObject(record));
            FixtureSetter setter(record);
            collection->add<Kind>()->visitFields(every, setter);
        }
    };
    forEachKind(add);
    forEachRaptKind(add);
}

// A new collection of the release and system (autoreleased), its file names chosen, holding the
// fixture.
inline AvetmissCollection* fixtureOf(int release, int system)
{
    AvetmissCollection* collection =
        AvetmissCollection::create(avetmiss::AvetmissRelease(release), avetmiss::AvetmissSystem(system));
    collection->chooseOrganisationFile();
    collection->chooseCourseFile();
    buildFixture(collection);
    return collection;
}

// The records of the collection's form as the files of its release and system hold them.
inline json::JsonObject* dump(AvetmissCollection* collection)
{
    json::JsonObject* out = json::JsonObject::create();
    AvetmissLineFormat format;
    format.release = collection->release;
    format.system = collection->system;
    forEachKindOf(collection, [&](auto* tag) {
        using Kind = std::remove_pointer_t<decltype(tag)>;
        json::JsonArray* records = json::JsonArray::create();
        typename com::Contains<AvetmissCollection, Kind>::Iterate walk(collection);
        while (Kind* record = walk.next()) {
            json::JsonObject* object = json::JsonObject::create();
            Dumper dumper(object);
            record->visitFields(format, dumper);
            records->append(object);
        }
        if (!records->isEmpty())
            out->add(std::to_string(Kind::File).c_str(), records);
    });
    return out;
}

// Equality of two JSON values whatever the order of the members of their objects.
inline bool sameJson(const json::Json* a, const json::Json* b, std::string& where)
{
    const json::JsonObject *objectA = nullptr, *objectB = nullptr;
    const json::JsonArray *arrayA = nullptr, *arrayB = nullptr;
    if (a->isObject(objectA) && b->isObject(objectB)) {
        int countA = 0, countB = 0;
        json::JsonObject::IterateConst walkA(objectA), walkB(objectB);
        com::Atom* key = nullptr;
        const json::Json* value = nullptr;
        while (walkB.next(key, value))
            ++countB;
        while (walkA.next(key, value)) {
            ++countA;
            const json::Json* other = nullptr;
            if (!objectB->find(other, key) || !sameJson(value, other, where)) {
                where = std::string(key->text()) + "/" + where;
                return false;
            }
        }
        if (countA != countB)
            where = "a member count";
        return countA == countB;
    }
    if (a->getArray(arrayA) && b->getArray(arrayB)) {
        json::JsonArray::IterateConst walkA(arrayA), walkB(arrayB);
        const json::Json *itemA = nullptr, *itemB = nullptr;
        for (int at = 0;; ++at) {
            const bool moreA = walkA.next(itemA), moreB = walkB.next(itemB);
            if (moreA != moreB) {
                where = "the length of an array";
                return false;
            }
            if (!moreA)
                return true;
            if (!sameJson(itemA, itemB, where)) {
                where = std::to_string(at) + "/" + where;
                return false;
            }
        }
    }
    com::String textA, textB;
    a->writeToString(textA);
    b->writeToString(textB);
    if (!(textA == textB))
        where = std::string(textA.text()) + " against " + textB.text();
    return textA == textB;
}

inline std::string jsonText(const json::Json* value)
{
    com::String text;
    value->writeToString(text);
    return text.text();
}

// The NAT files of the ten kinds, as our writers make them.
inline void writeFolder(AvetmissCollection* collection, const std::string& folder)
{
    forEachKind([&](auto* tag) {
        using Kind = std::remove_pointer_t<decltype(tag)>;
        std::string file;
        typename com::Contains<AvetmissCollection, Kind>::Iterate walk(collection);
        while (Kind* record = walk.next()) {
            com::String line("");
            record->writeLine(collection->release, collection->system, line);
            file += text(line) + "\r\n";
        }
        testing_support::writeFile(folder + "/" + collection->fileName(Kind::File).text(), file);
    });
}

// The lines of one file's bytes: CR LF, LF or CR ended, each with its physical number.
template <class Each>
void eachLine(const std::string& data, Each each)
{
    int number = 0;
    size_t at = 0;
    while (at < data.size()) {
        size_t end = data.find_first_of("\r\n", at);
        if (end == std::string::npos)
            end = data.size();
        ++number;
        if (end > at)
            each(bytes(data.substr(at, end - at)), number);
        at = end < data.size() && data[end] == '\r' && end + 1 < data.size() && data[end + 1] == '\n' ? end + 2
                                                                                                      : end + 1;
    }
}

// Reads the files of a folder into the collection, NAT00010 or NAT00010A and the like.
inline void readFolder(AvetmissCollection* collection, const std::string& folder)
{
    auto read = [&](int file, auto reader) {
        const std::string plain = collection->fileName(file).text();
        std::string path = folder + "/" + plain;
        if (!std::ifstream(path).good() && (file == 0 || file == 2))
            path = folder + "/" + plain.substr(0, 8) + (plain.size() == 12 ? "A.txt" : ".txt");
        eachLine(testing_support::readFile(path), [&](const com::String& line, int number) { reader(line, number); });
    };
    read(0, [&](const com::String& line, int number) { collection->readOrganisationLine(line, number); });
    read(1, [&](const com::String& line, int number) { collection->readLocationLine(line, number); });
    read(2, [&](const com::String& line, int number) { collection->readCourseLine(line, number); });
    read(3, [&](const com::String& line, int number) { collection->readModuleLine(line, number); });
    read(4, [&](const com::String& line, int number) { collection->readStudentLine(line, number); });
    read(5, [&](const com::String& line, int number) { collection->readPostalLine(line, number); });
    read(6, [&](const com::String& line, int number) { collection->readDisabilityLine(line, number); });
    read(7, [&](const com::String& line, int number) { collection->readPriorEducationLine(line, number); });
    read(9, [&](const com::String& line, int number) { collection->readQualificationLine(line, number); });
    read(8, [&](const com::String& line, int number) { collection->readActivityLine(line, number); });
}

// The read problems of a collection, one a line.
inline std::string problemsOf(const AvetmissCollection* collection)
{
    std::string out;
    for (const AvetmissReadProblem& problem : collection->readProblems())
        out += std::string(problem.text().text()) + "\n";
    return out;
}

// One of the python tools of data/ with its arguments: its output, or its errors when its exit
// code (*status) is not 0.
inline std::string pythonTool(const char* script, const std::vector<std::string>& arguments, int* status)
{
    std::vector<std::string> command{dataPath(script)};
    command.insert(command.end(), arguments.begin(), arguments.end());
    platform::CaptureOptions options;
    options.separateErrors = true;
    platform::CapturedRun run = testing_support::runInPython(command, options);
    *status = run.exitCode;
    return run.exitCode == 0 ? run.output : run.errors;
}

// The layout reader of the tests: data/natfiles.py with its arguments; *status its exit code.
inline std::string natfiles(const std::vector<std::string>& arguments, int* status)
{
    return pythonTool("natfiles.py", arguments, status);
}

// The comparer of the tests: data/compare.py with its arguments; *status its exit code.
inline std::string comparer(const std::vector<std::string>& arguments, int* status)
{
    return pythonTool("compare.py", arguments, status);
}

}  // namespace avetmisstest
