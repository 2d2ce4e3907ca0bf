#!/usr/bin/python3
# What a screen reader finds in the running program, read over AT-SPI as Orca reads it, with the
# keyboard the only input (xdotool keys, never the mouse). Run by a11y.sh in a D-Bus session of
# its own under Xvfb, with Debian's python3 and python3-pyatspi: it listens first, says so by
# making the file <ready>, and a11y.sh starts the program then, so that the program learns of
# the listeners as it connects to the accessibility bus.
# Usage: a11y.py <ready> <documents folder>
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

ready, documents = sys.argv[1], sys.argv[2]
DEADLINE = 20  # seconds for anything the program shows in its own time


def fail(message):
    print(f"a11y.py: FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def pump():
    """Hands the AT-SPI events that have arrived to their listeners."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, check, seconds=DEADLINE):
    """Polls check() (events handled in between) until it gives a true value, which it returns."""
    end = time.monotonic() + seconds
    last = None
    while True:
        pump()
        try:
            result = check()
        except (GLib.Error, RuntimeError, LookupError) as error:  # an object going away meanwhile
            result, last = None, error
        if result:
            return result
        if time.monotonic() > end:
            fail(f"{what}, not within {seconds} s" + (f" (last error: {last})" if last else ""))
        time.sleep(0.05)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


def children(obj):
    return [obj.getChildAtIndex(i) for i in range(obj.childCount)]


def walk(obj):
    """The object and everything below it, a table's cells and headers excepted."""
    yield obj
    if obj.getRole() == pyatspi.ROLE_TABLE:
        return
    for child in children(obj):
        if child is not None:
            yield from walk(child)


def state(obj, which):
    return obj.getState().contains(which)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.name == "vorneta":
            return app
    return None


def main_frame():
    app = application()
    if app:
        for child in children(app):
            if child is not None and child.getRole() == pyatspi.ROLE_FRAME and child.name == "Vorneta 1.9":
                return child
    return None


def find(root, role, name=None):
    for obj in walk(root):
        if obj.getRole() == role and (name is None or obj.name == name):
            return obj
    return None


def tab_to(page, role, name, presses=25):
    """Presses Tab until the control on the page has the focus; fails if it never gets it."""
    target = find(page, role, name)
    if target is None:
        fail(f"no {name!r} on {page.name!r}")
    for _ in range(presses):
        if state(target, pyatspi.STATE_FOCUSED):
            return target
        focus_moves.clear()
        keys("Tab")
        wait_for(f"the focus to move on towards {name!r}", lambda: focus_moves)
    fail(f"Tab never reached {name!r}")


def other_window():
    """A visible window of the program besides the main window, given the keyboard focus."""
    def title(window):
        return subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True).stdout.strip()

    def shown():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               capture_output=True, text=True).stdout.split()
        return next((w for w in found if w != main_window and title(w)), None)
    window = wait_for("a window besides the main window", shown)
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=DEADLINE)


# What assistive technology is told: property changes, and each control that takes the focus.
events = []
focus_moves = []
pyatspi.Registry.registerEventListener(events.append, "object:property-change:accessible-description",
                                       "object:property-change:accessible-name")
pyatspi.Registry.registerEventListener(lambda e: e.detail1 and focus_moves.append(e.source),
                                       "object:state-changed:focused")
windows_activated = []
pyatspi.Registry.registerEventListener(lambda e: windows_activated.append(e.source), "window:activate")
# What the program announces: a notification of a status bar, shown.
announced = []
# The order of an edit box's focus and its caret: (event type, the edit box) as they come.
text_order = []


def on_showing(event):
    try:
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            announced.append(event.source.name)
    except (GLib.Error, RuntimeError, LookupError):  # an object gone since it showed
        pass


def on_text_event(event):
    try:
        if event.source.getRole() == pyatspi.ROLE_TEXT:
            text_order.append((event.type, event.source))
    except (GLib.Error, RuntimeError, LookupError):
        pass


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
pyatspi.Registry.registerEventListener(on_text_event, "object:state-changed:focused", "object:text-caret-moved",
                                       "object:text-selection-changed")

open(ready, "w").close()

frame = wait_for("the main window over AT-SPI", main_frame, 40)
pid = application().get_process_id()
main_window = wait_for("the main window on the screen", lambda: subprocess.run(
    ["xdotool", "search", "--onlyvisible", "--name", r"^Vorneta 1\.9$"], capture_output=True, text=True).stdout.split())[0]

