// Fixed-point quantities in integer columns: money in cents, percentages in hundredths of a
// percent and EFTSL loads in billionths (1,000,000,000 is one full load). As integers their sums
// in SQL are exact and they bind as plain integers. None has a formula face.
#pragma once

#include "records/StoredValue.h"
#include "records/Where.h"
#include "schema/EFTSL.h"

namespace framework {
class ModelOfTableEFTSL;
class ModelOfTableMoney;
class ModelOfTablePercent;
}  // namespace framework

namespace fabrication {

// Shown as "$1,234.56"; a null amount as "$0.00".
class MoneyValue : public StoredValue<MoneyValue, odbc::Integer, framework::ModelOfTableMoney> {
public:
    using StoredValue::StoredValue;

    odbc::Integer& storage() { return _cents; }
    const odbc::Integer& storage() const { return _cents; }
    com::String displayText() const override;
    void assign(const Value& value) override;

    // Conditions in the Where of the query that holds the value (nothing without one), the
    // cents bound as a parameter.
    void whereEquals(std::int32_t cents);
    void whereNotEquals(std::int32_t cents);
    void whereCompare(Comparison comparison, std::int32_t cents);

private:
    odbc::Integer _cents;
};

// Shown as "12.50%"; null as "0.00%".
class PercentValue : public StoredValue<PercentValue, odbc::Integer, framework::ModelOfTablePercent> {
public:
    using StoredValue::StoredValue;

    odbc::Integer& storage() { return _hundredths; }
    const odbc::Integer& storage() const { return _hundredths; }
    com::String displayText() const override;
    void assign(const Value& value) override;

private:
    odbc::Integer _hundredths;
};

// Shown with nine decimals, "0.125000000"; nothing for null.
class EFTSLValue : public StoredValue<EFTSLValue, odbc::Integer, framework::ModelOfTableEFTSL> {
public:
    using StoredValue::StoredValue;

    odbc::Integer& storage() { return _load; }
    const odbc::Integer& storage() const { return _load; }
    // The load (0 when null); whether it lies between 0 and one full load.
    bool get(framework::EFTSL& load) const;
    com::String displayText() const override;
    void assign(const Value& value) override;

    // Conditions in the Where of the query that holds the value (nothing without one), the load
    // bound as a parameter.
    void whereEquals(framework::EFTSL load);
    void whereNotEquals(framework::EFTSL load);
    void whereCompare(Comparison comparison, framework::EFTSL load);

private:
    odbc::Integer _load;
};

}  // namespace fabrication
