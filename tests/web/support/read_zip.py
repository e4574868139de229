"""Reads zips with Python's zipfile: for each path on standard input, one
line of JSON with the entries in order (name, size, time, external
attributes, system, method) and each entry's bytes in hex, or the error
that stopped the reading (a bad CRC, a broken archive)."""
import json
import sys
import zipfile


def entries(path):
    with zipfile.ZipFile(path) as archive:
        bad = archive.testzip()
        if bad is not None:
            raise zipfile.BadZipFile(f"bad CRC in {bad}")
        return [
            {
                "name": info.filename,
                "size": info.file_size,
                "time": list(info.date_time),
                "attributes": info.external_attr,
                "system": info.create_system,
                "method": info.compress_type,
                "hex": archive.read(info).hex(),
            }
            for info in archive.infolist()
        ]


for line in sys.stdin:
    try:
        answer = {"entries": entries(line.rstrip("\n"))}
    except (OSError, zipfile.BadZipFile) as error:
        answer = {"error": str(error)}
    print(json.dumps(answer), flush=True)
