#!/usr/bin/python3
"""An independent reader and writer of the AVETMISS NAT files of organisations, locations,
programs, subjects, clients, postal details, disabilities, prior educational achievements,
training activities and programs completed, and of the two tab-separated RAPT files of students
and enrolments (system 12).

Standard library only. The layouts are the position tables of the file layouts, one function of
release ("6.1", "7.0", "8.0") and system (1 to 14) per file, giving (title index, width, kind)
in line order; kinds are text, number, date, birth (date of birth), state and key (a parent's
identifier). Records in JSON are objects from title index (as text) to value:
  text, key: the text without trailing blanks; number: an integer or null;
  date, birth: "ddmmyyyy" or null; state: "01".."09", "99" or "".
A collection in JSON is {"<file index>": [record, ...], ...}; files 0 to 9 are the NAT form,
10 and 11 the RAPT form, and each command takes the files of the form of its system.

  natfiles.py read RELEASE SYSTEM FOLDER        prints the records of the files found
  natfiles.py set RELEASE SYSTEM FOLDER|ZIP     checks a whole set and prints its records
  natfiles.py write RELEASE SYSTEM JSON FOLDER  writes the files of a collection
  natfiles.py project RELEASE SYSTEM JSON       the collection as the files can hold it
  natfiles.py lengths                           the line length of every file, release, system

Reading checks every line: it ends with CR LF, has the layout's length, holds only printable
ASCII (0x20-0x7E, the character set of text fields; RAPT lines also their tabs), and its
numbers, dates and states are in their forms; a fault ends the program
with status 1 and names the file, line and column. RAPT lines have the layout's number of
tab-separated fields (the first supplementary delivery mode is one character glued to the next
field), no field longer than its longest text, dates "dd/mm/yyyy" and states "NSW" ... "ACT".
A whole set has every file of its form under a name of the set and, in a zip (one entry a file,
at its root, nothing else, in writing order), the same lines; and no two records of a NAT file
hold the same key, the fields on which the published layouts make each record unique (unique_key:
the training activities' delivery location, client, subject, program and activity start date; a
Victorian Release 7.0 program still under way also by its commencement date);
and every year program completed (before Release 8.0) four digits, of the published numeric type,
or "@@@@" in Victoria's layouts, which report every program enrolment, one not completed among
them.
"""

import calendar
import json
import os
import sys
import zipfile

