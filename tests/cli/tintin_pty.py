"""TinTin++ (tt++) in a pty, connected to a game server of the test's own on
localhost, its keyboard typed at, and its clock moved on by libfaketime: what
tintin_session.py drives it through."""
import fcntl
import os
import pty
import re
import select
import signal
import socket
import struct
import termios
import threading
import time

# The exit status when TinTin++ itself stopped answering, which tintin_test.sh runs
# once more: a check that fails exits with 1.
HUNG = 3

TERMINAL_CODES = re.compile(rb"\x1b\[[0-?]*[ -/]*[@-~]|\x1b\][^\x07]*\x07|\x1b[=>]")


class GameServer:
    """Accepts TinTin++'s connection, greets it and keeps what it sends."""

    def __init__(self):
        self.socket = socket.socket()
        self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.socket.bind(("127.0.0.1", 0))
        self.socket.listen(1)
        self.port = self.socket.getsockname()[1]
        self.received = b""
        self.connection = None
        threading.Thread(target=self.serve, daemon=True).start()

    def say(self, line):
        """A line of game text, as the game sends it."""
        self.connection.sendall(line.encode("utf-8") + b"\r\n")

    def serve(self):
        connection, _ = self.socket.accept()
        self.connection = connection
        connection.sendall(b"Welcome to the test game.\r\n")
        while True:
            data = connection.recv(4096)
            if not data:
                return
            self.received += data


class Session:
    """tt++ in a pty with its clock `offset` seconds ahead of the real one."""

    def __init__(self, tt, faketime, work, startup):
        self.work = work
        self.server = GameServer()
        self.offset_file = os.path.join(work, "clock_offset")
        self.offset = 0.0
        self.write_offset()
        with open(os.path.join(work, "start.tin"), "w", encoding="utf-8") as f:
            f.write("#config {wordwrap} {off}\n")
            f.write("".join(line + "\n" for line in startup))
            f.write(f"#session {{game}} {{127.0.0.1}} {{{self.server.port}}}\n")
        env = dict(os.environ, HOME=work, TERM="xterm", LC_ALL="C.UTF-8",
                   PATH=os.path.join(work, "bin") + os.pathsep + os.environ["PATH"],
                   LD_PRELOAD=faketime, FAKETIME_TIMESTAMP_FILE=self.offset_file, FAKETIME_NO_CACHE="1",
                   FAKETIME_DONT_FAKE_MONOTONIC="1")
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(work)
            os.execve(tt, [tt, "-G", "start.tin"], env)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 250, 0, 0))
        self.start = time.monotonic()
        self.partial = b""
        self.typed = 0
        self.slowest = 0.0
        self.shown = []  # (tt++'s time since the start, line)
        self.pump(1.0)
        if not any("Welcome to the test game." in line for _, line in self.shown):
            print("FAIL: TinTin++ did not connect to the test server:\n" + self.text())
            raise SystemExit(HUNG)

    def write_offset(self):
        # Whole or not at all: tt++ reads the file at every look at its clock.
        with open(self.offset_file + ".new", "w", encoding="ascii") as f:
            f.write(f"+{self.offset:.3f}\n")
        os.replace(self.offset_file + ".new", self.offset_file)

    def now(self):
        """The time on tt++'s clock, in seconds since the session began."""
        return time.monotonic() - self.start + self.offset

    def pump(self, seconds):
        end = time.monotonic() + seconds
        while (left := end - time.monotonic()) > 0:
            ready, _, _ = select.select([self.fd], [], [], min(left, 0.05))
            if not ready:
                continue
            try:
                data = os.read(self.fd, 65536)
            except OSError:
                return
            at = self.now()
            lines = (self.partial + data).split(b"\n")
            self.partial = lines.pop()
            for line in lines:
                text = TERMINAL_CODES.sub(b"", line).replace(b"\r", b"").decode("utf-8", "replace")
                if text.strip():
                    self.shown.append((at, text))

    def type(self, line):
        """Types a line and waits until tt++ has run it (it shows a numbered mark
        typed after it); returns the time it was typed. A command that takes long
        (velmora-calc under Wine) makes its timers start late: `slowest` keeps the
        longest wait."""
        at = self.now()
        self.typed += 1
        mark = f"typed {self.typed}"
        os.write(self.fd, line.encode("utf-8") + b"\r" + f"#showme {{{mark}}}".encode() + b"\r")
        deadline = time.monotonic() + 30
        while not any(text == mark for _, text in self.shown[-50:]):
            if time.monotonic() > deadline:
                pid, status = os.waitpid(self.pid, os.WNOHANG)
                state = f"ended with status {status:#x}" if pid else "still running"
                print(f"FAIL: TinTin++ ({state}) did not run {line!r}:\n" + self.text())
                raise SystemExit(HUNG)
            self.pump(0.05)
        self.slowest = max(self.slowest, self.now() - at)
        return at

    def run_to(self, moment):
        """Moves the clock on to half a second before `moment` (never back), then lets
        it run a second."""
        if moment - 0.5 > self.now():
            self.offset += moment - 0.5 - self.now()
            self.write_offset()
        self.pump(1.0)

    def mark(self):
        return len(self.shown)

    def since(self, mark):
        return self.shown[mark:]

    def text(self, mark=0):
        return "\n".join(f"{at:12.2f}  {line}" for at, line in self.shown[mark:])

    def close(self):
        try:
            os.write(self.fd, b"#end\r")
            self.pump(0.5)
        finally:
            try:
                os.kill(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            os.waitpid(self.pid, 0)

