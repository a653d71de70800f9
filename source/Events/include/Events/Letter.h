// The document kind of letters (EventPrinting.h): a letter has a letter type, which carries its
// own not-sent-since date, so the kind has none of its own; its not-sent list follows the policy's
// letterNotSent switch. One shared instance, made on first use and kept for the program's life.
#pragma once

#include <cstdint>

#include "Events/EventPrinting.h"

class Letter : public Parchment, public ParchmentShortcuts<Letter> {
public:
    static const Letter& instance();

    // "SelectLetterTypePage" for the request, through PageFactories; none while no module
    // registers it.
    qv::Page* createSelectTypePage(const PageArguments& request) const override;
    bool listsNotSent() const override;
    // No date of the kind: each letter type has its own.
    bool notSentSince(std::int32_t& day) const override;

private:
    Letter();
};