TITLES = [
    # file 0
    ['RTO #', 'Name', 'Type', 'Address 1', 'Address 2', 'Suburb', 'Postcode', 'State', 'Contact',
     'Phone', 'Facsimile', 'Email', 'Vendor Software', 'Vendor Email', 'Public Private'],
    # file 1
    ['RTO #', 'Identifier', 'Name', 'Postcode', 'State', 'Suburb', 'Country',
     'Statistical Local Area', 'Building', 'Flat', 'Street Number', 'Street Name'],
    # file 2
    ['Code', 'Name', 'Nominal Hours', 'Recognition', 'Level Of Education', 'Field Of Education',
     'Anzsco', 'Is Vet', 'WA Code'],
    # file 3
    ['Flag', 'Code', 'Name', 'Field Of Education', 'Is Vet', 'Nominal Hours', 'Code'],
    # file 4
    ['Identifier', 'Name', 'Highest School Level Completed', 'Year Highest School Level Completed',
     'Gender', 'Date of Birth', 'Postcode', 'Indigenous Status', 'Language', 'Employment Status',
     'Country', 'Disability', 'Prior Education', 'At School', 'Proficiency In Spoken English',
     'Suburb', 'Unique Student Identifier', 'State', 'Building', 'Flat', 'Street Number',
     'Street Name', 'Survey Contact Status', 'Statistical Local Area 1',
     'Statistical Local Area 2', 'Victorian Student Number', 'Industry Of Employment',
     'Occupation', 'Learner Unique Identifier', 'English Main Language Flag',
     'Education Identifier'],
    # file 5
    ['Student', 'Title', 'Given Name', 'Surname', 'Address 1', 'Address 2', 'Building', 'Flat',
     'Street Number', 'Street Name', 'Delivery Box', 'Suburb', 'Postcode', 'State', 'Phone Home',
     'Phone Work', 'Mobile', 'Email', 'Email Alternative'],
    # file 6
    ['Student', 'Disability'],
    # file 7
    ['Student', 'Prior Education', 'Recognition'],
    # file 8
    ['RTO #', 'Location', 'Student', 'Module', 'Course', 'Start Date', 'End Date', 'Delivery Mode',
     'Delivery Mode', 'Outcome National', 'Scheduled Hours', 'Funding National',
     'Commencing Course', 'Apprentice Contract', 'Apprentice Student', 'Study Reason',
     'Vet In Schools', 'Specific Funding', 'School Type', 'Outcome', 'Funding', 'Tuition Fee',
     'Tuition Fee', 'Concession Type', 'Concession Type', 'Purchasing Contract',
     'Purchasing Schedule', 'Attended Hours', 'Associated Course', 'Scheduled Hours',
     'Predominant Delivery Mode', 'Special Program', 'Hours', 'Commencement Date',
     'Eligibility Exemption', 'Vet Fee Help', 'Industry Code', 'Enrolment Date',
     'Enrolment Identifier', 'Other Fees', 'Delivery ABN', 'Funding Eligibility Key',
     'Qualification', 'Full Time Attendance', 'Booking ID', 'Course/Site ID',
     'Training Plan Developed', 'Enrolled School', 'Training Type', 'Delivery Mode WA',
     'Roll Identifier', 'Enrolment Category'],
    # file 9
    ['RTO #', 'Course', 'Student', 'Year', 'Completion Date', 'Is Issued', 'Parchment Issued',
     'Parchment Number', 'Parchment Number', 'Parchment Issued', 'Commencement Date',
     'Proposed Completion Date', 'Unique Supervised Hours', 'Enrolment Status', 'Identifier'],
    # file 10
    ['Identifier', 'Surname', 'Given Names', 'Date of Birth', 'Gender', 'Email',
     'Residential Line 1', 'Residential Line 2', 'Residential Suburb', 'Residential State',
     'Residential Postcode', 'Postal Line 1', 'Postal Line 2', 'Postal Suburb', 'Postal State',
     'Postal Postcode', 'Home Phone', 'Work Phone', 'Mobile', 'Country', 'Language Is English',
     'Language', 'Proficiency In Spoken English', 'Indigenous Status', 'Disability',
     'Highest School Level Completed', 'Year Highest School Level Completed', 'At School',
     'Prior Education', 'Employment Status', 'Study Reason'],
    # file 11
    ['Contracted Program Of Study', 'Intake', 'Unit Code', 'Unit Name', 'Unit Hours',
     'Delivery Strategy', 'Concession Type', 'Outcome', 'Start Date', 'End Date',
     'Location Suburb', 'Location Postcode', 'TRS Number', 'Student', 'Surname', 'Given Names',
     'Date Of Birth', 'Qualification Issued', 'Course Fee', 'Resource Fee',
     'Income Contingent Loan Liability', 'Unique Student Number', 'Delivery Mode Predominant',
     'Delivery Mode Supplementary 1', 'Delivery Mode Supplementary 2', 'Completion Date',
     'Employer Invoiced', 'Funding Removed', 'Survey Contact Status'],
]

RELEASES = ("6.1", "7.0", "8.0")
SYSTEMS = range(1, 15)
NSW, VIC, QLD, SA, WA, NSW_APL, NSW_EREPORTING = 1, 2, 3, 4, 5, 10, 14

FILES = {
    0: ("NAT00010.txt", "NAT00010A.txt"),
    1: ("NAT00020.txt",),
    2: ("NAT00030.txt", "NAT00030A.txt"),
    3: ("NAT00060.txt",),
    4: ("NAT00080.txt",),
    5: ("NAT00085.txt",),
    6: ("NAT00090.txt",),
    7: ("NAT00100.txt",),
    8: ("NAT00120.txt",),
    9: ("NAT00130.txt",),
    10: ("RAPT Student.txt", "Student.txt"),
    11: ("RAPT Enrolment.txt", "Enrol.txt"),
}
RAPT = 12
WRITING_ORDER = {False: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9], True: [10, 11]}
RAPT_STATES = {"NSW": "01", "VIC": "02", "QLD": "03", "SA": "04", "WA": "05", "TAS": "06", "NT": "07", "ACT": "08"}


def t(file, title):
    return TITLES[file].index(title)


