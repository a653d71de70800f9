// The record, list and changed-field pages of a collection's record kinds, as the browse and
// compare tables reach them: by the names of avetmisspages::Files through PageFactories (the
// record or the collection as the object, the mark or the field as the number).
#pragma once

// Registers the module's pages with PageFactories. GUI thread, once at start-up.
void registerAvetmissBrowsePages();
