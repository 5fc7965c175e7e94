#pragma once

#include <QApplication>

#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace testing_host {

// The process's QApplication, headless unless a platform is chosen.
inline std::unique_ptr<QApplication> makeTestApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#if defined(__SANITIZE_ADDRESS__)
    // Qt's platform plugin keeps its screen objects until the process ends; what it allocates
    // while starting up is not the library's to free.
    __lsan_disable();
#endif
    auto app = std::make_unique<QApplication>(argc, argv);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    return app;
}

}  // namespace testing_host
