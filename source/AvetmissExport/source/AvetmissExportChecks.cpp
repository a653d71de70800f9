// The field checks the collectors share, the comparisons with the national training register,
// and the pass over the finished collection before its files are written.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Avetmiss/AvetmissLayout.h"
#include "Avetmiss/NatText.h"
#include "AvetmissExport/AvetmissExportBaseThread.h"
#include "containers/comAtom.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/Tga.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
#include "odbc/odbcException.h"
#include "recordclasses/alter/CourseAlter.h"
#include "recordclasses/alter/ModuleAlter.h"
#include "recordclasses/raw/RawEnrolment.h"
#include "records/ClassificationValue.h"
#include "records/FixedPointValues.h"
#include "records/IdentifierValue.h"
#include "records/NamesValue.h"
#include "records/ScalarValues.h"
#include "records/SuburbValue.h"
#include "schema/Localize.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"
#include "system/comProgress.h"
#include "values/comMoney.h"

namespace avetmissexportchecks {

// The field's display name, as the schema gives it (a brace template is localized with the
// message).
const char* nameOf(const fabrication::Value& value)
{
    framework::ModelOfTableField* field = value.model();
    return field != nullptr ? field->title().text() : "";
}

com::String textOf(const fabrication::Value& value)
{
    if (const auto* code = dynamic_cast<const fabrication::ClassificationValue*>(&value))
        return code->code();
    return value.isNull() ? com::String() : value.displayText();
}

int32_t numberOf(const fabrication::Value& value)
{
    if (const auto* number = dynamic_cast<const fabrication::NumberValue*>(&value))
        return number->storage().value();
    if (const auto* money = dynamic_cast<const fabrication::MoneyValue*>(&value))
        return money->storage().value();
    return 0;
}

bool isYes(const fabrication::Value& value)
{
    const auto* flag = dynamic_cast<const fabrication::BooleanValue*>(&value);
    return flag != nullptr && flag->storage().isTrue();
}

const char* tableName(framework::ModelOfTable* table) { return table->title().text(); }

// A code list of the catalogue that holds no code for the record's state: whatever the record
// holds cannot be checked, and nothing can be picked, until the catalogue carries the codes.
const fabrication::ClassificationValue* emptyList(const fabrication::Value& value)
{
    const auto* code = dynamic_cast<const fabrication::ClassificationValue*>(&value);
    return code != nullptr && code->listIsEmpty() ? code : nullptr;
}

const char* listName(const fabrication::ClassificationValue& code)
{
    return com::Atom::text(code.classification()->name());
}

// How the codes reach the list: through the catalogue's data, which the catalogue is built from.
constexpr const char* AddCodes = "(add its codes to lists/%s.csv of the catalogue data and install the rebuilt "
                                 "catalogue)";

// Items as a sentence lists them: "A", "A and B", "A, B and C".
std::string listed(const std::vector<std::string>& items)
{
    std::string text;
    for (size_t at = 0; at < items.size(); ++at) {
        if (at > 0)
            text += at + 1 == items.size() ? " and " : ", ";
        text += items[at];
    }
    return text;
}

}  // namespace avetmissexportchecks

using namespace avetmissexportchecks;

// ---- Field checks -----------------------------------------------------------------------------

void AvetmissExportBaseThread::requireValue(const framework::ModelOfChoiceItem* type, int32_t identity,
                                            AvetmissTarget target, const fabrication::Value& value)
{
    if (value.isNull())
        addError(type, identity, target, "The %s must not be blank", nameOf(value));
}

bool AvetmissExportBaseThread::requireText(const framework::ModelOfChoiceItem* type, int32_t identity,
                                           AvetmissTarget target, const fabrication::Value& value)
{
    if (!textOf(value).isEmpty())
        return true;
    if (const fabrication::ClassificationValue* code = emptyList(value)) {
        const std::string format =
            std::string("The %s must not be blank, and the catalogue's %s list is empty ") + AddCodes;
        addError(type, identity, target, format.c_str(), nameOf(value), listName(*code), listName(*code));
        return false;
    }
    addError(type, identity, target, "The %s must not be blank", nameOf(value));
    return false;
}

