#!/usr/bin/env python3
"""Runs a command on an X server of its own with a window manager (the acceptance runs' Xvfb and
openbox), on Qt's xcb platform; its exit status is the command's.

Usage: on_x_server.py SCRATCH_DIR COMMAND [ARGUMENT ...]
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "acceptance"))

from xsession import XSession  # noqa: E402


def main():
    scratch, command = os.path.abspath(sys.argv[1]), sys.argv[2:]
    os.makedirs(scratch, exist_ok=True)
    session = XSession(scratch)
    try:
        return subprocess.run(command, env=dict(session.env, QT_QPA_PLATFORM="xcb")).returncode
    finally:
        session.close()


if __name__ == "__main__":
    sys.exit(main())
