// The AVETMISS export's pages as the rest of the program reaches them: by name through
// PageFactories, so that the home page, the history pages and the other modules' links open them
// without depending on this module.
#pragma once

// Registers the module's pages with PageFactories. GUI thread, once at start-up.
void registerAvetmissExportPages();