void AvetmissExportBaseThread::requireAddress(const framework::ModelOfChoiceItem* type, int32_t identity,
                                              AvetmissTarget line, AvetmissTarget suburb,
                                              const fabrication::AddressValue& address)
{
    requireText(type, identity, line, address.street1);
    requireText(type, identity, suburb, address.suburb);
}

void AvetmissExportBaseThread::requireOneOf(const framework::ModelOfChoiceItem* type, int32_t identity,
                                            AvetmissTarget target, const fabrication::Value& first,
                                            const fabrication::Value& second, const fabrication::Value& third)
{
    if (textOf(first).isEmpty() && textOf(second).isEmpty() && textOf(third).isEmpty())
        addError(type, identity, target, "At least one of %s, %s or %s must not be blank", nameOf(first),
                 nameOf(second), nameOf(third));
}

void AvetmissExportBaseThread::requireTextOf(const framework::ModelOfChoiceItem* type, int32_t identity,
                                             AvetmissTarget target, const com::String& owner,
                                             const fabrication::Value& value)
{
    if (textOf(value).isEmpty())
        addError(type, identity, target, "The %s %s must not be blank", owner.text(), nameOf(value));
}

void AvetmissExportBaseThread::requireValidCode(const framework::ModelOfChoiceItem* type, int32_t identity,
                                                AvetmissTarget target, const fabrication::Value& code)
{
    const auto* classification = dynamic_cast<const fabrication::ClassificationValue*>(&code);
    if (classification == nullptr || classification->code().isEmpty() || classification->isKnown())
        return;
    if (reportEmptyList(type, identity, target, nameOf(code), *classification))
        return;
    addError(type, identity, target, "The %s must be valid", nameOf(code));
}

bool AvetmissExportBaseThread::reportEmptyList(const framework::ModelOfChoiceItem* type, int32_t identity,
                                               AvetmissTarget target, const char* name,
                                               const fabrication::ClassificationValue& code)
{
    if (!code.listIsEmpty())
        return false;
    // Not an error: the code may well be right, and the files hold it as entered.
    const std::string format =
        std::string("The %s \"%s\" cannot be checked: the catalogue's %s list is empty ") + AddCodes;
    addWarning(type, identity, target, format.c_str(), name, code.code().text(), listName(code), listName(code));
    return true;
}

void AvetmissExportBaseThread::requireValidCode(const framework::ModelOfChoiceItem* type, int32_t identity,
                                                AvetmissTarget target, const com::String& owner,
                                                const fabrication::Value& code)
{
    const auto* classification = dynamic_cast<const fabrication::ClassificationValue*>(&code);
    if (classification == nullptr || classification->code().isEmpty() || classification->isKnown())
        return;
    const com::String name = com::String::formatted("%s %s", owner.text(), nameOf(code));
    if (reportEmptyList(type, identity, target, name.text(), *classification))
        return;
    addError(type, identity, target, "The %s %s must be valid", owner.text(), nameOf(code));
}

void AvetmissExportBaseThread::requireValidEmail(const framework::ModelOfChoiceItem* type, int32_t identity,
                                                 AvetmissTarget target, const fabrication::Value& value)
{
    com::String text = textOf(value);
    if (text.isEmpty())
        return;
    try {
        text.validateEmail();
    } catch (com::Exception&) {
        addError(type, identity, target, "The %s must be valid", nameOf(value));
    }
}

void AvetmissExportBaseThread::requireValidPhone(const framework::ModelOfChoiceItem* type, int32_t identity,
                                                 AvetmissTarget target, const fabrication::Value& value)
{
    // On a copy: the value itself keeps what the user typed.
    com::String copy = textOf(value);
    if (copy.isEmpty())
        return;
    try {
        copy.formatPhoneNumber(0);
    } catch (com::Exception&) {
        addError(type, identity, target, "The %s must be valid", nameOf(value));
    }
}

