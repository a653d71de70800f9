#include "application/ProgramPages.h"

#include "Home/HomePage.h"

void registerProgramPages() { registerHomePages(); }
