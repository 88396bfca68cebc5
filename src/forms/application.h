#pragma once
// The program: its forms, created once in order and kept until it ends, its
// title, and the message loop. The first form created is the main form:
// closing it ends the program.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forms/toolkit.h"

namespace mv::forms {

struct HintLook {
    Color color = Rgb(255, 255, 204);
    int pauseMilliseconds = 500;
    int hidePauseMilliseconds = 2500;
};

class Application {
public:
    Application(Toolkit& toolkit, std::string title);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // Runs every form's OnDestroy in creation order, then destroys the forms.
    ~Application();

    Toolkit& GetToolkit() const { return toolkit_; }
    const std::string& Title() const { return title_; }
    HintLook hints;

    // Constructs a form (the form's constructor is its creation handler) and
    // realizes it.
    template <class F, class... Args>
    F& CreateForm(Args&&... args) {
        auto form = std::make_unique<F>(std::forward<Args>(args)...);
        F& created = *form;
        Adopt(std::move(form));
        return created;
    }

    // Shows the main form, unless the program already ended, and runs the
    // message loop until the program ends.
    void Run();
    void Terminate() { toolkit_.Terminate(); }

private:
    void Adopt(std::unique_ptr<Form> form);

    Toolkit& toolkit_;
    std::string title_;
    std::vector<std::unique_ptr<Form>> forms_;
};

}  // namespace mv::forms
