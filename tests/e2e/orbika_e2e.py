#!/usr/bin/python3
"""Drives the real orbika as a person does: under its own X server, D-Bus session and
accessibility bus, with real key presses through XTEST (xdotool), reading what a screen reader
reads (AT-SPI) and the pixels actually drawn.

    orbika_e2e.py ORBIKA ORBIKA_READING [SCENARIO...]

Nothing of the machine is touched: home, configuration, runtime and documents folders are made
afresh in a temporary folder for each run. ORBIKA_E2E_DISPLAY picks the X display (default: the
first free one); ORBIKA_E2E_SHOTS keeps the screenshots in that folder.
Exits 1 when a scenario fails and 2 when something the suite needs is missing: it never skips.
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

ROOT_TITLE = "Orbika Finance Astrology v"


def die(message):
    print("e2e: " + message, file=sys.stderr)
    sys.exit(2)


# --- Outer stage: an X server and a D-Bus session of our own -------------------------------

NEEDED = ["Xvfb", "xdotool", "dbus-run-session", "import", "convert"]


def start_x_server(scratch):
    wanted = os.environ.get("ORBIKA_E2E_DISPLAY")
    log = open(os.path.join(scratch, "xvfb.log"), "w")
    args = ["Xvfb", "-screen", "0", "1366x768x24", "-nolisten", "tcp", "-noreset"]
    if wanted:
        server = subprocess.Popen(args + [wanted], stdout=log, stderr=log)
        display = wanted
    else:
        read, write = os.pipe()
        server = subprocess.Popen(args + ["-displayfd", str(write)], stdout=log, stderr=log,
                                  pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            die("Xvfb did not start; see " + log.name)
        display = ":" + number
    # The server is ready when a client can connect.
    deadline = time.monotonic() + 15
    while subprocess.run(["xdotool", "getmouselocation"], env=dict(os.environ, DISPLAY=display),
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0:
        if server.poll() is not None or time.monotonic() > deadline:
            die("Xvfb on %s did not start; see %s" % (display, log.name))
        time.sleep(0.05)
    return server, display


def outer(argv):
    for tool in NEEDED:
        if not shutil.which(tool):
            die("%s is missing (scripts/install-deps installs it)" % tool)
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        die("at-spi2-core is missing (scripts/install-deps installs it)")
    for program in argv[1:3]:
        if not os.access(program, os.X_OK):
            die("no program at " + program)
    # Stopped from outside (a test timeout), it still takes its X server and files away.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("e2e: stopped"))
    scratch = tempfile.mkdtemp(prefix="orbika-e2e-")
    server = session = None
    try:
        server, display = start_x_server(scratch)
        home = os.path.join(scratch, "home")
        runtime = os.path.join(scratch, "run")
        os.makedirs(os.path.join(home, "Documents"))
        os.makedirs(os.path.join(home, ".config"))
        os.mkdir(runtime, 0o700)
        env = {k: v for k, v in os.environ.items() if not k.startswith(
            ("QT_", "XDG_", "DBUS_", "GTK_", "AT_SPI", "KDE_", "WAYLAND_"))}
        # A configuration folder of its own: the first start there only notes the day of its
        # update reminder, so no reminder ever stands in the way.
        env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_RUNTIME_DIR=runtime,
                   DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LC_ALL="C.UTF-8", ORBIKA_E2E_SCRATCH=scratch)
        inner = [sys.executable, os.path.abspath(__file__), "--inner"] + argv[1:]
        session = subprocess.Popen(["dbus-run-session", "--"] + inner, env=env,
                                   stdin=subprocess.DEVNULL)
        return session.wait()
    finally:
        for process in (session, server):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__" and (len(sys.argv) < 2 or sys.argv[1] != "--inner"):
    if len(sys.argv) < 3:
        die("usage: orbika_e2e.py ORBIKA ORBIKA_READING [SCENARIO...]")
    sys.exit(outer(sys.argv))

# --- Inner stage: inside the D-Bus session ------------------------------------------------

try:
    import pyatspi
except ImportError:
    die("python3-pyatspi is missing (scripts/install-deps installs it); run with /usr/bin/python3")
from gi.repository import Atspi  # noqa: E402 (pyatspi makes sure it is there)

ORBIKA, ORBIKA_READING = sys.argv[2], sys.argv[3]
SCRATCH = os.environ["ORBIKA_E2E_SCRATCH"]
DOCUMENTS = os.path.join(os.environ["HOME"], "Documents")
SHOTS = os.environ.get("ORBIKA_E2E_SHOTS") or os.path.join(SCRATCH, "shots")
os.makedirs(SHOTS, exist_ok=True)


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=10.0):
    """Polls probe until it gives something true, and gives that."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except Exception:  # the tree changes under our feet while a window opens or closes
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


