// The pages of the lookups module under their names in PageFactories: the agents' pages and the
// five pages of each simple lookup kind of this module.
#pragma once

void registerLookupsPages();