def organisation(release, system):
    f = 0
    out = [(t(f, "RTO #"), 10, "text"), (t(f, "Name"), 100, "text"), (t(f, "Type"), 2, "text"),
           (t(f, "Address 1"), 50, "text"), (t(f, "Address 2"), 50, "text"), (t(f, "Suburb"), 50, "text"),
           (t(f, "Postcode"), 4, "text"), (t(f, "State"), 2, "state"), (t(f, "Contact"), 60, "text"),
           (t(f, "Phone"), 20, "text"), (t(f, "Facsimile"), 20, "text"), (t(f, "Email"), 80, "text")]
    if system == VIC:
        out.append((t(f, "Vendor Software"), 20, "text"))
        if release in ("7.0", "8.0"):
            out.append((t(f, "Vendor Email"), 80, "text"))
    if system == WA:
        out.append((t(f, "Public Private"), 1, "text"))
    return out


def location(release, system):
    f = 1
    out = [(t(f, "RTO #"), 10, "key"), (t(f, "Identifier"), 10, "text"), (t(f, "Name"), 100, "text"),
           (t(f, "Postcode"), 4, "text"), (t(f, "State"), 2, "state"), (t(f, "Suburb"), 50, "text"),
           (t(f, "Country"), 4, "text")]
    if release == "6.1":
        out.append((t(f, "Statistical Local Area"), 4, "text"))
    elif system == VIC:
        out += [(t(f, "Building"), 50, "text"), (t(f, "Flat"), 30, "text"), (t(f, "Street Number"), 15, "text"),
                (t(f, "Street Name"), 70, "text")]
    return out


def course(release, system):
    f = 2
    out = [(t(f, "Code"), 10, "text"), (t(f, "Name"), 100, "text"), (t(f, "Nominal Hours"), 4, "number"),
           (t(f, "Recognition"), 2, "text"), (t(f, "Level Of Education"), 3, "text"),
           (t(f, "Field Of Education"), 4, "text"), (t(f, "Anzsco"), 6, "text"), (t(f, "Is Vet"), 1, "text")]
    if system == WA:
        out.append((t(f, "WA Code"), 10, "text"))
    return out


def subject(release, system):
    # The titles of file 3 name "Code" twice: the subject's own (1) and Western Australia's (6).
    out = [(0, 1, "text")] if release != "8.0" else []
    out += [(1, 12, "text"), (2, 100, "text"), (3, 6, "text"), (4, 1, "text"), (5, 4, "number")]
    if system == WA:
        out.append((6, 12, "text"))
    return out


def client(release, system):
    f = 4
    out = [(t(f, "Identifier"), 10, "text"), (t(f, "Name"), 60, "text"),
           (t(f, "Highest School Level Completed"), 2, "text")]
    if release != "8.0":
        out.append((t(f, "Year Highest School Level Completed"), 4, "text"))
    out += [(t(f, "Gender"), 1, "text"), (t(f, "Date of Birth"), 8, "birth"), (t(f, "Postcode"), 4, "text"),
            (t(f, "Indigenous Status"), 1, "text"), (t(f, "Language"), 4, "text"),
            (t(f, "Employment Status"), 2, "text"), (t(f, "Country"), 4, "text"), (t(f, "Disability"), 1, "text"),
            (t(f, "Prior Education"), 1, "text"), (t(f, "At School"), 1, "text")]
    if release != "8.0":
        out.append((t(f, "Proficiency In Spoken English"), 1, "text"))
    out.append((t(f, "Suburb"), 50, "text"))
    if release in ("7.0", "8.0"):
        out += [(t(f, "Unique Student Identifier"), 10, "text"), (t(f, "State"), 2, "state"),
                (t(f, "Building"), 50, "text"), (t(f, "Flat"), 30, "text"), (t(f, "Street Number"), 15, "text"),
                (t(f, "Street Name"), 70, "text")]
    if release == "8.0":
        out.append((t(f, "Survey Contact Status"), 1, "text"))
    if release in ("7.0", "8.0") and system not in (QLD, NSW_APL, NSW_EREPORTING):
        out += [(t(f, "Statistical Local Area 1"), 11, "text"), (t(f, "Statistical Local Area 2"), 9, "text")]
    if system == VIC:
        out.append((t(f, "Victorian Student Number"), 9, "text"))
        if release in ("7.0", "8.0"):
            out += [(t(f, "Industry Of Employment"), 1, "text"), (t(f, "Occupation"), 1, "text")]
    if system == QLD:
        out.append((t(f, "Learner Unique Identifier"), 10, "text"))
    if system == WA:
        out += [(t(f, "English Main Language Flag"), 1, "text"), (t(f, "Education Identifier"), 15, "text")]
    return out


