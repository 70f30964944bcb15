# SPDX-License-Identifier: MIT
"""Runs the program with standard output or input that fails or that is
set up unusually (the same file or pipe in and out, non-blocking pipes, a
small address space), and checks that it ends promptly with the promised
status, message and output. Where strace can trace, it also makes system
calls fail as some file systems make them, and counts the writes."""
import fcntl
import os
import pathlib
import random
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "support"))
import dialogue_texts as texts  # noqa: E402

PROGRAM = sys.argv.pop(1)
PROMPT_TIME = 10  # seconds; a hang or a spin would run past it
# Far beyond any output expected here (about 0.2 MiB for a megabyte of
# noise), and reached in milliseconds by a program that loops.
OUTPUT_LIMIT = 16 << 20

# What the program writes up to its first wait for an answer.
MENU = (texts.GREETING + texts.MENU).encode()
# What answering 1 (program), 5 cm² and 1 (no turns) writes.
POWER_CYCLE = texts.power_cycle("30.6122").encode()
ENDED = texts.FAREWELL.encode()



def strace(log, *expressions):
    """The start of a command that runs a program under strace, which logs
    the calls to `log`."""
    command = [STRACE, "-qq", "-s", "200", "-o", log]
    for expression in expressions:
        command += ["-e", expression]
    return command


def strace_can_trace():
    """strace, where it is installed and may trace (a container may forbid it)."""
    found = shutil.which("strace")
    if found and subprocess.run([found, "-o", os.devnull, "true"], stderr=subprocess.DEVNULL).returncode == 0:
        return found
    return None


STRACE = strace_can_trace()
STRACE_MISSING = "strace is not installed, or may not trace here"
# LeakSanitizer traces the program itself at exit, which it cannot do
# while strace does.
STRACE_ENVIRONMENT = dict(os.environ, ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")


def limit_output_files():
    """Run in the child: no file it writes may pass OUTPUT_LIMIT (SIGXFSZ
    ends it there), so a runaway loop fails a test instead of filling the
    disk."""
    resource.setrlimit(resource.RLIMIT_FSIZE, (OUTPUT_LIMIT, OUTPUT_LIMIT))


def run(stdin=b"", in_child=lambda: None):
    """The program on `stdin`, its output captured in a bounded file;
    `in_child` runs in the child before the program starts."""
    def prepare():
        limit_output_files()
        in_child()

    with tempfile.TemporaryFile() as output:
        result = subprocess.run([PROGRAM], input=stdin, stdout=output, stderr=subprocess.PIPE,
                                preexec_fn=prepare, timeout=PROMPT_TIME)
        output.seek(0)
        result.stdout = output.read()
    return result


class Failures(unittest.TestCase):
    def assert_one_error_line(self, result, message, reason):
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(), f"{message}: {reason}\n")

    def test_full_disk(self):
        with open("/dev/full", "wb") as full:
            result = subprocess.run([PROGRAM], input=b"1 5 0 120 12\n" * 1000, stdout=full,
                                    stderr=subprocess.PIPE, timeout=PROMPT_TIME)
        self.assert_one_error_line(result, texts.OUTPUT_FAILED, "No space left on device")

    def test_closed_output(self):
        result = subprocess.run([PROGRAM], input=b"1 5 1\n", stderr=subprocess.PIPE,
                                preexec_fn=lambda: os.close(1), timeout=PROMPT_TIME)
        self.assert_one_error_line(result, texts.OUTPUT_FAILED, "Bad file descriptor")

    def test_closed_input(self):
        result = run(in_child=lambda: os.close(0))
        self.assert_one_error_line(result, texts.INPUT_FAILED, "Bad file descriptor")
        self.assertEqual(result.stdout, MENU + ENDED)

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


