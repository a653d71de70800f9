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

// The current enrolments counted by one breakdown's value. Each breakdown has a query of its own
// that joins only the rows it groups by: over a hundred thousand enrolments the joins a breakdown
// does not need cost more than its grouping.
class Current : public fabrication::Query {
public:
    Current()
        : Query(schema::table::Enrolment), status(*this, schema::column::Enrolment_status),
          defaultDeliveryLocation(*this, schema::column::Enrolment_defaultDeliveryLocation)
    {}
    fabrication::ChoiceValue status;
    fabrication::ReferValue defaultDeliveryLocation;
};

class ByGender : public Current {
public:
    class Person : public fabrication::ReferValue {
    public:
        explicit Person(fabrication::ValueContainer& student)
            : ReferValue(student, schema::column::Student_person), gender(*this, schema::column::Person_gender)
        {}
        fabrication::ChoiceValue gender;
    };
    class Student : public fabrication::ReferValue {
    public:
        explicit Student(fabrication::ValueContainer& enrolments)
            : ReferValue(enrolments, schema::column::Enrolment_student), person(*this)
        {}
        Person person;
    };
    ByGender() : student(*this) {}
    Student student;
};

class ByAvetmiss : public Current {
public:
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
            : ReferValue(enrolments, schema::column::Enrolment_student), avetmiss(*this)
        {}
        Avetmiss avetmiss;
    };
    ByAvetmiss() : student(*this) {}
    Student student;
};

class ByVetInSchools : public Current {
public:
    ByVetInSchools() : vetInSchools(*this, schema::column::Enrolment_vetInSchools) {}
    fabrication::BooleanValue vetInSchools;
};

// The groups of the value over the current enrolments (of the location, when one is chosen), each
// group's count given to each in the database's order.
template <class Each>
void countCurrent(Current& query, fabrication::Value& grouped, fabrication::ReferValue& location, Each each)
{
    query.selectValue(grouped);
    query.Where::clear();
    query.Where::open(false);
    query.addChoiceEquals(query.status, CHOICE(EnrolmentStatus, enrolled));
    query.addChoiceEquals(query.status, CHOICE(EnrolmentStatus, training));
    query.Where::close();
    if (!location.isNull())
        query.addReferEquals(query.defaultDeliveryLocation, location.identity());
    query.select();
    while (query.fetch())
        each(query.groupCount().value());
}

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
    std::vector<Group> found;
    fabrication::ReferValue& location = searchRecord.deliveryLocation;
    switch (breakdown) {
    case Gender: {
        ByGender query;
        fabrication::ChoiceValue& gender = query.student.person.gender;
        countCurrent(query, gender, location,
                     [&](std::int32_t count) { found.emplace_back(count, gender.itemTitle().cString()); });
        break;
    }
    case IndigenousStatus:
    case Language: {
        ByAvetmiss query;
        fabrication::ClassificationValue& code =
            breakdown == IndigenousStatus ? query.student.avetmiss.indigenousStatus : query.student.avetmiss.language;
        countCurrent(query, code, location,
                     [&](std::int32_t count) { found.emplace_back(count, code.lookupTitle().cString()); });
        break;
    }
    default: {
        ByVetInSchools query;
        int no = -1;
        countCurrent(query, query.vetInSchools, location, [&](std::int32_t count) {
            if (query.vetInSchools.storage().isTrue()) {
                found.emplace_back(count, "Yes");
                return;
            }
            // An empty flag is a false one: both are counted on one "No" row.
            if (no >= 0) {
                found[static_cast<std::size_t>(no)].first += count;
                return;
            }
            no = static_cast<int>(found.size());
            found.emplace_back(count, "No");
        });
        break;
    }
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
    writer.link(fabrication::noRight(), com::String("Search"));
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
