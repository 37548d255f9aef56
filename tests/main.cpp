#include "tests/support/Sandbox.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    const Sandbox sandbox;
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
