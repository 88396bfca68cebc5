#!/usr/bin/python3
"""Prints what other programs on the session bus can read of one program's
windows: every accessible object's role, name, description and text, one
object a line, indented by depth; or presses a message box's button.
Usage: accessible_tree.py APPLICATION-NAME [--press BUTTON-CAPTION]"""
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The text interface's getter is deprecated in newer libatspi, not gone.
warnings.simplefilter("ignore", DeprecationWarning)


def text_of(node):
    text = node.get_text_iface()
    if text is None:
        return ""
    return Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text))


def walk(node, depth, out):
    if node is None or depth > 40:
        return
    fields = [node.get_role_name(), node.get_name() or "", node.get_description() or "", text_of(node)]
    out.append("  " * depth + " | ".join(fields).replace("\n", "\\n"))
    for index in range(node.get_child_count()):
        walk(node.get_child_at_index(index), depth + 1, out)


def press(node, caption, inside_box=False):
    """Presses each button captioned `caption` inside an alert or dialog."""
    if node is None:
        return 0
    role = node.get_role()
    inside_box = inside_box or role in (Atspi.Role.ALERT, Atspi.Role.DIALOG)
    if inside_box and role == Atspi.Role.PUSH_BUTTON and node.get_name() == caption:
        node.get_action_iface().do_action(0)
        return 1
    return sum(press(node.get_child_at_index(i), caption, inside_box) for i in range(node.get_child_count()))


def main():
    wanted = sys.argv[1]
    caption = sys.argv[3] if len(sys.argv) > 3 and sys.argv[2] == "--press" else None
    desktop = Atspi.get_desktop(0)
    found = False
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_name() == wanted:
            found = True
            if caption is not None:
                pressed = press(application, caption)
                found = pressed > 0
                continue
            lines = []
            walk(application, 0, lines)
            print("\n".join(lines))
    if not found:
        sys.exit("nothing of " + wanted + " found on the accessibility bus")


main()