def check(condition, message):
    if not condition:
        raise Failure(message)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, stdout=subprocess.DEVNULL)


def press(*keys):
    """Real key presses, through the X server."""
    xdotool("key", "--delay", "30", *keys)


def type_text(text):
    xdotool("type", "--delay", "20", text)


def reading(*args):
    """What orbika-reading says: the oracle for what the windows should show."""
    out = subprocess.run([ORBIKA_READING, *args, "--json"], check=True, capture_output=True,
                         text=True).stdout
    return json.loads(out)


# --- What a screen reader reads ---

def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def walk(node):
    """node and everything shown below it."""
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None and showing(child):
            yield from walk(child)


def role(node):
    return node.get_role_name()


def name(node):
    return node.get_name() or ""


def text_of(node):
    """A label's or link's name, or the whole text of a text box."""
    if role(node) == "text":
        return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
    return name(node)


def find_all(root, wanted):
    return [node for node in walk(root) if wanted(node)]


def find(root, wanted):
    found = find_all(root, wanted)
    return found[0] if found else None


def named(role_name, text):
    return lambda node: role(node) == role_name and name(node) == text


def place(node):
    """Where a control stands: tells controls apart when their names change."""
    if node is None:
        return None
    extents = node.get_extents(Atspi.CoordType.SCREEN)
    return role(node), extents.x, extents.y, extents.width, extents.height


def focused(root):
    """The control with the keyboard focus (a window around it may say it is focused too)."""
    found = find_all(root, lambda n: n.get_state_set().contains(Atspi.StateType.FOCUSED))
    return found[-1] if found else None


def shown_texts(root):
    return [text_of(n) for n in find_all(root, lambda n: role(n) in ("label", "link", "text"))]


def access_key(node, missing=Failure):
    """The key a screen reader announces for a control, as xdotool spells it."""
    for i in range(Atspi.Action.get_n_actions(node)):
        binding = Atspi.Action.get_key_binding(node, i)
        if binding.lower().startswith("alt+"):
            return binding.lower()
    if missing is None:
        return None
    raise Failure("%s \"%s\" announces no access key: %s" % (role(node), name(node), [
        Atspi.Action.get_key_binding(node, i) for i in range(Atspi.Action.get_n_actions(node))]))


# --- The program ---

class Orbika:
    """One run of the real program, found on the accessibility bus by its process."""

    def __init__(self, *args, env=None, log="orbika"):
        self.log = open(os.path.join(SCRATCH, log + ".log"), "w")
        self.process = subprocess.Popen([ORBIKA, *args], env=dict(os.environ, **(env or {})),
                                        stdout=self.log, stderr=self.log,
                                        stdin=subprocess.DEVNULL)
        pid = self.process.pid
        desktop = Atspi.get_desktop(0)

        def on_bus():
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_process_id() == pid:
                    return app
        self.app = wait_for("orbika on the accessibility bus", on_bus, timeout=20)
        # Nothing cached: every question goes to the program as it is now.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.main = wait_for("the main window", lambda: find(
            self.app, lambda n: role(n) == "frame" and name(n).startswith(ROOT_TITLE)))
        # A window manager would give the new window the input focus; without one, Qt's
        # shortcuts and access keys stay dead until something does.
        self.window = wait_for("the main X window", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", ROOT_TITLE],
            capture_output=True, text=True).stdout.split())[0]
        self.give_focus()

    def give_focus(self):
        """What a window manager does when a window opens, or a dialog above it closes."""
        xdotool("windowfocus", "--sync", self.window)
        wait_for("the keyboard focus in orbika", lambda: focused(self.main))

    def __enter__(self):
        return self

    def __exit__(self, kind, error, trace):
        if error is not None:  # the screen as it was when the scenario failed
            screenshot("failed-%d" % time.monotonic_ns())
        self.quit()

    def quit(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()

    def focus(self):
        return focused(self.main)

    def wait_texts(self, what, wanted, timeout=10.0):
        """Waits until every text in wanted is read somewhere in the main window."""
        def present():
            texts = shown_texts(self.main)
            return texts if all(any(w in t for t in texts) for w in wanted) else None
        try:
            return wait_for(what, present, timeout)
        except Failure:
            raise Failure("%s: not all of %s in %s" % (what, wanted, shown_texts(self.main)))

    def tab(self):
        """Presses Tab and gives the control the focus has moved to."""
        before = place(self.focus())
        press("Tab")
        return wait_for("the focus to move on Tab", lambda: place(self.focus()) != before and (
            self.focus()), timeout=5)

    def tab_to(self, wanted, limit=40):
        """Tabs until the focus is on the control called wanted."""
        node = self.focus()
        for _ in range(limit):
            if node is not None and name(node) == wanted:
                return node
            node = self.tab()
        raise Failure("Tab never reached \"%s\"" % wanted)


MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September",
          "October", "November", "December"]
