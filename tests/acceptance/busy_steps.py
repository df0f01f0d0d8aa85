"""Input while the program is busy: clicks on the greyed buttons and keys during a long print, and
double clicks on "IMPRIMIR" and "GRAVAR". The input goes through the X server while the program
reads none of it, so it reaches the program stamped with the server's time, as a user's does.

The print is made long by the answer: 2 500 municipalities of the country tables moved into Acre
(the only state the state list offers), all of Acre's asked for with one product."""

import glob
import os
import re
import struct
import subprocess
import time
from types import SimpleNamespace

from steps import LEVEL, PRODUCTS, RESULT, centre
from xsession import wait_for

STATES = "^LISTA DE UF$"
ROWS = 2500  # municipalities moved into Acre: a print of a few seconds, long beside the clicks
PRODUCT = "ARROZ"
REQUEST = SimpleNamespace(statement="""SELECT UF,COD_ITEM,NOME_ITEM,AP504,AC504,QT504,PR504
FROM "QAV941.DBF"
WHERE COD_ITEM>120000 AND COD_ITEM < 130000 AND UF <> " "
""")
# The result window's buttons.
PRINT, SAVE, OK = centre(8, 352, 89, 33), centre(537, 352, 89, 33), centre(463, 2, 89, 33)
# What the program does with a click it should have dropped shows within this time.
SETTLE = 2.0
# Past a double click's time (Qt's 400 ms): a later click is a click of its own.
AFTER_DOUBLE_CLICK = 0.5


def move_into_acre(table, rows=ROWS):
    """The first `rows` municipalities of a dBase table (not the state totals, codes ending in
    0000) become Acre's: UF "AC" and codes from 120001, the range Acre's municipalities take."""
    with open(table, "r+b") as file:
        data = bytearray(file.read())
        count, header_size, record_size = struct.unpack("<IHH", data[4:12])
        fields, at, offset = {}, 32, 1  # a record starts with its deletion mark
        while data[at] != 0x0D:
            fields[data[at:at + 11].split(b"\0")[0].decode()] = (offset, data[at + 16])
            offset += data[at + 16]
            at += 32
        (uf, _), (code, code_width) = fields["UF"], fields["COD_ITEM"]
        moved = 0
        for index in range(count):
            record = header_size + index * record_size
            if moved == rows:
                break
            if int(data[record + code:record + code + code_width]) % 10000 == 0:
                continue
            moved += 1
            data[record + uf:record + uf + 2] = b"AC"
            data[record + code:record + code + code_width] = str(120000 + moved).rjust(code_width).encode()
        file.seek(0)
        file.write(data)
    if moved != rows:
        raise AssertionError(f"a tabela {table} tem só {moved} municípios")


def finished(pdf):
    """Whether the document is whole: its trailer is written last."""
    with open(pdf, "rb") as file:
        return b"%%EOF" in file.read()


def page_count(pdf):
    info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def one_report(pdf):
    """The pages of one report: headed 1, 2, ... in order, with at most a last page of the closing
    lines alone."""
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True, text=True).stdout
    numbers = [int(n) for n in re.findall(r"PAG\. (\d+)", text)]
    pages = page_count(pdf)
    if numbers != list(range(1, len(numbers) + 1)) or pages not in (len(numbers), len(numbers) + 1):
        raise AssertionError(f"{pages} páginas em {pdf}, numeradas {numbers[:5]}...{numbers[-5:]}")


