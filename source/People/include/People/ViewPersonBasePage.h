// The base of every page that shows a person in one of its roles (the person, student, trainer,
// contact and user views): the values that read a role row with its person, the writers of the
// person's details and of its "Other Roles" block, and the merge of two persons.
//
// A subclass writes its body from a query that binds the person's columns (a DerivedQuery over its
// role table, or a query over Person itself) and calls the writers it needs; the base answers the
// page identity and the detail line (the person's names, surname first, as the last build wrote
// them). The links of "Other Roles" open the role views by name through PageFactories, handing
// them this page's context, so that a question asked by the existing-person check can be answered
// from any of them.
//
// The merge: from a student or trainer view the user picks, in the existing-person check, the
// person P (the one shown) is merged into. In one transaction P's contacts, and its student,
// trainer and user rows, move to the target T or are joined with T's; two students, two trainers
// or two users that cannot be joined refuse the whole merge, which then changes nothing. P itself
// is deleted afterwards, unless other rows still refer to it.
//
// The page retains its identity object; everything else is plain numbers. GUI thread only.
#pragma once

#include <cstdint>

#include "ViewPage/ViewPage.h"
#include "records/ChoiceValues.h"
#include "records/IdentifierValue.h"
#include "records/NamesValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "values/varVariable.h"

namespace fabrication {
class FormWriter;
class MenuWriter;
}  // namespace fabrication

namespace framework {
class ModelOfChoiceItem;
}

namespace odbc {
class Command;
}

class ExistingPerson;

class ViewPersonBasePage : public ViewPage {
public:
    // The kinds of merge: which role's view asked for it.
    enum MergeKind { MergeStudent = 0, MergeTrainer = 1 };

    // The person's columns the writers show, wherever a query binds them.
    struct PersonFields {
        std::int32_t identity;
        fabrication::StringValue& title;
        fabrication::NamesValue& name;
        fabrication::ChoiceValue& gender;
        fabrication::DateValue& dob;
        fabrication::AddressValue& residential;
        fabrication::AddressValue& postal;
        fabrication::StringValue& homePhone;
        fabrication::StringValue& workPhone;
        fabrication::StringValue& mobile;
        fabrication::StringValue& email;
        fabrication::StringValue& emailAlternative;
    };

    // A role row's reference to its person, with the person's columns read through its join.
    class PersonValue : public fabrication::ReferValue {
    public:
        PersonValue(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
        ~PersonValue() override;
        PersonFields fields();

        fabrication::DateValue dob;
        fabrication::StringValue email;
        fabrication::StringValue emailAlternative;
        fabrication::ChoiceValue gender;
        fabrication::StringValue homePhone;
        fabrication::StringValue mobile;
        fabrication::NamesValue name;
        fabrication::AddressValue postal;
        fabrication::AddressValue residential;
        fabrication::StringValue title;
        fabrication::StringValue workPhone;
    };

    // The table that owns the person column, with its system facts and its person.
    class DerivedQuery : public ViewPage::ArchivedQuery {
    public:
        explicit DerivedQuery(framework::ModelOfTableRefer* personColumn);
        ~DerivedQuery() override;
        PersonValue person;
    };
    class DerivedByQuery : public ViewPage::ArchivedByQuery {
    public:
        explicit DerivedByQuery(framework::ModelOfTableRefer* personColumn);
        ~DerivedByQuery() override;
        PersonValue person;
    };

    // The person's other roles, read with the person.
    class AlsoStudent : public fabrication::ReverseValue {
    public:
        explicit AlsoStudent(fabrication::ValueContainer& person);
        fabrication::IdentifierValue identifier;
    };
    class AlsoTrainer : public fabrication::ReverseValue {
    public:
        explicit AlsoTrainer(fabrication::ValueContainer& person);
    };
    class AlsoUser : public fabrication::ReverseValue {
    public:
        explicit AlsoUser(fabrication::ValueContainer& person);
        fabrication::StringValue login;
    };
    // The person's contact rows, counted by their employer (which every contact names).
    class AlsoContact : public fabrication::SubQuery {
    public:
        explicit AlsoContact(fabrication::ValueContainer& person);
        fabrication::ReferValue employer;
        fabrication::CountOf count;
    };

    explicit ViewPersonBasePage(const com::String& title);
    void dealloc() override;