def postal(release, system):
    f = 5
    out = [(t(f, "Student"), 10, "key"), (t(f, "Title"), 4, "text"), (t(f, "Given Name"), 40, "text"),
           (t(f, "Surname"), 40, "text")]
    if release == "6.1":
        out += [(t(f, "Address 1"), 50, "text"), (t(f, "Address 2"), 50, "text")]
    else:
        out += [(t(f, "Building"), 50, "text"), (t(f, "Flat"), 30, "text"), (t(f, "Street Number"), 15, "text"),
                (t(f, "Street Name"), 70, "text"), (t(f, "Delivery Box"), 22, "text")]
    out += [(t(f, "Suburb"), 50, "text"), (t(f, "Postcode"), 4, "text"), (t(f, "State"), 2, "state"),
            (t(f, "Phone Home"), 20, "text"), (t(f, "Phone Work"), 20, "text"), (t(f, "Mobile"), 20, "text"),
            (t(f, "Email"), 80, "text")]
    if release == "8.0":
        out.append((t(f, "Email Alternative"), 80, "text"))
    return out


def disability(release, system):
    return [(0, 10, "key"), (1, 2, "text")]


def prior_education(release, system):
    out = [(0, 10, "key"), (1, 3, "text")]
    if release in ("7.0", "8.0") and system == VIC:
        out.append((2, 1, "text"))
    return out


def activity(release, system):
    """NAT00120: the columns of each release; New South Wales leaves out the state block."""
    f = 8
    out = []
    if release == "8.0":
        out.append((t(f, "RTO #"), 10, "key"))
    out += [(t(f, "Location"), 10, "key"), (t(f, "Student"), 10, "key"), (t(f, "Module"), 12, "key"),
            (t(f, "Course"), 10, "key"), (t(f, "Start Date"), 8, "date"), (t(f, "End Date"), 8, "date")]
    if release == "8.0":
        out += [(8, 3, "text"), (t(f, "Outcome National"), 2, "text")]
    else:
        out += [(7, 2, "text"), (t(f, "Outcome National"), 2, "text"), (10, 4, "number")]
    out += [(t(f, "Funding National"), 2, "text"), (t(f, "Commencing Course"), 1, "text"),
            (t(f, "Apprentice Contract"), 10, "text"), (t(f, "Apprentice Student"), 10, "text"),
            (t(f, "Study Reason"), 2, "text"), (t(f, "Vet In Schools"), 1, "text")]
    if release != "6.1":
        out.append((t(f, "Specific Funding"), 10, "text"))
    if release == "8.0":
        out.append((t(f, "School Type"), 2, "text"))
    if system != NSW:
        out += [(t(f, "Outcome"), 3, "text"), (t(f, "Funding"), 3, "text")]
        out += [(22, 5, "number"), (24, 2, "text")] if release == "8.0" else [(21, 4, "number"), (23, 1, "text")]
        out += [(t(f, "Purchasing Contract"), 12, "text"), (t(f, "Purchasing Schedule"), 3, "text"),
                (t(f, "Attended Hours"), 4, "number")]
    if release != "6.1":
        out.append((t(f, "Associated Course"), 10, "text"))
    if release == "8.0":
        out += [(29, 4, "number"), (t(f, "Predominant Delivery Mode"), 1, "text")]
    if system == VIC:
        out += [(t(f, "Commencement Date"), 8, "date"), (t(f, "Eligibility Exemption"), 1, "text"),
                (t(f, "Vet Fee Help"), 1, "text"), (t(f, "Industry Code"), 2, "text")]
        if release != "6.1":
            out += [(t(f, "Enrolment Date"), 8, "date"), (t(f, "Enrolment Identifier"), 50, "text"),
                    (t(f, "Other Fees"), 5, "number"), (t(f, "Delivery ABN"), 11, "text"),
                    (t(f, "Funding Eligibility Key"), 10, "text")]
        if release == "8.0":
            out.append((t(f, "Qualification"), 50, "key"))
    elif system == QLD:
        out.append((t(f, "Full Time Attendance"), 1, "text"))
    elif system == WA:
        out += [(t(f, "Enrolled School"), 10, "text"), (t(f, "Training Type"), 1, "text"),
                (t(f, "Delivery Mode WA"), 2, "text"), (t(f, "Roll Identifier"), 10, "text"),
                (t(f, "Enrolment Category"), 1, "text")]
    elif system == NSW_APL:
        out += [(t(f, "Booking ID"), 10, "text"), (t(f, "Course/Site ID"), 10, "text"),
                (t(f, "Training Plan Developed"), 1, "text")]
    elif release == "6.1" and system != NSW:
        out.append((t(f, "Special Program"), 10, "text"))
    return out


