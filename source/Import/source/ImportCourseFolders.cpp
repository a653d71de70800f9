// The course folders of imported courses, the single-module courses of modules delivered without a
// course, and the register packages of new courses and modules.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Import/ImportBaseThread.h"
#include "Import/ImportMaps.h"
#include "Import/ImportWhole.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/raw/RawCourse.h"
#include "recordclasses/raw/RawCourseFolder.h"
#include "recordclasses/raw/RawCourseFolderHasModule.h"
#include "recordclasses/raw/RawModule.h"
#include "recordclasses/raw/RawPackage.h"
#include "schema/ModelOfTableRefer.h"

namespace {

// The longest title, in characters of std::string, that makeSingleModuleCourse gives a course; the
// rest is cut off.
constexpr int CourseNameWidth = 100;

// Whether the map holds an entry for the module (an unavailable one too).
bool holdsModule(const ImportCourses* courses, unsigned int module)
{
    ImportCourse* held = nullptr;
    // The qualified call goes straight to the base map's find, past any find ImportCourses
    // declares itself. The entry put in held is dropped: the answer is whether the key is there.
    return courses->adt::Map<unsigned int, ImportCourse>::find(held, module);
}

// A new folder of the course, saved in the transaction.
unsigned int insertFolder(odbc::Transaction& transaction, unsigned int course, const com::String& name)
{
    RawCourseFolder folder;
    folder.course.setIdentity(static_cast<int32_t>(course));
    whole(folder.name).set(name);
    folder.save(transaction);
    return static_cast<unsigned int>(folder.identity());
}

// The package row of a register package, made when the database has none.
int32_t packageOf(odbc::Transaction& transaction, const fabrication::TgaTrainingPackage& registered)
{
    // The identifier is set first because the look-up searches by it. A row already there keeps
    // its name; the registered name is written only to a new row.
    RawPackage package;
    whole(package.identifier).set(registered.code);
    if (!package.loadByValueUsing(transaction.command(), package.identifier)) {
        whole(package.name).set(registered.name);
        package.save(transaction);
    }
    return package.identity();
}

}  // namespace

// Sets up the folder state of one course: the folders by source key, the folders by name and the
// default folder. placeModuleInFolder works from these three, so this has to run for a course
// before its modules are placed, and again when the import moves to another course.
void ImportBaseThread::importCourseFolders(odbc::Transaction& transaction, ImportCourse* course, bool createDefault)
{
    ImportIdentities* identities = courseFolderIdentities();
    // Source keys and names mean something within one course only. Left in place, they would send
    // modules of this course into folders of the one before.
    identities->clear();
    courseFoldersByName()->clear();
    defaultCourseFolder = 0;

    std::vector<std::unique_ptr<RawCourseFolder>> folders;
    RawCourseFolder writer;
    // Each row gets a record of its own on the heap, so the pointer handed to the loader stays
    // good while the vector grows.
    fabrication::Record::loadRowsWhere(*transaction.command(), writer, schema::column::CourseFolder_course,
                                       static_cast<int32_t>(course->identity), [&folders]() {
                                           folders.push_back(std::make_unique<RawCourseFolder>());
                                           return folders.back().get();
                                       });
    // The first folder after sorting becomes the default. With the numbers 2, 1, 1 that is the
    // first loaded of the two numbered 1, as a stable sort keeps equal ones in loading order.
    std::stable_sort(folders.begin(), folders.end(), [](const auto& a, const auto& b) {
        return a->sequence.number.value() < b->sequence.number.value();
    });
    for (const std::unique_ptr<RawCourseFolder>& folder : folders) {
        const unsigned int identity = static_cast<unsigned int>(folder->identity());
        courseFoldersByName()->insert(folder->name.displayText(), identity);
        if (defaultCourseFolder == 0)
            defaultCourseFolder = identity;
    }
    if (createDefault) {
        if (defaultCourseFolder == 0) {
            defaultCourseFolder = insertFolder(transaction, course->identity, com::String("Core"));
            courseFoldersByName()->insert(com::String("Core"), defaultCourseFolder);
        }
        // Source key 0 stands for the default folder here, so a row with key 0 finds it and does
        // not make a "Folder#0".
        identities->add(0u, defaultCourseFolder);
    }
    course->defaultFolder = defaultCourseFolder;

    std::vector<std::unique_ptr<RawCourseFolderHasModule>> links;
    RawCourseFolderHasModule linkWriter;
    fabrication::Record::loadRowsWhere(*transaction.command(), linkWriter, schema::column::CourseFolderHasModule_course,
                                       static_cast<int32_t>(course->identity), [&links]() {
                                           links.push_back(std::make_unique<RawCourseFolderHasModule>());
                                           return links.back().get();
                                       });
    // A module has one folder in the map, and the first link loaded wins: links of module 7 to
    // folders 3 and 5, in that order, leave 7 in 3.
    for (const std::unique_ptr<RawCourseFolderHasModule>& link : links) {
        const unsigned int module = static_cast<unsigned int>(link->module.identityBuffer().value());
        unsigned int held = 0;
        if (!course->moduleFolders()->find(held, module))
            course->moduleFolders()->insert(module,
                                            static_cast<unsigned int>(link->courseFolder.identityBuffer().value()));
    }
}

