#!/usr/bin/env python3
"""End-to-end acceptance: the program under an X server of its own, driven through a whole request
by xdotool, its saved, printed and charted outputs checked against the engine's answer.

Usage: run.py OUTPUT_DIR [mouse|keyboard|busy] [--build BUILD_DIR]
With --build, the build's program in a folder of the sample tables; without, the installed one
started in an empty folder, so that it makes the user's data folder and says so first. "busy" is
not the whole request but clicks that come while the program is busy (busy_steps.py), over the
country tables, with --build only.
"""

import argparse
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import busy_steps  # noqa: E402
import checks  # noqa: E402
import steps  # noqa: E402
from xsession import XSession  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("output")
    parser.add_argument("way", nargs="?", default="mouse", choices=["mouse", "keyboard", "busy"])
    parser.add_argument("--build")
    arguments = parser.parse_args()
    output, way = os.path.abspath(arguments.output), arguments.way
    if way == "busy" and not arguments.build:
        parser.error("busy needs --build")
    shutil.rmtree(output, ignore_errors=True)
    home = os.path.join(output, "home")
    data_home = os.path.join(home, "dados")
    os.makedirs(home)
    if arguments.build:
        build = os.path.abspath(arguments.build)
        program_path, sql = os.path.join(build, "app", "qav94"), os.path.join(build, "tools", "qav94-sql")
        folder = os.path.join(output, "tabelas")  # the start folder: tables, and where outputs go
        tables = ["--country"] if way == "busy" else []
        subprocess.run([os.path.join(build, "tools", "mkdata"), *tables, folder], check=True,
                       stdout=subprocess.DEVNULL)
        if way == "busy":
            busy_steps.move_into_acre(os.path.join(folder, "QAV941.DBF"))
        started_in = folder
    else:
        program_path, sql = shutil.which("qav94"), shutil.which("qav94-sql")
        started_in = os.path.join(output, "vazia")
        os.makedirs(started_in)
        folder = os.path.join(data_home, "qav94")  # made by the first start

    session = XSession(output)
    program = None
    try:
        program = session.start(
            [program_path], "qav94.log", cwd=started_in,
            env={"HOME": home, "XDG_DATA_HOME": data_home, "QT_QPA_PLATFORM": "xcb",
                 "LANG": "pt_BR.UTF-8", "ASAN_OPTIONS": "detect_leaks=1:abort_on_error=1"})
        driver = steps.Driver(session, program, folder, way)
        if not arguments.build:
            driver.first_start_notice()
        if way == "busy":
            outputs = busy_steps.BusySteps(driver).run()
            checks.pdf_report(outputs.pdf, sql, folder, busy_steps.REQUEST)
            checked = "cliques durante a impressão e cliques duplos: um documento, um diálogo"
        else:
            outputs = driver.whole_request()
            checks.window_boxes(session.frames, steps.BOXES)
            checks.saved_result(sql, folder, outputs.saved, steps.REQUEST)
            checks.pdf_report(outputs.pdf, sql, folder, steps.REQUEST)
            checks.chart_image(outputs.chart, steps.REQUEST.chart_size)
            checked = "pedido completo; TXT/LAY, PDF e imagem do gráfico conferidos"
        open_files = checks.files_held_open(program.pid, folder)
        if open_files:
            raise AssertionError("arquivos ainda abertos pelo programa: " + ", ".join(open_files))
        driver.leave()
        status = program.wait(20)
        if status != 0:
            raise AssertionError(f"o programa terminou com o estado {status}")
        left = session.windows(".*qav94.*|^SAFRALIS")
        if left:
            raise AssertionError(f"janelas abertas depois da saída: {left}")
        print(f"aceitação ({way}): {checked} em {output}")
    except Exception:
        session.screenshot(os.path.join(output, "falha.png"))
        print(f"FALHA ({way}); tela em {os.path.join(output, 'falha.png')}, registro em {output}/qav94.log",
              file=sys.stderr)
        raise
    finally:
        session.close()


if __name__ == "__main__":
    main()
