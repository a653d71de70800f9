// The base of the entries that offer a fixed list in an option menu: the entry owns the option
// list (built optional, so that nothing may be selected) and retains the menu written for it from
// makeField until releaseFields. Item 0 stands for the empty value throughout.
//
// Every selection of the list reaches the entry through the menu, the entry's own as well; while
// a `Filling` guard lives, such selections are not taken as the user's. GUI thread only.
#pragma once

#include "core/comObject.h"
#include "entries/Entry.h"
#include "toolkit/qvOptionValue.h"

namespace fabrication {

class OptionEntry : public ValueEntry {
public:
    explicit OptionEntry(EntryContainer& container);
    ~OptionEntry() override;

    qv::Field* field() override;
    void makeField(qv::Write* write) override;
    void releaseFields() override;
    void store() override { storeField(); }

    qv::OptionValue& options() { return _options; }
    // The handler of a change of selection; the menu calls it, tests may too. Nothing happens
    // while the list is being filled.
    void selectionChanged();

protected:
    // Sets the filling flag for its life.
    class Filling {
    public:
        explicit Filling(OptionEntry& entry) : _entry(entry), _was(entry._filling) { entry._filling = true; }
        ~Filling() { _entry._filling = _was; }
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;

    private:
        OptionEntry& _entry;
        bool _was;
    };

    // The user's change of selection.
    virtual void userSelected() = 0;
    // The selected item's number; 0 when nothing or the item 0 is selected.
    int selectedNumber() const;
    // Selects the item of the number without taking it as the user's; false when none has it.
    bool selectQuietly(int number);
    // The same, selecting nothing when no item has the number.
    void selectOnly(int number);
    // The value's title through the brace templates, for messages.
    com::String caption() const;
    qv::OptionMenu* menu() const { return _menu; }
    bool filling() const { return _filling; }

private:
    void menuChanged(qv::OptionMenu* menu) { selectionChanged(); }
    void menuEnter(qv::OptionMenu* menu) { validateAndAccept(); }

    qv::OptionValue _options;
    com::Retained<qv::OptionMenu> _menu;
    bool _filling = false;
};

}  // namespace fabrication
