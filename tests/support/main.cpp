/*
 * Runs the tests, isolating the environment before the application object is built.
 */
#include "support/Environment.h"
#include "ui/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    isolateEnvironment();
    const Application application(argc, argv);
    return RUN_ALL_TESTS();
}
