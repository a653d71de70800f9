// The look-ups of an e-learning import run: the marks it writes, the site's courses as modules
// (with the other version of a unit), its users as students and trainers, the assignments'
// rubrics; and, during the days, the comments, stored files and rubric remarks of an item. Site
// rows come from the site database's query command; each statement's rows are read whole and the
// command reset before the application's rows are looked up, so a failure leaves no open cursor.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Import/ImportPellamEvent.h"
#include "Import/ImportPellamJob.h"
#include "Import/ImportPellamLog.h"
#include "Import/ImportPellamRubric.h"
#include "ImportPellamSiteRows.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcLongData.h"
#include "recordclasses/References.h"
#include "records/IdentifierValue.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/StringValue.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"

namespace {

constexpr std::int16_t Input = 1;  // SQL_PARAM_INPUT

// ---- The application's rows ----

class MarkNames : public fabrication::Query {
public:
    // There is no condition, so the select runs over all marks; findMarkByName does the comparing
    // itself.
    MarkNames() : Query(schema::table::Mark), name(*this, schema::column::Mark_name) {}
    fabrication::StringValue name;
};

// The values are tied to the query on construction, so a fetch fills them and the caller reads
// them from the members afterwards.
class ModuleOfCode : public fabrication::Query {
public:
    explicit ModuleOfCode(const com::String& code)
        : Query(schema::table::Module), identifier(*this, schema::column::Module_identifier),
          name(*this, schema::column::Module_name)
    {
        identifier.whereEquals(code);
    }
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
};

// The email is a column of the person, reached through the student's person reference, so one
// fetch brings the student, the names and the address together.
class StudentOfIdentifier : public fabrication::Query {
public:
    explicit StudentOfIdentifier(const com::String& code)
        : Query(schema::table::Student), identifier(*this, schema::column::Student_identifier),
          person(*this, schema::column::Student_person), email(person, schema::column::Person_email)
    {
        identifier.whereEquals(code);
    }
    fabrication::IdentifierValue identifier;
    PersonRefer person;
    fabrication::StringValue email;
};

// Looks a trainer up by name, as there is no shared identifier to go by. Two addresses are read,
// the trainer's own and the person's, so that the caller can choose between them.
class TrainerOfNames : public fabrication::Query {
public:
    TrainerOfNames(const com::String& given, const com::String& surname)
        : Query(schema::table::Trainer), email(*this, schema::column::Trainer_email),
          person(*this, schema::column::Trainer_person), personEmail(person, schema::column::Person_email)
    {
        person.name.given.whereEquals(given);
        person.name.family.whereEquals(surname);
        // The middle name is tested in a bracketed group of its own, which keeps its conditions
        // apart from those on given name and surname above.
        open(false);
        addNull(person.name.middle);
        person.name.middle.whereEquals("");
        Where::close();
    }
    fabrication::StringValue email;
    PersonRefer person;
    fabrication::StringValue personEmail;
};

// The first row the query selects, read into its values; false when none.
bool firstRow(fabrication::Query& query)
{
    // Closes the query on every way out, including an exception from select or fetch. Callers read
    // the values after this closing. Rows beyond the first are not looked at, so several matches
    // pass as one.
    fabrication::QueryClosing closing(query);
    query.select();
    return query.fetch();
}

using pellamsite::htmlOf;
using pellamsite::Read;
using pellamsite::SiteRow;
using pellamsite::siteRows;

bool isFiveDigits(const com::String& name)
{
    // The length is tested first so that the loop's index stays inside the text. "01234" passes;
    // "12a45" and "1234" do not.
    if (name.length() != 5)
        return false;
    for (int i = 0; i < 5; ++i)
        if (name.text()[i] < '0' || name.text()[i] > '9')
            return false;
    return true;
}

bool endsWith(const com::String& text, const char* end)
{
    // The length test comes before the comparison because the start offset would be negative for a
    // shorter text. For "Lee (tr)" and " (tr)" the lengths are 8 and 5, so the comparison starts
    // at offset 3.
    const int length = int(std::strlen(end));
    return text.length() >= length && std::memcmp(text.text() + text.length() - length, end, size_t(length)) == 0;
}

}  // namespace

