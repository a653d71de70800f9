// ExportWorld: a generated database of the export tests, the same on every server. A fixed seed
// chooses its rows, which go in through the plain record classes in one order after every table's
// next identity is set alike, so that each row has the same identity on both servers. Report-to
// bodies of New South Wales, Victoria, Queensland and Western Australia share the organisation;
// students of every kind of AVETMISS details, overseas ones, accented and 60-character names;
// courses and modules of every report-as setting, with variations; enrolments of every status with
// recommencements and supersessions; module enrolments of every status and outcome; invoices,
// statements, contributions, receive-payment, certificate and statement events; administration
// payments. Its rows are valid; `seedFaults` then puts one fault at a known row for each check the
// variant shows.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ModuleEnrolmentRowsSupport.h"
#include "recordclasses/raw/RawAvetmiss.h"
#include "recordclasses/raw/RawBrand.h"
#include "recordclasses/raw/RawCourse.h"
#include "recordclasses/raw/RawCourseFolder.h"
#include "recordclasses/raw/RawDeliveryLocation.h"
#include "recordclasses/raw/RawDeliveryMethod.h"
#include "recordclasses/raw/RawEnrolment.h"
#include "recordclasses/raw/RawEvent.h"
#include "recordclasses/raw/RawFundingType.h"
#include "recordclasses/raw/RawMark.h"
#include "recordclasses/raw/RawModule.h"
#include "recordclasses/raw/RawModuleEnrolment.h"
#include "recordclasses/raw/RawPaymentMethod.h"
#include "recordclasses/raw/RawPerson.h"
#include "recordclasses/raw/RawReportTo.h"
#include "recordclasses/raw/RawStudent.h"
#include "recordclasses/raw/RawStudentAvetmiss.h"
#include "recordclasses/raw/RawTrainingOrganisation.h"

namespace nationaltest {

// A date of the world, "yyyy-mm-dd".
inline void setDay(fabrication::DateValue& value, const std::string& day)
{
    odbc::Date& date = value.storage();
    date.setZero();
    date.setYear(std::stoi(day.substr(0, 4)));
    date.setMonth(std::stoi(day.substr(5, 2)));
    date.setDay(std::stoi(day.substr(8, 2)));
}

class ExportWorldServer : public ModuleEnrolmentRowsServer {
protected:
    // The states of the world's bodies, in the order of the application's report-to list: New
    // South Wales, Victoria, Queensland, Western Australia, whose enrolments the world holds, and
    // NCVER, the national collection.
    static constexpr int States[] = {1, 2, 3, 5, 9};

    struct Body {
        int state = 0;
        int reportTo = 0;
        int fundingType = 0;
        // Western Australia's funding type under a purchasing contract, which RAPT reports.
        int contractType = 0;
        // Queensland's listed code and Victoria's national code 11, whose fees the exports check.
        int feeType = 0;
    };
    struct World {
        std::vector<Body> bodies;
        std::vector<int> students;
        std::vector<int> courses;
        std::vector<int> modules;
        std::vector<int> enrolments;
        std::vector<int> enrolmentBody;
        // The place in `courses` of each enrolment's course; the last course has a blank code.
        std::vector<size_t> enrolmentCourse;
        std::vector<int> moduleEnrolments;
        int method = 0;
        int location = 0;
        int brand = 0;
        int paymentMethod = 0;
        int pass = 0;
        // The folder of each course, by the course's place in `courses`.
        std::vector<int> folders;
    };

    // Every table's next identity the same on both servers, above every row the fixture gave an
    // identity of its own.
    void alignIdentities()
    {
        constexpr const char* next = "100001";
        if (isMariaDB()) {
            const std::string tables =
                other("select table_name from information_schema.columns where table_schema = '" + databaseName +
                      "' and column_name = '_identity'");
            std::string script;
            size_t start = 0;
            for (size_t end; (end = tables.find('\n', start)) != std::string::npos; start = end + 1)
                if (end > start)
                    script +=
                        "alter table `" + tables.substr(start, end - start) + "` auto_increment = " + next + ";\n";
            testsupport::runSql(GetParam(), databaseName, script);
        } else {
            // Every table's identities come from a sequence of its own.
            testsupport::runSql(GetParam(), databaseName,
                                std::string("do $$ declare s text; begin for s in select sequence_name from "
                                            "information_schema.sequences where sequence_schema = 'public' loop "
                                            "perform setval(quote_ident(s), ") +
                                    next + ", false); end loop; end $$;");
        }
    }

    // Every column of the row that may not be null and is still null, but references and dates,
    // which the world sets itself: empty texts and codes, no flags, zero amounts, a choice's first
    // item.
    static void fill(fabrication::ValueContainer& row)
    {
        for (fabrication::ValueContainer::Values::Iterate walk(&row); fabrication::Value* value = walk.next();) {
            framework::ModelOfTableField* field = value->model();
            if (!field || field->nullable() || field->memory() || !value->isNull())
                continue;
            if (auto* flag = dynamic_cast<fabrication::BooleanValue*>(value))
                flag->storage().set(0);
            else if (auto* number = dynamic_cast<fabrication::NumberValue*>(value))
                number->storage().set(0);
            else if (auto* money = dynamic_cast<fabrication::MoneyValue*>(value))
                money->storage().set(0);
            else if (auto* code = dynamic_cast<fabrication::ClassificationValue*>(value))
                code->setEmpty();
            else if (auto* text = dynamic_cast<fabrication::StringValue*>(value))
                text->set("");
            else if (auto* choice = dynamic_cast<fabrication::ChoiceValue*>(value))
                choice->setItemNumber(1);
        }
    }
    // Saves the record, its parts and rows filled, and answers its identity.
    int saved(fabrication::Record& record, std::initializer_list<fabrication::ValueContainer*> parts = {})
    {
        fill(record);
        for (fabrication::ValueContainer* part : parts)
            fill(*part);
        save(record);
        return record.identity();
    }