MESES = ["enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre",
         "octubre", "noviembre", "diciembre"]


def combo_value(text):
    """A date list's entry as a number: day, month index or year."""
    for months in (MONTHS, MESES):
        if text in months:
            return months.index(text)
    return int(text)


def enter_birth_data(app, person, date, months=MONTHS):
    """From the name box: types the name, then Tabs through the three date lists, choosing each
    entry with the arrow keys, whatever order the window puts them in."""
    year, month, day = (int(part) for part in date.split("-"))
    wait_for("the empty name box to have the focus",
             lambda: role(app.focus()) == "text" and not text_of(app.focus()))
    type_text(person)
    chosen = set()
    for _ in range(3):
        combo = app.tab()
        check(role(combo) == "combo box", "Tab led to %s \"%s\", not a date list"
              % (role(combo), name(combo)))
        now = name(combo)
        kind = "month" if now in months else "year" if int(now) >= 100 else "day"
        wanted = {"day": day, "month": month - 1, "year": year}[kind]
        steps = wanted - combo_value(now)
        if steps:
            press(*["Down" if steps > 0 else "Up"] * abs(steps))
        shown = months[wanted] if kind == "month" else str(wanted)
        wait_for("%s list to show %s" % (kind, shown), lambda: name(app.focus()) == shown)
        chosen.add(kind)
    check(chosen == {"day", "month", "year"}, "the date lists Tabbed to: %s" % chosen)


def press_access_key(app, button):
    """Presses the access key that a screen reader announces for a push button. Where two
    buttons of a window share it, the key only moves the focus among them, and Enter presses."""
    key = access_key(button)
    window = button
    while role(window) != "frame":
        window = window.get_parent()
    shared = [b for b in find_all(window, lambda n: role(n) == "push button")
              if access_key(b, None) == key]
    press(key)
    if len(shared) > 1:
        wait_for("the focus on \"%s\"" % name(button), lambda: name(app.focus()) == name(button))
        press("Return")


def file_dialog(app):
    return find(app.app, lambda n: role(n) in ("dialog", "file chooser"))


def answer_file_dialog(app, path):
    """A file dialog: types the path into its name box and presses Enter."""
    box = wait_for("a file dialog", lambda: file_dialog(app))
    wait_for("the file name box to have the focus", lambda: role(focused(box)) == "text")
    press("ctrl+a")
    type_text(path)
    press("Return")
    wait_for("the file dialog to close", lambda: file_dialog(app) is None)
    app.give_focus()


def report_box(app):
    return find(app.main, lambda n: role(n) == "text" and name(n) == "Report")


