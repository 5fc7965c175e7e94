// One QApplication for every preview test.
#include "tests/preview/test_application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const auto app = testing_host::makeTestApplication(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