    // A claim system exports what a draft holds: a draft of 2019 for the body, the funding types
    // and enrolments it claims added by the caller; its identity.
    int draftOf(int body, int system, int release)
    {
        RawAvetmiss draft;
        draft.reportTo.setIdentity(body);
        draft.system.set(avetmiss::AvetmissSystem(system));
        draft.release.set(avetmiss::AvetmissRelease(release));
        draft.year.storage().set(2019);
        draft.isDraft.storage().set(1);
        draft.zipSize.storage().set(0);
        draft.exported.storage().setClock(com::Clock(com::localNow()));
        return saved(draft);
    }

    int reportToOf(int state)
    {
        if (state == 1) {
            // The fixture's own body becomes New South Wales.
            other("update [ReportTo] set [state] = 1 where [_identity] = " + std::to_string(reportTo));
            return reportTo;
        }
        RawReportTo body;
        body.identifier.set(com::String(("000" + std::to_string(state)).c_str()));
        body.state.set(avetmiss::AvetmissState(state));
        body.trainingOrganisation.setIdentity(organisation);
        return saved(body);
    }
    int fundingTypeOf(int body, const std::string& name, const std::string& contract, const char* code = "",
                      const char* national = "20")
    {
        RawFundingType type;
        type.reportTo.setIdentity(body);
        type.name.set(com::String(name.c_str()));
        type.reportToAvetmiss.storage().set(1);
        type.codeNational.set(national);
        type.code.set(code);
        type.isAcquitted.storage().set(0);
        type.isApprenticeship.storage().set(0);
        type.isFundingRemoved.storage().set(0);
        if (!contract.empty()) {
            type.purchasingContract.set(com::String(contract.c_str()));
            type.intakeNumber.set("1");
        }
        return saved(type);
    }
    int markOf(const char* outcome, const char* code, bool success)
    {
        RawMark made;
        made.name.set(com::String((std::string("World ") + code + outcome).c_str()));
        made.code.set(code);
        made.outcome.set(outcome);
        made.isSuccess.storage().set(success ? 1 : 0);
        made.type.setItem(CHOICE(MarkType, finalAssessment));
        return saved(made);
    }

    // A valid USI of its own for each number: nine characters of the number and the check character.
    static std::string usiOf(int number)
    {
        static const char Alphabet[] = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
        constexpr int N = sizeof Alphabet - 1;
        std::string usi = "WRLD2";
        for (int at = 0, left = number; at < 4; ++at, left /= N)
            usi += Alphabet[left % N];
        int sum = 0;
        for (size_t at = 0; at < usi.size(); ++at) {
            const int p = int(std::string(Alphabet).find(usi[at])) * (at % 2 == 0 ? 2 : 1);
            sum += p / N + p % N;
        }
        return usi + Alphabet[(N - sum % N) % N];
    }

    // A person and student with AVETMISS details of the kind; the student's identity.
    int studentOf(int at, std::mt19937& seed)
    {
        // Names in Windows-1252, which the files hold in their ASCII forms.
        static const char* const Surnames[] = {"Smith",
                                               "Caf\xE9",
                                               "Beaupr\xE9",
                                               "O\x92"
                                               "Brien",
                                               "Gro\xDF",
                                               "Lee"};
        // Among them Zoë Café, Seán O’Brien and Jürgen Groß (the second, fourth and fifth students).
        static const char* const Given[] = {"Zo\xEB", "Se\xE1n", "J\xFCrgen", "Ann", "Bob", "Kim"};
        const int kind = at % 12;
        RawPerson person;
        std::string surname = Surnames[at % 6];
        std::string given = Given[(at / 2) % 6];
        if (kind == 5) {
            // "surname, given" of 60 characters, the surname as long as its column takes.
            surname = "Wolfeschlegelsteinhausenbergerdorffvoral";
            given = "Jean-Fran\xE7ois Marc";
        }
        person.name.family.set(com::String(surname.c_str()));
        person.name.given.set(com::String(given.c_str()));
        person.name.middle.set("");
        person.title.set(at % 2 ? "Mr" : "Ms");
        setDay(person.dob,
               "19" + std::to_string(70 + at % 29) + "-0" + std::to_string(1 + at % 9) + "-1" + std::to_string(at % 9));
        person.gender.setItem(kind == 11   ? (at < 12 ? CHOICE(Gender, other) : CHOICE(Gender, notSpecified))
                                  : at % 2 ? CHOICE(Gender, male)
                                           : CHOICE(Gender, female));
        const bool overseas = kind == 3;
        for (fabrication::AddressValue* address : {&person.residentialAddress, &person.postalAddress}) {
            address->street1.set(overseas ? "12 Queen Street" : "12 Hay Street");
            address->street2.set("");
            address->suburb.set(overseas ? "AUCKLAND" : "PERTH");
            address->postcode.set(overseas ? "1010" : "6000");
            address->state.set(com::State(overseas ? 99 : 5));
            address->country.set(overseas ? "1201" : "1101");
        }
        if (kind == 7)
            person.postalAddress.street1.set("PO Box 12");
        person.email.set(com::String(("s" + std::to_string(at) + "@example.com").c_str()));
        person.homePhone.set("(08) 9123 4567");
        person.mobile.set(kind == 8 ? "+61 412 345 678" : "0412 345 678");
        const int personIdentity = saved(person);
        RawStudent student;
        student.person.setIdentity(personIdentity);
        student.identifier.set(com::String(("W" + std::to_string(100 + at)).c_str()));
        if (kind != 10 && kind != 3) {
            student.uniqueStudentIdentifier.setPresent(true);
            student.uniqueStudentIdentifier.usi.set(com::String(usiOf(at).c_str()));
        }
        const int identity = saved(student, {&student.uniqueStudentIdentifier});
        RawStudentAvetmiss details;
        details.student.setIdentity(identity);
        details.highestSchoolLevel.set(kind == 6 ? "10" : "12");
        details.yearOfHighestSchoolLevel.set(kind == 6 ? "2012" : "2015");
        details.indigenousStatus.set(kind == 9 ? "1" : "4");
        details.language.set(kind == 2 ? "6303" : "1201");
        details.proficiencyInEnglish.set(kind == 2 ? "2" : "");
        static const char* const Employment[] = {"01", "02", "03", "05", "06"};
        details.employmentStatus.set(Employment[seed() % 5]);
        details.country.set(overseas ? "1201" : "1101");
        details.atSchool.set(kind == 6 ? "Y" : "N");
        details.surveyContactStatus.set("A");
        details.industryOfEmployment.set("C");
        details.occupation.set("1");
        details.queenslandStudentNumber.set("Q123");
        details.waStudentNumber.set("W123");
        details.hasDisability.set(kind == 4 ? "Y" : "N");
        details.hasPriorEducation.set(kind == 1 ? "Y" : "N");
        if (kind == 4)
            for (const char* code : {"11", "12"}) {
                RawStudentAvetmiss::Disability* added = nullptr;
                details.disability.addNew(added);
                added->disability.set(code);
                fill(added->record());
            }
        if (kind == 1)
            for (const char* code : {"008", "420"}) {
                RawStudentAvetmiss::PriorEducation* added = nullptr;
                details.priorEducation.addNew(added);
                added->priorEducation.set(code);
                added->recognition.set("A");
                fill(added->record());
            }
        saved(details);
        return identity;
    }