# 1. Every control a key can reach has a name; sliders, edit boxes, tables, diagrams and plots
# say what they are.
counts = {}
for obj in walk(frame):
    role = obj.getRole()
    counts[role] = counts.get(role, 0) + 1
    if state(obj, pyatspi.STATE_FOCUSABLE) and not obj.name.strip():
        fail(f"a focusable {obj.getRoleName()} has no name")
    if role == pyatspi.ROLE_SLIDER:
        if not re.fullmatch(r"-?\d+(,\d+)? (A|V|Ω)|\d+°", obj.description):
            fail(f"slider {obj.name!r}: value text {obj.description!r} is no quantity with its unit")
    elif role == pyatspi.ROLE_TEXT:
        labels = [relation.getTarget(i).name for relation in obj.getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for i in range(relation.getNTargets())]
        if not labels or not obj.name.startswith(labels[0]):
            fail(f"edit box {obj.name!r} is not labelled by its caption ({labels})")
        if "jednostka" not in obj.description.lower():
            fail(f"edit box {obj.name!r}: description {obj.description!r} names no unit")
    elif role == pyatspi.ROLE_TABLE:
        table = obj.queryTable()
        headers = [table.getColumnHeader(c).name for c in range(table.nColumns)]
        if headers[0] != "t [s]" or not all(headers):
            fail(f"table {obj.name!r}: column headers {headers}")
    elif obj.name == "Schemat obwodu" or obj.name.startswith("Wykres "):
        if len(obj.description) < 40:
            fail(f"{obj.name!r} describes nothing: {obj.description!r}")
found = (counts.get(pyatspi.ROLE_SLIDER), counts.get(pyatspi.ROLE_TEXT), counts.get(pyatspi.ROLE_TABLE))
if found != (15, 12, 2):
    fail(f"{found[0]} sliders, {found[1]} edit boxes and {found[2]} tables, not 15, 12 and 2")
# Nothing that only groups controls shows as a frame or a layered pane: a screen reader would
# name it by its kind; the main window is the one frame.
if counts.get(pyatspi.ROLE_FRAME) != 1 or counts.get(pyatspi.ROLE_LAYERED_PANE):
    fail(f"{counts.get(pyatspi.ROLE_FRAME)} frames and {counts.get(pyatspi.ROLE_LAYERED_PANE)} layered panes")
# The tabs say their place among the six.
strip = find(frame, pyatspi.ROLE_PAGE_TAB_LIST)
tab_names = [tab.name for tab in children(strip) if tab is not None and tab.getRole() == pyatspi.ROLE_PAGE_TAB]
if tab_names[:6] != [f"{name}, {i + 1} z 6" for i, name in enumerate(
        ["Prawo Ohma", "I prawo Kirchhoffa", "II prawo Kirchhoffa", "Pomiar mocy", "Ładowanie kondensatora",
         "Obwód RC"])]:
    fail(f"the tabs are named {tab_names}")

# 2. A slider moved by key: its value text, its value and its readouts change, and assistive
# technology is told.
subprocess.run(["xdotool", "windowfocus", "--sync", main_window], check=True, timeout=DEADLINE)
pages = {name: find(frame, pyatspi.ROLE_FILLER, name) for name in ("Prawo Ohma", "Ładowanie kondensatora", "Obwód RC")}
ohm = pages["Prawo Ohma"]
ammeter = find(ohm, pyatspi.ROLE_LABEL, "Amperomierz I: 0 A")
voltmeter = find(ohm, pyatspi.ROLE_LABEL, "Woltomierz U: 0 V")
if not (ammeter and voltmeter):
    fail("no meters on \"Prawo Ohma\"")
current = tab_to(ohm, pyatspi.ROLE_SLIDER, "Regulacja prądu")
events.clear()
keys("End", "Left")
wait_for("the ammeter's name after End, Left", lambda: ammeter.name == "Amperomierz I: 4,9 A")
if current.description != "4,9 A" or abs(current.queryValue().currentValue - 4.9) > 1e-9:
    fail(f"slider after End, Left: {current.description!r}, value {current.queryValue().currentValue}")
wait_for("the slider's new value text announced",
         lambda: any(e.type == "object:property-change:accessible-description" and e.source == current
                     for e in events))
wait_for("the ammeter's new reading announced",
         lambda: any(e.type == "object:property-change:accessible-name" and e.source == ammeter for e in events))
# The step said as it happens, the setting with its unit: a status bar's notification.
wait_for("the step announced", lambda: "4,9 A" in announced)
resistance = tab_to(ohm, pyatspi.ROLE_SLIDER, "Regulacja rezystancji")
keys("Page_Up")
wait_for("the voltmeter after Page Up on the resistance", lambda: voltmeter.name == "Woltomierz U: 0,98 V")
if resistance.description != "0,2 Ω":
    fail(f"the resistance slider says {resistance.description!r}")

# 3. "Wykres" on both transient tabs with the keyboard alone; the readings and the table heard.
end_item = find(frame, pyatspi.ROLE_MENU_ITEM, "Koniec")


def choose_tab(ups, name):
    keys("alt+m")
    wait_for("the menu open", lambda: state(end_item, pyatspi.STATE_SHOWING))
    keys(*["Up"] * ups, "Return")
    wait_for(f"the tab {name!r} chosen", lambda: state(pages[name], pyatspi.STATE_SHOWING))


