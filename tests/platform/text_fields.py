#!/usr/bin/python3
"""A GTK 3 window with the text fields whose styles another program reads:
a password entry, an ordinary entry and a read-only text view. Once shown,
writes where the middle of each lies on the screen, "NAME X Y" a line, to
the file given (written whole, then renamed into place).
Usage: text_fields.py PLACES-FILE"""
import os
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk  # noqa: E402

window = Gtk.Window(title="text fields")
box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL, spacing=12)
password = Gtk.Entry()
password.set_visibility(False)
password.set_text("hidden words")
entry = Gtk.Entry()
entry.set_text("one line")
view = Gtk.TextView()
view.set_editable(False)
view.get_buffer().set_text("read only\ntext")
view.set_size_request(300, 120)
fields = {"password": password, "entry": entry, "view": view}
for field in fields.values():
    box.pack_start(field, False, False, 0)
window.add(box)
window.connect("destroy", Gtk.main_quit)
window.show_all()


def report_places():
    origin = window.get_window().get_origin()
    lines = []
    for name, field in fields.items():
        x, y = field.translate_coordinates(window, 0, 0)
        allocation = field.get_allocation()
        lines.append("%s %d %d\n" % (name, origin.x + x + allocation.width // 2,
                                     origin.y + y + allocation.height // 2))
    with open(sys.argv[1] + ".part", "w") as out:
        out.writelines(lines)
    os.rename(sys.argv[1] + ".part", sys.argv[1])
    return False


GLib.timeout_add(1000, report_places)
Gtk.main()
