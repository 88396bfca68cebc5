#include "forms/gtk3/form_messages.h"

#include "forms/form.h"
#include "forms/gtk3/widget_peer.h"

namespace mv::forms {

bool DeliverFormMessage(WindowHandle form, std::uint32_t message, std::uintptr_t first, std::intptr_t second) {
    if (!WidgetPeer::IsPeerWidget(form)) return false;
    auto* target = dynamic_cast<Form*>(&WidgetPeer::Of(reinterpret_cast<GtkWidget*>(form))->GetControl());
    if (target == nullptr) return false;
    target->HandleMessage(message, first, second);
    return true;
}

}  // namespace mv::forms