class SameFile(unittest.TestCase):
    """Standard input and output one file: answers still there are refused
    with the file untouched, since the program would read its own output
    back without end; with none left (`> f` emptied it) nothing is read."""
    ANSWERS = b"1 5 1\n1 5 1\n"

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.path = os.path.join(folder.name, "respuestas.txt")
        self.link = os.path.join(folder.name, "enlace.txt")

    def run_on_file(self, output_path, output_flags, read_from=0):
        """The program reading the answers from `read_from` on and writing
        to `output_path` opened with `output_flags`; its result and what
        the answers' file holds afterwards."""
        with open(self.path, "wb") as answers:
            answers.write(self.ANSWERS)
        if not os.path.exists(self.link):
            os.link(self.path, self.link)
        given = os.open(self.path, os.O_RDONLY)
        os.lseek(given, read_from, os.SEEK_SET)
        output = os.open(output_path, output_flags)
        try:
            result = subprocess.run([PROGRAM], stdin=given, stdout=output, stderr=subprocess.PIPE,
                                    preexec_fn=limit_output_files, timeout=PROMPT_TIME)
        finally:
            os.close(given)
            os.close(output)
        with open(self.path, "rb") as answers:
            return result, answers.read()

    def test_unread_answers_are_refused_and_the_file_kept(self):
        append = os.O_WRONLY | os.O_APPEND
        cases = {
            "< f >> f": (self.path, append, 0),
            "< f 1<> f": (self.path, os.O_RDWR, 0),
            "< f >> f, read part way": (self.path, append, 6),
            "< f >> f, one byte left": (self.path, append, len(self.ANSWERS) - 1),
            "< f >> hard link to f": (self.link, append, 0),
        }
        for name, (output_path, flags, read_from) in cases.items():
            with self.subTest(name):
                result, content = self.run_on_file(output_path, flags, read_from)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr, texts.SAME_FILE.encode())
                self.assertEqual(content, self.ANSWERS)

    def test_file_of_one_byte_is_refused(self):
        self.ANSWERS = b"1"
        result, content = self.run_on_file(self.path, os.O_WRONLY | os.O_APPEND)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, texts.SAME_FILE.encode())
        self.assertEqual(content, b"1")

    def test_one_pipe_both_ways_is_refused(self):
        def fifo():  # zelpomix <>fifo >&0
            path = os.path.join(os.path.dirname(self.path), "fifo")
            os.mkfifo(path)
            end = os.open(path, os.O_RDWR)
            return end, end

        def pipe():  # echo 1 5 1 | zelpomix > /dev/fd/0
            given, answers = os.pipe()
            return given, answers

        for name, make in {"<>fifo >&0": fifo, "| > /dev/fd/0": pipe}.items():
            with self.subTest(name):
                given, output = make()
                os.write(output, self.ANSWERS)
                try:
                    result = subprocess.run([PROGRAM], stdin=given, stdout=output, stderr=subprocess.PIPE,
                                            timeout=PROMPT_TIME)
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(result.stderr, texts.SAME_FILE.encode())
                    self.assertEqual(os.read(given, 1 << 16), self.ANSWERS)  # and nothing else
                finally:
                    os.close(given)
                    if output != given:
                        os.close(output)

    def test_nothing_left_to_read_reads_nothing(self):
        ended = MENU + ENDED
        cases = {
            "< f > f": (os.O_WRONLY | os.O_TRUNC, 0, ended),
            "< f >> f, read to the end": (os.O_WRONLY | os.O_APPEND, len(self.ANSWERS), self.ANSWERS + ended),
        }
        for name, (flags, read_from, expected) in cases.items():
            with self.subTest(name):
                result, content = self.run_on_file(self.path, flags, read_from)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, b"")
                self.assertEqual(content, expected)


