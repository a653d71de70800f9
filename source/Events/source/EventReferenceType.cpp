#include "Events/EventReferenceType.h"

#include "Application/Application.h"
#include "definition/schemaHandles.h"
#include "system/comApplication.h"

EventReferenceType::EventReferenceType()
    : SimpleType(schema::table::EventReferenceType, schema::column::EventReferenceType_name,
                 schema::column::Search_eventReferenceType)
{}

EventReferenceType* EventReferenceType::instance()
{
    // One an application, as every kind's descriptor: it points into the application's schema.
    static com::ApplicationLocal<com::Retained<EventReferenceType>> shared(
        [](com::Retained<EventReferenceType>& made) { made.adopt(new EventReferenceType()); });
    return shared.get().get();
}