void AvetmissExportBaseThread::requireRange(const framework::ModelOfChoiceItem* type, int32_t identity,
                                            AvetmissTarget target, const fabrication::Value& number, int32_t low,
                                            int32_t high)
{
    if (number.isNull())
        return;
    const int32_t value = numberOf(number);
    if (value < low || value > high)
        addError(type, identity, target, "The %s (%d) must be between %d and %d", nameOf(number), int(value), int(low),
                 int(high));
}

void AvetmissExportBaseThread::requireMaxLength(const framework::ModelOfChoiceItem* type, int32_t identity,
                                                AvetmissTarget target, const fabrication::Value& text, int32_t length)
{
    if (textOf(text).length() > length)
        addError(type, identity, target, "The %s cannot be longer than %d characters", nameOf(text), int(length));
}

void AvetmissExportBaseThread::requireMoneyRange(const framework::ModelOfChoiceItem* type, int32_t identity,
                                                 AvetmissTarget target, const fabrication::Value& money, int32_t low,
                                                 int32_t high)
{
    if (money.isNull())
        return;
    const int32_t cents = numberOf(money);
    if (cents >= low && cents <= high)
        return;
    // formatMoney answers a temporary text: each is copied before the next.
    const com::String value(com::formatMoney(cents));
    const com::String lowText(com::formatMoney(low));
    const com::String highText(com::formatMoney(high));
    addError(type, identity, target, "The %s (%s) must be between %s and %s", nameOf(money), value.text(),
             lowText.text(), highText.text());
}

// ---- Register comparisons ---------------------------------------------------------------------

void AvetmissExportBaseThread::checkCourseWithRegister(const CourseAlter& course)
{
    if (!_detail->kadastraError)
        return;
    const framework::ModelOfChoiceItem* type = CHOICE(AvetmissErrorType, course);
    const int32_t identity = course.identity();
    const com::String code = textOf(course.identifier);
    fabrication::TgaObject* found = nullptr;
    bool isQualification = false, isSkillSet = false;
    if (_tgaAccreditedCourse->find(code))
        found = _tgaAccreditedCourse.get();
    else if (_tgaQualification->find(code))
        found = _tgaQualification.get(), isQualification = true;
    else if (_tgaSkillSet->find(code))
        found = _tgaSkillSet.get(), isSkillSet = true;
    const std::string differs = std::string("%s differs from ") + RegisterName;
    if (found == nullptr) {
        const com::String recognition = textOf(course.recognition);
        if (recognition.equalsText("11") || recognition.equalsText("12") || recognition.equalsText("13"))
            addError(type, identity, AvetmissTarget{2, 3},
                     (std::string("%s is 11, 12 or 13 but %s not found on ") + RegisterName).c_str(),
                     nameOf(course.recognition), tableName(schema::table::Course));
        return;
    }
    if (!textOf(course.name).equals(found->name))
        addError(type, identity, AvetmissTarget{2, 1}, differs.c_str(), nameOf(course.name));
    struct Compared {
        const fabrication::Value& value;
        const fabrication::TgaCode& registered;
        int field;
    };
    const Compared compared[] = {{course.anzsco, found->anzsco, 6},
                                 {course.fieldOfEducation, found->fieldOfEducation, 5},
                                 {course.levelOfEducation, found->levelOfEducation, 4},
                                 {course.recognition, found->recognition, 3}};
    for (const Compared& each : compared)
        if (!each.registered.code.isEmpty() && !textOf(each.value).equals(each.registered.code))
            addError(type, identity, AvetmissTarget{2, each.field}, differs.c_str(), nameOf(each.value));
    if (!isYes(course.isVet)) {
        if (isQualification)
            addError(type, identity, AvetmissTarget{2, 7}, "%s should be Yes for qualifications in a training package",
                     nameOf(course.isVet));
        else if (isSkillSet)
            addError(type, identity, AvetmissTarget{2, 7}, "%s should be Yes for skill sets in a training package",
                     nameOf(course.isVet));
    }
}

