# SPDX-License-Identifier: MIT
"""Peak resident memory of the program for one cycle, for ten million
cycles and for 50 MB tokens: all must match within a small margin.

usage: peak_memory.py PROGRAM"""
import fcntl
import subprocess
import sys
import termios
import time

MARGIN_KIB = 512
TOKEN = 50_000_000
# A full report, a power report, help then a power report, a rejection.
MIXED = b"1 5 0 120 12\n1 10.5 1\n0 3.5 1\n2\n"


def peak_kib(chunks):
    """Runs the program on the bytes that `chunks` yields; its peak RSS.

    Read from /proc while it waits for more input after taking them all:
    unlike the rusage of a child, this counts nothing from before exec."""
    child = subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
    for chunk in chunks:
        child.stdin.write(chunk)
    child.stdin.flush()
    while True:
        unread = int.from_bytes(fcntl.ioctl(child.stdin, termios.FIONREAD, bytes(4)), "little")
        with open(f"/proc/{child.pid}/stat") as stat:
            state = stat.read().rsplit(")", 1)[1].split()[0]
        if unread == 0 and state == "S":
            break
        time.sleep(0.01)
    with open(f"/proc/{child.pid}/status") as status:
        peak = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
    child.stdin.close()
    if child.wait() != 0:
        sys.exit(f"exit status {child.returncode}")
    return peak


def repeated(block, times):
    for _ in range(times):
        yield block


def main():
    baseline = peak_kib([MIXED])
    runs = {
        "ten million cycles": repeated(MIXED * 25_000, 100),
        "50 MB number": [b"1\n", b"7" * TOKEN, b"\n1\n"],
        "50 MB of leading zeros and exponent digits": [b"0" * TOKEN, b"5e", b"0" * TOKEN, b"1\n"],
        "50 MB word": [b"x" * TOKEN, b"\n"],
    }
    print(f"one cycle of each kind: {baseline} KiB")
    failed = False
    for name, chunks in runs.items():
        peak = peak_kib(chunks)
        fits = peak <= baseline + MARGIN_KIB
        failed |= not fits
        print(f"{name}: {peak} KiB (at most {baseline + MARGIN_KIB})" + ("" if fits else "  FAILED"))
    sys.exit(1 if failed else 0)


main()