class BusySteps:
    def __init__(self, driver):
        self.d = driver
        self.x = driver.x

    def run(self):
        self.d.start()
        self.geography()
        self.products()
        self.d.tool("result")
        self.result = self.x.window(RESULT, timeout=180)
        time.sleep(0.5)
        self.top_level = self.x.top_level_windows()
        pdf = self.clicks_during_a_print()
        self.double_click_on_print()
        self.double_click_on_save()
        self.d.click(self.result, OK)
        self.x.gone(self.result)
        return SimpleNamespace(pdf=pdf)

    def geography(self):
        self.d.tool("level")
        level = self.x.window(LEVEL)
        self.d.click(level, centre(16, 136, 129, 33))  # MUNICÍPIO >
        self.d.click(level, centre(152 + 8, 136 + 40, 217, 25))  # Todos os Municípios de uma UF(s)
        states = self.x.window(STATES)
        self.d.click(states, centre(272, 200, 33, 33))  # > : ACRE, highlighted
        self.d.ok(states)
        self.x.window(LEVEL)
        self.d.ok(level)

    def products(self):
        self.d.tool("products")
        dialog = self.x.window(PRODUCTS)
        self.d.click(dialog, centre(16, 62, 233, 24))
        self.x.type(PRODUCT)
        self.d.click(dialog, centre(257, 200, 33, 33))  # >
        self.d.ok(dialog)

    def pdfs(self):
        return set(glob.glob(os.path.join(self.d.folder, "qav94-*.pdf")))

    def quick_clicks(self, *places, repeat=1):
        """Clicks at places of the result window in one xdotool run, a few milliseconds apart."""
        self.d.alive()
        commands = []
        for x, y in places:
            commands += ["mousemove", "--window", self.result, x, y, "sleep", 0.03,
                         "click", "--repeat", repeat, "--delay", 80, 1, "sleep", 0.03]
        self.x.xdotool(*commands)

    def new_windows(self):
        return self.x.top_level_windows() - self.top_level

    def expect_no_new_window(self, what):
        new = self.new_windows()
        if new or self.x.active() != self.result:
            raise AssertionError(f"{what}: janelas novas {sorted(new)}, ativa {self.x.active()}")

    def print_started_by(self, *places, repeat=1):
        """The documents there were, and the one the clicks started, as soon as it is made."""
        before = self.pdfs()
        self.quick_clicks(*places, repeat=repeat)
        pdf = self.d.new_file("qav94-*.pdf", before)
        return before, pdf

    def clicks_during_a_print(self):
        before, pdf = self.print_started_by(PRINT)
        time.sleep(AFTER_DOUBLE_CLICK)
        # Meanwhile the five buttons are greyed: two clicks on each of IMPRIMIR and GRAVAR, then
        # Enter and Space, which would press a button enabled again.
        self.quick_clicks(PRINT, SAVE, PRINT, SAVE)
        self.x.xdotool("key", "--delay", 30, "Return", "space")
        self.x.xdotool("getmouselocation")  # the server has taken them
        if finished(pdf):
            raise AssertionError("a impressão terminou antes dos cliques: o teste não vale; aumente ROWS")
        self.after_print(before, pdf, "cliques nos botões apagados durante a impressão")
        one_report(pdf)
        return pdf

    def after_print(self, before, pdf, what):
        wait_for("o fim da impressão", lambda: self.d.alive() or finished(pdf), timeout=240, step=0.1)
        time.sleep(SETTLE)
        made = sorted(self.pdfs() - before)
        if made != [pdf]:
            raise AssertionError(f"{what}: {len(made)} documentos ({made})")
        self.expect_no_new_window(what)

    def double_click_on_print(self):
        before, pdf = self.print_started_by(PRINT, repeat=2)
        self.after_print(before, pdf, "clique duplo em IMPRIMIR")

    def double_click_on_save(self):
        """The dialog the first click opens stays open: the second click, which lands on it, is
        dropped."""
        self.quick_clicks(SAVE, repeat=2)
        wait_for("o diálogo de gravação do clique duplo em GRAVAR", self.new_windows, timeout=15)
        time.sleep(SETTLE)
        new = self.new_windows()
        if len(new) != 1 or self.x.active() not in new:
            raise AssertionError(f"clique duplo em GRAVAR: janelas novas {sorted(new)}, ativa {self.x.active()}")
        self.x.key("Escape")
        self.x.gone(new.pop())
