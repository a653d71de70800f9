#include "People/StudentAge.h"

#include "core/comException.h"
#include "records/ScalarValues.h"
#include "values/comClock.h"

std::int32_t studentAgeAt(const fabrication::DateValue& dateOfBirth, const com::Calendar& day)
{
    if (dateOfBirth.isNull())
        return 0;
    try {
        com::Calendar born;
        born.setClock(dateOfBirth.storage().clock());
        std::int32_t age = std::int32_t(day.year) - std::int32_t(born.year);
        if (day.month < born.month || (day.month == born.month && day.day < born.day))
            --age;
        return age;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to determine age of student");
        throw;
    }
}

std::int32_t studentAge(const fabrication::DateValue& dateOfBirth)
{
    com::Calendar today;
    today.setToday();
    return studentAgeAt(dateOfBirth, today);
}
