#pragma once

#include <functional>
#include <utility>

// Where the property dialog of a kind of drawing object plugs in. The
// dialogs belong to the designer's dialogs, which build on this library;
// they register here, and tests register scripted stand-ins. A dialog fills
// in what the user chose and answers OK (true) or Cancel (false); until one
// is registered, every request counts as cancelled.
template <class Values>
class DialogSeam {
public:
    using Dialog = std::function<bool(Values&)>;

    static void Set(Dialog dialog) { slot() = std::move(dialog); }
    static bool Run(Values& values) { return slot() && slot()(values); }

private:
    static Dialog& slot()
    {
        static Dialog dialog;
        return dialog;
    }
};
