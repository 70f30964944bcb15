# SPDX-License-Identifier: MIT
"""Drives the program through a pseudo-terminal, as a person at a
terminal would: waits for each prompt before typing, and stops it with
Ctrl-D and Ctrl-C. Exits 77 (skipped) where pexpect is not installed."""
import signal
import sys
import unittest

try:
    import pexpect
except ImportError:
    print("pexpect is not installed: skipped")
    sys.exit(77)

PROGRAM = sys.argv.pop(1)

MENU = "Opciones \r\n\r\n0-ayuda  \r\n\r\n1- programa:\t"
AREA = "Introdusca el area del nucleo en cm2:"
TURNS = "1-No\t"
INPUT_VOLTAGE = "Introdusca el voltage de entrada que tendra su transformador:"
OUTPUT_VOLTAGE = "Introdusca el voltage de salida que desea en su transformador :"


class Terminal(unittest.TestCase):
    def setUp(self):
        self.child = pexpect.spawn(PROGRAM, encoding="ascii", timeout=5)

    def tearDown(self):
        self.child.close(force=True)

    def expect(self, text):
        self.child.expect_exact(text)

    def test_menu_is_visible_before_anything_is_typed(self):
        self.expect("\t\tZELPOMIX 0.5 GRACIAS POR USAR ESTE PROGRAMA\r\n\r\n\r\n\r\n\r\n" + MENU)

    def test_answers_typed_ahead_on_one_line(self):
        self.expect(MENU)
        self.child.sendline("1 5 1")
        self.expect(AREA)
        self.expect(TURNS)
        self.expect("\r\nLa potencia del Nucleo es:\t30.6122watts\r\n\r\n\r\n\t\tZELPOMIX")
        self.expect(MENU)

    def test_whole_cycle_with_full_report(self):
        for prompt, answer in [(MENU, "1"), (AREA, "5"), (TURNS, "0"),
                               (INPUT_VOLTAGE, "120"), (OUTPUT_VOLTAGE, "12")]:
            self.expect(prompt)
            self.child.sendline(answer)
        self.expect(
            "\r\n\r\n\r\n\r\nLa potencia del Nucleo es:\t30.6122watts\r\n"
            "\r\nEl numero de vueltas para el voltage de entrada es :900.96vueltas\r\n"
            "\r\nEl numero de vueltas para el voltage de salida es  :90.096vueltas\r\n\r\n\r\n"
            "\r\nLa corriente del primario es:0.255102amp\r\n"
            "\r\nLa corriente del secundario es:2.55102amp\r\n\r\n\r\n")
        self.expect(MENU)

    def test_ctrl_d_ends_on_a_fresh_line_with_status_0(self):
        self.expect(MENU)
        self.child.sendline("1")
        self.expect(AREA)
        self.child.sendeof()
        self.child.expect(pexpect.EOF)
        self.assertEqual(self.child.before, "\r\n")
        self.child.close()
        self.assertEqual(self.child.exitstatus, 0)

    def test_ctrl_c_stops_it_by_sigint(self):
        self.expect(MENU)
        self.child.sendintr()
        self.child.expect(pexpect.EOF)
        self.child.close()
        self.assertEqual(self.child.signalstatus, signal.SIGINT)


if __name__ == "__main__":
    unittest.main()
