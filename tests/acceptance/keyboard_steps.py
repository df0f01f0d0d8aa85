"""The acceptance run's request with the keyboard alone. Tab and Shift+Tab go through a window's
controls in reading order (rows top to bottom, each left to right, the OK column last); Space
presses the focused button, Enter the focused or else the default one; the toolbar's own keys
open its dialogs."""

import os
import time
from types import SimpleNamespace

from steps import (CHART, CRITERIA, LEVEL, MUNICIPALITIES, ORDERING, PRESENTATION_SIZE, PRODUCTS, REQUEST, RESULT,
                   SPLASH, TOOLBAR, VARIABLES)
from xsession import wait_for


class KeyboardSteps:
    def __init__(self, driver):
        self.d = driver
        self.x = driver.x

    def keys(self, *keys):
        self.d.alive()
        self.x.key(*keys)

    def start(self):
        self.x.window(SPLASH)
        self.keys("Tab", "space")  # EXECUTA has the focus: APRESENTAÇÃO
        wait_for("a apresentação", lambda: self.d.window_of_size(PRESENTATION_SIZE))
        self.keys("Tab", "space")  # past the page text: "ok"
        self.x.window(TOOLBAR)

    def search_and_add(self, names):
        """The search box has the focus; ">" is two Tabs on, past the list it searches, and gives
        the focus back to the emptied box."""
        for name in names:
            self.x.type(name)
            self.keys("Tab", "Tab", "space")

    def geography(self):
        self.keys("alt+n")
        level = self.x.window(LEVEL)
        self.keys("Tab", "Tab", "space")  # BRASIL has the focus: MUNICÍPIO >
        time.sleep(0.5)
        self.keys("space")  # the panel's first button has it now: "Determinado Município"
        municipalities = self.x.window(MUNICIPALITIES, timeout=120)
        self.search_and_add(REQUEST.municipalities)
        self.keys("Return")  # from the search box: OK
        self.x.gone(municipalities)
        self.x.window(LEVEL)
        self.keys("Return")
        self.x.gone(level)

    def variables(self):
        self.x.window(TOOLBAR)
        self.keys("alt+v")
        dialog = self.x.window(VARIABLES)
        self.keys("Tab", "Tab", "space", "shift+Tab", "shift+Tab")  # ">>", then back on the list
        self.keys("Return")
        self.x.gone(dialog)

    def products(self):
        self.x.window(TOOLBAR)
        self.keys("alt+p")
        dialog = self.x.window(PRODUCTS)
        self.search_and_add(REQUEST.products)
        self.keys("Return")
        self.x.gone(dialog)

    def criterion(self):
        self.x.window(TOOLBAR)
        self.keys("alt+c")
        dialog = self.x.window(CRITERIA)
        # It opens in the variable stage, the copy button focused: Enter copies the first variable.
        self.keys("Return")
        self.keys("shift+Tab", "shift+Tab", "space")  # back past the picker: "Op.  de  comparação"
        self.keys("Tab", "Down", "Return")  # in its picker, the second operator ">", copied
        self.keys("shift+Tab", "space")  # "Valor", which focuses its field
        self.x.type(REQUEST.criterion_value)
        self.keys("Return", "Tab", "Tab", "space")  # copied; "Confirma"
        self.keys("Tab", "Tab", "Tab", "Tab", "space")  # past the adopted list and its buttons: OK
        self.x.gone(dialog)

    def ordering(self):
        self.x.window(TOOLBAR)
        self.keys("alt+o")
        dialog = self.x.window(ORDERING)
        self.keys("Home", *["Down"] * 5, "Tab", "space")  # QT-ARROZ, the sixth line; ">"
        self.keys("Tab", "Tab", "Tab", "Tab", "Down")  # CLASSIFICAÇÃO: DESCENDENTE
        self.keys("Return")
        self.x.gone(dialog)

    def query_and_outputs(self):
        self.x.window(TOOLBAR)
        self.keys("F5")
        result = self.x.window(RESULT, timeout=120)
        self.d.known = set(self.x.windows(".*"))
        # The grid has the focus at the first value: two columns of both rows.
        self.keys("shift+Right", "shift+Down")

        before = set(os.listdir(self.d.folder))
        self.keys("shift+Tab", "space")  # GRAVAR, the last control
        self.d.save_dialog(os.path.join(self.d.folder, REQUEST.saved_name))
        saved = os.path.splitext(self.d.new_file("*.LAY", {os.path.join(self.d.folder, f) for f in before}))[0]

        before = {os.path.join(self.d.folder, f) for f in os.listdir(self.d.folder)}
        self.x.window(RESULT)
        self.keys("shift+Tab", "space")  # IMPRIMIR
        pdf = self.d.new_file("qav94-*.pdf", before, timeout=120)

        self.keys("Tab", "space")  # the print gives the focus back to the grid: GRÁFICO follows it
        chart = self.x.window(CHART)
        time.sleep(0.5)
        self.d.known = set(self.x.windows(".*"))
        # OK has the focus; the chart is the stop before it. The Menu key opens the chart's menu at
        # the chart, "Salvar imagem..." highlighted.
        self.keys("shift+Tab", "Menu", "Return")
        chart_path = os.path.join(self.d.folder, REQUEST.chart_name)
        self.d.save_dialog(chart_path)
        wait_for("a imagem do gráfico", lambda: os.path.exists(chart_path))
        self.x.window(CHART)
        self.keys("Escape")  # closes as its close box does
        self.x.gone(chart)
        self.x.window(RESULT)
        self.keys("Escape")
        self.x.gone(result)
        return SimpleNamespace(saved=saved, pdf=pdf, chart=chart_path)
