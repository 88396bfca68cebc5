#include "forms/application.h"

namespace mv::forms {

Application::Application(Toolkit& toolkit, std::string title) : toolkit_(toolkit), title_(std::move(title)) {}

Application::~Application() {
    for (auto& form : forms_) form->Destroyed();
    while (!forms_.empty()) forms_.pop_back();  // the main form last
}

void Application::Adopt(std::unique_ptr<Form> form) {
    form->isMainForm = forms_.empty();
    toolkit_.Realize(*form);
    forms_.push_back(std::move(form));
}

void Application::Run() {
    if (forms_.empty() || toolkit_.Terminated()) return;
    forms_.front()->Show();
    toolkit_.Run();
}

}  // namespace mv::forms