def program_completed(release, system):
    """NAT00130: South Australia's parchment number comes before its date before 8.0."""
    f = 9
    out = [(t(f, "RTO #"), 10, "key"), (t(f, "Course"), 10, "key"), (t(f, "Student"), 10, "key")]
    if release == "8.0":
        out += [(t(f, "Completion Date"), 8, "date"), (t(f, "Is Issued"), 1, "text"), (6, 8, "date"),
                (7, 25, "text")]
        if system == VIC:
            out += [(t(f, "Commencement Date"), 8, "date"), (t(f, "Proposed Completion Date"), 8, "date"),
                    (t(f, "Unique Supervised Hours"), 5, "number"), (t(f, "Enrolment Status"), 2, "text"),
                    (t(f, "Identifier"), 50, "text")]
    else:
        out += [(t(f, "Year"), 4, "text"), (t(f, "Is Issued"), 1, "text")]
        if system == SA:
            out += [(8, 25, "text"), (9, 8, "date")]
        elif system == VIC and release == "7.0":
            out += [(t(f, "Commencement Date"), 8, "date"), (t(f, "Proposed Completion Date"), 8, "date"),
                    (t(f, "Unique Supervised Hours"), 5, "number")]
    return out


def rapt_student(release, system):
    """The RAPT student line: 31 fields whatever the release."""
    widths = [20, 64, 64, 0, 1, 64, 60, 60, 80, 0, 4, 60, 60, 80, 0, 4, 16, 16, 16, 4, 1, 4, 1, 1, 2, 2, 4, 1,
              3, 2, 2]
    kinds = {3: "date", 9: "state", 14: "state"}
    return [(title, width, kinds.get(title, "text")) for title, width in enumerate(widths)]


def rapt_enrolment(release, system):
    """The RAPT enrolment line: 22 fields, 29 from Release 8.0 with the 24th glued to the 25th."""
    widths = [8, 20, 20, 255, 3, 2, 1, 3, 0, 0, 80, 4, 10, 20, 64, 64, 0, 1, 5, 5, 5, 10]
    kinds = {4: "number", 5: "strategy", 8: "date", 9: "date", 13: "key", 16: "date", 18: "number",
             19: "number", 20: "number"}
    if release == "8.0":
        widths += [1, 1, 1, 0, 1, 1, 1]
        kinds.update({23: "glued", 25: "date"})
    return [(title, width, kinds.get(title, "text")) for title, width in enumerate(widths)]


LAYOUTS = {0: organisation, 1: location, 2: course, 3: subject, 4: client, 5: postal, 6: disability,
           7: prior_education, 8: activity, 9: program_completed, 10: rapt_student, 11: rapt_enrolment}

class Fault(Exception):
    pass


# Text fields hold printable ASCII: a letter of Windows-1252 can have the file refused where it is
# lodged, so the writer gives it its ASCII form.
def text_byte(b):
    return 0x20 <= b <= 0x7E


def empty_value(kind):
    return None if kind in ("number", "date", "birth") else ""


def decode_field(raw, kind, where):
    text = raw.decode("cp1252")
    if kind in ("text", "key"):
        return text.rstrip(" ")
    if kind == "number":
        if text.strip(" ") == "":
            return None
        if not text.isdigit():
            raise Fault("%s: number not zero-padded digits: %r" % (where, text))
        return int(text)
    if kind in ("date", "birth"):
        if kind == "birth" and text == "@@@@@@@@":
            return None
        if text == " " * 8:
            return None
        if not text.isdigit():
            raise Fault("%s: not a ddmmyyyy date: %r" % (where, text))
        day, month, year = int(text[:2]), int(text[2:4]), int(text[4:])
        if not (1 <= month <= 12 and year >= 1 and 1 <= day <= calendar.monthrange(year, month)[1]):
            raise Fault("%s: not a real date: %r" % (where, text))
        return text
    if kind == "state":
        if text == "  ":
            return ""
        if text not in ["%02d" % n for n in range(1, 10)] + ["99"]:
            raise Fault("%s: not a state code: %r" % (where, text))
        return text
    raise Fault("unknown kind " + kind)


