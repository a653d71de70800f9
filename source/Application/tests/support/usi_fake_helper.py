#!/usr/bin/python3
"""A stand-in for the student identifier helper program, for the channel's tests.

It takes the path of the socket to connect to as its single argument and the folder it works in
from USI_FAKE_DIR. It writes its pid to "pid", and each request it reads, its three length bytes
included, to "request-N.bin". It checks the element order of every request and the form of each
request identifier, and answers an error naming what it found wrong. Otherwise it answers the
operation from "answer-<operation>" when the folder holds one (read once, then removed; a file
"answer-<operation>.keep" answers every time) or from its own table. An answer file may instead
name a fault: "EMPTY" (a length of 0), "SHORT" (fewer bytes than announced, then the end),
"EXIT" (gone without an answer),
"LONGEST" (a document of the longest length a frame can announce). A file "never-connect"
makes it wait without connecting; "stranger" has another process connect first, which notes in
"stranger-saw" what it was given; "delay" holds the milliseconds it waits before each answer,
after which it notes in "overlap" a further request that arrived meanwhile.
"""
import os
import re
import select
import socket
import sys
import time
import xml.etree.ElementTree as ET

ORDERS = {
    "set-key-store": [],
    "list-credentials": [],
    "logout": [],
    "login": ["rto", "alias", "password", "login", "renew"],
    "verify": ["usi", "surname", "given-name", "date-of-birth"],
    "locate": ["date-of-birth", "email", "gender", "given-name", "middle-names", "surname", "single-name",
               "mobile", "residential-country-code", "town-or-city-of-birth", "request-id"],
}
CREATE = ["country-of-birth-code", "date-of-birth", "email", "gender", "given-name", "middle-names", "mobile",
          "national-address-1", "national-address-2", "national-postcode", "national-state", "national-suburb",
          "phone", "residential-country-code", "surname", "town-or-city-of-birth"]
DOCUMENTS = {"birth-certificate", "drivers-licence", "medicare", "passport", "visa"}
REQUEST_ID = re.compile(r"^Vanto[0-9a-f]{8}@[0-9a-f]{6}$")

ANSWERS = {
    "set-key-store": "<response/>",
    "logout": "<response/>",
    "list-credentials": "<response><logged-in>college</logged-in><credential><alias>college</alias>"
                        "<device-name>Office</device-name><organisation-abn>12345678901</organisation-abn>"
                        "<organisation-legal-name>College Pty Ltd</organisation-legal-name>"
                        "<not-after>2027-06-30</not-after><is-valid>true</is-valid></credential></response>",
    "login": "<response><login/></response>",
    "verify": "<response><verify><status>Valid</status><surname>Match</surname><given-name>Match</given-name>"
              "<date-of-birth>Match</date-of-birth></verify></response>",
    "create": "<response><create><usi>ABCDE23456</usi><result>Success</result><verified>True</verified>"
              "</create></response>",
    "locate": "<response><locate><usi>ABCDE23456</usi><result>Exact</result>"
              "<message>The USI is ABCDE23456 for JANE MARY Citizen.</message></locate></response>",
}


def fault_of(operation, root):
    children = [child.tag for child in root]
    if operation == "create":
        if children[:len(CREATE)] != CREATE or len(children) != len(CREATE) + 2 \
                or children[len(CREATE)] not in DOCUMENTS or children[-1] != "request-id":
            return "order of create: " + " ".join(children)
    elif operation in ORDERS:
        if children != ORDERS[operation]:
            return "order of %s: %s" % (operation, " ".join(children))
    else:
        return "unknown operation " + operation
    if "request-id" in children and not REQUEST_ID.match(root.find("request-id").text or ""):
        return "request id " + (root.find("request-id").text or "")
    return None


def read_exactly(connection, count):
    data = b""
    while len(data) < count:
        piece = connection.recv(count - len(data))
        if not piece:
            sys.exit(0)
        data += piece
    return data


def frame(body):
    n = len(body)
    return bytes([n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF]) + body


def stranger(folder, path):
    """Another process connects first and notes what it was given: "closed", "data" or "nothing"."""
    if os.fork() == 0:
        seen = "nothing"
        try:
            other = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            other.connect(path)
            other.settimeout(5)
            seen = "data" if other.recv(16) else "closed"
        except OSError as failure:
            seen = "closed" if isinstance(failure, ConnectionError) else "nothing"
        with open(os.path.join(folder, "stranger-saw"), "w") as out:
            out.write(seen)
        os._exit(0)
    time.sleep(0.5)


def main():
    folder = os.environ["USI_FAKE_DIR"]
    with open(os.path.join(folder, "pid"), "w") as out:
        out.write(str(os.getpid()))
    if os.path.exists(os.path.join(folder, "never-connect")):
        time.sleep(60)
        return
    if os.path.exists(os.path.join(folder, "stranger")):
        stranger(folder, sys.argv[1])
    connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    connection.connect(sys.argv[1])
    count = 0
    while True:
        length = read_exactly(connection, 3)
        body = read_exactly(connection, length[0] + 256 * length[1] + 65536 * length[2])
        count += 1
        with open(os.path.join(folder, "request-%d.bin" % count), "wb") as out:
            out.write(length + body)
        root = ET.fromstring(body)
        operation = root[0].tag if root.tag == "request" and len(root) == 1 else "?"
        delay = 0
        if os.path.exists(os.path.join(folder, "delay")):
            delay = int(open(os.path.join(folder, "delay")).read()) / 1000.0
        if delay:
            time.sleep(delay)
            if select.select([connection], [], [], 0)[0]:
                with open(os.path.join(folder, "overlap"), "a") as out:
                    out.write("request %d\n" % count)
        fault = fault_of(operation, root[0]) if operation != "?" else "no single operation"
        answer = ANSWERS.get(operation, "<response/>").encode()
        if fault:
            answer = ("<response><error>%s</error></response>" % fault).encode()
        else:
            for name in ("answer-" + operation, "answer-" + operation + ".keep"):
                path = os.path.join(folder, name)
                if os.path.exists(path):
                    answer = open(path, "rb").read()
                    if not name.endswith(".keep"):
                        os.remove(path)
                    break
        if answer == b"EMPTY":
            connection.sendall(frame(b""))
        elif answer == b"SHORT":
            connection.sendall(frame(b"<response/>")[:8])
            return
        elif answer == b"EXIT":
            return
        elif answer == b"LONGEST":
            shell = b"<response><x></x></response>"
            connection.sendall(frame(shell[:13] + b"a" * (0xFFFFFF - len(shell)) + shell[13:]))
        else:
            connection.sendall(frame(b'<?xml version="1.0" encoding="utf-8"?>\r\n' + answer + b"\r\n"))


if __name__ == "__main__":
    main()
