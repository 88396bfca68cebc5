#include "forms/input_box.h"

namespace mv::forms {
namespace {

class InputBoxForm : public Form {
public:
    explicit InputBoxForm(Toolkit& toolkit) : Form(toolkit, "InputBox") {
        constexpr int kWidth = 300;
        constexpr int kHeight = 100;
        MakeDialogFrame("", kWidth, kHeight, TitleBarButtons::CloseOnly);
        prompt.SetBounds({8, 8, 284, 16});
        answer.SetBounds({8, 28, 284, 21});
        ok.SetBounds({128, 64, 75, 25});
        ok.SetCaption("OK");
        ok.modalResult = kModalOk;
        cancel.SetBounds({209, 64, 75, 25});
        cancel.SetCaption("Cancel");
        cancel.modalResult = kModalCancel;
        OnActivate = [this] { answer.SetFocus(); };
    }

    Label prompt{this, "Prompt"};
    Edit answer{this, "Answer"};
    BitBtn ok{this, "OK"};
    BitBtn cancel{this, "Cancel"};
};

}  // namespace

std::optional<std::string> RunInputBox(Toolkit& toolkit, std::string_view caption, std::string_view prompt,
                                       std::string_view initialText) {
    InputBoxForm box(toolkit);
    box.SetCaption(std::string(caption));
    box.prompt.SetCaption(std::string(prompt));
    box.answer.SetText(std::string(initialText));
    toolkit.Realize(box);
    if (box.ShowModal() != kModalOk) return std::nullopt;
    return std::string(box.answer.Text());
}

}  // namespace mv::forms
