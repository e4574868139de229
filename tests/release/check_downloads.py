#!/usr/bin/env python3
"""Checks the downloads scripts/release.sh made, as a user gets them:

    check_downloads.py DIST --version V --stamp SECONDS --root CHECKOUT
                       --exe x86=EXE --exe x64=EXE --page PAGE

DIST holds exactly the two zips, the web page and SHA256SUMS. Each zip holds
Torvane.exe (the one built for its architecture), 使用说明.txt (UTF-8 with a
byte-order mark, CR LF), LICENSE.txt and THIRD-PARTY-NOTICES.txt (CR LF), in
that order, each name that is not ASCII flagged as UTF-8, each entry with the
commit's time and fixed permissions. The page is the one built. SHA256SUMS
names every other file with its checksum. Prints what it checked; exits 1
naming every fault."""
import argparse
import hashlib
import pathlib
import sys
import time
import zipfile

# The zip's name flag (general purpose bit 11): the name is UTF-8.
UTF8_NAME_FLAG = 0x800
# The PE file header's machine field of each architecture.
PE_MACHINES = {"x86": 0x014C, "x64": 0x8664}
BOM = b"\xef\xbb\xbf"
# Each zip's texts, in order after Torvane.exe: the name in the zip, the
# committed file and whether it starts with a byte-order mark.
ZIP_TEXTS = [
    ("使用说明.txt", "docs/使用说明.txt", True),
    ("LICENSE.txt", "LICENSE", False),
    ("THIRD-PARTY-NOTICES.txt", "docs/third-party-notices.txt", False),
]

faults = []


def check(condition, fault):
    if not condition:
        faults.append(fault)
    return condition


def pe_machine(data):
    if data[:2] != b"MZ" or len(data) < 64:
        return None
    offset = int.from_bytes(data[60:64], "little")
    if data[offset:offset + 4] != b"PE\0\0":
        return None
    return int.from_bytes(data[offset + 4:offset + 6], "little")


def check_text(where, data, committed, with_bom):
    if with_bom:
        if not check(data.startswith(BOM), f"{where}: no UTF-8 byte-order mark"):
            return
        data = data[len(BOM):]
    else:
        check(not data.startswith(BOM), f"{where}: a byte-order mark on a plain ASCII text")
    lines = data.split(b"\r\n")
    check(lines[-1] == b"", f"{where}: the last line does not end in CR LF")
    check(all(b"\n" not in line and b"\r" not in line for line in lines),
          f"{where}: a line ends otherwise than in CR LF")
    check(data.replace(b"\r\n", b"\n") == committed, f"{where}: the text differs from the committed one")


def check_zip(path, arch, exe, stamp, root):
    expected_names = ["Torvane.exe"] + [name for name, _, _ in ZIP_TEXTS]
    with zipfile.ZipFile(path) as archive:
        check(archive.testzip() is None, f"{path.name}: an entry fails its CRC")
        infos = archive.infolist()
        check([info.filename for info in infos] == expected_names,
              f"{path.name}: entries {[info.filename for info in infos]}, not {expected_names}")
        for info in infos:
            where = f"{path.name}: {info.filename}"
            # An ASCII name reads the same either way; any other must be flagged.
            check(info.filename.isascii() or info.flag_bits & UTF8_NAME_FLAG,
                  f"{where}: the name is not flagged as UTF-8")
            check(info.date_time == stamp, f"{where}: time {info.date_time}, not the commit's {stamp}")
            check(info.external_attr >> 16 == 0o100644, f"{where}: mode {oct(info.external_attr >> 16)}")
            check(not info.is_dir(), f"{where}: a folder entry")
        names = {info.filename: info for info in infos}
        if "Torvane.exe" in names:
            program = archive.read("Torvane.exe")
            check(pe_machine(program) == PE_MACHINES[arch],
                  f"{path.name}: Torvane.exe is not an {arch} program")
            check(program == exe.read_bytes(), f"{path.name}: Torvane.exe is not the one built ({exe})")
        for name, committed, with_bom in ZIP_TEXTS:
            if name in names:
                check_text(f"{path.name}: {name}", archive.read(name), (root / committed).read_bytes(), with_bom)
    print(f"{path.name}: {', '.join(expected_names)}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dist", type=pathlib.Path)
    parser.add_argument("--version", required=True)
    parser.add_argument("--stamp", type=int, required=True)
    parser.add_argument("--root", type=pathlib.Path, required=True)
    parser.add_argument("--exe", action="append", required=True, help="ARCH=PATH")
    parser.add_argument("--page", type=pathlib.Path, required=True)
    options = parser.parse_args()

    # A zip entry's time counts in steps of two seconds, and zip rounds an odd
    # second up (Info-ZIP's unix2dostime).
    stamp = time.gmtime(options.stamp + options.stamp % 2)[:6]
    exes = dict(item.split("=", 1) for item in options.exe)
    zips = {arch: f"Torvane-{options.version}-windows-{arch}.zip" for arch in exes}
    page = f"Torvane-{options.version}-web.html"
    downloads = sorted([*zips.values(), page])

    present = sorted(path.name for path in options.dist.iterdir())
    check(present == sorted([*downloads, "SHA256SUMS"]), f"{options.dist} holds {present}")
    for arch, name in zips.items():
        if (options.dist / name).is_file():
            check_zip(options.dist / name, arch, pathlib.Path(exes[arch]), stamp, options.root)
    if check((options.dist / page).is_file(), f"no {page}"):
        data = (options.dist / page).read_bytes()
        check(data == options.page.read_bytes(), f"{page} is not the page built ({options.page})")
        check(b"<!--\nTorvane " + options.version.encode() + b"\n\nMIT License" in data[:200],
              f"{page} does not open with its licence")
        print(f"{page}: the page built, {len(data)} bytes")

    sums = options.dist / "SHA256SUMS"
    if check(sums.is_file(), "no SHA256SUMS"):
        listed = {}
        for line in sums.read_text(encoding="utf-8").splitlines():
            digest, _, name = line.partition("  ")
            listed[name] = digest
        check(sorted(listed) == downloads, f"SHA256SUMS lists {sorted(listed)}, not {downloads}")
        for name, digest in listed.items():
            path = options.dist / name
            if check(path.is_file(), f"SHA256SUMS lists {name}, which is not there"):
                check(hashlib.sha256(path.read_bytes()).hexdigest() == digest, f"SHA256SUMS: {name} has another checksum")
        print(f"SHA256SUMS: {len(listed)} files, each matching")

    for fault in faults:
        print(f"FAULT: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
