# SPDX-License-Identifier: MIT
"""End-to-end batch benchmark.

Generates a million mixed cycles (a quarter each: full report, power report,
help then power report, rejected menu choice), checks the program's output
byte for byte against an independent computation of the expected text, then
prints, each from runs taken in turns with its yardsticks in one go:
- the instructions per cycle that callgrind counts on 100,000 such cycles
  written to /dev/null (where valgrind is installed: a count, the same on
  every run);
- how long the batch takes through pipes (cat batch.in | PROGRAM | cat),
  beside the floor for any program that writes the same output (WRITE_FLOOR:
  those bytes, already in memory, written 1 MiB at a time into a 1 MiB pipe,
  read by the same cat) and beside cat | cat of the output;
- its start-up on empty input beside /bin/true.
Each ratio is the median of the pairs' ratios, with their range.

usage: batch.py PROGRAM WRITE_FLOOR [--cycles N] [--runs N] [--work DIR]"""
import argparse
import os
import pathlib
import random
import re
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "support"))
from dialogue_texts import (AFTER_TURNS_ANSWER, AREA_PROMPT, CREDITS, FAREWELL, GREETING,  # noqa: E402
                            HELP, INPUT_VOLTAGE_PROMPT, MENU, OUTPUT_VOLTAGE_PROMPT, REJECTION,
                            TURNS_QUESTION, full_report, power_report)


def f32(x):
    """x rounded to single precision."""
    return struct.unpack("f", struct.pack("f", x))[0]


def power_of(area):
    return f32(f32(area * area * 60.0) / 49.0)


def expected_cycle(kind, area, vin, vout):
    if kind == "rejected":
        return GREETING + MENU + REJECTION
    text = (GREETING + MENU + (CREDITS + HELP if kind == "help" else AREA_PROMPT)
            + TURNS_QUESTION + AFTER_TURNS_ANSWER)
    power = power_of(area)
    if kind != "full":
        return text + power_report("%g" % power)
    figures = (power, f32(vin * 37.54 / area), f32(vout * 37.54 / area), f32(power / vin), f32(power / vout))
    return text + INPUT_VOLTAGE_PROMPT + OUTPUT_VOLTAGE_PROMPT + full_report(*("%g" % f for f in figures))


def generate(cycles, input_path, output_path):
    rng = random.Random(4)
    kinds = ["full", "power", "help", "rejected"]
    with open(input_path, "w") as given, open(output_path, "w") as expected:
        for i in range(cycles):
            kind = kinds[i % 4]
            area_text = "%.*f" % (rng.randint(0, 3), rng.uniform(0.5, 60))
            vin_text = "%.*f" % (rng.randint(0, 2), rng.uniform(90, 250))
            vout_text = "%.*f" % (rng.randint(0, 2), rng.uniform(3, 60))
            area, vin, vout = (f32(float(t)) for t in (area_text, vin_text, vout_text))
            if area == 0:
                area_text, area = "1", 1.0
            given.write({"full": f"1\n{area_text}\n0\n{vin_text}\n{vout_text}\n",
                         "power": f"1\n{area_text}\n1\n",
                         "help": f"0\n{area_text}\n1\n",
                         "rejected": "2\n"}[kind])
            expected.write(expected_cycle(kind, area, vin, vout))
        expected.write(GREETING + MENU + FAREWELL)


def output_is_exact(program, given, expected):
    """Whether the program's output on `given` is the file `expected`,
    compared as it comes: an output that runs away stops being read at the
    first byte beyond."""
    with open(given, "rb") as answers, open(expected, "rb") as reference:
        child = subprocess.Popen([program], stdin=answers, stdout=subprocess.PIPE)
        while True:
            chunk = child.stdout.read(1 << 20)
            if not chunk or chunk != reference.read(len(chunk)):
                break
        exact = not chunk and not reference.read(1)
        child.stdout.close()  # a program that runs on ends by SIGPIPE
        return child.wait() == 0 and exact


def in_turns(measures, runs):
    """Runs the measures in turns, so that each round meets the same load on
    the machine: for each measure after the first, the median and the range
    of the first's ratio to it over the rounds; and the median seconds of
    each."""
    rounds = [[measure() for measure in measures] for _ in range(runs)]
    ratios = [sorted(r[0] / r[i] for r in rounds) for i in range(1, len(measures))]
    seconds = [statistics.median(r[i] for r in rounds) for i in range(len(measures))]
    return [(statistics.median(r), r[0], r[-1]) for r in ratios], seconds