    // A course of the world; one based on another is reported as that one, with or without its
    // completions.
    int courseOf(int at, int basedOn = 0, framework::ModelOfChoiceItem* reportAs = CHOICE(CourseReportAs, self))
    {
        RawCourse made;
        const std::string identifier = basedOn ? "LOCAL" + std::to_string(at) : "BSB" + std::to_string(40120 + at);
        made.identifier.set(com::String(identifier.c_str()));
        made.name.set(basedOn       ? "Local variant"
                          : at == 2 ? "Certificate IV in Caf\xE9 Management"
                                    : "Certificate IV in Business");
        made.nominalHours.storage().set(400 + 100 * at);
        made.recognition.set("11");
        made.levelOfEducation.set(at % 2 ? "514" : "521");
        made.fieldOfEducation.set("0803");
        made.anzsco.set("511111");
        made.isVet.storage().set(1);
        if (basedOn)
            made.basedOn.setIdentity(basedOn);
        made.reportAs.setItem(reportAs);
        return saved(made);
    }
    // A module of the world, every third with a variation for every other body; one based on
    // another is reported as that one or not at all.
    int moduleOf(int at, const std::vector<Body>& bodies, int basedOn = 0,
                 framework::ModelOfChoiceItem* reportAs = CHOICE(ModuleReportAs, self))
    {
        RawModule made;
        const std::string identifier = basedOn ? "LOCALU" + std::to_string(at) : "BSBOPS" + std::to_string(401 + at);
        made.identifier.set(com::String(identifier.c_str()));
        made.name.set(basedOn       ? "Local unit"
                          : at == 3 ? "Coordinate caf\xE9 operations"
                                    : "Coordinate business operations");
        made.nominalHours.storage().set(20 + 10 * at);
        made.type.set("C");
        made.fieldOfEducation.set("080301");
        made.isVet.storage().set(1);
        if (basedOn)
            made.basedOn.setIdentity(basedOn);
        made.reportAs.setItem(reportAs);
        if (!basedOn && at % 3 == 1)
            for (const Body& body : bodies) {
                if (body.state % 2 == 0)
                    continue;
                RawModule::Variation* added = nullptr;
                made.variation.addNew(added);
                added->reportTo.setIdentity(body.reportTo);
                added->nominalHours.storage().set(25 + at);
                fill(added->record());
            }
        return saved(made);
    }

    // A delivery method of one box, internal or none, and its codes.
    int methodOf(const char* name, const char* key, const char* mode, const char* predominant, bool internal,
                 const char* rapt, const char* raptPredominant)
    {
        RawDeliveryMethod made;
        made.name.set(name);
        made.keyValue.set(key);
        made.avetmiss7.set(mode);
        made.predominant.set(predominant);
        made.internal.storage().set(internal ? 1 : 0);
        made.external.storage().set(0);
        made.workplace.storage().set(0);
        made.rapt7.set(rapt);
        made.raptPredominant.set(raptPredominant);
        made.raptSupplementary1.set("@");
        made.raptSupplementary2.set("@");
        return saved(made);
    }
    // A Western Australian delivery location.
    int placeOf(const char* identifier, const char* name, const char* street, const char* suburb, const char* postcode)
    {
        RawDeliveryLocation made;
        made.identifier.set(identifier);
        made.name.set(name);
        made.address.street1.set(street);
        made.address.street2.set("");
        made.address.suburb.set(suburb);
        made.address.postcode.set(postcode);
        made.address.state.set(com::State(5));
        made.address.country.setAustralia();
        return saved(made);
    }

