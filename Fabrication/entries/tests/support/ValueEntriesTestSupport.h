// Helpers of the tests of the typed and option entries: the value kinds' schema and records, a
// root that records every change an entry reports and the messages it shows, and a writer whose
// document takes the entries' fields, so that typing into a buffer reaches the entry through its
// edit as it does on a page.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EntriesTestSupport.h"
#include "KindsTestSupport.h"
#include "ToolkitTestSupport.h"
#include "toolkit/qvOptionValue.h"

namespace entriestest {

// A change report: (empty, valid).
using Report = std::pair<bool, bool>;

class ValueReportingRoot : public RootEntries {
public:
    void entryChangedOwn(fabrication::Entry*, bool empty, bool valid) override { reports.emplace_back(empty, valid); }
    bool allowsNull(fabrication::Entry* entry) override
    {
        return allowsEmpty < 0 ? entry->allowsNull() : allowsEmpty > 0;
    }

    // Forgets what was reported and shown.
    void forget()
    {
        reports.clear();
        messages.clear();
    }
    std::string lastMessage() const { return messages.empty() ? std::string() : messages.back(); }

    std::vector<Report> reports;
    // -1: the entry's own answer; else whether an entry may be empty.
    int allowsEmpty = -1;
};

class ValueEntriesDesk : public testing_support::WriterDesk {
protected:
    // The entry prepared for its value and written.
    template <class Entry>
    Entry& written(Entry& entry)
    {
        entry.prepare(false);
        entry.makeField(write);
        root.forget();
        return entry;
    }

    kindstest::Schema schema;
    ValueReportingRoot root;
};

// The texts of an option list in order, the selected one marked "*".
inline std::vector<std::string> itemsOf(qv::OptionValue& options)
{
    std::vector<std::string> items;
    for (int i = 0; i < options.itemCount(); ++i) {
        qv::OptionItem* item = nullptr;
        options.itemAt(i, item);
        items.push_back((i == options.selectedIndex() ? "*" : "") + text(item->text()));
    }
    return items;
}

// The identifiers of an option list in order.
inline std::vector<int> numbersOf(qv::OptionValue& options)
{
    std::vector<int> numbers;
    for (int i = 0; i < options.itemCount(); ++i) {
        qv::OptionItem* item = nullptr;
        options.itemAt(i, item);
        numbers.push_back(item->value());
    }
    return numbers;
}

}  // namespace entriestest
