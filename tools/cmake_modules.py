"""The modules the CMake files declare, read by the tools that hold the documents to them
(tools/module-table, tools/docs-check), so that both read a vanto_module call alike."""
import collections
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
KEYWORDS = {"NAME", "DIR", "DEPENDS", "SUPPORT_DEPENDS", "TEST_DEPENDS", "PACKAGES", "PRIVATE_PACKAGES",
            "UNITY_GROUPS"}

# A module's folder from the root, its DEPENDS in their order, and whether it links packages.
Module = collections.namedtuple("Module", "folder depends packaged")


def declared_modules():
    """Each module by its name, from every CMakeLists.txt outside build/."""
    modules = {}
    for path in sorted(ROOT.glob("**/CMakeLists.txt")):
        if "build" in path.relative_to(ROOT).parts[:1]:
            continue
        text = re.sub(r"#[^\n]*", "", path.read_text())
        for call in re.finditer(r"\bvanto_module\s*\(([^)]*)\)", text):
            given, key = {}, None
            for word in call.group(1).split():
                if word in KEYWORDS:
                    key = word
                    given.setdefault(key, [])
                elif key is not None:
                    given[key].append(word)
            here = path.parent.relative_to(ROOT).as_posix()
            name = given["NAME"][0]
            folder = given.get("DIR", [f"{here}/{name}"])[0].replace("${CMAKE_SOURCE_DIR}/", "").replace(
                "${CMAKE_SOURCE_DIR}", ".").replace("${CMAKE_CURRENT_SOURCE_DIR}", here)
            modules[name] = Module(folder.removeprefix("./"), given.get("DEPENDS", []),
                                   bool(given.get("PACKAGES") or given.get("PRIVATE_PACKAGES")))
    return modules