    // An event of the enrolment on the day; its fee lines, when it has them, one for each module
    // enrolment at 5 dollars an hour (an invoice's rate none when `rate` is negative), of the line
    // type and, when `fixed` is not negative, the amount of cents given.
    void feeEvent(int enrolment, framework::ModelOfChoiceItem* type, const std::string& day,
                  const std::vector<int>& lines, std::mt19937& seed,
                  framework::ModelOfChoiceItem* lineType = CHOICE(FeeModuleType, normal), int rate = 500,
                  int fixed = -1)
    {
        RawEvent event;
        event.enrolment.setIdentity(enrolment);
        event.type.setItem(type);
        event.subject.set(type->name()->text());
        setDay(event.date, day);
        const bool invoice = type == CHOICE(EventType, invoice);
        const bool statement = type == CHOICE(EventType, statementOfFees);
        if (invoice) {
            event.invoice.setPresent(true);
            if (rate < 0)
                event.invoice.tuitionFeeRate.storage().setNull();
            else
                event.invoice.tuitionFeeRate.storage().set(rate);
            event.invoice.rplFeeRate.storage().set(0);
            event.invoice.employerInvoiced.storage().set(0);
            event.invoice.reference.set(com::String(("INV" + std::to_string(enrolment)).c_str()));
        } else if (statement) {
            event.statementOfFees.setPresent(true);
            event.statementOfFees.tuitionFeeRate.storage().set(500);
            event.statementOfFees.rplFeeRate.storage().set(0);
        } else if (type == CHOICE(EventType, certificate)) {
            event.certificate.setPresent(true);
            event.certificate.number.set(com::String(("C" + std::to_string(enrolment)).c_str()));
        } else if (type == CHOICE(EventType, statementOfAttainment)) {
            event.statement.setPresent(true);
            event.statement.isInterim.storage().set(0);
            event.statement.number.set(com::String(("S" + std::to_string(enrolment)).c_str()));
        } else if (type == CHOICE(EventType, receivePayment)) {
            event.receivePayment.setPresent(true);
            event.receivePayment.total.storage().set(10000);
            event.receivePayment.method.setIdentity(world_.paymentMethod);
        }
        for (int line : lines) {
            RawEvent::Module* added = nullptr;
            event.module.addNew(added);
            added->moduleEnrolment.setIdentity(line);
            const int drawn = int(seed() % 40000);
            const int cents = fixed < 0 ? drawn : fixed;
            if (type == CHOICE(EventType, studentContributionFee)) {
                added->studentContributionFee.storage().set(cents);
                continue;
            }
            if (invoice) {
                added->invoice.setPresent(true);
                added->invoice.type.setItem(lineType);
                added->invoice.tuitionFee.storage().set(cents);
                added->invoice.resourceFee.storage().set(cents % 1000);
                added->invoice.otherFee.storage().set(0);
                added->invoice.rplFee.storage().set(0);
                added->invoice.creditTransferFee.storage().set(lineType == CHOICE(FeeModuleType, normal) ? 0 : cents);
                fill(added->invoice);
            } else if (statement) {
                added->statementOfFees.setPresent(true);
                added->statementOfFees.type.setItem(CHOICE(FeeModuleType, normal));
                added->statementOfFees.tuitionFee.storage().set(cents);
                added->statementOfFees.resourceFee.storage().set(0);
                added->statementOfFees.otherFee.storage().set(0);
                added->statementOfFees.rplFee.storage().set(0);
                added->statementOfFees.creditTransferFee.storage().set(0);
                fill(added->statementOfFees);
            }
        }
        fabrication::RecordChildren<RawEvent, RawEvent::Module>::Iterate walk(event.module);
        while (RawEvent::Module* line = walk.next())
            fill(line->record());
        saved(event,
              {&event.invoice, &event.statementOfFees, &event.certificate, &event.statement, &event.receivePayment,
               &event.administrationPayment});
    }