def wall_time(command):
    start = time.perf_counter()
    subprocess.run(command, shell=True, check=True)
    return time.perf_counter() - start


def floor_time(floor, expected):
    """The write floor's time less what it took to read the file into
    memory, which it says on standard error."""
    start = time.perf_counter()
    result = subprocess.run(f"'{floor}' '{expected}' | cat > /dev/null", shell=True, check=True,
                            stderr=subprocess.PIPE)
    return time.perf_counter() - start - float(result.stderr.split()[-1])


CALLGRIND_CYCLES = 100_000


def instructions_per_cycle(program, work):
    """callgrind's count of instructions for a batch of CALLGRIND_CYCLES
    cycles written to /dev/null, per cycle; None where valgrind is missing."""
    valgrind = shutil.which("valgrind")
    if not valgrind:
        return None
    given, expected = (os.path.join(work, n) for n in ("callgrind.in", "callgrind.expected"))
    generate(CALLGRIND_CYCLES, given, expected)
    with open(given, "rb") as answers, open(os.devnull, "wb") as sink:
        result = subprocess.run([valgrind, "--tool=callgrind", "--callgrind-out-file=/dev/null", program],
                                stdin=answers, stdout=sink, stderr=subprocess.PIPE, check=True)
    return int(re.search(rb"Collected : (\d+)", result.stderr).group(1)) / CALLGRIND_CYCLES


def startup_time(program, starts):
    """Wall time of `starts` starts of `program` on empty input."""
    with open(os.devnull, "rb") as empty, open(os.devnull, "wb") as sink:
        start = time.perf_counter()
        for _ in range(starts):
            subprocess.run([program], stdin=empty, stdout=sink, check=True)
        return time.perf_counter() - start


def ratio_text(name, ratio, seconds, yardstick_seconds, runs, unit="s", scale=1.0):
    median, low, high = ratio
    return (f"{name}: {median:.2f}  [from {low:.2f} to {high:.2f} over {runs} runs in turns;"
            f" medians {seconds * scale:.3f} {unit} against {yardstick_seconds * scale:.3f} {unit}]")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("write_floor")
    parser.add_argument("--cycles", type=int, default=1_000_000)
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--work", help="folder for the generated files (default: a temporary one)")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    floor = os.path.abspath(args.write_floor)
    work = args.work or tempfile.mkdtemp(prefix="zelpomix-batch-")
    os.makedirs(work, exist_ok=True)
    given, expected = (os.path.join(work, n) for n in ("batch.in", "batch.expected"))
    try:
        generate(args.cycles, given, expected)
        if not output_is_exact(program, given, expected):
            sys.exit(f"output differs from the reference {expected}, or the exit status is not 0")
        size = os.path.getsize(expected)
        print(f"batch: {args.cycles} cycles, {os.path.getsize(given)} bytes in, {size} bytes out, output exact")

        instructions = instructions_per_cycle(program, work)
        print(f"instructions_per_cycle: {instructions:.0f}  [callgrind, {CALLGRIND_CYCLES} cycles into /dev/null]"
              if instructions else "instructions_per_cycle: not counted (valgrind is not installed)")

        (to_floor, to_cat), (program_time, floor_seconds, cat_time) = in_turns([
            lambda: wall_time(f"cat '{given}' | '{program}' | cat > /dev/null"),
            lambda: floor_time(floor, expected),
            lambda: wall_time(f"cat '{expected}' | cat > /dev/null"),
        ], args.runs)
        print(ratio_text("batch_time_ratio_to_write_floor", to_floor, program_time, floor_seconds, args.runs))
        print(ratio_text("batch_time_ratio_to_cat", to_cat, program_time, cat_time, args.runs))

        starts = 2000
        (to_true,), (own_time, true_time) = in_turns(
            [lambda: startup_time(program, starts), lambda: startup_time("/bin/true", starts)], 3)
        print(ratio_text("startup_ratio_to_true", to_true, own_time, true_time, 3, "us", 1e6 / starts))
    finally:
        if not args.work:
            shutil.rmtree(work)


main()
