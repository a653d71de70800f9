#!/usr/bin/python3
"""An independent reader of the HEPCAT submission files VDU, VEN, VLL and VCU.

Standard library only. The layouts are the published record tables typed out field by field as
(start column, width, name, rule); rules are "text" (anything printable), "blank" (blanks only),
a literal the field must hold, "date" (YYYYMMDD or blanks), "digits" (digits or blanks) and
"number" (digits only: the load and liability's student status, published as three digits).

  hepcat.py read FOLDER   prints, as JSON, the folder's names (sorted), each file's permission
                          bits, and each HEPCAT file's records as objects from field name to the
                          field's text (trailing blanks kept)
  hepcat.py flat FOLDER   the same, one line a fact: "names: A B", "mode A 0600" and
                          "A#1.field=text" (records numbered from 1)
  hepcat.py lines FILE    prints the file's lines as a JSON list, each checked to end in CR LF

Reading checks every file named as a HEPCAT file (provider code, kind, four-digit year, ".", the
half 1 or 2, "00001"): each line ends in CR LF, has its layout's length (409, 228, 170, 99), holds
no control character, and every field keeps its rule; no header or trailer. A fault ends the
program with status 1 naming the file, the line and the column.
"""

import json
import os
import re
import sys

VDU = [
    (1, 10, 'student', 'text'), (11, 11, 'tfn', 'digits'), (22, 8, 'dob', 'date'),
    (30, 1, 'gender', 'text'), (31, 10, 'course', 'text'), (41, 15, 'title', 'text'),
    (56, 30, 'surname', 'text'), (86, 15, 'givenName', 'text'), (101, 30, 'middleNames', 'text'),
    (131, 38, 'postalStreet1', 'text'), (169, 38, 'postalStreet2', 'text'),
    (207, 27, 'postalSuburb', 'text'), (234, 3, 'postalState', 'text'),
    (237, 4, 'postalPostcode', 'text'), (241, 20, 'postalCountry', 'text'),
    (261, 38, 'residentialStreet1', 'text'), (299, 38, 'residentialStreet2', 'text'),
    (337, 27, 'residentialSuburb', 'text'), (364, 3, 'residentialState', 'text'),
    (367, 4, 'residentialPostcode', 'text'), (371, 20, 'residentialCountry', 'text'),
    (391, 9, 'blank391', 'blank'), (400, 10, 'chessn', 'text'),
]

VEN = [
    (1, 10, 'student', 'text'), (11, 10, 'course', 'text'), (21, 8, 'dob', 'date'),
    (29, 1, 'gender', 'text'), (30, 1, 'indigenous', 'digits'), (31, 5, 'location', 'text'),
    (36, 5, 'location2', 'text'), (41, 2, 'constant41', '34'), (43, 1, 'attendance', 'digits'),
    (44, 4, 'countryOfBirth', 'digits'), (48, 4, 'australian', 'digits'),
    (52, 4, 'language', 'digits'), (56, 4, 'blank56', 'blank'), (60, 4, 'blank60', 'blank'),
    (64, 3, 'blank64', 'blank'), (67, 8, 'disability', 'text'), (75, 5, 'blank75', 'blank'),
    (80, 5, 'blank80', 'blank'), (85, 27, 'blank85', 'blank'), (112, 5, 'blank112', 'blank'),
    (117, 6, 'blank117', 'blank'), (123, 2, 'blank123', 'blank'), (125, 10, 'chessn', 'text'),
    (135, 5, 'period', 'digits'), (140, 4, 'blank140', 'blank'), (144, 4, 'blank144', 'blank'),
    (148, 4, 'blank148', 'blank'), (152, 3, 'blank152', 'blank'), (155, 2, 'blank155', 'blank'),
    (157, 4, 'blank157', 'blank'), (161, 50, 'blank161', 'blank'), (211, 4, 'blank211', 'blank'),
    (215, 2, 'studyReason', 'digits'), (217, 2, 'employmentStatus', 'digits'),
    (219, 10, 'usi', 'text'),
]

VLL = [
    (1, 10, 'student', 'text'), (11, 10, 'course', 'text'), (21, 6, 'commencement', 'digits'),
    (27, 3, 'constant27', 'AOU'), (30, 10, 'eftsl', 'digits'), (40, 10, 'unit', 'text'),
    (50, 8, 'census', 'date'), (58, 6, 'fieldOfEducation', 'text'), (64, 1, 'help', 'text'),
    (65, 1, 'constant65', 'A'), (66, 4, 'postcode', 'text'), (70, 1, 'citizenship', 'text'),
    (71, 1, 'blank71', 'blank'), (72, 1, 'loanFlag', 'number'), (73, 2, 'funding', 'number'),
    (75, 8, 'tuitionFee', 'digits'), (83, 8, 'upfrontPayment', 'digits'),
    (91, 8, 'loanFee', 'digits'), (99, 10, 'chessn', 'text'), (109, 3, 'blank109', 'blank'),
    (112, 8, 'loan', 'digits'), (120, 50, 'blank120', 'blank'), (170, 1, 'constant170', '0'),
]

