// What a refresher letter run reads before it looks at any student: the four intervals of the
// settings with the window dates they give today, and the model of every module refresher with its
// superseding refresher and its includes flattened. Both are plain data made on the thread that
// uses them (the settings page's on the screen's, the run's on its own thread), so nothing here
// draws or locks.
#pragma once

#include <cstdint>

#include "containers/adtMap.h"
#include "containers/adtSet.h"
#include "containers/comContains.h"
#include "core/comException.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "values/comClock.h"

namespace com {
class Calendar;
}
namespace framework {
class ModelOfChoiceItem;
}
namespace json {
class JsonObject;
}

// ---- The settings -------------------------------------------------------------------------------

// The intervals, each a count of a unit of the "DueType" choice, stored as the setting
// "RefresherLetterSettings": a letter is written up to `ahead` before its date or `missed` after
// it, may be brought `early` to meet a related refresher's date, and completions are read back
// the longest refresh interval plus `context`.
class RefresherLetterSettings : public com::DisableCopying {
public:
    static constexpr const char* SettingName = "RefresherLetterSettings";

    // The defaults: ahead 2 months, context 1 year, early 1 month, missed 1 month (the schema
    // must be defined).
    RefresherLetterSettings();

    // The stored setting over the defaults, then the window dates counted from today.
    void load();
    // The eight members as the stored setting (a transaction of its own).
    void save() const;

    // A stored object's members over the current ones: a count only where its member is a number,
    // a unit only where its member is the exact name of a unit; anything else keeps what was.
    void read(const json::JsonObject& stored);
    // The eight members as a new object, autoreleased.
    json::JsonObject* written() const;
    // aheadUntil and missedFrom from the day given, earlyUntil from aheadUntil.
    void computeDates(const com::Calendar& today);

    std::int32_t aheadCount = 2;
    const framework::ModelOfChoiceItem* aheadType = nullptr;
    std::int32_t contextCount = 1;
    const framework::ModelOfChoiceItem* contextType = nullptr;
    std::int32_t earlyCount = 1;
    const framework::ModelOfChoiceItem* earlyType = nullptr;
    std::int32_t missedCount = 1;
    const framework::ModelOfChoiceItem* missedType = nullptr;

    com::Clock aheadUntil;
    com::Clock earlyUntil;
    com::Clock missedFrom;
};

// ---- The refresher model ------------------------------------------------------------------------

class RefresherLetterModule;

// One refresher that a refresher reaches through its includes. The included refresher is owned by
// the model, not by the item: superseding and include graphs may hold cycles in the database.
class RefresherLetterInclude : public com::Object,
                               public com::Contains<RefresherLetterModule, RefresherLetterInclude>::Item {
public:
    static RefresherLetterInclude* create(RefresherLetterModule* include, bool optional);

    RefresherLetterModule* include() const { return _include; }
    bool isOptional() const { return _isOptional; }

private:
    RefresherLetterInclude(RefresherLetterModule* include, bool optional) : _include(include), _isOptional(optional) {}

    RefresherLetterModule* _include;
    bool _isOptional;
};

// One row of ModuleRefresher with what a run needs of its module.
class RefresherLetterModule : public com::Object, public com::Contains<RefresherLetterModule, RefresherLetterInclude> {
public:
    using Items = com::Contains<RefresherLetterModule, RefresherLetterInclude>;

    // Autoreleased; the unit years and the count 1 until loaded.
    static RefresherLetterModule* create();
    void dealloc() override;

    RefresherLetterModule* supersededBy() const { return _supersededBy; }
    // The include item naming `include`, if any.
    bool findItem(RefresherLetterInclude*& item, const RefresherLetterModule* include) const;

    std::int32_t refresher = 0;
    com::String moduleCode;
    std::int32_t module = 0;
    com::String moduleName;
    std::int32_t refreshCount = 1;
    const framework::ModelOfChoiceItem* refreshType = nullptr;

private:
    friend class RefresherLetterGenerateModel;
    RefresherLetterModule();

