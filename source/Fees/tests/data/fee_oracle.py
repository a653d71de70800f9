# An independent calculator of the fee arithmetic, in dollars with python's decimal: reads case
# lines ("name | operation key=value... | expected") or bare operation lines on standard input and
# prints the results of each, one line each, in the form the case file writes them.
import sys
from decimal import Decimal, ROUND_DOWN, ROUND_HALF_UP, getcontext

getcontext().prec = 60
CENT = Decimal("0.01")
LOW, HIGH = Decimal(-2147483648) * CENT, Decimal(2147483647) * CENT


def value(text):
    if text == "-":
        return None
    return Decimal(text)


def values(text):
    return [value(t) for t in text.split(",")] if text else []


def fits(amount):
    return amount is not None and LOW <= amount <= HIGH


def show(amount):
    if amount is None:
        return "-"
    shown = amount.quantize(CENT)
    return str(abs(shown) if shown == 0 else shown)


def shows(amounts):
    return ",".join(show(a) for a in amounts)


def total_of(valid, amount, rounding):
    if not valid or rounding is None or not fits(amount) or not fits(amount + rounding):
        return None
    return amount + rounding


def walk(unit, weights):
    valid = unit is not None
    amounts, running = [], Decimal(0)
    for w in weights:
        amount = unit * w if valid and w is not None else None
        valid = fits(amount)
        amounts.append(amount if valid else None)
        if valid:
            running += amount
    return valid, amounts, running


def rate_per_hour(hours, rate, rounding):
    valid, amounts, total = walk(rate if rate is not None and rate >= 0 else None, hours)
    return amounts, total_of(valid, total, rounding)


def rate_per_module(rows, rate, rounding):
    valid = fits(rate) and rate >= 0
    amounts = [rate if valid else None] * rows
    return amounts, total_of(valid, rate * rows if valid else Decimal(0), rounding)


def spread(total, unit, weights):
    valid, amounts, running = walk(unit if total is not None and total >= 0 else None, weights)
    if not valid:
        return amounts, None, None
    sharing = [i for i, w in enumerate(weights) if w > 0]
    if not sharing:
        return amounts, unit, total - running
    last = sharing[-1]
    amounts[last] += total - running
    if not fits(amounts[last]):
        amounts[last] = None
        return amounts, None, None
    return amounts, unit, Decimal(0)


def divide(amount, by):
    return (amount / by).quantize(CENT, rounding=ROUND_DOWN)


def total_per_hour(total, hours):
    fee_hours = None if any(h is None for h in hours) else sum(hours, Decimal(0))
    unit = None
    if total is not None and total >= 0 and fee_hours is not None and fee_hours >= 0:
        unit = Decimal(0) if fee_hours == 0 else divide(total, fee_hours)
    return spread(total, unit, hours)


def total_per_module(total, rows):
    unit = None
    if total is not None and total >= 0:
        unit = Decimal(0) if rows == 0 else divide(total, rows)
    return spread(total, unit, [Decimal(1)] * rows)


def share(amount, t, r):
    result = (amount * t / (t + r)).quantize(CENT, rounding=ROUND_HALF_UP)
    return result if fits(result) else None


def split(amount, t, r):
    if t + r == 0:
        return amount, Decimal(0)
    part = share(amount, t, r)
    return (None, None) if part is None else (part, amount - part)


def contribution(method, hours, rate, total):
    """The student contribution fee: the rows' fees and the rate or total a method gives."""
    hours = [h if h is not None else Decimal(0) for h in hours]
    if method == "ratePerHour" or method == "ratePerModule":
        # A row beyond the money column clears itself and every later row, as a fee line does.
        weights = hours if method == "ratePerHour" else [Decimal(1)] * len(hours)
        valid, fees, running = walk(rate if rate is not None and rate >= 0 else None, weights)
        return f"fees={shows(fees)} total={show(running if valid and fits(running) else None)}"
    weights = hours if method == "totalPerHour" else [Decimal(1)] * len(hours)
    if total is None or total < 0 or not fits(total):
        return f"fees={shows([None] * len(hours))} rate=-"
    quantity = sum(weights, Decimal(0))
    unit = divide(total, quantity) if quantity > 0 else Decimal(0)
    fees = [unit * w for w in weights]
    left = total - sum(fees, Decimal(0))
    sharing = [i for i, w in enumerate(weights) if w > 0]
    if not sharing:
        return f"fees={shows(fees if left == 0 else [None] * len(hours))} rate={show(unit)}"
    fees[sharing[-1]] += left
    return f"fees={shows(fees)} rate={show(unit)}"