def fill(page, first, values):
    tab_to(page, pyatspi.ROLE_TEXT, first)
    for i, value in enumerate(values):
        if i:
            keys("Tab")
        keys("ctrl+a")
        type_text(value)
    keys("Return")  # Enter in an edit box presses "Wykres"


def focus_told_first():
    """Every edit box that took the focus was told so before its caret or selection moved."""
    focused = set()
    for kind, box in text_order:
        if kind.startswith("object:state-changed:focused"):
            focused.add(box)
        elif box not in focused:
            fail(f"{kind} of {box.name!r} before its focus")


capacitor = pages["Ładowanie kondensatora"]
choose_tab(3, "Ładowanie kondensatora")
fill(capacitor, "Czas ładowania [s]", ["1", "10", "1000", "0,0001"])
wait_for("the time constant read", lambda: find(capacitor, pyatspi.ROLE_LABEL, "Stała czasowa: 0,1 s"))
plot = find(capacitor, pyatspi.ROLE_CHART, "Wykres ładowania kondensatora")
wait_for("the capacitor plot described",
         lambda: re.fullmatch(r"Ładowanie kondensatora w ciągu 1 s: napięcie na kondensatorze \(krzywa niebieska\) "
                              r"od 0 do 10,000 V, prąd \(krzywa czerwona\) od 0,01 do 0,000000 A, .* dążąc do "
                              r"0,001 C\.", plot.description))
wait_for("the press's result announced", lambda: plot.description in announced)
focus_told_first()

# "Zapis tabeli" from the keyboard: Tab past "Wykres", Space; the save dialog takes the name.
tab_to(capacitor, pyatspi.ROLE_PUSH_BUTTON, "Zapis tabeli")
keys("space")
other_window()
keys("ctrl+a")
type_text("kondensator")
keys("Return")
saved = os.path.join(documents, "kondensator.csv")
wait_for(f"the table saved as {saved}", lambda: os.path.exists(saved))
with open(saved, "rb") as f:
    first_line = f.readline()
if first_line != b'"t [s]","U [V]","I [A]"\r\n':
    fail(f"the saved table starts {first_line!r}")

rc = pages["Obwód RC"]
subprocess.run(["xdotool", "windowfocus", "--sync", main_window], check=True, timeout=DEADLINE)
choose_tab(2, "Obwód RC")
fill(rc, "Czas symulacji [s]", ["1", "1000", "0,0001", "0", "10", "0", "50", "0"])
wait_for("the RC readouts read", lambda: find(rc, pyatspi.ROLE_LABEL, "Napięcie, podziałka górna: 10 V")
         and find(rc, pyatspi.ROLE_LABEL, "Czas t, koniec osi: 1 s"))
grid = find(rc, pyatspi.ROLE_TABLE, "Tabela wyników obwodu RC").queryTable()
cells = [grid.getAccessibleAt(0, c).name for c in range(grid.nColumns)]
headers = [grid.getColumnHeader(c).name for c in range(grid.nColumns)]
number = lambda text: float(text.replace(",", "."))
# Three significant digits: Uc + Ur = Uz to within the last digit of Ur.
if (headers != ["t [s]", "Uz [V]", "Uc [V]", "Ur [V]"] or cells[:2] != ["0,002380", "10,000000"]
        or abs(number(cells[2]) + number(cells[3]) - 10) > 0.01):
    fail(f"the RC table's first row reads {dict(zip(headers, cells))}")
rc_plot = find(rc, pyatspi.ROLE_CHART, "Wykres napięć w obwodzie RC")
wait_for("the RC plot described",
         lambda: "napięcie źródła Uz (krzywa niebieska) w zakresie od 10,000000 do 10,000000 V" in rc_plot.description
         and rc_plot.description.endswith("Skala od -10 do 10 V."))

# 4. The error box is read as it opens: its text is its description.
keys("ctrl+a")
type_text("x")
keys("Return")
alert = wait_for("the error box", lambda: next((w for w in children(application())
                                                if w is not None and w.getRole() == pyatspi.ROLE_ALERT
                                                and state(w, pyatspi.STATE_SHOWING)), None))
if alert.description != "'x' is not a valid floating point value.":
    fail(f"the error box says {alert.description!r}")
# Its name says the message as well, so that a screen reader says it once.
if not alert.name.endswith(": 'x' is not a valid floating point value."):
    fail(f"the error box is named {alert.name!r}")
# Announced as it opens: the box is the window made active, and the focus moves into it, as a
# screen reader reads an alert.
def inside_alert(obj):
    try:
        while obj is not None:
            if obj == alert:
                return True
            obj = obj.parent
    except (GLib.Error, RuntimeError, LookupError):  # a control gone since it had the focus
        pass
    return False
wait_for("the error box announced as the active window", lambda: alert in windows_activated)
wait_for("the focus in the error box", lambda: any(inside_alert(o) for o in focus_moves))
other_window()
keys("Return")
wait_for("the error box closed", lambda: alert not in children(application()) or not state(alert, pyatspi.STATE_SHOWING))
print("a11y.py: ok")