    RefresherLetterModule* _supersededBy = nullptr;
    std::int32_t _supersededByIdentity = 0;
};

// Every refresher of the database, loaded once at the start of a run and only read afterwards.
class RefresherLetterGenerateModel : public com::DisableCopying {
public:
    // No refresher at all: the run has nothing to follow, which the generating page says as its
    // own end rather than as an error.
    class NoneDefined : public e::Failure {
    public:
        NoneDefined() : e::Failure("No refresher Modules defined!") {}
    };

    RefresherLetterGenerateModel() = default;
    ~RefresherLetterGenerateModel() { release(); }

    // Every refresher (archived ones too) in the order of their modules' names, each refresher's
    // includes flattened, and the earliest completion a run reads, from today back the longest
    // refresh interval and then the settings' context interval. NoneDefined ("No refresher Modules
    // defined!") without refreshers, e::Failure "Cyclic Module Refresher includes" with the module
    // and the include that closed a cycle (an include of a refresher by itself among them).
    void load(const RefresherLetterSettings& settings);
    void release();

    // A model made by hand rather than read (the passes' tests, the benchmark): start, add each
    // refresher in the order of the set and then its includes, then finish, which resolves the
    // superseding refreshers and flattens the includes. The refresher added is the model's.
    void start();
    RefresherLetterModule* add(std::int32_t refresher, std::int32_t module, const com::String& code,
                               std::int32_t refreshCount, const framework::ModelOfChoiceItem* refreshType,
                               std::int32_t supersededBy);
    void finish();

    // The refresher of a module; false when it has none.
    bool find(std::int32_t module, RefresherLetterModule*& found) const;
    // The refresher of that ModuleRefresher row; false when there is none.
    bool findRefresher(std::int32_t refresher, RefresherLetterModule*& found) const;

    // Adds the include unless the module already names it (the first item keeps its flag); a
    // cycle, or an include of the module itself, raises the cyclic failure.
    void addInclude(RefresherLetterModule* module, RefresherLetterModule* include, bool optional);
    static bool includesDirectly(const RefresherLetterModule* module, const RefresherLetterModule* include);
    // Whether `from` is `target` or reaches it through its items.
    static bool includesTransitively(const RefresherLetterModule* from, const RefresherLetterModule* target);
    // Today back the longest interval of the units' largest counts (a month counting 30 days only to
    // choose between days and months), then the context interval.
    static com::Clock earliestFrom(const com::Calendar& today, std::int32_t days, std::int32_t weeks,
                                   std::int32_t months, std::int32_t years, const RefresherLetterSettings& settings);

    com::Clock earliestCompletion;

    // The refreshers in load order.
    class Modules {
    public:
        explicit Modules(const RefresherLetterGenerateModel& model);
        RefresherLetterModule* next();

    private:
        com::Retained<adt::Set<RefresherLetterModule>> _set;
        adt::Set<RefresherLetterModule>::Iterate _walk;
    };

    // A refresher's items first to last, every item or only the required ones. An item's next
    // link is read only on moving on, so items appended during the walk are visited too.
    class Includes {
    public:
        Includes(const RefresherLetterModule* module, bool requiredOnly);
        bool next(RefresherLetterModule*& include, bool& optional);

    private:
        const RefresherLetterModule* _module;
        RefresherLetterInclude* _current = nullptr;
        bool _requiredOnly;
        bool _started = false;
    };

private:
    void loadRefreshers(const RefresherLetterSettings& settings);
    void resolveSuperseded();
    void loadIncludes();
    void flattenIncludes(RefresherLetterModule* module);
    void expandIncludes(RefresherLetterModule* from, RefresherLetterModule* module, bool optional);

    com::Retained<adt::Map<unsigned int, RefresherLetterModule>> _byIdentity;
    com::Retained<adt::Map<unsigned int, RefresherLetterModule>> _byModule;
    com::Retained<adt::Set<RefresherLetterModule>> _modules;
};
