#!/usr/bin/env python3
"""Makes binary and re-indented copies of the program's own documents with
the field's tools (libplist-utils' plistutil, Python's plistlib) and checks
that the reader takes every copy back to the same documents, and refuses
every cut of every binary copy.

    check_reader_fixtures.py ROUND_TRIP PLIST_TREE"""
import os
import plistlib
import re
import subprocess
import sys
import tempfile
import unittest

ROUND_TRIP = PLIST_TREE = None


def plistlib_copy(source, target, fmt):
    with open(source, "rb") as f:
        value = plistlib.load(f)
    with open(target, "wb") as f:
        # Keys sorted and the layout plistlib's own: tabs, one value a line.
        plistlib.dump(value, f, fmt=fmt, sort_keys=True)


def plistutil_copy(source, target, fmt):
    subprocess.run(["plistutil", "-i", source, "-o", target, "-f", fmt], check=True)


def copy_as_is(source, target):
    with open(source, "rb") as f, open(target, "wb") as out:
        out.write(f.read())


VARIANTS = {
    "plistutil-bin": lambda s, t: plistutil_copy(s, t, "bin"),
    # From its own binary copy: given XML, plistutil writes the same bytes.
    "plistutil-xml": lambda s, t: plistutil_copy(s + ".plistutil-bin", t, "xml"),
    "plistlib-bin": lambda s, t: plistlib_copy(s, t, plistlib.FMT_BINARY),
    "plistlib-xml": lambda s, t: plistlib_copy(s, t, plistlib.FMT_XML),
    "as-is": copy_as_is,
}


def verdicts(inputs):
    """The reader's verdict on each byte string, through plist_tree."""
    stream = b"".join(b"%d\n" % len(data) + data for data in inputs)
    out = subprocess.run([PLIST_TREE, "-"], input=stream, stdout=subprocess.PIPE,
                         check=True).stdout.decode()
    lines = out.splitlines()
    assert len(lines) == len(inputs)
    return lines


class ReaderFixtures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp()
        subprocess.run([ROUND_TRIP, "write", cls.dir], check=True)
        cls.documents = sorted(os.listdir(cls.dir))
        for name in cls.documents:
            path = os.path.join(cls.dir, name)
            for variant, make in VARIANTS.items():
                make(path, f"{path}.{variant}")

    def test_the_copies_are_what_their_names_say(self):
        for name in self.documents:
            path = os.path.join(self.dir, name)
            with open(path, "rb") as f:
                original = f.read()
            for variant in VARIANTS:
                with open(f"{path}.{variant}", "rb") as f:
                    data = f.read()
                with self.subTest(name=name, variant=variant):
                    self.assertEqual(data.startswith(b"bplist00"), variant.endswith("-bin"))
                    if variant != "plistlib-xml":
                        continue
                    self.assertNotEqual(data, original)
                    keys = re.findall(rb"\n\t<key>(.*?)</key>", data)
                    self.assertEqual(keys, sorted(keys))
                    if keys:
                        self.assertNotEqual(keys, re.findall(rb"\n\t<key>(.*?)</key>", original))

    def test_every_copy_reads_back_to_the_same_documents(self):
        result = subprocess.run([ROUND_TRIP, "check", self.dir, *VARIANTS],
                                stdout=subprocess.PIPE, text=True)
        lines = result.stdout.splitlines()
        self.assertEqual(len(lines), len(self.documents) // 3 * len(VARIANTS))
        failures = [line for line in lines if not line.endswith(": ok")]
        self.assertEqual(failures, [])
        self.assertEqual(result.returncode, 0)

    def test_every_cut_of_a_binary_copy_is_refused(self):
        for name in self.documents:
            for variant in ("plistutil-bin", "plistlib-bin"):
                with open(os.path.join(self.dir, f"{name}.{variant}"), "rb") as f:
                    data = f.read()
                lines = verdicts([data[:size] for size in range(len(data) + 1)])
                with self.subTest(name=name, variant=variant):
                    self.assertTrue(lines[-1].startswith("accepted "))
                    self.assertEqual([n for n, line in enumerate(lines[:-1])
                                      if not line.startswith("refused ")], [])


if __name__ == "__main__":
    ROUND_TRIP, PLIST_TREE = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main(verbosity=2)
