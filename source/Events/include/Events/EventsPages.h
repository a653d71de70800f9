// The pages of the events module under their class names in PageFactories.
#pragma once

void registerEventsPages();
// The document, letter, comment, contact, evidence verified and refresher letter kinds in the
// event editor's and view's tables (registerEventsPages does it too).
void registerDocumentAndNoteEvents();