// ---- Marks ------------------------------------------------------------------------------------

std::int32_t ImportPellamCore::findMarkByName(const com::String& name)
{
    try {
        com::AutoreleaseScope scope;
        MarkNames marks;
        std::int32_t found = 0;
        int matches = 0;
        {
            // The inner block closes the query before the number of matches is judged, so the
            // assertions below are thrown with no query open.
            fabrication::QueryClosing closing(marks);
            marks.select();
            // Reads on to the last row instead of stopping at the first match, since that is how a
            // second mark of the same name is noticed. The counter moves only when the name
            // matches, and the identity kept is that of the first match.
            while (marks.fetch())
                // As the original's server compared them: without regard to case.
                if (marks.name.displayText().equalsIgnoringCase(name) && matches++ == 0)
                    found = marks.identity();
        }
        // Exactly one match is accepted. With none there is no identity to write, and with two the
        // choice would be arbitrary, so both cases throw.
        if (matches == 0)
            throw e::Assertion("mark.next()", __FILE__, __LINE__);
        if (matches > 1)
            throw e::Assertion("!mark.next()", __FILE__, __LINE__);
        return found;
    } catch (com::Exception& failure) {
        // The context names the mark looked for, which the assertion alone does not tell; the
        // exception itself goes on to the caller.
        failure.beginContext();
        failure.add("Could not find mark");
        failure.add(" - Mark: %s", name.cString());
        throw;
    }
}

// Any of the three names that is missing or present twice throws, so when this returns all three
// identities are set.
void ImportPellamCore::initialiseMarks()
{
    _markCompetent = findMarkByName("Competent");
    _markContinuing = findMarkByName("Continuing");
    _markNotYetCompetent = findMarkByName("Not yet competent");
}

// ---- Modules ----------------------------------------------------------------------------------

com::String ImportPellamCore::alternativeCode(const com::String& code)
{
    // Holds the pairs that the general rule below would get wrong or could not reach. Without its
    // entry, BSBADM503 would become BSBADM503A rather than BSBADM503B. The last four entries run
    // the other way, from a code with a letter to the one without; their ten characters would not
    // meet the rule at all. The map is static and so is built once.
    static const std::map<std::string, const char*> listed = {
        {"AHCBUS509", "AHCBUS403A"}, {"AHCWHS301", "AHCOHS301A"}, {"AHCWHS401", "AHCOHS401A"},
        {"AHCWHS501", "AHCOHS501A"}, {"AHCWRK309", "AHCWRK313A"}, {"BSBADM503", "BSBADM503B"},
        {"BSBADM504", "BSBADM504B"}, {"BSBADM506", "BSBADM506B"}, {"BSBLDR403", "BSBWOR402A"},
        {"BSBMGT502", "BSBMGT502B"}, {"BSBWOR501", "BSBWOR501B"}, {"BSBWOR502", "BSBWOR502B"},
        {"ICTICT103", "ICAICT103A"}, {"ICTICT206", "ICAICT206A"}, {"ICTICT208", "ICAICT208A"},
        {"AHCBUS401A", "AHCBUS401"}, {"AHCNAR506A", "AHCNAR506"}, {"BSBADM502B", "BSBADM502"},
        {"BSBREL502A", "BSBREL502"},
    };
    const std::string key(code.text(), size_t(code.length()));
    if (auto found = listed.find(key); found != listed.end())
        return found->second;
    // Any other code of nine characters: the older version's letter.
    if (key.size() == 9)
        return com::String::formatted("%sA", code.cString());
    // A code that is neither listed nor nine characters long has no counterpart; initialiseModules
    // takes the empty text to mean that and adds no alternative.
    return com::String();
}