// A null key means the default folder, a known key its folder, and a new key is settled by name.
// Key 12 named "Electives" makes a folder; key 15 with the same name then shares it. Without a
// module the folder is still found or made, but nothing is linked.
void ImportBaseThread::placeModuleInFolder(odbc::Transaction& transaction, ImportCourse* course,
                                           const odbc::Integer& key, odbc::CharT& name, ImportModule* module)
{
    // Kept before a blank name is replaced below, so that a failure reports the name as the source
    // gave it.
    const com::String given = name.isNull() ? com::String("") : name.toString();
    try {
        unsigned int folder = 0;
        if (key.isNull()) {
            folder = defaultCourseFolder;
        } else if (!courseFolderIdentities()->find(key, folder)) {
            // A blank name gets one made from the key, "Folder#12" for key 12. It is written into
            // the caller's buffer, so the caller sees it too.
            if (!name.hasText())
                name.setString(com::String::formatted("Folder#%d", key.value()));
            const com::String folderName = name.toString();
            // The folder made for a name is that name's for the later keys: a course holds one
            // folder of a name.
            if (!courseFoldersByName()->find(folder, folderName)) {
                folder = insertFolder(transaction, course->identity, folderName);
                courseFoldersByName()->insert(folderName, folder);
            }
            // From here on the key alone decides: a later row with this key goes to the same
            // folder, whatever name it carries.
            courseFolderIdentities()->add(key, folder);
        }
        if (module != nullptr) {
            unsigned int held = 0;
            // A module that already has a folder in this course stays there. The map also holds
            // the links read from the database, so importing again adds no second link row.
            if (!course->moduleFolders()->find(held, module->identity)) {
                course->moduleFolders()->insert(module->identity, folder);
                RawCourseFolderHasModule link;
                // The link names the course as well as the folder, because importCourseFolders
                // loads links by their course column.
                link.course.setIdentity(static_cast<int32_t>(course->identity));
                link.courseFolder.setIdentity(static_cast<int32_t>(folder));
                link.module.setIdentity(static_cast<int32_t>(module->identity));
                link.save(transaction);
            }
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to import course folder");
        if (key.isNull())
            failure.add(" - Folder: null");
        else
            failure.add(" - Folder: %d", key.value());
        failure.add(" - Name: %s", given.text());
        throw;
    }
}

// Fills the map with the single-module courses of the database and finds the highest number in
// use. makeSingleModuleCourse relies on both, so this comes first.
void ImportBaseThread::loadSingleModuleCourses(ImportCourses* courses)
{
    highestSingleModuleNumber = 0;
    odbc::Command& query = *command();
    odbc::Integer course, module, folder;
    odbc::Char<20> identifier, level;
    odbc::Char<20> moduleCode;
    odbc::Char<200> moduleName;
    odbc::CommandResetting resetting(query);
    // In LIKE each underscore matches any one character, so "SINGLEABCD" comes through as well and
    // is sorted out below. The order by identifier decides which course a module gets when it is
    // in several: the lowest.
    query.execute(com::String(
        "select [Course].[_identity], [Course].[identifier], [Course].[levelOfEducation], [Module].[_identity], "
        "[Module].[identifier], [Module].[name], [CourseFolder].[_identity] from [Course] "
        "join [CourseFolder] on [CourseFolder].[course] = [Course].[_identity] "
        "join [CourseFolderHasModule] on [CourseFolderHasModule].[courseFolder] = [CourseFolder].[_identity] "
        "join [Module] on [Module].[_identity] = [CourseFolderHasModule].[module] "
        "where [Course].[identifier] like 'SINGLE____' order by [Course].[identifier]"));
    // Bound once the result is there: a driver refuses columns of a statement not yet run.
    query.bindInteger(1, course);
    query.bindChar(2, identifier);
    query.bindChar(3, level);
    query.bindInteger(4, module);
    query.bindChar(5, moduleCode);
    query.bindChar(6, moduleName);
    query.bindInteger(7, folder);
    while (query.fetch()) {
        const std::string text = identifier.toString().text();
        // "SINGLE" takes six characters and the number four, so "SINGLE0042" gives "0042". The
        // check that follows also keeps std::stoi from throwing on text that is no number.
        const std::string digits = text.size() == 10 ? text.substr(6) : std::string();
        if (!isFourDigits(com::String(digits.c_str())))
            continue;
        // Counted before the module is looked up, so a course passed over below still keeps its
        // number taken.
        highestSingleModuleNumber = std::max(highestSingleModuleNumber, std::stoi(digits));
        const unsigned int moduleIdentity = static_cast<unsigned int>(module.value());
        if (holdsModule(courses, moduleIdentity))
            continue;
        ImportCourse* made = courses->add(moduleIdentity, static_cast<unsigned int>(course.value()),
                                          level.isNull() ? com::String("") : level.toString());
        // The entry carries the code and name of the module, not the SINGLE identifier of the
        // course; makeSingleModuleCourse fills it the same way.
        made->code = moduleCode.toString();
        made->name = moduleName.toString();
        made->moduleFolders()->insert(moduleIdentity, static_cast<unsigned int>(folder.value()));
    }
}

// Returns true when the module already had an entry and nothing was written, false when a course
// was made. Course, folder and link are saved in one transaction.
bool ImportBaseThread::makeSingleModuleCourse(ImportCourses* courses, const com::String& code, const com::String& name,
                                              int32_t nominalHours, ImportModule* module)
{
    if (holdsModule(courses, module->identity))
        return true;
    odbc::Transaction transaction(command());
    // The member moves on only after the commit, so a course that fails leaves its number to the
    // next. After 41 this gives "SINGLE0042".
    const int32_t number = highestSingleModuleNumber + 1;
    RawCourse course;
    course.identifier.set(com::String::formatted("SINGLE%04d", number));
    std::string title = std::string(name.text()) + " (" + code.text() + ")";
    // Cut from the end: a name of 95 characters and a code of 9 make 107 with the blank and
    // brackets, so the last 7 go.
    if (title.size() > CourseNameWidth)
        title.resize(CourseNameWidth);
    course.name.set(com::String(title.c_str()));
    course.isVet.storage().setBoolean(true);
    course.fieldOfEducation.set(com::String("1201"));
    course.recognition.set(com::String("14"));
    course.levelOfEducation.set(com::String("991"));
    course.anzsco.set(com::String("GEN19"));
    course.nominalHours.storage().set(nominalHours);
    course.countAs.setItem(CHOICE(CourseCountAs, nothing));
    course.reportAs.setItem(CHOICE(CourseReportAs, blank));
    course.vetFeeHelp.storage().setBoolean(false);
    course.save(transaction);
    ImportCourse* made = ImportCourses::makeCourse(static_cast<unsigned int>(course.identity()), com::String("991"));
    made->code = code;
    made->name = name;
    // Needs the identity of the saved course. A course just made has no folders, so this makes
    // "Core" as the default that the null key below leads to.
    importCourseFolders(transaction, made, true);
    odbc::Integer none;
    none.setNull();
    odbc::Char<100> noName;
    noName.set("");
    placeModuleInFolder(transaction, made, none, noName, module);
    transaction.commit();
    // Mapped once committed: a course rolled back leaves the module without one, and what is
    // enrolled in it fails on its look-up.
    courses->insert(module->identity, made);
    highestSingleModuleNumber = number;
    return false;
}

// Looks the course up by its identifier, which must be set before. The package is set on the
// record but not saved here.
void ImportBaseThread::setCoursePackage(odbc::Transaction& transaction, RawCourse& course)
{
    // Without a register open the import goes on: the new rows have no package.
    if (fabrication::TgaTrainingPackage::table() == nullptr)
        return;
    fabrication::TgaQualification* registered = registerQualification();
    // A blank package code stops here, or packageOf would look for, and perhaps add, a package
    // without an identifier.
    if (!registered->find(course.identifier.displayText()) || registered->trainingPackage.code.isEmpty())
        return;
    course.package.setIdentity(packageOf(transaction, registered->trainingPackage));
}

// The same steps as setCoursePackage, with the module's identifier looked up among the units of
// the register.
void ImportBaseThread::setModulePackage(odbc::Transaction& transaction, RawModule& module)
{
    if (fabrication::TgaTrainingPackage::table() == nullptr)
        return;
    fabrication::TgaUnit* registered = registerUnit();
    if (!registered->find(module.identifier.displayText()) || registered->trainingPackage.code.isEmpty())
        return;
    module.package.setIdentity(packageOf(transaction, registered->trainingPackage));
}
