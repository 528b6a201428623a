#include "odbc_test_environment.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

// PDFs are made by the web engine, which needs a GUI application (offscreen in the tests).
int main(int argc, char **argv)
{
    OdbcTestEnvironment::instance();
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
