#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks a release archive of the kind given.

Every kind: under one top folder named after the archive, exactly the
entries of its kind in the order they are packed, each owned by root,
dated at the set's date (EPOCH) and with the modes rw-r--r-- or
rwxr-xr-x; gzip without a name or a time of its own.
  linux    files only, no folders: the static program, which passes every
           transcript and refuses a file beyond 2 GiB as both its input and
           output (under qemu for an ARM archive, the armv6l one as an
           ARM1176); the manual pages; README.md, README.es.md and LICENSE
           as in the source, and THIRD-PARTY, the C library's notice; the
           archive unpacked into a /usr/local leaves its folders as they are
  windows  the very program that the transcripts tested (TESTED), with its
           icon and its version resource; LEEME.txt and README.txt (how to
           run it, in Spanish and in English), LICENSE.txt and THIRD-PARTY.txt
           (the notices of mingw-w64's runtime and winpthreads), in CRLF
  source   the files of the last commit

usage: check_archive.py linux|windows|source ARCHIVE EPOCH SOURCE_DIR [TESTED]
"""
import gzip
import os
import pathlib
import platform
import re
import subprocess
import sys
import tarfile
import tempfile
import time
import zipfile

kind, archive, epoch, source_dir = sys.argv[1], pathlib.Path(sys.argv[2]), int(sys.argv[3]), pathlib.Path(sys.argv[4])
top = re.sub(r"\.(tar\.gz|zip)$", "", archive.name)
version = re.match(r"zelpomix-([^-]+)", top).group(1)
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def check_gzip_header(data, what):
    # Bytes 4-7 hold the time, flag 0x08 says a name follows (gzip -n: neither).
    check(data[:2] == b"\x1f\x8b" and data[4:8] == b"\0\0\0\0" and not data[3] & 0x08,
          f"{what}: gzip stores a name or a time")


def check_times(times):
    """Every entry dated at the set's date: in one line where they are not,
    with the dates they carry and where the set's comes from."""
    other = sorted({stamp for stamp in times.values() if stamp != epoch})
    if other:
        wrong = [name for name, stamp in times.items() if stamp != epoch]
        origin = os.environ.get("ZELPOMIX_DATE_ORIGIN", "the date given")
        failures.append(f"{len(wrong)} of {len(times)} entries (the first {wrong[0]}) dated "
                        f"{', '.join(map(str, other))}, not the set's date {epoch}, from {origin}: "
                        "the archive was made with another date than the set's")


def read_tar(executables):
    """The tar's members and the files' contents, each member's owner, time and mode checked."""
    check_gzip_header(archive.read_bytes(), archive.name)
    with tarfile.open(archive) as tar:
        members = [member for member in tar.getmembers() if member.name != "pax_global_header"]
        for member in members:
            mode = 0o755 if member.isdir() or member.name in executables else 0o644
            check(member.uid == 0 and member.gid == 0, f"{member.name}: owner {member.uid}:{member.gid}")
            check(member.mode == mode, f"{member.name}: mode {member.mode:o}, not {mode:o}")
        check_times({member.name: member.mtime for member in members})
        return members, {member.name[len(top) + 1:]: tar.extractfile(member).read()
                         for member in members if member.isfile()}


def is_static(elf):
    """No program header of type PT_INTERP (3): no dynamic loader (little-endian ELF)."""
    def number(at, size):
        return int.from_bytes(elf[at:at + size], "little")
    if elf[:4] != b"\x7fELF" or elf[5] != 1:
        return False
    # Where the program headers are, and their size and count: 32-bit, 64-bit.
    phoff, size, count = (number(0x1C, 4), number(0x2A, 2), number(0x2C, 2)) if elf[4] == 1 else \
        (number(0x20, 8), number(0x36, 2), number(0x38, 2))
    return all(number(phoff + i * size, 4) != 3 for i in range(count))


# How a Linux archive's program runs here: natively on its own machine, else
# under qemu-user as the oldest processor it is for.
EMULATORS = {"aarch64": ["qemu-aarch64"], "armv6l": ["qemu-arm", "-cpu", "arm1176"], "x86_64": ["qemu-x86_64"]}


# The Debian package whose static C runtime each program is linked with:
# its notice must go with the program.
RUNTIMES = {"aarch64": "libc6-dev-arm64-cross", "armv6l": "libc6-dev-armel-cross", "x86_64": "libc6-dev",
            "windows": "mingw-w64-x86-64-dev"}


def check_notices(text, package, what):
    """The notice of `package`, as its copyright file gives it, where to get
    its sources, and the whole text of every licence in
    /usr/share/common-licenses that the notice names (LGPL-2.1 for glibc)."""
    notice = pathlib.Path(f"/usr/share/doc/{package}/copyright").read_text()
    check(notice in text, f"{what} lacks the notice of {package}")
    check("`apt-get source " in text, f"{what} does not say where to get the sources of {package}")
    licences = set(re.findall(r"/usr/share/common-licenses/([\w.+-]*[\w+-])", notice))
    check("LGPL-2.1" in licences, f"the notice of {package} names no LGPL-2.1")
    for licence in licences:
        check(pathlib.Path(f"/usr/share/common-licenses/{licence}").read_text() in text,
              f"{what} lacks the text of the licence {licence}")


def check_installed(archive_path, executables):
    """Unpacked as the archive's guide says, into a /usr/local whose folders
    exist with other modes (and, as root, another group): those stay as they
    were, the new ones are made as the umask says."""
    with tempfile.TemporaryDirectory() as folder:
        prefix = pathlib.Path(folder) / "local"
        existing = [prefix / "bin", prefix / "share", prefix / "share/man", prefix / "share/man/man1"]
        for path in [prefix, *existing]:
            path.mkdir()
            path.chmod(0o2775)
            if os.geteuid() == 0:
                os.chown(path, 0, 50)
        before = {path: (path.stat().st_mode, path.stat().st_gid) for path in existing}
        subprocess.run(["sh", "-c", 'umask 022 && exec tar -xzf "$1" -C "$2" --strip-components=1', "tar",
                        archive_path, prefix], check=True)
        for path, (mode, gid) in before.items():
            check((path.stat().st_mode, path.stat().st_gid) == (mode, gid),
                  f"installed into /usr/local, {path.relative_to(prefix)} became "
                  f"{path.stat().st_mode & 0o7777:o} group {path.stat().st_gid}")
        made = {path.relative_to(prefix) for path in prefix.rglob("*")} - {path.relative_to(prefix) for path in existing}
        for name in made:
            # A new folder takes the set-group-ID bit of the folder it is
            # made in, as the kernel gives it.
            mode = (prefix / name).stat().st_mode & (0o777 if (prefix / name).is_dir() else 0o7777)
            expected = 0o755 if (prefix / name).is_dir() or str(name) in executables else 0o644
            check(mode == expected, f"installed into /usr/local, {name} has the mode {mode:o}, not {expected:o}")


def check_linux():
    pages = ["share/man/es/man1/zelpomix.1.gz", "share/man/man1/zelpomix.1.gz"]
    docs = ["LICENSE", "README.es.md", "README.md"]
    # Files alone: no entry for a folder, whose mode tar would give an
    # existing one.
    expected = (["bin/zelpomix"] + [f"share/doc/zelpomix/{doc}" for doc in docs]
                + ["share/doc/zelpomix/THIRD-PARTY", pages[0], pages[1]])
    members, files = read_tar(executables={f"{top}/bin/zelpomix"})
    names = [member.name for member in members]
    check(names == [f"{top}/{entry}" for entry in expected], "entries differ:\n  " + "\n  ".join(names))
    for doc in docs:
        check(files.get(f"share/doc/zelpomix/{doc}") == (source_dir / doc).read_bytes(), f"{doc} differs")
    for page in pages:
        check_gzip_header(files.get(page, b""), page)
    machine = top.rsplit("-", 1)[1]
    check_notices(files.get("share/doc/zelpomix/THIRD-PARTY", b"").decode(), RUNTIMES[machine], "THIRD-PARTY")
    check_installed(archive, {"bin/zelpomix"})
    program = files.get("bin/zelpomix", b"")
    check(is_static(program), "the program is not static")
    emulator = [] if machine == platform.machine() else EMULATORS[machine]
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder) / "zelpomix"
        path.write_bytes(program)
        path.chmod(0o755)
        run = subprocess.run([source_dir / "tests/packaging/run_transcripts.sh", path, *emulator])
        check(run.returncode == 0, "the packaged program fails transcripts")
        run = subprocess.run([source_dir / "tests/packaging/check_large_file.sh", path, *emulator])
        check(run.returncode == 0, "the packaged program does not refuse a large file as input and output")