VCU = [
    (1, 10, 'student', 'text'), (11, 10, 'course', 'text'), (21, 10, 'unit', 'text'),
    (31, 1, 'outcome', 'digits'), (32, 10, 'chessn', 'text'), (42, 8, 'census', 'date'),
    (50, 50, 'blank50', 'blank'),
]

LAYOUTS = {'VDU': (VDU, 409), 'VEN': (VEN, 228), 'VLL': (VLL, 170), 'VCU': (VCU, 99)}
NAME = re.compile(r'^([A-Za-z0-9]*)(VDU|VEN|VLL|VCU)([0-9]{4})\.([12])00001$')


def fail(path, line, column, what):
    sys.stderr.write('%s: line %d, column %d: %s\n' % (path, line, column, what))
    sys.exit(1)


def check_layouts():
    for kind, (fields, length) in LAYOUTS.items():
        at = 1
        for start, width, name, _ in fields:
            if start != at:
                fail(kind, 0, start, 'field %s does not follow the one before' % name)
            at = start + width
        if at - 1 != length:
            fail(kind, 0, at, 'the fields add up to %d, not %d' % (at - 1, length))


def lines_of(path):
    data = open(path, 'rb').read()
    if data and not data.endswith(b'\r\n'):
        fail(path, data.count(b'\n') + 1, 1, 'the last line does not end in CR LF')
    out = []
    for number, raw in enumerate(data.split(b'\r\n')[:-1] if data else [], 1):
        if b'\n' in raw or b'\r' in raw:
            fail(path, number, raw.find(b'\n') + 1, 'a line feed or carriage return inside a line')
        out.append(raw.decode('latin-1'))
    return out


def read_file(path, kind):
    fields, length = LAYOUTS[kind]
    records = []
    for number, line in enumerate(lines_of(path), 1):
        if len(line) != length:
            fail(path, number, min(len(line), length) + 1, 'length %d, not %d' % (len(line), length))
        for column, c in enumerate(line, 1):
            if ord(c) < 0x20 or ord(c) == 0x7F:
                fail(path, number, column, 'a control character')
        record = {}
        for start, width, name, rule in fields:
            text = line[start - 1:start - 1 + width]
            if rule == 'blank' and text.strip():
                fail(path, number, start, '%s is not blank: %r' % (name, text))
            elif rule == 'date' and text.strip() and not re.match(r'^(19|20)[0-9]{2}(0[1-9]|1[0-2])(0[1-9]|[12][0-9]|3[01])$', text):
                fail(path, number, start, '%s is no date: %r' % (name, text))
            elif rule == 'digits' and text.strip() and not re.match(r'^[0-9]+ *$', text):
                fail(path, number, start, '%s is not digits: %r' % (name, text))
            elif rule == 'number' and not re.match(r'^[0-9]+$', text):
                fail(path, number, start, '%s is not all digits: %r' % (name, text))
            elif rule not in ('text', 'blank', 'date', 'digits', 'number') and text != rule:
                fail(path, number, start, '%s is %r, not %r' % (name, text, rule))
            record[name] = text
        records.append(record)
    return records


def read_folder(folder):
    names = sorted(os.listdir(folder))
    out = {'names': names, 'modes': {}, 'records': {}}
    for name in names:
        path = os.path.join(folder, name)
        out['modes'][name] = '%04o' % (os.stat(path).st_mode & 0o777)
        match = NAME.match(name)
        if match and os.path.isfile(path):
            out['records'][name] = read_file(path, match.group(2))
    return out


def main():
    check_layouts()
    if len(sys.argv) == 3 and sys.argv[1] == 'read':
        print(json.dumps(read_folder(sys.argv[2]), sort_keys=True))
    elif len(sys.argv) == 3 and sys.argv[1] == 'flat':
        read = read_folder(sys.argv[2])
        print('names: ' + ' '.join(read['names']))
        for name, mode in sorted(read['modes'].items()):
            print('mode %s %s' % (name, mode))
        for name, records in sorted(read['records'].items()):
            for number, record in enumerate(records, 1):
                for field, text in record.items():
                    print('%s#%d.%s=%s' % (name, number, field, text))
    elif len(sys.argv) == 3 and sys.argv[1] == 'lines':
        print(json.dumps(lines_of(sys.argv[2])))
    else:
        sys.stderr.write(__doc__)
        sys.exit(2)


main()