// The module item of the Module row of that code, or null when there is none.
ImportPellamItem* ImportPellamCore::moduleItemOf(std::int32_t courseId, const com::String& code)
{
    // The server may compare without case or trailing blanks: the code found is compared again.
    ModuleOfCode module(code);
    if (!firstRow(module) || !module.identifier.displayText().equals(code))
        return nullptr;
    // The item joins the two systems: moodleId is the site's course, identity the application's
    // Module row. A course's module and its alternative are made with the same moodleId and differ
    // in identity, identifier and name.
    ImportPellamItem* item = ImportPellamItem::create();
    item->moodleId = courseId;
    item->identifier = module.identifier.displayText();
    item->identity = module.identity();
    item->name = module.name.displayText();
    return item;
}

// Registers a module for every course whose code the application knows, and its other version
// where that exists too. A course that cannot be matched is logged and passed over, so one run
// lists all such courses and not just the first.
void ImportPellamCore::initialiseModules()
{
    // The pattern picks short names that have a blank and an opening bracket somewhere and end in
    // a closing bracket, such as "Farm Safety (AHCWHS301)". Other courses are not read at all and
    // so give no log row.
    const std::vector<SiteRow> courses =
        siteRows(_moodleQuery.get(), "select id, shortname from mdl_course where shortname like '% (%)'",
                 {Read::Number, Read::Text});
    for (const SiteRow& course : courses) {
        com::AutoreleaseScope scope;
        com::String code;
        codeInBrackets(code, course.text(2));
        ImportPellamItem* item = moduleItemOf(course.number(1), code);
        if (item == nullptr) {
            // The log is cleared before the one known field is set, or the row would also show
            // details of the entry logged before it. The next two look-ups follow the same order.
            _log->reset();
            _log->moduleString = code;
            _log->writeProblem("Module not found in Vanto");
            continue;
        }
        addModule(item);
        const com::String other = alternativeCode(code);
        if (other.isEmpty())
            continue;
        // A missing alternative is not a problem and is not logged; only the course's own code
        // must exist. For AHCWHS301 the code tried here is AHCOHS301A.
        if (ImportPellamItem* alternative = moduleItemOf(course.number(1), other)) {
            // The link is set in both directions, so either version leads to the other whichever
            // one is found first.
            item->alternative = alternative;
            alternative->alternative = item;
            addModule(alternative);
        }
    }
}

// ---- Rubrics ----------------------------------------------------------------------------------

void ImportPellamCore::initialiseRubrics()
{
    try {
        // The joins lead from a grading definition through its area, context and course module to
        // the assignment. They keep only the submissions area of assignment modules, so gradings
        // of other activities do not appear.
        const std::vector<SiteRow> rows = siteRows(
            _moodleQuery.get(),
            "SELECT mdl_assign.id, mdl_grading_areas.activemethod, mdl_grading_definitions.id, "
            "mdl_grading_definitions.descriptionformat, mdl_grading_definitions.description FROM "
            "mdl_grading_definitions INNER JOIN mdl_grading_areas ON mdl_grading_areas.id = "
            "mdl_grading_definitions.areaid AND mdl_grading_areas.component = 'mod_assign' AND "
            "mdl_grading_areas.areaname = 'submissions' INNER JOIN mdl_context ON mdl_context.id = "
            "mdl_grading_areas.contextid AND mdl_context.contextlevel = 70 INNER JOIN mdl_course_modules ON "
            "mdl_course_modules.id = mdl_context.instanceid INNER JOIN mdl_assign ON mdl_assign.id = "
            "mdl_course_modules.instance INNER JOIN mdl_modules ON mdl_modules.id = mdl_course_modules.module AND "
            "mdl_modules.name = 'assign'",
            {Read::Number, Read::Text, Read::Number, Read::Number, Read::Memo});
        for (const SiteRow& row : rows) {
            com::AutoreleaseScope scope;
            // No active method, or a marking guide, means there is no rubric to load and the
            // assignment is passed over. The null test must come first, as the text is only
            // meaningful when there is one.
            if (row.isNull(2) || row.text(2).equalsText("guide"))
                continue;
            // Any other method stops the initialisation instead of being skipped, because marks
            // given by it could not be carried over.
            if (!row.text(2).equalsText("rubric"))
                throw siteDataFault("mdl_grading_areas.activemethod",
                                    com::String::formatted("the grading method %s is neither a rubric nor a guide",
                                                           row.text(2).cString())
                                        .cString(),
                                    "rubric_method.equals(\"rubric\")");
            ImportPellamRubric* rubric = ImportPellamRubric::create();
            rubric->assignId = row.number(1);
            rubric->definitionId = row.number(3);
            // The arguments are column numbers counted from one: the text is column 5 and its
            // format column 4. The calls in the other loaders follow the same order, text first
            // and then format, so a change to a select list must be matched here.
            rubric->description = htmlOf(row, 5, 4);
            addRubric(rubric);
        }
        // The criteria come in a second pass over the registered rubrics, with one statement for
        // each rubric, bound to its definition id.
        Rubrics::Iterate each(_rubrics.get());
        int assignId = 0;
        ImportPellamRubric* rubric = nullptr;
        while (each.next(assignId, rubric))
            loadRubricCriteria(rubric);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to initialise Module rubrics");
        throw;
    }
}