def run(operation):
    words = operation.split()
    name, args = words[0], dict(w.split("=", 1) for w in words[1:])
    if name == "ratePerHour":
        amounts, total = rate_per_hour(values(args["hours"]), value(args["rate"]), value(args["rounding"]))
        return f"amounts={shows(amounts)} total={show(total)}"
    if name == "ratePerModule":
        amounts, total = rate_per_module(int(args["rows"]), value(args["rate"]), value(args["rounding"]))
        return f"amounts={shows(amounts)} total={show(total)}"
    if name in ("totalPerHour", "totalPerModule"):
        if name == "totalPerHour":
            amounts, rate, rounding = total_per_hour(value(args["total"]), values(args["hours"]))
        else:
            amounts, rate, rounding = total_per_module(value(args["total"]), int(args["rows"]))
        return f"amounts={shows(amounts)} rate={show(rate)} rounding={show(rounding)}"
    if name == "manual":
        amounts, rounding = values(args["amounts"]), value(args["rounding"])
        valid = all(a is not None and a >= 0 for a in amounts)
        total = total_of(valid, sum((a for a in amounts if valid), Decimal(0)), rounding)
        return f"rate=0.00 total={show(total)}"
    if name == "keepTotal":
        total, hours = value(args["total"]), values(args["hours"])
        quantity = sum(hours, Decimal(0)) if args["method"] == "ratePerHour" else Decimal(len(hours))
        if total is None or quantity <= 0:
            return "rate=- rounding=-"
        rate = divide(total, quantity)
        rounding = total - rate * quantity
        if args["method"] == "ratePerHour":
            amounts, kept = rate_per_hour(hours, rate, rounding)
        else:
            amounts, kept = rate_per_module(len(hours), rate, rounding)
        return f"rate={show(rate)} rounding={show(rounding)} amounts={shows(amounts)} total={show(kept)}"
    if name == "svtsRounding":
        rounding, t, r = value(args["rounding"]), value(args["t"]), value(args["r"])
        if not fits(rounding) or rounding < 0 or t is None or r is None:
            return "tuition=- rpl=-"
        tuition, rpl = split(rounding, t, r)
        return f"tuition={show(tuition)} rpl={show(rpl)}"
    if name == "svtsTotal":
        total, rate, t, r = value(args["total"]), value(args["rate"]), value(args["t"]), value(args["r"])
        if not fits(total) or total < 0 or rate is None or t is None or r is None or t + r < 0:
            return "tuition=- rpl=-"
        tuition, rpl = split(total, t, r)
        return f"tuition={show(tuition)} rpl={show(rpl)}"
    if name == "otherFees":
        amounts, types = values(args["amounts"]), args["types"].split(",") if args["types"] else []
        valid = all(a is not None for a in amounts)
        whole = sum((a for a in amounts if a is not None), Decimal(0))
        total = whole if valid and fits(whole) else None
        spent = whole if total is not None else Decimal(0)
        shares = sum(1 for t in types if t != "c")
        unit = divide(spent, shares) if shares > 0 else Decimal(0)
        rows = [None if t == "c" else unit for t in types]
        return f"total={show(total)} unit={show(unit)} rounding={show(spent - unit * shares)} rows={shows(rows)}"
    if name == "grandTotal":
        parts = {k: value(v) for k, v in args.items()}
        if any(parts[k] is None for k in ("tuition", "resource", "other", "ct", "rpl")):
            return "total=-"
        total = parts["tuition"] + parts["resource"] + parts["other"]
        if parts["ctModules"] is not None and parts["ctModules"] != 0:
            total += parts["ct"]
        if parts["rplModules"] is not None and parts["rplModules"] != 0:
            total += parts["rpl"]
        return f"total={show(total if fits(total) else None)}"
    if name == "contribution":
        return contribution(args["method"], values(args["hours"]), value(args["rate"]), value(args["total"]))
    raise SystemExit(f"unknown operation {name}")


for line in sys.stdin:
    line = line.strip()
    if not line or line.startswith("#"):
        continue
    fields = [f.strip() for f in line.split("|")]
    print(run(fields[1] if len(fields) == 3 else fields[0]))