def encode_field(value, kind, width):
    if kind in ("text", "key"):
        data = (value or "").encode("cp1252")[:width]
        return data + b" " * (width - len(data))
    if kind == "number":
        return b" " * width if value is None else ("%0*d" % (width, value)).encode("ascii")
    if kind == "birth":
        return b"@@@@@@@@" if value is None else value.encode("ascii")
    if kind == "date":
        return b" " * 8 if value is None else value.encode("ascii")
    if kind == "state":
        return (value or "  ").encode("ascii")
    raise Fault("unknown kind " + kind)


def decode_rapt_field(raw, kind, width, where):
    text = raw.decode("cp1252")
    if kind == "glued":
        if len(raw) != 1:
            raise Fault("%s: %d characters where the glued field has 1" % (where, len(raw)))
        return text.rstrip(" ")
    if width and len(raw) > width:
        raise Fault("%s: %d characters where the field has at most %d" % (where, len(raw), width))
    if kind in ("text", "key"):
        return text.rstrip(" ")
    if kind == "strategy":
        return text.rjust(2, "0")
    if kind == "number":
        if text == "":
            return None
        if not text.isdigit() or (len(text) > 1 and text[0] == "0"):
            raise Fault("%s: number not plain digits: %r" % (where, text))
        return int(text)
    if kind == "date":
        if text == "":
            return None
        parts = text.split("/")
        if len(parts) != 3 or [len(p) for p in parts] != [2, 2, 4] or not all(p.isdigit() for p in parts):
            raise Fault("%s: not a dd/mm/yyyy date: %r" % (where, text))
        day, month, year = (int(p) for p in parts)
        if not (1 <= month <= 12 and year >= 1 and 1 <= day <= calendar.monthrange(year, month)[1]):
            raise Fault("%s: not a real date: %r" % (where, text))
        return "%02d%02d%04d" % (day, month, year)
    if kind == "state":
        if text == "":
            return ""
        if text not in RAPT_STATES:
            raise Fault("%s: not a state code: %r" % (where, text))
        return RAPT_STATES[text]
    raise Fault("unknown kind " + kind)


def encode_rapt_field(value, kind, width):
    if kind == "glued":
        return (value or " ").encode("cp1252")[:1]
    if kind in ("text", "key"):
        return (value or "").encode("cp1252")[:width]
    if kind == "strategy":
        return (value or "").lstrip("0").encode("cp1252")[:2]
    if kind == "number":
        return b"" if value is None else ("%d" % value).encode("ascii")
    if kind == "date":
        return b"" if value is None else ("%s/%s/%s" % (value[:2], value[2:4], value[4:])).encode("ascii")
    if kind == "state":
        codes = dict((code, name) for name, code in RAPT_STATES.items())
        return codes.get(value or "", "").encode("ascii")
    raise Fault("unknown kind " + kind)


def rapt_line(record, layout):
    out = b""
    for title, width, kind in layout:
        out += encode_rapt_field(record.get(str(title), empty_value(kind)), kind, width)
        if kind != "glued":
            out += b"\t"
    return out[:-1]


def read_rapt_lines(name, data, file, release, system):
    layout = LAYOUTS[file](release, system)
    glued = [at for at, (_, _, kind) in enumerate(layout) if kind == "glued"]
    records = []
    for number, line in enumerate(data.split(b"\r\n")[:-1], 1):
        where = "%s line %d" % (name, number)
        if b"\r" in line or b"\n" in line:
            raise Fault("%s: a line end other than CR LF" % where)
        for column, b in enumerate(line, 1):
            if b != 0x09 and not text_byte(b):
                raise Fault("%s byte %d: byte 0x%02X outside printable ASCII" % (where, column, b))
        parts = line.split(b"\t")
        if len(parts) != len(layout) - len(glued):
            raise Fault("%s: %d tabs where the layout has %d" % (where, len(parts) - 1, len(layout) - len(glued) - 1))
        for at in glued:
            parts[at:at + 1] = [parts[at][:1], parts[at][1:]]
        record = {}
        for (title, width, kind), raw in zip(layout, parts):
            field_where = "%s field %d (%s)" % (where, title + 1, TITLES[file][title])
            record[str(title)] = decode_rapt_field(raw, kind, width, field_where)
        records.append(record)
    return records