    // The world of the seed.
    void buildWorld()
    {
        alignIdentities();
        std::mt19937 seed(171);
        auto pick = [&](uint32_t count) { return int(seed() % count); };
        application->reportToBodies().clear();
        for (int state : States) {
            Body body;
            body.state = state;
            body.reportTo = reportToOf(state);
            application->reportToBodies().add(body.reportTo, state);
            body.fundingType = fundingTypeOf(body.reportTo, "World " + std::to_string(state), "");
            if (state == 5)
                body.contractType = fundingTypeOf(body.reportTo, "World contract", "A1");
            if (state == 3)
                body.feeType = fundingTypeOf(body.reportTo, "World listed", "", "ST3", "11");
            if (state == 2)
                body.feeType = fundingTypeOf(body.reportTo, "World code 11", "", "", "11");
            world_.bodies.push_back(body);
        }
        {
            RawBrand brand;
            brand.name.set("World");
            world_.brand = saved(brand);
            RawPaymentMethod paid;
            paid.name.set("World EFT");
            world_.paymentMethod = saved(paid);
            world_.method = methodOf("World classroom", "W", "10", "I", true, "90", "Z");
            world_.location = placeOf("WORLD1", "Caf\xE9 Campus", "1 Hay Street", "PERTH", "6000");
        }
        const int marks[] = {markOf("20", "C", true),  markOf("30", "NYC", false), markOf("51", "RPL", true),
                             markOf("60", "CT", true), markOf("52", "RNG", false), markOf("81", "NAS", true)};
        world_.pass = marks[0];
        for (int at = 0; at < 24; ++at)
            world_.students.push_back(studentOf(at, seed));
        for (int at = 0; at < 4; ++at)
            world_.courses.push_back(courseOf(at));
        world_.courses.push_back(courseOf(0, world_.courses[0], CHOICE(CourseReportAs, basedOn)));
        world_.courses.push_back(courseOf(1, world_.courses[1], CHOICE(CourseReportAs, basedOnNoCompletion)));
        world_.courses.push_back(courseOf(2, world_.courses[2], CHOICE(CourseReportAs, blank)));
        // The last qualification supersedes the one before.
        change<RawCourse>(world_.courses[3], [&](RawCourse& row) {
            RawCourse::Supersede* added = nullptr;
            row.supersede.addNew(added);
            added->supersedes.setIdentity(world_.courses[2]);
            fill(added->record());
        });
        for (int course : world_.courses) {
            RawCourseFolder folder;
            folder.course.setIdentity(course);
            folder.name.set("Core");
            world_.folders.push_back(saved(folder));
        }
        for (int at = 0; at < 8; ++at)
            world_.modules.push_back(moduleOf(at, world_.bodies));
        world_.modules.push_back(moduleOf(0, world_.bodies, world_.modules[0], CHOICE(ModuleReportAs, basedOn)));
        world_.modules.push_back(moduleOf(1, world_.bodies, world_.modules[1], CHOICE(ModuleReportAs, nothing)));

        framework::ModelOfChoiceItem* statuses[] = {
            CHOICE(EnrolmentStatus, training),  CHOICE(EnrolmentStatus, completedSuccessfully),
            CHOICE(EnrolmentStatus, cancelled), CHOICE(EnrolmentStatus, suspended),
            CHOICE(EnrolmentStatus, enrolled),  CHOICE(EnrolmentStatus, completedUnsuccessfully)};
        // Four rounds of an enrolment a student, each round a body further on, so that every
        // body has students of every kind; a recommencing or superseding enrolment takes the body
        // and course of the student's enrolment before.
        std::vector<size_t> courseOf;
        for (int at = 0; at < 96; ++at) {
            const int round = at / 24;
            const bool recommences = round > 0 && at % 7 == 1;
            const bool supersedes = round > 0 && !recommences && at % 11 == 2;
            const size_t before = size_t(at - 24);
            const int bodyAt = recommences || supersedes ? world_.enrolmentBody[before] : (at + round) % 4;
            const Body& body = world_.bodies[size_t(bodyAt)];
            framework::ModelOfChoiceItem* status = statuses[pick(6)];
            RawEnrolment enrolment;
            enrolment.student.setIdentity(world_.students[size_t(at % 24)]);
            enrolment.brand.setIdentity(world_.brand);
            const size_t chosen = size_t(pick(7));
            const size_t course = recommences || supersedes ? courseOf[before] : chosen;
            courseOf.push_back(course);
            enrolment.course.setIdentity(world_.courses[course]);
            enrolment.defaultDeliveryMethod.setIdentity(world_.method);
            enrolment.reportTo.setIdentity(body.reportTo);
            enrolment.defaultDeliveryLocation.setIdentity(world_.location);
            enrolment.studyReason.set(at % 5 == 0 ? "04" : "01");
            enrolment.vetInSchools.storage().set(0);
            enrolment.attendance.set("F");
            enrolment.trainingPlanDeveloped.set("Y");
            enrolment.eligibilityExemption.set("N");
            if (body.state == 5) {
                // Codes as the state gives them to the RTO: the catalogue's lists hold none.
                enrolment.trainingType.set("X");
                enrolment.enrolmentCategory.set("X");
            }
            enrolment.tuitionFee.storage().set(pick(500000));
            enrolment.uuid.set(com::String(("E-WORLD-" + std::to_string(at)).c_str()));
            setDay(enrolment.enrolmentDate, "2019-01-" + std::to_string(10 + (at + round) % 18));
            setDay(enrolment.commencementDate, at % 3 == 0 ? "2018-08-01" : "2019-02-01");
            enrolment.status.setItem(status);
            const bool ended = status == CHOICE(EnrolmentStatus, completedSuccessfully) ||
                status == CHOICE(EnrolmentStatus, completedUnsuccessfully) ||
                status == CHOICE(EnrolmentStatus, cancelled) || status == CHOICE(EnrolmentStatus, suspended);
            if (ended)
                setDay(enrolment.completionDate,
                       "2019-0" + std::to_string(3 + pick(3)) + "-1" + std::to_string(pick(9)));
            if (status == CHOICE(EnrolmentStatus, completedSuccessfully))
                enrolment.completionType.setItem(CHOICE(CompletionType, completed));
            else if (status == CHOICE(EnrolmentStatus, cancelled) ||
                     status == CHOICE(EnrolmentStatus, completedUnsuccessfully))
                enrolment.completionType.setItem(CHOICE(CompletionType, withdrawnOfficial));
            else if (status == CHOICE(EnrolmentStatus, suspended))
                enrolment.completionType.setItem(CHOICE(CompletionType, withdrawnDeferred));
            if (recommences)
                enrolment.recommence.setIdentity(world_.enrolments[before]);
            if (supersedes)
                enrolment.supersede.setIdentity(world_.enrolments[before]);
            RawEnrolment::Funding* funding = nullptr;
            enrolment.funding.addNew(funding);
            const bool contract = body.state == 5 && at % 8 == 3;
            const bool feesChecked = body.feeType != 0 && at % 2 == 1;
            funding->type.setIdentity(contract ? body.contractType : feesChecked ? body.feeType : body.fundingType);
            funding->apprenticeshipContract.set("");
            funding->apprenticeshipStudent.set("");
            funding->uniqueSupervisedHours.storage().set(120);
            funding->commitmentId.set(com::String(("C" + std::to_string(at)).c_str()));
            fill(funding->record());
            saved(enrolment);
            enrolment.defaultFunding.setIdentity(funding->record().identity());
            save(enrolment);
            const int made = enrolment.identity();
            world_.enrolments.push_back(made);
            world_.enrolmentBody.push_back(bodyAt);
            world_.enrolmentCourse.push_back(course);

            std::vector<int> units;
            const int count = 1 + pick(4);
            for (int unit = 0; unit < count; ++unit) {
                RawModuleEnrolment row;
                row.enrolment.setIdentity(made);
                row.folder.setIdentity(world_.folders[course]);
                row.module.setIdentity(world_.modules[size_t((at + unit) % 10)]);
                row.funding.setIdentity(funding->record().identity());
                row.deliveryLocation.setIdentity(world_.location);
                row.deliveryMethod.setIdentity(world_.method);
                row.deliveryMethodIsDefault.storage().set(0);
                row.concessionType.set(body.state == 2 || body.state == 5 ? "Z" : "N");
                row.uuid.set(com::String(("M-WORLD-" + std::to_string(at) + "-" + std::to_string(unit)).c_str()));
                setDay(row.moduleDate, "2019-01-" + std::to_string(10 + unit));
                setDay(row.actualStartDate,
                       "2019-03-0" + std::to_string(freeDay(at % 24, (at + unit) % 10, course, 1 + unit)));
                row.scheduledHours.storage().set(10 + pick(190));
                switch (pick(5)) {
                case 1:
                    row.status.setItem(CHOICE(ModuleEnrolmentStatus, withdrawn));
                    row.attendedHours.storage().set(pick(10));
                    setDay(row.actualEndDate, "2019-05-0" + std::to_string(1 + pick(9)));
                    break;
                case 2:
                    row.status.setItem(CHOICE(ModuleEnrolmentStatus, training));
                    setDay(row.proposedEndDate, "2019-11-1" + std::to_string(pick(9)));
                    break;
                case 3:
                    // A unit proposed to start after the period.
                    row.status.setItem(CHOICE(ModuleEnrolmentStatus, proposed));
                    row.actualStartDate.storage().setNull();
                    setDay(row.proposedStartDate, "2019-08-0" + std::to_string(1 + pick(9)));
                    setDay(row.proposedEndDate, "2019-12-0" + std::to_string(1 + pick(9)));
                    break;
                default:
                    row.status.setItem(CHOICE(ModuleEnrolmentStatus, assessed));
                    row.mark.setIdentity(marks[pick(6)]);
                    setDay(row.actualEndDate, "2019-04-0" + std::to_string(1 + pick(9)));
                }
                units.push_back(saved(row));
                world_.moduleEnrolments.push_back(units.back());
            }
            unitsOf_.push_back(units);
            // Queensland, Victoria and Western Australia report fees from their events.
            if (body.state != 1) {
                if (at % 3 == 0)
                    feeEvent(made, CHOICE(EventType, statementOfFees), "2019-01-05", units, seed);
                feeEvent(made,
                         body.state == 3 && at % 2 ? CHOICE(EventType, studentContributionFee)
                                                   : CHOICE(EventType, invoice),
                         "2019-01-06", units, seed);
            }
            if (body.state == 2)
                feeEvent(made, CHOICE(EventType, receivePayment), "2019-01-0" + std::to_string(1 + pick(8)), {}, seed);
            if (status == CHOICE(EnrolmentStatus, completedSuccessfully))
                feeEvent(made, CHOICE(EventType, certificate), "2019-06-01", {}, seed);
            else if (at % 4 == 2)
                feeEvent(made, CHOICE(EventType, statementOfAttainment), "2019-06-02", {}, seed);
            if (body.state == 3 && at % 3 == 1) {
                RawEvent payment;
                payment.enrolment.setIdentity(made);
                payment.type.setItem(at % 2 ? CHOICE(EventType, prepareForTraining)
                                            : CHOICE(EventType, completeSuccessfully));
                payment.subject.set("Administration payment");
                setDay(payment.date, "2019-03-" + std::to_string(freeDay(at % 24, 10 + at % 2, course, 15)));
                payment.administrationPayment.setPresent(true);
                saved(payment, {&payment.administrationPayment});
            }
        }
    }