void AvetmissExportBaseThread::checkModuleWithRegister(const ModuleAlter& module)
{
    if (!_detail->kadastraError)
        return;
    const framework::ModelOfChoiceItem* type = CHOICE(AvetmissErrorType, module);
    const int32_t identity = module.identity();
    const com::String code = textOf(module.identifier);
    fabrication::TgaObject* found = nullptr;
    bool isUnit = false;
    if (_tgaAccreditedModule->find(code))
        found = _tgaAccreditedModule.get();
    else if (_tgaUnit->find(code))
        found = _tgaUnit.get(), isUnit = true;
    const std::string differs = std::string("%s differs from ") + RegisterName;
    if (found == nullptr) {
        if (textOf(module.type).equalsText("C"))
            addError(type, identity, AvetmissTarget{3, 0},
                     (std::string("%s is C but %s not found on ") + RegisterName).c_str(), nameOf(module.type),
                     tableName(schema::table::Module));
        return;
    }
    if (!textOf(module.name).equals(found->name))
        addError(type, identity, AvetmissTarget{3, 2}, differs.c_str(), nameOf(module.name));
    if (!found->fieldOfEducation.code.isEmpty() &&
        !textOf(module.fieldOfEducation).equals(found->fieldOfEducation.code))
        addError(type, identity, AvetmissTarget{3, 3}, differs.c_str(), nameOf(module.fieldOfEducation));
    if (!found->type.code.isEmpty() && !textOf(module.type).equals(found->type.code))
        addError(type, identity, AvetmissTarget{3, 0}, differs.c_str(), nameOf(module.type));
    if (isUnit && !isYes(module.isVet))
        addError(type, identity, AvetmissTarget{3, 4}, "%s should be Yes for units of competency in a training package",
                 nameOf(module.isVet));
}

void AvetmissExportBaseThread::checkOrganisationWithRegister(const fabrication::Value& identifier,
                                                             const fabrication::Value& stateIdentifier,
                                                             const fabrication::Value& name,
                                                             const fabrication::Value& organisationType)
{
    if (!_detail->kadastraError)
        return;
    const framework::ModelOfChoiceItem* type = CHOICE(AvetmissErrorType, trainingOrganisation);
    const std::string differs = std::string("%s differs from ") + RegisterName;
    const com::String national = textOf(identifier);
    if (!_tgaTrainingOrganisation->find(national)) {
        // The register comes with the catalogue, so the data cannot mend this: the message says
        // where it can be mended.
        addError(type, 0, AvetmissTarget{0, 0},
                 (std::string("%s not found on ") + RegisterName +
                  ": bring it up to date (install the newer catalogue offered at start-up) or set National "
                  "Training Register to \"Allow differences\" in the setup")
                     .c_str(),
                 nameOf(identifier));
        return;
    }
    const int system = _detail->system.identity();
    if (system != 3 && system != 10 && system != 11 && system != 13) {
        const com::String state = textOf(stateIdentifier);
        const bool same = (state.isNull() && national.isNull()) || state.equals(national);
        if (!same)
            addError(type, 0, AvetmissTarget{0, -1}, differs.c_str(), nameOf(stateIdentifier));
    }
    // The register's names of the organisation: its name and its other names, ignoring case.
    const com::String given = textOf(name);
    const fabrication::TgaAliases* names = _tgaTrainingOrganisation->aliases.get();
    const bool known =
        given.equalsIgnoringCase(_tgaTrainingOrganisation->name) || (names != nullptr && names->count(given) != 0);
    if (!known)
        addError(type, 0, AvetmissTarget{0, 1}, differs.c_str(), nameOf(name));
    if (!textOf(organisationType).equals(_tgaTrainingOrganisation->type.code))
        addError(type, 0, AvetmissTarget{0, 2}, differs.c_str(), nameOf(organisationType));
}

