#include "Enrolments/EnrolmentStatisticsPage.h"

#include "Application/PageFactories.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"

namespace {

// The current enrolments, with the values each breakdown groups by.
class Counted : public fabrication::Query {
public:
    class Person : public fabrication::ReferValue {
    public:
        explicit Person(fabrication::ValueContainer& student)
            : ReferValue(student, schema::column::Student_person), gender(*this, schema::column::Person_gender)
        {}
        fabrication::ChoiceValue gender;
    };
    // The student's AVETMISS row; a student without one still counts.
    class Avetmiss : public fabrication::ReverseValue {
    public:
        explicit Avetmiss(fabrication::ValueContainer& student)
            : ReverseValue(student, schema::column::StudentAvetmiss_student),
              indigenousStatus(*this, schema::column::StudentAvetmiss_indigenousStatus),
              language(*this, schema::column::StudentAvetmiss_language)
        {
            outer = true;
        }
        fabrication::ClassificationValue indigenousStatus;
        fabrication::ClassificationValue language;
    };
    class Student : public fabrication::ReferValue {
    public:
        explicit Student(fabrication::ValueContainer& enrolments)
            : ReferValue(enrolments, schema::column::Enrolment_student), person(*this), avetmiss(*this)
        {}
        Person person;
        Avetmiss avetmiss;
    };

    Counted()
        : Query(schema::table::Enrolment), status(*this, schema::column::Enrolment_status),
          defaultDeliveryLocation(*this, schema::column::Enrolment_defaultDeliveryLocation),
          vetInSchools(*this, schema::column::Enrolment_vetInSchools), student(*this)
    {}

    fabrication::ChoiceValue status;
    fabrication::ReferValue defaultDeliveryLocation;
    fabrication::BooleanValue vetInSchools;
    Student student;
};

}  // namespace

EnrolmentStatisticsPage::EnrolmentStatisticsPage()
    : EntryPage(com::String("Enrolment Statistics")), deliveryLocationEntry(*this, searchRecord.deliveryLocation)
{}

EnrolmentStatisticsPage* EnrolmentStatisticsPage::create()
{
    auto* page = com::autorelease(new EnrolmentStatisticsPage());
    page->prepareEntries();
    return page;
}

std::vector<EnrolmentStatisticsPage::Group> EnrolmentStatisticsPage::groups(Breakdown breakdown)
{
    com::AutoreleaseScope scope;
    Counted query;
    fabrication::Value* const values[BreakdownCount] = {&query.student.person.gender,
                                                        &query.student.avetmiss.indigenousStatus,
                                                        &query.student.avetmiss.language, &query.vetInSchools};
    fabrication::Value* grouped = values[breakdown];
    query.selectValue(*grouped);
    query.Where::clear();
    query.Where::open(false);
    query.addChoiceEquals(query.status, CHOICE(EnrolmentStatus, enrolled));
    query.addChoiceEquals(query.status, CHOICE(EnrolmentStatus, training));
    query.Where::close();
    if (!searchRecord.deliveryLocation.isNull())
        query.addReferEquals(query.defaultDeliveryLocation, searchRecord.deliveryLocation.identity());
    query.select();
    std::vector<Group> found;
    int no = -1;
    while (query.fetch()) {
        const std::int32_t count = query.groupCount().value();
        std::string name;
        switch (breakdown) {
        case Gender: name = query.student.person.gender.itemTitle().cString(); break;
        case IndigenousStatus: name = query.student.avetmiss.indigenousStatus.lookupTitle().cString(); break;
        case Language: name = query.student.avetmiss.language.lookupTitle().cString(); break;
        default:
            if (query.vetInSchools.storage().isTrue()) {
                name = "Yes";
                break;
            }
            // An empty flag is a false one: both are counted on one "No" row.
            if (no >= 0) {
                found[static_cast<std::size_t>(no)].first += count;
                continue;
            }
            no = static_cast<int>(found.size());
            name = "No";
            break;
        }
        found.emplace_back(count, name);
    }
    return found;
}

void EnrolmentStatisticsPage::writeBody(fabrication::SectWriter& writer)
{
    {
        fabrication::FormWriter form(writer, false);
        form.writeEntry(deliveryLocationEntry);
    }
    const char* const headings[BreakdownCount] = {"Gender", "{StudentAvetmiss.indigenousStatus}",
                                                  "{StudentAvetmiss.language}", "{Enrolment.vetInSchools}"};
    for (int breakdown = 0; breakdown < BreakdownCount; ++breakdown) {
        writer.heading(com::String(headings[breakdown]));
        fabrication::FormWriter form(writer, false);
        std::int64_t total = 0;
        for (const Group& group : groups(static_cast<Breakdown>(breakdown))) {
            form.writeFieldLabel(com::String::formatted("%d", group.first), true);
            form.writeText(com::String(group.second.c_str()));
            total += group.first;
        }
        form.writeFieldLabel(com::String::formatted("%lld", static_cast<long long>(total)), true);
        form.writeText(com::String("Total"));
    }
}

void EnrolmentStatisticsPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(false, com::String("Search"));
    writer.linkAction().bind(this, &EnrolmentStatisticsPage::searchClicked);
}

void EnrolmentStatisticsPage::search()
{
    if (deliveryLocationEntry.validate(false))
        refresh();
}

qv::Page* EnrolmentStatisticsPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // The picker is the reference lists' (found by name); without it the entry searches as the
    // user types.
    if (entry != &deliveryLocationEntry || !PageFactories::has("SelectDeliveryLocationPage"))
        return EntryPage::pageFor(entry, action, argument);
    PageArguments arguments;
    arguments.object = deliveryLocationEntry.selectionAnswer();
    arguments.text = "Select {}";
    return PageFactories::makePage("SelectDeliveryLocationPage", arguments);
}

void EnrolmentStatisticsPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &deliveryLocationEntry) {
        search();
        return;
    }
    EntryPage::advanceFrom(after);
}

void registerEnrolmentStatisticsPage()
{
    PageFactories::addPage(EnrolmentStatisticsPage::FactoryName,
                           [](const PageArguments&) -> qv::Page* { return EnrolmentStatisticsPage::create(); });
}
