// The event reference types: the kinds of numbered documents an event can carry. Its list follows
// the user's entry permission for `eventReferenceType`. Its operations are the shared
// descriptor's: EventReferenceType::instance()->createSelectPage(...).
#pragma once

#include "Shared/SimpleType.h"

class EventReferenceType : public SimpleType {
public:
    static EventReferenceType* instance();

private:
    EventReferenceType();
};
