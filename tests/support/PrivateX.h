#pragma once
// A private X server for one test process: Xvfb on a display number it picks itself
// (-displayfd), 1280 x 1024, with the openbox window manager, so that window-manager close
// requests, the X selection and real input events exist. Started before the QApplication;
// both end with the test process, also when it dies.

#include <QSize>

#include <string>

#include <sys/types.h>

class PrivateX {
public:
    static constexpr QSize kScreenSize{1280, 1024};

    // Returns once the window manager manages the screen; throws std::runtime_error when
    // either cannot be started.
    PrivateX();
    ~PrivateX();
    PrivateX(const PrivateX&) = delete;
    PrivateX& operator=(const PrivateX&) = delete;

    // ":<number>"
    const std::string& Display() const { return display_; }

private:
    pid_t server_ = -1;
    pid_t manager_ = -1;
    std::string display_;
    std::string configFolder_;
};
