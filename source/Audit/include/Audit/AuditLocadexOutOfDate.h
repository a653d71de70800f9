// The postcode data audit: the listing in use is more than a year old (or empty). It counts
// nothing in the database; its line opens the postcode upkeep page.
#pragma once

#include <cstdint>

#include "Audit/Audit.h"

class AuditLocadexOutOfDate : public Audit {
public:
    explicit AuditLocadexOutOfDate(qv::Page* page);

    void run(AuditWriter& writer) override;
    void open(qv::Page* page, qv::Link* link) override;

    // Whether a listing dated so (a clock count, 0 for none) is more than 365 whole days older
    // than now.
    static bool isOutOfDate(std::int64_t updated, std::int64_t now);
};
