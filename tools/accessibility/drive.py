#!/usr/bin/env python3
# Plays into a match through the accessibility tree alone, as a screen reader user would.
import sys, time, pyatspi
def app():
    for _ in range(100):
        d = pyatspi.Registry.getDesktop(0)
        for i in range(d.childCount):
            a = d.getChildAtIndex(i)
            if a is not None and a.name == "Mudlarks":
                return a
        time.sleep(0.2)
    raise SystemExit("no Mudlarks on the bus")
def find(pred, tries=50):
    for _ in range(tries):
        hit = pyatspi.findDescendant(app(), lambda x: x is not None and pred(x) and x.getState().contains(pyatspi.STATE_SHOWING) and x.getState().contains(pyatspi.STATE_ENABLED))
        if hit is not None:
            return hit
        time.sleep(0.2)
    raise SystemExit("not found")
def press(name):
    b = find(lambda x: x.getRoleName() == "push button" and x.name == name)
    b.queryAction().doAction(0)
    print("pressed", name, flush=True)
    time.sleep(0.6)
press("Continue")          # the title page
press("The Lads")
lad = find(lambda x: x.getRoleName() == "push button" and "cannot play this week" in x.name)
print("picking up:", lad.name, flush=True)
lad.queryAction().doAction(0); time.sleep(0.3)
find(lambda x: x.getRoleName() == "push button" and x.name.startswith("Slot 10,")).queryAction().doAction(0)
time.sleep(0.5)
press("Main Menu")
press("Sunday Morning")
press("Continue")          # the line-up
press("Continue")          # kick-off
for half in range(2):
    find(lambda x: x.getRoleName() == "push button" and x.name == "Continue", tries=400)
    if half == 0:
        press("Continue")      # the second half
board = find(lambda x: x.name.startswith("BRENTWOOD") or x.name.startswith("RONKSLEY"))
print("scoreboard:", board.name, flush=True)
