// The register's pages, registered by name before the first window: "VSRSettingsPage" (the
// settings row's identity as the number, 0 for a new row) and "VSRPage", the register home page.
#pragma once

void registerVSRPages();
