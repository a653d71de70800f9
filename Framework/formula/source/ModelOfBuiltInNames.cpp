#include "formula/ModelOfBuiltInNames.h"

#include <strings.h>

#include <cstring>

#include "schema/Framework.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"

namespace framework {

// The words of the formula language, compared exactly.
void ModelOfBuiltInNames::addByAtom(ModelOfValueSet& candidates, com::Atom* name)
{
    char const* text = com::Atom::text(name);
    if (!std::strcmp(text, "True"))
        candidates.insert(&frameworkConstant::True);
    else if (!std::strcmp(text, "Yes"))
        candidates.insert(&frameworkConstant::Yes);
    else if (!std::strcmp(text, "False"))
        candidates.insert(&frameworkConstant::False);
    else if (!std::strcmp(text, "No"))
        candidates.insert(&frameworkConstant::No);
    else if (!std::strcmp(text, "Today")) {
        if (!_today) {
            com::Clock today;
            today.setToday();
            _today = FrameworkConstantDate::create(today);
        }
        candidates.insert(_today.get());
    }
}

// The words of report templates, compared without regard to case: the one-word names, the units
// of time (the first choice item of that name), and Report Date and Report Time.
void ModelOfBuiltInNames::addByChain(ModelOfValueSet& candidates, com::Atomi::Chain* path)
{
    if (!path)
        return;
    char const* first = com::Atomi::text(path->atom());
    if (!path->next()) {
        for (char const* word : {"True", "Yes", "False", "No", "Today"})
            if (!strcasecmp(first, word))
                addByAtom(candidates, com::Atom::intern(word));
        for (char const* unit : {"days", "weeks", "months", "years"}) {
            if (strcasecmp(first, unit))
                continue;
            for (auto& made : _units)
                if (made->item()->name() == com::Atom::intern(unit)) {
                    candidates.insert(made.get());
                    return;
                }
            Framework* framework = Framework::current();
            for (ModelOfChoice* choice = framework ? framework->Framework::Choices::first() : nullptr; choice;
                 choice = choice->next()) {
                ModelOfChoiceItem* item = nullptr;
                if (choice->findItemByName(item, com::Atom::intern(unit))) {
                    _units.emplace_back(FrameworkConstantChoice::create(item));
                    candidates.insert(_units.back().get());
                    return;
                }
            }
        }
        return;
    }
    if (path->next()->next() || strcasecmp(first, "Report"))
        return;
    char const* second = com::Atomi::text(path->next()->atom());
    if (!strcasecmp(second, "Date"))
        addByAtom(candidates, com::Atom::intern("Today"));
    else if (!strcasecmp(second, "Time")) {
        if (!_now) {
            com::Clock now;
            now.setNow();
            _now = FrameworkConstantTime::create(now);
        }
        candidates.insert(_now.get());
    }
}

}  // namespace framework