def scenario_financial_by_keyboard():
    person, date = "Ada King", "1965-06-10"
    expected = reading("financial", "--name", person, "--date", date)
    saved = os.path.join(DOCUMENTS, "ada king.zod")
    with Orbika() as app:
        app.tab_to("Financial Astrology")
        press("Return")
        enter_birth_data(app, person, date)
        press("alt+g")
        app.wait_texts("the Financial result", [expected["sign"], expected["profile"]["element"]])
        screenshot("financial-result")
        press("ctrl+p")
        wait_for("the report", lambda: report_box(app))
        check(person in text_of(report_box(app)), "the report names %s" % person)
        press("ctrl+s")
        answer_file_dialog(app, saved)
        wait_for(saved, lambda: os.path.exists(saved))
        check(reading("open", saved) == expected, "the saved file reads back as the reading")
        press("Escape")
        wait_for("the report to close", lambda: report_box(app) is None)
        press_access_key(app, wait_for("the Back button", lambda: find(
            app.main, named("push button", "Back"))))
        wait_for("the entry window", lambda: find(app.main, named("push button",
                 "Open Previously Saved Reading")))
        # Another month in the entry window: what Open shows must come from the file.
        app.tab_to("June")
        press("Down")
        wait_for("July", lambda: name(app.focus()) == "July")
        press("ctrl+o")
        answer_file_dialog(app, saved)
        app.wait_texts("the reading opened from its file",
                       [expected["sign"], expected["profile"]["element"]])


def scenario_every_tool_by_keyboard():
    with Orbika() as app:
        tools = [name(b) for b in find_all(app.main, lambda n: role(n) == "push button")
                 if name(b) != "Exit"]
        check(len(tools) == 6, "six tool buttons, not %s" % tools)
        words = {"Financial Astrology": "financial", "Career Astrology": "career",
                 "Zodiac Lucky Sign": "lucky", "Zodiac Communication Sign": "communication",
                 "Zodiac Energy Sign": "energy", "Zodiac Power Sign": "power"}
        for tool in tools:
            app.tab_to(tool)
            press("Return")
            # The date the entry window offers first, read as a screen reader reads it.
            combos = wait_for("the date lists", lambda: find_all(
                app.main, lambda n: role(n) == "combo box"))
            values = {("month" if name(c) in MONTHS else "year" if int(name(c)) >= 100
                       else "day"): combo_value(name(c)) for c in combos}
            date = "%04d-%02d-%02d" % (values["year"], values["month"] + 1, values["day"])
            expected = reading(words[tool], "--name", "Grace", "--date", date)
            wait_for("the name box", lambda: role(app.focus()) == "text")
            type_text("Grace")
            proceed = wait_for("the button that asks for the reading", lambda: find(
                app.main, lambda n: role(n) == "push button" and name(n) not in (
                    "Exit", "Open Previously Saved Reading") and name(n) not in tools))
            press_access_key(app, proceed)
            app.wait_texts("the %s result" % tool, [expected["sign"]])
            press("ctrl+w")
            wait_for("%s to close" % tool, lambda: not find_all(
                app.main, lambda n: role(n) == "frame" and n is not app.main
                and name(n).startswith("Orbika ") and not name(n).startswith(ROOT_TITLE)))


def scenario_planet_sign_read_aloud():
    # Planet-sign windows take letters only in a name.
    expected = reading("power", "--name", "Mary", "--date", "1930-01-01")
    with Orbika() as app:
        app.tab_to("Zodiac Power Sign")
        press("Return")
        enter_birth_data(app, "Mary", "1930-01-01")
        press_access_key(app, find(app.main, named("push button", "Find My Zodiac Power Sign")))
        texts = app.wait_texts("the Power Sign result", [expected["interpretation"]])
        check(expected["sign"] in texts, "the sign \"%s\" is a text of its own: %s"
              % (expected["sign"], texts))
        screenshot("power-result")


def scenario_second_start_hands_over_a_file():
    saved = os.path.join(DOCUMENTS, "handed.zod")
    subprocess.run([ORBIKA_READING, "save", "financial", "--name", "Ada King", "--date",
                    "2000-03-05", saved], check=True, stdout=subprocess.DEVNULL)
    expected = reading("open", saved)
    with Orbika() as app:
        second = subprocess.run([ORBIKA, saved], stdin=subprocess.DEVNULL, timeout=20,
                                capture_output=True, text=True)
        check(second.returncode == 0, "the second start ended with %d: %s"
              % (second.returncode, second.stderr))
        app.wait_texts("the handed file's reading in the running copy",
                       [expected["sign"], expected["profile"]["rulingPlanet"]])
        check(app.process.poll() is None, "the first copy still runs")


