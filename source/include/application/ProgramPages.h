// The pages the program's modules build, registered with PageFactories under their class names
// before the first window opens. A module whose pages land adds its registration here; a target
// nobody registers opens the placeholder page (tests/ProgramPagesTest.cpp lists those still in
// use, so a landed page cannot leave one behind).
#pragma once

void registerProgramPages();
