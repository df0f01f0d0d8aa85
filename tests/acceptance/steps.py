"""The request the acceptance run makes, step by step, with the mouse or with the keyboard alone.

Places are client coordinates of the forms' controls as the forms lay them out (the desktop draws
each form at its design geometry)."""

import glob
import os
import time
from types import SimpleNamespace

from xsession import wait_for

# Three municipalities found by typing in the municipality list; rice and maize typed into the
# products' search; every variable; the criterion "rice planted area > 1700", which leaves out
# RIO BRANCO; the rice quantity as the ordering column, descending, which turns the others round.
REQUEST = SimpleNamespace(
    municipalities=["RIO BRANCO", "XAPURI", "SENA MADUREIRA"],
    products=["ARROZ", "MILHO"],
    criterion_value="1700",
    saved_name="consulta",
    chart_name="grafico.png",
    chart_size=(625, 321),
    headings=["UF", "COD_ITEM", "NOME_ITEM"] + [f"{m}-{p}" for p in ("ARROZ(EM CASCA)(1)", "MILHO(GRÃO)(1)")
                                                for m in ("AP", "AC", "QT", "PR")],
    # The same request put to the engine directly, written from what the user asked.
    statement="""SELECT UF,COD_ITEM,NOME_ITEM,AP504,AC504,QT504,PR504,AP621,AC621,QT621,PR621
FROM "QAV941.DBF"
WHERE (NOME_ITEM = "RIO BRANCO" OR NOME_ITEM = "XAPURI" OR NOME_ITEM = "SENA MADUREIRA") AND UF = "AC"
AND AP504 > 1700
ORDER BY QT504 DESC
""",
)

# Window titles (regular expressions; accented letters matched by ".+").
SPLASH = "^    $"
PRESENTATION_SIZE = (644, 465)
TOOLBAR = "^SAFRALIS DE 1994$"
LEVEL = "^N.+VEL GEOGR.+FICO$"
MUNICIPALITIES = "^Lista de Munic.+pios$"
VARIABLES = "^VARI.+VEIS$"
PRODUCTS = "^Produtos$"
CRITERIA = "^CRIT.+RIOS$"
ORDERING = "^ORDEM$"
RESULT = "^RESULTADO$"
CHART = "^GR.+FICO$"

# The boxes on each window's title bar, as its form has them: the splash none (no border), the
# toolbar none (no system menu), the dialogs and small windows a close box only.
BOXES = {SPLASH: set(), TOOLBAR: set(),
         **{title: {"fechar"} for title in (LEVEL, MUNICIPALITIES, VARIABLES, PRODUCTS, CRITERIA, ORDERING, RESULT,
                                            CHART)}}

# Toolbar buttons: 25 x 25 at (left, 8).
TOOL = {"exit": 7, "level": 40, "variables": 65, "products": 90, "criteria": 125, "ordering": 150, "result": 210}
DIALOG_OK = (581, 26)  # the OK of the dialogs' button column (537, 10, 89 x 33)


def centre(left, top, width, height):
    return left + width // 2, top + height // 2


