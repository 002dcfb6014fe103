"""Writes a zip of the files under a folder, the same bytes whoever runs it.

    python3 reproducible_zip.py ZIP TOP FOLDER

The entries are FOLDER's files, named by their paths from TOP, in name
order, each with its own mode and the time SOURCE_DATE_EPOCH gives (else
its own), and nothing else of the file system: no owner, group or
further times, which archivers record from whoever made the files.
"""
import os
import sys
import time
import zipfile


def main():
    zip_path, top, folder = sys.argv[1:]
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    paths = sorted(
        os.path.join(root, name)
        for root, _, names in os.walk(folder)
        for name in names
    )
    if not paths:
        sys.exit(f"no files in {folder}")
    with zipfile.ZipFile(zip_path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for path in paths:
            status = os.stat(path)
            # A zip time is two-second steps from 1980 on.
            seconds = max(int(epoch) if epoch else int(status.st_mtime), 315532800)
            entry = zipfile.ZipInfo(os.path.relpath(path, top), time.gmtime(seconds)[:6])
            entry.create_system = 3
            entry.external_attr = (status.st_mode & 0o177777) << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as data:
                archive.writestr(entry, data.read(), compresslevel=9)


main()