void ImportPellamCore::loadRubricCriteria(ImportPellamRubric* rubric)
{
    try {
        // ODBC reads a bound parameter when the statement runs, not when it is bound, so this
        // variable must stay alive until siteRows has returned.
        odbc::Integer definition;
        definition.set(rubric->definitionId);
        _moodleQuery->bindIntegerParameter(1, Input, definition);
        const std::vector<SiteRow> rows = siteRows(
            _moodleQuery.get(),
            "SELECT mdl_gradingform_rubric_criteria.id, mdl_gradingform_rubric_criteria.descriptionformat, "
            "mdl_gradingform_rubric_levels.id, mdl_gradingform_rubric_levels.definitionformat, "
            "mdl_gradingform_rubric_criteria.description, mdl_gradingform_rubric_levels.definition FROM "
            "mdl_gradingform_rubric_criteria INNER JOIN mdl_gradingform_rubric_levels ON "
            "mdl_gradingform_rubric_levels.criterionid = mdl_gradingform_rubric_criteria.id WHERE "
            "mdl_gradingform_rubric_criteria.definitionid = ? ORDER BY mdl_gradingform_rubric_criteria.sortorder, "
            "mdl_gradingform_rubric_levels.score",
            {Read::Number, Read::Number, Read::Number, Read::Number, Read::Memo, Read::Memo});
        // Each row is one level with its criterion repeated, and a new criterion begins where the
        // id changes. Rows with criterion and level 7/21, 7/22, 8/23 give criterion 7 two levels
        // and criterion 8 one. This works only while the rows of a criterion stand together, which
        // the ORDER BY is there to provide. The inner join gives no row for a criterion without
        // levels, so such a criterion is not added.
        ImportPellamRubricCriteria* current = nullptr;
        for (const SiteRow& row : rows) {
            com::AutoreleaseScope scope;
            if (current == nullptr || current->criterionId != row.number(1)) {
                current = ImportPellamRubricCriteria::create();
                current->criterionId = row.number(1);
                current->description = htmlOf(row, 5, 2);
                rubric->Criteria::add(current);
            }
            // Levels are added in the order read, so within a criterion they run from the lowest
            // score to the highest.
            ImportPellamRubricLevel* level = ImportPellamRubricLevel::create();
            level->levelId = row.number(3);
            level->definition = htmlOf(row, 6, 4);
            current->Levels::add(level);
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to initialise Module rubric #%d", rubric->definitionId);
        throw;
    }
}

void ImportPellamCore::loadRubricRemarks()
{
    try {
        // The caller must have set the log's rubric and itemId for the current entry; both go into
        // the statement below. The rubric's criteria must be loaded as well, as the remarks are
        // resolved against them.
        if (_log->rubric == nullptr)
            throw e::Assertion("_log.rubric", __FILE__, __LINE__);
        com::Retained<ImportPellamLog::Remarks> remarks;
        remarks.adopt(new ImportPellamLog::Remarks());
        // The log receives the collection before it is filled, so an item without any fillings
        // ends up with an empty collection and not with that of an earlier item.
        _log->setRubricRemarks(remarks.get());
        odbc::Integer definition, item;
        definition.set(_log->rubric->definitionId);
        item.set(_log->itemId);
        // The parameter numbers follow the question marks in the statement: 1 is the definition, 2
        // the item. Both are integers, so swapping them would raise no error and simply select the
        // wrong rows.
        _moodleQuery->bindIntegerParameter(1, Input, definition);
        _moodleQuery->bindIntegerParameter(2, Input, item);
        const std::vector<SiteRow> rows =
            siteRows(_moodleQuery.get(),
                     "SELECT mdl_gradingform_rubric_fillings.criterionid, mdl_gradingform_rubric_fillings.levelid, "
                     "mdl_gradingform_rubric_fillings.remarkformat, mdl_gradingform_rubric_fillings.remark FROM "
                     "mdl_gradingform_rubric_fillings INNER JOIN mdl_grading_instances ON mdl_grading_instances.id = "
                     "mdl_gradingform_rubric_fillings.instanceid WHERE mdl_grading_instances.definitionid = ? AND "
                     "mdl_grading_instances.itemid = ?",
                     {Read::Number, Read::Number, Read::Number, Read::Memo});
        for (const SiteRow& row : rows) {
            com::AutoreleaseScope scope;
            ImportPellamRubricCriteria* criteria = nullptr;
            // A filling that names a criterion outside the loaded rubric throws; dropping it would
            // leave the remarks incomplete without a trace.
            if (!_log->rubric->criteriaById(criteria, row.number(1)))
                throw siteDataFault("mdl_gradingform_rubric_fillings",
                                    com::String::formatted("criterion %d is not the rubric's", row.number(1)).cString(),
                                    "_log.rubric->criteriaById(criteria, criteria_id.asInteger())");
            ImportPellamRubricLevel* level = nullptr;
            // The level is looked up within its criterion and not in the whole rubric, so a level
            // that belongs to another criterion is refused too.
            if (!criteria->levelById(level, row.number(2)))
                throw siteDataFault("mdl_gradingform_rubric_fillings",
                                    com::String::formatted("level %d is not the criterion's", row.number(2)).cString(),
                                    "criteria->levelById(level, level_id.asInteger())");
            ImportPellamRubricRemark* remark = ImportPellamRubricRemark::create();
            remark->level = level;
            remark->remark = htmlOf(row, 4, 3);
            // Remarks are keyed by criterion, so whoever lists the rubric can go through its
            // criteria and pick up the chosen level and the remark for each.
            remarks->insert(criteria, remark);
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to load rubric levels");
        throw;
    }
}

// ---- Students and trainers --------------------------------------------------------------------

void ImportPellamCore::initialiseStudents()
{
    try {
        // Each underscore in the pattern stands for exactly one character, so the site returns
        // user names of five characters, whatever those are.
        const std::vector<SiteRow> users =
            siteRows(_moodleQuery.get(), "select id, username from mdl_user where username like '_____'",
                     {Read::Number, Read::Text});
        for (const SiteRow& user : users) {
            com::AutoreleaseScope scope;
            const com::String& name = user.text(2);
            // The pattern has already asked for five characters, so another length here means that
            // the data did not arrive as expected, and the run fails instead of skipping the user.
            if (name.length() != 5)
                throw siteDataFault("mdl_user.username", "a user name is not of five characters", "s.length()==5");
            // Names such as "admin" also have five characters but are no student numbers; they are
            // passed over without a log row.
            if (!isFiveDigits(name))
                continue;
            StudentOfIdentifier student(name);
            // The identifier found is compared again with the user name, so a row that the server
            // matched only loosely counts as not found.
            if (!firstRow(student) || !student.identifier.displayText().equals(name)) {
                _log->reset();
                _log->studentString = name;
                _log->writeProblem("Student not found in Vanto");
                continue;
            }
            // Names and email are taken from the application's record and not from the site; from
            // the site comes only the user id.
            ImportPellamItem* item = ImportPellamItem::create();
            item->moodleId = user.number(1);
            item->email = student.email.displayText();
            item->givenName = student.person.name.given.displayText();
            item->middleNames = student.person.name.middle.displayText();
            item->surname = student.person.name.family.displayText();
            item->identifier = student.identifier.displayText();
            item->identity = student.identity();
            item->name = com::String::formatted("%s %s", item->givenName.cString(), item->surname.cString());
            // addStudent refuses an item that it counts as a duplicate. That is logged as a
            // problem under the student's name and the loop goes on, so further duplicates are
            // reported in the same run.
            if (!addStudent(item)) {
                _log->reset();
                _log->studentString = item->name;
                _log->writeProblem("Duplicate student on Moodle");
            }
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to initialise Student mapping");
        throw;
    }
}

void ImportPellamCore::initialiseTrainers()
{
    try {
        // These are the user names that the settings exclude. They are read once before the loop
        // and compared exactly, case included.
        const std::vector<com::String> skipped = _settings.skippedTrainerUsers();
        // The role is assigned per context, so one user can hold it many times over; distinct
        // reduces those rows to one, without which the same trainer would be added repeatedly.
        const std::vector<SiteRow> users =
            siteRows(_moodleQuery.get(),
                     "select distinct u.id, u.username, u.firstname, u.lastname from mdl_user u inner join "
                     "mdl_role_assignments ra on ra.userid = u.id where ra.roleid = 3 order by username",
                     {Read::Number, Read::Text, Read::Text, Read::Text});
        for (const SiteRow& user : users) {
            com::AutoreleaseScope scope;
            // Once set, skip stays true for the rest of the list, so a match anywhere in it is
            // enough. Excluded users give no log row.
            bool skip = false;
            for (const com::String& name : skipped)
                skip = skip || name.equals(user.text(2));
            if (skip)
                continue;
            const com::String& first = user.text(3);
            const com::String& last = user.text(4);
            // The site's last name may carry this marker, which the application's surname does
            // not. "Lee (tr)" is cut from 8 characters to 3 and looked up as "Lee"; a name without
            // the marker is used unchanged.
            constexpr const char* Marker = " (tr)";
            const com::String surname =
                endsWith(last, Marker) ? com::String(last.text(), last.length() - int(std::strlen(Marker))) : last;
            TrainerOfNames trainer(first, surname);
            if (!firstRow(trainer)) {
                _log->reset();
                // The row shows the last name as the site has it, marker included, so the user can
                // be found there under the same text.
                _log->trainerString = com::String::formatted("%s %s", first.cString(), last.cString());
                _log->writeProblem("Trainer not found in Vanto");
                continue;
            }
            ImportPellamItem* item = ImportPellamItem::create();
            item->moodleId = user.number(1);
            // The trainer's own address comes first, and the person's is used when that one is
            // null.
            item->email = trainer.email.isNull() ? trainer.personEmail.displayText() : trainer.email.displayText();
            item->givenName = trainer.person.name.given.displayText();
            item->middleNames = trainer.person.name.middle.displayText();
            item->surname = trainer.person.name.family.displayText();
            item->identity = trainer.identity();
            // A trainer's name is the person's full name, whereas a student's is put together from
            // given name and surname alone.
            item->name = trainer.person.name.fullName();
            addTrainer(item);
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to initialise Trainer mapping");
        throw;
    }
}

// ---- Comments and files -----------------------------------------------------------------------

void ImportPellamCore::loadComments(adt::List<ImportPellamComment>& list, const com::String& area, std::int32_t itemId)
{
    // The buffers are local, and the statement reads them while it runs, so they must not go out
    // of scope before siteRows returns. The area text has to fit the buffer's 100 characters.
    odbc::Char<100> commentArea;
    commentArea.setString(area);
    odbc::Integer item;
    item.set(itemId);
    _moodleQuery->bindCharParameter(1, Input, commentArea);
    _moodleQuery->bindIntegerParameter(2, Input, item);
    const std::vector<SiteRow> rows = siteRows(
        _moodleQuery.get(),
        "select mdl_comments.contextid, FROM_UNIXTIME(mdl_comments.timecreated), mdl_user.id, mdl_user.firstname, "
        "mdl_user.lastname, mdl_comments.format, mdl_comments.content from mdl_comments inner join mdl_user on "
        "mdl_user.id = mdl_comments.userid where mdl_comments.commentarea = ? and mdl_comments.itemid = ? order by "
        "mdl_comments.timecreated",
        {Read::Number, Read::Time, Read::Number, Read::Text, Read::Text, Read::Number, Read::Memo});
    // Comments are appended oldest first, in the order of the query. The list is not emptied here,
    // so the caller decides whether to start with a new one or to add to what is there.
    for (const SiteRow& row : rows) {
        com::AutoreleaseScope scope;
        ImportPellamComment* comment = ImportPellamComment::create();
        comment->text = htmlOf(row, 7, 6);
        comment->contextId = row.number(1);
        comment->itemId = itemId;
        // Times are kept apart from the other values but under the same column number, so 2 is the
        // second column of the select list.
        comment->created = row.times.at(2);
        // The author is looked up by the site's user id; the first and last name from the row go
        // along with it.
        comment->setAuthor(userById(row.number(3), row.text(4), row.text(5)));
        list.append(comment);
    }
}

void ImportPellamCore::loadFiles(adt::List<ImportPellamFile>& list, const com::String& component,
                                 const com::String& fileArea, std::int32_t itemId)
{
    // Component, area and item id together pick out the files of one item. Component and area are
    // bound in that order as parameters 1 and 2; both are text, so an exchange would find nothing
    // and raise no error.
    odbc::Char<100> componentText, areaText;
    componentText.setString(component);
    areaText.setString(fileArea);
    odbc::Integer item;
    item.set(itemId);
    _moodleQuery->bindCharParameter(1, Input, componentText);
    _moodleQuery->bindCharParameter(2, Input, areaText);
    _moodleQuery->bindIntegerParameter(3, Input, item);
    // Moodle keeps a folder as a row with the file name ".", which the condition leaves out, so
    // only real files are listed. Ordering by id gives a repeatable order, which the attachment
    // list and the package then follow.
    const std::vector<SiteRow> rows = siteRows(
        _moodleQuery.get(),
        "select contextid, filepath, filename, CAST(filename AS BINARY), filesize, mimetype, "
        "FROM_UNIXTIME(timecreated), FROM_UNIXTIME(timemodified) from mdl_files where component = ? and filearea = ? "
        "and filename <> '.' and itemid = ? order by mdl_files.id",
        {Read::Number, Read::Text, Read::Text, Read::Bytes, Read::Number, Read::Text, Read::Time, Read::Time});
    for (const SiteRow& row : rows) {
        com::AutoreleaseScope scope;
        ImportPellamFile* file = ImportPellamFile::create();
        // The first three values are the arguments themselves, the same for every row. Only the
        // description of a file is loaded here; the marking job fetches the content later through
        // downloadFiles.
        file->component = component;
        file->fileArea = fileArea;
        file->itemId = itemId;
        file->contextId = row.number(1);
        file->filePath = row.text(2);
        file->fileName = row.text(3);
        // The name is selected twice, once as text and once cast to binary, so that the bytes as
        // the site stores them are at hand even where the text has been converted on its way.
        file->fileNameBinary = row.text(4);
        file->fileSize = row.number(5);
        file->mimeType = row.text(6);
        file->created = row.times.at(7);
        file->modified = row.times.at(8);
        list.append(file);
    }
}
