#!/usr/bin/python3
"""A desktop panel's side of the notification area, on the session bus.

  tray_host.py watch FILE       runs the StatusNotifierWatcher, with a host
                                registered, and appends each item that
                                registers to FILE as "BUS-NAME OBJECT-PATH"
  tray_host.py show FILE        prints the last registered item's id, title,
                                icon file and menu items (com.canonical.dbusmenu),
                                one "field: value" a line
  tray_host.py choose FILE ITEM chooses the menu item captioned ITEM, as a
                                click on it in the panel's menu does
  tray_host.py middle FILE      activates the item as a middle click on its
                                icon does (SecondaryActivate)
"""
import os
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

WATCHER_XML = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>"""


def watch(record):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    interface = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML).interfaces[0]
    items = []

    def call(connection, sender, path, interface_name, method, parameters, invocation):
        if method == "RegisterStatusNotifierItem":
            service = parameters.unpack()[0]
            # An item names its object path (its bus name is the caller) or its bus name.
            item = (sender, service) if service.startswith("/") else (service, "/StatusNotifierItem")
            items.append("".join(item))
            with open(record, "a") as out:
                out.write("%s %s\n" % item)
            connection.emit_signal(None, path, interface_name, "StatusNotifierItemRegistered",
                                   GLib.Variant("(s)", ("".join(item),)))
        invocation.return_value(None)

    def get(connection, sender, path, interface_name, name):
        return {"RegisteredStatusNotifierItems": GLib.Variant("as", items),
                "IsStatusNotifierHostRegistered": GLib.Variant("b", True),
                "ProtocolVersion": GLib.Variant("i", 0)}[name]

    bus.register_object("/StatusNotifierWatcher", interface, call, get, None)
    loop = GLib.MainLoop()
    Gio.bus_own_name_on_connection(bus, "org.kde.StatusNotifierWatcher", Gio.BusNameOwnerFlags.NONE,
                                   None, lambda *_: loop.quit())
    loop.run()
    sys.exit("the watcher's name is taken")


def last_item(record):
    with open(record) as lines:
        return lines.read().split("\n")[-2].split(" ")


def proxy(bus, name, path, interface):
    return Gio.DBusProxy.new_sync(bus, Gio.DBusProxyFlags.NONE, None, name, path, interface, None)


def item_properties(bus, name, path):
    properties = proxy(bus, name, path, "org.freedesktop.DBus.Properties")
    return properties.call_sync("GetAll", GLib.Variant("(s)", ("org.kde.StatusNotifierItem",)),
                                Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]


def menu_items(bus, name, menu_path):
    """Each (id, label) of the menu's top level, in order; a separator has none."""
    menu = proxy(bus, name, menu_path, "com.canonical.dbusmenu")
    _, layout = menu.call_sync("GetLayout", GLib.Variant("(iias)", (0, -1, ["label", "type"])),
                               Gio.DBusCallFlags.NONE, 5000, None).unpack()
    return [(child[0], child[1].get("label", "")) for child in layout[2]
            if child[1].get("type", "standard") != "separator"]


def show(record):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    name, path = last_item(record)
    fields = item_properties(bus, name, path)
    print("id:", fields.get("Id", ""))
    print("title:", fields.get("Title", ""))
    print("status:", fields.get("Status", ""))
    print("icon file:", os.path.join(fields.get("IconThemePath", ""), fields.get("IconName", "") + ".png"))
    for _, label in menu_items(bus, name, fields["Menu"]):
        print("menu item:", label)


def choose(record, caption):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    name, path = last_item(record)
    menu_path = item_properties(bus, name, path)["Menu"]
    chosen = [item for item, label in menu_items(bus, name, menu_path) if label == caption]
    if not chosen:
        sys.exit("no menu item " + caption)
    menu = proxy(bus, name, menu_path, "com.canonical.dbusmenu")
    try:
        menu.call_sync("Event", GLib.Variant("(isvu)", (chosen[0], "clicked", GLib.Variant("i", 0),
                                                         int(time.time()) & 0xFFFFFFFF)),
                       Gio.DBusCallFlags.NONE, 5000, None)
    except GLib.Error as failure:
        # An item that ends the program may leave the call without an answer.
        print("no answer to the click:", failure.message, file=sys.stderr)


def middle(record):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    name, path = last_item(record)
    proxy(bus, name, path, "org.kde.StatusNotifierItem").call_sync(
        "SecondaryActivate", GLib.Variant("(ii)", (0, 0)), Gio.DBusCallFlags.NONE, 5000, None)


if __name__ == "__main__":
    {"watch": watch, "show": show, "choose": choose, "middle": middle}[sys.argv[1]](*sys.argv[2:])
