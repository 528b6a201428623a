/*
 * Prepares the ODBC test environment, creates the QApplication the widget tests need, and runs all
 * tests.
 */
#include "odbc_test_environment.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    OdbcTestEnvironment::instance();
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
