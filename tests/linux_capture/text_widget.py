#!/usr/bin/python3
"""Reads another program's text widget through the accessibility bus, as the
capture scenarios check it: its whole text, where it shows on the screen (for
a click), or its toolkit and role.
Usage: text_widget.py APPLICATION-NAME (text|locate|class) [WIDGET-NAME] [--window TITLE]
The widget is the largest showing editable text object of the application,
or the one whose accessible name is WIDGET-NAME, in the window whose title
holds TITLE where that is given. A text object's children
(a web page's paragraphs, a composer's lines) stand in its text as U+FFFC and
are read in their place."""
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)
OBJECT_MARK = "\ufffc"
BLOCK_ROLES = {Atspi.Role.PARAGRAPH, Atspi.Role.SECTION, Atspi.Role.HEADING, Atspi.Role.LIST_ITEM}


def own_text(node):
    text = node.get_text_iface()
    if text is None:
        return None
    return Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text))


def flat_text(node, depth=0):
    """The text of `node` with every child object read in its place."""
    text = own_text(node) or ""
    if depth > 20 or OBJECT_MARK not in text:
        return text
    children = [node.get_child_at_index(i) for i in range(node.get_child_count())]
    parts = text.split(OBJECT_MARK)
    out = parts[0]
    for index, part in enumerate(parts[1:]):
        out += flat_text(children[index], depth + 1) if index < len(children) and children[index] else ""
        out += part
    return out


def walk(node, depth=0):
    if node is None or depth > 60:
        return
    yield node
    for index in range(node.get_child_count()):
        yield from walk(node.get_child_at_index(index), depth + 1)


def editable_texts(application):
    for node in walk(application):
        states = node.get_state_set()
        if (node.get_text_iface() is not None and states.contains(Atspi.StateType.EDITABLE)
                and states.contains(Atspi.StateType.SHOWING)):
            yield node


def area(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    return max(box.width, 0) * max(box.height, 0)


def outermost(nodes):
    """The editable objects that no other editable object holds: a web page's
    editable paragraphs belong to their editable div."""
    chosen = set(nodes)
    result = []
    for node in nodes:
        parent = node.get_parent()
        inside = False
        while parent is not None:
            if parent in chosen:
                inside = True
                break
            parent = parent.get_parent()
        if not inside:
            result.append(node)
    return result


def in_window(node, title):
    while node is not None and node.get_role() != Atspi.Role.APPLICATION:
        if node.get_role() == Atspi.Role.FRAME:
            return title in (node.get_name() or "")
        node = node.get_parent()
    return False


def find_widget(application_name, widget_name, title):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is None or application.get_name() != application_name:
            continue
        candidates = outermost(list(editable_texts(application)))
        if widget_name is not None:
            candidates = [node for node in candidates if node.get_name() == widget_name]
        if title is not None:
            candidates = [node for node in candidates if in_window(node, title)]
        if candidates:
            return max(candidates, key=area)
    return None


def main():
    arguments = sys.argv[1:]
    title = None
    if "--window" in arguments:
        at = arguments.index("--window")
        title = arguments[at + 1]
        del arguments[at:at + 2]
    if len(arguments) < 2:
        sys.exit(__doc__)
    application_name, command = arguments[0], arguments[1]
    widget_name = arguments[2] if len(arguments) > 2 else None
    widget = find_widget(application_name, widget_name, title)
    if widget is None:
        sys.exit("no editable text of " + application_name + " shows")
    if command == "text":
        # Firefox puts U+FEFF after each emoji on the bus; no text of ours holds one.
        sys.stdout.write(flat_text(widget).replace("\ufeff", ""))
    elif command == "locate":
        box = widget.get_extents(Atspi.CoordType.SCREEN)
        # Across the middle, clear of the main window at the desktop's left
        # edge; near the top, where the first lines are.
        print(box.x + box.width // 2, box.y + min(box.height // 2, 20))
    elif command == "class":
        print((widget.get_application().get_toolkit_name() or "") + ":" + widget.get_role_name())
    else:
        sys.exit(__doc__)


main()