def scenario_spanish_from_start_to_reopened_reading():
    """A Spanish desktop: the windows, Qt's own dialogs and the reading speak Spanish, and the
    file saved there is the same file an English desktop saves."""
    person, date = "Ada King", "1965-06-10"
    english = reading("financial", "--name", person, "--date", date)
    expected = reading("financial", "--name", person, "--date", date, "--lang", "es")
    check(expected["language"] == "es" and expected["profile"]["luckyDay"] != english["profile"][
        "luckyDay"], "orbika-reading --lang es speaks Spanish: %s" % expected["profile"])
    saved = os.path.join(DOCUMENTS, "ada es.zod")
    spanish = {"LANGUAGE": "es", "LANG": "es_ES.UTF-8", "LC_ALL": ""}
    with Orbika(env=spanish, log="orbika-es") as app:
        app.tab_to("Astrología financiera")
        press("Return")
        enter_birth_data(app, person, date, MESES)
        buttons = find_all(app.main, lambda n: role(n) == "push button")
        proceed = find(app.main, lambda n: role(n) == "push button" and name(n).startswith(
            "Obtén tu lectura"))
        check(proceed is not None, "an \"Obtén tu lectura…\" button: %s"
              % [name(b) for b in buttons])
        press_access_key(app, proceed)
        app.wait_texts("the Spanish Financial result", [expected["profile"]["luckyDay"],
                                                       expected["profile"]["rulingPlanet"]])
        screenshot("financial-result-es")
        press("ctrl+p")
        wait_for("the report", lambda: report_box(app) or find(
            app.main, lambda n: role(n) == "text" and person in text_of(n)))
        report = find(app.main, lambda n: role(n) == "text" and person in text_of(n))
        check("10 de junio de 1965" in text_of(report), "the report dates the Spanish way")
        press("ctrl+s")
        box = wait_for("a file dialog", lambda: file_dialog(app))
        labels = [name(n) for n in walk(box)]
        check(any(label in ("Guardar", "&Guardar", "Cancelar") for label in labels),
              "Qt's own dialog speaks Spanish: %s" % labels[:30])
        answer_file_dialog(app, saved)
        wait_for(saved, lambda: os.path.exists(saved))
        check(reading("open", saved) == english, "the file reads back as the English reading")
        press("Escape")
        press_access_key(app, wait_for("the Volver button", lambda: find(
            app.main, named("push button", "Volver"))))
        wait_for("the entry window", lambda: role(app.focus()) in ("text", "push button",
                                                                  "combo box"))
        press("ctrl+o")
        answer_file_dialog(app, saved)
        app.wait_texts("the reading opened from its file", [expected["profile"]["luckyDay"]])
        screenshot("financial-reopened-es")


# --- Pixels ---

def screenshot(label):
    """The whole screen as drawn: rows of (r, g, b), also kept as a PNG."""
    ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True,
                         capture_output=True).stdout
    subprocess.run(["convert", "ppm:-", os.path.join(SHOTS, label + ".png")], input=ppm,
                   check=True)
    fields, at = [], 0
    while len(fields) < 4:  # magic, width, height, maximum
        while ppm[at:at + 1].isspace():
            at += 1
        end = at
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[at:end])
        at = end
    at += 1
    width, height = int(fields[1]), int(fields[2])
    check(fields[0] == b"P6" and fields[3] == b"255", "an 8-bit screenshot")
    return width, height, ppm[at:]


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(first, second):
    a, b = luminance(first), luminance(second)
    return (max(a, b) + 0.05) / (min(a, b) + 0.05)


def drawn_contrast(shot, extents):
    """The text's contrast as drawn: the commonest colour in its box is the background, the
    pixel that stands out most from it is the ink (glyphs have fully covered pixels)."""
    width, height, pixels = shot
    counts = {}
    for y in range(max(0, extents.y), min(height, extents.y + extents.height)):
        row = pixels[(y * width + max(0, extents.x)) * 3:
                     (y * width + min(width, extents.x + extents.width)) * 3]
        for i in range(0, len(row), 3):
            colour = row[i:i + 3]
            counts[colour] = counts.get(colour, 0) + 1
    background = max(counts, key=counts.get)
    ink = max(counts, key=lambda c: contrast(c, background))
    return contrast(ink, background), tuple(ink), tuple(background)


def frame_of(node):
    while role(node) != "frame":
        node = node.get_parent()
    return node