    // Retains the identity of the row shown (a person, student, trainer, contact or user row).
    void setIdentity(var::Identity* row);
    var::Identity* shown() const { return _shown; }
    std::int32_t shownIdentity() const { return _shown ? _shown->identity() : 0; }
    com::Object* pageIdentity() override { return _shown; }
    void detail(com::String& out) override { out = personName; }

    // ---- The person ---------------------------------------------------------------------------
    // The names row (the title before them), gender and date of birth; forgets the roles written.
    void writePersonName(fabrication::FormWriter& writer, const PersonFields& person);
    // The same, then the addresses, phones and e-mails.
    void writePerson(fabrication::FormWriter& writer, const PersonFields& person);
    // The same with "Personal Details" before the addresses.
    void writePersonWithHeading(fabrication::FormWriter& writer, const PersonFields& person);
    // The query's facts into the page's header, then the person of its PersonValue.
    void writeDerived(fabrication::FormWriter& writer, DerivedQuery& query);
    void writeDerivedBy(fabrication::FormWriter& writer, DerivedByQuery& query);
    void writeDerivedWithHeading(fabrication::FormWriter& writer, DerivedQuery& query);
    void writeDerivedByWithHeading(fabrication::FormWriter& writer, DerivedByQuery& query);
    void writeDerivedName(fabrication::FormWriter& writer, DerivedQuery& query);
    void writeDerivedByName(fabrication::FormWriter& writer, DerivedByQuery& query);

    // ---- Other roles: each writes "Other Roles" before its first row --------------------------
    void writeStudentRole(fabrication::FormWriter& writer, const PersonFields& person, AlsoStudent& also);
    void writeTrainerRole(fabrication::FormWriter& writer, const PersonFields& person, AlsoTrainer& also);
    void writeUserRole(fabrication::FormWriter& writer, const PersonFields& person, AlsoUser& also);
    // The person's contacts (but the one excluded, 0 for none), by employer name; written only
    // when there is one to show.
    void writeContactRoles(fabrication::FormWriter& writer, const PersonFields& person, AlsoContact& also,
                           std::int32_t excludedContact);

    // ---- Merge ----------------------------------------------------------------------------------
    // Written only while merging persons is enabled; greyed without the edit and the delete right
    // on the role that is merged away.
    void writeMergeStudentLink(fabrication::MenuWriter& writer);
    void writeMergeTrainerLink(fabrication::MenuWriter& writer);
    // The right the merge of that kind needs, its link's: the edit and the delete right on the role.
    static fabrication::LinkRule mergeRule(int kind);
    // Pushes the existing-person check in merge mode for the person of the row shown.
    void startMerge(int kind);
    // The check's answer: a chosen person is merged into.
    void mergeAnswered(qv::Page* page, com::Object* answer, bool& accepted);
    // Merges the person mergePersonIdentity into the target, as the view of that kind asks, and
    // moves the page's process on.
    void mergeInto(std::int32_t target, int kind);
    // The statement that moves one reference column from one role row to another: parameter 1 the
    // row kept, parameter 2 the row merged away.
    static com::String moveStatement(const char* table, const char* column);
    // The pairs the trainer merge moves, in order; the student merge's are the first two of
    // studentMoves.
    struct Move {
        const char* table;
        const char* column;
    };
    static const Move studentMoves[2];
    static const Move trainerMoves[10];

    // ---- State ------------------------------------------------------------------------------------
    com::String personName;
    std::int32_t personIdentity = 0;
    bool otherRolesWritten = false;
    std::int32_t studentIdentity = 0;
    std::int32_t trainerIdentity = 0;
    std::int32_t userIdentity = 0;
    std::int32_t mergePersonIdentity = 0;
    int mergeKind = MergeStudent;

private:
    void writeOtherRolesHeading(fabrication::FormWriter& writer);
    // Pushes the view of that name for the row, with this page's context: the role's link, written
    // by the right to view the role, has asked it.
    void openRoleView(const char* name, std::int32_t row);
    void studentClicked(qv::Link*);
    void trainerClicked(qv::Link*);
    void userClicked(qv::Link*);
    void contactClicked(qv::Link* link);
    void mergeStudentClicked(qv::Link*) { startMerge(MergeStudent); }
    void mergeTrainerClicked(qv::Link*) { startMerge(MergeTrainer); }
    void writeMergeLink(fabrication::MenuWriter& writer, int kind);

    com::Retained<var::Identity> _shown;
};
