#!/usr/bin/env python3
# Logs what a screen reader hears from the game: alerts that come up and focus moves.
import sys, pyatspi
out = open(sys.argv[1], "w", buffering=1)
def on_event(e):
    try:
        src = e.source
        role = src.getRoleName()
        app = src.getApplication().name if src.getApplication() else ""
        if app != "Mudlarks":
            return
        if e.type.startswith("object:state-changed:showing") and e.detail1 == 1 and role == "alert":
            out.write("ALERT  %s\n" % src.name)
        elif e.type.startswith("object:state-changed:focused") and e.detail1 == 1:
            out.write("FOCUS  %s: %s\n" % (role, src.name))
    except Exception as ex:
        out.write("error %s\n" % ex)
pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing", "object:state-changed:focused", "object:property-change:accessible-name")
pyatspi.Registry.start()
