#!/usr/bin/python3
"""Prints what other programs on the session bus can read of one program's
windows: every accessible object's role, name, description and text (and
"selected" where it is), one object a line, indented by depth; or where a button (or a
table's cell) that shows lies, as "X Y" in screen pixels, for a click on it;
or presses that button through the bus, where no pointer reaches the
program's display.
Usage: accessible_tree.py APPLICATION-NAME [--locate|--press BUTTON-CAPTION]"""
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
    if node.get_state_set().contains(Atspi.StateType.SELECTED):
        fields.append("selected")
    out.append("  " * depth + " | ".join(fields).replace("\n", "\\n"))
    for index in range(node.get_child_count()):
        walk(node.get_child_at_index(index), depth + 1, out)


def find_button(node, caption):
    """The first button, check box or table cell captioned `caption` that
    shows, or None."""
    if node is None:
        return None
    if (node.get_role() in (Atspi.Role.PUSH_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.TABLE_CELL)
            and node.get_name() == caption
            and node.get_state_set().contains(Atspi.StateType.SHOWING)):
        return node
    for index in range(node.get_child_count()):
        button = find_button(node.get_child_at_index(index), caption)
        if button is not None:
            return button
    return None


def locate(node, caption):
    """The screen point at the middle of the button captioned `caption`, or None."""
    button = find_button(node, caption)
    if button is None:
        return None
    box = button.get_extents(Atspi.CoordType.SCREEN)
    return box.x + box.width // 2, box.y + box.height // 2


def press(node, caption):
    """Presses the button captioned `caption` by its action; "pressed" or None."""
    button = find_button(node, caption)
    if button is None or not Atspi.Action.do_action(button.get_action_iface(), 0):
        return None
    return ("pressed",)


def stopped(application):
    """True for an application whose process is stopped, as a hung program's
    is: asked its name, it would hold every look for the bus's timeout."""
    try:
        with open("/proc/%d/stat" % application.get_process_id()) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] in ("T", "t")
    except (OSError, IndexError):
        return False


def main():
    wanted = sys.argv[1]
    command = sys.argv[2] if len(sys.argv) > 3 and sys.argv[2] in ("--locate", "--press") else None
    caption = sys.argv[3] if command else None
    desktop = Atspi.get_desktop(0)
    found = False
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and not stopped(application) and application.get_name() == wanted:
            found = True
            if caption is not None:
                point = (locate if command == "--locate" else press)(application, caption)
                if point is not None:
                    print(*point)
                    return
                continue
            lines = []
            walk(application, 0, lines)
            print("\n".join(lines))
    if not found or caption is not None:
        sys.exit("nothing of " + wanted + " found on the accessibility bus")


main()