// ---- The pass before the save -----------------------------------------------------------------

namespace avetmissexportchecks {

// Walks one record's fields as the writers would write them, noting what they would refuse (a
// byte outside the character set, any RAPT text longer than its field, a number below zero) or cut
// (a NAT key or code longer than its field), and the key. A text holding Windows-1252 letters is given its ASCII form
// in the record, so that what is written is what the warning names; a key or a code that the
// layout writes whole keeps its bytes and is refused, for another key would name another record.
class ValueCheck {
public:
    struct Fault {
        int field;
        std::string message;
    };
    struct Change {
        int field;
        com::String stored;
        com::String written;
    };

    ValueCheck(bool blankKeyAllowed, bool everyTextWhole)
        : _blankKeyAllowed(blankKeyAllowed), _everyTextWhole(everyTextWhole)
    {}

    void text(int title, com::String& value, int width)
    {
        const bool isCode = width <= 10 || _everyTextWhole;
        if (!NatText::isAscii(value)) {
            com::String ascii;
            unsigned char refused = 0;
            if (!NatText::asciiForm(value, ascii, &refused)) {
                refuse(title, refused);
                checkLength(title, value, width, isCode);
                return;
            }
            changes.push_back({title, value, ascii});
            value = ascii;
        }
        check(title, value, width, isCode);
    }
    // No field of the files holds a number below zero, whatever a row holds (an import keeps the
    // files' own -1, warned of): refused at its record and field, never written.
    void number(int title, int32_t value, bool isNull, int)
    {
        if (!isNull && value < 0)
            faults.push_back({title, "The %s must not be below zero"});
    }
    void state(int, const com::State&) {}
    void birthDate(int, const com::Clock&) {}
    void date(int, const com::Clock&) {}
    void strategy(int title, const com::String& value) { check(title, value, 2, true); }
    void glued(int title, const com::String& value) { check(title, value, 1, true); }
    template <class Kind>
    void key(int title, const Kind& record, int width)
    {
        keyTitle = title;
        keyText = record.identifier();
        if (keyText.isEmpty() && !_blankKeyAllowed)
            faults.push_back({title, "The %s must not be blank"});
        // Written from its first column, as every reader reads a key: one stored with a blank
        // before it (from before imports dropped such blanks) is another code to some readers.
        if (!keyText.isEmpty() && keyText.text()[0] == ' ')
            faults.push_back({title, "The %s must not begin with a blank"});
        check(title, keyText, width, true);
    }
    template <class Parent, class Self>
    void link(int, const Self&, int)
    {}
    template <class Parent, class Self>
    void optionalLink(int, const Self&, int)
    {}

    std::vector<Fault> faults;
    std::vector<Change> changes;
    int keyTitle = -1;
    com::String keyText;

private:
    void check(int title, const com::String& value, int width, bool isCode)
    {
        for (int at = 0; at < value.length(); ++at) {
            const auto byte = static_cast<unsigned char>(value.characterAtIndex(at));
            if (!NatField::isTextByte(byte)) {
                refuse(title, byte);
                break;
            }
        }
        checkLength(title, value, width, isCode);
    }
    void refuse(int title, unsigned char byte)
    {
        char code[8];
        std::snprintf(code, sizeof code, "%02X", unsigned(byte));
        faults.push_back({title, std::string("The %s contains a character that cannot be exported (0x") + code + ")"});
    }
    void checkLength(int title, const com::String& value, int width, bool isCode)
    {
        if (isCode && value.length() > width)
            faults.push_back({title, "The %s cannot be longer than " + std::to_string(width) + " characters"});
    }

    bool _blankKeyAllowed;
    bool _everyTextWhole;
};

}  // namespace avetmissexportchecks