def line_length(file, release, system):
    return sum(width for _, width, _ in LAYOUTS[file](release, system))


def read_file(path, file, release, system):
    with open(path, "rb") as stream:
        return read_data(os.path.basename(path), stream.read(), file, release, system)


def read_data(name, data, file, release, system):
    if data and not data.endswith(b"\r\n"):
        raise Fault("%s: the last line does not end with CR LF" % name)
    if data.startswith(b"\xef\xbb\xbf"):
        raise Fault("%s: a byte-order mark" % name)
    if file >= 10:
        return read_rapt_lines(name, data, file, release, system)
    layout = LAYOUTS[file](release, system)
    length = line_length(file, release, system)
    records = []
    for number, line in enumerate(data.split(b"\r\n")[:-1], 1):
        where = "%s line %d" % (name, number)
        if b"\r" in line or b"\n" in line:
            raise Fault("%s: a line end other than CR LF" % where)
        if len(line) != length:
            raise Fault("%s: %d characters where the layout has %d" % (where, len(line), length))
        for column, b in enumerate(line, 1):
            if not text_byte(b):
                raise Fault("%s column %d: byte 0x%02X outside printable ASCII" % (where, column, b))
        record = {}
        at = 0
        for title, width, kind in layout:
            field_where = "%s column %d (%s)" % (where, at + 1, TITLES[file][title])
            record[str(title)] = decode_field(line[at:at + width], kind, field_where)
            at += width
        records.append(record)
    return records


def form_files(system):
    return WRITING_ORDER[system == RAPT]


def read_folder(folder, release, system):
    out = {}
    for file in form_files(system):
        for name in FILES[file]:
            path = os.path.join(folder, name)
            if os.path.exists(path):
                out[str(file)] = read_file(path, file, release, system)
                break
    return out


def unique_key(file, release, system, record=None):
    """The titles of the fields on which the published layouts make each record of a NAT file
    unique. Victoria's layouts of Release 8.0 carry the program enrolment identifier in the
    training activities and programs completed, which tells two enrolments of one client in one
    program apart, and it joins their keys. Victoria's Release 7.0 programs completed still under
    way ("@@@@", every program enrolment not completed) are told apart by their commencement
    date."""
    victoria80 = system == VIC and release == "8.0"
    if file == 8:
        return [1, 2, 3, 4, 5] + ([42] if victoria80 else [])
    if file == 9:
        if victoria80:
            return [0, 1, 2, 4, 14]
        if release == "8.0":
            return [0, 1, 2, 4]
        under_way = system == VIC and release == "7.0" and record is not None and record.get("3") == "@@@@"
        return [0, 1, 2, 3] + ([10] if under_way else [])
    return {0: [0], 1: [0, 1], 2: [0], 3: [1], 4: [0], 5: [0], 6: [0, 1], 7: [0, 1]}.get(file, [])


def check_unique(name, records, file, release, system):
    seen = {}
    for number, record in enumerate(records, 1):
        key = unique_key(file, release, system, record)
        if not key:
            return
        values = tuple(record.get(str(title)) or "" for title in key)
        held = (tuple(key), values)
        if held in seen:
            raise Fault("%s lines %d and %d: each record must be unique on %s, and both hold %s"
                        % (name, seen[held], number, ", ".join(TITLES[file][title] for title in key),
                           ", ".join(repr(value) for value in values)))
        seen[held] = number


def check_years(name, records, file, release, system):
    if file != 9 or release == "8.0":
        return
    for number, record in enumerate(records, 1):
        year = record.get("3") or ""
        if not (len(year) == 4 and year.isdigit()) and not (system == VIC and year == "@@@@"):
            raise Fault("%s line %d: the year program completed %r is not four digits" % (name, number, year))


