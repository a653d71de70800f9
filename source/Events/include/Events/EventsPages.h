// The pages of the events module under their class names in PageFactories.
#pragma once

void registerEventsPages();
