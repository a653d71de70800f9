#!/usr/bin/python3
"""An independent comparison of two AVETMISS file sets, read by natfiles.py: the records of each
file paired by their key fields (each with record takes the first base record in file order with
equal keys not taken yet), and per file the added, changed and deleted records and the changes of
each field.

  compare.py RELEASE SYSTEM BASE_FOLDER WITH_FOLDER

prints {"<file index>": [added, changed, deleted, [count of field 0, ...]], ...} for the files of
the system's form.

Kinds: x exact text, i text ignoring the case of A-Z, s state, n number, d date, r reference (the
parent's identifier, empty when none), - not compared. A field's value is the record's value of
that title, or of its twin title when the layout holds the value under the other number; a change
of a twinned value counts under both numbers.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import natfiles  # noqa: E402

# Per file: the kinds of its fields by number, and its key fields in comparing order.
FIELDS = {
    0: ("xixiiiisiiiiiii", [0]),
    1: ("rxiisixiiiii", [0, 1]),
    2: ("xinxxxxii", [0]),
    3: ("ixixini", [1]),
    4: ("xixixdixxxxiiixiisiiiixiiixxiii", [0]),
    5: ("riiiiiiiiiiiisiiiii", [0]),
    6: ("ri", [0, 1]),
    7: ("rix", [0, 1]),
    8: ("rrrrrddxxxnxxiixiixixnnxxiininxi-diixdiniiriiiiixxix", [2, 3, 4, 33]),
    9: ("rrrididiidddnxx", [0, 1, 2, 10, 14]),
    10: ("xiidxiiiisiiiisiiiixixxxxxiixxx", [0]),
    11: ("xxxinxxxddiiiriidinnnixxxdiix", [0, 1, 2, 13]),
}
TWINS = {8: {21: 22, 22: 21, 10: 29, 29: 10, 23: 24, 24: 23}, 9: {6: 9, 9: 6, 7: 8, 8: 7}}


def value(record, file, field):
    for title in (field, TWINS.get(file, {}).get(field)):
        if title is not None and str(title) in record:
            return record[str(title)]
    return None


def same(kind, a, b):
    if kind == "i":
        return (a or "").translate(FOLD) == (b or "").translate(FOLD)
    if kind in "xrs":
        return (a or "") == (b or "")
    return a == b


FOLD = str.maketrans("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz")


def compare_file(file, base, with_):
    kinds, keys = FIELDS[file]
    counts = [0] * len(kinds)
    taken = [False] * len(base)
    added = changed = 0
    for w in with_:
        for at, b in enumerate(base):
            if taken[at]:
                continue
            if all(same(kinds[k], value(b, file, k), value(w, file, k)) for k in keys):
                taken[at] = True
                differs = False
                for field, kind in enumerate(kinds):
                    if field in keys or kind == "-":
                        continue
                    if not same(kind, value(b, file, field), value(w, file, field)):
                        counts[field] += 1
                        differs = True
                changed += differs
                break
        else:
            added += 1
    return [added, changed, taken.count(False), counts]


def main(argv):
    if len(argv) != 5:
        sys.stderr.write(__doc__)
        return 2
    release, system = argv[1], int(argv[2])
    base = natfiles.read_folder(argv[3], release, system)
    with_ = natfiles.read_folder(argv[4], release, system)
    out = {}
    for file in natfiles.form_files(system):
        out[str(file)] = compare_file(file, base.get(str(file), []), with_.get(str(file), []))
    json.dump(out, sys.stdout, sort_keys=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
