#!/usr/bin/env python3
"""End-to-end acceptance: the built program under an X server of its own, driven through a whole
request by xdotool, its saved, printed and charted outputs checked against the engine's answer.

Usage: run.py BUILD_DIR OUTPUT_DIR [mouse|keyboard]
"""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import checks  # noqa: E402
import steps  # noqa: E402
from xsession import XSession  # noqa: E402


def main():
    build, output = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    way = sys.argv[3] if len(sys.argv) > 3 else "mouse"
    shutil.rmtree(output, ignore_errors=True)
    folder = os.path.join(output, "tabelas")  # the start folder: tables, and where outputs go
    home = os.path.join(output, "home")
    os.makedirs(home)
    subprocess.run([os.path.join(build, "tools", "mkdata"), folder], check=True, stdout=subprocess.DEVNULL)

    session = XSession(output)
    program = None
    try:
        program = session.start(
            [os.path.join(build, "app", "qav94")], "qav94.log", cwd=folder,
            env={"HOME": home, "XDG_DATA_HOME": os.path.join(home, "dados"), "QT_QPA_PLATFORM": "xcb",
                 "LANG": "pt_BR.UTF-8", "ASAN_OPTIONS": "detect_leaks=0:abort_on_error=1"})
        driver = steps.Driver(session, program, folder, way)
        outputs = driver.whole_request()
        checks.saved_result(build, folder, outputs.saved, steps.REQUEST)
        checks.pdf_report(outputs.pdf, build, folder, steps.REQUEST)
        checks.chart_image(outputs.chart, steps.REQUEST.chart_size)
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
        print(f"aceitação ({way}): pedido completo, TXT/LAY, PDF e gráfico conferidos em {output}")
    except Exception:
        session.screenshot(os.path.join(output, "falha.png"))
        print(f"FALHA ({way}); tela em {os.path.join(output, 'falha.png')}, registro em {output}/qav94.log",
              file=sys.stderr)
        raise
    finally:
        session.close()


if __name__ == "__main__":
    main()
