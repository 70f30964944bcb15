# SPDX-License-Identifier: MIT
"""Runs the program with standard output or input that fails, and checks
that it ends promptly with the promised status and message."""
import os
import random
import signal
import subprocess
import sys
import threading
import unittest

PROGRAM = sys.argv.pop(1)
PROMPT_TIME = 10  # seconds; a hang or a spin would run past it

MENU = b"\t\tZELPOMIX 0.5 GRACIAS POR USAR ESTE PROGRAMA\n\n\n\n\nOpciones \n\n0-ayuda  \n\n1- programa:\t"


def run(stdin=b"", **options):
    return subprocess.run([PROGRAM], input=stdin, capture_output=True,
                          timeout=PROMPT_TIME, **options)


class Failures(unittest.TestCase):
    def assert_one_error_line(self, result, reason):
        self.assertEqual(result.returncode, 1)
        lines = result.stderr.decode().splitlines(keepends=True)
        self.assertEqual(len(lines), 1, result.stderr)
        self.assertTrue(lines[0].startswith("zelpomix: "), lines[0])
        self.assertIn(reason, lines[0])

    def test_full_disk(self):
        with open("/dev/full", "wb") as full:
            result = subprocess.run([PROGRAM], input=b"1 5 0 120 12\n" * 1000, stdout=full,
                                    stderr=subprocess.PIPE, timeout=PROMPT_TIME)
        self.assert_one_error_line(result, "No space left on device")

    def test_closed_output(self):
        result = subprocess.run([PROGRAM], input=b"1 5 1\n", stderr=subprocess.PIPE,
                                preexec_fn=lambda: os.close(1), timeout=PROMPT_TIME)
        self.assert_one_error_line(result, "Bad file descriptor")

    def test_closed_input(self):
        result = subprocess.run([PROGRAM], stdin=subprocess.DEVNULL, capture_output=True,
                                preexec_fn=lambda: os.close(0), timeout=PROMPT_TIME)
        self.assert_one_error_line(result, "Bad file descriptor")
        self.assertEqual(result.stdout, MENU + b"\n")

    def test_reader_that_stops_early_ends_it_by_sigpipe(self):
        child = subprocess.Popen([PROGRAM], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE)

        def answer_forever():
            try:
                while True:
                    child.stdin.write(b"1 5 0 120 12\n" * 4096)
            except (BrokenPipeError, ValueError):
                pass

        writer = threading.Thread(target=answer_forever, daemon=True)
        writer.start()
        self.assertTrue(child.stdout.read(100).startswith(MENU))
        child.stdout.close()
        self.assertEqual(child.wait(timeout=PROMPT_TIME), -signal.SIGPIPE)
        self.assertEqual(child.stderr.read(), b"")
        child.stderr.close()

    def test_megabyte_of_random_bytes_reaches_the_end(self):
        noise = random.Random(1).randbytes(1 << 20)
        result = run(noise)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        self.assertTrue(result.stdout.endswith(b"\n"))


if __name__ == "__main__":
    unittest.main()