com::String AvetmissExportBaseThread::holderOf(const Origin& origin)
{
    struct Coded {
        const framework::ModelOfChoiceItem* type;
        const char* table;
    };
    const Coded coded[] = {{CHOICE(AvetmissErrorType, module), "Module"},
                           {CHOICE(AvetmissErrorType, course), "Course"},
                           {CHOICE(AvetmissErrorType, deliveryLocation), "DeliveryLocation"},
                           {CHOICE(AvetmissErrorType, student), "Student"},
                           {CHOICE(AvetmissErrorType, enrolment), "Enrolment"},
                           {CHOICE(AvetmissErrorType, moduleEnrolment), "ModuleEnrolment"},
                           {CHOICE(AvetmissErrorType, trainingOrganisation), "TrainingOrganisation"}};
    const char* table = "TrainingOrganisation";
    for (const Coded& each : coded)
        if (each.type == origin.type)
            table = each.table;
    com::String words =
        framework::localize(com::String::formatted("{%s} #%d", table, static_cast<int>(origin.identity)));
    const bool hasCode = origin.type == CHOICE(AvetmissErrorType, module) ||
        origin.type == CHOICE(AvetmissErrorType, course) || origin.type == CHOICE(AvetmissErrorType, deliveryLocation);
    if (!hasCode && origin.type != CHOICE(AvetmissErrorType, student))
        return words;
    com::AutoreleaseScope scope;
    odbc::CommandResetting resetting(*_command);
    odbc::Integer wanted(origin.identity);
    _command->bindIntegerParameter(1, 1, wanted);
    _command->execute(hasCode ? com::String::formatted("select [identifier], [name], [codeKey] from [%s] where "
                                                       "[_identity] = ?",
                                                       table)
                              : com::String("select [identifier], '', '' from [Student] where [_identity] = ?"));
    // A record the run made without a row of its own keeps its number alone.
    if (!_command->fetch())
        return words;
    odbc::CharN code(256), name(256), key(256);
    _command->getChar(1, code);
    _command->getChar(2, name);
    _command->getChar(3, key);
    words.appendFormat(" \"%s\"", code.isNull() ? "" : code.toString().text());
    // The key the upgrade gave the later of two rows of one code, which only this row holds.
    if (key.hasText() && key.toString().text()[0] == '#')
        words.appendFormat(", keyed \"%s\" by the upgrade", key.toString().text());
    if (name.hasText())
        words.appendFormat(", %s", name.toString().text());
    return words;
}

com::String AvetmissExportBaseThread::enrolmentDatesOf(const std::vector<AvetmissRecord*>& records)
{
    std::vector<std::string> dates;
    for (AvetmissRecord* record : records) {
        const Origin origin = originOf(record);
        com::String date = com::String::formatted("#%d", int(origin.identity));
        if (origin.type == CHOICE(AvetmissErrorType, enrolment)) {
            com::AutoreleaseScope scope;
            RawEnrolment row;
            try {
                row.loadUsing(_command, origin.identity);
                if (!row.enrolmentDate.storage().isNull())
                    date = com::String(row.enrolmentDate.storage().clock().dateText());
            } catch (e::RecordNotFound&) {
                // A record the run made without a row of its own keeps its number.
            }
        }
        dates.emplace_back(date.text());
    }
    return com::String(listed(dates).c_str());
}

