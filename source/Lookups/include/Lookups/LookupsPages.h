// The pages of the lookups module under their names in PageFactories: the agents' pages, the five
// pages of each simple lookup kind of this module and the policy page.
#pragma once

void registerLookupsPages();
