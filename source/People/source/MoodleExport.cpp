#include "People/MoodleExport.h"

#include <cstring>

#include "Application/Application.h"
#include "core/comException.h"
#include "core/comRandom.h"
#include "definition/schemaHandles.h"
#include "platform/System.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/IdentifierValue.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/StringValue.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

namespace {

// The person of the student with the values the file needs.
class MoodlePerson : public fabrication::ReferValue {
public:
    MoodlePerson(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
        : ReferValue(container, column), name(this, schema::column::Person_name),
          email(this, schema::column::Person_email), residential(this, schema::column::Person_residentialAddress)
    {}

    fabrication::NamesValue name;
    fabrication::StringValue email;
    fabrication::AddressValue residential;
};

class MoodleStudent : public fabrication::Query {
public:
    MoodleStudent()
        : Query(schema::table::Student), identifier(*this, schema::column::Student_identifier),
          person(*this, schema::column::Student_person)
    {}

    fabrication::IdentifierValue identifier;
    MoodlePerson person;
};

// An enrolment with its student alone: the joins of a fuller reference would drop the rows whose
// other references are empty.
class EnrolmentOfStudent : public fabrication::ReferValue {
public:
    EnrolmentOfStudent(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
        : ReferValue(container, column), student(this, schema::column::Enrolment_student)
    {}

    fabrication::ReferValue student;
};

// The student's module enrolments that are still to be done.
class CurrentModules : public fabrication::Query {
public:
    explicit CurrentModules(std::int32_t student)
        : Query(schema::table::ModuleEnrolment), enrolment(*this, schema::column::ModuleEnrolment_enrolment),
          internalTransfer(*this, schema::column::ModuleEnrolment_internalTransfer),
          module(*this, schema::column::ModuleEnrolment_module), status(*this, schema::column::ModuleEnrolment_status)
    {
        const framework::ModelOfChoiceItem* items[] = {schema::item::ModuleEnrolmentStatus_proposed,
                                                       schema::item::ModuleEnrolmentStatus_training};
        enrolment.student.whereEquals(student);
        internalTransfer.whereNull();
        status.whereInArray(items, 2);
    }

    EnrolmentOfStudent enrolment;
    fabrication::ReferValue internalTransfer;
    ModuleRefer module;
    fabrication::ChoiceValue status;
};

com::String textOf(const fabrication::Value& value) { return value.isNull() ? com::String("") : value.displayText(); }

bool isControl(unsigned char c)
{
    return c < 32 || c == 127 || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

}  // namespace

com::String MoodleExport::fileName(const com::String& personName)
{
    std::string name;
    for (const char* at = personName.text(); *at != '\0'; ++at) {
        const unsigned char c = static_cast<unsigned char>(*at);
        if (!isControl(c) && std::strchr("\\/:*?\"<>|", c) == nullptr)
            name += char(c);
    }
    return com::String::formatted("%s.txt", name.c_str());
}

com::String MoodleExport::cleanValue(const com::String& value)
{
    std::string cleaned = value.text();
    for (char& c : cleaned)
        if (isControl(static_cast<unsigned char>(c)))
            c = ' ';
    return com::String(cleaned.c_str());
}

com::String MoodleExport::initialPassword()
{
    static constexpr const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static constexpr const char Digits[] = "0123456789";
    static constexpr const char Symbols[] = "!#$%&*+-=?@^_~";
    static constexpr const char All[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&*+-=?@^_~";
    // Drawn whole and drawn again until every kind is in it: each password that has them all is
    // then equally likely, which fixing three places to one kind each would not give.
    for (;;) {
        std::string password;
        for (int i = 0; i < PasswordLength; ++i)
            password += All[com::randomInteger(sizeof All - 2)];
        auto holds = [&](const char* kind) { return password.find_first_of(kind) != std::string::npos; };
        if (holds(Letters) && holds(Digits) && holds(Symbols))
            return com::String(password.c_str());
    }
}

void MoodleExport::appendLine(std::string& out, std::initializer_list<com::String> fields)
{
    bool first = true;
    for (const com::String& field : fields) {
        if (!first)
            out += '\t';
        first = false;
        out += cleanValue(field).text();
    }
    out += "\r\n";
}

void MoodleExport::exportStudent(std::int32_t student, const com::String& personName, file::Path& written)
{
    file::Path folder;
    written = file::Path();
    try {
        Application::singleton()->documentsFolder(folder, com::String("Moodle"));
        written.setFolderAndName(folder, fileName(personName));

        std::string text;
        appendLine(text,
                   {com::String("username"), com::String("password"), com::String("firstname"), com::String("lastname"),
                    com::String("email"), com::String("country"), com::String("city"), com::String("course1"),
                    com::String("type1")});
        MoodleStudent row;
        row.load(student);
        const com::String password = initialPassword();
        const com::State state =
            row.person.residential.state.isNull() ? com::State() : row.person.residential.state.get();
        const com::String city = com::String::formatted("%s %s", textOf(row.person.residential.suburb).text(),
                                                        state.value() == com::State::None ? "" : state.name());
        CurrentModules modules(student);
        modules.select();
        while (modules.fetch())
            appendLine(text,
                       {textOf(row.identifier), password, row.person.name.givenNames(), textOf(row.person.name.family),
                        textOf(row.person.email), com::String("AU"), city,
                        com::String::formatted("%s (%s)", textOf(modules.module.name).text(),
                                               textOf(modules.module.identifier).text()),
                        com::String("1")});
        platform::Result<void> done = platform::writePrivateFile(written.native(), text);
        if (!done)
            throw e::Win32::fromErrno(done.error().code(), com::String(done.error().call()));
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not export to Moodle");
        failure.add(" - Folder: %s", folder.text());
        failure.add(" - File: %s", written.text());
        throw;
    }
    folder.openDocument();
}
