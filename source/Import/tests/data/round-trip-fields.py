#!/usr/bin/python3
"""What differs between two NAT sets of one release and system, field by field.

  round-trip-fields.py RELEASE SYSTEM BEFORE AFTER

Both sets are read with the layout script (natfiles.py beside the AVETMISS tests), which refuses
a set it does not accept (status 1, its fault on standard error). For each file of the form
whose records differ, a line "== <file name>" and then:
  same records in another order             when only their order differs;
  <field>: <record> | <before> > <after>    each field of a record that differs, a record named
                                            by the fields that tell it from the others of its
                                            file ("-" an empty value);
  only before: <record> / only after: <record>   a record without its like in the other set.
Lines of a file are sorted by field, then record, so that one field's changes stand together.
Standard library only.
"""

import importlib.util
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "natfiles", os.path.join(HERE, "..", "..", "..", "Avetmiss", "tests", "data", "natfiles.py"))
natfiles = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(natfiles)

# The titles that name a record of each file: a client by its identifier, an activity by its
# client, subject, program and start.
NAMED_BY = {
    0: ["RTO #"],
    1: ["Identifier"],
    2: ["Code"],
    3: ["Code"],
    4: ["Identifier"],
    5: ["Student"],
    6: ["Student", "Disability"],
    7: ["Student", "Prior Education"],
    8: ["Student", "Module", "Course", "Start Date"],
    9: ["Student", "Course", "Commencement Date"],
}


def shown(value):
    return "-" if value is None or value == "" else str(value)


def name_of(record, file):
    titles = natfiles.TITLES[file]
    return " ".join(shown(record.get(str(titles.index(title)))) for title in NAMED_BY.get(file, []))


def compare(file, before, after):
    if before == after:
        return []
    canonical = lambda record: json.dumps(record, sort_keys=True)
    if sorted(map(canonical, before)) == sorted(map(canonical, after)):
        return ["same records in another order"]
    left = {}
    for record in before:
        left.setdefault(canonical(record), []).append(record)
    came = []
    for record in after:
        same = left.get(canonical(record))
        if same:
            same.pop()
        else:
            came.append(record)
    gone = [record for records in left.values() for record in records]
    lines = []
    by_name = {}
    for record in gone:
        by_name.setdefault(name_of(record, file), []).append(record)
    for record in came:
        name = name_of(record, file)
        if by_name.get(name):
            was = by_name[name].pop(0)
            for key in sorted(set(was) | set(record), key=int):
                if was.get(key) != record.get(key):
                    title = natfiles.TITLES[file][int(key)]
                    lines.append("%s: %s | %s > %s" % (title, name, shown(was.get(key)), shown(record.get(key))))
        else:
            lines.append("only after: %s" % name)
    for name, records in by_name.items():
        lines += ["only before: %s" % name for _ in records]
    return sorted(lines)


def main(argv):
    if len(argv) != 5:
        sys.stderr.write(__doc__)
        return 2
    release, system = argv[1], int(argv[2])
    try:
        sets = [natfiles.read_set(place, release, system) for place in argv[3:5]]
    except (natfiles.Fault, UnicodeError, ValueError, OSError) as fault:
        sys.stderr.write("round-trip-fields: %s\n" % fault)
        return 1
    out = []
    for file in natfiles.form_files(system):
        lines = compare(file, sets[0].get(str(file), []), sets[1].get(str(file), []))
        if lines:
            out.append("== %s" % natfiles.FILES[file][0])
            out += lines
    sys.stdout.write("".join(line + "\n" for line in out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
