// The pages of the roles module under their class names in PageFactories.
#pragma once

void registerRolesPages();
