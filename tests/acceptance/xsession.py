"""An X server of its own (Xvfb) with a window manager (openbox), and xdotool over it."""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import time
from types import SimpleNamespace

PR_SET_PDEATHSIG = 1
LEAK_SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lsan_x11.supp")


def end_with_parent():
    """In a child: ended when the run ends, however it ends (a test's time-out kills it)."""
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


class Timeout(Exception):
    pass


def wait_for(what, test, timeout=40.0, step=0.1):
    """test() until it returns something true; Timeout naming `what` after `timeout` seconds."""
    end = time.monotonic() + timeout
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() > end:
            raise Timeout(f"esperou {timeout:.0f} s por {what}")
        time.sleep(step)


class XSession:
    def __init__(self, folder, width=1024, height=768):
        self.folder = folder
        self.processes = []
        self.frames = {}  # title pattern -> how the window manager framed that window first
        read_end, write_end = os.pipe()
        # -displayfd: the server picks a free display and writes its number, so parallel runs
        # never meet.
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=open(os.path.join(folder, "xvfb.log"), "w"),
            preexec_fn=end_with_parent)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            self.server.kill()
            raise RuntimeError("o Xvfb não iniciou: " + os.path.join(folder, "xvfb.log"))
        # LeakSanitizer stays on for the program (a sanitizer build's), past libdbus's own leak of
        # a bare X server (tests/lsan_x11.supp says why).
        self.env = dict(os.environ, DISPLAY=":" + number, LSAN_OPTIONS="suppressions=" + LEAK_SUPPRESSIONS)
        self.env.pop("WAYLAND_DISPLAY", None)
        try:
            self.start(["openbox", "--sm-disable"], "openbox.log")
            wait_for("o gerenciador de janelas", self.window_manager_running)
        except BaseException:
            self.close()
            raise

    def window_manager_running(self):
        done = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True,
                              text=True, timeout=10)
        return "window id" in done.stdout

    def start(self, command, log_name, cwd=None, env=None):
        log = open(os.path.join(self.folder, log_name), "w")
        process = subprocess.Popen(command, cwd=cwd, env=dict(self.env, **(env or {})), stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=subprocess.STDOUT, preexec_fn=end_with_parent)
        self.processes.append(process)
        return process

    def close(self):
        """Ends what it started, last first, and the server."""
        for process in reversed(self.processes + [self.server]):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def xdotool(self, *arguments, check=True):
        done = subprocess.run(["xdotool", *map(str, arguments)], env=self.env, capture_output=True, text=True,
                              timeout=30)
        if check and done.returncode != 0:
            raise RuntimeError(f"xdotool {' '.join(map(str, arguments))}: {done.stderr.strip()}")
        return done.stdout.strip()

    def screenshot(self, path):
        """The whole screen as a PNG, when ImageMagick is installed (for a failure's record)."""
        if shutil.which("import"):
            subprocess.run(["import", "-window", "root", path], env=self.env, timeout=30)

    # Windows -------------------------------------------------------------------------------

    def windows(self, name_pattern):
        out = self.xdotool("search", "--onlyvisible", "--name", name_pattern, check=False)
        return [int(w) for w in out.split()]

    def top_level_windows(self):
        """The windows the window manager manages: no menus, tips or windows inside windows."""
        done = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST"], env=self.env, capture_output=True, text=True,
                              timeout=10)
        return {int(window, 16) for window in re.findall(r"0x[0-9a-f]+", done.stdout)}

    def window(self, name_pattern, timeout=40.0):
        """The visible window whose title matches, once there is one and it has the focus."""
        window = wait_for(f"a janela \"{name_pattern}\"", lambda: (self.windows(name_pattern) or [None])[-1], timeout)
        wait_for(f"o foco na janela \"{name_pattern}\"", lambda: self.active() == window, timeout)
        time.sleep(0.3)  # its first paint
        if name_pattern not in self.frames:
            self.frames[name_pattern] = self.frame(window)
            name = f"{len(self.frames):02d}-{re.sub(r'[^A-Za-z]+', '', name_pattern) or 'janela'}.png"
            self.screenshot_of(window, os.path.join(self.folder, "janelas", name))
        return window

    def frame(self, window):
        """The window manager's view of a window: its type, the actions it allows, its frame's edges."""
        out = subprocess.run(["xprop", "-id", str(window), "-notype", "_NET_WM_WINDOW_TYPE", "_NET_WM_ALLOWED_ACTIONS",
                              "_NET_FRAME_EXTENTS"], env=self.env, capture_output=True, text=True, timeout=10).stdout
        values = {}
        for line in out.splitlines():
            name, _, value = line.partition(" = ")
            values[name.strip()] = [item.strip() for item in value.split(",")] if value else []
        return SimpleNamespace(types=values.get("_NET_WM_WINDOW_TYPE", []),
                               actions=values.get("_NET_WM_ALLOWED_ACTIONS", []),
                               extents=[int(v) for v in values.get("_NET_FRAME_EXTENTS", [])])

    def screenshot_of(self, window, path):
        """The window with its frame as a PNG (for the eye), when ImageMagick is installed."""
        if not shutil.which("import"):
            return
        out = subprocess.run(["xwininfo", "-id", str(window)], env=self.env, capture_output=True, text=True,
                             timeout=10).stdout
        values = dict(line.strip().split(": ", 1) for line in out.splitlines() if ": " in line)
        x, y = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
        width, height = int(values["Width"]), int(values["Height"])
        left, right, top, bottom = (self.frame(window).extents + [0, 0, 0, 0])[:4]
        os.makedirs(os.path.dirname(path), exist_ok=True)
        subprocess.run(["import", "-window", "root", "-crop",
                        f"{width + left + right}x{height + top + bottom}+{max(x - left, 0)}+{max(y - top, 0)}", "+repage",
                        path],
                       env=self.env, timeout=30)

    def gone(self, window, timeout=40.0):
        wait_for(f"o fechamento da janela {window}", lambda: window not in self.windows(".*"), timeout)

    def active(self):
        return int(self.xdotool("getactivewindow", check=False) or 0)

    def geometry(self, window):
        out = self.xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=") for line in out.splitlines())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    # Input ---------------------------------------------------------------------------------

    def click(self, window, x, y, button=1, repeat=1):
        """A click at (x, y) of the window's client area."""
        self.xdotool("mousemove", "--window", window, x, y)
        time.sleep(0.05)
        self.xdotool("click", "--repeat", repeat, "--delay", 80, button)
        time.sleep(0.25)

    def drag(self, window, start, end):
        self.xdotool("mousemove", "--window", window, *start)
        self.xdotool("mousedown", 1)
        time.sleep(0.1)
        self.xdotool("mousemove", "--window", window, (start[0] + end[0]) // 2, (start[1] + end[1]) // 2)
        time.sleep(0.1)
        self.xdotool("mousemove", "--window", window, *end)
        time.sleep(0.1)
        self.xdotool("mouseup", 1)
        time.sleep(0.25)

    def type(self, text):
        self.xdotool("type", "--delay", 40, text)
        time.sleep(0.25)

    def key(self, *keys):
        for key in keys:
            self.xdotool("key", "--delay", 60, key)
            time.sleep(0.2)
