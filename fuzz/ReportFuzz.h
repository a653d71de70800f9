// What the report template targets share: a framework of their own for each input, its function
// library installed and a small schema declared (students with a phone and an e-mail address, and
// their enrolments), and the input as the memory block a template is read from.
#pragma once

#include <cstddef>
#include <cstdint>

#include "builder/FrameworkBuilder.h"
#include "formula/FunctionLibrary.h"
#include "io/comMemoryStream.h"
#include "schema/Framework.h"
#include "schema/FrameworkType.h"

namespace fuzz {

// Current while it lives; the caller's autorelease scope outlives it.
class ReportFramework {
public:
    ReportFramework()
    {
        using namespace framework;
        _library.adopt(new Framework(nullptr));
        _library->becomeCurrent();
        addBuiltInFunctions(_library);
        FrameworkBuilder build;
        auto atom = [](char const* text) { return com::Atom::intern(text); };
        ModelOfChoice* kind = build.addChoice(atom("Kind"), true, 1);
        build.addChoiceItem(kind, atom("local"));
        ModelOfTable* student = build.addTable(atom("Student"), false, false, false, false);
        build.addStringField(student, atom("surname"), frameworkType::string, 40, "Citizen", 1);
        build.addPhoneField(student, atom("mobile"));
        build.addEmailField(student, atom("email"));
        build.addChoiceField(student, atom("kind"), kind);
        ModelOfTable* enrolment = build.addTable(atom("Enrolment"), false, false, false, false);
        build.addReferField(enrolment, atom("student"), student, 0);
        build.addMoneyField(enrolment, atom("fee"));
        build.addDateField(enrolment, atom("start"));
        build.framework()->completeNames();
    }

private:
    com::Retained<framework::Framework> _library;
};

// The bytes as a template's block (autoreleased).
inline com::MemoryStreamBlock* inputBlock(const uint8_t* data, size_t size)
{
    com::MemoryStream* memory = com::MemoryStream::create(int32_t(size));
    int32_t written = 0;
    if (size)
        memory->write(data, int32_t(size), written);
    return memory->takeBlock();
}

}  // namespace fuzz