class NonBlocking(unittest.TestCase):
    # O_NONBLOCK on both pipes (it belongs to the pipe, which the child
    # shares): answers come in pieces, so reads meet EAGAIN, and the reader
    # starts late, so the output pipe fills and writes meet EAGAIN. Both
    # must wait instead of failing.
    def test_pipes_at_both_ends_lose_nothing(self):
        cycles = 12_000  # about 3 MB of output: past a 1 MiB pipe and a 1 MiB buffer
        expected = POWER_CYCLE * cycles + MENU + ENDED
        given, answers = os.pipe()
        report, screen = os.pipe()
        os.set_blocking(given, False)
        os.set_blocking(screen, False)
        child = subprocess.Popen([PROGRAM], stdin=given, stdout=screen, stderr=subprocess.PIPE)
        os.close(given)
        os.close(screen)

        def answer_in_pieces():
            with open(answers, "wb", buffering=0) as pipe:
                for _ in range(cycles // 100):
                    pipe.write(b"1 5 1\n" * 100)
                    time.sleep(0.001)

        writer = threading.Thread(target=answer_in_pieces)
        writer.start()
        time.sleep(0.1)
        output = bytearray()
        with open(report, "rb", buffering=0) as pipe:
            while len(output) <= len(expected):  # a runaway stops the test here
                chunk = pipe.read(1 << 16)
                if not chunk:
                    break
                output += chunk
        writer.join()
        self.assertEqual(child.wait(timeout=PROMPT_TIME), 0, child.stderr.read())
        self.assertEqual(child.stderr.read(), b"")
        child.stderr.close()
        self.assertTrue(output == expected, "output differs")

    def test_empty_input_is_waited_for_without_spinning(self):
        # Until answers come, the program sleeps in its wait: trying the
        # read again and again would take the whole wait on a processor.
        wait = 1.0
        given, answers = non_blocking_pipe()
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        child = subprocess.Popen([PROGRAM], stdin=given, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        os.close(given)
        time.sleep(wait)
        os.write(answers, b"1 5 1\n")
        os.close(answers)
        self.assertEqual(child.wait(timeout=PROMPT_TIME), 0, child.stderr.read())
        child.stderr.close()
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        busy = after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime
        self.assertLess(busy, wait / 4, "seconds on a processor while it waited")


def address_space_at_the_menu_kib():
    """The peak size of the program's address space while it waits at the
    menu, writing into a file."""
    with tempfile.TemporaryFile() as output:
        child = subprocess.Popen([PROGRAM], stdin=subprocess.PIPE, stdout=output)
        deadline = time.monotonic() + PROMPT_TIME
        while os.fstat(output.fileno()).st_size < len(MENU) and time.monotonic() < deadline:
            time.sleep(0.01)
        with open(f"/proc/{child.pid}/status") as status:
            peak = next(int(line.split()[1]) for line in status if line.startswith("VmPeak:"))
        child.stdin.close()
        if child.wait(timeout=PROMPT_TIME) != 0:
            raise RuntimeError(f"exit status {child.returncode}")
    return peak


AT_THE_MENU_KIB = address_space_at_the_menu_kib()
# The shadow memory of ASan takes terabytes of address space.
SANITIZED = AT_THE_MENU_KIB > 1 << 30


class OutputBuffer(unittest.TestCase):
    # About 3 MB of output from answers that fit in one read.
    CYCLES = 10_000

    @unittest.skipIf(SANITIZED, "a sanitizer's shadow memory, which a limit on the address space breaks")
    def test_small_address_space_gives_the_whole_output(self):
        # What the program takes while it waits at the menu, and a little
        # more: not enough for the larger buffer that heavy output into a
        # pipe asks for.
        limit = (AT_THE_MENU_KIB + 256) << 10

        def limit_address_space():
            resource.setrlimit(resource.RLIMIT_AS, (limit, limit))

        result = subprocess.run([PROGRAM], input=b"1 5 1\n" * self.CYCLES, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, preexec_fn=limit_address_space, timeout=PROMPT_TIME)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(result.stdout == POWER_CYCLE * self.CYCLES + MENU + ENDED, "output differs")

    @unittest.skipUnless(STRACE, STRACE_MISSING)
    def test_heavy_output_goes_out_in_few_writes(self):
        # Guards the batch speed: a buffer smaller than it should be, or
        # one flushed more often than when full or before a wait, writes
        # many times more often.
        expected = POWER_CYCLE * self.CYCLES + MENU + ENDED
        with tempfile.TemporaryDirectory() as folder:
            given = os.path.join(folder, "answers")
            with open(given, "wb") as answers:
                answers.write(b"1 5 1\n" * self.CYCLES)  # 60 kB: read at once
            log = os.path.join(folder, "log")

            def writes(output):
                with open(given, "rb") as answers:
                    subprocess.run(strace(log, "trace=write") + [PROGRAM], stdin=answers, stdout=output,
                                   env=STRACE_ENVIRONMENT, timeout=PROMPT_TIME, check=True)
                with open(log) as calls:
                    return sum(line.startswith("write(1,") for line in calls)

            with tempfile.TemporaryFile() as output:
                into_file = writes(output)
                output.seek(0)
                self.assertTrue(output.read() == expected, "output differs")
            reader, output = os.pipe()
            with open(reader, "rb") as pipe:
                received = bytearray()
                thread = threading.Thread(target=lambda: received.extend(pipe.read()))
                thread.start()
                into_pipe = writes(output)
                # What the program could take for its buffer: the pipe's size.
                pipe_buffer = min(fcntl.fcntl(output, fcntl.F_GETPIPE_SZ), 1 << 20)
                os.close(output)
                thread.join()
            self.assertTrue(received == expected, "output differs")
        # One for the menu before the read, one for each buffer (which a
        # text that does not fit may leave short of full: one more at
        # most), one before the read that finds the end, and one at exit.
        # Into a file, the buffer holds 64 KiB; into a pipe, its first 64
        # KiB, then as much as the pipe.
        self.assertLessEqual(into_file, 4 + len(expected) // (1 << 16))
        self.assertLessEqual(into_pipe, 5 + len(expected) // pipe_buffer, f"buffers of {pipe_buffer} bytes")


def wait_for_call(log, pattern):
    """Waits until strace's `log` shows a call that matches `pattern`."""
    deadline = time.monotonic() + PROMPT_TIME
    while time.monotonic() < deadline:
        with open(log) as calls:
            if re.search(pattern, calls.read(), re.MULTILINE):
                return
        time.sleep(0.01)


def non_blocking_pipe():
    """A pipe whose ends are both non-blocking."""
    ends = os.pipe()
    for end in ends:
        os.set_blocking(end, False)
    return ends


class FailingSystemCalls(unittest.TestCase):
    """Failures that no file here gives, made by strace, which answers
    every call of one kind for the program."""

    def run_traced(self, *inject, trace="write,close", stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                   meanwhile=lambda log: None):
        """The program, its output to a pipe (or `stdout`), on a cycle's
        answers (or `stdin`), with calls answered as `inject` says, and
        `meanwhile(log)` run once it has started; its result, None if it
        has not ended in time (it is ended then), and the calls it made as
        strace logs them."""
        with tempfile.TemporaryDirectory() as folder:
            log = os.path.join(folder, "log")
            pathlib.Path(log).touch()
            injections = [f"inject={expression}" for expression in inject]
            command = strace(log, f"trace={trace}", *injections) + [PROGRAM]
            # In a process group of its own, so that strace and the program
            # it traces are ended together.
            child = subprocess.Popen(command, stdin=stdin, stdout=stdout, stderr=subprocess.PIPE,
                                     env=STRACE_ENVIRONMENT, start_new_session=True)
            meanwhile(log)
            try:
                answers = b"1 5 1\n" if stdin == subprocess.PIPE else None
                result = subprocess.CompletedProcess(command, 0, *child.communicate(answers, timeout=PROMPT_TIME))
                result.returncode = child.returncode
            except subprocess.TimeoutExpired:
                os.killpg(child.pid, signal.SIGKILL)
                child.communicate()
                result = None
            with open(log) as calls:
                return result, calls.read()

    @unittest.skipUnless(STRACE, STRACE_MISSING)
    def test_interrupted_read_is_read_again(self):
        # A signal (a job-control stop and continue, a resized terminal)
        # interrupts a read: it is read again, and the end of input that
        # follows is the end, whatever errno still says. The loader reads
        # too: the read that fails is the first of standard input.
        _, calls = self.run_traced(trace="read")
        reads = re.findall(r"^read\((\d+),", calls, re.MULTILINE)
        self.assertIn("0", reads)
        result, _ = self.run_traced(f"read:error=EINTR:when={reads.index('0') + 1}", trace="read")
        self.assertIsNotNone(result, "hung")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, POWER_CYCLE + MENU + ENDED)
        self.assertEqual(result.stderr, b"")

    @unittest.skipUnless(STRACE, STRACE_MISSING)
    def test_failing_wait_is_reported_and_an_interrupted_one_resumed(self):
        # Non-blocking input, empty: the program waits in poll(). A wait
        # that fails is reported as the read's failure, not tried again
        # without end; one that a signal interrupts is waited again, for
        # the answers that come then.
        cases = {
            "fails": ("poll:error=ENOMEM", 1, MENU + ENDED, f"{texts.INPUT_FAILED}: Cannot allocate memory\n"),
            "interrupted": ("poll:error=EINTR:when=1", 0, POWER_CYCLE + MENU + ENDED, ""),
        }
        for name, (inject, status, output, message) in cases.items():
            with self.subTest(name):
                given, answers = non_blocking_pipe()

                def answer_after_the_first_wait(log):
                    wait_for_call(log, r"^poll\(.*INJECTED")
                    os.write(answers, b"1 5 1\n")
                    os.close(answers)

                result, _ = self.run_traced(inject, trace="poll", stdin=given, meanwhile=answer_after_the_first_wait)
                os.close(given)
                self.assertIsNotNone(result, "hung")
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertEqual(result.stdout, output)
                self.assertEqual(result.stderr.decode(), message)

    @unittest.skipUnless(STRACE, STRACE_MISSING)
    def test_error_at_close_is_reported(self):
        # NFS, SMB and FUSE may report a failed write only when the file
        # is closed. The loader checks its own closes: only the close of
        # standard output fails, the how-manyth close that a plain run
        # shows.
        _, calls = self.run_traced()
        closes = re.findall(r"^close\((\d+)\)", calls, re.MULTILINE)
        self.assertIn("1", closes)
        result, _ = self.run_traced(f"close:error=EIO:when={closes.index('1') + 1}")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, POWER_CYCLE + MENU + ENDED)
        self.assertEqual(result.stderr.decode(), f"{texts.OUTPUT_FAILED}: Input/output error\n")

    @unittest.skipUnless(STRACE, STRACE_MISSING)
    @unittest.skipIf(SANITIZED, "the sanitizers probe memory with writes of their own, which would take nothing too")
    def test_write_that_takes_nothing_is_an_error(self):
        # Retried, it would take nothing again, without end. Every write
        # takes nothing, the line on standard error too: the log shows it.
        result, calls = self.run_traced("write:retval=0")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"")
        self.assertEqual(re.findall(r'^write\(2, "(.*)\\n"', calls, re.MULTILINE),
                         [f"{texts.OUTPUT_FAILED}: No space left on device"])

    @unittest.skipUnless(STRACE, STRACE_MISSING)
    @unittest.skipIf(SANITIZED, "the sanitizers probe memory with writes of their own, which would take nothing too")
    def test_write_that_takes_nothing_after_a_full_pipe_is_an_error(self):
        # Non-blocking output, full: the first write is refused with EAGAIN
        # and waited for. The writes after it take nothing: a failure, as
        # without the wait, although errno still says EAGAIN.
        screen, output = non_blocking_pipe()
        try:
            while True:
                os.write(output, b"x" * 4096)
        except BlockingIOError:
            pass

        def empty_the_pipe_once_refused(log):
            wait_for_call(log, r"^write\(1, .*EAGAIN")
            try:
                while os.read(screen, 1 << 16):
                    pass
            except BlockingIOError:  # empty now
                pass

        result, calls = self.run_traced("write:retval=0:when=2+", stdout=output,
                                        meanwhile=empty_the_pipe_once_refused)
        os.close(screen)
        os.close(output)
        self.assertIsNotNone(result, "hung")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(re.findall(r'^write\(2, "(.*)\\n"', calls, re.MULTILINE),
                         [f"{texts.OUTPUT_FAILED}: No space left on device"])

if __name__ == "__main__":
    unittest.main()
