// The pages the program's modules build, registered with PageFactories under their class names
// before the first window opens. A module whose pages land adds its registration here; a target
// nobody registers opens the placeholder page (tests/ProgramPagesTest.cpp holds every name the
// sources ask for against this registration, with the few placeholders kept by decision).
#pragma once

void registerProgramPages();
// What the program's main does: registerProgramPages handed to the start-up, which runs it once
// the schema is defined, since the event kinds' tables are keyed by the schema's choice items.
void registerProgramPagesWhenDefined();