class Driver:
    def __init__(self, session, program, folder, way):
        self.x = session
        self.program = program
        self.folder = folder
        self.way = way

    def alive(self):
        if self.program.poll() is not None:
            raise AssertionError(f"o programa terminou durante a consulta (estado {self.program.returncode})")

    def click(self, window, place, **options):
        self.alive()
        self.x.click(window, *place, **options)

    def tool(self, name):
        toolbar = self.x.window(TOOLBAR)  # active again once the last dialog closed
        self.click(toolbar, (TOOL[name] + 12, 20))

    def ok(self, window):
        self.click(window, DIALOG_OK)
        self.x.gone(window)

    def new_file(self, pattern, before, timeout=60):
        def appeared():
            self.alive()
            found = [f for f in glob.glob(os.path.join(self.folder, pattern)) if f not in before]
            return found[0] if found else None
        return wait_for(f"um arquivo {pattern} novo", appeared, timeout)

    def save_dialog(self, path):
        """Qt's save dialog: the name field has the focus; a whole path goes in it."""
        dialog = wait_for("o diálogo de gravação", lambda: self.x.active() if self.x.active() not in self.known else None)
        time.sleep(0.5)
        self.x.key("ctrl+a")
        self.x.type(path)
        self.x.key("Return")
        self.x.gone(dialog)

    def first_start_notice(self):
        """The one-time notice of the data folder, a box titled "qav94" before any form."""
        notice = self.x.window("^qav94$")
        for table in ("QAV941.DBF", "QAV942.DBF"):
            if not os.path.isfile(os.path.join(self.folder, table)):
                raise AssertionError(f"a pasta de dados {self.folder} não tem {table}")
        self.x.key("Return")
        self.x.gone(notice)

    # The whole request ---------------------------------------------------------------------

    def whole_request(self):
        self.known = set(self.x.windows(".*"))
        steps = self
        if self.way == "keyboard":
            from keyboard_steps import KeyboardSteps
            steps = KeyboardSteps(self)
        steps.start()
        steps.geography()
        steps.variables()
        steps.products()
        steps.criterion()
        steps.ordering()
        return steps.query_and_outputs()

    def start(self):
        splash = self.x.window(SPLASH)
        self.click(splash, centre(325, 388, 141, 41))  # APRESENTAÇÃO
        presentation = wait_for("a apresentação", lambda: self.window_of_size(PRESENTATION_SIZE))
        width, _ = PRESENTATION_SIZE
        self.click(presentation, ((width - 40) // 2 + 20, 441))  # ok: the toolbar window
        self.x.window(TOOLBAR)

    def window_of_size(self, size):
        for window in self.x.windows(".*"):
            if self.x.geometry(window)[2:] == size:
                return window
        return None

    def geography(self):
        self.tool("level")
        level = self.x.window(LEVEL)
        self.click(level, centre(16, 136, 129, 33))  # MUNICÍPIO >
        self.click(level, centre(152 + 8, 136 + 8, 217, 25))  # Determinado Município
        municipalities = self.x.window(MUNICIPALITIES, timeout=120)
        for name in REQUEST.municipalities:
            self.click(municipalities, centre(16, 30, 225, 24), repeat=3)  # the search, its text selected
            self.x.type(name)
            self.click(municipalities, centre(249, 200, 33, 33))  # >
        self.ok(municipalities)
        self.ok(level)

    def variables(self):
        self.tool("variables")
        dialog = self.x.window(VARIABLES)
        self.click(dialog, centre(217, 136, 33, 33))  # >>
        self.ok(dialog)

    def products(self):
        self.tool("products")
        dialog = self.x.window(PRODUCTS)
        for name in REQUEST.products:
            self.click(dialog, centre(16, 62, 233, 24), repeat=3)
            self.x.type(name)
            self.click(dialog, centre(257, 200, 33, 33))  # >
        self.ok(dialog)

    def criterion(self):
        self.tool("criteria")
        dialog = self.x.window(CRITERIA)
        self.click(dialog, centre(44, 80, 169, 30))  # Variáveis
        self.click(dialog, (300, 70))  # the first variable
        self.click(dialog, centre(232, 164, 169, 26))  # Copia
        self.click(dialog, centre(44, 116, 169, 30))  # Op. de comparação
        self.click(dialog, (280, 86))  # ">", the second operator
        self.click(dialog, centre(232, 164, 169, 26))
        self.click(dialog, centre(44, 150, 169, 30))  # Valor
        self.click(dialog, (236, 74))
        self.x.type(REQUEST.criterion_value)
        self.click(dialog, centre(232, 164, 169, 26))
        self.click(dialog, centre(553, 216, 73, 30))  # Confirma
        self.ok(dialog)

    def ordering(self):
        self.tool("ordering")
        dialog = self.x.window(ORDERING)
        self.click(dialog, (80, 139))  # QT-ARROZ, the sixth column offered (rows of 13 pixels)
        self.click(dialog, centre(249, 160, 33, 33))  # >
        self.click(dialog, (40, 356))  # DESCENDENTE
        self.ok(dialog)

    def query_and_outputs(self):
        self.tool("result")
        result = self.x.window(RESULT, timeout=120)
        time.sleep(0.5)
        self.known = set(self.x.windows(".*"))

        before = set(glob.glob(os.path.join(self.folder, "*")))
        self.click(result, centre(537, 352, 89, 33))  # GRAVAR
        self.save_dialog(os.path.join(self.folder, REQUEST.saved_name))
        saved = self.new_file("*.LAY", before)
        saved = os.path.splitext(saved)[0]

        before = set(glob.glob(os.path.join(self.folder, "*")))
        self.click(result, centre(8, 352, 89, 33))  # IMPRIMIR
        pdf = self.new_file("qav94-*.pdf", before, timeout=120)

        # The first two measure columns of both rows, dragged over.
        self.x.drag(result, (293, 100), (420, 124))
        self.click(result, centre(379, 2, 89, 33))  # GRÁFICO
        chart = self.x.window(CHART)
        time.sleep(0.5)
        self.known = set(self.x.windows(".*"))
        self.click(chart, (300, 200), button=3)  # the chart's context menu opens at the pointer
        self.click(chart, (330, 212))  # its first entry, "Salvar imagem..."
        chart_path = os.path.join(self.folder, REQUEST.chart_name)
        self.save_dialog(chart_path)
        wait_for("a imagem do gráfico", lambda: os.path.exists(chart_path))
        self.click(chart, centre(441, 10, 89, 33))  # OK
        self.x.gone(chart)
        self.click(result, centre(463, 2, 89, 33))  # OK
        self.x.gone(result)
        return SimpleNamespace(saved=saved, pdf=pdf, chart=chart_path)

    def leave(self):
        if self.way == "keyboard":
            self.x.window(TOOLBAR)
            self.x.key("alt+s")  # "sai do sistema"
        else:
            self.tool("exit")
