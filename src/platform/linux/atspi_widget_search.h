#pragma once
// Finding other programs' text objects on the accessibility bus: under a
// point of the screen, or where the user's keyboard focus is. Our own
// process is never asked: a synchronous call to ourselves from our own main
// loop would wait for ever. Throws as atspi_call.h says.

#include <sys/types.h>

#include <optional>
#include <vector>

#include "platform/linux/atspi_call.h"
#include "platform/platform.h"

namespace mv::atspi {

// The applications on the bus, but our own. The first call joins the
// accessibility bus. libatspi's cache of the objects' states stays as it is:
// it is kept up to date by the events that every call lets in, and without
// it, those events' own handlers call out from inside the dispatch and hang.
std::vector<Accessible> OtherApplications();

// The smallest showing object with a text interface whose extents hold the
// point (screen pixels), the editable one where several do; taken up to the
// editable container that holds it. Null when there is none. The library's
// own point lookup stops at a notebook's tab list: the objects are walked.
Accessible TextObjectAt(const std::vector<Accessible>& applications, ScreenPoint point);

// The focused object in the applications' active windows: of several
// "focused" at once, the one with the editable-text interface. Null when none.
Accessible FocusedObject(const std::vector<Accessible>& applications);

// The outermost editable object with a text interface that holds `object`
// (a web page's editable area, one child per line): `object` itself for a
// toolkit's text widget.
Accessible EditableContainerOf(const Accessible& object);

// The object's window: the ancestor whose parent is its application.
Accessible TopLevelOf(const Accessible& object);

bool IsAncestorOrSelf(const Accessible& ancestor, const Accessible& object);

bool HasState(AtspiAccessible* object, AtspiStateType state);
std::optional<ScreenRect> ExtentsOf(AtspiAccessible* object);
pid_t ProcessOf(AtspiAccessible* object);

}  // namespace mv::atspi