    // The first day from `day` on which the student has no other activity of the subject (the
    // module's place, the based-on module reported as its own; 10 and 11 the two administration
    // payments) in the course (the based-on courses reported as theirs): each activity of the
    // files must be unique on its client, subject, program and start date, and a student's two
    // enrolments in one program can each have a unit of one subject.
    int freeDay(int student, int subject, size_t course, int day)
    {
        const int reportedSubject = subject == 8 ? 0 : subject;
        const size_t reportedCourse = course >= 4 ? course - 4 : course;
        while (!activityDays_.insert({student, reportedSubject, int(reportedCourse), day}).second)
            ++day;
        return day;
    }

    // The row of the plain record class, loaded, changed and saved again.
    template <class Raw, class Change>
    void change(int identity, Change what)
    {
        com::AutoreleaseScope scope;
        Raw row;
        row.loadUsing(Application::singleton()->database()->queryCommand(), identity);
        what(row);
        saved(row);
    }
    // The unit assessed with the passing mark in the period, so that every export reaches it.
    void passed(RawModuleEnrolment& row) const
    {
        row.status.setItem(CHOICE(ModuleEnrolmentStatus, assessed));
        row.mark.setIdentity(world_.pass);
        setDay(row.actualStartDate, "2019-03-01");
        setDay(row.actualEndDate, "2019-04-01");
    }
    // The first module enrolment of the world's enrolment.
    int firstUnitOf(size_t enrolment) const { return unitsOf_.at(enrolment).front(); }

