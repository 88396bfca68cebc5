#include "platform/linux/atspi_widget_search.h"

#include <unistd.h>

namespace mv::atspi {
namespace {

Accessible ChildAt(AtspiAccessible* parent, int index) {
    return Accessible(Checked([&](GError** error) { return atspi_accessible_get_child_at_index(parent, index, error); }));
}

int ChildCount(AtspiAccessible* parent) {
    return Checked([&](GError** error) { return atspi_accessible_get_child_count(parent, error); });
}

Accessible ParentOf(AtspiAccessible* object) {
    return Accessible(Checked([&](GError** error) { return atspi_accessible_get_parent(object, error); }));
}

bool HasTextInterface(AtspiAccessible* object) {
    Ref<AtspiText> text(atspi_accessible_get_text_iface(object));
    return static_cast<bool>(text);
}

bool Holds(const ScreenRect& rect, ScreenPoint point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

long long AreaOf(const ScreenRect& rect) {
    return static_cast<long long>(rect.right - rect.left) * (rect.bottom - rect.top);
}

struct Candidate {
    Accessible object;
    bool editable = false;
    long long area = 0;

    bool BetterThan(const Candidate& other) const {
        if (!other.object) return true;
        if (editable != other.editable) return editable;
        return area < other.area;
    }
};

void SearchAt(const Accessible& object, ScreenPoint point, Candidate& best) {
    // The role first: it is the call that tells a program that does not answer.
    Checked([&](GError** error) { return atspi_accessible_get_role(object.get(), error); });
    if (!HasState(object.get(), ATSPI_STATE_SHOWING)) return;
    const std::optional<ScreenRect> extents = ExtentsOf(object.get());
    // What lies elsewhere holds nothing under the point; an object without a
    // place of its own (a notebook's page) may still hold one.
    if (extents && !Holds(*extents, point)) return;
    if (extents && HasTextInterface(object.get())) {
        Candidate here{object, HasState(object.get(), ATSPI_STATE_EDITABLE), AreaOf(*extents)};
        if (here.BetterThan(best)) best = std::move(here);
    }
    const int count = ChildCount(object.get());
    for (int index = 0; index < count; ++index) {
        Accessible child = ChildAt(object.get(), index);
        if (child) SearchAt(child, point, best);
    }
}

void SearchFocused(const Accessible& object, Candidate& best) {
    if (!HasState(object.get(), ATSPI_STATE_SHOWING)) return;
    if (HasState(object.get(), ATSPI_STATE_FOCUSED)) {
        Ref<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(object.get()));
        if (!best.object || (editable && !best.editable)) best = Candidate{object, static_cast<bool>(editable), 0};
    }
    const int count = ChildCount(object.get());
    for (int index = 0; index < count; ++index) {
        Accessible child = ChildAt(object.get(), index);
        if (child) SearchFocused(child, best);
    }
}

// Each top-level window of the applications; one whose program ends meanwhile holds nothing.
template <typename Visit>
void ForEachWindow(const std::vector<Accessible>& applications, Visit&& visit) {
    for (const Accessible& application : applications) {
        try {
            // A program that does not answer gives no count at all, rather than an error.
            EnsureAnswers(application.get());
            const int count = ChildCount(application.get());
            for (int index = 0; index < count; ++index) {
                Accessible window = ChildAt(application.get(), index);
                if (window) visit(window);
            }
        } catch (const ObjectGone&) {
        }
    }
}

}  // namespace

bool HasState(AtspiAccessible* object, AtspiStateType state) {
    Ref<AtspiStateSet> states(atspi_accessible_get_state_set(object));
    return states && atspi_state_set_contains(states.get(), state);
}

std::optional<ScreenRect> ExtentsOf(AtspiAccessible* object) {
    Ref<AtspiComponent> component(atspi_accessible_get_component_iface(object));
    if (!component) return std::nullopt;
    AtspiRect* rect = Checked([&](GError** error) {
        return atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_SCREEN, error);
    });
    if (rect == nullptr) return std::nullopt;
    const ScreenRect extents{rect->x, rect->y, rect->x + rect->width, rect->y + rect->height};
    const bool placed = rect->width > 0 && rect->height > 0 && rect->x > -100000 && rect->y > -100000;
    g_free(rect);
    if (!placed) return std::nullopt;
    return extents;
}

pid_t ProcessOf(AtspiAccessible* object) {
    return static_cast<pid_t>(Checked([&](GError** error) { return atspi_accessible_get_process_id(object, error); }));
}

std::vector<Accessible> OtherApplications() {
    // Joins the accessibility bus at the first need, not at every start.
    if (!atspi_is_initialized()) {
        atspi_init();
        const int timeout = static_cast<int>(kWindowAnswerTimeout.count());
        atspi_set_timeout(timeout, timeout);
    }
    Accessible desktop(atspi_get_desktop(0));
    std::vector<Accessible> applications;
    if (!desktop) return applications;
    const int count = ChildCount(desktop.get());
    for (int index = 0; index < count; ++index) {
        try {
            Accessible application = ChildAt(desktop.get(), index);
            if (!application || ProcessOf(application.get()) == getpid()) continue;
            applications.push_back(std::move(application));
        } catch (const ObjectGone&) {
            // A program that ended since the bus listed it.
        }
    }
    return applications;
}

Accessible TextObjectAt(const std::vector<Accessible>& applications, ScreenPoint point) {
    Candidate best;
    ForEachWindow(applications, [&](const Accessible& window) { SearchAt(window, point, best); });
    return best.editable ? EditableContainerOf(best.object) : best.object;
}

Accessible FocusedObject(const std::vector<Accessible>& applications) {
    Candidate best;
    ForEachWindow(applications, [&](const Accessible& window) {
        if (HasState(window.get(), ATSPI_STATE_ACTIVE)) SearchFocused(window, best);
    });
    return best.editable ? EditableContainerOf(best.object) : best.object;
}

Accessible EditableContainerOf(const Accessible& object) {
    Accessible container = object;
    for (Accessible parent = ParentOf(object.get()); parent; parent = ParentOf(parent.get())) {
        if (!HasState(parent.get(), ATSPI_STATE_EDITABLE) || !HasTextInterface(parent.get())) break;
        container = parent;
    }
    return container;
}

Accessible TopLevelOf(const Accessible& object) {
    Accessible window = object;
    for (Accessible parent = ParentOf(object.get()); parent; parent = ParentOf(parent.get())) {
        if (Checked([&](GError** error) { return atspi_accessible_get_role(parent.get(), error); }) ==
            ATSPI_ROLE_APPLICATION)
            return window;
        window = parent;
    }
    return window;
}

bool IsAncestorOrSelf(const Accessible& ancestor, const Accessible& object) {
    for (Accessible at = object; at; at = ParentOf(at.get()))
        if (at.get() == ancestor.get()) return true;
    return false;
}

}  // namespace mv::atspi