def accepted_names(file, release, system):
    """The names a reader takes for a file: the "A" forms from Release 8.0 only, and only the
    "A" program file for the Capital Territory (system 8) then."""
    names = FILES[file]
    if file in (0, 2) and release != "8.0":
        return names[:1]
    if file == 2 and system == 8:
        return names[1:]
    return names


def read_set(place, release, system):
    """A whole set from a folder or a zip: every file of the form under a name of the set."""
    files = form_files(system)
    if zipfile.is_zipfile(place):
        archive = zipfile.ZipFile(place)
        if archive.testzip() is not None:
            raise Fault("%s: a damaged entry" % place)
        entries = [info.filename for info in archive.infolist()]
        known = set(name for file in files for name in FILES[file])
        for name in entries:
            if name not in known:
                raise Fault("%s: entry %r is not a file of the set" % (place, name))
        order = [file for name in entries for file in files if name in FILES[file]]
        if order != files:
            raise Fault("%s: entries %r where the set has one a file in writing order" % (place, entries))
        read = lambda name: archive.read(name)
    else:
        entries = os.listdir(place)
        read = lambda name: open(os.path.join(place, name), "rb").read()
    out = {}
    for file in files:
        found = [name for name in accepted_names(file, release, system) if name in entries]
        if not found:
            raise Fault("%s: no %s" % (place, " or ".join(accepted_names(file, release, system))))
        out[str(file)] = read_data(found[0], read(found[0]), file, release, system)
        check_unique(found[0], out[str(file)], file, release, system)
        check_years(found[0], out[str(file)], file, release, system)
    return out


def project(collection, release, system):
    """The collection as the files of the release and system hold it: every field the layout
    leaves out is empty, and only the files of the system's form."""
    out = {}
    for file, records in collection.items():
        if int(file) not in form_files(system):
            continue
        kinds = dict((str(title), kind) for title, _, kind in LAYOUTS[int(file)](release, system))
        every = range(len(TITLES[int(file)]))
        projected = []
        for record in records:
            row = {}
            for title in every:
                key = str(title)
                if key in kinds:
                    row[key] = record.get(key, empty_value(kinds[key]))
                    if kinds[key] == "strategy":
                        row[key] = (row[key] or "").rjust(2, "0")
            projected.append(row)
        out[file] = projected
    return out


def write_folder(collection, folder, release, system):
    for file, records in collection.items():
        if int(file) not in form_files(system):
            continue
        layout = LAYOUTS[int(file)](release, system)
        lines = []
        for record in records:
            if int(file) >= 10:
                lines.append(rapt_line(record, layout) + b"\r\n")
                continue
            lines.append(b"".join(encode_field(record.get(str(title), empty_value(kind)), kind, width)
                                  for title, width, kind in layout) + b"\r\n")
        with open(os.path.join(folder, accepted_names(int(file), release, system)[0]), "wb") as stream:
            stream.write(b"".join(lines))


def lengths():
    return dict((FILES[file][0], dict((release, [line_length(file, release, system) for system in SYSTEMS])
                                      for release in RELEASES)) for file in LAYOUTS if file < 10)


def main(argv):
    try:
        if argv[1:2] == ["read"] and len(argv) == 5:
            json.dump(read_folder(argv[4], argv[2], int(argv[3])), sys.stdout, ensure_ascii=False, sort_keys=True)
        elif argv[1:2] == ["set"] and len(argv) == 5:
            json.dump(read_set(argv[4], argv[2], int(argv[3])), sys.stdout, ensure_ascii=False, sort_keys=True)
        elif argv[1:2] == ["write"] and len(argv) == 6:
            with open(argv[4], encoding="utf-8") as stream:
                write_folder(json.load(stream), argv[5], argv[2], int(argv[3]))
        elif argv[1:2] == ["project"] and len(argv) == 5:
            with open(argv[4], encoding="utf-8") as stream:
                json.dump(project(json.load(stream), argv[2], int(argv[3])), sys.stdout, ensure_ascii=False,
                          sort_keys=True)
        elif argv[1:2] == ["lengths"]:
            json.dump(lengths(), sys.stdout, sort_keys=True)
        else:
            sys.stderr.write(__doc__)
            return 2
    except (Fault, UnicodeError, ValueError, OSError, zipfile.BadZipFile) as fault:
        sys.stderr.write("natfiles: %s\n" % fault)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