    // One fault a check, each at a row the seed chose for a valid one. The enrolments go round the
    // bodies (New South Wales, Victoria, Queensland, Western Australia), and each student's
    // enrolments are of one body.
    void seedFaults()
    {
        std::mt19937 seed(172);
        change<RawEnrolment>(world_.enrolments[0], [](RawEnrolment& row) { row.studyReason.set(""); });
        change<RawEnrolment>(world_.enrolments[4], [](RawEnrolment& row) { row.tuitionFee.storage().set(10000000); });
        change<RawModuleEnrolment>(firstUnitOf(8), [&](RawModuleEnrolment& row) {
            passed(row);
            row.scheduledHours.storage().set(12000);
        });
        change<RawModuleEnrolment>(firstUnitOf(12), [&](RawModuleEnrolment& row) {
            passed(row);
            row.concessionType.set("");
        });
        // Units funded under a funding type of another body.
        int foreign = 0;
        change<RawEnrolment>(world_.enrolments[16], [&](RawEnrolment& row) {
            RawEnrolment::Funding* added = nullptr;
            row.funding.addNew(added);
            added->type.setIdentity(world_.bodies[1].fundingType);
            added->apprenticeshipContract.set("");
            added->apprenticeshipStudent.set("");
            fill(added->record());
            saved(row);
            foreign = added->record().identity();
        });
        change<RawModuleEnrolment>(firstUnitOf(16), [&](RawModuleEnrolment& row) {
            passed(row);
            row.funding.setIdentity(foreign);
        });
        // Students' details: none at all, an invalid code, a bad USI, a byte no export can write.
        {
            com::AutoreleaseScope scope;
            RawStudentAvetmiss gone;
            gone.loadUsing(Application::singleton()->database()->queryCommand(), detailsOf(world_.students[16]));
            odbc::Transaction transaction(Application::singleton()->database()->alterCommand());
            gone.remove(transaction);
            transaction.commit();
        }
        change<RawStudentAvetmiss>(detailsOf(world_.students[4]),
                                   [](RawStudentAvetmiss& row) { row.indigenousStatus.set("7"); });
        change<RawStudent>(world_.students[8], [](RawStudent& row) {
            row.uniqueStudentIdentifier.setPresent(true);
            row.uniqueStudentIdentifier.usi.set("BAD");
        });
        change<RawPerson>(world_.students[12], [](RawPerson& row) { row.name.family.set("Sm\x01th"); });
        // A course and a module of invalid fields of education.
        change<RawCourse>(world_.courses[2], [](RawCourse& row) { row.fieldOfEducation.set("9999"); });
        change<RawModule>(world_.modules[2], [](RawModule& row) { row.fieldOfEducation.set("999999"); });
        // Fees checked: Victoria's code 11 enrolment with a second invoice; Queensland's listed one,
        // which has a contribution, with an invoice.
        feeEvent(world_.enrolments[1], CHOICE(EventType, invoice), "2019-01-07", {firstUnitOf(1)}, seed);
        change<RawModuleEnrolment>(firstUnitOf(25), [&](RawModuleEnrolment& row) { passed(row); });
        feeEvent(world_.enrolments[25], CHOICE(EventType, invoice), "2019-01-07", {firstUnitOf(25)}, seed);
        // RAPT: a contract enrolment's unit of a concession code of another state, and a unit of
        // more than 999 hours for the body.
        change<RawModuleEnrolment>(firstUnitOf(11), [&](RawModuleEnrolment& row) {
            passed(row);
            row.concessionType.set("N");
        });
        change<RawModule>(world_.modules[4], [&](RawModule& row) {
            fabrication::RecordChildren<RawModule, RawModule::Variation>::Iterate walk(row.variation);
            while (RawModule::Variation* each = walk.next())
                if (each->reportTo.identity() == world_.bodies[3].reportTo)
                    each->nominalHours.storage().set(1200);
        });

        // The organisation every body shares: no name, type, suburb, contact or phone, an e-mail
        // and a facsimile that are not valid, and no ABN, which Victoria reports; Queensland's
        // body without its State RTO #.
        change<RawTrainingOrganisation>(organisation, [](RawTrainingOrganisation& row) {
            row.name.set("");
            row.type.set("X9");
            row.address.suburb.set("");
            row.phone.set("");
            row.contact.set("");
            row.email.set("office@");
            row.facsimile.set("99");
            row.abn.set("");
        });
        change<RawReportTo>(world_.bodies[2].reportTo, [](RawReportTo& row) { row.identifier.set(""); });
        // A delivery location without a name, suburb or postcode whose first line is a postal box, and a
        // delivery method whose codes are missing and whose workplace box is not ticked, each for
        // a unit of New South Wales, Victoria and a Western Australian contract.
        const int place = placeOf("WORLD2", "", "PO Box 9", "", "");
        const int method = methodOf("World workplace", "P", "", "W", false, "", "");
        for (size_t at : {size_t(20), size_t(5), size_t(19)})
            change<RawModuleEnrolment>(firstUnitOf(at), [&](RawModuleEnrolment& row) {
                passed(row);
                row.deliveryLocation.setIdentity(place);
            });
        // A recognition of current competency, which Release 8.0 no longer takes, on the contract's
        // unit.
        const int current = markOf("53", "RCC", true);
        change<RawModuleEnrolment>(firstUnitOf(19), [&](RawModuleEnrolment& row) { row.mark.setIdentity(current); });
        for (size_t at : {size_t(4), size_t(13), size_t(3)})
            change<RawModuleEnrolment>(firstUnitOf(at), [&](RawModuleEnrolment& row) {
                passed(row);
                row.deliveryMethod.setIdentity(method);
            });
        // A withdrawn unit of 12,000 hours attended.
        change<RawModuleEnrolment>(firstUnitOf(27), [&](RawModuleEnrolment& row) {
            row.status.setItem(CHOICE(ModuleEnrolmentStatus, withdrawn));
            row.mark.setIdentity(0);
            row.attendedHours.storage().set(12000);
            setDay(row.actualStartDate, "2019-03-01");
            setDay(row.actualEndDate, "2019-05-01");
        });
        // Enrolments: Victoria's eligibility exemption, Queensland's attendance and New South
        // Wales's training plan missing; a negative tuition fee; a study reason with no code, the
        // newest enrolment of a Western Australian contract's student.
        change<RawEnrolment>(world_.enrolments[5], [](RawEnrolment& row) { row.eligibilityExemption.set(""); });
        change<RawEnrolment>(world_.enrolments[2], [](RawEnrolment& row) { row.attendance.set(""); });
        change<RawModuleEnrolment>(firstUnitOf(2), [&](RawModuleEnrolment& row) { passed(row); });
        change<RawEnrolment>(world_.enrolments[20], [](RawEnrolment& row) { row.trainingPlanDeveloped.set(""); });
        change<RawEnrolment>(world_.enrolments[31], [](RawEnrolment& row) { row.tuitionFee.storage().set(-100); });
        change<RawEnrolment>(world_.enrolments[51], [](RawEnrolment& row) { row.studyReason.set("99"); });
        // Victorian completions of code 11 enrolments in the first qualification: a completion type
        // that does not fit the status, no UUID.
        for (size_t at : {size_t(13), size_t(17)})
            change<RawEnrolment>(world_.enrolments[at],
                                 [&](RawEnrolment& row) { row.course.setIdentity(world_.courses[0]); });
        change<RawEnrolment>(world_.enrolments[13], [](RawEnrolment& row) {
            row.status.setItem(CHOICE(EnrolmentStatus, completedSuccessfully));
            setDay(row.completionDate, "2019-05-15");
            row.completionType.setItem(CHOICE(CompletionType, withdrawnOfficial));
        });
        change<RawEnrolment>(world_.enrolments[17], [](RawEnrolment& row) { row.uuid.set(""); });
        // Courses: nominal hours above 3,000, a code of 13 characters, a based-on course not set and
        // one based on itself. Modules: a variation of 1,600 hours, a based-on module not set.
        change<RawCourse>(world_.courses[1], [](RawCourse& row) { row.nominalHours.storage().set(3001); });
        change<RawCourse>(world_.courses[3], [](RawCourse& row) { row.identifier.set("BSB40123EXTRA"); });
        change<RawCourse>(world_.courses[4], [](RawCourse& row) { row.basedOn.setIdentity(0); });
        change<RawCourse>(world_.courses[5], [&](RawCourse& row) { row.basedOn.setIdentity(world_.courses[5]); });
        change<RawModule>(world_.modules[1], [&](RawModule& row) {
            fabrication::RecordChildren<RawModule, RawModule::Variation>::Iterate walk(row.variation);
            while (RawModule::Variation* each = walk.next())
                each->nominalHours.storage().set(1600);
        });
        change<RawModule>(world_.modules[8], [](RawModule& row) { row.basedOn.setIdentity(0); });
        // A course without occupation and one without recognition; modules without a name, of a type
        // that is not valid, without a code.
        change<RawCourse>(world_.courses[0], [](RawCourse& row) { row.anzsco.set(""); });
        change<RawCourse>(world_.courses[2], [](RawCourse& row) { row.recognition.set(""); });
        change<RawModule>(world_.modules[5], [](RawModule& row) { row.name.set(""); });
        change<RawModule>(world_.modules[6], [](RawModule& row) { row.type.set("Z"); });
        change<RawModule>(world_.modules[7], [](RawModule& row) { row.identifier.set(""); });
        // Students' details: Victoria's industry and occupation missing for an employed student, a
        // prior education without recognition, no survey contact status; RAPT's year of school,
        // disability code, labour force status and language.
        change<RawStudentAvetmiss>(detailsOf(world_.students[5]), [](RawStudentAvetmiss& row) {
            row.employmentStatus.set("01");
            row.industryOfEmployment.set("");
            row.occupation.set("");
        });
        change<RawStudentAvetmiss>(detailsOf(world_.students[1]), [](RawStudentAvetmiss& row) {
            fabrication::RecordChildren<RawStudentAvetmiss, RawStudentAvetmiss::PriorEducation>::Iterate walk(
                row.priorEducation);
            if (RawStudentAvetmiss::PriorEducation* first = walk.next())
                first->recognition.set("");
        });
        change<RawStudentAvetmiss>(detailsOf(world_.students[11]), [](RawStudentAvetmiss& row) {
            row.surveyContactStatus.set("");
            row.language.set("");
        });
        change<RawStudentAvetmiss>(detailsOf(world_.students[19]), [](RawStudentAvetmiss& row) {
            row.yearOfHighestSchoolLevel.set("");
            row.hasDisability.set("Y");
            row.employmentStatus.set("99");
        });
        // Codes that are not valid: a school level and a proficiency.
        change<RawStudentAvetmiss>(detailsOf(world_.students[7]),
                                   [](RawStudentAvetmiss& row) { row.highestSchoolLevel.set("77"); });
        change<RawStudentAvetmiss>(detailsOf(world_.students[2]),
                                   [](RawStudentAvetmiss& row) { row.proficiencyInEnglish.set("7"); });
        // A contract's student without a residential suburb; a work phone that is not valid.
        change<RawPerson>(world_.students[3], [](RawPerson& row) { row.residentialAddress.suburb.set(""); });
        change<RawPerson>(world_.students[0], [](RawPerson& row) { row.workPhone.set("99"); });
        // People: no title, e-mail or phone (eReporting's three); a home phone that is not valid; an
        // e-mail that is not valid; a residential postal box.
        change<RawPerson>(world_.students[14], [](RawPerson& row) {
            row.title.set("");
            row.email.set("");
            row.homePhone.set("");
            row.workPhone.set("");
            row.mobile.set("");
        });
        change<RawPerson>(world_.students[15], [](RawPerson& row) { row.homePhone.set("12345"); });
        change<RawPerson>(world_.students[20], [](RawPerson& row) { row.email.set("nobody@"); });
        change<RawPerson>(world_.students[18], [](RawPerson& row) { row.residentialAddress.street1.set("PO Box 3"); });
        // A postal address without its suburb, a mobile that is not valid, an alternative e-mail
        // that is not valid.
        change<RawPerson>(world_.students[21], [](RawPerson& row) { row.postalAddress.suburb.set(""); });
        change<RawPerson>(world_.students[22], [](RawPerson& row) { row.mobile.set("12"); });
        change<RawPerson>(world_.students[23], [](RawPerson& row) { row.emailAlternative.set("other@"); });
        // A contract's unit assessed with a mark of no national outcome.
        const int unnamed = markOf("", "NONE", true);
        change<RawModuleEnrolment>(firstUnitOf(11), [&](RawModuleEnrolment& row) { row.mark.setIdentity(unnamed); });
        // Fees: Victoria's credit transfer line on a unit that is not one, a rate of $120.00 and none;
        // Queensland's listed enrolment with a second contribution above $9,999.00.
        feeEvent(world_.enrolments[21], CHOICE(EventType, invoice), "2019-01-07", {firstUnitOf(21)}, seed,
                 CHOICE(FeeModuleType, creditTransfer));
        feeEvent(world_.enrolments[51], CHOICE(EventType, invoice), "2019-01-07", {firstUnitOf(51)}, seed,
                 CHOICE(FeeModuleType, normal), 12000);
        feeEvent(world_.enrolments[55], CHOICE(EventType, invoice), "2019-01-07", {firstUnitOf(55)}, seed,
                 CHOICE(FeeModuleType, normal), -1);
        change<RawModuleEnrolment>(firstUnitOf(33), [&](RawModuleEnrolment& row) { passed(row); });
        feeEvent(world_.enrolments[33], CHOICE(EventType, studentContributionFee), "2019-01-07", {firstUnitOf(33)},
                 seed, CHOICE(FeeModuleType, normal), 500, 1000000);
    }

    World world_;
    // The module enrolments of each of the world's enrolments.
    std::vector<std::vector<int>> unitsOf_;
    // The student, subject, course and day of each activity the world gave (freeDay).
    std::set<std::array<int, 4>> activityDays_;
};

}  // namespace nationaltest