def measure_texts(window, where, faults):
    """Measures every label and link shown in window (the one in front) on the screen."""
    shot = screenshot(where)
    texts = find_all(window, lambda n: role(n) in ("label", "link") and name(n).strip())
    check(texts, "texts to measure in " + where)
    for node in texts:
        extents = node.get_extents(Atspi.CoordType.SCREEN)
        if extents.width <= 0 or extents.height <= 0:
            continue
        ratio, ink, background = drawn_contrast(shot, extents)
        if ink == background:
            continue  # nothing drawn: a picture's frame with its name, not a text
        if ratio < 4.5:
            faults.append("%s: %s \"%s\" drawn in %s on %s, %.2f:1"
                          % (where, role(node), name(node)[:50], ink, background, ratio))
        elif ratio < 4.6:  # passing, but the figure is worth seeing
            print("e2e: %s: %s \"%s\" %s on %s, %.2f:1"
                  % (where, role(node), name(node)[:50], ink, background, ratio))
    return len(texts)


# A KDE colour scheme, read by Qt itself on a KDE desktop: near-black windows and a link colour
# that must be lightened to read on them.
KDE_DARK_SCHEME = """
[Colors:Button]
BackgroundNormal=49,46,46
ForegroundNormal=239,239,239
[Colors:Selection]
BackgroundNormal=33,133,209
ForegroundNormal=255,255,255
[Colors:Tooltip]
BackgroundNormal=34,32,32
ForegroundNormal=239,239,239
[Colors:View]
BackgroundNormal=34,32,32
ForegroundNormal=239,239,239
ForegroundLink=33,133,209
ForegroundVisited=155,89,182
[Colors:Window]
BackgroundNormal=34,32,32
ForegroundNormal=239,239,239
"""


def dark_palettes():
    """Two dark palettes a desktop user gets: Qt's GTK theme with GTK's dark Adwaita (GTK's own
    accessibility bridge kept out, or the program would stand on the bus twice), and a KDE
    colour scheme."""
    kde_config = os.path.join(SCRATCH, "kde-config")
    os.makedirs(kde_config, exist_ok=True)
    with open(os.path.join(kde_config, "kdeglobals"), "w") as scheme:
        scheme.write(KDE_DARK_SCHEME)
    return {"gtk": {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark",
                    "NO_AT_BRIDGE": "1"},
            "kde": {"XDG_CURRENT_DESKTOP": "KDE", "KDE_SESSION_VERSION": "5",
                    "XDG_CONFIG_HOME": kde_config}}


def scenario_dark_palette_contrast():
    faults = []
    measured = 0
    for palette, env in dark_palettes().items():
        with Orbika(env=env, log="orbika-" + palette) as app:
            measured += measure_texts(app.main, palette + "-main-window", faults)
            app.tab_to("Financial Astrology")
            press("Return")
            enter_birth_data(app, "Ada King", "1965-06-10")
            press("alt+g")
            app.wait_texts("the Financial result", ["Gemini"])
            result = frame_of(find(app.main, named("push button", "Print")))
            measured += measure_texts(result, palette + "-financial-result", faults)
            press("ctrl+p")
            report = frame_of(wait_for("the report", lambda: report_box(app)))
            measured += measure_texts(report, palette + "-financial-report", faults)
    check(not faults, "%d of %d texts read poorly on a dark palette:\n  %s"
          % (len(faults), measured, "\n  ".join(faults)))


SCENARIOS = {
    "financial-by-keyboard": scenario_financial_by_keyboard,
    "every-tool-by-keyboard": scenario_every_tool_by_keyboard,
    "planet-sign-read-aloud": scenario_planet_sign_read_aloud,
    "second-start-hands-over": scenario_second_start_hands_over_a_file,
    "dark-palette-contrast": scenario_dark_palette_contrast,
    "spanish-start-to-reopened": scenario_spanish_from_start_to_reopened_reading,
}


def main(names):
    failed = []
    for scenario in names or list(SCENARIOS):
        started = time.monotonic()
        try:
            SCENARIOS[scenario]()
            print("e2e: %-28s passed in %.1f s" % (scenario, time.monotonic() - started))
        except Failure as failure:
            failed.append(scenario)
            print("e2e: %-28s FAILED: %s" % (scenario, failure), file=sys.stderr)
        except Exception:
            failed.append(scenario)
            traceback.print_exc()
    return 1 if failed else 0


sys.exit(main(sys.argv[4:]))