void AvetmissExportBaseThread::checkValues(com::Progress* step)
{
    step->beginStep(com::String("Check Values"));
    AvetmissCollection& collection = *_collection;
    AvetmissLineFormat format;
    format.release = collection.release;
    format.system = collection.system;
    auto checkKind = [&](auto* kindTag) {
        using Kind = std::remove_pointer_t<decltype(kindTag)>;
        // The published rule's key texts, each key hashed as one text of its texts (each after its
        // length, so that no two keys meet): the first record of each key in the order met, and
        // the later ones, which are few. A record's key is its file's, or more
        // (avetmisslayout::uniqueKeyOf): the longer one holds the year "@@@@" that the shorter
        // never does, so their texts tell them apart without their fields.
        auto keyTexts = [&](Kind* record, const std::vector<int>& unique) {
            avetmisslayout::KeyTexts texts(unique);
            record->visitFields(format, texts);
            return std::move(texts.texts);
        };
        // Fields by their titles as the published layout words a rule.
        auto titlesText = [](const std::vector<int>& titles) {
            std::vector<std::string> names;
            for (int title : titles)
                names.emplace_back(AvetmissCollection::field(Kind::File, title));
            return listed(names);
        };
        std::unordered_map<std::string, size_t> keys;
        std::vector<Kind*> firsts;
        std::vector<std::pair<size_t, Kind*>> laters;
        std::string joined;
        typename com::Contains<AvetmissCollection, Kind>::Iterate walk(&collection);
        while (Kind* record = walk.next()) {
            // A program without a code is never written.
            // The RAPT writers cut no text: a longer one is refused.
            ValueCheck check(std::is_same_v<Kind, AvetmissCourse>,
                             std::is_same_v<Kind, AvetmissRAPTStudent> || std::is_same_v<Kind, AvetmissRAPTEnrolment>);
            record->visitFields(format, check);
            if (!check.faults.empty() || !check.changes.empty()) {
                const Origin origin = originOf(record);
                for (const ValueCheck::Fault& fault : check.faults)
                    addError(origin.type, origin.identity, AvetmissTarget{Kind::File, fault.field},
                             fault.message.c_str(), AvetmissCollection::field(Kind::File, fault.field));
                for (const ValueCheck::Change& change : check.changes)
                    addWarning(origin.type, origin.identity, AvetmissTarget{Kind::File, change.field},
                               "The %s \"%s\" is written as \"%s\"",
                               AvetmissCollection::field(Kind::File, change.field), change.stored.text(),
                               change.written.text());
            }
            // A keyed record without its key is not written (or refused above); the texts are
            // read after the check gave each its ASCII form, as the line holds it.
            const std::vector<int> unique = avetmisslayout::uniqueKeyOf(*record, format);
            if (unique.empty() || (check.keyTitle >= 0 && check.keyText.isEmpty()))
                continue;
            joined.clear();
            for (const com::String& text : keyTexts(record, unique)) {
                const char* bytes = text.text();
                const size_t length = std::strlen(bytes);
                joined += std::to_string(length);
                joined += ':';
                joined.append(bytes, length);
            }
            auto [found, added] = keys.try_emplace(joined, firsts.size());
            if (added)
                firsts.push_back(record);
            else
                laters.emplace_back(found->second, record);
        }
        if (laters.empty())
            return;
        com::String file = collection.fileName(Kind::File);
        if (file.hasSuffix(".txt"))
            file.setLeft(com::String(file), file.length() - 4);
        // Each key held twice or more, in the order first met, its records in collection order.
        std::stable_sort(laters.begin(), laters.end(),
                         [](const auto& one, const auto& other) { return one.first < other.first; });
        for (auto later = laters.begin(); later != laters.end();) {
            const size_t key = later->first;
            std::vector<Kind*> holders{firsts[key]};
            for (; later != laters.end() && later->first == key; ++later)
                holders.push_back(later->second);
            const std::vector<int> unique = avetmisslayout::uniqueKeyOf(*firsts[key], format);
            const std::string fields = titlesText(unique);
            std::string values;
            for (const com::String& text : keyTexts(firsts[key], unique))
                values += (values.empty() ? "\"" : ", \"") + std::string(text.text()) + "\"";
            // Completions of one program that the simplify step kept apart: what tells them apart is
            // held in no field of the key (a parchment of each), and the file can hold one only.
            std::string differing;
            int firstDiffering = unique.back();
            com::String enrolled;
            if constexpr (std::is_same_v<Kind, AvetmissQualification>) {
                std::vector<int> titles;
                for (size_t at = 1; at < holders.size(); ++at)
                    for (int title : avetmisslayout::differingFields(*holders.front(), *holders[at], format))
                        if (std::find(titles.begin(), titles.end(), title) == titles.end())
                            titles.push_back(title);
                std::sort(titles.begin(), titles.end());
                if (!titles.empty()) {
                    firstDiffering = titles.front();
                    enrolled = enrolmentDatesOf(std::vector<AvetmissRecord*>(holders.begin(), holders.end()));
                }
                differing = titlesText(titles);
            }
            // Each record that holds the key names the others by the rows they came from (its own
            // row is its line's), so that the one to change can be found, and says what changes it:
            // the advice first, the rows last, where a message too long for its row is cut.
            std::vector<std::string> rows;
            if (differing.empty())
                for (Kind* record : holders)
                    rows.emplace_back(holderOf(originOf(record)).text());
            // The training organisation's number is the whole set's: no record takes another.
            std::vector<std::string> changeable;
            for (int title : unique)
                if (std::strcmp(AvetmissCollection::field(Kind::File, title), "RTO #") != 0)
                    changeable.emplace_back(AvetmissCollection::field(Kind::File, title));
            const std::string advice = changeable.size() == 1 ? "give all but one another " + changeable.front()
                                                              : std::string("change one of these in all but one");
            const std::string times =
                holders.size() == 2 ? std::string("twice") : std::to_string(holders.size()) + " times";
            for (size_t at = 0; at < holders.size(); ++at) {
                const Origin origin = originOf(holders[at]);
                if (differing.empty()) {
                    std::vector<std::string> others;
                    for (size_t other = 0; other < rows.size(); ++other)
                        if (other != at)
                            others.push_back(rows[other] == rows[at] ? "this row again" : rows[other]);
                    addError(origin.type, origin.identity, AvetmissTarget{Kind::File, unique.back()},
                             "%s holds %s %s %s: %s. Also held by %s", file.text(), fields.c_str(), values.c_str(),
                             times.c_str(), advice.c_str(), listed(others).c_str());
                    continue;
                }
                Kind* record = holders[at];
                if constexpr (std::is_same_v<Kind, AvetmissQualification>) {
                    const char* course = record->course() ? record->course()->identifier().text() : "";
                    const char* client = record->student() ? record->student()->identifier().text() : "";
                    // Victoria's programs under way ("@@@@") are no completions: what breaks the
                    // file is that they share its key.
                    if (record->year.equalsText("@@@@"))
                        addError(origin.type, origin.identity, AvetmissTarget{Kind::File, firstDiffering},
                                 "%d programs of %s under way by client %s share one %s key, %s, but differ in %s: "
                                 "enrolled %s",
                                 int(holders.size()), course, client, file.text(), fields.c_str(), differing.c_str(),
                                 enrolled.text());
                    else
                        addError(origin.type, origin.identity, AvetmissTarget{Kind::File, firstDiffering},
                                 "%d completions of %s by client %s would be one %s record but differ in %s: "
                                 "enrolled %s",
                                 int(holders.size()), course, client, file.text(), differing.c_str(), enrolled.text());
                }
            }
        }
    };
    checkKind(static_cast<AvetmissOrganisation*>(nullptr));
    checkKind(static_cast<AvetmissLocation*>(nullptr));
    checkKind(static_cast<AvetmissCourse*>(nullptr));
    checkKind(static_cast<AvetmissModule*>(nullptr));
    checkKind(static_cast<AvetmissStudent*>(nullptr));
    checkKind(static_cast<AvetmissPostal*>(nullptr));
    checkKind(static_cast<AvetmissDisability*>(nullptr));
    checkKind(static_cast<AvetmissPriorEducation*>(nullptr));
    checkKind(static_cast<AvetmissActivity*>(nullptr));
    checkKind(static_cast<AvetmissQualification*>(nullptr));
    checkKind(static_cast<AvetmissRAPTStudent*>(nullptr));
    checkKind(static_cast<AvetmissRAPTEnrolment*>(nullptr));
}