def check_windows(tested):
    # zip keeps local time, to the even second; the build wrote it in UTC.
    stamp = time.gmtime(epoch)[:6]
    stamps = {stamp, time.gmtime(epoch + 1)[:6]} if stamp[5] % 2 else {stamp}
    stamps = {s[:5] + (s[5] // 2 * 2,) for s in stamps}
    texts = {"LEEME.txt": "packaging/windows/LEEME.txt", "LICENSE.txt": "LICENSE",
             "README.txt": "packaging/windows/README.txt"}
    expected = [f"{top}/"] + [f"{top}/{name}" for name in [*texts, "THIRD-PARTY.txt", "zelpomix.exe"]]
    with zipfile.ZipFile(archive) as zip_file:
        infos = zip_file.infolist()
        check([info.filename for info in infos] == expected,
              "entries differ:\n  " + "\n  ".join(info.filename for info in infos))
        for info in infos:
            mode = 0o40755 if info.is_dir() else 0o100755 if info.filename.endswith(".exe") else 0o100644
            check(info.date_time in stamps, f"{info.filename}: time {info.date_time}")
            check(info.external_attr >> 16 == mode, f"{info.filename}: mode {info.external_attr >> 16:o}")
            check(info.extra == b"", f"{info.filename}: extra fields (owners, times)")
        files = {info.filename[len(top) + 1:]: zip_file.read(info) for info in infos if not info.is_dir()}
    for name, text in texts.items():
        crlf = (source_dir / text).read_bytes().replace(b"@PROJECT_VERSION@", version.encode())
        crlf = crlf.replace(b"\n", b"\r\n")
        check(files.get(name) == crlf, f"{name} is not {text} with CRLF line ends")
    notices = files.get("THIRD-PARTY.txt", b"").decode()
    check("\n" not in notices.replace("\r\n", ""), "THIRD-PARTY.txt has line ends other than CRLF")
    check_notices(notices.replace("\r\n", "\n"), RUNTIMES["windows"], "THIRD-PARTY.txt")
    check("winpthreads" in notices, "THIRD-PARTY.txt lacks the notice of winpthreads")
    program = files.get("zelpomix.exe", b"")
    check(program == pathlib.Path(tested).read_bytes(), "zelpomix.exe is not the program tested")
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder) / "zelpomix.exe"
        path.write_bytes(program)
        resource = subprocess.run(["x86_64-w64-mingw32-windres", "-i", path, "-O", "rc"],
                                  capture_output=True, text=True, errors="replace").stdout
        icon = pathlib.Path(folder) / "zelpomix.ico"
        subprocess.run(["wrestool", "--extract", "--type=group_icon", f"--output={icon}", path])
        sizes = subprocess.run(["icotool", "--list", icon], capture_output=True, text=True).stdout
    sizes = [int(size) for size in re.findall(r"--width=(\d+)", sizes)]
    check(sizes == [16, 24, 32, 48, 256], f"the program's icon holds the sizes {sizes}")
    for key, value in [("ProductName", "zelpomix"), ("FileVersion", version), ("ProductVersion", version),
                       ("LegalCopyright", "Copyright (c) 2026 The zelpomix developers"),
                       ("OriginalFilename", "zelpomix.exe")]:
        check(f'VALUE "{key}", "{value}"' in resource, f"the version resource lacks {key} {value}")
    check('VALUE "FileDescription", ' in resource, "the version resource lacks a description")


def check_source():
    tracked = subprocess.run(["git", "ls-tree", "-r", "-t", "--name-only", "HEAD"], cwd=source_dir,
                             capture_output=True, text=True, check=True).stdout.split()
    executables = subprocess.run(["git", "ls-files", "-s"], cwd=source_dir, capture_output=True,
                                 text=True, check=True).stdout.splitlines()
    executables = {f"{top}/{line.split(None, 3)[3]}" for line in executables if line.startswith("100755")}
    members, _ = read_tar(executables)
    expected = {top} | {f"{top}/{name}" for name in tracked}
    names = {member.name for member in members}
    check(names == expected, "entries differ from the last commit's files: " + " ".join(sorted(names ^ expected)))

if kind == "linux":
    check_linux()
elif kind == "windows":
    check_windows(sys.argv[5])
else:
    check_source()
for failure in failures:
    print(f"{archive.name}: {failure}")
sys.exit(1 if failures else 0)
